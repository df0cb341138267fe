// The wall drawing of command 100: the samples folded into a half turn,
// the curves broken into runs with their console table, the markers,
// spikes and points, the drilled hole, the frame and the stamps; a depth
// window without data; the subplot it draws in.
#include <algorithm>
#include <string>
#include <vector>

#include "runinfo/runinfo.h"
#include "wall_fixture.h"

namespace {

constexpr float kHalfBit = 25.0825f / 2.0f;
constexpr float kTolerance = 1e-3f;

// Samples every 0.5 m from 1000 m, with the given P1Az, C1 and C2.
std::vector<DataLine> samples(const std::vector<float>& p1az, float c1 = 30.0f, float c2 = 25.0f) {
  std::vector<DataLine> data;
  for (std::size_t i = 0; i < p1az.size(); ++i) data.push_back({1000.0f + 0.5f * static_cast<float>(i), p1az[i], c1, c2});
  return data;
}

float radians(float degrees) { return degrees * 3.14159265f / 180.0f; }

class WallDrawing : public WallDrawingTest {
 protected:
  void SetUp() override {
    WallDrawingTest::SetUp();
    wellpara.ztop = 900.0f;
    wellpara.zbot = 1100.0f;
  }
  // Draws, expecting the depth window to hold data.
  void draw() { ASSERT_TRUE(draw_wall()); }
  // The texts drawn that are not stamp lines: the depth labels.
  std::vector<std::string> depth_labels() const {
    std::vector<std::string> labels;
    for (const DeviceCall* t : of(DeviceCall::Op::Text))
      if (t->text.size() < 12) labels.push_back(t->text);
    return labels;
  }
};

TEST_F(WallDrawing, FoldsEachAzimuthIntoItsHalfTurn) {
  load_samples(samples({179, 181, -180, -90, 0, 540, 359.9f}));
  draw_only(true, false, false, false, false, false);
  const int k[] = {0, 1, -2, -1, 0, 3, 1};
  const float drawn[] = {179, 1, 180, 90, 0, 0, 179.9f};
  for (float shift : {0.0f, 20.0f}) {
    wallplot2_memory.azshift = shift;
    draw();
    for (int i = 1; i <= 7; ++i) {
      EXPECT_EQ(welldat.IWD1(i, 1), k[i - 1]) << i;
      EXPECT_NEAR(welldat.RWD1(i, 9), radians(drawn[i - 1] + shift), 1e-5f) << i << " shift " << shift;
    }
  }
}

TEST_F(WallDrawing, CurvesBreakWhereTheHalfTurnChanges) {
  load_samples(samples({170, 179, 181, 190, 370, 200}));
  orthogonal(3);
  draw_only(true, true, false, false, false, false);
  draw();
  EXPECT_TRUE(lines_in_order(lines(), {kRule43, " |index|index|   depth|   depth|        loop|",
                                       " |initl|final|   initl|   final|        type|", kRule43,
                                       " |    1|    2|  1000.0|  1000.5|regular     |",
                                       " |    3|    4|  1001.0|  1001.5|regular     |",
                                       " |    5|    5|  1002.0|  1002.0|single point|",
                                       " |    6|    6|  1002.5|  1002.5|single point|", kRule43}));
  // Each run has its "Ci in" and its "Ci out" line, a single point too.
  EXPECT_EQ(lines_drawn(2, 2).size(), 4u);
  EXPECT_EQ(lines_drawn(2, 1).size(), 4u);
  // The second run: "Ci in" at the bit-size radius from 1 degree on, then
  // "Ci out" at C1 - bs/2.
  const DeviceCall& in = *lines_drawn(2, 2)[2];
  EXPECT_NEAR(user(in.x[0]), kHalfBit * std::cos(radians(1)), kTolerance);
  EXPECT_NEAR(user(in.y[0]), -kHalfBit * std::sin(radians(1)), kTolerance);
  EXPECT_NEAR(user(in.y[1]), -kHalfBit * std::sin(radians(10)), kTolerance);
  const DeviceCall& out = *lines_drawn(2, 2)[3];
  EXPECT_NEAR(user(out.x[0]), (30.0f - kHalfBit) * std::cos(radians(1)), kTolerance);
  // The table's rows only at output level 2.
  clear_output();
  iocom.LWITO(2) = false;
  draw();
  EXPECT_EQ(count_line(lines(), " |initl|final|   initl|   final|        type|"), 1);
  EXPECT_EQ(count_line(lines(), " |    1|    2|  1000.0|  1000.5|regular     |"), 0);
}

TEST_F(WallDrawing, SecondCaliperIsTurnedByNinetyDegreesInItsOwnColour) {
  load_samples(samples({10, 100}, 30.0f, 28.0f));
  orthogonal(3);
  wallplot2_memory.ic12 = 2;
  draw_only(false, true, false, false, false, false);
  draw();
  EXPECT_EQ(welldat.IWD1(1, 1), 0);
  EXPECT_EQ(welldat.IWD1(2, 1), 1);
  EXPECT_TRUE(lines_drawn(2, 1).empty());
  ASSERT_EQ(lines_drawn(4, 1).size(), 2u);
  const DeviceCall& first = *lines_drawn(4, 1)[0];
  EXPECT_NEAR(user(first.x[0]), (28.0f - kHalfBit) * std::cos(radians(100)), kTolerance);
  EXPECT_NEAR(user(first.y[0]), -(28.0f - kHalfBit) * std::sin(radians(100)), kTolerance);
}

TEST_F(WallDrawing, MarkersGoOnTheSaturatedOrUnsaturatedSamples) {
  // C1 of 30, 37 (the saturation value), 40 and 25: lines 2 and 3 saturated.
  std::vector<DataLine> data = samples({10, 20, 30, 40});
  const float c1[] = {30, 37, 40, 25};
  for (int i = 0; i < 4; ++i) data[static_cast<std::size_t>(i)][2] = c1[i];
  load_samples(data);
  orthogonal(3);
  struct Case {
    int icsat;
    bool cout, vec, pts;
    std::size_t markers;
  };
  const Case cases[] = {{0, true, true, false, 0}, {1, true, false, false, 2}, {2, true, false, false, 2},
                        {1, true, true, false, 4}, {1, false, false, true, 2}, {2, false, true, false, 2}};
  for (const Case& c : cases) {
    device.calls.clear();
    wallplot2_memory.icsat = c.icsat;
    draw_only(false, c.cout, c.vec, c.pts, false, false);
    draw();
    std::vector<const DeviceCall*> markers = of(DeviceCall::Op::Polygon);
    EXPECT_EQ(markers.size(), c.markers) << c.icsat << c.cout << c.vec << c.pts;
    // The first marker sits on the first sample marked: line 2 or line 1.
    if (markers.empty()) continue;
    int line = c.icsat == 1 ? 2 : 1;
    float r = c1[line - 1] - kHalfBit, t = radians(10.0f * static_cast<float>(line));
    auto [xmin, xmax] = std::minmax_element(markers[0]->x.begin(), markers[0]->x.end());
    EXPECT_NEAR(user(0.5f * (*xmin + *xmax)), r * std::cos(t), 0.01f) << c.icsat;
    EXPECT_EQ(markers[0]->fill_colour, 2);
  }
  EXPECT_EQ(welldat.IWD1(2, 2), 1);
  EXPECT_EQ(welldat.IWD1(4, 2), 0);
}

TEST_F(WallDrawing, SpikesRunFromTheCaliperToTheBitSizeCylinder) {
  // C1 equal to the bit size puts its point on the cylinder.
  load_samples(samples({0, 0}, 25.0825f));
  orthogonal(3);
  draw_only(false, false, true, false, false, false);
  draw();
  std::vector<const DeviceCall*> spikes = lines_drawn(2, 2);
  ASSERT_EQ(spikes.size(), 2u);
  EXPECT_NEAR(user(spikes[0]->x[0]), kHalfBit, kTolerance);
  EXPECT_NEAR(user(spikes[0]->x[1]), kHalfBit, kTolerance);
  // Points alone: a line from the Ci out point to itself.
  load_samples(samples({90}, 33.0f));
  device.calls.clear();
  draw_only(false, false, false, true, false, false);
  draw();
  spikes = lines_drawn(2, 2);
  ASSERT_EQ(spikes.size(), 1u);
  EXPECT_EQ(spikes[0]->x[0], spikes[0]->x[1]);
  EXPECT_EQ(spikes[0]->y[0], spikes[0]->y[1]);
  EXPECT_NEAR(user(spikes[0]->y[0]), -(33.0f - kHalfBit), kTolerance);
}

TEST_F(WallDrawing, DrilledHoleIsAHalfCircleEveryIbsincLines) {
  load_samples(samples({0, 10, 20, 30, 40, 50, 60}));
  draw_only(false, false, false, false, true, false);
  struct Case {
    int ibsinc;
    std::vector<int> lines;
  };
  const Case cases[] = {{1, {1, 2, 3, 4, 5, 6, 7}}, {3, {1, 4, 7}}, {6, {1, 7}}, {10, {1}}, {2147483647, {1}}};
  orthogonal(1);  // side view: y is the height of the circle
  for (const Case& c : cases) {
    device.calls.clear();
    wallplot2_memory.ibsinc = c.ibsinc;
    draw();
    std::vector<const DeviceCall*> circles = lines_drawn(1, 90);
    ASSERT_EQ(circles.size(), c.lines.size()) << c.ibsinc;
    for (std::size_t k = 0; k < circles.size(); ++k) {
      float z = -(1000.0f + 0.5f * static_cast<float>(c.lines[k] - 1)) * 0.5f;
      EXPECT_NEAR(user(circles[k]->y[45]), z, 0.01f) << c.ibsinc << " circle " << k;
    }
  }
  // In plan view, from the shift on over half a turn, all circles alike.
  orthogonal(3);
  wallplot2_memory.ibsinc = 1;
  wallplot2_memory.azshift = 90.0f;
  device.calls.clear();
  draw();
  std::vector<const DeviceCall*> circles = lines_drawn(1, 90);
  ASSERT_EQ(circles.size(), 7u);
  EXPECT_NEAR(user(circles[0]->x[0]), 0.0f, kTolerance);
  EXPECT_NEAR(user(circles[0]->y[0]), -kHalfBit, kTolerance);
  EXPECT_NEAR(user(circles[0]->x[89]), 0.0f, kTolerance);
  EXPECT_NEAR(user(circles[0]->y[89]), kHalfBit, kTolerance);
  EXPECT_EQ(circles[6]->x, circles[0]->x);
}

TEST_F(WallDrawing, FrameHasLabelledDepthTicksOnBothSidesAndAzimuthTicks) {
  load_samples(samples({0, 10, 20}));
  wellpara.ztop = 1000.0f;
  wellpara.zbot = 1030.0f;
  orthogonal(3);
  draw_only(false, false, false, false, false, true);
  draw();
  EXPECT_EQ(depth_labels(), (std::vector<std::string>{"1000", "1010", "1020", "1030", "1000", "1010", "1020", "1030"}));
  // 2 x 4 depth ticks, 7 azimuth ticks at the top and 7 at the bottom.
  std::vector<const DeviceCall*> ticks = lines_drawn(1, 2);
  ASSERT_EQ(ticks.size(), 22u);
  EXPECT_NEAR(user(ticks[0]->x[0]), 1.4f * kHalfBit, kTolerance);
  EXPECT_NEAR(user(ticks[0]->x[1]), 1.52f * kHalfBit, kTolerance);
  EXPECT_NEAR(user(ticks[4]->x[1]), -1.52f * kHalfBit, kTolerance);
  EXPECT_NEAR(user(ticks[8]->x[0]), 0.96f * kHalfBit, kTolerance);   // top, 0 degrees, inward
  EXPECT_NEAR(user(ticks[8]->x[1]), 0.84f * kHalfBit, kTolerance);
  EXPECT_NEAR(user(ticks[21]->x[1]), -1.16f * kHalfBit, kTolerance);  // bottom, 180 degrees, outward
  std::vector<const DeviceCall*> texts = of(DeviceCall::Op::Text);
  const DeviceCall& right = **std::find_if(texts.begin(), texts.end(), [](auto* t) { return t->text == "1000"; });
  EXPECT_NEAR(user(right.x[0]), 1.52f * kHalfBit + 1.0f, kTolerance);
  EXPECT_EQ(right.justification, -5);
  const DeviceCall& left = *texts.back();
  EXPECT_NEAR(user(left.x[0]), -1.52f * kHalfBit - 1.0f, kTolerance);
  EXPECT_EQ(left.justification, -7);
  EXPECT_EQ(plt2blk.IJUSTTEXT, -1);
}

TEST_F(WallDrawing, DepthTicksEndWhateverTheWindowAndStep) {
  load_samples(samples({0, 10, 20}));
  orthogonal(3);
  draw_only(false, false, false, false, false, true);
  struct Case {
    float ztop, zbot, dzinc;
    std::size_t ticks;
    bool warned;
    std::string first_label;
  };
  const Case cases[] = {
      {1030.7f, 1000.0f, 10.0f, 1, false, "1030"},  // reversed window: the top tick only
      {1000.0f, 1030.0f, 1e-5f, 1, true, "1000"},   // a step that does not move the depth
      {1000.0f, 1030.0f, 1e-3f, 10000, true, "1000"},
  };
  for (const Case& c : cases) {
    device.calls.clear();
    clear_output();
    wellpara.ztop = c.ztop;
    wellpara.zbot = c.zbot;
    wallplot2_memory.dzinc = c.dzinc;
    draw();
    EXPECT_EQ(lines_drawn(1, 2).size(), 2 * c.ticks + 14) << c.dzinc;
    EXPECT_EQ(count_line(lines(), " TOO MANY DEPTH TICKS"), c.warned ? 1 : 0) << c.dzinc;
    EXPECT_EQ(depth_labels().size(), 2 * c.ticks) << c.dzinc;
    EXPECT_EQ(depth_labels().front(), c.first_label) << c.dzinc;
  }
  EXPECT_TRUE(lines_in_order(lines(), {" TOO MANY DEPTH TICKS", " depth axis increment =  0.10000E-02",
                                       " => DRAWING THE FIRST  10000"}));
}

TEST_F(WallDrawing, StampsShowTheWindowTheHoleAndTheSettings) {
  load_samples(samples({0, 10, 20, 30, 40, 50, 60}));
  wellpara.ztop = 1000.5f;
  wellpara.zbot = 1002.0f;
  wallplot2_memory.icsat = 2;
  wallplot2_memory.ibsinc = 12;
  wallplot2_memory.zorig = 990.0f;
  wallplot2_memory.azshift = -12.5f;
  plt2blk.IJUSTTEXT = 6;
  plt2blk.ATEXT = 30.0f;
  draw();
  std::vector<std::string> texts;
  for (const DeviceCall* t : of(DeviceCall::Op::Text)) texts.push_back(t->text);
  for (const char* line : {"Depth init = 1000.50 final = 1002.00 inc = 0.50", "BS = 25.083 C1Sat = 37.000 C2Sat = 37.000",
                           "Origin depth = 990.00 Azimuth Shift = -12.5", "Symbols on unsaturated calipers",
                           "Bit size hole increment = 12"})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), padded(line, 50)), 1) << line;
  EXPECT_EQ(std::count(texts.begin(), texts.end(), padded("File name: wall100.txt", 60)), 1);
  EXPECT_EQ(runinfo3com.CMNDNB, 100);
  EXPECT_EQ(plt2blk.IJUSTTEXT, 6);
  EXPECT_EQ(plt2blk.ATEXT, 0.0f);
}

