/*
 * Holds the axis and box store and the setters that fill it. s1axis1 and s1axis copy the caller's
 * values into an AxisWork and then replace them with the stored values (codes 2, 3) or the
 * defaults (codes 4, 5). Even codes open axis_menu; the increment is checked until it is
 * consistent; then the store and the caller's arguments receive the result. The user bounds that
 * are stored depend on the link type in IUSWDTYP. That type is set by s1axuswdtyp, so a link takes
 * effect only from the next settings call, and snaxis therefore sets the links before the
 * settings. g1axbd reads back the user bounds as stored.
 */
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "axes/axis_settings.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

const RoutineId kS1axis1{"s1axis1", " 3.1", "2012-05-09"};
const RoutineId kS1axis{"s1axis", " 3.1", "2012-05-09"};
const RoutineId kS1axuswdtyp{"s1axuswdtyp", " 1.1", "2012-05-09"};
const RoutineId kG1axbd{"g1axbd", " 1.3", "2012-05-04"};
const RoutineId kSnaxis{"snaxis", " 2.1", "2012-05-09"};

// 17 characters; set_axis pads the label to 30 in the store.
const char* const kDefaultLabel = "Generic 0-10 axis";

// The store's texts have their fixed lengths, 30 and 25, both at program start and after every
// clear.
Axisblk7b blank_texts() {
  Axisblk7b b;
  b.WALAB.fill(std::string(AXIS_LABEL_LEN, ' '));
  b.BOXLABEL.assign(BOX_LABEL_LEN, ' ');
  return b;
}

void integer_line(const std::string& text, int value) { write_fmt(iocom.iustdout, "(1x,a,1x,i4)", {text, value}); }
void real_line(const std::string& text, float value) { write_fmt(iocom.iustdout, "(1x,a,1x,f9.3)", {text, value}); }
void text_line(const std::string& text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }

bool valid_axis(int iaxis) { return iaxis >= 1 && iaxis <= MAXAXIS; }

// The error frame of a setter given an axis number outside 1 to 15.
void report_bad_axis(int iaxis, const RoutineId& id) {
  errorhead(id);
  integer_line("trying to set axis nb =", iaxis);
  integer_line("max axis nb =", MAXAXIS);
  text_line("===> NO ACTION");
  errortail00();
}

// The announcement of codes 4 and 5; the menu frame stays open.
void announce(const RoutineId& id, const std::string& text, int iaxis) {
  submenuhead(id);
  integer_line(text, iaxis);
}

// An increment of 0, or of the sign opposite to the bounds, is reported and
// reset: a wrong sign is turned, a zero becomes half the span. Equal bounds
// (or a span too small to halve) would give 0 again, so the reset is then 1
// with the sign of the span, and a check after a reset always passes.
bool reset_inconsistent_increment(AxisWork& w, const RoutineId& id) {
  // The increment is inconsistent when it is 0 or when its sign runs against the bounds. Equal
  // bounds with a nonzero increment pass. Example: bounds 0 and 10 with increment -5 give 5;
  // bounds 0 and 10 with increment 0 give half the span, 5.
  bool inconsistent = w.waud == 0.0f || (w.waud > 0.0f && w.wau1 > w.wau2) || (w.waud < 0.0f && w.wau2 > w.wau1);
  if (!inconsistent) return false;
  warninghead(id);
  text_line("Inconsistent annotation increment:");
  real_line("initial value      =", w.wau1);
  real_line("final   value      =", w.wau2);
  real_line("increment          =", w.waud);
  if (w.waud != 0.0f) {
    w.waud = -w.waud;
  } else {
    float span = w.wau2 - w.wau1;
    w.waud = span * 0.5f;
    // Example: bounds 3 and 3 give span 0, so half of it is 0 again and the increment becomes
    // copysign(1, 0) = 1.
    if (w.waud == 0.0f) w.waud = std::copysign(1.0f, span);
  }
  real_line("=> RESET increment =", w.waud);
  warningtail00();
  return true;
}

