// Box frames in user units: which side is plain or annotated, on which side
// of the area ticks, numbers and labels stand, the zero lines, and the 2-D
// box drawn from the axis store.
#include <algorithm>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "axes_fixture.h"
#include "console/textlen.h"
#include "support/drawing_fixture.h"
#include "support/plot_file_fixture.h"
#include "support/transcript.h"

namespace {

// The arguments of usbax6: the x axis 0 to 10 by 5, the y axis 0 to 4 by 2,
// no sub-ticks, every side annotated.
struct SidesCall {
  // Area bounds in user units, x 0 to 5 and y 0 to 4; tests swap a pair to reverse a direction.
  float usa1x = 0.0f, usa2x = 5.0f, usa1y = 0.0f, usa2y = 4.0f;
  // 0 to 10 by 5 gives three ticks and the numbers 0, 5 and 10 on each x side.
  float wau1x = 0.0f, wau2x = 10.0f, waudx = 5.0f;
  // The labels are padded to different lengths, 30 and 25; the drawn text carries the label
  // without its blanks.
  std::string walabx = padded("X axis", 30);
  int nawdigx = 0;
  float walasx = 0.5f;
  int nasubintx = 1, nlabintkx = 1;
  // 0 to 4 by 2 gives three ticks and three numbers on each y side.
  float wau1y = 0.0f, wau2y = 4.0f, waudy = 2.0f;
  std::string walaby = padded("Y axis", 25);
  int nawdigy = 0;
  float walasy = 0.5f;
  int nasubinty = 1, nlabintky = 1;
  // A flag of 0 draws its side as a plain line; each non-zero value tested (1, 3, 5 and -1)
  // annotates it.
  int izero = 0, ibt = 1, ibb = 1, ibl = 1, ibr = 1;

  void draw() {
    usbax6(usa1x, usa2x, usa1y, usa2y, wau1x, wau2x, waudx, walabx, nawdigx, walasx, nasubintx, nlabintkx, wau1y,
           wau2y, waudy, walaby, nawdigy, walasy, nasubinty, nlabintky, izero, ibt, ibb, ibl, ibr);
  }
  // Order top, bottom, left, right, as usbax6 takes them, not the left, right, bottom, top order
  // of s1bx2d.
  void flags(int t, int b, int l, int r) {
    ibt = t;
    ibb = b;
    ibl = l;
    ibr = r;
  }
};

enum class Mapping { Upward, DepthDownward, Mirrored };
enum class Side { Above, Below, Left, Right };

// The area in device units.
struct Area {
  float xmin, xmax, ymin, ymax;
};

class BoxSidesTest : public DrawingTest {
 protected:
  // Upward: the fixture's 1 cm per unit about (10, 10) cm. DepthDownward:
  // user y 100 at the bottom and 0 at the top of a 5 by 10 cm box at (2, 2).
  // Mirrored: larger user x further left.
  static void use(Mapping m) {
    if (m == Mapping::Upward) {
      select_subplot_with_default_mapping(1);
    } else if (m == Mapping::DepthDownward) {
      float xcm0 = 2.0f, ycm0 = 2.0f, xlcm = 5.0f, ylcm = 10.0f, xumin = 0.0f, xumax = 5.0f, yumin = 100.0f,
            yumax = 0.0f;
      int ixy = 0;
      sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 1);
    } else if (m == Mapping::Mirrored) {
      float xcm0 = 10.0f, ycm0 = 10.0f, xx = -1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
      sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
    }
  }
  // us2de writes back into the same arrays; min and max then order the corners, because a mirrored
  // or depth mapping or decreasing bounds put the first corner at the larger device coordinate.
  static Area area(const SidesCall& c) {
    float x[2] = {c.usa1x, c.usa2x};
    float y[2] = {c.usa1y, c.usa2y};
    us2de(x, y, x, y, 2);
    return {std::min(x[0], x[1]), std::max(x[0], x[1]), std::min(y[0], y[1]), std::max(y[0], y[1])};
  }
  // Pointers into the recorded calls, in drawing order; each case builds these lists again after
  // it draws.
  std::vector<const DeviceCall*> of(DeviceCall::Op op) const {
    std::vector<const DeviceCall*> r;
    for (const auto& c : calls())
      if (c.op == op) r.push_back(&c);
    return r;
  }
};

