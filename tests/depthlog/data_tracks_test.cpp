// The data tracks of the depth-log pages: which tracks each command draws
// where, their console blocks, reference lines and colours, the cross plot
// of command 101, and tracks whose window gives no scale.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "log_track_page.h"
#include "depthlog/data_tracks.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "depthlog_fixture.h"
#include "plot/attribute_setters.h"
#include "plot/device.h"
#include "support/drawing_fixture.h"
#include "support/plot_file_fixture.h"
#include "well/log_layout.h"

namespace {

using enum DataTrack;

// Line i (from 0) of a data set of type id: depth every 0.1 m from 100 m,
// then P1Az, C1, C2, RB, DEVI, HAZI and AzCmax as far as the type has them.
DataLine data_line(int id, int i) {
  float f = static_cast<float>(i);
  float depth = 100.0f + 0.1f * f;
  float c1 = 28.0f + f, c2 = 24.0f + 2.0f * f;  // C2 overtakes C1 at line 4
  float p1az = 10.0f + 20.0f * f, rb = 5.0f + 65.0f * f, devi = 1.0f + 0.2f * f, hazi = -100.0f + 90.0f * f;
  float azcmax = 50.0f + 40.0f * f;
  switch (id) {
    case 300: return {depth, c1};
    case 110: return {depth, p1az, c1, c2, azcmax};
    case 210: return {depth, p1az, c1, c2, rb, devi, hazi, azcmax};
    default: return {};
  }
}

std::vector<DataLine> data_set(int id, int n) {
  std::vector<DataLine> data;
  if (id != 0)
    for (int i = 0; i < n; ++i) data.push_back(data_line(id, i));
  return data;
}

// The depths of the first 7 lines, and their AzCmax as the menu reduces it
// into [0, 180).
const std::vector<float> kDepths = {100, 100.1f, 100.2f, 100.3f, 100.4f, 100.5f, 100.6f};
const std::vector<float> kAzcmax = {50, 90, 130, 170, 30, 70, 110};

// A depth-log page as the menu prepares it before the data tracks: the log
// layout with its axes and caliper colours, box 1 and the marker of the
// menu's entry, the data with their per-sample codes, the depth axis on
// the depth window and the AzCmax axes on their window.
template <class Base>
class DataTrackPage : public LogTrackPage<Base> {
 protected:
  using LogTrackPage<Base>::set_bounds;

  void prepare(int id, const std::vector<DataLine>& data) {
    this->lay_out_log_page();
    int marker = 5;
    float size = 0.2f;
    ssymboltype(marker, 1);
    ssymbolsize(size, 1);
    wellpara.ztop = 100.0f;
    wellpara.zbot = 100.0f + 0.1f * static_cast<float>(data.size());
    this->load(id, data);
    call = this->entered_call();
    compute_sample_codes(call);
    set_bounds(1, wellpara.ztop, wellpara.zbot);
    for (int iaxis : {3, 14}) set_bounds(iaxis, wellpara.azcmx0, wellpara.azcmx0 + 180.0f);
    this->clear_output();
  }
  void draw(int cmd) { log_dat_plot3(call.i1, call.i2, call.ltyp, call.lC12, call.lAz, call.lRB, cmd); }

  LogCall call;
};

class DataTracksTest : public DataTrackPage<DrawingTest> {
 protected:
  void prepare(int id, int nlines = 7) {
    DataTrackPage<DrawingTest>::prepare(id, data_set(id, nlines));
    device.calls.clear();
  }
  void restart() {
    clear_output();
    device.calls.clear();
  }

  // Device and user coordinates in subplot k, whose mapping has no rotation.
  static float user_x(float xdev, int k) { return (xdev - plt1blk.US0TODE(1, k)) / plt1blk.USTODE(k)(1, 1); }
  static float user_y(float ydev, int k) { return (ydev - plt1blk.US0TODE(2, k)) / plt1blk.USTODE(k)(2, 2); }
  static float device_y(float yu, int k) { return plt1blk.USTODE(k)(2, 2) * yu + plt1blk.US0TODE(2, k); }

