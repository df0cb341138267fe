/*
 * Tests of the point converters between user units, centimetres and device units in the plot
 * state. Each converter writes output x and y arrays from input x and y arrays for a given number
 * of points. The cases pin that centimetres map to the device the same way in every subplot, the
 * numbers of the default mapping, that converting in place matches converting into new arrays,
 * that zero or negative counts write nothing, the round trip through centimetres, and the order of
 * the single-precision additions.
 */
#include <cmath>
#include <vector>

#include "plot_fixture.h"

namespace {

using ConversionsTest = PlotTest;

using PointConverter = void (*)(float*, float*, const float*, const float*, int);

struct Converter {
  const char* name;
  PointConverter convert;
};

// Lets each test run the same checks over all four converters in one loop.
const Converter kConverters[] = {{"cm2de", cm2de}, {"us2cm", us2cm}, {"cm2us", cm2us}, {"us2de", us2de}};

// A rotated and sheared mapping in subplot k with the plot file open.
void set_sheared_mapping(int k) {
  ssubplot(k, 1);
  float xcm0 = 3.5f, ycm0 = -1.25f, xx = 0.8f, xy = -0.6f, yx = 0.7f, yy = 1.3f;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
}

TEST_F(ConversionsTest, CentimetresGiveTheSameDevicePointInEverySubplot) {
  open_plot_file();
  float w = -1.0f;
  lengthcm2de(w, 1.0f);
  // 28.35 device units per centimetre, whatever user mapping the subplot holds.
  EXPECT_EQ(w, 28.35f);
  for (int k = 1; k <= kMaxSubplots; ++k) {
    set_sheared_mapping(k);
    float x = 1.0f, y = 1.0f;
    cm2de(&x, &y, &x, &y, 1);
    EXPECT_EQ(x, 28.35f) << k;
    EXPECT_EQ(y, 28.35f) << k;
    lengthcm2de(w, 2.0f);
    EXPECT_EQ(w, 56.7f) << k;
  }
}

// Code 5 installs the default mapping: an identity matrix with offset -10, and 28.35 device units
// per unit with offset 283.5. So (1, -1) becomes 283.5 + 28.35 = 311.85 and 283.5 - 28.35 =
// 255.15.
TEST_F(ConversionsTest, DefaultOffsetAndMatrixMapping) {
  open_plot_file();
  select(1);
  float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 5);
  expect_matrix(plt1blk.CMTOUS(1), rows22(1, 0, 0, 1), "CMTOUS");
  EXPECT_EQ(plt1blk.CM0TOUS(1, 1), -10.0f);
  EXPECT_EQ(plt1blk.CM0TOUS(2, 1), -10.0f);
  expect_matrix(plt1blk.USTODE(1), rows22(28.35f, 0, 0, 28.35f), "USTODE");
  EXPECT_EQ(plt1blk.US0TODE(1, 1), 283.5f);
  EXPECT_EQ(plt1blk.US0TODE(2, 1), 283.5f);
  float x[2] = {0, 1}, y[2] = {0, -1};
  us2de(x, y, x, y, 2);
  EXPECT_EQ(x[0], 283.5f);
  EXPECT_EQ(y[0], 283.5f);
  EXPECT_EQ(x[1], 311.85f);
  EXPECT_EQ(y[1], 255.15f);
}

TEST_F(ConversionsTest, ConvertingInPlaceEqualsConvertingIntoNewArrays) {
  open_plot_file();
  set_sheared_mapping(13);
  const std::vector<float> xs = {0.0f, 1.5f, -2.25f, 100.0f, 0.1f, -7.3f, 3.3e3f};
  const std::vector<float> ys = {0.0f, -4.0f, 0.75f, -50.5f, 0.2f, 12.9f, -1.7e2f};
  const int n = static_cast<int>(xs.size());
  for (const auto& c : kConverters) {
    std::vector<float> xo(xs.size()), yo(ys.size());
    c.convert(xo.data(), yo.data(), xs.data(), ys.data(), n);
    std::vector<float> x = xs, y = ys;
    c.convert(x.data(), y.data(), x.data(), y.data(), n);
    EXPECT_EQ(x, xo) << c.name;
    EXPECT_EQ(y, yo) << c.name;
    // Checks the mapping really moves the points, so an identity mapping could not pass the
    // in-place comparison.
    EXPECT_NE(xo, xs) << c.name;
  }
}

TEST_F(ConversionsTest, NoPointsLeaveTheOutputUntouched) {
  open_plot_file();
  set_sheared_mapping(2);
  for (const auto& c : kConverters) {
    for (int n : {0, -3}) {
      float x[2] = {5, 6}, y[2] = {7, 8};
      const float in[2] = {1, 2};
      c.convert(x, y, in, in, n);
      EXPECT_EQ(x[0], 5.0f) << c.name;
      EXPECT_EQ(x[1], 6.0f) << c.name;
      EXPECT_EQ(y[0], 7.0f) << c.name;
      EXPECT_EQ(y[1], 8.0f) << c.name;
    }
  }
}

// The tolerance grows with the point's size, since single-precision error grows with magnitude.
TEST_F(ConversionsTest, CentimetresBackToUserUnitsRecoverThePoints) {
  set_sheared_mapping(30);
  const float xu[4] = {0.0f, 10.0f, -3.5f, 250.0f};
  const float yu[4] = {0.0f, -10.0f, 7.25f, 0.5f};
  float x[4], y[4];
  us2cm(x, y, xu, yu, 4);
  cm2us(x, y, x, y, 4);
  for (int i = 0; i < 4; ++i) {
    float tolerance = 1e-5f * (1.0f + std::fabs(xu[i]) + std::fabs(yu[i]));
    EXPECT_NEAR(x[i], xu[i], tolerance) << i;
    EXPECT_NEAR(y[i], yu[i], tolerance) << i;
  }
}

TEST_F(ConversionsTest, TheOffsetIsAddedAfterTheFirstProduct) {
  // x' = (xx x + x0) + xy y: 1e8 + 4 rounds back to 1e8 in single precision,
  // so the sum is 0; adding the offset last would give 4.
  select(1);
  float xcm0 = 4, ycm0 = 8, xx = 1, xy = 1, yx = 0, yy = 1;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  float x = 1e8f, y = -1e8f;
  us2cm(&x, &y, &x, &y, 1);
  EXPECT_EQ(x, 0.0f);
  // y = 0·1e8 + 8 - 1e8 = -99999992, exact because floats near 1e8 are 8 apart.
  EXPECT_EQ(y, -99999992.0f);
}

}  // namespace
