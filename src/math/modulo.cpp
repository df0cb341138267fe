#include <cmath>

#include "math/math.h"

namespace {

// v minus the whole periods it holds, truncated towards zero; a negative v
// that is not a whole number of periods is then lifted by one period, into
// [0, p).
float reduce_from_zero(float v, float p) {
  float y = v - std::trunc(v / p) * p;
  if (v < 0.0f && y != 0.0f) y = y + p;
  return y;
}

}  // namespace

// Values already inside the centred interval are kept as they are.
void moducr(float* y, const float* x, float p, int n) {
  float h = 0.5f * p;
  for (int i = 0; i < n; ++i) {
    float xi = x[i];
    if (-h < xi && xi <= h) {
      y[i] = xi;
      continue;
    }
    float yi = (xi > p || xi < 0.0f) ? reduce_from_zero(xi, p) : xi;
    if (yi > h) yi = yi - p;
    y[i] = yi;
  }
}

void modulro(float* y, const float* x, float p, float x0, int n) {
  for (int i = 0; i < n; ++i) {
    float d = x[i] - x0;
    float yi = (d >= 0.0f && d < p) ? d : reduce_from_zero(d, p);
    y[i] = yi + x0;
  }
}