  // The user x of the lines drawn inside subplot k from the bottom to the
  // top of the depth window, in drawing order.
  std::vector<float> depth_lines(int k) const {
    float top, bottom;
    g1axbd(top, bottom, 1);
    float xmin = plt1blk.USEXTR(1, k), xmax = plt1blk.USEXTR(2, k);
    std::vector<float> xs;
    for (const DeviceCall& c : calls()) {
      if (c.op != DeviceCall::Op::Line || c.x.size() != 2 || c.x[0] != c.x[1]) continue;
      if (std::fabs(c.y[0] - device_y(bottom, k)) > 0.01f || std::fabs(c.y[1] - device_y(top, k)) > 0.01f) continue;
      float x = user_x(c.x[0], k);
      if (x > xmin && x < xmax) xs.push_back(x);
    }
    return xs;
  }
  // The polylines of n points, in drawing order.
  std::vector<const DeviceCall*> curves(std::size_t n) const {
    std::vector<const DeviceCall*> r;
    for (const DeviceCall& c : calls())
      if (c.op == DeviceCall::Op::Line && c.x.size() == n) r.push_back(&c);
    return r;
  }
  // The device centres of the markers (pentagons) in drawing order.
  std::vector<std::pair<float, float>> marker_centres() const {
    std::vector<std::pair<float, float>> centres;
    for (const DeviceCall* m : curves(6)) {
      float sx = 0, sy = 0;
      for (int j = 0; j < 5; ++j) sx += m->x[j], sy += m->y[j];
      centres.emplace_back(sx / 5, sy / 5);
    }
    return centres;
  }
  static std::vector<int> box() {
    const auto& a = axisblk7a;
    return {a.IBXAXIS, a.IBYAXIS, a.IBBORDER(1), a.IBBORDER(2), a.IBBORDER(3), a.IBBORDER(4), a.IBCLIP, a.IBZERO};
  }
  // The titles of the console blocks in the transcript.
  std::vector<std::string> block_titles() const {
    std::vector<std::string> all = lines(), titles;
    for (std::size_t k = 0; k + 2 < all.size(); ++k)
      if (all[k] == kRule43 && all[k + 2].rfind(" Number of data =", 0) == 0) titles.push_back(all[k + 1]);
    return titles;
  }
};

void expect_near_all(const std::vector<float>& got, const std::vector<float>& expected, const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 1e-3f) << what << " #" << k;
}

std::string label20(const std::string& text) { return padded(text, 20); }

// Expected: (track, subplot, side) for data of type 210 by command, each
// track on its axis with its label; the console title of each track.
struct TrackText {
  int ix;
  const char* label;
  std::string title;
};

const std::map<DataTrack, TrackText> kTrackTexts = {
    {Azcmax, {3, "AzCmax[180]", "AzCmax plot"}},
    {CrossPlot, {3, "AzCmax[180]", "AzCmax - DC plot"}},
    {C12, {4, "C1,C2 (cm)", "C12 plot"}},
    {CminCmax, {4, "Cmin,Cmax", padded("Cmin, Cmax plot", 50)}},
    {XSection, {15, "X-Section", padded("X-Section plot", 50)}},
    {C1MinusC2, {5, "(C1-C2)", "C1-C2 plot"}},
    {CminMinusBs, {5, "Cmin-BS", "Cmin-BS plot"}},
    {Dc, {6, "|C1-C2|", "DC plot"}},
    {Devi, {11, "DEVI", "DEVI plot"}},
    {Hazi, {10, "HAZI", "HAZI plot"}},
    {Rb, {12, "RB", "RB plot"}},
    {Rbcmax, {13, "RBCmax", "RBCmax plot"}},
};

DataTrackFrame on(DataTrack t, int isub, int iside) {
  const TrackText& text = kTrackTexts.at(t);
  return {t, isub, text.ix, iside, label20(text.label)};
}

std::map<int, std::vector<DataTrackFrame>> frames_of_type_210() {
  std::map<int, std::vector<DataTrackFrame>> m;
  m[101] = {on(CrossPlot, 2, 0)};
  m[301] = {on(C12, 4, 4), on(XSection, 3, 1), on(Devi, 6, 4), on(Hazi, 7, 4), on(Rb, 8, 2)};
  for (int c : {302, 303}) m[c] = {on(Azcmax, 4, 4), on(CminCmax, 3, 1)};
  for (int c : {304, 305}) m[c] = {on(C12, 3, 1), on(Devi, 5, 4), on(Hazi, 6, 4), on(Rb, 7, 4)};
  m[320] = {on(Azcmax, 7, 4),      on(C12, 3, 1), on(C1MinusC2, 5, 4),
            on(CminMinusBs, 6, 4), on(Dc, 4, 4),  on(Rbcmax, 8, 2)};
  for (int c : {321, 322, 323, 324, 325, 326, 332, 333, 334, 335}) m[c] = {on(Azcmax, 3, 1)};
  m[350] = {{Azcmax, 10, 14, 4, label20("AzCmax")}, on(Dc, 9, 1)};
  for (int c : {351, 355}) m[c] = {on(C12, 9, 1)};
  m[354] = {on(Rb, 3, 1), on(Rbcmax, 4, 4)};
  for (int c : {356, 358}) m[c] = {on(C12, 9, 1), on(Dc, 21, 4), on(Rbcmax, 22, 4)};
  for (int c : {357, 359, 360, 361, 362}) m[c] = {on(C12, 29, 1), on(Dc, 30, 4), on(Rbcmax, 31, 4)};
  return m;
}

