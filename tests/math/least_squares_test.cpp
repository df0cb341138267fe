/*
 * Checks lstsq1, which fits y = a1 x + b1 to n points and must give exact float values on small
 * cases. With no spread in x, including one point or none, it prints a warning frame with its sums
 * and inputs, sets a1 to 1e10 and b1 to 0, and waits for a return.
 */
#include <vector>

#include "math_fixture.h"

namespace {

using LeastSquaresTest = MathTest;

TEST_F(LeastSquaresTest, StraightLines) {
  struct Case {
    std::vector<float> x, y;
    float a1, b1;
  };
  // e.g. x 0, 2, 4 and y 0, 2, 1: the means are 2 and 1, the sum of (x-2)(y-1) is 2 and of (x-2)^2
  // is 8, so a1 = 0.25 and b1 = 1 - 0.25 * 2 = 0.5.
  const Case cases[] = {
      {{0, 1, 2}, {1, 3, 5}, 2.0f, 1.0f},
      {{1, 2, 3, 4}, {3.5f, 3, 2.5f, 2}, -0.5f, 4.0f},
      {{-1, 1}, {2, 2}, 0.0f, 2.0f},
      {{0, 2, 4}, {0, 2, 1}, 0.25f, 0.5f},
  };
  for (const auto& c : cases) {
    float a1 = -99, b1 = -99;
    lstsq1(a1, b1, c.x.data(), c.y.data(), static_cast<int>(c.x.size()));
    EXPECT_EQ(a1, c.a1);
    EXPECT_EQ(b1, c.b1);
  }
  EXPECT_EQ(output(), "");
}

const std::string kSlashes = " " + std::string(50, '/');

TEST_F(LeastSquaresTest, NoSpreadInXWarnsAndSetsTheAgreedValues) {
  const float x[] = {2, 2, 2}, y[] = {2, 4, 6};
  float a1 = -99, b1 = -99;
  // One blank line answers the pause at the end of the frame.
  input("\n");
  lstsq1(a1, b1, x, y, 3);
  EXPECT_EQ(a1, 1e10f);
  EXPECT_EQ(b1, 0.0f);
  // sig(x) 6 and sig(y) 12 are the plain sums 2+2+2 and 2+4+6.
  const std::vector<std::string> expected = {
      kSlashes,
      " ///          subroutine   lstsq1               ///",
      " ///                  WARNING                   ///",
      kSlashes,
      " sig(tt) = 0",
      "  t = x - xm",
      "  sig(x)  =            6.00000",
      "  sig(y)  =           12.00000",
      "  sig(tt) =            0.00000",
      "  sig(ty) =            0.00000",
      " Input parameters:",
      "  n    =      3",
      "  x(1) =            2.00000",
      "  y(1) =            2.00000",
      "  x(n) =            2.00000",
      "  y(n) =            6.00000",
      " ==> SETTING:",
      "  a1 =  10000000000.00000",
      "  b1 =            0.00000",
      " ===> HIT RETURN TO CONTINUE",
      kSlashes,
  };
  EXPECT_EQ(lines(), expected);
}

TEST_F(LeastSquaresTest, OnePointOrNoneHasNoSpreadEither) {
  const float x[] = {3}, y[] = {4};
  for (int n : {1, 0}) {
    clear_output();
    float a1 = -99, b1 = -99;
    lstsq1(a1, b1, x, y, n);
    EXPECT_EQ(a1, 1e10f) << n;
    EXPECT_EQ(b1, 0.0f) << n;
    EXPECT_NE(output().find(" sig(tt) = 0"), std::string::npos) << n;
    // The x(1) line appears only when n is 1.
    EXPECT_EQ(output().find("x(1)") != std::string::npos, n == 1) << n;
  }
}

}  // namespace
