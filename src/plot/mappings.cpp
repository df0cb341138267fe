#include "plot/mappings.h"

#include <cmath>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/units.h"
#include "math/math.h"
#include "plot/mapping_dialogues.h"
#include "plot/plot_state.h"

namespace {

// The set-ups write nothing of their own but the refusal of a window
// without a usable scale.
const RoutineId kSus2cm3{"sus2cm3             ", "", ""};

// The subplots a set-up with this code works on: all of them for 6 and 7,
// the current one otherwise.
struct SubplotRange {
  int first;
  int last;
};

SubplotRange subplots_for(int inter) {
  if (inter == 6 || inter == 7) return {1, kMaxSubplots};
  int k = current_subplot();
  return {k, k};
}

bool takes_stored(int inter) { return inter == 2 || inter == 3; }
bool takes_defaults(int inter) { return inter >= 4 && inter <= 7; }
bool shows_dialogue(int inter) { return inter % 2 == 0; }

// The centimetre-to-user mapping of subplot k, the inverse of its
// user-to-centimetre mapping.
void derive_cm_to_user(int k) {
  Plt1blk& p = plt1blk;
  float c0[2] = {p.US0TOCM(1, k), p.US0TOCM(2, k)};
  Mat22 C = p.USTOCM(k);
  float det;
  m22determt(det, C.at(1, 1));
  m22invert(C.at(1, 1), C.at(1, 1));
  // A singular matrix has been reported; if the user went on, the subplot
  // keeps its previous centimetre-to-user mapping rather than infinities.
  if (det == 0.0f) return;
  mnpxvp(c0, C.at(1, 1), c0, 2, 2);
  for (int i = 1; i <= 2; ++i) p.CM0TOUS(i, k) = -c0[i - 1];
  p.CMTOUS(k) = C;
}

// The user-to-device mapping of subplot k.
void derive_user_to_device(int k) {
  Plt1blk& p = plt1blk;
  float u0[2] = {p.US0TOCM(1, k), p.US0TOCM(2, k)};
  Mat22 U = p.USTOCM(k);
  mnpxvp(u0, p.CMTODE.at(1, 1), u0, 2, 2);
  for (int i = 1; i <= 2; ++i) u0[i - 1] = u0[i - 1] + p.CM0TODE(i, k);
  mnpxmpq(U.at(1, 1), p.CMTODE.at(1, 1), U.at(1, 1), 2, 2, 2);
  for (int i = 1; i <= 2; ++i) p.US0TODE(i, k) = u0[i - 1];
  p.USTODE(k) = U;
}

// After a new user-to-centimetre mapping of subplot k: its inverse, and
// its user-to-device mapping while the plot file is open.
void derive_mappings(int k) {
  derive_cm_to_user(k);
  if (iocom.lplotopen) derive_user_to_device(k);
}

void store_matrix(int k, float xx, float xy, float yx, float yy) {
  Mat22& M = plt1blk.USTOCM(k);
  M(1, 1) = xx;
  M(1, 2) = xy;
  M(2, 1) = yx;
  M(2, 2) = yy;
}

void fetch_matrix(int k, float& xx, float& xy, float& yx, float& yy) {
  const Mat22& M = plt1blk.USTOCM(k);
  xx = M(1, 1);
  xy = M(1, 2);
  yx = M(2, 1);
  yy = M(2, 2);
}

void store_offset(int k, float x0, float y0) {
  plt1blk.US0TOCM(1, k) = x0;
  plt1blk.US0TOCM(2, k) = y0;
}

// The scales of the window in the box, in cm per user unit; false when the
// window has no width or no height, or a scale is zero or not a finite
// number (the mapping would have no inverse).
bool window_scales(float& sx, float& sy, float xlcm, float ylcm, float xumin, float xumax, float yumin,
                   float yumax) {
  float width = xumax - xumin;
  float height = yumax - yumin;
  if (width == 0.0f || height == 0.0f) return false;
  sx = xlcm / width;
  sy = ylcm / height;
  return std::isfinite(sx) && std::isfinite(sy) && sx != 0.0f && sy != 0.0f;
}

// Tells the user that the window gives no scale and that the subplot keeps
// its mapping.
void refuse_window(int k, float xlcm, float ylcm, float xumin, float xumax, float yumin, float yumax) {
  int out = iocom.iustdout;
  warninghead(kSus2cm3);
  unit_write_line(out, " USER WINDOW WITHOUT A USABLE SCALE");
  write_fmt(out, "(2(1x,a,1x,g13.6))", {"xumin =", xumin, "xumax =", xumax});
  write_fmt(out, "(2(1x,a,1x,g13.6))", {"yumin =", yumin, "yumax =", yumax});
  write_fmt(out, "(2(1x,a,1x,g13.6))", {"xlcm  =", xlcm, "ylcm  =", ylcm});
  write_fmt(out, "(1x,a,1x,i2,1x,a)", {"===> SUBPLOT", k, "KEEPS ITS MAPPING"});
  warningtail00();
}

}  // namespace

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter) {
  auto [first, last] = subplots_for(inter);
  for (int k = first; k <= last; ++k) {
    if (takes_stored(inter)) {
      xcm0 = plt1blk.US0TOCM(1, k);
      ycm0 = plt1blk.US0TOCM(2, k);
      fetch_matrix(k, xx, xy, yx, yy);
      if (inter == 3) return;
    } else if (takes_defaults(inter)) {
      xcm0 = 10.0f, ycm0 = 10.0f;
      xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
    }
    if (shows_dialogue(inter)) mus2cm1(xcm0, ycm0, xx, xy, yx, yy);
    store_matrix(k, xx, xy, yx, yy);
    store_offset(k, xcm0, ycm0);
    derive_mappings(k);
  }
}