// The tracks each data type can draw.
bool type_has_track(int id, DataTrack t) {
  switch (id) {
    case 210: return true;
    case 110: return t != Devi && t != Hazi && t != Rb && t != Rbcmax;
    case 300: return t == C12;
    default: return false;
  }
}

std::vector<int> commands_to_try() {
  std::vector<int> cmds = {-1, 0, 10, 16, 99, 500, 853, 857};
  for (int c = 100; c <= 400; ++c) cmds.push_back(c);
  return cmds;
}

TEST_F(DataTracksTest, CommandTable) {
  const auto by_command = frames_of_type_210();
  for (int id : {210, 110, 300, 0}) {
    prepare(id);
    for (int cmd : commands_to_try()) {
      std::vector<DataTrackFrame> expected;
      auto found = by_command.find(cmd);
      if (found != by_command.end())
        for (DataTrackFrame f : found->second)
          if (type_has_track(id, f.track)) {
            if (id == 300) f.label = label20("CAL");
            expected.push_back(f);
          }
      std::string where = "type " + std::to_string(id) + " command " + std::to_string(cmd);
      ASSERT_EQ(data_track_frames(cmd, call.ltyp, call.lC12, call.lAz, call.lRB), expected) << where;

      restart();
      draw(cmd);
      std::vector<std::string> blocks;
      for (const DataTrackFrame& f : expected) {
        blocks.insert(blocks.end(),
                      {kRule43, " " + kTrackTexts.at(f.track).title, " Number of data =       7", kRule43});
      }
      EXPECT_EQ(lines(), blocks) << where;
      EXPECT_EQ(calls().empty(), expected.empty()) << where;
      if (expected.empty()) continue;
      // Every track frame labels its axis; the last one drawn holds box 1
      // and the current subplot.
      std::map<int, std::string> labels;
      for (const DataTrackFrame& f : expected) labels[f.ix] = padded(f.label, 30);
      for (const auto& [ix, label] : labels) EXPECT_EQ(axisblk7b.WALAB(ix), label) << where << " axis " << ix;
      const DataTrackFrame& last = expected.back();
      EXPECT_EQ(current_subplot(), last.isub) << where;
      EXPECT_EQ(axisblk7a.IBXAXIS, last.ix) << where;
      if (last.iside != 0) {
        const std::map<int, std::vector<int>> sides = {{1, {1, 0}}, {2, {0, 1}}, {4, {0, 0}}};
        EXPECT_EQ(std::vector<int>({axisblk7a.IBBORDER(1), axisblk7a.IBBORDER(2)}), sides.at(last.iside)) << where;
      }
    }
  }
}

TEST_F(DataTracksTest, NumberOfDataAndWideTitles) {
  prepare(110, 1234);
  ASSERT_EQ(call.n, 1234);
  draw(302);
  const std::string count = " Number of data =    1234";
  EXPECT_EQ(lines(), (std::vector<std::string>{kRule43, " AzCmax plot", count, kRule43, kRule43,
                                               " Cmin, Cmax plot" + std::string(35, ' '), count, kRule43}));
  restart();
  draw(301);
  EXPECT_EQ(block_titles(), (std::vector<std::string>{" C12 plot", " X-Section plot" + std::string(36, ' ')}));
}

// A window of one line: every curve is one point, every marker track one
// marker, and the count is 1.
TEST_F(DataTracksTest, WindowOfOneLine) {
  prepare(210);
  call.i1 = call.i2 = 3;
  draw(320);
  EXPECT_EQ(count_line(lines(), " Number of data =       1"), 6);
  EXPECT_EQ(curves(1).size(), 5u);  // C1, C2, C1-C2, Cmin-BS, DC
  for (const DeviceCall* c : curves(1)) {
    EXPECT_TRUE(std::isfinite(c->x[0]) && std::isfinite(c->y[0]));
  }
}

