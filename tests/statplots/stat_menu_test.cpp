// The "Statistics plots" menu: its initialisation, its display, its entry
// checks and derivations, its options and its plot file.
#include <cmath>
#include <limits>

#include "statplot_fixture.h"

namespace {

using StatMenuTest = StatplotTest;

// A space, an at sign and 49 equals signs: the rule that follows the menu head when the menu
// initialises.
const std::string kEqualsRule = " @" + std::string(49, '=');
// C1 of the fourth line in kLines100, so that the derivations meet a caliper that is not a number.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Depth, P1Az, C1, C2: equal calipers, C2 larger, C1 larger, C1 not a number.
const std::vector<DataLine> kLines100 = {
    {100.0f, 10.0f, 30.0f, 30.0f}, {100.1f, 300.0f, 25.0f, 28.0f}, {100.2f, 40.0f, 31.0f, 27.0f}, {100.3f, 50.0f, kNaN, 27.0f}};

// Codes 5 and 6 both reset the menu's settings, so each pass starts from settings unlike the
// defaults that are checked afterwards.
TEST_F(StatMenuTest, InitialisationSetsTheDefaults) {
  for (int intera : {5, 6}) {
    // Cleared on each pass, so that the second code's lines are compared without the first code's.
    clear_output();
    statplot_memory = {padded("x.ps", 40), false, true};
    statplot(intera);
    EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule, kStatMenuHead, kEqualsRule, " INITIALIZING STAT PLOT PARAMETERS"}));
    EXPECT_EQ(statplot_memory.plotname, padded("statplot.1.ps", 40));
    EXPECT_TRUE(statplot_memory.lztest);
    EXPECT_FALSE(statplot_memory.lhstlist);
    EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
  }
}

TEST_F(StatMenuTest, MenuShowsItsSettingsAndCommands) {
  load(210, {{100.0f, 10.0f, 25.0f, 26.0f, 20.0f, 1.0f, 5.0f, 11.0f}});
  run("99\n");
  EXPECT_TRUE(lines_in_order(
      lines(), {kStatMenuHead, kRule43, " PLOT:", " plot file name : statplot.1.ps",
                " open plot file ........................10", " Landscape(T)/Portrait(F) ..............11 T",
                " set plot and axes params ..............13", " close plot file .......................20", kRule43,
                " REPRESENTATION:", " modify histogram  .....................32",
                " Histogram list with plot ..............33 F", " WELL DATA STATUS", " BOREHOLE PARAMETERS:",
                " Change hole parameters ................50", kRule43, " LOCAL PARAMETERS:",
                " z test ................................51 T", kRule43, " PLOT:", " HISTOGRAMS:",
                "  C1,C2,P1Az,RB,Hazi,Devi .............100", "  C1,C2,DC,RBCmax,Hazi,AzCmax .........110",
                " HISTOGRAMS + ROSES(-R):", "  C1,C2,P1Az-R,RB-R,Hazi-R,Devi-R......200",
                "  C1,C2,DC,RBCmax-R,Hazi-R,AzCmax-R ...210", "  C1,C2,DC,AzCmax,RBCmax-R,Hazi-R .....211", kRule43,
                " SHOW STATISTICS:", "  AzCmax ..............................400", kRule43,
                " EXIT ..................................99", kAtRule, kDots, " Enter your choice"}));
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
}

TEST_F(StatMenuTest, OutputLevelTwoOffLeavesOnlyTheHead) {
  load(210, {{100.0f, 10.0f, 25.0f, 26.0f, 20.0f, 1.0f, 5.0f, 11.0f}});
  // With output level 2 switched off, the head line is still written but the rest of the menu is
  // not.
  iocom.LWITO(2) = false;
  run("99\n");
  EXPECT_EQ(count_line(lines(), kStatMenuHead), 1);
  EXPECT_EQ(count_line(lines(), " PLOT:"), 0);
}

TEST_F(StatMenuTest, Type100EntryAddsAzcmaxOnceAndDerivesTheWorkColumns) {
  load(100, kLines100);
  run("99\n");
  EXPECT_TRUE(lines_in_order(lines(), {kRule43, " Total number of data =       4", " Computing:", "  (1) AzCmax",
                                       "  (2) Cmax index", "  (3) DC", kRule43, kStatMenuHead}));
  EXPECT_EQ(count_line(lines(), "  (4) RBCmax"), 0);
  const Welldat& w = welldat;
  // Gaining AzCmax turns type 100 into 110, and the new column is the fifth.
  EXPECT_EQ(w.IDTYPWD(w.ITYPWD), 110);
  ASSERT_EQ(w.JCOL(w.IVAZCMAX), 5);
  EXPECT_EQ(w.NAMCOL(5), "AzCmax[180]_cptd");
  EXPECT_EQ(w.NAMCOL(kStatDcColumn), padded("DC_cptd", 16));
  const float azcmax[] = {10.0f, 390.0f, 40.0f, 140.0f};
  const int cmax[] = {1, 2, 1, 2};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(w.RWD1(i, 5), azcmax[i - 1]) << i;
    EXPECT_EQ(w.IWD1(i, kStatCmaxColumn), cmax[i - 1]) << i;
  }
  // DC is |C1 - C2|: |25 - 28| = 3 and |31 - 27| = 4. The NaN caliper gives a NaN DC.
  EXPECT_EQ(w.RWD1(2, kStatDcColumn), 3.0f);
  EXPECT_EQ(w.RWD1(3, kStatDcColumn), 4.0f);
  EXPECT_TRUE(std::isnan(w.RWD1(4, kStatDcColumn)));

  // The next entry finds AzCmax as data and leaves it alone.
  welldat.RWD1(1, 5) = -5.0f;
  clear_output();
  // On this second entry the type is already 110, so AzCmax counts as data. It is neither listed
  // nor recomputed, and the numbering of the derivations moves up by one.
  run("99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" Computing:", "  (1) Cmax index", "  (2) DC", kRule43}));
  EXPECT_EQ(count_line(lines(), "  (1) AzCmax"), 0);
  EXPECT_EQ(w.RWD1(1, 5), -5.0f);
}

