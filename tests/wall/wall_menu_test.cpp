// The "Perspective plots" menu: its defaults, its display, its settings
// commands with the refusals of steps that never end, its plot file and
// the pages it draws, with and without drawable data.
#include <algorithm>
#include <filesystem>

#include "axes/axes.h"
#include "plot/attributes.h"
#include "support/plot_file_fixture.h"
#include "wall_fixture.h"

namespace {

const std::string kWallMenuHead = submenu_line("wallplot   ", "v10.2", "2019-12-12");
const std::string kEqualsRule = " @" + std::string(49, '=');
const std::string kStarRule = " " + std::string(50, '*');

class WallMenuTest : public WallRecordTest<PlotFileTest> {
 protected:
  void SetUp() override {
    WallRecordTest<PlotFileTest>::SetUp();
    axisblk7_clear();
    swellplot(5);
    clear_output();
  }
  void TearDown() override {
    axisblk7_clear();
    WallRecordTest<PlotFileTest>::TearDown();
  }
  void run(const std::string& answers) {
    input(answers);
    wallplot2(0);
  }
  // Twelve samples every 0.5 m from 1000 m, the tool turning, in the window.
  static void load_wall() {
    std::vector<DataLine> data;
    for (int i = 0; i < 12; ++i) {
      float f = static_cast<float>(i);
      data.push_back({1000.0f + 0.5f * f, 30.0f * f, 28.0f + f, 25.5f});
    }
    load_samples(data);
    wellpara.ztop = 1000.0f;
    wellpara.zbot = 1010.0f;
    wallplot2_memory.zorig = 995.0f;
  }
  // The text lines of each page of the plot file.
  static std::vector<std::vector<std::string>> pages() { return pages_of("wellpers.ps"); }
};

TEST_F(WallMenuTest, InitialisationSetsTheDefaults) {
  for (int intera : {5, 6}) {
    clear_output();
    wallplot2_memory.wpfile = padded("x.ps", 40);
    wallplot2_memory.ibsinc = 9;
    wallplot2_memory.lcpts = true;
    wallplot2_memory.zscale = 3.0f;
    wallplot2(intera);
    EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule, kWallMenuHead, kEqualsRule, " INITIALIZING WALL PLOT PARAMETERS"}));
    const Wallplot2Memory& m = wallplot2_memory;
    EXPECT_EQ(m.wpfile, padded("wellpers.ps", 40));
    EXPECT_EQ(std::vector<int>({m.ic12, m.icsat, m.ibsinc, m.isymwp}), std::vector<int>({1, 0, 1, -1}));
    EXPECT_EQ(std::vector<bool>({m.lcin, m.lcout, m.lcvec, m.lcpts, m.lbs, m.lframe}),
              std::vector<bool>({true, true, true, false, true, true}));
    EXPECT_EQ(std::vector<float>({m.zorig, m.zscale, m.dzinc, m.dtkoff, m.dtklen, m.azshift, m.azt0, m.azt1, m.aztinc,
                                  m.atkoff, m.atklen, m.laboff, m.symsizwp}),
              std::vector<float>({0, 0.5f, 10, 0.4f, 0.12f, 0, 0, 180, 30, 0.04f, 0.12f, 1, 0.2f}));
    EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
  }
}

TEST_F(WallMenuTest, MenuShowsTheSettingsInTheirLayouts) {
  load_wall();
  Wallplot2Memory& m = wallplot2_memory;
  m.zorig = 1300.5f, m.dzinc = 2.5f, m.zscale = 0.25f, m.azshift = -30.0f;
  m.ic12 = 2, m.icsat = 1, m.ibsinc = 12, m.lcpts = true, m.lframe = false;
  run("99\n");
  EXPECT_TRUE(lines_in_order(
      lines(),
      {kWallMenuHead, kRule43, " PLOT PARAMS                       Command", kRule43,
       " Open plot file ........................10", " Landscape(T)/Portrait(F) ..............11 T",
       " Set local scaling .....................12", " Set plot and axes params ..............13",
       " Set projection ........................14", " Close plot file .......................20",
       " BOREHOLE PARAMETERS:", " Change hole parameters .....50", kRule43,
       " PARAMETERS                        Command", kRule43, " Ztop for plot ........................800   1300.500",
       " depth axis increment .................801      2.500", " Zscale ...............................805      0.250",
       " Azshift ..............................806    -30.000", " C1 or C2 .............................850     2",
       " Csat activated ? .....................855     1", " Bit size hole increment ..............860    12",
       " curve Ci in ..........................901 T", " curve Ci out .........................902 T",
       " Ci vectors ...........................903 T", " Ci out points ........................904 T",
       " Drilled hole .........................905 T", " Azimuth / Depth frame ................907 F", kRule43,
       " PLOT .................................100", " EXIT ..................................99", kAtRule,
       " Enter your choice"}));
  EXPECT_EQ(count_line(lines(), " NO DATA !"), 0);
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
}

TEST_F(WallMenuTest, BodyFollowsTheOutputLevels) {
  load_wall();
  iocom.LWITO(2) = false;
  run("99\n");
  EXPECT_EQ(count_line(lines(), kWallMenuHead), 1);
  EXPECT_EQ(count_line(lines(), " PLOT .................................100"), 0);
  clear_output();
  iocom.LWITO(1) = false;
  run("99\n");
  EXPECT_EQ(count_line(lines(), kWallMenuHead), 0);
}

