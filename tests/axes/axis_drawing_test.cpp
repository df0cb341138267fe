// Annotated axes on the page: the axis line, ticks, sub-ticks, numbers and
// label, checked on the recording device in centimetres.
#include <cmath>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "console/textlen.h"
#include "support/drawing_fixture.h"
#include "support/transcript.h"

namespace {

// Positions are compared in centimetres after dividing by DEPERCM, so this tolerance absorbs the
// float rounding of that division and of positions built from repeated tick steps.
constexpr float kTol = 5e-4f;  // cm

// A recorded line or text, back in centimetres.
struct Seg {
  // The start and end of a recorded line; segments() expects every line the axis routine draws to
  // have exactly two points.
  float x1, y1, x2, y2;
};
// The recorded justification code is compared as an exact integer, and the angle is compared in
// degrees.
struct Txt {
  std::string text;
  float x, y, angle;
  int just;
};

// A sub-tick or major tick expected at its base point.
struct Tick {
  // major selects the full tick vector (tx, ty) of its case; a sub-tick is expected at half that
  // length from the same base point.
  float x, y;
  bool major;
};

// The arguments of cmaxis11, by default the axis from (2, 2) to (12, 2) cm,
// ticks up, 0 to 10 by 5, 5 sub-intervals, numbers at every tick.
struct AxisCall {
  // The default draws a horizontal x axis (ixyaxis 2); the vertical cases set ixyaxis to 1 and
  // make x2 equal to x1.
  float x1 = 2.0f, y1 = 2.0f, x2 = 12.0f, y2 = 2.0f, angtic = 90.0f;
  int nasubint = 5, nlabintk = 1;
  float wau1 = 0.0f, wau2 = 10.0f, waud = 5.0f;
  int nawdig = 0;
  float walas = 0.5f;
  int ixyaxis = 2;
  // The label is passed padded to 30 characters but is expected on the page without its trailing
  // blanks.
  std::string walab = padded("Generic 0-10 axis", 30);

