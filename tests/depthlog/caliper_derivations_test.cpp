// The larger-caliper derivations at menu entry: which caliper holds Cmax,
// RBCmax for data with RB, and the report of each case.
#include <cmath>
#include <limits>

#include "depthlog/depthlog.h"
#include "depthlog_fixture.h"

namespace {

using CaliperDerivationsTest = DepthlogTest;

// A caliper that is not a number makes the line's Cmax code 2, whichever caliper holds it.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The expected console report is a fixed head, the data count right-aligned in 6 columns, the
// given case lines and a closing rule; nwd is the number of data lines loaded.
std::vector<std::string> report_of(const std::vector<std::string>& case_lines, int nwd) {
  std::vector<std::string> r = {kAtRule,
                                kMenuHead,
                                " @" + std::string(49, '='),
                                kRule43,
                                " COMPUTATIONS",
                                " Total number of data = " + fmt_i(nwd, 6),
                                " DATA WITH C1,C2,P1Az"};
  r.insert(r.end(), case_lines.begin(), case_lines.end());
  r.push_back(kRule43);
  return r;
}

// Depth, P1Az, C1, C2, RB, DEVI, HAZI, AzCmax.
const std::vector<DataLine> kLines210 = {
    {100.0f, 10.0f, 30.0f, 30.0f, 20.0f, 1.0f, 5.0f, 11.0f},    // equal calipers: C1
    {100.1f, 300.0f, 25.0f, 28.0f, 350.0f, 1.0f, 5.0f, 12.0f},  // C2 larger
    {100.2f, 40.0f, 31.0f, 27.0f, 200.0f, 1.0f, 5.0f, 13.0f},   // C1 larger
    {100.3f, 50.0f, kNaN, 27.0f, 15.0f, 1.0f, 5.0f, 14.0f},     // C1 not a number: C2
    {100.4f, 60.0f, 27.0f, kNaN, 25.0f, 1.0f, 5.0f, 15.0f},     // C2 not a number: C2
};

TEST_F(CaliperDerivationsTest, Type210FindsCmaxAndRbcmaxAndKeepsAzcmax) {
  load(210, kLines210);
  LogCall call = start_log_call();
  derive_larger_caliper(call);
  EXPECT_EQ(lines(), report_of({" CASE 1: AzCmax already defined", " CASE 1.1: with RB", "  => Finding Cmax",
                                "  => Computing RBCmax"},
                               5));
  // Equal calipers give code 1, and a not-a-number caliper on either side gives code 2.
  const int cmax[] = {1, 2, 1, 2, 2};
  const float rbcmax[] = {20.0f, 440.0f, 200.0f, 105.0f, 115.0f};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(welldat.IWD1(i, kCmaxColumn), cmax[i - 1]) << i;
    EXPECT_EQ(welldat.RWD1(i, kRbcmaxColumn), rbcmax[i - 1]) << i;
    // Column 8 holds AzCmax, which type 210 already has, so the loaded values 11 to 15 stay
    // unchanged.
    EXPECT_EQ(welldat.RWD1(i, 8), 10.0f + static_cast<float>(i)) << i;
  }
  EXPECT_EQ(welldat.IDTYPWD(welldat.ITYPWD), 210);
  EXPECT_TRUE(call.lAz);
}

TEST_F(CaliperDerivationsTest, Type110FindsCmaxOnly) {
  load(110, {{100.0f, 10.0f, 24.0f, 26.0f, 99.0f}, {100.1f, 10.0f, 26.0f, 24.0f, 98.0f}});
  // Sentinels of -7 show that type 110, which has no RB, leaves RBCmax alone, and that rows beyond
  // the data are not written.
  welldat.RWD1(1, kRbcmaxColumn) = -7.0f;
  welldat.IWD1(3, kCmaxColumn) = -7;
  LogCall call = start_log_call();
  derive_larger_caliper(call);
  EXPECT_EQ(lines(), report_of({" CASE 1: AzCmax already defined", " CASE 1.2: without RB", "  => Finding Cmax"}, 2));
  EXPECT_EQ(welldat.IWD1(1, kCmaxColumn), 2);
  EXPECT_EQ(welldat.IWD1(2, kCmaxColumn), 1);
  EXPECT_EQ(welldat.IWD1(3, kCmaxColumn), -7) << "lines above NWD are not touched";
  EXPECT_EQ(welldat.RWD1(1, kRbcmaxColumn), -7.0f);
  // Column 5 keeps its loaded value, so finding Cmax does not disturb the other columns.
  EXPECT_EQ(welldat.RWD1(1, 5), 99.0f);
}

