#pragma once
// The statistics menu as the program meets it after start-up: a well data
// set held in memory (or an example log read from examples/), the borehole
// parameters at their defaults, the log layout on a landscape page, the
// five well histograms defined, the run record of the stamps, the menu's
// settings at their defaults, and a folder of its own for the plot file.
#include <algorithm>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "columns/columns.h"
#include "depthlog/depthlog_fixture.h"
#include "histogram/curve_buffer.h"
#include "histogram/histogram.h"
#include "runinfo/stamp_fixture.h"
#include "statplots/statplot.h"
#include "statplots/well_histograms.h"
#include "plot/plot_file.h"
#include "support/plot_file_fixture.h"
#include "well/log_layout.h"

class StatplotTest : public WellDataTest<StampRecordTest<PlotFileTest>> {
 protected:
  void SetUp() override {
    WellDataTest<StampRecordTest<PlotFileTest>>::SetUp();
    clear_state();
    swellplot(5);
    swellhst(5);
    clear_output();
  }
  void TearDown() override {
    clear_state();
    WellDataTest<StampRecordTest<PlotFileTest>>::TearDown();
  }

  // Runs the menu on the answers.
  void run(const std::string& answers) {
    input(answers);
    statplot(0);
  }

  // Closes the plot file (Return to the closing question).
  void close_plot_file() {
    input("\n");
    plend();
  }

  // The text lines of each page of the plot file.
  static std::vector<std::vector<std::string>> pages() { return pages_of("statplot.1.ps"); }

  // The count of bin j of histogram nb, and its bounds.
  static int bin_count(int nb, int j) { return blkhst8.NYCTHST0(j, nb); }
  static float bound(int nb, int j) { return blkhst8.XBNDHST0(j, blkhst8.IXHST0(nb)); }

  // Answers that open the plot file under its default name on the default
  // page format.
  inline static const std::string kOpen = "\n\n";

 private:
  static void clear_state() {
    axisblk7_clear();
    wellplot_clear();
    blkhst8_clear();
    wellhisblk_clear();
    ptblock_clear();
    cc2dbuff_clear();
    readwell_clear();
    readrealsetup_clear();
    statplot_memory = StatplotMemory{};
  }
};

inline const std::string kStatMenuHead = submenu_line("statplot   ", " v8.1", "2019-07-29");