  // Every argument is a member, so a value the routine resets is written back into this object;
  // LabelHeightOutOfRangeIsResetInTheCallersValue relies on that for walas.
  void draw() {
    cmaxis11(x1, y1, x2, y2, angtic, nasubint, nlabintk, wau1, wau2, waud, nawdig, walas, ixyaxis, walab);
  }
};

class AxisDrawingTest : public DrawingTest {
 protected:
  // Device units per centimetre come from plt1blk.DEPERCM, so every expectation is written in page
  // centimetres whatever the recording resolution.
  static float cm(float device_units) { return device_units / plt1blk.DEPERCM; }
  // Keeps only Line calls, in the order they were recorded, because the tests index them by
  // position: the axis line first, then one line per tick.
  std::vector<Seg> segments() const {
    std::vector<Seg> s;
    for (const auto& c : calls())
      if (c.op == DeviceCall::Op::Line) {
        // EXPECT rather than ASSERT lets a longer polyline be reported while its first and last
        // points are still collected.
        EXPECT_EQ(c.x.size(), 2u);
        s.push_back({cm(c.x.front()), cm(c.y.front()), cm(c.x.back()), cm(c.y.back())});
      }
    return s;
  }
  std::vector<Txt> texts() const {
    // Only the first point of each Text call is kept, together with its angle and justification
    // code.
    std::vector<Txt> t;
    for (const auto& c : calls())
      if (c.op == DeviceCall::Op::Text) t.push_back({c.text, cm(c.x[0]), cm(c.y[0]), c.angle, c.justification});
    return t;
  }
  // Keeps the heights of TextSize calls in order, which shows the height set before the numbers
  // and the height set before the label.
  std::vector<float> text_sizes() const {
    std::vector<float> h;
    for (const auto& c : calls())
      if (c.op == DeviceCall::Op::TextSize) h.push_back(c.value);
    return h;
  }
};

void expect_segment(const Seg& s, float x1, float y1, float x2, float y2, const std::string& where) {
  EXPECT_NEAR(s.x1, x1, kTol) << where;
  EXPECT_NEAR(s.y1, y1, kTol) << where;
  EXPECT_NEAR(s.x2, x2, kTol) << where;
  EXPECT_NEAR(s.y2, y2, kTol) << where;
}

void expect_text(const Txt& t, const Txt& e, const std::string& where) {
  EXPECT_EQ(t.text, e.text) << where;
  EXPECT_NEAR(t.x, e.x, kTol) << where << " " << e.text;
  EXPECT_NEAR(t.y, e.y, kTol) << where << " " << e.text;
  EXPECT_NEAR(t.angle, e.angle, 1e-3f) << where << " " << e.text;
  EXPECT_EQ(t.just, e.just) << where << " " << e.text;
}

// One axis: its call, the ticks in drawing order (each major tick followed
// by its sub-ticks), the major tick vector, and the numbers and the label.
struct GeometryCase {
  std::string name;
  AxisCall call;
  std::vector<Tick> ticks;
  float tx, ty;
  std::vector<Txt> numbers;
  Txt label;
};

// Builds the expected ticks of a horizontal axis at height y; column() does the same for a
// vertical axis at abscissa x.
std::vector<Tick> row(float y, std::initializer_list<std::pair<float, bool>> xs) {
  std::vector<Tick> t;
  for (auto [x, major] : xs) t.push_back({x, y, major});
  return t;
}
std::vector<Tick> column(float x, std::initializer_list<std::pair<float, bool>> ys) {
  std::vector<Tick> t;
  for (auto [y, major] : ys) t.push_back({x, y, major});
  return t;
}

std::vector<GeometryCase> geometry_cases() {
  const std::string label = "Generic 0-10 axis";
  std::vector<GeometryCase> cases;
  AxisCall base;
  // With walas 0.5, major ticks are 0.2 cm long and sub-ticks 0.1 cm long. The numbers stand at
  // 2.3, which is 0.3 cm above the axis. The label stands at 2.8, which is 0.8 cm above it: 0.4 cm
  // plus the 0.4 cm number height. Each major tick is followed by its four sub-ticks, and the last
  // major tick at 12 has no sub-ticks after it.
  cases.push_back({"plain x axis",
                   base,
                   row(2.0f, {{2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, true}, {8, false},
                              {9, false}, {10, false}, {11, false}, {12, true}}),
                   0.0f,
                   0.2f,
                   {{"0", 2.0f, 2.3f, 0.0f, -2}, {"5", 7.0f, 2.3f, 0.0f, -2}, {"10", 12.0f, 2.3f, 0.0f, -2}},
                   {label, 7.0f, 2.8f, 0.0f, -2}});
  {
    AxisCall c = base;
    // 12.5 units over 10 cm gives 0.8 cm per unit, so the major ticks at 0, 5 and 10 fall at 2, 6
    // and 10 cm. Sub-ticks continue every 0.8 cm to 11.6; the next one, at 12.4, would pass the
    // axis end at 12. No tick or number stands at the end of the axis. The label stays centred at
    // 7 cm.
    c.wau2 = 12.5f;
    cases.push_back({"partial last interval", c,
                     row(2.0f, {{2, true}, {2.8f, false}, {3.6f, false}, {4.4f, false}, {5.2f, false}, {6, true},
                                {6.8f, false}, {7.6f, false}, {8.4f, false}, {9.2f, false}, {10, true}, {10.8f, false},
                                {11.6f, false}}),
                     0.0f, 0.2f,
                     {{"0", 2.0f, 2.3f, 0.0f, -2}, {"5", 6.0f, 2.3f, 0.0f, -2}, {"10", 10.0f, 2.3f, 0.0f, -2}},
                     {label, 7.0f, 2.8f, 0.0f, -2}});
  }
  {
    AxisCall c = base;
    // The spacing follows the rounded count of 2 intervals rather than the span: 10 cm / 9.9998 ×
    // 5 is about 5.0001 cm, so the last major tick falls at 12.0002, just past the axis end.
    c.wau2 = 9.9998f;  // 1.99996 intervals count as 2
    cases.push_back({"almost two intervals", c,
                     row(2.0f, {{2, true}, {3.00002f, false}, {4.00004f, false}, {5.00006f, false}, {6.00008f, false},
                                {7.0001f, true}, {8.00012f, false}, {9.00014f, false}, {10.00016f, false},
                                {11.00018f, false}, {12.0002f, true}}),
                     0.0f, 0.2f,
                     {{"0", 2.0f, 2.3f, 0.0f, -2}, {"5", 7.0001f, 2.3f, 0.0f, -2}, {"10", 12.0002f, 2.3f, 0.0f, -2}},
                     {label, 7.0f, 2.8f, 0.0f, -2}});
  }
  {
    AxisCall c = base;
    // A tick angle of -90 puts the ticks, numbers and label below the axis. The justification code
    // changes from -2 to -10.
    c.angtic = -90.0f;
    cases.push_back({"ticks below", c,
                     row(2.0f, {{2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, true}, {8, false},
                                {9, false}, {10, false}, {11, false}, {12, true}}),
                     0.0f, -0.2f,
                     {{"0", 2.0f, 1.7f, 0.0f, -10}, {"5", 7.0f, 1.7f, 0.0f, -10}, {"10", 12.0f, 1.7f, 0.0f, -10}},
                     {label, 7.0f, 1.2f, 0.0f, -10}});
  }
  {
    AxisCall c = base;
    // The axis now runs from x 12 to x 2. The same tick angle of 90 now points the ticks down, so
    // the angle is taken from the axis direction. The value 0 is still at the start point (x 12).
    c.x1 = 12.0f;
    c.x2 = 2.0f;
    cases.push_back({"right to left", c,
                     row(2.0f, {{12, true}, {11, false}, {10, false}, {9, false}, {8, false}, {7, true}, {6, false},
                                {5, false}, {4, false}, {3, false}, {2, true}}),
                     0.0f, -0.2f,
                     {{"0", 12.0f, 1.7f, 0.0f, -10}, {"5", 7.0f, 1.7f, 0.0f, -10}, {"10", 2.0f, 1.7f, 0.0f, -10}},
                     {label, 7.0f, 1.2f, 0.0f, -10}});
  }
  {
    AxisCall c = base;
    c.x2 = 2.0f;
    c.y2 = 12.0f;
    // On the vertical axis the numbers stay horizontal. The label is turned by 90 degrees and
    // stands left of the axis, on the tick side.
    c.ixyaxis = 1;
    auto ticks = column(2.0f, {{2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, true}, {8, false},
                               {9, false}, {10, false}, {11, false}, {12, true}});
    // numbers 1.5 h left of the ticks; label 2 h + wnum = 0.4 + 0.6 x 0.4 x 2 left of the axis
    cases.push_back({"y axis, ticks left", c, ticks, -0.2f, 0.0f,
                     {{"0", 1.7f, 2.0f, 0.0f, -7}, {"5", 1.7f, 7.0f, 0.0f, -7}, {"10", 1.7f, 12.0f, 0.0f, -7}},
                     {label, 1.12f, 7.0f, 90.0f, -2}});
    // Flipping angtic moves the ticks, numbers and label to the right. The label is at 2 + 0.88 =
    // 2.88 cm, the mirror of 1.12 cm.
    c.angtic = -90.0f;
    cases.push_back({"y axis, ticks right", c, ticks, 0.2f, 0.0f,
                     {{"0", 2.3f, 2.0f, 0.0f, -5}, {"5", 2.3f, 7.0f, 0.0f, -5}, {"10", 2.3f, 12.0f, 0.0f, -5}},
                     {label, 2.88f, 7.0f, 90.0f, -10}});
    c.angtic = 90.0f;
    // The label offset stays 1.12 cm, so the width used for "-5.0", "0.0" and "5.0" equals that of
    // "10" in the first y-axis case.
    c.nawdig = 1;
    c.wau1 = -5.0f;
    c.wau2 = 5.0f;
    // widest number "5.0": 3 - 0.5, less 0.5 for the negative bound
    cases.push_back({"y axis, decimals", c, ticks, -0.2f, 0.0f,
                     {{"-5.0", 1.7f, 2.0f, 0.0f, -7}, {"0.0", 1.7f, 7.0f, 0.0f, -7}, {"5.0", 1.7f, 12.0f, 0.0f, -7}},
                     {label, 1.12f, 7.0f, 90.0f, -2}});
  }
  {
    AxisCall c = base;
    // One sub-interval per tick means no sub-ticks are drawn. 20 units by 5 gives 4 intervals of
    // 2.5 cm. Numbers are written at every second tick only: 0, 10 and 20.
    c.nasubint = 1;
    c.wau2 = 20.0f;
    c.nlabintk = 2;
    cases.push_back({"every second tick, 5 ticks", c,
                     row(2.0f, {{2, true}, {4.5f, true}, {7, true}, {9.5f, true}, {12, true}}), 0.0f, 0.2f,
                     {{"0", 2.0f, 2.3f, 0.0f, -2}, {"10", 7.0f, 2.3f, 0.0f, -2}, {"20", 12.0f, 2.3f, 0.0f, -2}},
                     {label, 7.0f, 2.8f, 0.0f, -2}});
    // 15 units by 5 gives 3 intervals of 10/3 cm. With a number at every second tick, the tick for
    // 15 (the third interval) gets none.
    c.wau2 = 15.0f;
    cases.push_back({"every second tick, 4 ticks", c,
                     row(2.0f, {{2, true}, {5.33333f, true}, {8.66667f, true}, {12, true}}), 0.0f, 0.2f,
                     {{"0", 2.0f, 2.3f, 0.0f, -2}, {"10", 8.66667f, 2.3f, 0.0f, -2}},
                     {label, 7.0f, 2.8f, 0.0f, -2}});
  }
  return cases;
}

// The fixture is set up once for the whole loop, so the recorded calls and the console text are
// cleared before each case.
TEST_F(AxisDrawingTest, TicksNumbersAndLabelStandWhereTheAxisPutsThem) {
  for (auto& c : geometry_cases()) {
    SCOPED_TRACE(c.name);
    device.calls.clear();
    clear_output();
    c.call.draw();
    auto s = segments();
    // One line for the axis itself, then exactly one line per expected tick, so a missing or extra
    // tick fails before positions are compared.
    ASSERT_EQ(s.size(), c.ticks.size() + 1);
    expect_segment(s[0], c.call.x1, c.call.y1, c.call.x2, c.call.y2, "axis line");
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
      const Tick& t = c.ticks[i];
      float f = t.major ? 1.0f : 0.5f;
      expect_segment(s[i + 1], t.x, t.y, t.x + f * c.tx, t.y + f * c.ty, "tick " + std::to_string(i + 1));
    }
    auto t = texts();
    ASSERT_EQ(t.size(), c.numbers.size() + 1);
    for (std::size_t i = 0; i < c.numbers.size(); ++i) expect_text(t[i], c.numbers[i], "number");
    expect_text(t.back(), c.label, "label");
    // A well-formed axis writes nothing to the console.
    EXPECT_EQ(output(), "");
  }
}

