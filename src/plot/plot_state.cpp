/*
 * Defines the global mapping, text and buffer records and the routines that keep one subplot
 * current. They also set up the mappings of all subplots and hand back a subplot's mappings.
 * splotscaling changes the current subplot through ssubplot, one subplot at a time, and then ends
 * on subplot 1. The derivation routines work on whichever subplot is current, so that order
 * matters. current_subplot maps an unset ISUBCUR to subplot 1.
 */
#include "plot/plot_state.h"

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/numtext.h"
#include "console/units.h"
#include "plot/mappings.h"

Plt1blk plt1blk;
Pltcharblk pltcharblk;
Pltbuff1 pltbuff1;

namespace {

const RoutineId kSplotscaling{"splotscaling        ", " 1.2", "2024-02-19"};
const RoutineId kSplotunits{"splotunits          ", " 4.2", "2019-10-04"};
const RoutineId kSsubplot{"ssubplot            ", " 1.4", "2019-09-29"};

constexpr std::size_t kSubplotNameLength = 20;

void line(const std::string& text) { unit_write_line(iocom.iustdout, " " + text); }

// A label and an integer in `width` columns, as "inter =" and its value.
void labelled_number(const char* label, int value, int width) {
  // The format is built from the width; for example, width 3 gives "(1x,a,1x,i3)".
  write_fmt(iocom.iustdout, "(1x,a,1x,i" + std::to_string(width) + ")", {label, value});
}

// The name of subplot k; blank for a number that names no subplot (the
// current subplot before the first selection).
std::string subplot_name(int k) {
  // For example, ISUBCUR 0 before the first selection shows 20 blanks.
  if (k < 1 || k > kMaxSubplots) return std::string(kSubplotNameLength, ' ');
  return pltcharblk.SUBPLOTITLE(k);
}

// Shows which subplot is current and which one is being selected.
void subplot_box(int isub) {
  const std::string rule(43, '-');
  submenuhead(kSsubplot);
  line(rule);
  line("             CHANGING SUBPLOT");
  line(rule);
  labelled_number("Maximum nb of subplots :", kMaxSubplots, 3);
  line(rule);
  line("CURRENT SUBPLOT:");
  labelled_number("Subplot nb     :", plt1blk.ISUBCUR, 3);
  write_fmt(iocom.iustdout, "(1x,a,1x,a)", {"Subplot name   :", subplot_name(plt1blk.ISUBCUR)});
  line(rule);
  line("SWITCHING TO SUBPLOT:");
  labelled_number("Subplot nb     :", isub, 3);
  write_fmt(iocom.iustdout, "(1x,a,1x,a)", {"Subplot name   :", subplot_name(isub)});
  menutail();
}

// Names the subplots Subplot_1 to Subplot_40.
void name_subplots() {
  for (int k = 1; k <= kMaxSubplots; ++k) {
    std::string number;
    int nchar;
    intg2char(number, nchar, 2, k);
    // Padding with 20 blanks and then cutting to 20 keeps every name exactly 20 characters; for
    // example, "Subplot_7" is followed by 11 blanks.
    pltcharblk.SUBPLOTITLE(k) = ("Subplot_" + number.substr(0, static_cast<std::size_t>(nchar)) +
                                 std::string(kSubplotNameLength, ' '))
                                    .substr(0, kSubplotNameLength);
  }
}

}  // namespace

Pltcharblk::Pltcharblk() {
  SUBPLOTITLE.fill(std::string(kSubplotNameLength, ' '));
  COLORNAM.fill(std::string(8, ' '));
}

void plt1blk_clear() { plt1blk = Plt1blk{}; }
void pltcharblk_clear() { pltcharblk = Pltcharblk{}; }
void pltbuff1_clear() { pltbuff1 = Pltbuff1{}; }

int current_subplot() {
  int k = plt1blk.ISUBCUR;
  // Both 0 and any out-of-range value give subplot 1.
  return k >= 1 && k <= kMaxSubplots ? k : 1;
}