constexpr float kEps = 0.01f;  // device units

// The kEps margin keeps points lying on the frame, such as axis lines and tick roots, from
// counting as inside.
bool strictly_inside(const Area& a, float x, float y) {
  return x > a.xmin + kEps && x < a.xmax - kEps && y > a.ymin + kEps && y < a.ymax - kEps;
}

// True only more than kEps past the side, so a text touching the frame does not pass.
bool beyond(const Area& a, Side s, float x, float y) {
  switch (s) {
    case Side::Above: return y > a.ymax + kEps;
    case Side::Below: return y < a.ymin - kEps;
    case Side::Left: return x < a.xmin - kEps;
    case Side::Right: return x > a.xmax + kEps;
  }
  // Reached only for a value outside the four enumerators.
  return false;
}

// The user line from (x1, y1) to (x2, y2) as the device receives it.
void expect_user_line(const DeviceCall& c, float x1, float y1, float x2, float y2) {
  float x[2] = {x1, x2};
  float y[2] = {y1, y2};
  us2de(x, y, x, y, 2);
  EXPECT_EQ(c.op, DeviceCall::Op::Line);
  // Exact float comparison: the drawn line must come from the same user values passed through the
  // same conversion.
  EXPECT_EQ(c.x, (std::vector<float>{x[0], x[1]}));
  EXPECT_EQ(c.y, (std::vector<float>{y[0], y[1]}));
}

TEST_F(BoxSidesTest, AllPlainSidesGiveARectangle) {
  SidesCall c;
  c.flags(0, 0, 0, 0);
  c.draw();
  // Four lines in the order top (y 4), bottom (y 0), left (x 0), right (x 5), and nothing printed.
  ASSERT_EQ(calls().size(), 4u);
  expect_user_line(calls()[0], 0.0f, 4.0f, 5.0f, 4.0f);
  expect_user_line(calls()[1], 0.0f, 0.0f, 5.0f, 0.0f);
  expect_user_line(calls()[2], 0.0f, 0.0f, 0.0f, 4.0f);
  expect_user_line(calls()[3], 5.0f, 0.0f, 5.0f, 4.0f);
  EXPECT_EQ(output(), "");
}