TEST_F(StatMenuTest, Type200EntryAlsoDerivesRbcmax) {
  load(200, {{100.0f, 10.0f, 25.0f, 26.0f, 20.0f, 1.0f, 5.0f}, {100.1f, 20.0f, 27.0f, 26.0f, 30.0f, 1.0f, 5.0f}});
  run("99\n");
  EXPECT_TRUE(lines_in_order(lines(), {"  (1) AzCmax", "  (2) Cmax index", "  (3) DC", "  (4) RBCmax", kRule43}));
  const Welldat& w = welldat;
  // Type 200 becomes 210, with AzCmax in the eighth column.
  EXPECT_EQ(w.IDTYPWD(w.ITYPWD), 210);
  ASSERT_EQ(w.JCOL(w.IVAZCMAX), 8);
  EXPECT_EQ(w.RWD1(1, 8), 100.0f);
  EXPECT_EQ(w.RWD1(2, 8), 20.0f);
  EXPECT_EQ(w.RWD1(1, kStatRbcmaxColumn), 110.0f);
  EXPECT_EQ(w.RWD1(2, kStatRbcmaxColumn), 30.0f);
  EXPECT_EQ(w.NAMCOL(kStatRbcmaxColumn), "RBCmax[180]_cptd");

  clear_output();
  run("99\n");
  EXPECT_TRUE(lines_in_order(lines(), {"  (1) Cmax index", "  (2) DC", "  (3) RBCmax", kRule43}));
}

// Without data the menu still runs: a page command draws the run and data
// lines of the stamp and nothing else, 400 writes nothing.
TEST_F(StatMenuTest, NoDataDisablesPlottingButKeepsTheStamp) {
  // Data type 0 with no lines.
  load(0, {});
  // Command 100, the answers that open the plot file, then command 400, then exit.
  run("100\n" + kOpen + "400\n99\n");
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("statplot   "), " NO DATA !", " ===> NEED INPUT DATA FIRST",
                                       " ===> PLOTTING DISABLED", kStatMenuHead}));
  for (const char* absent : {" Computing:", " Command        =     100", " AzCmax statistics"})
    EXPECT_EQ(count_line(lines(), absent), 0) << absent;
  // The page command still opens the plot file and draws a page, even though plotting is disabled.
  ASSERT_TRUE(iocom.lplotopen);
  close_plot_file();
  auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(has(p[0], "(WELL data type: NONE) show"));
  EXPECT_TRUE(has(p[0], "(Number of data: 0) show"));
  EXPECT_TRUE(has(p[0], "(vorandel_12.3 -> statplot_8.1 Command = 100)"));
  EXPECT_FALSE(std::any_of(p[0].begin(), p[0].end(), [](const std::string& l) { return l.starts_with("(Depth init"); }));
  EXPECT_FALSE(std::any_of(p[0].begin(), p[0].end(), [](const std::string& l) { return l.starts_with("(N = "); }));
}

TEST_F(StatMenuTest, UnknownTypeIsReportedAsIncorrect) {
  load(210, {});
  // A data type that the menu does not recognise gets its own message, instead of the no-data one.
  welldat.IDTYPWD(welldat.ITYPWD) = 400;
  run("99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" INCORRECT DATA TYPE", " ===> NEED CORRECT INPUT DATA", " ===> PLOTTING DISABLED"}));
}

TEST_F(StatMenuTest, SwitchesAndOrientation) {
  load(210, {});
  // The answers are 33 with y for the histogram list, 51 with n for the z test, and 11 with n for
  // portrait. The menu then shows each new setting.
  run("33\ny\n51\nn\n11\nn\n99\n");
  EXPECT_TRUE(statplot_memory.lhstlist);
  EXPECT_FALSE(statplot_memory.lztest);
  EXPECT_FALSE(wellplot.LANDWP);
  EXPECT_TRUE(lines_in_order(lines(), {" Histogram list with plot ..............33 T", " z test ................................51 F",
                                       " Landscape(T)/Portrait(F) ..............11 F"}));
}

// The plot file opened by a page command stays open when the menu is left;
// 10 with it open only warns, 20 closes it.
TEST_F(StatMenuTest, PlotFileOutlivesTheMenu) {
  load(210, {{100.0f, 10.0f, 25.0f, 26.0f, 20.0f, 1.0f, 5.0f, 11.0f}});
  // Command 300 draws no panel, but its answers still open the plot file, which is left open after
  // 99.
  run("300\n" + kOpen + "99\n");
  EXPECT_TRUE(iocom.lplotopen);
  clear_output();
  // 10 only warns that the file is open. 20 closes it, and the empty line answers its closing
  // question.
  run("10\n20\n\n99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" Plot file or window is already opened"}));
  EXPECT_FALSE(iocom.lplotopen);
  EXPECT_EQ(statplot_memory.plotname, padded("statplot.1.ps", 40));
  // The single page is the one drawn by command 300.
  EXPECT_EQ(pages().size(), 1u);
}

}  // namespace