TEST_F(DataTracksTest, ReferenceLines) {
  struct Case {
    int cmd, isub;
    std::vector<float> xs;
  };
  // Default parameters (bs 25.0825, gauge offsets -1 and 1, saturation 37,
  // cdiff 2.9, threshold 10) and the RBCmax window from 90.
  const Case cases[] = {
      {302, 3, {24.0825f, 26.0825f, 25.0825f}},
      {301, 3, {12.54125f, -12.54125f}},
      {320, 8, {190.0f, 180.0f, 170.0f, 180.0f}},
      {320, 4, {2.9f}},
      {320, 3, {37.0f, 37.0f, 24.0825f, 25.0825f, 26.0825f}},
      {355, 9, {37.0f, 37.0f, 24.0825f, 25.0825f, 26.0825f}},
      {351, 9, {37.0f, 37.0f}},
      {301, 4, {}},
      {304, 3, {}},
  };
  wellpara.rbcmx0 = 90.0f;
  prepare(210);
  for (const Case& c : cases) {
    restart();
    draw(c.cmd);
    expect_near_all(depth_lines(c.isub), c.xs, "command " + std::to_string(c.cmd) + " subplot " +
                                                   std::to_string(c.isub));
  }
  EXPECT_EQ(axisblk7a.USA1(13), 90.0f);
  EXPECT_EQ(axisblk7a.USA2(13), 270.0f);
}

// With colour 5 in force, only the caliper curves and their saturation
// lines take the layout colours 2 and 4; colour 5 is in force afterwards.
// A single caliper is one curve in colour 1.
TEST_F(DataTracksTest, CaliperColours) {
  struct Case {
    int id, cmd;
    std::vector<std::pair<int, std::size_t>> coloured;  // (colour, points) of the lines not in colour 5
  };
  const Case cases[] = {
      {210, 320, {{2, 2}, {4, 2}, {2, 7}, {4, 7}}},
      {210, 301, {{2, 7}, {4, 7}, {2, 7}, {4, 7}}},
      {210, 351, {{2, 2}, {4, 2}, {2, 7}, {4, 7}}},
      {300, 320, {{1, 7}}},
  };
  for (const Case& c : cases) {
    prepare(c.id);
    int colour = 5;
    slinecolor(colour, 1);
    draw(c.cmd);
    std::vector<std::pair<int, std::size_t>> coloured;
    for (const DeviceCall& call : calls())
      if (call.op == DeviceCall::Op::Line && call.line_colour != 5)
        coloured.emplace_back(call.line_colour, call.x.size());
    EXPECT_EQ(coloured, c.coloured) << c.id << " " << c.cmd;
    EXPECT_EQ(plt2blk.ICOLLINE, 5) << c.id << " " << c.cmd;
  }
}

// Type 300 with command 320: the caliper track alone, named after the
// caliper, with the bit-size lines and no saturation lines.
TEST_F(DataTracksTest, SingleCaliperOnCommand320) {
  prepare(300);
  draw(320);
  EXPECT_EQ(block_titles(), std::vector<std::string>{" C12 plot"});
  EXPECT_EQ(axisblk7b.WALAB(4), padded("CAL", 30));
  expect_near_all(depth_lines(3), {24.0825f, 25.0825f, 26.0825f}, "CAL");
  ASSERT_EQ(curves(7).size(), 1u);
}

