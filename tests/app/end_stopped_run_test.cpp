// A run stopped after an error (a yes to "STOP") leaves a finished plot
// file, as the end of the keyboard input does.
#include "app/main_program.h"
#include "console/stop.h"
#include "console/units.h"
#include "plot/postscript.h"
#include "support/plot_file_fixture.h"

namespace {

using EndStoppedRunTest = PlotFileTest;

TEST_F(EndStoppedRunTest, AnOpenPlotFileIsFinishedWhateverTheStop) {
  open_plot();
  iocom.lplotopen = true;
  input("");
  EXPECT_EQ(end_stopped_run(RunStop{EXIT_STOPPED, false}), EXIT_STOPPED);
  EXPECT_FALSE(iocom.lplotopen);
  EXPECT_FALSE(unit_connected(kPlotUnit));
  std::vector<std::string> lines = file_lines(plot_name);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "%%EOF");
}

}  // namespace