// The body of s1axis1 and s1axis: with_label_step false leaves the tick
// intervals per number out of every step. Returns false, having changed
// nothing, for a bad axis number.
bool set_axis(AxisWork& w, int iaxis, int inter, bool with_label_step, const RoutineId& id) {
  if (!valid_axis(iaxis)) {
    report_bad_axis(iaxis, id);
    return false;
  }
  auto& a = axisblk7a;
  // Codes 0 and 1 keep the caller's values as the working values, with no check other than the
  // increment check below.
  int code = setter_code(inter);
  if (code == 2 || code == 3) {
    w.usa1 = a.USA1(iaxis);
    w.usa2 = a.USA2(iaxis);
    w.wau1 = a.WAU1(iaxis);
    w.wau2 = a.WAU2(iaxis);
    w.waud = a.WAUD(iaxis);
    w.walas = a.WALAS(iaxis);
    w.walab = padded(axisblk7b.WALAB(iaxis), w.walab.size());
    w.nawdig = a.NAWDIG(iaxis);
    w.nasubint = a.NASUBINT(iaxis);
    if (with_label_step) w.nlabintk = a.NLABINTK(iaxis);
  } else if (code == 4 || code == 5) {
    announce(id, "INITIALIZING AXIS NB", iaxis);
    w.usa1 = 0.0f;
    w.usa2 = 10.0f;
    w.wau1 = 0.0f;
    w.wau2 = 10.0f;
    w.waud = 5.0f;
    w.walas = 0.5f;
    w.walab = padded(kDefaultLabel, w.walab.size());
    w.nawdig = 0;
    w.nasubint = 5;
    if (with_label_step) w.nlabintk = 1;
  }
  // On even codes the menu opens again after each reset, so the user sees the corrected increment.
  // On odd codes there is no menu: the first check resets the increment, and the second passes and
  // ends the loop.
  do {
    if (code % 2 == 0) axis_menu(w, iaxis, with_label_step, id);
  } while (reset_inconsistent_increment(w, id));

  // Link type 1 stores the annotation bounds as the user bounds. Type 2 divides them by WAOUS:
  // annotation 0 to 100 with WAOUS 10 gives user 0 to 10. Any other type stores the working user
  // bounds. In every case the caller gets back its working usa1 and usa2 unchanged by the link.
  switch (a.IUSWDTYP(iaxis)) {
    case 1:
      a.USA1(iaxis) = w.wau1;
      a.USA2(iaxis) = w.wau2;
      break;
    case 2:
      a.USA1(iaxis) = w.wau1 / a.WAOUS(iaxis);
      a.USA2(iaxis) = w.wau2 / a.WAOUS(iaxis);
      break;
    default:
      a.USA1(iaxis) = w.usa1;
      a.USA2(iaxis) = w.usa2;
  }
  a.WAU1(iaxis) = w.wau1;
  a.WAU2(iaxis) = w.wau2;
  a.WAUD(iaxis) = w.waud;
  a.WALAS(iaxis) = w.walas;
  // The store always holds 30 characters, while w.walab keeps the caller's length for the return.
  axisblk7b.WALAB(iaxis) = padded(w.walab, AXIS_LABEL_LEN);
  a.NAWDIG(iaxis) = w.nawdig;
  a.NASUBINT(iaxis) = w.nasubint;
  if (with_label_step) a.NLABINTK(iaxis) = w.nlabintk;
  return true;
}

// One call of s1axis1 (nlabintk given) or s1axis (nlabintk null) on the
// caller's arguments, which receive the working values unless the axis
// number is bad.
void set_axis_arguments(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas,
                        std::string& walab, int& nawdig, int& nasubint, int* nlabintk, int iaxis, int inter,
                        const RoutineId& id) {
  // For s1axis the working nlabintk is 0; since with_label_step is false, it is never read or
  // written.
  AxisWork w{usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk ? *nlabintk : 0};
  // With a bad axis number the caller's arguments are left as they were.
  if (!set_axis(w, iaxis, inter, nlabintk != nullptr, id)) return;
  usa1 = w.usa1;
  usa2 = w.usa2;
  wau1 = w.wau1;
  wau2 = w.wau2;
  waud = w.waud;
  walas = w.walas;
  walab = w.walab;
  nawdig = w.nawdig;
  nasubint = w.nasubint;
  if (nlabintk) *nlabintk = w.nlabintk;
}

}  // namespace

