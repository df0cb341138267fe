// The "Analysis & depth plots" menu: its initialisation, its display, its
// settings commands and the command cycle of its plot commands, down to the
// pages of the plot file.
#include <algorithm>
#include <filesystem>

#include "axes/axes.h"
#include "depthlog/depthlog.h"
#include "depthlog_fixture.h"
#include "plot/attributes.h"
#include "runinfo/stamp_fixture.h"
#include "support/plot_file_fixture.h"
#include "well/log_layout.h"

namespace {

class LogMenuTest : public WellDataTest<StampRecordTest<PlotFileTest>> {
 protected:
  void SetUp() override {
    WellDataTest<StampRecordTest<PlotFileTest>>::SetUp();
    axisblk7_clear();
    wellplot_clear();
    swellplot(5);
    logplot2_memory = Logplot2Memory{};
    clear_output();
  }
  void TearDown() override {
    logplot2_memory = Logplot2Memory{};
    wellplot_clear();
    axisblk7_clear();
    WellDataTest<StampRecordTest<PlotFileTest>>::TearDown();
  }
  // Runs the menu on the answers.
  void run(const std::string& answers) {
    input(answers);
    logplot2(0);
  }
  // Six lines of type 200 data, every 0.1524 m from 1510 m, and a depth
  // window around them.
  static void load_type_200() {
    std::vector<DataLine> data;
    for (int i = 0; i < 6; ++i) {
      float z = 1510.0f + 0.1524f * static_cast<float>(i);
      data.push_back({z, 12.0f + 6.0f * static_cast<float>(i), 25.1f, 25.2f + static_cast<float>(i), 200.0f, 3.5f, 120.0f});
    }
    load(200, data);
    welldat.FILEWD = padded("well200.txt", 80);
    welldat.TITLEWD = padded("Example well", 80);
    wellpara.ztop = 1500.0f;
    wellpara.zbot = 1600.0f;
  }
  // The text lines of each page of the plot file.
  static std::vector<std::vector<std::string>> pages() { return pages_of("log.ps"); }
};

const std::string kEqualsRule = " @" + std::string(49, '=');

TEST_F(LogMenuTest, InitialisationCallSetsTheDefaults) {
  for (int intera : {5, 4}) {
    clear_output();
    logplot2_memory = {padded("x.ps", 40), 1, 3, 4, 7, 0.9f};
    logplot2(intera);
    EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule, kMenuHead, kEqualsRule, " INITIALIZING LOG PLOT PARAMETERS"}));
    const Logplot2Memory& m = logplot2_memory;
    EXPECT_EQ(m.plotfile, padded("log.ps", 40));
    EXPECT_EQ(std::vector<int>({m.isat, m.nfwd, m.ncen, m.isymb}), std::vector<int>({0, 66, 66, 5}));
    EXPECT_EQ(m.symbsize, 0.2f);
    EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
  }
}

TEST_F(LogMenuTest, FirstEntryWithoutData) {
  load(0, {});
  run("99\n");
  EXPECT_TRUE(lines_in_order(
      lines(), {" NO DATA !", " ===> NEED INPUT DATA FIRST", " ===> PLOTTING DISABLED", kMenuHead,
                " Landscape(T)/Portrait(F) ..............11 T", " WELL DATA STATUS", " BOREHOLE PARAMETERS:",
                " Change hole parameters ................50", " Update computations : T",
                " Csat activated ?......................855      0",
                " Nb intervals for forward rotation ....856     66",
                " Nb intervals for central rotation ....857     66", " FULL OUTPUT ..........................500",
                " EXIT THIS SUBROUTINE ..................99", kAtRule, " Enter your choice"}));
  EXPECT_EQ(count_line(lines(), " COMPUTATIONS"), 0);
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
}

