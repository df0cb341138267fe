// The per-sample codes before a plot: the C-size code, DC and RB flags, the
// reductions of AzCmax and RBCmax, the depth window as a row range, and the
// plots that the window makes the menu skip.
#include <cmath>
#include <limits>

#include "depthlog/depthlog.h"
#include "depthlog_fixture.h"

namespace {

using SampleCodesTest = DepthlogTest;

// Not-a-number inputs show how each step treats a missing value: as Cmin it is classed S, it sets
// the DC flag, it clears the RB flag, and as a window end it makes the window unusable.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
// The limits of the default parameters, formed as the step forms them.
const float kL1 = 25.0825f + -1.0f;
const float kL2 = 25.0825f + 1.0f;

// Returns the largest float below x, so a case made with it sits one unit in the last place under
// a class boundary, while the case beside it sits exactly on that boundary.
float below(float x) { return std::nextafter(x, -1.0e30f); }

// Each code pairs the class of Cmin with the class of Cmax. For example, "24 and 30": Cmin 24 is
// below kL1 (24.0825), so R; Cmax 30 is at or above kL2 (26.0825) and below its saturation 37, so
// E; R+E gives 30. A NaN Cmax takes the S code of the branch that Cmin chose.
TEST(CsizeCode, ClassesAndTheirBoundaries) {
  struct Case {
    const char* what;
    float cmin, cmax, satmin, satmax;
    int code;
  };
  const Case cases[] = {
      {"R+R", 20, 22, 37, 37, 10},
      {"R+R, Cmax just below L1", 20, below(kL1), 37, 37, 10},
      {"R+G, Cmax on L1", 20, kL1, 37, 37, 20},
      {"R+E, Cmax on L2", 20, kL2, 37, 37, 30},
      {"24 and 30", 24, 30, 37, 37, 30},
      {"R+S, Cmax on its saturation", 20, 37, 37, 37, 40},
      {"G+G, both on L1", kL1, kL1, 37, 37, 50},
      {"25 and 26", 25, 26, 37, 37, 50},
      {"G+E, Cmax on L2", 25, kL2, 37, 37, 60},
      {"G+S", 25, 37, 37, 37, 70},
      {"E+E, Cmin on L2", kL2, 30, 37, 37, 80},
      {"30 and 37", 30, 37, 37, 37, 90},
      {"S+E, Cmin on its saturation", 37, 38, 37, 40, 100},
      {"37 and 37", 37, 37, 37, 37, 110},
      {"Cmax against its own saturation", 30, 38, 37, 39, 80},
      {"Cmin against its own saturation", 36, 37, 36, 40, 100},
      {"saturation below L2: Cmax below L2 stays R", 20, 22, 25, 25, 10},
      {"saturation below L2: R+G stays", 20, 25, 25, 25, 20},
      {"saturation below L2: G+G stays", 25, 26, 25, 25, 50},
      {"saturation below L2: Cmin from L2 is S", kL2, 27, 25, 25, 110},
      {"saturation below L2: S+E", kL2, 27, 25, 30, 100},
      {"Cmin not a number is S", kNaN, 30, 37, 37, 100},
      {"Cmax not a number, R branch", 20, kNaN, 37, 37, 40},
      {"Cmax not a number, G branch", 25, kNaN, 37, 37, 70},
      {"Cmax not a number, E branch", 30, kNaN, 37, 37, 90},
  };
  // Every case uses the default limits kL1 and kL2, so the boundary cases land exactly on the
  // values the step compares with.
  for (const Case& c : cases) EXPECT_EQ(csize_code(c.cmin, c.cmax, c.satmin, c.satmax, kL1, kL2), c.code) << c.what;
}

// The flag is 1 once the caliper difference reaches the tolerance, in either order. The pair 0 and
// 2.9 gives 1, but 0 with the float just below 2.9 gives 0; a NaN caliper also gives 1.
TEST(DcFlag, SetFromTheTolerance) {
  struct Case {
    float c1, c2;
    int flag;
  };
  const Case cases[] = {
      {0.0f, 2.9f, 1}, {2.9f, 0.0f, 1}, {0.0f, below(2.9f), 0}, {30.0f, 30.0f, 0}, {30.0f, 20.0f, 1},
      {kNaN, 30.0f, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(dc_flag(c.c1, c.c2, 2.9f), c.flag) << c.c1 << " " << c.c2;
}

// With thresholds thr and 180 - thr, a thr of 95 or 180 flags no value in [0, 180), a thr of 0 or
// -5 flags every one, and a NaN value is never flagged.
TEST(RbFlag, ThresholdsOutsideTheUsualRange) {
  const float values[] = {0.0f, 5.0f, 45.0f, 90.0f, 135.0f, 179.9f};
  for (float thr : {95.0f, 180.0f}) {
    for (float v : values) EXPECT_EQ(rb_flag(v, thr, 180.0f - thr), 0) << thr << " " << v;
  }
  for (float thr : {0.0f, -5.0f}) {
    for (float v : values) EXPECT_EQ(rb_flag(v, thr, 180.0f - thr), 1) << thr << " " << v;
  }
  EXPECT_EQ(rb_flag(kNaN, 10.0f, 170.0f), 0);
}

// Depth 100.0 m onward every 0.1 m; P1Az, C1, C2, RB, DEVI, HAZI, AzCmax.
std::vector<DataLine> lines210(const std::vector<DataLine>& rest) {
  // Depths are formed in single precision as 100 + 0.1f * i, so windows such as 100.05 fall
  // strictly between two rows.
  std::vector<DataLine> data;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    DataLine line{100.0f + 0.1f * static_cast<float>(i)};
    line.insert(line.end(), rest[i].begin(), rest[i].end());
    data.push_back(line);
  }
  return data;
}

// Worked codes: row 2 has calipers 24 and 30, so R+E gives 30; row 1 has 30 and 27, both E, giving
// 80; row 4 has 30 and 25, so G+E gives 60. AzCmax 190 reduces to 10, 180 to 0 and -10 to 170 in
// [0, 180[.
TEST_F(SampleCodesTest, ReportsAndComputesOverTheWholeWindow) {
  load(210, lines210({{0, 30, 27, 10, 1, 5, 190},
                      {0, 24, 30, 170, 1, 5, 180},
                      {0, 30, 30, 9.9f, 1, 5, -10},
                      {0, 30, 25, 170.1f, 1, 5, 20},
                      {0, 30, 25, 190, 1, 5, 30},
                      {0, 25, 30, 100, 1, 5, 40}}));
  // An origin of -90 puts every reduced RbCmax in [-90, 90[, which the loop checks row by row.
  wellpara.rbcmx0 = -90.0f;
  LogCall call = entered_call();
  ASSERT_TRUE(compute_sample_codes(call));
  EXPECT_TRUE(lines_in_order(lines(), {kAtRule, kMenuHead, " COMPUTING:", kRule43, " Normalizing AzCmax ",
                                       " in [ azcmx0 , azcmx0 + 180 [", " with azcmx0 =  " + fmt_f(0.0f, 10, 3),
                                       " Total number of data =  " + fmt_i(6, 6), kRule43, " CASE 1: INCREASING DATA",
                                       kRule43, " Csize & DC tests", " Number of data =  " + fmt_i(6, 6), kRule43,
                                       kRule43, " RB test", " Number of data =  " + fmt_i(6, 6), kRule43}));
  EXPECT_EQ(lines().back(), kRule43);
  // The default window covers all six rows, so the call keeps update false and reports rows 1 to
  // 6.
  EXPECT_FALSE(call.update);
  EXPECT_EQ(call.i1, 1);
  EXPECT_EQ(call.i2, 6);
  EXPECT_EQ(call.n, 6);
  const int csize[] = {80, 30, 80, 60, 60, 60};
  const int dc[] = {1, 1, 0, 1, 1, 1};
  const int rb[] = {1, 1, 0, 0, 1, 1};  // 10, 170 + 90 = 260 -> 80, 9.9, 170.1, 190 -> 10, 190 -> 10
  const float azcmax[] = {10, 0, 170, 20, 30, 40};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(welldat.IWD1(i, kCsizeColumn), csize[i - 1]) << i;
    EXPECT_EQ(welldat.IWD1(i, kDcColumn), dc[i - 1]) << i;
    EXPECT_EQ(welldat.IWD1(i, kRbColumn), rb[i - 1]) << i;
    EXPECT_EQ(welldat.RWD1(i, 8), azcmax[i - 1]) << i;
    float rbcmax = welldat.RWD1(i, kRbcmaxColumn);
    EXPECT_TRUE(rbcmax >= -90.0f && rbcmax < 90.0f) << i << " " << rbcmax;
  }
  EXPECT_EQ(welldat.RWD1(1, kRbcmaxColumn), 10.0f);
  EXPECT_EQ(welldat.RWD1(2, kRbcmaxColumn), 80.0f);
}

// Cmax is compared with the saturation value of its own caliper, Cmin with
// that of the other one.
TEST_F(SampleCodesTest, SaturationOfTheCaliperThatHoldsEachDiameter) {
  // Row 1: Cmax 35 is on caliper 1, whose saturation 30 makes it S, and Cmin 28 is on caliper 2,
  // below 40, so E; E+S gives 90. Row 2 swaps them: 35 is under caliper 2's 40, and 28 is under
  // caliper 1's 30, so both are E, giving 80.
  load(210, lines210({{0, 35, 28, 0, 0, 0, 0}, {0, 28, 35, 0, 0, 0, 0}}));
  wellpara.CSAT1(1) = 30.0f;
  wellpara.CSAT1(2) = 40.0f;
  LogCall call = entered_call();
  ASSERT_TRUE(compute_sample_codes(call));
  EXPECT_EQ(welldat.IWD1(1, kCsizeColumn), 90);
  EXPECT_EQ(welldat.IWD1(2, kCsizeColumn), 80);
}

// Reduction runs over all rows, not only the window. With origin -90 the range is [-90, 90[: 100
// becomes -80, 190 becomes 10, and -100 becomes 80.
TEST_F(SampleCodesTest, AzcmaxReducedOnEveryLineFromItsOrigin) {
  load(210, lines210({{0, 30, 27, 0, 0, 0, 100}, {0, 30, 27, 0, 0, 0, 190}, {0, 30, 27, 0, 0, 0, -100}}));
  wellpara.azcmx0 = -90.0f;
  wellpara.zbot = 100.05f;  // the window holds line 1 only
  LogCall call = entered_call();
  ASSERT_TRUE(compute_sample_codes(call));
  EXPECT_EQ(call.i2, 1);
  EXPECT_EQ(welldat.RWD1(1, 8), -80.0f);
  EXPECT_EQ(welldat.RWD1(2, 8), 10.0f);
  EXPECT_EQ(welldat.RWD1(3, 8), 80.0f);
}

// Type 110 rows carry no RB, so each line is flagged 1 and the RbCmax column is not written; the
// -7 placed there survives.
TEST_F(SampleCodesTest, WithoutRbEveryLinePassesTheRbTest) {
  load(110, {{100.0f, 0, 30, 27, 0}, {100.1f, 0, 30, 27, 0}});
  welldat.RWD1(1, kRbcmaxColumn) = -7.0f;
  LogCall call = entered_call();
  ASSERT_TRUE(compute_sample_codes(call));
  EXPECT_TRUE(lines_in_order(lines(), {kRule43, " RB test skipped", kRule43}));
  EXPECT_EQ(count_line(lines(), " RB test"), 0);
  EXPECT_EQ(welldat.IWD1(1, kRbColumn), 1);
  EXPECT_EQ(welldat.IWD1(2, kRbColumn), 1);
  EXPECT_EQ(welldat.RWD1(1, kRbcmaxColumn), -7.0f);
}

TEST_F(SampleCodesTest, LinesOutsideTheWindowKeepTheirCodes) {
  load(210, lines210({{0, 30, 27, 0, 0, 0, 0},
                      {0, 30, 27, 0, 0, 0, 0},
                      {0, 30, 27, 0, 0, 0, 0},
                      {0, 30, 27, 0, 0, 0, 0},
                      {0, 30, 27, 0, 0, 0, 0}}));
  welldat.IWD1(5, kDcColumn) = -7;
  wellpara.zbot = 100.25f;
  LogCall call = entered_call();
  ASSERT_TRUE(compute_sample_codes(call));
  wellpara.ztop = 100.15f;
  wellpara.zbot = 100.35f;
  wellpara.cdiff = 5.0f;
  ASSERT_TRUE(compute_sample_codes(call));
  EXPECT_EQ(call.i1, 3);
  EXPECT_EQ(call.i2, 4);
  const int dc[] = {1, 1, 0, 0, -7};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(welldat.IWD1(i, kDcColumn), dc[i - 1]) << i;
}

// A window that holds no row makes the step warn, return false and set update with n = 0. No code
// is written, although AzCmax has already been reduced.
TEST_F(SampleCodesTest, WindowWithoutDataSkipsThePlot) {
  struct Case {
    const char* what;
    float ztop, zbot;
    const char* reason;
  };
  const Case cases[] = {
      {"between two samples", 100.02f, 100.08f, " INDICES PROBLEM OR FAILED SEARCH"},
      {"below the data", 500.0f, 600.0f, " DATA OUT OF RANGE"},
      {"above the data", 0.0f, 50.0f, " DATA OUT OF RANGE"},
  };
  for (const Case& c : cases) {
    load(210, lines210({{0, 30, 27, 0, 0, 0, 190}, {0, 30, 27, 0, 0, 0, 0}}));
    wellpara.ztop = c.ztop;
    wellpara.zbot = c.zbot;
    LogCall call = entered_call();
    EXPECT_FALSE(compute_sample_codes(call)) << c.what;
    EXPECT_TRUE(lines_in_order(lines(), {kSlashRule, warning_name_line("logplot2   "), kSlashRule, c.reason,
                                         " => SKIPPING PLOT", kSlashRule}))
        << c.what;
    EXPECT_TRUE(call.update) << c.what;
    EXPECT_EQ(call.n, 0) << c.what;
    EXPECT_EQ(welldat.IWD1(1, kCsizeColumn), 0) << c.what;
    EXPECT_EQ(welldat.RWD1(1, 8), 10.0f) << c.what << ": AzCmax is reduced all the same";
  }
}

// The third pair is finite and different yet is refused too; its height, 6.0e38, is beyond the
// largest float.
TEST_F(SampleCodesTest, DepthWindowWithoutHeightIsRefusedBeforeTheSearch) {
  const float windows[][2] = {{100.1f, 100.1f}, {0.0f, kNaN}, {-3.0e38f, 3.0e38f}};
  for (const auto& w : windows) {
    load(210, lines210({{0, 30, 27, 0, 0, 0, 0}, {0, 30, 27, 0, 0, 0, 0}}));
    wellpara.ztop = w[0];
    wellpara.zbot = w[1];
    LogCall call = entered_call();
    EXPECT_FALSE(compute_sample_codes(call)) << w[0] << " " << w[1];
    EXPECT_TRUE(lines_in_order(lines(), {kSlashRule, " UNUSABLE DEPTH WINDOW", " Ztop = " + fmt_f(w[0], 10, 3),
                                         " Zbot = " + fmt_f(w[1], 10, 3),
                                         " Ztop AND Zbot MUST BE FINITE AND DIFFERENT", " => SKIPPING PLOT"}));
    // The row search never runs, because the refusal comes first.
    EXPECT_EQ(count_line(lines(), submenu_line("inval2inind", " v5.1", "2024-02-13")), 0);
    EXPECT_TRUE(call.update);
  }
}

// A caliper type with no rows fails the row search, so there is no window to code.
TEST_F(SampleCodesTest, CaliperTypeWithoutData) {
  load(210, {});
  LogCall call = entered_call();
  EXPECT_FALSE(compute_sample_codes(call));
  EXPECT_TRUE(lines_in_order(lines(), {" Total number of data =  " + fmt_i(0, 6), " INDICES PROBLEM OR FAILED SEARCH",
                                       " => SKIPPING PLOT"}));
}

// Type 0 succeeds with only the menu head printed. Type 300 still turns the depth window into rows
// 2 and 3, but it runs neither the caliper tests nor the AzCmax reduction, so the Csize column
// stays 0.
TEST_F(SampleCodesTest, TypesWithoutCalipers) {
  load(0, {});
  LogCall call = entered_call();
  EXPECT_TRUE(compute_sample_codes(call));
  EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule, kMenuHead, " @" + std::string(49, '='), " COMPUTING:"}));
  EXPECT_FALSE(call.update);

  clear_output();
  load(300, {{100.0f, 30.0f}, {100.1f, 31.0f}, {100.2f, 32.0f}});
  wellpara.ztop = 100.05f;
  call = entered_call();
  EXPECT_TRUE(compute_sample_codes(call));
  EXPECT_EQ(call.i1, 2);
  EXPECT_EQ(call.i2, 3);
  EXPECT_FALSE(call.update);
  EXPECT_EQ(count_line(lines(), " Csize & DC tests"), 0);
  EXPECT_EQ(count_line(lines(), " Normalizing AzCmax "), 0);
  EXPECT_EQ(welldat.IWD1(2, kCsizeColumn), 0);
}

}  // namespace