TEST_F(AxisDrawingTest, DrawingOrderSizesAndRestoredTextAttributes) {
  // Text attributes are set to values the routine does not use, so the checks after drawing show
  // that it puts back the caller's height, angle and justification.
  plt2blk.HTEXT = 0.3f;
  plt2blk.ATEXT = 30.0f;
  plt2blk.IJUSTTEXT = 1;
  AxisCall c;
  c.draw();
  // the line and every tick before the first text, then the numbers and the label
  std::size_t first_text = 0;
  while (first_text < calls().size() && calls()[first_text].op != DeviceCall::Op::Text) ++first_text;
  // Any Line recorded after the first Text would mean a tick was drawn after text had begun.
  for (std::size_t i = first_text; i < calls().size(); ++i) EXPECT_NE(calls()[i].op, DeviceCall::Op::Line) << i;
  auto h = text_sizes();
  // Only the first two heights are checked: the one set for the numbers and the one set for the
  // label.
  ASSERT_GE(h.size(), 2u);
  EXPECT_NEAR(h[0], 0.4f, 1e-6f);  // numbers 0.8 x walas
  EXPECT_NEAR(h[1], 0.5f, 1e-6f);  // label
  EXPECT_EQ(plt2blk.HTEXT, 0.3f);
  EXPECT_EQ(plt2blk.ATEXT, 30.0f);
  EXPECT_EQ(plt2blk.IJUSTTEXT, 1);
  // An in-range walas comes back unchanged in the caller's argument.
  EXPECT_EQ(c.walas, 0.5f);
}

