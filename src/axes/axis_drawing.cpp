#include <cmath>
#include <string>

#include "axes/axes.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/numtext.h"
#include "console/textlen.h"
#include "math/math.h"
#include "plot/attribute_setters.h"
#include "plot/drawing.h"
#include "plot/plot.h"

namespace {

const RoutineId kCmaxis11{"cmaxis11", " 3.2", "2017-12-26"};
const RoutineId kCmtic2{"cmtic2", " 4.1", "2012-05-09"};

constexpr int kMaxNumberChars = 20;

// The most major ticks one axis draws, and the most sub-intervals between
// two of them: a huge span against its increment (a bottom depth of 1e11 m
// with ticks every 10 m) must not fill the plot file with ticks drawn on top
// of each other.
constexpr int kMaxAxisTicks = 1000;
constexpr int kMaxSubIntervals = 100;

// The number text of an annotation value: an integer when nawdig is 0,
// otherwise nawdig decimals; at most 20 characters.
std::string number_text(float value, int nawdig) {
  std::string text;
  int nchar = 0;
  if (nawdig == 0)
    intg2char(text, nchar, kMaxNumberChars, integer_part(value));
  else
    real2charf1(text, nchar, nawdig, kMaxNumberChars, value);
  if (nchar < 0) nchar = 0;
  return text.substr(0, static_cast<std::size_t>(nchar));
}

float reduced(float angle, float period) {
  float r;
  moducr(&r, &angle, period, 1);
  return r;
}

// The angle and alignment of a text that runs along the axis: upright, on
// the tick side (ta >= 0 puts it above the axis when the axis runs to the
// right).
void along_axis(float& angle, int& align, float adir, float ta) {
  angle = reduced(adir, 360.0f);
  if (angle > -90.0f && angle <= 90.0f) {
    align = ta >= 0.0f ? -2 : -10;
  } else {
    angle = reduced(angle, 180.0f);
    align = ta >= 0.0f ? -10 : -2;
  }
}

// The angle and alignment of a number written along its tick.
void along_tick(float& angle, int& align, float adir, float ta) {
  angle = reduced(ta + adir, 360.0f);
  if (angle > -90.0f && angle <= 90.0f) {
    align = -5;
  } else {
    angle = reduced(angle, 180.0f);
    align = -7;
  }
}

void set_text(float& height, float angle, int align) {
  stextsize(height, 1);
  stextangle(angle, 1);
  stextalign(align, 1);
}

void line2(float x1, float y1, float x2, float y2) {
  float x[2] = {x1, x2};
  float y[2] = {y1, y2};
  cmline(x, y, 2);
}

// Value lines of the increment frames: 3 decimals, or the general form
// for the frame of a span too large for them.
constexpr const char* kFixedValue = "(1x,a,1x,f9.3)";
constexpr const char* kGeneralValue = "(1x,a,1x,g13.6)";

// The frame reporting an increment that cannot be used as given.
void report_increment(const char* what, float wau1, float wau2, float waud, const char* last, bool with_reset,
                      float inc, const char* value_format = kFixedValue) {
  int out = iocom.iustdout;
  warninghead(kCmaxis11);
  write_fmt(out, "(1x,a)", {what});
  write_fmt(out, value_format, {"initial value      =", wau1});
  write_fmt(out, value_format, {"final   value      =", wau2});
  write_fmt(out, value_format, {"increment          =", waud});
  if (with_reset)
    write_fmt(out, value_format, {last, inc});
  else
    write_fmt(out, "(1x,a)", {last});
  warningtail00();
}

// The smallest factor 1, 2 or 5 times a power of ten that is at least
// ratio (a finite value): the widened increment keeps round numbers.
float round_factor(float ratio) {
  for (float power = 1.0f;; power *= 10.0f)
    for (float m : {1.0f, 2.0f, 5.0f})
      if (m * power >= ratio) return m * power;
}

// The width of the widest number in characters, from the two bound values:
// a decimal point counts half, and so does a minus sign.
float number_width(float wau1, float wau2, int nawdig) {
  std::size_t n1 = number_text(std::fabs(wau1), nawdig).size();
  std::size_t n2 = number_text(std::fabs(wau2), nawdig).size();
  float w = static_cast<float>(n1 > n2 ? n1 : n2);
  if (nawdig != 0) w = w - 0.5f;
  if (wau1 < 0.0f || wau2 < 0.0f) w = w - 0.5f;
  return w;
}

}  // namespace

