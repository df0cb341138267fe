// The rotation tracks of the depth-log pages: the windows of the rows and
// the case that names them, the two rate estimates and their curves, the
// unwrapping of the azimuth, the refusals, and a page in a real plot file.
#include <cmath>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "log_track_page.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "depthlog_fixture.h"
#include "plot/device.h"
#include "support/drawing_fixture.h"
#include "support/plot_file_fixture.h"
#include "well/log_layout.h"

namespace {

constexpr float kUntouched = 999.0f;

// Rows of type 110 from the given depths and P1Az, calipers and AzCmax
// plain.
std::vector<DataLine> rows(const std::vector<float>& depth, const std::vector<float>& p1az) {
  std::vector<DataLine> data;
  for (std::size_t k = 0; k < depth.size(); ++k) data.push_back({depth[k], p1az[k], 25.0f, 24.0f, 30.0f});
  return data;
}

// Depth k metres and P1Az k^3 / 10 degrees in row k: steps below 180 that
// grow with k, so that every window gives its own rate.
std::vector<DataLine> cubic_rows(int n) {
  std::vector<float> depth, p1az;
  for (int k = 1; k <= n; ++k) {
    float f = static_cast<float>(k);
    depth.push_back(f);
    p1az.push_back(f * f * f / 10.0f);
  }
  return rows(depth, p1az);
}

// A depth-log page as the menu prepares it before the rotation tracks: the
// log layout with its axes, box 1 with all sides annotated, the data, the
// depth axis on the depth window. The work columns 9 and 10 are marked so
// that a test sees what the routine wrote.
template <class Base>
class RotationPage : public LogTrackPage<Base> {
 protected:
  using LogTrackPage<Base>::set_bounds;

  void prepare(const std::vector<DataLine>& data) {
    this->lay_out_log_page();
    this->load(110, data);
    for (int i = 1; i <= welldat.NWD; ++i) welldat.RWD1(i, 9) = welldat.RWD1(i, 10) = kUntouched;
    float top = data.front()[0], bottom = data.back()[0];
    this->set_bounds(1, top, bottom);
    this->clear_output();
  }
};

class RotationTracksTest : public RotationPage<DrawingTest> {
 protected:
  void prepare(const std::vector<DataLine>& data) {
    RotationPage<DrawingTest>::prepare(data);
    device.calls.clear();
  }

  static float user_x(float xdev, int k) { return (xdev - plt1blk.US0TODE(1, k)) / plt1blk.USTODE(k)(1, 1); }
  static float user_y(float ydev, int k) { return (ydev - plt1blk.US0TODE(2, k)) / plt1blk.USTODE(k)(2, 2); }

  // The polylines of n points, in drawing order.
  std::vector<const DeviceCall*> curves(std::size_t n) const {
    std::vector<const DeviceCall*> r;
    for (const DeviceCall& c : calls())
      if (c.op == DeviceCall::Op::Line && c.x.size() == n) r.push_back(&c);
    return r;
  }
  const DeviceCall* last_line() const {
    for (auto c = calls().rbegin(); c != calls().rend(); ++c)
      if (c->op == DeviceCall::Op::Line) return &*c;
    return nullptr;
  }
  // The user points of a polyline drawn in subplot k.
  static std::pair<std::vector<float>, std::vector<float>> user_points(const DeviceCall& c, int k) {
    std::vector<float> xs, ys;
    for (std::size_t j = 0; j < c.x.size(); ++j) {
      xs.push_back(user_x(c.x[j], k));
      ys.push_back(user_y(c.y[j], k));
    }
    return {xs, ys};
  }
  static std::vector<float> column(int j) {
    std::vector<float> v;
    for (int i = 1; i <= welldat.NWD; ++i) v.push_back(welldat.RWD1(i, j));
    return v;
  }
};

void expect_near_all(const std::vector<float>& got, const std::vector<float>& expected, const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 1e-3f) << what << " #" << k;
}

std::vector<std::string> summary(const std::string& title, const std::string& label, const std::string& first,
                                 const std::string& last, const std::string& count) {
  return {kRule43,
          " " + title,
          " " + label,
          " First data index =  " + first,
          " Last  data index =  " + last,
          " Number of data   =  " + count,
          kRule43};
}