// Increments and bounds that cannot be drawn as given: the warning lines,
// the number of ticks and the numbers written.
TEST_F(AxisDrawingTest, UnusableIncrementsAndCounts) {
  struct Case {
    std::string name;
    float wau1, wau2, waud;
    int nlabintk;
    std::vector<std::string> warning;
    std::size_t major_ticks;
    std::vector<std::string> numbers;
  };
  // "no increment" falls back to the whole span (10), giving 2 ticks. "wrong sign" takes the
  // opposite sign, giving 3. "equal bounds" draws no tick but still draws the label. "no step
  // between numbers" (nlabintk 0) draws all ticks, writes no numbers and gives no warning.
  const Case cases[] = {
      {"no increment", 0.0f, 10.0f, 0.0f, 1,
       {" Inconsistent annotation increment:", " initial value      =     0.000", " final   value      =    10.000",
        " increment          =     0.000", " => RESET increment =    10.000"},
       2, {"0", "10"}},
      {"wrong sign", 0.0f, 10.0f, -5.0f, 1,
       {" Inconsistent annotation increment:", " increment          =    -5.000", " => RESET increment =     5.000"},
       3, {"0", "5", "10"}},
      {"equal bounds", 3.0f, 3.0f, 1.0f, 1,
       {" Identical annotation bounds:", " initial value      =     3.000", " final   value      =     3.000",
        " increment          =     1.000", " => SKIPPING TICS"},
       0, {}},
      // 0 / 0 intervals: no tick count can be formed
      {"equal bounds, no increment", 3.0f, 3.0f, 0.0f, 1,
       {" Inconsistent annotation increment:", " => RESET increment =     0.000", " ntics =      0 < 1 ==> NO TICKMARKS"},
       0, {}},
      // 1e9 intervals: the increment is widened to a round 2e6, 500 intervals
      {"too many intervals", 0.0f, 1.0e9f, 1.0f, 250,
       {" Too many annotation tics:", " initial value      =   0.00000    ",
        " final   value      =  0.100000E+10", " increment          =   1.00000    ",
        " => RESET increment =  0.200000E+07"},
       501, {"0", "500000000", "1000000000"}},
      {"no step between numbers", 0.0f, 10.0f, 5.0f, 0, {}, 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    device.calls.clear();
    clear_output();
    AxisCall a;
    // With one sub-interval there are no sub-ticks, so every line after the axis line is a major
    // tick.
    a.nasubint = 1;
    a.wau1 = c.wau1;
    a.wau2 = c.wau2;
    a.waud = c.waud;
    a.nlabintk = c.nlabintk;
    a.draw();
    auto l = lines();
    EXPECT_TRUE(lines_in_order(l, c.warning));
    // lines_in_order passes on an empty list, so cases without a warning must also leave the
    // console silent.
    if (c.warning.empty()) {
      EXPECT_EQ(output(), "");
    }
    EXPECT_EQ(segments().size(), 1 + c.major_ticks);
    auto t = texts();
    ASSERT_EQ(t.size(), c.numbers.size() + 1);
    for (std::size_t i = 0; i < c.numbers.size(); ++i) EXPECT_EQ(t[i].text, c.numbers[i]);
    // The label is still drawn in every case, even when no tick or number is.
    expect_text(t.back(), {"Generic 0-10 axis", 7.0f, 2.8f, 0.0f, -2}, "label");
  }
}

// However large the span against its increment, an axis draws at most 1000
// major ticks: a larger count widens the increment by the round factor
// (1, 2 or 5 times a power of ten) that brings it below 1000 intervals. Each
// tick interval has at most 100 sub-intervals; a larger count draws none.
TEST_F(AxisDrawingTest, TickCountIsBounded) {
  struct Case {
    std::string name;
    float wau1, wau2, waud;
    int nasubint;
    std::size_t major_ticks, sub_ticks;
    std::string warning;
  };
  const Case cases[] = {
      // increments 2e8, 2e5 and 2e-27: 500 intervals
      {"bottom depth 1e11 by 10 m", 1300.0f, 99999999999.0f, 10.0f, 5, 501, 2000, " Too many annotation tics:"},
      {"bottom depth 1e8 by 10 m", 1300.0f, 1.0e8f, 10.0f, 5, 500, 2000, " Too many annotation tics:"},
      {"increment 1e-30 over 1", 0.0f, 1.0f, 1.0e-30f, 1, 501, 0, " Too many annotation tics:"},
      {"999 intervals kept", 0.0f, 999.0f, 1.0f, 1, 1000, 0, ""},
      {"2e9 sub-intervals", 0.0f, 10.0f, 5.0f, 2000000000, 3, 0, " => SKIPPING SUBTICS"},
      {"100 sub-intervals kept", 0.0f, 10.0f, 5.0f, 100, 3, 198, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    device.calls.clear();
    clear_output();
    AxisCall a;
    a.wau1 = c.wau1;
    a.wau2 = c.wau2;
    a.waud = c.waud;
    a.nasubint = c.nasubint;
    // With a number only at every 1000th tick, few numbers are written. The counts below look at
    // lines only.
    a.nlabintk = 1000;
    a.draw();
    std::size_t major = 0, sub = 0;
    auto s = segments();
    // The axis is horizontal, so a tick's length is its y extent. 0.15 cm separates 0.2 cm major
    // ticks from 0.1 cm sub-ticks.
    for (std::size_t i = 1; i < s.size(); ++i) (std::fabs(s[i].y2 - s[i].y1) > 0.15f ? major : sub) += 1;
    EXPECT_EQ(major, c.major_ticks);
    EXPECT_EQ(sub, c.sub_ticks);
    if (c.warning.empty())
      EXPECT_EQ(output(), "");
    else
      EXPECT_EQ(count_line(lines(), c.warning), 1);
  }
}

TEST_F(AxisDrawingTest, LabelHeightOutOfRangeIsResetInTheCallersValue) {
  AxisCall c;
  // The routine resets walas to 0.5 and writes that back into the caller's value. The warning
  // appears once for the numbers' height and once for the label's.
  c.walas = 2000.0f;
  c.draw();
  EXPECT_EQ(c.walas, 0.5f);
  EXPECT_EQ(count_line(lines(), " TEXT HEIGHT (cm) OUT OF RANGE:"), 2);  // the numbers' and the label's
}

TEST_F(AxisDrawingTest, TickMarksAndSubTicks) {
  const float orig[2] = {1.0f, 1.0f};
  const float step[2] = {0.0f, 3.0f};
  const float tick[2] = {-0.4f, 0.0f};
  // Two ticks from (1, 1) spaced by (0, 3), each drawn 0.4 cm toward -x. The two sub-ticks between
  // them are half as long, at y 2 and 3. One more sub-tick follows the last tick, at y 5.
  cmtic2(orig, step, tick, 0.5f, 2, 3, 1);
  auto s = segments();
  ASSERT_EQ(s.size(), 5u);
  expect_segment(s[0], 1.0f, 1.0f, 0.6f, 1.0f, "tick 1");
  expect_segment(s[1], 1.0f, 2.0f, 0.8f, 2.0f, "sub 1");
  expect_segment(s[2], 1.0f, 3.0f, 0.8f, 3.0f, "sub 2");
  expect_segment(s[3], 1.0f, 4.0f, 0.6f, 4.0f, "tick 2");
  expect_segment(s[4], 1.0f, 5.0f, 0.8f, 5.0f, "last sub");
  EXPECT_EQ(output(), "");

  device.calls.clear();
  // A tick count of 0 draws nothing and writes a framed warning instead.
  cmtic2(orig, step, tick, 0.5f, 0, 3, 1);
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(lines_in_order(lines(), {" ///          subroutine        cmtic2          ///",
                                       " ntics =      0 < 1 ==> NO TICKMARKS", " " + std::string(50, '/')}));
}

}  // namespace
