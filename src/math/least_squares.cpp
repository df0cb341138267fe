#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/units.h"
#include "math/math.h"

namespace {

const RoutineId kLstsq1{"lstsq1     ", " 2.1", "2017-12-19"};

// The fit has no spread in x: shows the sums and the input, and the values
// the caller goes on with.
void report_no_spread(float sx, float sy, float stt, float sty, const float* x, const float* y, int n, float a1,
                      float b1) {
  int out = iocom.iustdout;
  auto text = [out](const char* line) { write_fmt(out, "(1x,a)", {line}); };
  auto value = [out](const char* label, float v) { write_fmt(out, "(1x,a,1x,f18.5)", {label, v}); };
  warninghead(kLstsq1);
  text("sig(tt) = 0");
  text(" t = x - xm");
  value(" sig(x)  =", sx);
  value(" sig(y)  =", sy);
  value(" sig(tt) =", stt);
  value(" sig(ty) =", sty);
  text("Input parameters:");
  write_fmt(out, "(1x,a,1x,i6)", {" n    =", n});
  if (n >= 1) {
    value(" x(1) =", x[0]);
    value(" y(1) =", y[0]);
    value(" x(n) =", x[n - 1]);
    value(" y(n) =", y[n - 1]);
  }
  text("==> SETTING:");
  value(" a1 =", a1);
  value(" b1 =", b1);
  warningtail00();
}

}  // namespace

// Without points there is no spread either: the same warning, without the
// lines that show the first and last point.
void lstsq1(float& a1, float& b1, const float* x, const float* y, int n) {
  float sx = 0.0f;
  float sy = 0.0f;
  for (int i = 0; i < n; ++i) {
    sx = sx + x[i];
    sy = sy + y[i];
  }
  float sty = 0.0f;
  float stt = 0.0f;
  float xm = sx / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    float t = x[i] - xm;
    sty = sty + t * y[i];
    stt = stt + t * t;
  }
  if (stt != 0.0f) {
    a1 = sty / stt;
    b1 = (sy - sx * a1) / static_cast<float>(n);
    return;
  }
  a1 = 1e10f;
  b1 = 0.0f;
  report_no_spread(sx, sy, stt, sty, x, y, n, a1, b1);
}