const std::string kSimpleTitle = "Rotation plot 1 : simple difference";
const std::string kLsqTitle = "Rotation plot 2 : least square rate";

// Ten rows of depth k and P1Az k^3 / 10; the forward windows of 2 and 1
// intervals have at most three equally spaced points, over which the
// least-squares slope is the end-point difference: the rates then read
// -(hi^2 + hi lo + lo^2) / 10 for the window lo..hi of each row.
TEST_F(RotationTracksTest, CasesAndWindows) {
  struct Case {
    int cmd, nfwd, ncen, i1, i2;
    const char* label;
    int first, last;
    std::vector<float> rates;  // rows first..last
    int ja, jb;                // rows of the unwrapped azimuth
  };
  const Case cases[] = {
      {302, 2, 0, 2, 6, "Case 1", 2, 6, {-2.8f, -4.9f, -7.6f, -10.9f, -14.8f}, 2, 8},
      {302, 2, 0, 6, 9, "Case 2a", 6, 9, {-14.8f, -19.3f, -24.4f, -27.1f}, 6, 10},
      {302, 2, 0, 5, 10, "Case 2b", 5, 9, {-10.9f, -14.8f, -19.3f, -24.4f, -27.1f}, 5, 10},
      {353, 1, 0, 5, 10, "Case 2c", 5, 9, {-9.1f, -12.7f, -16.9f, -21.7f, -27.1f}, 5, 10},
      {302, 2, 0, 8, 9, "Case 3a", 8, 9, {-24.4f, -27.1f}, 8, 10},
      {353, 2, 0, 9, 10, "Case 3b", 9, 9, {-27.1f}, 9, 10},
      {304, 0, 4, 3, 8, "Case 1", 3, 8, {-3.1f, -5.2f, -7.9f, -11.2f, -15.1f, -19.6f}, 1, 10},
      {304, 0, 4, 7, 10, "Case 2a", 7, 10, {-15.1f, -19.6f, -21.9f, -24.4f}, 5, 10},
      {304, 0, 5, 8, 10, "Case 3a", 8, 10, {-19.6f, -21.9f, -24.4f}, 6, 10},
      {304, 0, 4, 1, 5, "Case 4a", 1, 5, {-1.3f, -2.1f, -3.1f, -5.2f, -7.9f}, 1, 7},
      {304, 0, 4, 1, 10, "Case 5a+d", 1, 10,
       {-1.3f, -2.1f, -3.1f, -5.2f, -7.9f, -11.2f, -15.1f, -19.6f, -21.9f, -24.4f}, 1, 10},
      {304, 0, 4, 1, 2, "Case 6a", 1, 2, {-1.3f, -2.1f}, 1, 4},
  };
  const std::vector<float> cubes = {0.1f, 0.8f, 2.7f, 6.4f, 12.5f, 21.6f, 34.3f, 51.2f, 72.9f, 100.0f};
  const std::vector<float> depths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (const Case& c : cases) {
    prepare(cubic_rows(10));
    log_rot_plot(c.i1, c.i2, c.nfwd, c.ncen, c.cmd);
    std::string what = std::to_string(c.cmd) + " " + c.label;
    std::string first = fmt("(i6)", {c.first}), last = fmt("(i6)", {c.last});
    std::string count = fmt("(i6)", {c.last - c.first + 1});
    std::vector<std::string> expected;
    if (c.cmd != 305) expected = summary(kSimpleTitle, c.label, first, last, count);
    if (c.cmd != 304) {
      auto lsq = summary(kLsqTitle, c.label, first, last, count);
      expected.insert(expected.end(), lsq.begin(), lsq.end());
    }
    EXPECT_EQ(lines(), expected) << what;

    std::vector<float> rate_column(10, kUntouched), u_column(10, kUntouched);
    for (int k = c.first; k <= c.last; ++k) rate_column[k - 1] = c.rates[k - c.first];
    for (int k = c.ja; k <= c.jb; ++k) u_column[k - 1] = cubes[k - 1];
    expect_near_all(column(10), rate_column, what + " rates");
    expect_near_all(column(9), u_column, what + " unwrapped");

    // The last curve drawn is that of the rates in the rate column.
    int isub = c.cmd == 353 ? 5 : 8;
    ASSERT_NE(last_line(), nullptr) << what;
    auto [xs, ys] = user_points(*last_line(), isub);
    expect_near_all(xs, c.rates, what + " curve");
    expect_near_all(ys, std::vector<float>(depths.begin() + c.first - 1, depths.begin() + c.last), what + " depth");
  }
}

