#include "well/log_layout.h"

#include <string>

#include "axes/axes.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"
#include "plot/attribute_setters.h"
#include "plot/plot.h"

Wellplot wellplot;

void wellplot_clear() { wellplot = Wellplot{}; }

namespace {

const RoutineId kSwellplot{"swellplot  ", " 9.0", "2020-10-19"};

const std::string kRule(43, '-');

// Subplots whose scaling the layout menu edits; the others keep the geometry
// of the page layout.
constexpr int kLastEditableSubplot = 28;

void line(const std::string& text) { unit_write_line(iocom.iustdout, " " + text); }

// One of the 15 axes of the log plots as the layout sets it up: the user
// bounds equal the annotation bounds, numbers 0.5 cm high without decimals.
struct LogAxis {
  const char* label;
  float from, to, increment;
  int subticks;   // sub-tick intervals between two ticks
  int per_label;  // tick intervals from one number to the next
  int link;       // 1: user space is the annotation; 0: independent
};

const LogAxis kLogAxes[MAXAXIS] = {
    {"Depth (m)", 0.0f, 1000.0f, 50.0f, 5, 2, 1},
    {"Azimuth [90]", 0.0f, 90.0f, 30.0f, 3, 1, 1},
    {"AzCmax [180]", 0.0f, 180.0f, 30.0f, 3, 3, 1},
    {"Diameter (cm)", 10.0f, 40.0f, 5.0f, 5, 2, 1},
    {"DC (cm)", -15.0f, 15.0f, 5.0f, 5, 3, 1},
    {"|DC| (cm)", 0.0f, 15.0f, 5.0f, 5, 2, 1},
    {"Azimuth [360]", 0.0f, 360.0f, 30.0f, 3, 3, 1},
    {"Rotation (deg/m)", -15.0f, 15.0f, 5.0f, 5, 3, 1},
    {"0 -> 100 inc = 10", 0.0f, 100.0f, 5.0f, 5, 2, 0},
    {"HAZI", 0.0f, 360.0f, 30.0f, 3, 3, 1},
    {"DEVI", 0.0f, 5.0f, 0.5f, 5, 2, 1},
    {"RB", 0.0f, 360.0f, 30.0f, 3, 3, 1},
    {"RBCmax [180]", 0.0f, 180.0f, 30.0f, 3, 3, 1},
    {"AzCmax [180]", 0.0f, 180.0f, 30.0f, 3, 3, 1},
    {"X section (cm)", -20.0f, 20.0f, 5.0f, 5, 2, 1},
};

// Stores one log axis, its link first; inter 0 lets the user review each
// setting, 1 stores silently.
void store_log_axis(int iaxis, const LogAxis& a, int inter) {
  int link = a.link;
  float scale = 1.0f;
  s1axuswdtyp(link, scale, iaxis, inter);
  float usa1 = a.from, usa2 = a.to, wau1 = a.from, wau2 = a.to, waud = a.increment, walas = 0.5f;
  std::string label = padded(a.label, 35);
  int nawdig = 0, nasubint = a.subticks, nlabintk = a.per_label;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, label, nawdig, nasubint, nlabintk, iaxis, inter);
}

// The defaults of the page settings, the landscape subplot layout and the
// 15 log axes; with 4 every axis setting is shown for review.
void initialise(int intera) {
  submenuhead(kSwellplot);
  line("INITIALIZING PLOT SCALING, ATTRIBUTES & AXES");
  wellplot.JCLRWP(1) = 2;
  wellplot.JCLRWP(2) = 4;
  wellplot.LANDWP = true;
  swellsubplot();
  snaxis(5);
  int inter = intera == 5 ? 1 : 0;
  for (int iaxis = 1; iaxis <= MAXAXIS; ++iaxis) store_log_axis(iaxis, kLogAxes[iaxis - 1], inter);
}

// Opens the plot library's mapping dialogue on subplot k, starting from its
// stored mapping: fixed scale and origin for subplot 1, a window onto a
// paper box for the others.
void edit_scaling(int k) {
  ssubplot(k, 0);
  float xcm0 = 0, ycm0 = 0;
  if (k == 1) {
    float xu0 = 0, yu0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
    sus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy, 2);
  } else {
    float xlcm = 0, ylcm = 0, xumin = 0, xumax = 0, yumin = 0, yumax = 0;
    int ixy = 0;
    sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 2);
  }
}

// The scaling of subplots 1 to 28, one or all of them, until 99; the
// question offers the number last entered.
void scaling_dialogue(int& isub) {
  int ierr = 0;
  for (;;) {
    line(kRule);
    line("SUBPLOTS LAYOUT");
    line(kRule);
    write_fmt(iocom.iustdout, "(1x,a,1x,i3)", {"subplot nb mini =", 1});
    write_fmt(iocom.iustdout, "(1x,a,1x,i3)", {"subplot nb maxi =", kLastEditableSubplot});
    line("Enter a value larger than max to set all");
    line(kRule);
    line("EXIT ......................99");
    line(kRule);
    inintegdef(isub, "subplot nb to modify", isub, ierr);
    if (isub == 99) return;
    if (isub >= 1 && isub <= kLastEditableSubplot) {
      edit_scaling(isub);
    } else if (isub > kLastEditableSubplot) {
      for (int k = 1; k <= kLastEditableSubplot; ++k) edit_scaling(k);
    }
  }
}

// Landscape or portrait; a change lays out all subplots again for the new
// page, which replaces every scaling set by hand.
void orientation_question() {
  int ierr = 0;
  line(kRule);
  line("N.B. Exchanging Landscape for Portrait ");
  line("     will reset all subplots scaling");
  line(kRule);
  bool before = wellplot.LANDWP;
  inlogicdef(wellplot.LANDWP, "to use Landscape(1) or Portrait(0) A4", wellplot.LANDWP, ierr);
  if (wellplot.LANDWP != before) swellsubplot();
}

// The layout menu's lines, with the orientation in force beside 11.
void show_menu() {
  submenuhead(kSwellplot);
  line(kRule);
  line("MULTIPLE PLOTS LAYOUT");
  line(kRule);
  line("modify scaling ............10");
  write_fmt(iocom.iustdout, "(1x,a,1x,l1)", {"Landscape(T)/Portrait(F)...11", wellplot.LANDWP});
  line("modify plot attributes ....15");
  line("modify axes params ........20");
  line("show subplot layout .......50");
  line(kRule);
  line("EXIT ......................99");
  menutail();
}

// The layout menu, until 99.
void layout_menu() {
  int ierr = 0;
  // The scaling question first offers 99, which leaves it; afterwards it
  // offers the number last entered during this call of the menu.
  int isub = 99;
  for (;;) {
    int choice = 99;
    show_menu();
    inintegdef(choice, "your choice", 99, ierr);
    switch (choice) {
      case 10: scaling_dialogue(isub); break;
      case 11: orientation_question(); break;
      case 15: splotattributes(0); break;
      case 20: snaxis(0); break;
      case 50: show_subplot_layout(); break;
      case 99: return;
      default: break;
    }
  }
}

}  // namespace

void swellplot(int intera) {
  if (intera == 4 || intera == 5)
    initialise(intera);
  else if (intera % 2 == 0)
    layout_menu();
}