TEST_F(LogMenuTest, TypeCheck) {
  load(300, {{100.0f, 30.0f}});
  run("99\n");
  EXPECT_EQ(count_line(lines(), " NO DATA !"), 0);
  EXPECT_EQ(count_line(lines(), " INCORRECT DATA TYPE"), 0);
  EXPECT_EQ(count_line(lines(), " COMPUTATIONS"), 0);

  clear_output();
  welldat.IDTYPWD(welldat.ITYPWD) = 250;
  run("99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" INCORRECT DATA TYPE", " ===> NEED CORRECT INPUT DATA",
                                       " ===> PLOTTING DISABLED", " Update computations : T"}));
}

TEST_F(LogMenuTest, BodyFollowsTheOutputLevels) {
  load(0, {});
  iocom.LWITO(2) = false;
  run("99\n");
  EXPECT_EQ(count_line(lines(), kMenuHead), 1);
  EXPECT_EQ(count_line(lines(), " Update computations : T"), 0);
  clear_output();
  iocom.LWITO(1) = false;
  run("99\n");
  EXPECT_EQ(count_line(lines(), kMenuHead), 0);
}

TEST_F(LogMenuTest, IntervalCounts) {
  load(0, {});
  run("856\n0\n1001\n1\n857\n7\n857\n1002\n8\n855\n1\n99\n");
  EXPECT_TRUE(lines_in_order(lines(), {"              forward rotation", " New value =             1",
                                       "            central rotation", kSlashRule, warning_name_line("logplot2   "),
                                       kSlashRule, " Entered nb of intervals =      7", " CENTERED ROTATION",
                                       " NB OF INTERVALS MUST BE EVEN", " => DISCARDING INPUT",
                                       " => KEEPING OLD STORED VALUE", " Stored nb of intervals =     66",
                                       " Nb intervals for central rotation ....857     66", " New value =             8",
                                       " Nb intervals for forward rotation ....856      1",
                                       " Nb intervals for central rotation ....857      8",
                                       " Csat activated ?......................855      1"}));
  const Logplot2Memory& m = logplot2_memory;
  EXPECT_EQ(std::vector<int>({m.nfwd, m.ncen, m.isat}), std::vector<int>({1, 8, 1}));
  EXPECT_FALSE(std::filesystem::exists("log.ps"));
}

// Commands from 100 to 500 are recorded for the run stamp; leaving puts
// back the caller's marker, and the menu's own marker is remembered.
TEST_F(LogMenuTest, RecordedCommandsAndTheMarker) {
  load(0, {});
  plt2blk.ITYPSYMB = 3;
  plt2blk.SSYMB = 0.7f;
  run("450\n12\n600\n17\n0.3\n99\n");
  EXPECT_EQ(runinfo3com.CMNDNB, 450);
  EXPECT_EQ(plt2blk.ITYPSYMB, 3);
  EXPECT_EQ(plt2blk.SSYMB, 0.7f);
  EXPECT_EQ(logplot2_memory.symbsize, 0.3f);
  EXPECT_FALSE(std::filesystem::exists("log.ps"));
}