Axisblk7a axisblk7a;
Axisblk7b axisblk7b = blank_texts();

void axisblk7_clear() {
  axisblk7a = Axisblk7a{};
  axisblk7b = blank_texts();
}

// Examples: 10 gives 2, 4 gives 4, 12 gives 0, 7 gives 1. For -3 the C++ remainder is -1, not 0,
// so the code is 1.
int setter_code(int inter) {
  if (inter == 10) return 2;
  if (inter >= 0 && inter <= 5) return inter;
  return inter % 2 == 0 ? 0 : 1;
}

void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int inter) {
  set_axis_arguments(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, &nlabintk, iaxis, inter, kS1axis1);
}

void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
            int& nawdig, int& nasubint, int iaxis, int inter) {
  set_axis_arguments(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nullptr, iaxis, inter, kS1axis);
}

void s1axuswdtyp(int& itype, float& scale, int iaxis, int inter) {
  if (!valid_axis(iaxis)) {
    report_bad_axis(iaxis, kS1axuswdtyp);
    return;
  }
  int code = setter_code(inter);
  if (code == 2 || code == 3) {
    itype = axisblk7a.IUSWDTYP(iaxis);
    scale = axisblk7a.WAOUS(iaxis);
  } else if (code == 4 || code == 5) {
    announce(kS1axuswdtyp, "INITIALIZING US-WD FOR AXIS NB", iaxis);
    itype = 0;
    scale = 1.0f;
  } else if (itype < 0 || itype > 2) {
    warninghead(kS1axuswdtyp);
    integer_line("trying to set us/wd type =", itype);
    text_line("UNKNOWN TYPE");
    itype = 0;
    integer_line("==> RESET TYPE =", itype);
    warningtail00();
  }
  // The menu opens after the check, so the user starts from a known type. Every call with a valid
  // axis then stores the result.
  if (code % 2 == 0) link_menu(itype, scale, iaxis, kS1axuswdtyp);
  axisblk7a.IUSWDTYP(iaxis) = itype;
  axisblk7a.WAOUS(iaxis) = scale;
}

void g1axbd(float& usa1, float& usa2, int iaxis) {
  if (!valid_axis(iaxis)) {
    errorhead(kG1axbd);
    integer_line("trying to get bounds of axis nb =", iaxis);
    integer_line("max axis nb =", MAXAXIS);
    text_line("===> RETURNING [0, 10]");
    errortail00();
    usa1 = 0.0f;
    usa2 = 10.0f;
    return;
  }
  usa1 = axisblk7a.USA1(iaxis);
  usa2 = axisblk7a.USA2(iaxis);
}

void snaxis(int inter) {
  // Only exactly 4 and 5 initialise, unlike the setters' mapping of codes. The links are set
  // first, so each axis stores its user bounds under link type 0. Code 1 takes these values as
  // given, with no menu and no announcement for each axis.
  if (inter == 4 || inter == 5) {
    submenuhead(kSnaxis);
    text_line("INITIALIZING AXES");
    for (int k = 1; k <= MAXAXIS; ++k) {
      int itype = 0;
      float scale = 1.0f;
      s1axuswdtyp(itype, scale, k, 1);
    }
    for (int k = 1; k <= MAXAXIS; ++k) {
      float usa1 = 0.0f, usa2 = 10.0f, wau1 = 0.0f, wau2 = 10.0f, waud = 5.0f, walas = 0.5f;
      std::string walab = kDefaultLabel;
      int nawdig = 0, nasubint = 5, nlabintk = 1;
      s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, k, 1);
    }
  }
  // Every even code opens the menu over all axes, also after initialising with 4. A code of 10 or
  // more adds the link menu of each axis.
  if (inter % 2 == 0) all_axes_menu(inter >= 10, kSnaxis);
}