// Whatever the direction of the bounds and the handedness of the mapping,
// no tick reaches into the area and every number and label stands outside.
TEST_F(BoxSidesTest, TicksNumbersAndLabelsStayOutsideTheArea) {
  struct Case {
    std::string name;
    Mapping mapping;
    float usa1x, usa2x, usa1y, usa2y;
  };
  // Decreasing bounds, the mirrored mapping and the depth mapping each move a side named for the
  // smaller or larger coordinate to another page edge.
  const Case cases[] = {
      {"upward", Mapping::Upward, 0.0f, 5.0f, 0.0f, 4.0f},
      {"depth downward", Mapping::DepthDownward, 0.0f, 5.0f, 0.0f, 100.0f},
      {"x decreasing", Mapping::Upward, 5.0f, 0.0f, 0.0f, 4.0f},
      {"y decreasing", Mapping::Upward, 0.0f, 5.0f, 4.0f, 0.0f},
      {"both decreasing", Mapping::Upward, 5.0f, 0.0f, 4.0f, 0.0f},
      {"mirrored", Mapping::Mirrored, 0.0f, 5.0f, 0.0f, 4.0f},
      {"mirrored, depth decreasing", Mapping::DepthDownward, 0.0f, 5.0f, 100.0f, 0.0f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // Recorded calls are cleared for each case so the counts cover one drawing only.
    device.calls.clear();
    use(k.mapping);
    SidesCall c;
    c.usa1x = k.usa1x;
    c.usa2x = k.usa2x;
    c.usa1y = k.usa1y;
    c.usa2y = k.usa2y;
    c.draw();
    Area a = area(c);
    auto lines = of(DeviceCall::Op::Line);
    EXPECT_EQ(lines.size(), 4u + 4u * 3u);  // four axis lines, three ticks on each side
    for (const DeviceCall* l : lines)
      for (std::size_t i = 0; i < l->x.size(); ++i) EXPECT_FALSE(strictly_inside(a, l->x[i], l->y[i]));
    auto texts = of(DeviceCall::Op::Text);
    EXPECT_EQ(texts.size(), 4u * 4u);  // three numbers and the label on each side
    for (const DeviceCall* t : texts)
      EXPECT_TRUE(beyond(a, Side::Above, t->x[0], t->y[0]) || beyond(a, Side::Below, t->x[0], t->y[0]) ||
                  beyond(a, Side::Left, t->x[0], t->y[0]) || beyond(a, Side::Right, t->x[0], t->y[0]))
          << t->text;
  }
}

// Each flag governs the side at the smaller or larger user coordinate its
// name gives, wherever the mapping puts that side on the page.
TEST_F(BoxSidesTest, EachFlagGovernsItsSide) {
  struct Case {
    std::string name;
    Mapping mapping;
    float usa1x, usa2x, usa1y, usa2y;
    int t, b, l, r;
    Side where;
  };
  // Values 3, 5 and -1 show that any non-zero flag annotates. In the depth cases the top flag, for
  // the larger user y 100, annotates the lower page edge; in the mirrored case the left flag, for
  // the smaller x, annotates the right edge.
  const Case cases[] = {
      {"top", Mapping::Upward, 0.0f, 5.0f, 0.0f, 4.0f, 1, 0, 0, 0, Side::Above},
      {"bottom", Mapping::Upward, 0.0f, 5.0f, 0.0f, 4.0f, 0, 3, 0, 0, Side::Below},
      {"left", Mapping::Upward, 0.0f, 5.0f, 0.0f, 4.0f, 0, 0, 5, 0, Side::Left},
      {"right", Mapping::Upward, 0.0f, 5.0f, 0.0f, 4.0f, 0, 0, 0, -1, Side::Right},
      {"larger depth at the bottom", Mapping::DepthDownward, 0.0f, 5.0f, 0.0f, 100.0f, 1, 0, 0, 0, Side::Below},
      {"smaller depth at the top", Mapping::DepthDownward, 0.0f, 5.0f, 0.0f, 100.0f, 0, 1, 0, 0, Side::Above},
      {"smaller x, bounds decreasing", Mapping::Upward, 5.0f, 0.0f, 0.0f, 4.0f, 0, 0, 1, 0, Side::Left},
      {"larger x, bounds decreasing", Mapping::Upward, 5.0f, 0.0f, 0.0f, 4.0f, 0, 0, 0, 1, Side::Right},
      {"larger y, bounds decreasing", Mapping::Upward, 0.0f, 5.0f, 4.0f, 0.0f, 1, 0, 0, 0, Side::Above},
      {"smaller x, mirrored", Mapping::Mirrored, 0.0f, 5.0f, 0.0f, 4.0f, 0, 0, 1, 0, Side::Right},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    device.calls.clear();
    use(k.mapping);
    SidesCall c;
    c.usa1x = k.usa1x;
    c.usa2x = k.usa2x;
    c.usa1y = k.usa1y;
    c.usa2y = k.usa2y;
    c.flags(k.t, k.b, k.l, k.r);
    c.draw();
    Area a = area(c);
    auto lines = of(DeviceCall::Op::Line);
    EXPECT_EQ(lines.size(), 3u + 1u + 3u);  // three plain sides, one axis line and its three ticks
    auto texts = of(DeviceCall::Op::Text);
    // Three numbers and the label, all beyond the one expected side.
    ASSERT_EQ(texts.size(), 4u);
    for (const DeviceCall* t : texts) EXPECT_TRUE(beyond(a, k.where, t->x[0], t->y[0])) << t->text;
  }
}

TEST_F(BoxSidesTest, ZeroLinesOnlyForBoundsAroundZero) {
  struct Case {
    int izero;
    float usa1x, usa2x, usa1y, usa2y;
    bool vertical, horizontal;
  };
  // Only izero 1 draws zero lines, and only where 0 lies strictly between increasing bounds: x -5
  // to 5 gives the vertical line, x 5 to -5 gives none, and y 0 to 10 gives no horizontal line
  // because 0 is a bound.
  const Case cases[] = {
      {1, -5.0f, 5.0f, 0.0f, 10.0f, true, false}, {1, 5.0f, -5.0f, 0.0f, 10.0f, false, false},
      {2, -5.0f, 5.0f, -2.0f, 10.0f, false, false}, {1, -5.0f, 5.0f, -2.0f, 10.0f, true, true},
      {1, 0.0f, 5.0f, -2.0f, 10.0f, false, true}, {0, -5.0f, 5.0f, -2.0f, 10.0f, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE("izero " + std::to_string(k.izero) + " x " + std::to_string(k.usa1x) + " y " +
                 std::to_string(k.usa1y));
    device.calls.clear();
    SidesCall c;
    c.flags(0, 0, 0, 0);
    c.izero = k.izero;
    c.usa1x = k.usa1x;
    c.usa2x = k.usa2x;
    c.usa1y = k.usa1y;
    c.usa2y = k.usa2y;
    c.draw();
    ASSERT_EQ(calls().size(), 4u + (k.vertical ? 1u : 0u) + (k.horizontal ? 1u : 0u));
    // The four plain sides come first, then the vertical zero line, then the horizontal one; at
    // follows that order.
    std::size_t at = 4;
    // Each zero line spans the area from the first bound to the second, in the order given.
    if (k.vertical) expect_user_line(calls()[at++], 0.0f, k.usa1y, 0.0f, k.usa2y);
    if (k.horizontal) expect_user_line(calls()[at++], k.usa1x, 0.0f, k.usa2x, 0.0f);
  }
}

// Equal y bounds 3 and 3 are reported once for each annotated side, left and right; each side
// keeps its label but gets no tick or number.
TEST_F(BoxSidesTest, IdenticalBoundsAreReportedForEachAnnotatedSide) {
  SidesCall c;
  c.flags(0, 0, 1, 1);
  c.wau1y = 3.0f;
  c.wau2y = 3.0f;
  c.waudy = 1.0f;
  c.draw();
  EXPECT_EQ(count_line(lines(), " Identical annotation bounds:"), 2);
  auto texts = of(DeviceCall::Op::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, "Y axis");
  EXPECT_EQ(texts[1]->text, "Y axis");
  EXPECT_EQ(of(DeviceCall::Op::Line).size(), 4u);  // two plain sides and two axis lines, no tick
}

// The 2-D box from the axis store.
class BoxDrawingTest : public BoxSidesTest {
 protected:
  // The store is cleared before snaxis(5) and again in TearDown, so a box stored here reaches no
  // other test.
  void SetUp() override {
    BoxSidesTest::SetUp();
    axisblk7_clear();
    snaxis(5);
    clear_output();
  }
  void TearDown() override {
    axisblk7_clear();
    BoxSidesTest::TearDown();
  }
  // Stores box 1 silently (inter 1) with clipping and zero lines off and the label "log plot".
  static void set_box(int ixax, int iyax, int ibl, int ibr, int ibb, int ibt) {
    int iclip = 0, izero = 0;
    std::string label = "log plot";
    s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label, 1, 1);
  }
};

TEST_F(BoxDrawingTest, BoxThatCannotBeDrawn) {
  set_box(3, 1, 1, 1, 1, 1);
  clear_output();
  // Box 2 exceeds the maximum of 1: an error and no device call.
  d1bx2d(2);
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("d1bx2d"), " trying to draw box nb =    2",
                                       " max box nb =    1", " ===> NO ACTION"}));
  // After clearing, box 1 has axis numbers 0 and is not drawn.
  axisblk7_clear();
  clear_output();
  d1bx2d(1);
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("d1bx2d"), " trying to draw box nb =    1",
                                       " box x axis nb =    0", " box y axis nb =    0", " BOX NOT SET UP",
                                       " ===> NO ACTION"}));
}

