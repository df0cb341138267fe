// What the statistics menu does with a command: the row range and its
// failures, the console block, the plot stamp, and the AzCmax statistics
// of command 400.
#include <cmath>

#include "math/math.h"
#include "statplot_fixture.h"

namespace {

class StatCommandTest : public StatplotTest {
 protected:
  // Six lines of type 110 every 0.1 m from 100 m: depth, P1Az, C1, C2, AzCmax.
  static void load_six_lines() {
    std::vector<DataLine> data;
    for (int i = 0; i < 6; ++i)
      data.push_back({100.0f + 0.1f * static_cast<float>(i), 10.0f * static_cast<float>(i), 25.0f, 26.0f,
                      30.0f * static_cast<float>(i)});
    load(110, data);
    wellpara.ztop = 90.0f;
    wellpara.zbot = 110.0f;
  }
};

bool any_starts_with(const std::vector<std::string>& page, const std::string& start) {
  return std::any_of(page.begin(), page.end(), [&](const std::string& l) { return l.starts_with(start); });
}

struct FailedWindow {
  float ztop, zbot;
  const char* reason;
};

// A window beyond the data or between two lines: the command ends with the
// warning, its page stays empty, and 400 prints no statistics.
TEST_F(StatCommandTest, FailedDepthWindowSkipsTheCommand) {
  const FailedWindow cases[] = {{200.0f, 300.0f, " DATA OUT OF RANGE"},
                                {10.0f, 20.0f, " DATA OUT OF RANGE"},
                                {100.22f, 100.28f, " INDICES PROBLEM OR FAILED SEARCH"}};
  for (const FailedWindow& c : cases) {
    load_six_lines();
    wellpara.ztop = c.ztop;
    wellpara.zbot = c.zbot;
    clear_output();
    run("200\n" + kOpen + "400\n99\n");
    EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("statplot   "), c.reason, " => SKIPPING PROCCESS + PLOT",
                                         warning_name_line("statplot   "), c.reason, " => SKIPPING PROCCESS + PLOT"}))
        << c.reason;
    for (const char* absent : {" Number of data =       6", " C1 or CAL histogram", " AzCmax statistics"})
      EXPECT_EQ(count_line(lines(), absent), 0) << absent;
    close_plot_file();
    auto p = pages();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_FALSE(any_starts_with(p[0], "(Run on")) << c.reason;
    EXPECT_FALSE(any_starts_with(p[0], "(N = ")) << c.reason;
    std::filesystem::remove("statplot.1.ps");
  }
}

struct Block {
  bool lztest;
  int lines;
  std::vector<std::string> expected;
};

// The console block of a number from 301 to 500 (no plot, no panel): the
// step between the first two data lines only with the depth test on and at
// least two lines; no data lines with the depth test off is refused.
TEST_F(StatCommandTest, ConsoleBlockByDepthTest) {
  const Block cases[] = {
      {true, 6, {kRule43, " Depth init = 100.00 final = 100.50 inc = 0.10", " WITH DEPTH SELECTION",
                 " Number of data =       6", " Command        =     350", kRule43}},
      {false, 6, {kRule43, " Depth init = 100.00 final = 100.50", " WITHOUT DEPTH SELECTION", " Number of data =       6",
                  " Command        =     350", kRule43}},
      {true, 1, {kRule43, " Depth init = 100.00 final = 100.00", " WITH DEPTH SELECTION", " Number of data =       1"}},
      {false, 0, {warning_name_line("statplot   "), " NO DATA", " => SKIPPING PROCCESS + PLOT"}},
  };
  for (const Block& c : cases) {
    load_six_lines();
    welldat.NWD = c.lines;
    statplot_memory.lztest = c.lztest;
    clear_output();
    run("350\n99\n");
    EXPECT_TRUE(lines_in_order(lines(), c.expected)) << c.lztest << " " << c.lines;
    EXPECT_FALSE(iocom.lplotopen);
  }
}

// Three numbers of 9 characters and the step make 51 characters: the line
// is cut at 50, on the console and on the page.
TEST_F(StatCommandTest, DepthLineIsCutAtFiftyCharacters) {
  load(100, {{123456.78f, 0.0f, 25.0f, 26.0f}, {123456.94f, 0.0f, 25.0f, 26.0f}});
  wellpara.zbot = 200000.0f;
  run("300\n" + kOpen + "99\n");
  const std::string cut = "Depth init = 123456.78 final = 123456.94 inc = 0.1";
  EXPECT_TRUE(lines_in_order(lines(), {" " + cut, " Command        =     300"}));
  close_plot_file();
  auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(has(p[0], "(" + cut + ")"));
  EXPECT_TRUE(has(p[0], "(vorandel_12.3 -> statplot_8.1 Command = 300)"));
  EXPECT_FALSE(any_starts_with(p[0], "(N = "));
}

TEST_F(StatCommandTest, AzcmaxStatisticsReduceAndReport) {
  load(110, {{100.0f, 0.0f, 25.0f, 26.0f, 10.0f},
             {100.1f, 0.0f, 25.0f, 26.0f, 200.0f},
             {100.2f, 0.0f, 25.0f, 26.0f, 100.0f},
             {100.3f, 0.0f, 25.0f, 26.0f, 50.0f}});
  wellpara.ztop = 100.05f;
  wellpara.zbot = 101.0f;
  wellpara.azcmx0 = 30.0f;
  run("400\n99\n");
  EXPECT_TRUE(lines_in_order(
      lines(), {" Command        =     400", kRule43, kRule43, " AzCmax statistics", kRule43,
                " Normalising AzCmax with azcmx0 =      30.000", " STANDARD STATISTICS:",
                " Number of data                =        3", " Minimum                       =  50.000000    ",
                " Maximum                       =  200.00000    ", " CIRCULAR STATISTICS [360/K]",
                " K                             =        1", " Computations results modulo [360]",
                " CIRCULAR STATISTICS [360/K]", " K                             =        2",
                " 2- Final results modulo [360/K]"}));
  // Rows 2 to 4: AzCmax in [30, 210), then in radians; their rank index.
  const float reduced[] = {200.0f, 100.0f, 50.0f};
  for (int i = 2; i <= 4; ++i) EXPECT_FLOAT_EQ(welldat.RWD1(i, kStatAngleColumn), rad(reduced[i - 2])) << i;
  EXPECT_EQ(welldat.IWD1(2, kStatRankColumn), 3);
  EXPECT_EQ(welldat.IWD1(3, kStatRankColumn), 2);
  EXPECT_EQ(welldat.IWD1(4, kStatRankColumn), 1);
  EXPECT_EQ(welldat.RWD1(2, 5), 200.0f);
  // 400 neither opens a plot file nor records its number.
  EXPECT_FALSE(iocom.lplotopen);
  EXPECT_FALSE(std::filesystem::exists("statplot.1.ps"));
  EXPECT_EQ(runinfo3com.CMNDNB, 0);
}

TEST_F(StatCommandTest, AzcmaxStatisticsNeedAzcmax) {
  load(300, {{100.0f, 25.0f}, {100.1f, 26.0f}});
  wellpara.zbot = 200.0f;
  run("400\n99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" Number of data =       2", " Command        =     400"}));
  EXPECT_EQ(count_line(lines(), " AzCmax statistics"), 0);
}

}  // namespace