// Command 302 over four intervals: the simple difference in subplot 7 and
// the least-squares slope in subplot 8, which differ over windows of four
// points; the rate column keeps the least-squares rates, and axis 8 the
// label of the last track.
TEST_F(RotationTracksTest, BothEstimatesOfCommand302) {
  prepare(cubic_rows(10));
  log_rot_plot(5, 10, 3, 66, 302);
  auto expected = summary(kSimpleTitle, "Case 2b", "     5", "     9", "     5");
  auto lsq = summary(kLsqTitle, "Case 2b", "     5", "     9", "     5");
  expected.insert(expected.end(), lsq.begin(), lsq.end());
  EXPECT_EQ(lines(), expected);
  const std::vector<float> simple = {-12.9f, -17.1f, -21.9f, -24.4f, -27.1f};
  const std::vector<float> fitted = {-12.88f, -17.08f, -21.88f, -24.4f, -27.1f};
  auto drawn = curves(5);
  ASSERT_EQ(drawn.size(), 2u);
  expect_near_all(user_points(*drawn[0], 7).first, simple, "simple difference");
  expect_near_all(user_points(*drawn[1], 8).first, fitted, "least squares");
  std::vector<float> rates = column(10);
  expect_near_all(std::vector<float>(rates.begin() + 4, rates.begin() + 9), fitted, "rate column");
  EXPECT_EQ(axisblk7b.WALAB(8), padded("Rot_lsq (deg/m)", 30));
  EXPECT_EQ(current_subplot(), 8);
  EXPECT_EQ(std::vector<int>({axisblk7a.IBXAXIS, axisblk7a.IBYAXIS, axisblk7a.IBBORDER(1), axisblk7a.IBBORDER(2)}),
            std::vector<int>({8, 1, 0, 1}));

  prepare(cubic_rows(10));
  log_rot_plot(3, 8, 66, 4, 304);
  EXPECT_EQ(axisblk7b.WALAB(8), padded("Rot_rate (deg/m)", 30));
  EXPECT_EQ(current_subplot(), 8);
}

// Each step of the unwrapped azimuth is the shorter turn from the row
// before, a half turn counting as -180; the origin sets only its level.
// Depth grows by 1 m a row, so the rate of a two-row window is minus the
// step.
TEST_F(RotationTracksTest, UnwrappedAzimuth) {
  struct Case {
    float az0;
    std::vector<float> p1az, unwrapped, rates;
  };
  const Case cases[] = {
      {0.0f, {350, 10, 30}, {350, 370, 390}, {-20, -20}},
      {0.0f, {10, 190}, {10, -170}, {180}},
      {-180.0f, {350, 10, 30}, {-10, 10, 30}, {-20, -20}},
      {0.0f, {30, 10, 350, 200}, {30, 10, -10, -160}, {20, 20, 150}},
      {90.0f, {-400, 300, 720}, {320, 300, 360}, {20, -60}},
  };
  for (const Case& c : cases) {
    wellpara.az0 = c.az0;
    std::vector<float> depth;
    for (std::size_t k = 0; k < c.p1az.size(); ++k) depth.push_back(100.0f + static_cast<float>(k));
    prepare(rows(depth, c.p1az));
    log_rot_plot(1, welldat.NWD, 1, 66, 302);
    std::vector<float> u = column(9), r = column(10);
    r.pop_back();  // the last row has no forward window
    EXPECT_EQ(u, c.unwrapped) << c.az0;
    expect_near_all(r, c.rates, "rates");
  }
}

