// The pad-1 azimuth tracks of the depth-log pages: which tracks each
// command draws where, the quadrant folding and its runs, the half turn
// broken at jumps, the full turn from the azimuth origin, and tracks whose
// window gives no scale.
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "log_track_page.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "depthlog_fixture.h"
#include "plot/plot_state.h"
#include "support/drawing_fixture.h"
#include "support/plot_file_fixture.h"
#include "well/log_layout.h"

namespace {

// Data of type 110: depth every 0.1 m from 100 m, the given P1Az, and
// calipers and AzCmax that the tracks do not use.
std::vector<DataLine> with_p1az(const std::vector<float>& p1az) {
  std::vector<DataLine> data;
  for (std::size_t i = 0; i < p1az.size(); ++i) {
    float f = static_cast<float>(i);
    data.push_back({100.0f + 0.1f * f, p1az[i], 28.0f, 24.0f, 50.0f});
  }
  return data;
}

// A depth-log page as the menu prepares it before the tracks: the log
// layout with its axes, box 1 with every side annotated, the depth axis on
// the depth window and axis 14 on the AzCmax window.
template <class Base>
class P1azPage : public LogTrackPage<Base> {
 protected:
  using LogTrackPage<Base>::set_bounds;

  void prepare(const std::vector<DataLine>& data) {
    this->lay_out_log_page();
    this->load(110, data);
    // The first line lies just below the top of the window, off the frame.
    set_bounds(1, 99.9f, 100.0f + 0.1f * static_cast<float>(data.size()));
    set_bounds(14, wellpara.azcmx0, wellpara.azcmx0 + 180.0f);
    this->clear_output();
  }
};

class P1azTracksTest : public P1azPage<DrawingTest> {
 protected:
  void prepare(const std::vector<float>& p1az) {
    P1azPage<DrawingTest>::prepare(with_p1az(p1az));
    device.calls.clear();
  }
  void restart() {
    clear_output();
    device.calls.clear();
  }

  // User coordinates in subplot k, whose mapping has no rotation.
  static float user_x(float xdev, int k) { return (xdev - plt1blk.US0TODE(1, k)) / plt1blk.USTODE(k)(1, 1); }
  static float user_y(float ydev, int k) { return (ydev - plt1blk.US0TODE(2, k)) / plt1blk.USTODE(k)(2, 2); }

  // The polylines drawn in subplot k strictly between the top and the
  // bottom of the depth window (the frame and its annotation lie on its
  // edges or outside), as user x and y values.
  struct Curve {
    std::vector<float> x, y;
  };
  std::vector<Curve> curves_in(int k) const {
    float xmin = plt1blk.USEXTR(1, k), xmax = plt1blk.USEXTR(2, k);
    float ytop = plt1blk.USEXTR(4, k), ybottom = plt1blk.USEXTR(3, k);
    std::vector<Curve> r;
    for (const DeviceCall& c : calls()) {
      if (c.op != DeviceCall::Op::Line) continue;
      Curve u;
      bool inside = true;
      for (std::size_t j = 0; j < c.x.size(); ++j) {
        u.x.push_back(user_x(c.x[j], k));
        u.y.push_back(user_y(c.y[j], k));
        inside = inside && u.x.back() > xmin - 1e-3f && u.x.back() < xmax + 1e-3f &&
                 u.y.back() < ybottom - 1e-3f && u.y.back() > ytop + 1e-3f;
      }
      if (inside) r.push_back(u);
    }
    return r;
  }
  // The titles of the tracks drawn: the line after a rule that names a
  // P1Az presentation.
  std::vector<std::string> track_titles() const {
    std::vector<std::string> all = lines(), titles;
    for (std::size_t k = 0; k + 1 < all.size(); ++k)
      if (all[k] == kRule43 && all[k + 1].rfind(" P1Azimuth", 0) == 0) titles.push_back(all[k + 1]);
    return titles;
  }
};

void expect_near_all(const std::vector<float>& got, const std::vector<float>& expected, const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 1e-3f) << what << " #" << k;
}

