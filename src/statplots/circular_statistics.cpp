#include <cmath>

#include "console/frames.h"
#include "math/math.h"
#include "statplots/report_lines.h"
#include "statplots/statistics.h"

namespace {

// The identity keeps the 11 characters of a routine name.
const RoutineId kStatcirc360k{"statcirc360", " 1.0", "2016-12-20"};

// The conventional standard deviation of a zero mean module.
constexpr float kNoDeviation = 9999.99f;

float degrees(float radians) {
  float d = 0.0f;
  rad2deg(&d, &radians, 1);
  return d;
}

// The labels of the results on one circle: the full circle of the
// multiplied angles, or the 360/K circle they are carried back to.
struct CircleLabels {
  const char* variance;
  const char* angle_radians;
  const char* angle_degrees;
  const char* deviation_radians;
  const char* deviation_degrees;
};
constexpr CircleLabels kFullCircle{
    "Variance (S0)                 =", "Mean angle (Am0) (radians)    =", "Mean angle (Am0) (degrees)    =",
    "Standard deviation (s0) (rad) =", "Standard deviation (s0) (deg) ="};
constexpr CircleLabels kFoldedCircle{
    "Variance (S1)                 =", "Mean angle (Am1) (radians)    =", "Mean angle (Am1) (degrees)    =",
    "Standard deviation (s1) (rad) =", "Standard deviation (s1) (deg) ="};

// The variance, mean angle and standard deviation on one circle.
void write_mean_and_spread(int unit, const CircleLabels& labels, float variance, float angle, float deviation) {
  stat_value(unit, labels.variance, variance);
  stat_value(unit, labels.angle_radians, angle);
  stat_value(unit, labels.angle_degrees, degrees(angle));
  stat_value(unit, labels.deviation_radians, deviation);
  stat_value(unit, labels.deviation_degrees, degrees(deviation));
}

}  // namespace

void statcirc360k(const float* VX, int n, int K, int iunit, int inter) {
  if (n < 1) {
    stat_exit_frame(kStatcirc360k, "NO DATA:", "Nb of data =", n);
    return;
  }
  if (K < 1) {
    stat_exit_frame(kStatcirc360k, "K > 0 required for folding in 360/K", "K =", K);
    return;
  }
  const float rK = static_cast<float>(K);
  float C = 0.0f;
  float S = 0.0f;
  for (int i = 0; i < n; ++i) {
    float a = K == 1 ? VX[i] : rK * VX[i];
    C = C + std::cos(a);
    S = S + std::sin(a);
  }
  const float rn = static_cast<float>(n);
  C = C / rn;
  S = S / rn;
  float R = 0.0f;
  float Am0 = 0.0f;
  xy2rt(&R, &Am0, &C, &S, 1);
  // Equal angles can sum to a module just above 1 in single precision; no
  // mean module exceeds 1, and one of 1 has no spread (0, not the -0 that
  // -2 ln 1 would give).
  if (R > 1.0f) R = 1.0f;
  float S0 = 1.0f - R;
  bool module_zero = R == 0.0f;
  float s0 = 0.0f;
  if (module_zero)
    s0 = kNoDeviation;
  else if (R < 1.0f)
    s0 = std::sqrt(-2.0f * std::log(R));
  float Am1 = 0.0f;
  float S1 = 0.0f;
  float s1 = 0.0f;
  if (K != 1) {
    Am1 = Am0 / rK;
    S1 = 1.0f - std::pow(1.0f - S0, 1.0f / (rK * rK));
    s1 = s0 / rK;
  }

  if (inter % 2 != 0) return;
  stat_report_head(iunit, "CIRCULAR STATISTICS [360/K]");
  stat_count(iunit, "K                             =", K);
  stat_value(iunit, "360/K                         =", 360.0f / rK);
  stat_rule(iunit, '-');
  stat_text(iunit, K == 1 ? "Computations results modulo [360]" : "1- Intermediate results modulo [360]");
  stat_rule(iunit, '-');
  stat_text(iunit, "S0 = 1-R");
  stat_text(iunit, "s0 = sqrt (-2.0*log(R))");
  stat_count(iunit, "Number of data                =", n);
  stat_value(iunit, "Xmean (C)                     =", C);
  stat_value(iunit, "Ymean (S)                     =", S);
  stat_value(iunit, "Mean module (R)               =", R);
  if (module_zero) {
    stat_text(iunit, std::string(32, '*'));
    stat_text(iunit, "WARNING:  Module = 0");
    stat_text(iunit, "Mean angle         = +pi/2");
    stat_text(iunit, "Standard deviation = 9999.99");
    stat_text(iunit, "  are arbitrary and meaningless");
    stat_text(iunit, std::string(32, '*'));
  }
  write_mean_and_spread(iunit, kFullCircle, S0, Am0, s0);
  if (K != 1) {
    stat_rule(iunit, '-');
    stat_text(iunit, "2- Final results modulo [360/K]");
    stat_rule(iunit, '-');
    stat_text(iunit, "Am1 = Am0 / K");
    stat_text(iunit, "S1 = 1-(1-S0)**(1/(K**2))");
    stat_text(iunit, "s1 = s0/K");
    write_mean_and_spread(iunit, kFoldedCircle, S1, Am1, s1);
  }
  stat_rule(iunit, '-');
}