// The curves of the calipers and of the quantities derived from them, each
// in its track against depth.
TEST_F(DataTracksTest, CurvesAgainstDepth) {
  struct Case {
    int cmd;
    std::size_t index;  // among the curves of the command, in drawing order
    int isub;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {320, 0, 3, {28, 29, 30, 31, 32, 33, 34}},                                       // C1
      {320, 1, 3, {24, 26, 28, 30, 32, 34, 36}},                                       // C2
      {320, 2, 5, {4, 3, 2, 1, 0, -1, -2}},                                            // C1 - C2
      {320, 3, 6, {-1.0825f, 0.9175f, 2.9175f, 4.9175f, 6.9175f, 7.9175f, 8.9175f}},  // Cmin - bs
      {320, 4, 4, {4, 3, 2, 1, 0, 1, 2}},                                              // abs(C1 - C2)
      {302, 0, 3, {24, 26, 28, 30, 32, 33, 34}},                                       // Cmin
      {302, 1, 3, {28, 29, 30, 31, 32, 34, 36}},                                       // Cmax
      {301, 2, 3, {14, 14.5f, 15, 15.5f, 16, 16.5f, 17}},                             // C1 / 2
      {301, 3, 3, {-12, -13, -14, -15, -16, -17, -18}},                                // -C2 / 2
      {301, 4, 6, {1, 1.2f, 1.4f, 1.6f, 1.8f, 2, 2.2f}},                               // DEVI
  };
  const std::map<int, std::size_t> ncurves = {{320, 5}, {302, 2}, {301, 7}};
  prepare(210);
  for (const Case& c : cases) {
    restart();
    draw(c.cmd);
    auto drawn = curves(7);
    ASSERT_EQ(drawn.size(), ncurves.at(c.cmd)) << c.cmd;
    std::vector<float> xs, ys;
    for (std::size_t k = 0; k < 7; ++k) {
      xs.push_back(user_x(drawn[c.index]->x[k], c.isub));
      ys.push_back(user_y(drawn[c.index]->y[k], c.isub));
    }
    std::string what = std::to_string(c.cmd) + " curve " + std::to_string(c.index);
    expect_near_all(xs, c.xs, what);
    expect_near_all(ys, kDepths, what + " depth");
  }
}

// The AzCmax and RBCmax markers of command 320 against depth; RBCmax is RB
// where C1 >= C2, else RB + 90, reduced into [0, 180).
TEST_F(DataTracksTest, MarkersAgainstDepth) {
  prepare(210);
  draw(320);
  auto centres = marker_centres();
  ASSERT_EQ(centres.size(), 14u);
  std::vector<float> az, rbcmax, depth_az, depth_rbcmax;
  for (std::size_t k = 0; k < 7; ++k) {
    az.push_back(user_x(centres[k].first, 7));
    depth_az.push_back(user_y(centres[k].second, 7));
    rbcmax.push_back(user_x(centres[k + 7].first, 8));
    depth_rbcmax.push_back(user_y(centres[k + 7].second, 8));
  }
  expect_near_all(az, kAzcmax, "AzCmax");
  expect_near_all(rbcmax, {5, 70, 135, 20, 85, 60, 125}, "RBCmax");
  expect_near_all(depth_az, kDepths, "AzCmax depth");
  expect_near_all(depth_rbcmax, kDepths, "RBCmax depth");
}

// HAZI and RB in their 360-degree windows: reduced from a non-zero origin,
// drawn as stored from origin 0 (400 then lies beyond the track).
TEST_F(DataTracksTest, AngleWindows) {
  wellpara.hazi0 = -180.0f;
  prepare(210);
  draw(301);
  const auto& a = axisblk7a;
  EXPECT_EQ(std::vector<float>({a.USA1(10), a.USA2(10), a.WAU1(10), a.WAU2(10)}),
            std::vector<float>({-180, 180, -180, 180}));
  EXPECT_EQ(std::vector<float>({a.USA1(12), a.USA2(12), a.WAU1(12), a.WAU2(12)}), std::vector<float>({0, 360, 0, 360}));
  // Curves in drawing order: C1, C2, the two half-diameters, DEVI, HAZI, RB.
  auto drawn = curves(7);
  ASSERT_EQ(drawn.size(), 7u);
  std::vector<float> hazi, rb;
  for (float x : drawn[5]->x) hazi.push_back(user_x(x, 7));
  for (float x : drawn[6]->x) rb.push_back(user_x(x, 8));
  expect_near_all(hazi, {-100, -10, 80, 170, -100, -10, 80}, "HAZI");
  expect_near_all(rb, {5, 70, 135, 200, 265, 330, 395}, "RB");
}

