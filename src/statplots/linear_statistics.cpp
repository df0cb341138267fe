#include <cmath>

#include "console/frames.h"
#include "console/iocom.h"
#include "math/math.h"
#include "statplots/report_lines.h"
#include "statplots/statistics.h"

namespace {

const RoutineId kStat1d0{"stat1d0    ", " 2.1", "2016-12-19"};

// The middle of the sorted values a(lo..hi), a(k) = VX(IXWK(k)): the middle
// value of an odd count, the mean of the two middle values of an even one.
float middle(const int* IXWK, const float* VX, int lo, int hi) {
  auto a = [&](int k) { return VX[IXWK[k - 1] - 1]; };
  int c = hi - lo + 1;
  if (c % 2 == 1) return a(lo + (c - 1) / 2);
  int j = lo + c / 2;
  return (a(j) + a(j - 1)) * 0.5f;
}

// The frames about the variance. A single value has no spread: a warning,
// and the report goes on with none. Nearly equal values can leave the
// one-pass sum of squared deviations below 0 in single precision: an
// error, and the report shows that variance with no deviation.
void variance_frame(bool negative, int n, float variance) {
  int out = iocom.iustdout;
  if (negative)
    errorhead(kStat1d0);
  else
    warninghead(kStat1d0);
  stat_text(out, negative ? "VARIANCE < 0:" : "NOT ENOUGH DATA:");
  stat_count(out, "Nb of data =", n);
  stat_value(out, "==> Variance =", variance);
  if (negative) {
    stat_value(out, "==> SETTING STD DEVIATION =", 0.0f);
    errortail00();
  } else {
    warningtail00();
  }
}

}  // namespace

void stat1d0(int* IXWK, const float* VX, int n, int iunit, int inter) {
  if (n < 1) {
    stat_exit_frame(kStat1d0, "NO DATA:", "Nb of data =", n);
    return;
  }
  float xmin = VX[0];
  float xmax = VX[0];
  float sum = 0.0f;
  float sumsq = 0.0f;
  for (int i = 0; i < n; ++i) {
    float x = VX[i];
    sum = sum + x;
    sumsq = sumsq + x * x;
    if (x > xmax)
      xmax = x;
    else if (x < xmin)
      xmin = x;
  }
  const float rn = static_cast<float>(n);
  sumsq = sumsq - (sum * sum) / rn;
  float variance = sumsq;
  if (n > 1)
    variance = sumsq / static_cast<float>(n - 1);
  else
    variance_frame(false, n, variance);
  float average = sum / rn;
  float deviation = 0.0f;
  if (variance >= 0.0f)
    deviation = std::sqrt(variance);
  else
    variance_frame(true, n, variance);

  ranind(n, VX, IXWK);
  // The halves of the sorted series both hold the median when n is odd.
  int lower_last = n % 2 == 1 ? (n + 1) / 2 : n / 2;
  int upper_first = n % 2 == 1 ? lower_last : lower_last + 1;
  float median = middle(IXWK, VX, 1, n);
  float q1 = middle(IXWK, VX, 1, lower_last);
  float q3 = middle(IXWK, VX, upper_first, n);

  if (inter % 2 != 0) return;
  stat_report_head(iunit, "STANDARD STATISTICS:");
  stat_count(iunit, "Number of data                =", n);
  stat_value(iunit, "Minimum                       =", xmin);
  stat_value(iunit, "Lower quartile Q1             =", q1);
  stat_value(iunit, "Median Q2                     =", median);
  stat_value(iunit, "Upper quartile Q3             =", q3);
  stat_value(iunit, "Maximum                       =", xmax);
  stat_value(iunit, "Average                       =", average);
  stat_value(iunit, "Range                         =", xmax - xmin);
  stat_value(iunit, "Variance                      =", variance);
  stat_value(iunit, "Standard deviation            =", deviation);
  stat_rule(iunit, '-');
}
