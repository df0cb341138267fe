/*
 * Checks the polar conversions xy2rt and xy2t against the anglerad constants: angles lie in (-pi,
 * pi], the origin maps to pi/2, and a negative zero y on the negative x axis still gives +pi.
 * Results must stay the same when outputs share storage with inputs, and xy2t must agree exactly
 * with the angle xy2rt gives. rt2xy, circle and arcirclerad are checked on sample points within a
 * small tolerance, including counts of 0, -1 and 1.
 */
#include <cmath>
#include <vector>

#include "math_fixture.h"

namespace {

using CoordinatesTest = MathTest;

constexpr float kPi = 3.1415927f;

TEST_F(CoordinatesTest, PolarAngleRule) {
  struct Case {
    float x, y;
    float r, t;
    float tol;  // 0: the angle is the stored constant itself
  };
  // The origin with either sign of zero gives pi/2 exactly, and (-3, -0) gives pi rather than -pi;
  // (3, -4) has r 5.
  const Case cases[] = {
      {1.0f, 0.0f, 1.0f, 0.0f, 0.0f},
      {0.0f, 2.0f, 2.0f, anglerad.pio2, 0.0f},
      {0.0f, -2.0f, 2.0f, -anglerad.pio2, 0.0f},
      {-1.0f, 0.0f, 1.0f, anglerad.pi, 0.0f},
      {0.0f, 0.0f, 0.0f, anglerad.pio2, 0.0f},
      {-0.0f, -0.0f, 0.0f, anglerad.pio2, 0.0f},
      {-3.0f, -0.0f, 3.0f, anglerad.pi, 0.0f},
      {1.0f, 1.0f, std::sqrt(2.0f), kPi / 4, 1e-6f},
      {-1.0f, 1.0f, std::sqrt(2.0f), 3 * kPi / 4, 1e-6f},
      {-1.0f, -1.0f, std::sqrt(2.0f), -3 * kPi / 4, 1e-6f},
      {3.0f, -4.0f, 5.0f, -0.92729522f, 1e-6f},
  };
  const int n = static_cast<int>(std::size(cases));
  std::vector<float> x, y;
  for (const auto& c : cases) {
    x.push_back(c.x);
    y.push_back(c.y);
  }
  std::vector<float> r(n), t(n), t_only(n);
  xy2rt(r.data(), t.data(), x.data(), y.data(), n);
  // The angle alone must equal xy2rt's angle bit for bit.
  xy2t(t_only.data(), x.data(), y.data(), n);
  for (int i = 0; i < n; ++i) {
    const auto& c = cases[i];
    EXPECT_FLOAT_EQ(r[i], c.r) << i;
    if (c.tol == 0.0f)
      EXPECT_EQ(t[i], c.t) << i;
    else
      EXPECT_NEAR(t[i], c.t, c.tol) << i;
    EXPECT_EQ(t_only[i], t[i]) << i;
    // Half-open range: -pi excluded, pi included.
    EXPECT_GT(t[i], -anglerad.pi) << i;
    EXPECT_LE(t[i], anglerad.pi) << i;
  }
  EXPECT_EQ(output(), "");
}

TEST_F(CoordinatesTest, JustBelowTheNegativeAxisIsJustAboveMinusPi) {
  // y = -0.0001 at x = -1 lies just below the negative axis, so t is about -pi + 0.0001, not pi.
  float x = -1.0f, y = -0.0001f, r, t;
  xy2rt(&r, &t, &x, &y, 1);
  EXPECT_GT(t, -anglerad.pi);
  EXPECT_NEAR(t, -anglerad.pi + 0.0001f, 1e-6f);
}

TEST_F(CoordinatesTest, ChangesInPlace) {
  float x[] = {-1.0f, 0.0f, 3.0f};
  float y[] = {0.0f, 0.0f, -4.0f};
  float r[3], t[3];
  xy2rt(r, t, x, y, 3);
  // r is written over x and t over y; the results must match the separate run.
  xy2rt(x, y, x, y, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x[i], r[i]) << i;
    EXPECT_EQ(y[i], t[i]) << i;
  }
  float a[] = {1.0f, -1.0f}, b[] = {3.0f, 4.0f}, t_only[2];
  xy2t(t_only, a, b, 2);
  xy2t(a, a, b, 2);
  EXPECT_EQ(a[0], t_only[0]);
  EXPECT_EQ(a[1], t_only[1]);