const std::string kQuadrantTitle = " P1Azimuth [0, 90] offset loop plot";
const std::string kHalfTurnTitle = " P1Azimuth [azcmx0, azcmx0+180 [ offset loop plot";
const std::string kFullTurnTitle = " P1Azimuth [0, 360] plot";
const std::string kHeads1 = " |index|index|   depth|   depth| nb of|";
const std::string kHeads2 = " |initl|final|   initl|   final|points|";

// The head of a run table over n lines.
std::vector<std::string> run_head(const std::string& title, const std::string& count) {
  return {kRule43, title, " Total number of data = " + count, kRule43, kHeads1, kHeads2, kRule43};
}

// The tracks of each command: (subplot, x axis, side code), in drawing order.
struct Frame {
  int isub, ix, iside;
};

std::map<int, std::vector<Frame>> frames_by_command() {
  std::map<int, std::vector<Frame>> m;
  for (int c : {302, 303}) m[c] = {{5, 2, 4}, {6, 7, 4}};
  for (int c : {361, 362}) m[c] = {{37, 14, 4}};
  m[301] = {{5, 7, 4}};
  for (int c : {304, 305}) m[c] = {{4, 7, 4}};
  m[353] = {{3, 7, 1}};
  for (int c : {357, 359, 360}) m[c] = {{32, 7, 4}};
  return m;
}

const std::map<int, std::string> kTitles = {{2, kQuadrantTitle}, {14, kHalfTurnTitle}, {7, kFullTurnTitle}};
const std::map<int, std::string> kLabels = {{2, "P1Az [90]"}, {14, "Azimuth [180]"}, {7, "P1Az [360]"}};

TEST_F(P1azTracksTest, CommandTable) {
  const auto by_command = frames_by_command();
  prepare({10, 20, 30});
  std::vector<int> cmds = {-1, 0, 16, 99, 500, 853};
  for (int c = 100; c <= 400; ++c) cmds.push_back(c);
  for (int cmd : cmds) {
    for (int i = 1; i <= 3; ++i) {
      welldat.IWD1(i, 1) = 77;
      welldat.RWD1(i, 9) = 77.0f;
    }
    for (int ix : {2, 7, 14}) change_axis(ix, [](AxisSettings& a) { a.walab = padded("none", 30); });
    restart();
    log_p1az_plot(1, 3, cmd);
    std::string where = "command " + std::to_string(cmd);
    auto found = by_command.find(cmd);
    if (found == by_command.end()) {
      EXPECT_TRUE(lines().empty()) << where;
      EXPECT_TRUE(calls().empty()) << where;
      EXPECT_EQ(welldat.IWD1(2, 1), 77) << where;
      EXPECT_EQ(welldat.RWD1(2, 9), 77.0f) << where;
      continue;
    }
    std::vector<std::string> expected_titles;
    for (const Frame& f : found->second) {
      expected_titles.push_back(kTitles.at(f.ix));
      EXPECT_EQ(axisblk7b.WALAB(f.ix), padded(kLabels.at(f.ix), 30)) << where;
      EXPECT_FALSE(curves_in(f.isub).empty()) << where << " subplot " << f.isub;
    }
    EXPECT_EQ(track_titles(), expected_titles) << where;
    // Only the quadrant track writes the quadrant numbers.
    EXPECT_EQ(welldat.IWD1(2, 1), cmd == 302 || cmd == 303 ? 0 : 77) << where;
    const Frame& last = found->second.back();
    EXPECT_EQ(current_subplot(), last.isub) << where;
    EXPECT_EQ(axisblk7a.IBXAXIS, last.ix) << where;
    EXPECT_EQ(axisblk7a.IBYAXIS, 1) << where;
    EXPECT_EQ(std::vector<int>({axisblk7a.IBBORDER(1), axisblk7a.IBBORDER(2)}),
              last.iside == 1 ? std::vector<int>({1, 0}) : std::vector<int>({0, 0}))
        << where;
  }
}