void cmaxis11(float xcm1, float ycm1, float xcm2, float ycm2, float angtic, int nasubint, int nlabintk, float wau1,
              float wau2, float waud, int nawdig, float& walas, int ixyaxis, const std::string& walab) {
  float height0, angle0;
  int align0;
  stextsize(height0, 3);
  stextangle(angle0, 3);
  stextalign(align0, 3);

  float L = 0.8f * walas;
  float h = 0.5f * L;
  const float fsubtic = 0.5f;
  float orig[2] = {xcm1, ycm1};
  float vaxis[2] = {xcm2 - xcm1, ycm2 - ycm1};
  float t;
  xy2t(&t, &vaxis[0], &vaxis[1], 1);
  float adir = deg(t);

  line2(xcm1, ycm1, xcm2, ycm2);

  float inc = waud != 0.0f ? waud : wau2 - wau1;
  float n = (wau2 - wau1) / inc;
  bool ticks = true;
  if (waud == 0.0f || n < 0.0f) {
    if (n < 0.0f) {
      inc = -inc;
      n = -n;
    }
    report_increment("Inconsistent annotation increment:", wau1, wau2, waud, "=> RESET increment =", true, inc);
  } else if (n == 0.0f) {
    report_increment("Identical annotation bounds:", wau1, wau2, waud, "=> SKIPPING TICS", false, inc);
    ticks = false;
  }
  if (n > static_cast<float>(kMaxAxisTicks - 1) && std::isfinite(n)) {
    inc = inc * round_factor(n / static_cast<float>(kMaxAxisTicks - 1));
    n = (wau2 - wau1) / inc;
    report_increment("Too many annotation tics:", wau1, wau2, waud, "=> RESET increment =", true, inc,
                     kGeneralValue);
  }
  if (nasubint > kMaxSubIntervals) {
    warninghead(kCmaxis11);
    write_fmt(iocom.iustdout, "(1x,a)", {"Too many intervals between tics:"});
    write_fmt(iocom.iustdout, "(1x,a,1x,i11)", {"intervals          =", nasubint});
    write_fmt(iocom.iustdout, "(1x,a)", {"=> SKIPPING SUBTICS"});
    warningtail00();
    nasubint = 1;
  }

  float ta = reduced(angtic, 360.0f);
  float vtic1[2] = {std::cos(rad(ta + adir)), std::sin(rad(ta + adir))};
  float vtic0[2] = {h * vtic1[0], h * vtic1[1]};

  float wnum = 0.6f * L * number_width(wau1, wau2, nawdig);

  if (ticks) {
    // A count that is not a number or beyond the 32-bit range (equal bounds
    // with no increment, or 2^31 intervals) leaves ntics 0: no tick, no
    // number, and cmtic2 says so.
    int ntics = 0;
    int nsublast = 0;
    float nt = n + 0.0001f;
    if (truncates_to_int(nt)) {
      int tn = static_cast<int>(nt);
      ntics = tn + 1;
      float sub = (n - static_cast<float>(tn)) * static_cast<float>(nasubint) + 0.0001f;
      if (truncates_to_int(sub)) nsublast = static_cast<int>(sub);
    }
    float daxtic[2] = {vaxis[0] / n, vaxis[1] / n};
    cmtic2(orig, daxtic, vtic0, fsubtic, ntics, nasubint, nsublast);

    float angle;
    int align;
    if (ixyaxis == 2)
      along_axis(angle, align, adir, ta);
    else
      along_tick(angle, align, adir, ta);
    float oaxis[2] = {orig[0] + 1.5f * h * vtic1[0], orig[1] + 1.5f * h * vtic1[1]};
    float number_height = L;
    set_text(number_height, angle, align);
    // A step below 1 numbers no tick.
    long long numbered = nlabintk >= 1 ? (static_cast<long long>(ntics) + nlabintk - 1) / nlabintk : 0;
    for (long long j = 0; j < numbered; ++j) {
      float km1 = static_cast<float>(j * nlabintk);
      float value = inc * km1 + wau1;
      cmtext2(oaxis[0] + km1 * daxtic[0], oaxis[1] + km1 * daxtic[1], number_text(value, nawdig));
    }
  }

  float angle;
  int align;
  along_axis(angle, align, adir, ta);
  float offset = ixyaxis == 2 ? 2.0f * h + L : 2.0f * h + wnum;
  float xlab = orig[0] + 0.5f * vaxis[0] + offset * vtic1[0];
  float ylab = orig[1] + 0.5f * vaxis[1] + offset * vtic1[1];
  set_text(walas, angle, align);
  cmtext2(xlab, ylab, trimmed(walab));

  stextsize(height0, 1);
  stextangle(angle0, 1);
  stextalign(align0, 1);
}

void cmtic2(const float orig[2], const float cmaxtic[2], const float dtic[2], float fsubtic, int ntics, int nasubint,
            int nsublast) {
  if (ntics < 1) {
    warninghead(kCmtic2);
    write_fmt(iocom.iustdout, "(1x,a,1x,i6,1x,a)", {"ntics =", ntics, "< 1 ==> NO TICKMARKS"});
    warningtail00();
    return;
  }
  // The sub-step is needed only when sub-ticks are drawn; nasubint is then
  // never 0.
  float dsa[2] = {0.0f, 0.0f};
  float dsubtic[2] = {0.0f, 0.0f};
  if (nasubint - 1 > 0 || nsublast > 0) {
    for (int i = 0; i < 2; ++i) {
      dsa[i] = cmaxtic[i] / static_cast<float>(nasubint);
      dsubtic[i] = fsubtic * dtic[i];
    }
  }
  float base[2] = {orig[0], orig[1]};
  float tip[2] = {orig[0] + dtic[0], orig[1] + dtic[1]};
  for (int k = 1; k <= ntics; ++k) {
    line2(base[0], base[1], tip[0], tip[1]);
    int nsub = k == ntics ? nsublast : nasubint - 1;
    float at[2] = {base[0], base[1]};
    for (int m = 1; m <= nsub; ++m) {
      at[0] = at[0] + dsa[0];
      at[1] = at[1] + dsa[1];
      line2(at[0], at[1], at[0] + dsubtic[0], at[1] + dsubtic[1]);
    }
    for (int i = 0; i < 2; ++i) {
      base[i] = base[i] + cmaxtic[i];
      tip[i] = tip[i] + cmaxtic[i];
    }
  }
}