TEST_F(WallMenuTest, WithoutDrawableDataThePlotFileStillOpensButStaysEmpty) {
  load(0, {});
  run("100\n\n\n100\n0\n20\n\n99\n");
  EXPECT_TRUE(lines_in_order(lines(), {kStarRule, error_name_line("wallplot   "), " NO DATA !",
                                       " ===> NEED TO READ DATA FIRST", " ===> DATA PLOTTING DISABLED", kStarRule,
                                       kWallMenuHead}));
  EXPECT_EQ(count_line(lines(), " NO DATA !"), 1);
  auto p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_FALSE(has(p[1], "(Symbols on no calipers)"));

  clear_output();
  load(300, {{1000.0f, 30.0f}});
  run("99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" INCORRECT DATA TYPE", " ===> NEED TO READ CORRECT DATA",
                                       " ===> DATA PLOTTING DISABLED", kWallMenuHead}));
}

TEST_F(WallMenuTest, PlotFileOpensOnceThenEachPlotStartsAPage) {
  load_wall();
  run("10\n\n\n10\n100\n0\n100\n0\n20\n\n99\n");
  EXPECT_EQ(count_line(lines(), " Default = wellpers.ps"), 1);
  EXPECT_EQ(count_line(lines(), " Plot file or window is already opened"), 1);
  EXPECT_EQ(count_line(lines(), " IT IS SUGGESTED TO CLEAR THE PLOT"), 2);
  auto p = pages();
  ASSERT_EQ(p.size(), 3u);
  for (int k : {1, 2}) {
    EXPECT_TRUE(has(p[k], "(Depth init = 1000.00 final = 1005.50 inc = 0.50)")) << k;
    EXPECT_TRUE(has(p[k], "(Symbols on no calipers)")) << k;
    EXPECT_TRUE(has(p[k], "(vorandel_12.3 -> wallplot_10.2 Command = 100)")) << k;
    EXPECT_TRUE(has(p[k], "(1000) show")) << k;
  }
  EXPECT_FALSE(iocom.lplotopen);
  EXPECT_EQ(wallplot2_memory.wpfile, padded("wellpers.ps", 40));
}

TEST_F(WallMenuTest, SettingsCommandsKeepTheirValuesBetweenCalls) {
  load_wall();
  run("800\n1234.5\n805\n0.2\n806\n45\n850\n3\n2\n855\n5\n2\n901\nn\n902\n0\n903\nn\n904\ny\n905\nn\n907\nn\n99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" do not mark saturated calipers ..0", " mark saturated calipers .........1",
                                       " mark unsaturated calipers .......2", " Enter your choice", " inside  [0,2]"}));
  const Wallplot2Memory& m = wallplot2_memory;
  EXPECT_EQ(std::vector<float>({m.zorig, m.zscale, m.azshift}), std::vector<float>({1234.5f, 0.2f, 45.0f}));
  EXPECT_EQ(std::vector<int>({m.ic12, m.icsat}), std::vector<int>({2, 2}));
  EXPECT_EQ(std::vector<bool>({m.lcin, m.lcout, m.lcvec, m.lcpts, m.lbs, m.lframe}),
            std::vector<bool>({false, false, false, true, false, false}));
  clear_output();
  run("99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" Ztop for plot ........................800   1234.500",
                                       " C1 or C2 .............................850     2",
                                       " Ci out points ........................904 T"}));
}

TEST_F(WallMenuTest, StepsThatWouldNeverEndAreRefused) {
  load_wall();
  run("801\n0\n801\n-5\n801\n2.5\n860\n0\n860\n-1\n860\n4\n99\n");
  EXPECT_EQ(wallplot2_memory.dzinc, 2.5f);
  EXPECT_EQ(wallplot2_memory.ibsinc, 4);
  EXPECT_EQ(count_line(lines(), " MUST BE > 0"), 4);
  EXPECT_TRUE(lines_in_order(lines(), {kSlashRule, warning_name_line("wallplot   "), kSlashRule,
                                       " depth increment = 0.0000", " MUST BE > 0", " => DISCARDING INPUT",
                                       " => KEEPING OLD STORED VALUE", kSlashRule, " depth increment = -5.0000",
                                       " increment between bit size hole circles = 0",
                                       " increment between bit size hole circles = -1",
                                       " Bit size hole increment ..............860     4"}));
}

TEST_F(WallMenuTest, LayoutScalingAndProjectionCommands) {
  load_wall();
  run("11\n0\n12\ny\n\n\n0.4\n\n\n0.4\n\n\n14\n3\n1\n99\n");
  EXPECT_FALSE(wellplot.LANDWP);
  EXPECT_TRUE(lines_in_order(lines(), {" N.B. Exchanging Landscape for Portrait ", " PERSPECTIVE PLOT SCALING",
                                       "  Orthogonal projection ................3"}));
  EXPECT_EQ(plt1blk.ISUBCUR, 1);
  EXPECT_EQ(plt1blk.USTOCM(1)(1, 1), 0.4f);
  EXPECT_EQ(plt1blk.USTOCM(1)(2, 2), 0.4f);
  EXPECT_EQ(projcatype.type, 3);
  EXPECT_EQ(orthocom.direction, 1);
}

}  // namespace
