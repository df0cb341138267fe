#include "console/frames.h"
#include "console/iocom.h"
#include "console/units.h"
#include "math/math.h"

Anglerad anglerad;

namespace {
const RoutineId kTrigoset{"trigoset   ", " 8.0", "2017-03-10"};
// The single-precision pi/2 every other constant derives from.
constexpr float kHalfPi = 1.5707964f;
}  // namespace

void anglerad_clear() { anglerad = Anglerad{}; }

// Every constant comes from the single-precision pi, so that 180 degrees
// converts to exactly that pi and back to exactly 180.
void trigoset() {
  Anglerad& a = anglerad;
  a.pio2 = kHalfPi;
  a.pi = 2.0f * a.pio2;
  a.pio3 = a.pi / 3.0f;
  a.pio4 = 0.25f * a.pi;
  a.pi3o4 = 0.25f * (3.0f * a.pi);
  a.pi3o2 = 0.5f * (3.0f * a.pi);
  a.twopi = 2.0f * a.pi;
  a.degtorad = a.pi / 180.0f;
  a.radtodeg = 180.0f / a.pi;
  submenuhead(kTrigoset);
  unit_write_line(iocom.iustdout, " Initializing /anglerad/ block");
}

float rad(float x) { return x * anglerad.degtorad; }

float deg(float x) { return x * anglerad.radtodeg; }

void deg2rad1(float& y, float x) { y = anglerad.degtorad * x; }

void deg2rad(float* y, const float* x, int n) {
  for (int i = 0; i < n; ++i) y[i] = anglerad.degtorad * x[i];
}

void rad2deg(float* y, const float* x, int n) {
  for (int i = 0; i < n; ++i) y[i] = anglerad.radtodeg * x[i];
}
