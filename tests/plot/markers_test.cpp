// Marker symbols: the paths each code draws, their shape and size in
// device units.
#include <algorithm>
#include <cmath>

#include "plot/drawing.h"
#include "support/drawing_fixture.h"
#include "support/plot_file_fixture.h"

namespace {

using MarkersTest = DrawingTest;
using Op = DeviceCall::Op;

// Tolerance for positions computed with single-precision sines.
constexpr float kTol = 2.0e-4f;

// A marker code and the paths it draws per point: the operation and the
// number of points of each.
struct MarkerCase {
  // The paths for one point, in drawing order. A call with n points repeats this list n times.
  int code;
  std::vector<std::pair<Op, int>> paths;
};

// A circle is 20 points whose last repeats the first. The filled one sends the same points as a
// polygon.
const std::pair<Op, int> kCircle{Op::Line, 20};
const std::pair<Op, int> kFilledCircle{Op::Polygon, 20};
const std::pair<Op, int> kTwoPoints{Op::Line, 2};

// Negative codes fill, sending Polygon where the positive code sends Line. Codes 18, 19, 24, 39,
// 41 and 1000000 fall back to the circle. As codes 3, 4 and 9 show, code n of 3 to 9 draws n + 1
// points.
TEST_F(MarkersTest, EveryCodeDrawsItsPaths) {
  const MarkerCase cases[] = {
      {0, {kCircle}},          {1, {kCircle}},        {2, {kCircle}},        {-1, {kFilledCircle}},
      {-2, {kFilledCircle}},   {3, {{Op::Line, 4}}},  {-3, {{Op::Polygon, 4}}}, {4, {{Op::Line, 5}}},
      {9, {{Op::Line, 10}}},   {-9, {{Op::Polygon, 10}}}, {10, {kTwoPoints}},  {11, {kTwoPoints}},
      {12, {kTwoPoints}},      {13, {kTwoPoints, kTwoPoints}},                {14, {kTwoPoints, kTwoPoints}},
      {15, {kTwoPoints, kTwoPoints, kTwoPoints}}, {16, {kTwoPoints, kTwoPoints, kTwoPoints}},
      {17, {kTwoPoints, kTwoPoints, kTwoPoints, kTwoPoints, kTwoPoints}},
      {20, {kCircle, kTwoPoints}},                {-20, {kFilledCircle, kTwoPoints}},
      {21, {kCircle, kTwoPoints}},                {22, {kCircle, kTwoPoints}},
      {23, {kCircle, kTwoPoints, kTwoPoints}},    {-23, {kFilledCircle, kTwoPoints, kTwoPoints}},
      {40, {{Op::Line, 5}}},   {-40, {{Op::Polygon, 5}}}, {18, {kCircle}},    {19, {kCircle}},
      {24, {kCircle}},         {39, {kCircle}},       {41, {kCircle}},       {-41, {kFilledCircle}},
      {1000000, {kCircle}},
  };
  float x[2] = {1.0f, -2.0f};
  float y[2] = {0.5f, 3.0f};
  for (const MarkerCase& c : cases) {
    for (int sign : {1, -1}) {
      // Codes 10 to 17 draw lines only, whatever their sign.
      if (sign == -1 && (c.code < 10 || c.code > 17)) continue;
      device.calls.clear();
      plt2blk.ITYPSYMB = sign * c.code;
      ussymbol(x, y, 2);
      SCOPED_TRACE("code " + std::to_string(sign * c.code));
      // Asserting stops a case with the wrong count before the loop indexes past the calls.
      ASSERT_EQ(calls().size(), 2 * c.paths.size());
      for (std::size_t i = 0; i < calls().size(); ++i) {
        // Both points draw the same list, so the index wraps every c.paths.size() calls.
        const auto& expected = c.paths[i % c.paths.size()];
        EXPECT_EQ(calls()[i].op, expected.first) << "path " << i;
        EXPECT_EQ(calls()[i].x.size(), static_cast<std::size_t>(expected.second)) << "path " << i;
      }
    }
  }
}

// The centre of the markers of the tests below: user (1, 2) is device
// (311.85, 340.2).
struct Centre {
  float x = 0.0f;
  float y = 0.0f;
  Centre() {
    float xu = 1.0f, yu = 2.0f;
    // Through us2de, so the centre follows whatever mapping the fixture has current.
    us2de(&x, &y, &xu, &yu, 1);
  }
};

// Draws the current marker at user (1, 2).
void draw_one() {
  float x = 1.0f, y = 2.0f;
  ussymbol(&x, &y, 1);
}

TEST_F(MarkersTest, CircleOfDefaultSizeHasRadius567AndStartsAtAngleZero) {
  Centre c;
  draw_one();
  ASSERT_EQ(calls().size(), 1u);
  const DeviceCall& path = calls()[0];
  ASSERT_EQ(path.x.size(), 20u);
  // At 28.35 device units per cm, 5.67 is a radius of 0.2 cm.
  EXPECT_NEAR(path.x[0], c.x + 5.67f, kTol);
  // Angle zero has a sine of exactly 0, so the y is compared exactly.
  EXPECT_EQ(path.y[0], c.y);
  for (std::size_t j = 0; j < 20; ++j)
    EXPECT_NEAR(std::hypot(path.x[j] - c.x, path.y[j] - c.y), 5.67f, kTol) << "point " << j;
  // The last point repeats the first, closing the outline.
  EXPECT_NEAR(path.x[19], path.x[0], kTol);
  EXPECT_NEAR(path.y[19], path.y[0], kTol);
  EXPECT_GT(path.y[1], c.y);  // counter-clockwise
}

// A regular polygon: its corners (offsets as multiples of the radius) in
// drawing order.
struct PolygonCase {
  int code;
  std::vector<std::pair<float, float>> corners;
};

// Code 3 to 9 polygons start at the top (0, 1) and go counter-clockwise. h is sin 60 degrees. Code
// 40 is a square with corners at 45 degrees (d = sqrt(1/2)), while code 4 stands on a corner.
TEST_F(MarkersTest, RegularPolygonsAndTheSquareHaveTheirCorners) {
  const float h = 0.8660254f;
  const float d = 0.70710677f;
  const PolygonCase cases[] = {
      {3, {{0.0f, 1.0f}, {-h, -0.5f}, {h, -0.5f}, {0.0f, 1.0f}}},
      {4, {{0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}},
      {6, {{0.0f, 1.0f}, {-h, 0.5f}, {-h, -0.5f}, {0.0f, -1.0f}, {h, -0.5f}, {h, 0.5f}, {0.0f, 1.0f}}},
      {40, {{d, d}, {-d, d}, {-d, -d}, {d, -d}, {d, d}}},
  };
  Centre c;
  // A size of 2.0 gives a radius of 28.35, which is 1 cm on the device.
  plt2blk.SSYMB = 2.0f;  // radius 28.35
  const float r = 28.35f;
  for (const PolygonCase& p : cases) {
    device.calls.clear();
    plt2blk.ITYPSYMB = p.code;
    draw_one();
    ASSERT_EQ(calls().size(), 1u);
    const DeviceCall& path = calls()[0];
    ASSERT_EQ(path.x.size(), p.corners.size()) << p.code;
    for (std::size_t j = 0; j < p.corners.size(); ++j) {
      // The tolerance is looser than kTol, since errors scale with the larger radius.
      EXPECT_NEAR(path.x[j], c.x + r * p.corners[j].first, 1.0e-3f) << p.code << " corner " << j;
      EXPECT_NEAR(path.y[j], c.y + r * p.corners[j].second, 1.0e-3f) << p.code << " corner " << j;
    }
  }
}

// A segment's ends as offsets from the centre, in multiples of the radius.
struct Segment {
  float x0, y0, x1, y1;
};

struct SegmentsCase {
  int code;
  // Code 10, and 20 after its circle, draw a segment of zero length, which is a dot.
  std::vector<Segment> segments;  // after the circle for codes 20 to 23
};

TEST_F(MarkersTest, BarsCrossesStarsAndSpokes) {
  const float h = 0.8660254f;
  const float d = 0.70710677f;
  // Code 17 spokes go 72 degrees apart, at -54, 18, 90, 162 and 234 degrees.
  const float c54 = 0.58778524f, s54 = 0.80901700f, c18 = 0.95105652f, s18 = 0.30901699f;
  const SegmentsCase cases[] = {
      {10, {{0, 0, 0, 0}}},
      {11, {{-1, 0, 1, 0}}},
      {12, {{0, -1, 0, 1}}},
      {13, {{-1, 0, 1, 0}, {0, -1, 0, 1}}},
      {14, {{d, d, -d, -d}, {-d, d, d, -d}}},
      {15, {{h, 0.5f, -h, -0.5f}, {0, 1, 0, -1}, {-h, 0.5f, h, -0.5f}}},
      {16, {{0, 0, h, -0.5f}, {0, 0, 0, 1}, {0, 0, -h, -0.5f}}},
      {17, {{0, 0, c54, -s54}, {0, 0, c18, s18}, {0, 0, 0, 1}, {0, 0, -c18, s18}, {0, 0, -c54, -s54}}},
      {20, {{0, 0, 0, 0}}},
      {21, {{-1, 0, 1, 0}}},
      {22, {{0, -1, 0, 1}}},
      {23, {{0, -1, 0, 1}, {-1, 0, 1, 0}}},
  };
  Centre c;
  plt2blk.SSYMB = 2.0f;
  const float r = 28.35f;
  for (const SegmentsCase& s : cases) {
    device.calls.clear();
    plt2blk.ITYPSYMB = s.code;
    draw_one();
    // Codes 20 and above draw their circle first, so the segments start at the second call.
    std::size_t first = s.code >= 20 ? 1 : 0;
    ASSERT_EQ(calls().size(), first + s.segments.size()) << s.code;
    for (std::size_t j = 0; j < s.segments.size(); ++j) {
      const DeviceCall& path = calls()[first + j];
      const Segment& g = s.segments[j];
      ASSERT_EQ(path.x.size(), 2u);
      EXPECT_NEAR(path.x[0], c.x + r * g.x0, 1.0e-3f) << s.code << " segment " << j;
      EXPECT_NEAR(path.y[0], c.y + r * g.y0, 1.0e-3f) << s.code << " segment " << j;
      EXPECT_NEAR(path.x[1], c.x + r * g.x1, 1.0e-3f) << s.code << " segment " << j;
      EXPECT_NEAR(path.y[1], c.y + r * g.y1, 1.0e-3f) << s.code << " segment " << j;
    }
  }
}

TEST_F(MarkersTest, MarkerHasTheSameSizeInSubplotsOfDifferentScales) {
  plt2blk.ITYPSYMB = 4;
  draw_one();
  int k = 2;
  ssubplot(k, 1);
  // Scales of 0.01 and 250 cm per unit are very unequal, yet the marker's shape must not change:
  // its size is set in device units.
  float xcm0 = 3.0f, ycm0 = 4.0f, xx = 0.01f, xy = 0.0f, yx = 0.0f, yy = 250.0f;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  draw_one();
  ASSERT_EQ(calls().size(), 2u);
  for (std::size_t j = 0; j < 5; ++j) {
    EXPECT_NEAR(calls()[1].x[j] - calls()[1].x[0], calls()[0].x[j] - calls()[0].x[0], kTol);
    EXPECT_NEAR(calls()[1].y[j] - calls()[1].y[0], calls()[0].y[j] - calls()[0].y[0], kTol);
  }
  // Only its position moves.
  EXPECT_NE(calls()[1].x[0], calls()[0].x[0]);
}

TEST_F(MarkersTest, NoPointsDrawNothing) {
  float x = 1.0f;
  ussymbol(&x, &x, 0);
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(output().empty());
}

// Every marker code, filled and hollow, in a real plot file.
using MarkersFileTest = PlotFileTest;

TEST_F(MarkersFileTest, EveryMarkerRendersInThePlotFile) {
  open_plot();
  // The device mapping is derived only while this flag is set, so it must be set before the window
  // is set up.
  iocom.lplotopen = true;
  int k = 1;
  ssubplot(k, 1);
  float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 5);
  const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 40, 41};
  float x = -8.0f;
  for (int code : codes) {
    float y = -8.0f;
    for (int sign : {1, -1}) {
      plt2blk.ITYPSYMB = sign * code;
      ussymbol(&x, &y, 1);
      y += 1.0f;
    }
    x += 0.7f;
  }
  iocom.lplotopen = false;
  std::vector<std::string> body = close_plot_body();
  // The 15 filled shapes are the negatives of 1 to 9, 20 to 23, 40 and 41. The negative of 0 is 0,
  // and 10 to 17 draw lines either way.
  EXPECT_EQ(std::count(body.begin(), body.end(), "closepath gsave"), 15);
}

}  // namespace