// The longest forward window of 67 rows: each of rows 1 to 66 reaches row
// 67; one row less and the window is too wide.
TEST_F(RotationTracksTest, ForwardWindowOverAllRows) {
  std::vector<float> depth, p1az;
  for (int k = 1; k <= 67; ++k) {
    depth.push_back(static_cast<float>(k));
    p1az.push_back(2.0f * static_cast<float>(k));
  }
  prepare(rows(depth, p1az));
  log_rot_plot(1, 67, 66, 66, 353);
  EXPECT_EQ(count_line(lines(), " Case 3b"), 2);
  EXPECT_EQ(count_line(lines(), " Last  data index =      66"), 2);
  EXPECT_EQ(curves(66).size(), 2u);
  for (int k = 1; k <= 66; ++k) EXPECT_NEAR(welldat.RWD1(k, 10), -2.0f, 1e-4f) << k;
  EXPECT_EQ(welldat.RWD1(67, 10), kUntouched);
}

// Every refusal tells why in a warning frame of the routine; nothing is
// drawn, and the work columns and axis 8 stay as they were.
TEST_F(RotationTracksTest, Refusals) {
  struct Case {
    int nrows, i1, i2, nfwd, ncen, cmd;
    std::vector<std::string> lines;
  };
  const std::string skipping = " => SKIPPING ROTATION CALCULATIONS";
  const std::string too_few = " ROTATION CALCULATIONS REQUIRE > 1 POINTS";
  const std::vector<std::string> narrow = {" ROTATION INTERVAL REQUIRES > 1 POINTS",
                                           " Forward  offset                 =      0",
                                           " Backward offset                 =      0", " ROTATION INTERVAL TOO NARROW",
                                           skipping};
  const std::vector<Case> cases = {
      {10, 1, 10, 66, 66, 301,
       {" ROTATION CALCULATIONS:", " accepted commands = 302,303,304,305,353", " current command =    301",
        " UNRECOGNIZED COMMAND", skipping}},
      {1, 1, 1, 66, 66, 302,
       {too_few, " Total data top    index         =      1", " Total data bottom index         =      1",
        " Total number of data            =      1", " NOT ENOUGH DATA TO PROCEED", skipping}},
      {10, 4, 4, 1, 66, 302,
       {too_few, " Selected range top    index     =      4", " Selected range bottom index     =      4",
        " Selected range number of points =      1", " SELECTED RANGE TOO NARROW", skipping}},
      {10, 1, 10, 0, 66, 353, narrow},
      {10, 1, 10, 66, 1, 303, narrow},
      {10, 1, 10, 66, 0, 305, narrow},
      {66, 1, 66, 66, 66, 302,
       {" ROTATION INTERVAL > FULL DATA RANGE", " Forward  offset                 =      0",
        " Backward offset                 =     66", " number of data in interval      =     67",
        " Total number of data            =     66", " ROTATION INTERVAL TOO WIDE", skipping}},
      {10, 1, 10, 66, 10, 304,
       {" ROTATION INTERVAL > FULL DATA RANGE", " Forward  offset                 =      5",
        " Backward offset                 =      5", " number of data in interval      =     11",
        " Total number of data            =     10", " ROTATION INTERVAL TOO WIDE", skipping}},
  };
  for (const Case& c : cases) {
    prepare(cubic_rows(c.nrows));
    std::string label = axisblk7b.WALAB(8);
    log_rot_plot(c.i1, c.i2, c.nfwd, c.ncen, c.cmd);
    std::vector<std::string> expected = {kSlashRule, warning_name_line(padded("log_rot_plot", 20))};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back(kSlashRule);
    std::string what = c.lines[c.lines.size() - 2];
    EXPECT_TRUE(lines_in_order(lines(), expected)) << what << "\n" << output();
    EXPECT_EQ(count_line(lines(), kRule43), 0) << what;
    EXPECT_TRUE(calls().empty()) << what;
    EXPECT_EQ(column(9), std::vector<float>(static_cast<std::size_t>(c.nrows), kUntouched)) << what;
    EXPECT_EQ(column(10), std::vector<float>(static_cast<std::size_t>(c.nrows), kUntouched)) << what;
    EXPECT_EQ(axisblk7b.WALAB(8), label) << what;
  }
}

