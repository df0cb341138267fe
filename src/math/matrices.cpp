#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/severity.h"
#include "console/units.h"
#include "math/math.h"

namespace {
const RoutineId kM22invert{"m22invert  ", " 1.4", "2024-02-10"};
constexpr const char* kValuePairs = "(5(1x,a,1x,g15.3))";

// Element (i, j), 1-based, of a 2 by 2 matrix stored column by column.
constexpr int e22(int i, int j) { return (i - 1) + (j - 1) * 2; }

// Tells the user that B cannot be inverted and asks whether to stop.
void report_singular(float det, const float* B) {
  int out = iocom.iustdout;
  errorhead(kM22invert);
  write_fmt(out, kValuePairs, {"det(B) =", det});
  write_fmt(out, kValuePairs, {"b(1,1) =", B[e22(1, 1)], "b(1,2) =", B[e22(1, 2)]});
  write_fmt(out, kValuePairs, {"b(2,1) =", B[e22(2, 1)], "b(2,2) =", B[e22(2, 2)]});
  unit_write_line(out, " => Cannot Invert B");
  errortailstop(1);
}

}  // namespace

void m22determt(float& det, const float* a) { det = a[e22(2, 2)] * a[e22(1, 1)] - a[e22(1, 2)] * a[e22(2, 1)]; }

// A singular B is reported; if the user goes on, A keeps what it held, so a
// mapping never receives infinities or not-a-numbers.
void m22invert(float* A, const float* B) {
  float det;
  m22determt(det, B);
  if (det == 0.0f) {
    report_singular(det, B);
    return;
  }
  float CTMP[4];
  CTMP[e22(1, 1)] = B[e22(2, 2)];
  CTMP[e22(2, 1)] = -B[e22(2, 1)];
  CTMP[e22(1, 2)] = -B[e22(1, 2)];
  CTMP[e22(2, 2)] = B[e22(1, 1)];
  for (int k = 0; k < 4; ++k) A[k] = CTMP[k] / det;
}

// The products are formed in a working copy, so the result may overwrite an
// operand.
void mnpxvp(float* VN, const float* ANP, const float* VP, int n, int p) {
  if (n < 1) return;
  std::vector<float> VTN(static_cast<std::size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < p; ++k) VTN[i] = ANP[i + k * n] * VP[k] + VTN[i];
  for (int i = 0; i < n; ++i) VN[i] = VTN[i];
}

void mnpxmpq(float* ANQ, const float* BNP, const float* CPQ, int n, int p, int q) {
  if (n < 1 || q < 1) return;
  std::vector<float> TNQ(static_cast<std::size_t>(n) * static_cast<std::size_t>(q), 0.0f);
  for (int j = 0; j < q; ++j)
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < p; ++k) TNQ[i + j * n] = CPQ[k + j * p] * BNP[i + k * n] + TNQ[i + j * n];
  for (std::size_t k = 0; k < TNQ.size(); ++k) ANQ[k] = TNQ[k];
}
