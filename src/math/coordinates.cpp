#include <cmath>

#include "math/math.h"

namespace {

// The polar angle of (x, y) in (-pi, pi]: the negative x axis gives +pi and
// the origin pi/2. A negative zero counts as zero.
float polar_angle(float x, float y) {
  if (x > 0.0f) return std::atan(y / x);
  if (x == 0.0f) return y >= 0.0f ? anglerad.pio2 : -anglerad.pio2;
  if (y >= 0.0f) return std::atan(y / x) + anglerad.pi;
  return std::atan(y / x) - anglerad.pi;
}

// The n points at the angles step (i - 1) + t1 on the circle of radius r
// about (xc, yc).
void points_on_circle(float* x, float* y, int n, float xc, float yc, float r, float t1, float step) {
  for (int i = 0; i < n; ++i) {
    float a = step * static_cast<float>(i) + t1;
    x[i] = std::cos(a) * r + xc;
    y[i] = std::sin(a) * r + yc;
  }
}

}  // namespace

void rt2xy(float* x, float* y, const float* r, const float* t, int n) {
  for (int i = 0; i < n; ++i) {
    float ri = r[i];
    float ti = t[i];
    x[i] = std::cos(ti) * ri;
    y[i] = std::sin(ti) * ri;
  }
}

void xy2rt(float* r, float* t, const float* x, const float* y, int n) {
  for (int i = 0; i < n; ++i) {
    float xi = x[i];
    float yi = y[i];
    r[i] = std::sqrt(yi * yi + xi * xi);
    t[i] = polar_angle(xi, yi);
  }
}

void xy2t(float* t, const float* x, const float* y, int n) {
  for (int i = 0; i < n; ++i) t[i] = polar_angle(x[i], y[i]);
}

// A single point has no step to take: it lies at angle 0.
void circle(float* x, float* y, int n, float xc, float yc, float r) {
  if (n < 1) return;
  float step = n > 1 ? anglerad.twopi / static_cast<float>(n - 1) : 0.0f;
  points_on_circle(x, y, n, xc, yc, r, 0.0f, step);
}

// A single point has no step to take: it lies at t1.
void arcirclerad(float* x, float* y, int n, float xc, float yc, float r, float t1, float t2) {
  if (n < 1) return;
  float step = n > 1 ? (t2 - t1) / static_cast<float>(n - 1) : 0.0f;
  points_on_circle(x, y, n, xc, yc, r, t1, step);
}