TEST_F(CaliperDerivationsTest, Type200IsExtendedWithAzcmax) {
  // Depth, P1Az, C1, C2, RB, DEVI, HAZI.
  load(200, {{100.0f, 300.0f, 25.0f, 28.0f, 350.0f, 1.0f, 5.0f}, {100.1f, 40.0f, 30.0f, 30.0f, 20.0f, 1.0f, 5.0f}});
  LogCall call = start_log_call();
  EXPECT_FALSE(call.lAz);
  derive_larger_caliper(call);
  EXPECT_EQ(lines(), report_of({" CASE 2: Extending data type with AzCmax", " CASE 2.1: with RB", " => Finding Cmax",
                                " => Computing AzCmax & RBCmax"},
                               2));
  EXPECT_EQ(welldat.IDTYPWD(welldat.ITYPWD), 210);
  EXPECT_TRUE(call.lAz);
  EXPECT_EQ(welldat.NVARWD, 8);
  EXPECT_EQ(welldat.NAMCOL(8), "AzCmax.cmptd    ");
  EXPECT_EQ(welldat.IWD1(1, kCmaxColumn), 2);
  EXPECT_EQ(welldat.RWD1(1, 8), 390.0f) << "stored unreduced";
  EXPECT_EQ(welldat.RWD1(1, kRbcmaxColumn), 440.0f);
  EXPECT_EQ(welldat.IWD1(2, kCmaxColumn), 1);
  // Equal calipers count as C1, so AzCmax is P1Az itself, 40, and RBCmax is RB, 20.
  EXPECT_EQ(welldat.RWD1(2, 8), 40.0f);
  EXPECT_EQ(welldat.RWD1(2, kRbcmaxColumn), 20.0f);

  // The next entry finds AzCmax defined and keeps its values.
  clear_output();
  // The value changed by hand must survive the next entry, which shows that the entry reads AzCmax
  // as defined and does not compute it again.
  welldat.RWD1(1, 8) = 30.0f;
  call = start_log_call();
  derive_larger_caliper(call);
  EXPECT_EQ(count_line(lines(), " CASE 1.1: with RB"), 1);
  EXPECT_EQ(welldat.RWD1(1, 8), 30.0f);
  EXPECT_EQ(welldat.RWD1(1, kRbcmaxColumn), 440.0f);
}

TEST_F(CaliperDerivationsTest, Type100WithoutDataBecomes110) {
  // With no lines, type 100 is still extended to 110 and reports a count of 0, and column 5 takes
  // the AzCmax name because the type has no RB.
  load(100, {});
  LogCall call = start_log_call();
  derive_larger_caliper(call);
  EXPECT_EQ(lines(), report_of({" CASE 2: Extending data type with AzCmax", " CASE 2.2: without RB", " => Finding Cmax",
                                " => Computing AzCmax"},
                               0));
  EXPECT_EQ(welldat.IDTYPWD(welldat.ITYPWD), 110);
  EXPECT_TRUE(call.lAz);
  EXPECT_FALSE(call.lRB);
  EXPECT_EQ(welldat.NAMCOL(5), "AzCmax.cmptd    ");
  EXPECT_EQ(welldat.NAMVAR(5), "AzCmax          ");
}

// The report does not depend on the output levels.
TEST_F(CaliperDerivationsTest, ReportWhateverTheOutputLevels) {
  load(210, kLines210);
  iocom.LWITO(1) = false;
  iocom.LWITO(2) = false;
  LogCall call = start_log_call();
  derive_larger_caliper(call);
  // The twelve lines are the seven head lines, the four case lines and the closing rule, so
  // turning both output levels off removes none of them.
  EXPECT_EQ(lines().size(), 12u);
}

TEST_F(CaliperDerivationsTest, TypesWithoutBothCalipersAreLeftAlone) {
  // Types 0 and 300 are given only depth and one value per line, so the call writes nothing and
  // the -7 sentinel stays.
  for (int id : {0, 300}) {
    load(id, {{100.0f, 30.0f}, {100.1f, 31.0f}});
    welldat.IWD1(1, kCmaxColumn) = -7;
    LogCall call = start_log_call();
    derive_larger_caliper(call);
    EXPECT_EQ(output(), "") << id;
    EXPECT_EQ(welldat.IWD1(1, kCmaxColumn), -7) << id;
  }
}

}  // namespace