TEST_F(BoxDrawingTest, BorderValuesReachTheirSides) {
  struct Case {
    std::string name;
    int ibl, ibr, ibb, ibt;
    Side where;
  };
  // Border values 7, 2, 4 and 5 each annotate their side, like the flags of usbax6.
  const Case cases[] = {
      {"right", 0, 7, 0, 0, Side::Right},
      {"left", 2, 0, 0, 0, Side::Left},
      {"bottom", 0, 0, 4, 0, Side::Below},
      {"top", 0, 0, 0, 5, Side::Above},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    device.calls.clear();
    set_box(3, 1, k.ibl, k.ibr, k.ibb, k.ibt);
    d1bx2d(1);
    SidesCall bounds;
    bounds.usa2x = 10.0f;
    bounds.usa2y = 10.0f;
    // Only the corners (0, 0) and (10, 10) of bounds are used, to place the area in device units.
    Area a = area(bounds);
    // 3 plain sides, the axis line and 3 ticks, plus 4 inner sub-ticks in each of the 2 tick
    // intervals: 3 + 1 + 3 + 8 = 15.
    EXPECT_EQ(of(DeviceCall::Op::Line).size(), 3u + 1u + 3u + 2u * 4u);  // 5 sub-intervals per tick
    auto texts = of(DeviceCall::Op::Text);
    ASSERT_EQ(texts.size(), 4u);
    for (const DeviceCall* t : texts) EXPECT_TRUE(beyond(a, k.where, t->x[0], t->y[0])) << t->text;
    // The axis label is the last text drawn on the side.
    EXPECT_EQ(texts.back()->text, "Generic 0-10 axis");
  }
}