// Equal depths at both ends of a window: the simple difference has no
// rate there, nor has a least-squares window whose depths are all equal;
// each curve is broken at such a row, and the fit is not asked for a
// slope it does not have.
TEST_F(RotationTracksTest, WindowWithoutDepthChange) {
  prepare(rows({100, 100, 101, 102}, {10, 20, 30, 40}));
  log_rot_plot(1, 4, 1, 2, 302);  // both tracks over rows k and k + 1
  std::vector<float> r = column(10);  // the least-squares rates, drawn last
  EXPECT_TRUE(std::isnan(r[0]));
  expect_near_all({r[1], r[2]}, {-10, -10}, "least-squares rates after the break");
  EXPECT_EQ(count_line(lines(), warning_name_line("lstsq1     ")), 0);
  // Nothing is drawn off the page: the rows without a rate break the curve
  // (the device leaves out the points that are not finite).
  for (const DeviceCall& c : calls())
    for (std::size_t j = 0; j < c.x.size(); ++j)
      if (std::isfinite(c.x[j])) {
        EXPECT_LT(std::fabs(c.x[j]), 2000.0f);
      }

  prepare(rows({100, 100, 101, 102}, {10, 20, 30, 40}));
  log_rot_plot(1, 4, 1, 2, 304);
  r = column(10);
  EXPECT_TRUE(std::isnan(r[0]));
  expect_near_all({r[1], r[2], r[3]}, {-20, -10, -10}, "rates after the break");

  // A centred window of three rows at one depth, whose mean is not that
  // depth exactly in single precision.
  prepare(rows({1304.8f, 1304.8f, 1304.8f, 1304.9f, 1305.0f}, {10, 20, 30, 40, 50}));
  log_rot_plot(1, 5, 1, 2, 305);
  r = column(10);
  EXPECT_TRUE(std::isnan(r[0]));
  EXPECT_TRUE(std::isnan(r[1]));
  EXPECT_TRUE(std::isfinite(r[2]) && std::fabs(r[2]) < 1000.0f) << r[2];
  EXPECT_EQ(count_line(lines(), warning_name_line("lstsq1     ")), 0);
}

// A track whose window has no width (axis 8 bounds made equal) is skipped
// with the warning of the tracks; the other track of the command too, as
// both share the axis. Nothing that is not finite reaches the device.
TEST_F(RotationTracksTest, RateAxisWithoutWidth) {
  prepare(cubic_rows(10));
  change_axis(8, [](AxisSettings& a) { a.usa1 = a.usa2 = a.wau1 = a.wau2 = 5.0f; });
  log_rot_plot(1, 10, 2, 66, 302);
  EXPECT_EQ(count_line(lines(), " TRACK WINDOW WITHOUT WIDTH OR HEIGHT"), 2);
  const std::string skipping = " => SKIPPING TRACK";
  EXPECT_TRUE(lines_in_order(lines(), {" " + kSimpleTitle, skipping, " " + kLsqTitle, skipping}));
  EXPECT_EQ(count_line(lines(), kRule43), 0);
  EXPECT_TRUE(calls().empty());
}

// Rotation pages in a real plot file render in Ghostscript.
class RotationTrackFileTest : public RotationPage<PlotFileTest> {};

// A tool turning about one and a half times over 30 m, unevenly, with a
// stretch where the depth stands still.
std::vector<DataLine> turning_tool(int n) {
  std::vector<float> depth, p1az;
  for (int i = 0; i < n; ++i) {
    float f = static_cast<float>(i);
    depth.push_back(i >= 100 && i < 103 ? 110.0f : 100.0f + 0.1f * f);
    p1az.push_back(std::fmod(40.0f + 1.8f * f + 30.0f * std::sin(f / 15.0f), 360.0f));
  }
  return rows(depth, p1az);
}

TEST_F(RotationTrackFileTest, PagesRender) {
  open_plot();
  iocom.lplotopen = true;
  prepare(turning_tool(300));
  wellplot.LANDWP = false;  // the page of the plot file is portrait
  swellsubplot();
  bool first = true;
  for (int cmd : {302, 303, 304, 305, 353}) {
    if (!first) intnewpage();
    first = false;
    log_rot_plot(1, 300, 66, 66, cmd);
  }
  // Windows of three rows: one of them lies where the depth stands still.
  intnewpage();
  log_rot_plot(1, 300, 66, 2, 303);
  iocom.lplotopen = false;
  auto body = close_plot();
  EXPECT_EQ(count_line(body, "%%Pages:   6"), 1);
}

}  // namespace