// Command 101: AzCmax against abs(C1 - C2) in subplot 2, every side of box
// 1 annotated, y growing upward.
TEST_F(DataTracksTest, CrossPlot) {
  prepare(210);
  // The box menu may have left plain bottom and top sides.
  int ixax = 3, iyax = 1, ibl = 1, ibr = 0, ibb = 0, ibt = 0, iclip = 0, izero = 0;
  std::string label = "log plot";
  s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label, 1, 1);
  draw(101);
  EXPECT_EQ(box(), (std::vector<int>{3, 6, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(axisblk7b.WALAB(3), padded("AzCmax[180]", 30));
  EXPECT_EQ(current_subplot(), 2);
  EXPECT_EQ(plt1blk.USEXTR(3, 2), axisblk7a.USA1(6));
  EXPECT_EQ(plt1blk.USEXTR(4, 2), axisblk7a.USA2(6));
  EXPECT_GT(plt1blk.USTOCM(2)(2, 2), 0.0f);
  EXPECT_EQ(block_titles(), std::vector<std::string>{" AzCmax - DC plot"});
  std::vector<float> xs, ys, dc;
  for (const auto& [x, y] : marker_centres()) {
    xs.push_back(user_x(x, 2));
    ys.push_back(user_y(y, 2));
  }
  for (int i = 1; i <= 7; ++i) {
    dc.push_back(static_cast<float>(std::abs(5 - i)));
    EXPECT_EQ(welldat.RWD1(i, 9), dc.back());
  }
  expect_near_all(xs, kAzcmax, "AzCmax");
  expect_near_all(ys, dc, "|C1-C2|");
}

// A track whose window has no width or height is skipped with a warning;
// the other tracks of the command are drawn, and nothing reaches the
// device that is not a finite number.
TEST_F(DataTracksTest, WindowWithoutScaleSkipsTheTrack) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    int cmd;
    std::vector<std::string> skipped, drawn;
  };
  const std::vector<Case> cases = {
      {"HAZI origin beyond float precision", [] { wellpara.hazi0 = 1e10f; }, 301, {"HAZI plot"},
       {" C12 plot", " X-Section plot" + std::string(36, ' '), " DEVI plot", " RB plot"}},
      {"depth window of zero height", [] { set_bounds(1, 100.0f, 100.0f); }, 320,
       {"AzCmax plot", "C12 plot", "C1-C2 plot", "Cmin-BS plot", "DC plot", "RBCmax plot"}, {}},
      {"DC axis of zero height", [] { set_bounds(6, 5.0f, 5.0f); }, 101, {"AzCmax - DC plot"}, {}},
  };
  for (const Case& c : cases) {
    prepare(210);
    c.spoil();
    restart();
    draw(c.cmd);
    EXPECT_EQ(block_titles(), c.drawn) << c.what;
    std::vector<std::string> expected;
    for (const std::string& title : c.skipped)
      expected.insert(expected.end(), {warning_name_line("log_dat_plot3"), " TRACK WINDOW WITHOUT WIDTH OR HEIGHT",
                                       " " + title, " => SKIPPING TRACK", kSlashRule});
    EXPECT_TRUE(lines_in_order(lines(), expected)) << c.what << "\n" << output();
    EXPECT_EQ(calls().empty(), c.drawn.empty()) << c.what;
    for (const DeviceCall& call : calls())
      for (std::size_t k = 0; k < call.x.size(); ++k)
        EXPECT_TRUE(std::isfinite(call.x[k]) && std::isfinite(call.y[k])) << c.what;
    if (c.cmd == 101) {
      EXPECT_EQ(box(), (std::vector<int>{3, 1, 1, 1, 1, 1, 0, 0}));
    }
  }
}

// Pages of data tracks in a real plot file render in Ghostscript.
class DataTrackFileTest : public DataTrackPage<PlotFileTest> {};

// A borehole with gauge stretches, an elongation turning with depth and
// a washout, logged over 30 m.
std::vector<DataLine> borehole(int n) {
  std::vector<DataLine> data;
  for (int i = 0; i < n; ++i) {
    float f = static_cast<float>(i);
    float open = i > n / 3 && i < n / 2 ? 6.0f : 0.0f;
    float c1 = 25.5f + 2.0f * std::sin(f / 12.0f) + open, c2 = 25.0f + std::cos(f / 17.0f) + 0.5f * open;
    data.push_back({100.0f + 0.1f * f, 3.0f * f, c1, c2, 2.5f * f, 2.0f + std::sin(f / 40.0f), 40.0f + 0.2f * f,
                    35.0f + 1.5f * f});
  }
  return data;
}

TEST_F(DataTrackFileTest, PagesRender) {
  open_plot();
  iocom.lplotopen = true;
  prepare(210, borehole(300));
  wellplot.LANDWP = false;  // the page of the plot file is portrait
  swellsubplot();
  bool first = true;
  for (int cmd : {101, 301, 302, 304, 320, 321, 350, 351, 354, 356, 357}) {
    if (!first) intnewpage();
    first = false;
    draw(cmd);
  }
  iocom.lplotopen = false;
  auto body = close_plot();
  EXPECT_EQ(count_line(body, "%%Pages:  11"), 1);
}

}  // namespace