// Command 302: the run table of the quadrant track, then the four lines of
// the full turn. 89.9 and 90 lie in quadrants 0 and 1, -30 in quadrant -1
// (folded 60), -90 in quadrant -2 (folded 90).
TEST_F(P1azTracksTest, QuadrantRuns) {
  prepare({10, 89.9f, 90, 120, -30, -90, -100});
  log_p1az_plot(1, 7, 302);
  std::vector<std::string> expected = run_head(kQuadrantTitle, "      7");
  expected.insert(expected.end(), {" |    1|    2|   100.0|   100.1|     2|", " |    3|    4|   100.2|   100.3|     2|",
                                   " |    5|    5|   100.4|   100.4|     1|", " |    6|    7|   100.5|   100.6|     2|",
                                   kRule43, kRule43, kFullTurnTitle, " Number of data =       7", kRule43});
  EXPECT_EQ(lines(), expected);
  const int quadrants[] = {0, 0, 1, 1, -1, -2, -2};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(welldat.IWD1(i, 1), quadrants[i - 1]) << i;
  auto runs = curves_in(5);
  ASSERT_EQ(runs.size(), 4u);
  expect_near_all(runs[0].x, {10, 89.9f}, "run 1");
  expect_near_all(runs[1].x, {0, 30}, "run 2");
  expect_near_all(runs[2].x, {60}, "run 3");
  expect_near_all(runs[3].x, {90, 80}, "run 4");
  expect_near_all(runs[3].y, {100.5f, 100.6f}, "run 4 depth");
  // The column holds the values of the last track drawn.
  expect_near_all({welldat.RWD1(5, 9), welldat.RWD1(6, 9)}, {330, 270}, "full turn");
}

// Values whose quotient by 90 leaves the 32-bit range join the nearest end
// of the range, and values that are not numbers quadrant 0.
TEST_F(P1azTracksTest, QuadrantsOfValuesOutOfRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  prepare({1e30f, 3e11f, -1e30f, nan, 45});
  log_p1az_plot(1, 5, 303);
  const int quadrants[] = {2147483647, 2147483647, -2147483647 - 1, 0, 0};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(welldat.IWD1(i, 1), quadrants[i - 1]) << i;
  EXPECT_TRUE(lines_in_order(lines(), {" |    1|    2|   100.0|   100.1|     2|", " |    3|    3|   100.2|   100.2|     1|",
                                       " |    4|    5|   100.3|   100.4|     2|"}))
      << output();
}

// The half turn is broken where consecutive values lie more than 90
// degrees apart; a step of exactly 90 and a slow drift stay in the run.
TEST_F(P1azTracksTest, HalfTurnRuns) {
  struct Case {
    float azcmx0;
    std::vector<float> p1az;
    std::vector<float> reduced;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0, {170, 175, 185, 275, 300, 30}, {170, 175, 5, 95, 120, 30},
       {" |    1|    2|   100.0|   100.1|     2|", " |    3|    6|   100.2|   100.5|     4|"}},
      {0, {0, 60, 120, 170, 179}, {0, 60, 120, 170, 179}, {" |    1|    5|   100.0|   100.4|     5|"}},
      {90, {80, 100, 150, 270}, {260, 100, 150, 90},
       {" |    1|    1|   100.0|   100.0|     1|", " |    2|    4|   100.1|   100.3|     3|"}},
  };
  for (const Case& c : cases) {
    wellpara.azcmx0 = c.azcmx0;
    prepare(c.p1az);
    int n = static_cast<int>(c.p1az.size());
    for (int i = 1; i <= n; ++i) welldat.IWD1(i, 1) = 77;
    log_p1az_plot(1, n, 361);
    std::vector<std::string> expected = run_head(kHalfTurnTitle, "      " + std::to_string(n));
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    expected.push_back(kRule43);
    EXPECT_EQ(lines(), expected) << c.azcmx0;
    std::vector<float> drawn, column;
    for (const Curve& run : curves_in(37)) drawn.insert(drawn.end(), run.x.begin(), run.x.end());
    for (int i = 1; i <= n; ++i) column.push_back(welldat.RWD1(i, 9));
    expect_near_all(drawn, c.reduced, "drawn");
    expect_near_all(column, c.reduced, "column 9");
    EXPECT_EQ(welldat.IWD1(2, 1), 77);
    EXPECT_EQ(curves_in(37).size(), c.rows.size());
  }
}