  // Polar back to Cartesian, x sharing storage with r and y with t.
  float pr[] = {2.0f, 1.0f, 5.0f};
  float pt[] = {0.0f, anglerad.pi, anglerad.pio2};
  float cx[3], cy[3];
  rt2xy(cx, cy, pr, pt, 3);
  rt2xy(pr, pt, pr, pt, 3);
  const float ex[] = {2.0f, -1.0f, 0.0f}, ey[] = {0.0f, 0.0f, 5.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pr[i], cx[i]) << i;
    EXPECT_EQ(pt[i], cy[i]) << i;
    EXPECT_NEAR(cx[i], ex[i], 1e-6f) << i;
    EXPECT_NEAR(cy[i], ey[i], 1e-6f) << i;
  }
}

struct Point {
  float x, y;
};

void expect_points(const float* x, const float* y, const std::vector<Point>& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(x[i], expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(y[i], expected[i].y, 1e-5f) << i;
  }
}

TEST_F(CoordinatesTest, CircleRunsCounterClockwiseAndCloses) {
  float x[5], y[5];
  // Five points on radius 2 around (1, -1): a quarter turn apart from angle 0, counter-clockwise,
  // the fifth back exactly at the first, (3, -1).
  circle(x, y, 5, 1.0f, -1.0f, 2.0f);
  expect_points(x, y, {{3.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -3.0f}, {3.0f, -1.0f}});
  EXPECT_EQ(x[0], 3.0f);
  EXPECT_EQ(y[0], -1.0f);
}

TEST_F(CoordinatesTest, ArcFromT1ToT2) {
  struct Case {
    float t1, t2;
    std::vector<Point> points;
  };
  // Three points go from t1 through the midpoint to t2; pi/2 to -pi/2 runs clockwise through 0,
  // and 5pi/2 to 3pi/2 gives the same points without the angles being reduced first.
  const Case cases[] = {
      {0.0f, kPi, {{2.0f, 0.0f}, {0.0f, 2.0f}, {-2.0f, 0.0f}}},
      {kPi / 2, -kPi / 2, {{0.0f, 2.0f}, {2.0f, 0.0f}, {0.0f, -2.0f}}},
      {5 * kPi / 2, 3 * kPi / 2, {{0.0f, 2.0f}, {2.0f, 0.0f}, {0.0f, -2.0f}}},
  };
  for (const auto& c : cases) {
    float x[3], y[3];
    arcirclerad(x, y, 3, 0.0f, 0.0f, 2.0f, c.t1, c.t2);
    expect_points(x, y, c.points);
  }
}

TEST_F(CoordinatesTest, SinglePointAndEmptyCounts) {
  float x[2] = {7.0f, 7.0f}, y[2] = {7.0f, 7.0f};
  // Counts 0 and -1 write nothing, so the 7s stay.
  circle(x, y, 0, 0.0f, 0.0f, 1.0f);
  arcirclerad(x, y, -1, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f);
  rt2xy(x, y, x, y, 0);
  xy2rt(x, y, x, y, 0);
  EXPECT_EQ(x[0], 7.0f);
  EXPECT_EQ(y[0], 7.0f);

  // With one point, circle gives angle 0, i.e. (1 + 3, 2), and arcirclerad gives the t1 point,
  // leaving x[1] untouched.
  circle(x, y, 1, 1.0f, 2.0f, 3.0f);
  EXPECT_EQ(x[0], 4.0f);
  EXPECT_EQ(y[0], 2.0f);
  arcirclerad(x, y, 1, 0.0f, 0.0f, 2.0f, kPi / 2, kPi);
  EXPECT_NEAR(x[0], 0.0f, 1e-6f);
  EXPECT_EQ(y[0], 2.0f);
  EXPECT_EQ(x[1], 7.0f);
}

}  // namespace