TEST_F(WallDrawing, WindowWithoutDataSkipsThePlot) {
  load_samples(samples({0, 10}));
  wellpara.ztop = 2000.0f;
  wellpara.zbot = 3000.0f;
  EXPECT_FALSE(draw_wall());
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(lines_in_order(lines(), {kSlashRule, warning_name_line("wallplot   "), " DATA OUT OF RANGE",
                                       " => SKIPPING PLOT", kSlashRule}));
  // A type without data lines.
  load_samples({});
  clear_output();
  EXPECT_FALSE(draw_wall());
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(lines_in_order(lines(), {" INDICES PROBLEM OR FAILED SEARCH", " => SKIPPING PLOT"}));
}

TEST_F(WallDrawing, NaturalPerspectiveBreaksTheCurveBehindTheEye) {
  // At the origin depth, the start-up view point (-10, -10, 10) lies
  // beside the wall: the wide sample at 170 degrees is behind it.
  load_samples(samples({10, 170, 20}, 40.0f));
  wallplot2_memory.zorig = 1000.0f;
  projcatype.type = 2;
  draw_only(false, true, false, false, false, false);
  draw();
  std::vector<const DeviceCall*> out = lines_drawn(2, 3);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(std::isfinite(out[0]->x[0]) && std::isfinite(out[0]->x[2]));
  EXPECT_TRUE(std::isnan(out[0]->x[1]) && std::isnan(out[0]->y[1]));
}

TEST_F(WallDrawing, DrawsInSubplotOneWhateverWasCurrent) {
  load_samples(samples({0, 10}));
  int isub = 28;
  ssubplot(isub, 1);
  draw();
  EXPECT_EQ(plt1blk.ISUBCUR, 1);
}

}  // namespace