// Load type 200 data, 302, 321: the codes are computed once, and each page
// carries the run and data stamps and the parameter lines of its command.
TEST_F(LogMenuTest, PlotCommandsDrawStampedPages) {
  load_type_200();
  run("302\n\n\n321\n0\n20\n\n99\n");
  EXPECT_EQ(count_line(lines(), " CASE 2.1: with RB"), 1);
  EXPECT_EQ(count_line(lines(), " COMPUTING:"), 1) << "a second plot command draws from the same codes";
  EXPECT_TRUE(lines_in_order(lines(), {" Update computations : T", " New value =           302", " COMPUTING:",
                                       " Update computations : F", " New value =           321",
                                       " Update computations : F"}));
  auto p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(has(p[0], "(Forward rotation on 66 intervals)"));
  EXPECT_TRUE(has(p[0], "(Depth init = 1510.00 final = 1510.76 inc = 0.15)"));
  EXPECT_TRUE(has(p[1], "(BS = 25.08 t1 = 1.00 t2 = 1.00)"));
  EXPECT_TRUE(has(p[1], "(C1Sat = 37.00 C2Sat = 37.00)"));
  EXPECT_TRUE(has(p[1], "(DCt = 2.90 RBt = 10.00)"));
  for (int k : {0, 1}) {
    EXPECT_TRUE(has(p[k], "(WELL data type: Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax) show")) << k;
    EXPECT_TRUE(has(p[k], "(File name: well200.txt) show")) << k;
    EXPECT_TRUE(has(p[k], std::string("(vorandel_12.3 -> logplot2_23.0 Command = ") + (k == 0 ? "302)" : "321)")))
        << k;
  }
  EXPECT_EQ(axisblk7b.WALAB(1), padded("Depth", 30));
  EXPECT_EQ(std::vector<float>({axisblk7a.USA1(1), axisblk7a.USA2(1), axisblk7a.USA1(14), axisblk7a.USA2(14)}),
            std::vector<float>({1500.0f, 1600.0f, 0.0f, 180.0f}));
  EXPECT_EQ(plt2blk.IJUSTTEXT, -3);
  EXPECT_FALSE(iocom.lplotopen);
}

// Each of 50, 855, 856 and 857 makes the next plot command compute again.
TEST_F(LogMenuTest, SettingsCommandsAskForNewCodes) {
  load_type_200();
  run("320\n\n\n50\n99\n320\n0\n855\n\n320\n0\n856\n\n320\n0\n857\n\n320\n0\n15\n99\n320\n0\n20\n\n99\n");
  EXPECT_EQ(count_line(lines(), " COMPUTING:"), 5);
}

// The orientation question: the same answer keeps the subplots, the other
// one lays them out for the new orientation.
TEST_F(LogMenuTest, Orientation) {
  load(0, {});
  const Plt1blk before = plt1blk;
  run("11\n1\n99\n");
  EXPECT_TRUE(lines_in_order(lines(), {kRule43, " N.B. Exchanging Landscape for Portrait ",
                                       "      will reset all subplots scaling", kRule43}));
  EXPECT_TRUE(wellplot.LANDWP);
  EXPECT_EQ(plt1blk.USTOCM(10)(1, 1), before.USTOCM(10)(1, 1));
  run("11\n0\n99\n");
  EXPECT_FALSE(wellplot.LANDWP);
  EXPECT_NE(plt1blk.USTOCM(10)(1, 1), before.USTOCM(10)(1, 1));
}

// A window between two samples skips the plot and keeps the update flag;
// changing the window with 50 and plotting again computes anew.
TEST_F(LogMenuTest, SkippedPlotKeepsTheUpdateFlag) {
  load_type_200();
  wellpara.ztop = 1510.02f;
  wellpara.zbot = 1510.1f;
  run("302\n\n\n50\n101\n1500\n99\n302\n0\n20\n\n99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" COMPUTING:", " INDICES PROBLEM OR FAILED SEARCH", " => SKIPPING PLOT",
                                       " Update computations : T", " COMPUTING:", " Update computations : F"}));
  auto p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_FALSE(has(p[0], "(Forward rotation on 66 intervals)"));
  EXPECT_TRUE(has(p[1], "(Forward rotation on 66 intervals)"));
}

// A number that names no plot still gets the page with its stamps; a
// window beyond the data gives no page content.
TEST_F(LogMenuTest, PlotCommandsWithoutTracks) {
  load_type_200();
  run("200\n\n\n50\n102\n1400\n101\n1300\n99\n320\n0\n20\n\n99\n");
  EXPECT_TRUE(lines_in_order(lines(), {" DATA OUT OF RANGE", " => SKIPPING PLOT"}));
  auto p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(has(p[0], "(Depth init = 1510.00 final = 1510.76 inc = 0.15)"));
  auto is_text = [](const std::string& l) { return l == "show" || l.ends_with(") show"); };
  EXPECT_EQ(std::count_if(p[1].begin(), p[1].end(), is_text), 0);
}

}  // namespace
