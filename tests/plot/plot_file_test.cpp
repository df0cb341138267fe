// Opening, paging and closing the plot file through the plot library, and
// the device state the attribute setters write into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "console/iocom.h"
#include "console/textlen.h"
#include "plot/attribute_setters.h"
#include "plot/plot_file.h"
#include "support/plot_file_fixture.h"
#include "support/recording_device.h"
#include "support/transcript.h"

namespace {

// Adds to PlotFileTest the two console sequences around the library's opening and closing calls.
// It keeps the 40-column name buffer that plinit reads and writes back into.
class PlotFileLifecycleTest : public PlotFileTest {
 protected:
  // Opens the plot file as the menus do: default settings kept, the name
  // asked with plot_name offered and taken.
  void open_with_plinit() {
    // The answers are queued before plinit runs because plinit reads them from the console while
    // it opens the file.
    input("\n\n");
    // plinit works on a fixed-width name and hands the chosen name back through it. Test 128 trims
    // the buffer to compare it with plot_name.
    name = padded(plot_name, 40);
    plinit(name, 2);
  }
  // Closes the plot file after Return.
  void close_with_plend() {
    // plend pauses for a Return before it writes the trailer, so the Return must already be
    // queued.
    input("\n");
    plend();
  }
  // Only whole lines equal to the given text are counted.
  long count_in_file(const std::string& path, const std::string& line) const {
    std::vector<std::string> l = file_lines(path);
    return std::count(l.begin(), l.end(), line);
  }
  std::string name;
};

TEST_F(PlotFileLifecycleTest, OpeningBringsTheStoredMappingsAndAttributesIntoTheFile) {
  // The values set before opening show what opening does with them. The subplot is reset to 1.
  // Font 6 and text height 0.8 reach psparams_90, with TEXTSIZE = 0.8 × 28.35 = 22.68. The line
  // width is carried into the file rather than replaced.
  plt1blk.ISUBCUR = 7;
  plt2blk.WLINE = 0.2f;
  plt2blk.HTEXT = 0.8f;
  plt2blk.IFONTTEXT = 6;
  open_with_plinit();
  EXPECT_TRUE(iocom.lplotopen);
  EXPECT_EQ(trimmed(name), plot_name);
  EXPECT_EQ(plt1blk.ISUBCUR, 1);
  EXPECT_EQ(psparams_90.IFONT, 6);
  EXPECT_FLOAT_EQ(psparams_90.TEXTSIZE, 0.8f * 28.35f);
  // The attributes were not set back to their defaults.
  EXPECT_EQ(plt2blk.WLINE, 0.2f);
  // Subplot scaling is updated and subplot 1 selected before the attributes are written.
  EXPECT_TRUE(lines_in_order(lines(), {" UPDATING SUBPLOT SCALING", " INITIALISING SUBPLOT =   1",
                                       " UPDATING PLOT ATTRIBUTESS"}));
  close_with_plend();
  EXPECT_FALSE(iocom.lplotopen);
  std::vector<std::string> file = file_lines(plot_name);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.front(), "%!");
  EXPECT_EQ(file.back(), "%%EOF");
  // 0.2 × 28.35 = 5.67. This is the width set before opening, written exactly once.
  EXPECT_EQ(count_in_file(plot_name, "5.67 setlinewidth"), 1);
}

// A second plinit while the file is open keeps the name it is given, creates no file and updates
// nothing. It only warns that it will append.
TEST_F(PlotFileLifecycleTest, OpeningAnOpenFileChangesNothing) {
  open_with_plinit();
  clear_output();
  std::string other = padded("other.ps", 40);
  plinit(other, 2);
  EXPECT_EQ(trimmed(other), "other.ps");
  EXPECT_FALSE(std::filesystem::exists("other.ps"));
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("plinit     "), " Plot file or window is already opened",
                                       " ==> appending to current plot file/window"}));
  EXPECT_EQ(output().find("UPDATING"), std::string::npos);
  close_with_plend();
  // A single "%%Pages:   1" shows that the second opening added no page.
  EXPECT_EQ(count_in_file(plot_name, "%%Pages:   1"), 1);
}

TEST_F(PlotFileLifecycleTest, ClosingAClosedFileIsAWarning) {
  // plend is called with no file ever opened.
  plend();
  EXPECT_FALSE(iocom.lplotopen);
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("plend      "), " The plot window or file is already closed"}));
}