void sus2cm2(float& xcm0, float& ycm0, float& xu0, float& yu0, float& xx, float& xy, float& yx, float& yy,
             int inter) {
  Plt1blk& p = plt1blk;
  auto [first, last] = subplots_for(inter);
  for (int k = first; k <= last; ++k) {
    if (takes_stored(inter)) {
      xcm0 = p.USMINTOCM(1, k);
      ycm0 = p.USMINTOCM(2, k);
      xu0 = p.USEXTR(1, k);
      yu0 = p.USEXTR(3, k);
      fetch_matrix(k, xx, xy, yx, yy);
      if (inter == 3) return;
    } else if (takes_defaults(inter)) {
      xcm0 = 10.0f, ycm0 = 10.0f;
      xu0 = 0.0f, yu0 = 0.0f;
      xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
    }
    if (shows_dialogue(inter)) mus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy);
    p.USMINTOCM(1, k) = xcm0;
    p.USMINTOCM(2, k) = ycm0;
    p.USEXTR(1, k) = xu0;
    p.USEXTR(3, k) = yu0;
    store_matrix(k, xx, xy, yx, yy);
    store_offset(k, xcm0 - xx * xu0 - xy * yu0, ycm0 - yx * xu0 - yy * yu0);
    derive_mappings(k);
  }
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy, int inter) {
  Plt1blk& p = plt1blk;
  auto [first, last] = subplots_for(inter);
  for (int k = first; k <= last; ++k) {
    if (takes_stored(inter)) {
      xumin = p.USEXTR(1, k);
      xumax = p.USEXTR(2, k);
      yumin = p.USEXTR(3, k);
      yumax = p.USEXTR(4, k);
      xlcm = p.CMAXLENGTH(1, k);
      ylcm = p.CMAXLENGTH(2, k);
      xcm0 = p.USMINTOCM(1, k);
      ycm0 = p.USMINTOCM(2, k);
      ixy = p.ISOXY(k);
      if (inter == 3) return;
    } else if (takes_defaults(inter)) {
      xcm0 = 2.0f, ycm0 = 2.0f;
      xlcm = 15.0f, ylcm = 15.0f;
      xumin = -10.0f, xumax = 10.0f, yumin = -10.0f, yumax = 10.0f;
      ixy = 1;
    }
    if (shows_dialogue(inter)) mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
    float sx, sy;
    if (!window_scales(sx, sy, xlcm, ylcm, xumin, xumax, yumin, yumax)) {
      refuse_window(k, xlcm, ylcm, xumin, xumax, yumin, yumax);
      continue;
    }
    if (ixy == 1) {
      if (std::fabs(sx) > std::fabs(sy))
        sx = std::copysign(std::fabs(sy), sx);
      else
        sy = std::copysign(std::fabs(sx), sy);
    }
    p.USEXTR(1, k) = xumin;
    p.USEXTR(2, k) = xumax;
    p.USEXTR(3, k) = yumin;
    p.USEXTR(4, k) = yumax;
    p.CMAXLENGTH(1, k) = xlcm;
    p.CMAXLENGTH(2, k) = ylcm;
    p.USMINTOCM(1, k) = xcm0;
    p.USMINTOCM(2, k) = ycm0;
    p.ISOXY(k) = ixy;
    store_matrix(k, sx, 0.0f, 0.0f, sy);
    store_offset(k, xcm0 - sx * xumin, ycm0 - sy * yumin);
    derive_mappings(k);
  }
}

void scm2de() {
  Plt1blk& p = plt1blk;
  p.DEPERCM = 28.35f;
  p.CM0TODE.fill(0.0f);
  p.CMTODE(1, 1) = p.DEPERCM;
  p.CMTODE(2, 1) = 0.0f;
  p.CMTODE(1, 2) = 0.0f;
  p.CMTODE(2, 2) = p.DEPERCM;
}

void scm2us() { derive_cm_to_user(current_subplot()); }

void sus2de() { derive_user_to_device(current_subplot()); }
