/*
 * Tests two float reductions against tables of exact results: moducr folds each value into a
 * window of one period centred on zero, and modulro into a window of one period that starts at an
 * origin. The helper check runs every table twice, once into a separate array and once in place,
 * and both results must match. The last test shows that a zero or a negative count writes nothing.
 */
#include <vector>

#include "math/math.h"
#include "gtest/gtest.h"

namespace {

// One table row: the input x and the exact result y the reduction must give for it.
struct Case {
  float x, y;
};

// Reduces the column into a separate array and in place; both must agree
// with the table.
template <typename Reduce>
void check(const std::vector<Case>& cases, Reduce reduce) {
  // x starts empty and is filled by push_back, while y is sized up front because reduce writes
  // into it through data().
  std::vector<float> x, y(cases.size());
  for (const auto& c : cases) x.push_back(c.x);
  const int n = static_cast<int>(cases.size());
  reduce(y.data(), x.data(), n);
  // The in-place call must come second: it overwrites x, and the out-of-place call before it needs
  // the original inputs.
  reduce(x.data(), x.data(), n);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Streaming the input names the failing row. Exact equality works because every expected
    // result is exactly representable.
    EXPECT_EQ(y[i], cases[i].y) << cases[i].x;
    EXPECT_EQ(x[i], cases[i].y) << cases[i].x << " in place";
  }
}

TEST(Modulo, CentredReduction) {
  // The window is (-180, 180]: 180 and -180 both give 180, 190 gives -170 and 725 gives 5.
  // EXPECT_EQ also accepts +0.0 for -0.0, so the sign of zero is not checked.
  check({{180, 180},
         {-180, 180},
         {190, -170},
         {-190, 170},
         {360, 0},
         {540, 180},
         {-540, 180},
         {-360, 0},
         {270, -90},
         {-10, -10},
         {725, 5},
         {-0.0f, -0.0f}},
        [](float* y, const float* x, int n) { moducr(y, x, 360.0f, n); });
}

TEST(Modulo, ReductionFromAnOrigin) {
  // Period 180 from origin 0 gives [0, 180): 180 and -180 both give 0, and -370 gives 170.
  check({{190, 10}, {180, 0}, {-10, 170}, {-180, 0}, {0, 0}, {179.5f, 179.5f}, {-370, 170}},
        [](float* y, const float* x, int n) { modulro(y, x, 180.0f, 0.0f, n); });
  // From origin -90 the window is [-90, 90): 90, 270 and -270 all give -90, and 89 stays.
  check({{-90, -90}, {90, -90}, {100, -80}, {-100, 80}, {270, -90}, {-270, -90}, {89, 89}},
        [](float* y, const float* x, int n) { modulro(y, x, 180.0f, -90.0f, n); });
  // Period 360 from origin 10 gives [10, 370): 0 becomes 360, -1 becomes 359 and 725 becomes 365.
  check({{0, 360}, {720, 360}, {359, 359}, {-1, 359}, {725, 365}},
        [](float* y, const float* x, int n) { modulro(y, x, 360.0f, 10.0f, n); });
}

TEST(Modulo, EmptyCountsWriteNothing) {
  float x[1] = {400.0f};
  // 400 lies outside the window, so any write by either call, with count 0 or -3, would change
  // x[0].
  moducr(x, x, 360.0f, 0);
  modulro(x, x, 360.0f, 0.0f, -3);
  EXPECT_EQ(x[0], 400.0f);
}

}  // namespace