void splotscaling(int inter) {
  if (inter != 4 && inter != 5 && inter != 7) {
    warninghead(kSplotscaling);
    labelled_number("inter =", inter, 3);
    line("Accepted values = 4,5,7");
    line("===> NO ACTION");
    warningtail00();
    return;
  }
  bool open = iocom.lplotopen;
  // Code 7 rederives device mappings, so it needs an open file.
  if (inter == 7 && !open) {
    errorhead(kSplotscaling);
    line("TRYING TO UPDATE PLOT SCALING");
    line("WITH CLOSED PLOT FILE");
    line("===> NO ACTION");
    errortail00();
    return;
  }
  submenuhead(kSplotscaling);
  line(inter == 7 ? "UPDATING SUBPLOT SCALING" : "INITIALIZING SUBPLOT SCALING");
  if (open) {
    line(" 1: CM <-> DE updating (plot file open)");
    // The centimetre-to-device mapping is set only while a file is open.
    scm2de();
  } else {
    line(" 1: CM <-> DE untouched (plot file closed)");
  }
  int isub = 1;
  if (inter == 7) {
    line(" 2: US <-> CM untouched (set before)");
    line(" 3: US <-> DE updating (plot file open)");
    for (int k = 1; k <= kMaxSubplots; ++k) {
      isub = k;
      // Each subplot is made current in turn, silently, because sus2de works only on the current
      // subplot.
      ssubplot(isub, 1);
      sus2de();
    }
    // Code 5 resets isub to 1, so subplot 1 is left current, with an initialising note.
    ssubplot(isub, 5);
    return;
  }
  line(" 2: US <-> CM initializing");
  line(open ? " 3: US <-> DE updating (plot file open)" : " 3: US <-> DE: untouched (plot file closed)");
  ssubplot(isub, 5);
  float xcm0 = 10.0f, ycm0 = 10.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
  // Code 4 becomes 6 (every subplot through the dialogue) and code 5 becomes 7 (silent). In both
  // cases sus2cm1 replaces the values passed here with its defaults.
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, inter == 4 ? 6 : 7);
  name_subplots();
}

void ssubplot(int& isub, int inter) {
  if (inter == 2 || inter == 3) {
    // With 2 or 3 the current subplot is stored back unchanged; code 2 also shows the box.
    isub = plt1blk.ISUBCUR;
  } else if (inter >= 4 && inter <= 7) {
    submenuhead(kSsubplot);
    isub = 1;
    labelled_number("INITIALISING SUBPLOT =", isub, 3);
  } else if (isub < 1 || isub > kMaxSubplots) {
    errorhead(kSsubplot);
    labelled_number("trying to set subplot nb =", isub, 3);
    labelled_number("max subpplot nb          =", kMaxSubplots, 3);
    line("===> NO ACTION");
    errortail00();
    return;
  }
  // The box is drawn before ISUBCUR changes, so it shows both the old and the new subplot.
  if (inter % 2 == 0) subplot_box(isub);
  plt1blk.ISUBCUR = isub;
}

void splotunits(FArray<float, 1, 2>& V0TOW, Mat22& VTOW, int imat, int inter) {
  // Only imat 1 (user to centimetre) and imat 3 (user to device) are handed back; anything else
  // only warns.
  if ((inter == 2 || inter == 3) && (imat == 1 || imat == 3)) {
    int k = current_subplot();
    const auto& offset = imat == 1 ? plt1blk.US0TOCM : plt1blk.US0TODE;
    const auto& matrix = imat == 1 ? plt1blk.USTOCM : plt1blk.USTODE;
    for (int i = 1; i <= 2; ++i) V0TOW(i) = offset(i, k);
    VTOW = matrix(k);
    return;
  }
  warninghead(kSplotunits);
  labelled_number("inter =", inter, 6);
  labelled_number("imat  =", imat, 6);
  line("===> NO ACTION");
  warningtail00();
}