TEST_F(PlotFileLifecycleTest, AFileThatCannotBeOpenedLeavesThePlotFileClosed) {
  // A failed opening stops before the subplot reset, so ISUBCUR keeps 7 and no attributes are
  // written.
  plt1blk.ISUBCUR = 7;
  // Default settings kept; no to the question whether to stop.
  input("\nn\n");
  std::string missing = padded("no_such_folder/plot.ps", 40);
  // With mode 3 the name is not asked for, and the open failure leads to the STOP question.
  plinit(missing, 3);
  EXPECT_FALSE(iocom.lplotopen);
  EXPECT_EQ(plt1blk.ISUBCUR, 7);
  EXPECT_EQ(output().find("UPDATING PLOT ATTRIBUTESS"), std::string::npos);
  EXPECT_TRUE(lines_in_order(lines(), {" STOP ?", " Could not open the PostScript plot file"}));
}

TEST_F(PlotFileLifecycleTest, NewPageMenu) {
  open_with_plinit();
  clear_output();
  input("\n");
  // The first menu is answered with Return and produces page 2. The second menu is answered with
  // choice 2, which appends and adds no page. The file therefore ends with "%%Pages:   2" and no
  // page 3.
  newpage();
  EXPECT_TRUE(lines_in_order(lines(), {submenu_line("newpage", " v6.1", "2016-01-07"), " @" + std::string(49, '='),
                                       " IT IS SUGGESTED TO CLEAR THE PLOT", " You can:",
                                       " clear the window / add a page to the file ..0",
                                       " close the window / file and open a new one .1",
                                       " append to the current window / file ........2", " @" + std::string(49, '@'),
                                       kDots, " Enter your choice", " inside  [0,2]"}));
  input("2\n");
  newpage();
  close_with_plend();
  std::vector<std::string> file = file_lines(plot_name);
  EXPECT_EQ(count_in_file(plot_name, "%%Page:   2   2"), 1);
  EXPECT_EQ(count_in_file(plot_name, "%%Page:   3   3"), 0);
  EXPECT_EQ(count_in_file(plot_name, "%%Pages:   2"), 1);
}

TEST_F(PlotFileLifecycleTest, NewPageCanCloseTheFileAndOpenANewOne) {
  open_with_plinit();
  clear_output();
  // Choice 1, Return to close, default settings, the name offered.
  input("1\n\n\n\n");
  newpage();
  EXPECT_TRUE(iocom.lplotopen);
  EXPECT_TRUE(lines_in_order(lines(), {" Enter CR = Return to close the PostScript file",
                                       " The PostScript plot file is closed", " Enter PostScript plot file name",
                                       " Default = Next_plot", " UPDATING PLOT ATTRIBUTESS"}));
  // Reopening through newpage takes the default name Next_plot and leaves the fixture's name
  // buffer untouched.
  EXPECT_EQ(trimmed(name), plot_name);
  close_with_plend();
  EXPECT_EQ(file_lines(plot_name).back(), "%%EOF");
  ASSERT_TRUE(std::filesystem::exists("Next_plot"));
  EXPECT_EQ(file_lines("Next_plot").back(), "%%EOF");
  // Both the closed file and the newly opened one must end with "%%EOF", and the new one must
  // render in Ghostscript.
  EXPECT_TRUE(renders_in_ghostscript("Next_plot"));
}

TEST_F(PlotFileLifecycleTest, NewPageWithNoFileOpenWritesNoPage) {
  // With no plot file open, newpage makes no device call at all.
  RecordingDevice device;
  input("\n");
  newpage();
  EXPECT_TRUE(device.calls.empty());
}

TEST_F(PlotFileLifecycleTest, LineWidthLinesInTheFile) {
  open_with_plinit();
  float w = 0.4f;
  // The first setlinewidth line in the file, 0.57, is the start-up width written at opening: 0.02
  // × 28.35 = 0.567. Code 1 then sends 0.4 × 28.35 = 11.34.
  slinewidth(w, 1);  // sent: 11.34 points
  slinewidth(w, 3);  // nothing
  w = 0.9f;
  // Code 7 ignores the 0.9 passed in and writes the stored 0.4 cm again, so the file holds 11.34
  // twice.
  slinewidth(w, 7);  // the stored 0.4 cm again
  close_with_plend();
  std::vector<std::string> file = file_lines(plot_name);
  std::vector<std::string> widths;
  for (const std::string& l : file)
    if (l.find("setlinewidth") != std::string::npos) widths.push_back(l);
  EXPECT_EQ(widths, (std::vector<std::string>{"0.57 setlinewidth", "11.34 setlinewidth", "11.34 setlinewidth"}));
}

}  // namespace