// With the azimuth origin at 45 the full turn runs from 45 to 405 on the
// page and after it; the values wrap without breaking the curve, and the
// title stays that of the origin 0.
TEST_F(P1azTracksTest, FullTurnFromTheAzimuthOrigin) {
  wellpara.az0 = 45.0f;
  prepare({30, 40, 50, 400});
  log_p1az_plot(1, 4, 353);
  EXPECT_EQ(lines(), (std::vector<std::string>{kRule43, kFullTurnTitle, " Number of data =       4", kRule43}));
  const auto& a = axisblk7a;
  EXPECT_EQ(std::vector<float>({a.USA1(7), a.USA2(7), a.WAU1(7), a.WAU2(7)}), std::vector<float>({45, 405, 45, 405}));
  auto drawn = curves_in(3);
  ASSERT_EQ(drawn.size(), 1u);
  expect_near_all(drawn[0].x, {390, 400, 50, 400}, "reduced");
  expect_near_all(drawn[0].y, {100, 100.1f, 100.2f, 100.3f}, "depth");
}

// A window of one line: one table row of one point and a one-point
// polyline in each track.
TEST_F(P1azTracksTest, WindowOfOneLine) {
  prepare({10, 20, 30, 40});
  for (int cmd : {302, 361}) {
    restart();
    log_p1az_plot(3, 3, cmd);
    EXPECT_EQ(count_line(lines(), " |    3|    3|   100.2|   100.2|     1|"), 1) << cmd;
    EXPECT_EQ(count_line(lines(), " Total number of data =       1"), 1) << cmd;
    auto drawn = curves_in(cmd == 302 ? 5 : 37);
    ASSERT_EQ(drawn.size(), 1u) << cmd;
    expect_near_all(drawn[0].y, {100.2f}, "depth");
  }
}

// A track whose window has no width or height is skipped with a warning;
// the other track of the command is drawn.
TEST_F(P1azTracksTest, WindowWithoutScaleSkipsTheTrack) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    int cmd;
    std::vector<std::string> skipped, drawn;
  };
  const std::vector<Case> cases = {
      {"azimuth origin beyond float precision", [] { wellpara.az0 = 1e10f; }, 302, {kFullTurnTitle},
       {kQuadrantTitle}},
      {"quadrant axis of zero width", [] { set_bounds(2, 90.0f, 90.0f); }, 303, {kQuadrantTitle}, {kFullTurnTitle}},
      {"depth window of zero height", [] { set_bounds(1, 100.0f, 100.0f); }, 361, {kHalfTurnTitle}, {}},
  };
  for (const Case& c : cases) {
    wellpara_reset();
    prepare({10, 20, 30});
    c.spoil();
    restart();
    log_p1az_plot(1, 3, c.cmd);
    EXPECT_EQ(track_titles(), c.drawn) << c.what;
    std::vector<std::string> expected;
    for (const std::string& title : c.skipped)
      expected.insert(expected.end(), {warning_name_line("log_p1az_plot"), " TRACK WINDOW WITHOUT WIDTH OR HEIGHT",
                                       title, " => SKIPPING TRACK", kSlashRule});
    EXPECT_TRUE(lines_in_order(lines(), expected)) << c.what << "\n" << output();
    EXPECT_EQ(calls().empty(), c.drawn.empty()) << c.what;
  }
}

// Pages of pad-1 azimuth tracks in a real plot file render in Ghostscript.
class P1azTrackFileTest : public P1azPage<PlotFileTest> {};

TEST_F(P1azTrackFileTest, PagesRender) {
  open_plot();
  iocom.lplotopen = true;
  wellpara.az0 = 30.0f;
  std::vector<float> p1az;
  for (int i = 0; i < 300; ++i) p1az.push_back(-50.0f + 4.5f * static_cast<float>(i) + 20.0f * std::sin(0.1f * static_cast<float>(i)));
  // A gap in the log, and a value no pad turns to.
  p1az[100] = std::numeric_limits<float>::quiet_NaN();
  p1az[200] = 1e30f;
  prepare(with_p1az(p1az));
  wellplot.LANDWP = false;  // the page of the plot file is portrait
  swellsubplot();
  bool first = true;
  for (int cmd : {302, 353, 361, 357}) {
    if (!first) intnewpage();
    first = false;
    log_p1az_plot(1, 300, cmd);
  }
  iocom.lplotopen = false;
  auto body = close_plot();
  EXPECT_EQ(count_line(body, "%%Pages:   4"), 1);
}

}  // namespace