TEST_F(BoxDrawingTest, TopValueGovernsTheLowestSideOfADepthTrack) {
  // Axis 1 becomes 0 to 100 by 50 labelled Depth; the depth mapping puts 100 at the bottom, so the
  // top flag, the only one set, places all four texts below the area.
  use(Mapping::DepthDownward);
  AxisArgs depth;
  depth.set(1, 3);
  depth.usa2 = 100.0f;
  depth.wau2 = 100.0f;
  depth.waud = 50.0f;
  depth.walab = "Depth";
  depth.set(1, 1);
  set_box(3, 1, 0, 0, 0, 1);
  d1bx2d(1);
  SidesCall bounds;
  bounds.usa2x = 10.0f;
  bounds.usa2y = 100.0f;
  Area a = area(bounds);
  auto texts = of(DeviceCall::Op::Text);
  ASSERT_EQ(texts.size(), 4u);
  for (const DeviceCall* t : texts) EXPECT_TRUE(beyond(a, Side::Below, t->x[0], t->y[0])) << t->text;
}

// A framed box in a real plot file renders.
using BoxFileTest = PlotFileTest;

TEST_F(BoxFileTest, BoxInThePlotFile) {
  open_plot();
  iocom.lplotopen = true;
  int k = 1;
  ssubplot(k, 1);
  float xcm0 = 3.0f, ycm0 = 3.0f, xlcm = 12.0f, ylcm = 12.0f, xumin = -5.0f, xumax = 5.0f, yumin = 0.0f,
        yumax = 10.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 1);
  axisblk7_clear();
  snaxis(5);
  // One digit, and every second tick numbered: ticks -5, -2.5, 0, 2.5 and 5 give the numbers -5.0,
  // 0.0 and 5.0.
  float usa1 = -5.0f, usa2 = 5.0f, wau1 = -5.0f, wau2 = 5.0f, waud = 2.5f, walas = 0.4f;
  std::string walab = "Offset mm";
  int nawdig = 1, nasubint = 5, nlabintk = 2;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, 1, 1);
  // x axis 1 annotated at the bottom (1) and the top (3), y axis 2 at the left only, right plain,
  // zero mark on.
  int ixax = 1, iyax = 2, ibl = 1, ibr = 0, ibb = 1, ibt = 3, iclip = 0, izero = 1;
  std::string label = "box";
  s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label, 1, 1);
  d1bx2d(1);
  // lplotopen is set around the drawing and cleared before the file is closed.
  iocom.lplotopen = false;
  auto body = close_plot_body();
  EXPECT_EQ(count_line(body, "(Offset mm)"), 2);  // centred texts
  // -5.0 appears on both the bottom and the top side; the generic y axis is annotated only on the
  // left, so its label appears once.
  EXPECT_EQ(count_line(body, "(-5.0)"), 2);
  EXPECT_EQ(count_line(body, "(2.5)"), 0);  // every second tick is numbered
  EXPECT_EQ(count_line(body, "(Generic 0-10 axis)"), 1);
  // Leaves no axis or box setting for later tests.
  axisblk7_clear();
}

}  // namespace
