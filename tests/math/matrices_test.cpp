/*
 * Checks the 2 by 2 determinant and inverse and the general matrix-vector and matrix-matrix
 * products on arrays written column-major. The inverse and the products must give the same result
 * when the output shares storage with an operand. A singular matrix makes m22invert print a report
 * and ask whether to stop; on no both arrays stay unchanged, on yes it throws RunStop with status
 * 1. Tests that read the console use the MathTest fixture, the plain TEST cases need none.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "console/stop.h"
#include "math_fixture.h"

namespace {

using MatricesTest = MathTest;

// Matrices below are written column by column: {a11, a21, a12, a22}.

TEST(Matrices, Determinant) {
  struct Case {
    float a[4];
    float det;
  };
  // {1, 3, 2, 4} is [[1, 2], [3, 4]], det 1*4 - 2*3 = -2; {2, 4, 1, 2} has dependent columns, det
  // 0.
  const Case cases[] = {
      {{1, 0, 0, 1}, 1.0f},
      {{1, 3, 2, 4}, -2.0f},
      {{4, 2, 7, 6}, 10.0f},
      {{2, 4, 1, 2}, 0.0f},
  };
  for (const auto& c : cases) {
    float det = -99.0f;
    m22determt(det, c.a);
    EXPECT_EQ(det, c.det);
  }
}

TEST(Matrices, InverseIntoAnotherArrayAndInPlace) {
  struct Case {
    float b[4];
    float inverse[4];
  };
  // [[4, 7], [2, 6]] has det 10, so its inverse is [[6, -7], [-2, 4]] / 10, column-major {0.6,
  // -0.2, -0.7, 0.4}.
  const Case cases[] = {
      {{4, 2, 7, 6}, {0.6f, -0.2f, -0.7f, 0.4f}},
      {{1, 3, 2, 4}, {-2.0f, 1.5f, 1.0f, -0.5f}},
      {{0, 1, -1, 0}, {0, -1, 1, 0}},
  };
  for (const auto& c : cases) {
    float a[4];
    m22invert(a, c.b);
    float b[4];
    std::copy(c.b, c.b + 4, b);
    m22invert(b, b);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(a[k], c.inverse[k]) << k;
      EXPECT_EQ(b[k], c.inverse[k]) << k;
    }
  }
}

const std::string kStars = " " + std::string(50, '*');

TEST_F(MatricesTest, SingularMatrixIsReportedAndLeftAsItWasWhenTheUserGoesOn) {
  // det 1*4 - 2*2 = 0; a starts at 9 so any write into it would show.
  float b[4] = {1, 2, 2, 4};
  float a[4] = {9, 9, 9, 9};
  // No to STOP, then Return at the pause.
  input("n\n\n");
  m22invert(a, b);
  auto l = lines();
  ASSERT_GE(l.size(), 13u);
  EXPECT_EQ(l[0], kStars);
  EXPECT_EQ(l[3], " ***          subroutine   m22invert            ***");
  EXPECT_EQ(l[9], " det(B) =        0.00    ");
  EXPECT_EQ(l[10], " b(1,1) =        1.00     b(1,2) =        2.00    ");
  EXPECT_EQ(l[11], " b(2,1) =        2.00     b(2,2) =        4.00    ");
  EXPECT_EQ(l[12], " => Cannot Invert B");
  // Index of the first matching line, or l.size() when none matches, so a missing line upsets the
  // orderings below.
  auto at = [&](const std::string& text) { return std::find(l.begin(), l.end(), text) - l.begin(); };
  // The first line holding an ampersand must come after the report and before the error line.
  auto face = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.find('&') != s.npos; });
  EXPECT_LT(12, face - l.begin());
  EXPECT_LT(face - l.begin(), at(" UNRECOVERABLE ERROR ==> QUITTING ADVISED"));
  EXPECT_LT(at(" UNRECOVERABLE ERROR ==> QUITTING ADVISED"), at(" STOP ?"));
  EXPECT_LT(at(" STOP ?"), at(" RESUMING EXECUTION"));
  EXPECT_LT(at(" RESUMING EXECUTION"), at(" ===> HIT RETURN TO CONTINUE"));
  EXPECT_EQ(l.back(), kStars);

  const float b_before[4] = {1, 2, 2, 4};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(a[k], 9.0f) << k;
    EXPECT_EQ(b[k], b_before[k]) << k;
  }
  // The call the mappings make: result and argument the same array.
  clear_output();
  input("n\n\n");
  // Result and argument are the same array, and it is still unchanged.
  m22invert(b, b);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b[k], b_before[k]) << k;
  EXPECT_NE(output().find(" => Cannot Invert B"), std::string::npos);
}

TEST_F(MatricesTest, SingularMatrixStopsTheRunOnYes) {
  float b[4] = {0, 0, 0, 0};
  input("y\n\n");
  // Yes to STOP ends by exception, caught here so the test can check the status.
  try {
    m22invert(b, b);
    FAIL() << "the run was not stopped";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.status, 1);
  }
  EXPECT_NE(output().find(" EXECUTION STOPPED BY USER"), std::string::npos);
}

TEST(Matrices, MatrixTimesVectorInPlace) {
  struct Case {
    int n, p;
    std::vector<float> a, v, product;
  };
  // [[1, 2], [3, 4]] times (5, 6) is (1*5 + 2*6, 3*5 + 4*6) = (17, 39).
  const Case cases[] = {
      {2, 2, {1, 3, 2, 4}, {5, 6}, {17, 39}},
      {3, 3, {1, 0, 2, 0, 1, 0, 3, 0, 1}, {1, 2, 3}, {10, 2, 5}},
  };
  for (const auto& c : cases) {
    std::vector<float> w(c.n);
    mnpxvp(w.data(), c.a.data(), c.v.data(), c.n, c.p);
    EXPECT_EQ(w, c.product);
    std::vector<float> v = c.v;
    mnpxvp(v.data(), c.a.data(), v.data(), c.n, c.p);
    EXPECT_EQ(v, c.product);
  }
  float w[2] = {7, 7};
  const float a[4] = {1, 2, 3, 4}, v[2] = {1, 1};
  // p = 0 leaves no terms, so both entries become 0; n = 0 writes none, so w[0] stays 7.
  mnpxvp(w, a, v, 2, 0);
  EXPECT_EQ(w[0], 0.0f);
  EXPECT_EQ(w[1], 0.0f);
  w[0] = 7;
  mnpxvp(w, a, v, 0, 2);
  EXPECT_EQ(w[0], 7.0f);
}

TEST(Matrices, MatrixProductInPlaceOnEitherOperand) {
  struct Case {
    int n, p, q;
    std::vector<float> b, c, product;
  };
  // [[1, 2], [3, 4]] times [[5, 6], [7, 8]] is [[19, 22], [43, 50]]; the second case scales by
  // 28.35, compared exactly.
  const Case cases[] = {
      {2, 2, 2, {1, 3, 2, 4}, {5, 7, 6, 8}, {19, 43, 22, 50}},
      {2, 2, 2, {28.35f, 0, 0, 28.35f}, {2, 0, 1, 4}, {56.7f, 0, 28.35f, 113.4f}},
  };
  for (const auto& c : cases) {
    std::vector<float> result(4);
    mnpxmpq(result.data(), c.b.data(), c.c.data(), c.n, c.p, c.q);
    EXPECT_EQ(result, c.product);
    std::vector<float> right = c.c;
    mnpxmpq(right.data(), c.b.data(), right.data(), c.n, c.p, c.q);
    EXPECT_EQ(right, c.product);
    std::vector<float> left = c.b;
    mnpxmpq(left.data(), left.data(), c.c.data(), c.n, c.p, c.q);
    EXPECT_EQ(left, c.product);
  }
  // 2 by 3 times 3 by 1, and an empty inner extent giving zeros.
  const float b[6] = {1, 4, 2, 5, 3, 6}, c[3] = {1, 0, -1};
  float r[2];
  // [[1, 2, 3], [4, 5, 6]] times (1, 0, -1) is (1 - 3, 4 - 6) = (-2, -2).
  mnpxmpq(r, b, c, 2, 3, 1);
  EXPECT_EQ(r[0], -2.0f);
  EXPECT_EQ(r[1], -2.0f);
  float z[4] = {7, 7, 7, 7};
  mnpxmpq(z, b, c, 2, 0, 2);
  for (float v : z) EXPECT_EQ(v, 0.0f);
}

}  // namespace
