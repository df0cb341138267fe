// How a histogram is drawn: its plot type, plot style and fill colour.
#include "histogram/histogram.h"
#include "histogram/setter_skeleton.h"
#include "plot/attribute_setters.h"

namespace {

// These lines follow the value line in a plot type warning; the same lines serve a refused
// caller's value and a refused answer.
const std::vector<FmtItems> kTypeRange{{"outside"}, {"[", 1, ",", 9, "]"}};
const std::vector<FmtItems> kStyleIntervals{{"outside"}, {"[", 0, ",", 1, "]U[", 10, ",", 12, "]"}};

// Plot type 1 is the default, and a refused caller's value is reset to it.
const HstSetter<int> kPlotType = hst_int_setting(
    {.id = {"shistoploty", " 4.4", "03-09-2009"},
     .member = &Blkhst8::IPLTYPEHST0,
     .initial = 1,
     .allowed = [](int type) { return type >= 1 && type <= 9; },
     .value_label = "plot type =",
     .reset_label = "==> RESET plot type =",
     .caller_range = [](int) { return kTypeRange; },
     .answer_range = kTypeRange,
     .menu = {"Plot type setting",
              "Current plot type       :",
              "New     plot type       :",
              {"Type of plot ..............command", "Standard X-Y histogram ........1", "Polar (rose) diagram:",
               " Origin   Angle", "  axis  direction", "   X    direct ................2",
               "   X    retrograde ............3", "   Y    direct ................4",
               "   Y    retrograde ............5", "  -X    direct ................6",
               "  -X    retrograde ............7", "  -Y    direct ................8",
               "  -Y    retrograde ............9"}}});

// Style 11 is the default, and a refused caller's value is reset to it.
const HstSetter<int> kPlotStyle = hst_int_setting(
    {.id = {"shistoplost", " 2.4", "03-09-2009"},
     .member = &Blkhst8::IPLSTYLEHST0,
     .initial = 11,
     .allowed = [](int style) { return style == 0 || style == 1 || (style >= 10 && style <= 12); },
     .value_label = "plot style =",
     .reset_label = "==> RESET plot style =",
     // A style between the two intervals is shown both; one beyond them the whole span.
     .caller_range =
         [](int style) {
           if (style >= 0 && style <= 12) return kStyleIntervals;
           return std::vector<FmtItems>{{"outside"}, {"[", 0, ",", 12, "]"}};
         },
     .answer_range = kStyleIntervals,
     .menu = {"Plot style setting",
              "Current plot style      :",
              "New     plot style      :",
              {"Plot Style ................command", " Outline top line .............0",
               " Outline line going to zero ...1", " One global polygon ..........10",
               " One rectangle per bin .......11", " One rectangle per data ......12"}}});

const RoutineId kShstfillcolor{"shistofillc", " 1.4", "03-09-2009"};

const HstSettingMenu kFillMenu{"Plot fill color setting",
                            "Current fill color      :",
                            "New     fill color      :",
                            {"Change new fill color .......100"}};

// The working colour and the plot library's fill colour on entry, given
// back after the store.
struct FillWork {
  int icol;
  // The entry step fills this field before any colour is set, so store can restore the library's
  // colour afterwards.
  int saved;
};

// The plot library checks every colour (and corrects one outside its colour
// table with its own warning); while the routine runs, its current fill
// colour is the working one.
const HstSetter<FillWork> kFillColour{
    .id = kShstfillcolor,
    .entry = [](FillWork& w, int, int&) { sfillcolor(w.saved, 3); },
    .defaults = [](FillWork& w, int) { w.icol = 8; },
    .load = [](FillWork& w, int nb) { w.icol = blkhst8.IPLFLCOLHST0(nb); },
    .after_source = [](FillWork& w, int, int&) { sfillcolor(w.icol, 1); },
    .body = [](const FillWork& w, int nb) { hst_setting_menu_body(kFillMenu, blkhst8.IPLFLCOLHST0(nb), w.icol, nb); },
    .answer =
        [](FillWork& w, int, int choice) {
          // The loop leaves on 99 before calling answer, so only 100 hands the working colour to
          // sfillcolor, with code 0.
          if (choice == 100) sfillcolor(w.icol, 0);
          else hst_warning(kShstfillcolor, {{"Unexpected answer ==> NO ACTION"}});
        },
    .store =
        [](FillWork& w, int nb) {
          // The chosen colour is stored for histogram nb before the entry colour is given back, so
          // the library's current fill colour ends as it began.
          blkhst8.IPLFLCOLHST0(nb) = w.icol;
          sfillcolor(w.saved, 1);
        }};

}  // namespace

// Like the other setters built on the default table, a histogram number not in use is refused with
// no action.
void shstplotype(int& itype, int nb, int inter) { run_hst_setter(kPlotType, itype, nb, inter); }

void shstplotstyle(int& istyle, int nb, int inter) { run_hst_setter(kPlotStyle, istyle, nb, inter); }

void shstfillcolor(int& icol, int nb, int inter) {
  // The saved field starts at 0 and is replaced in the entry step.
  FillWork w{icol, 0};
  // The colour is written back only when the number was accepted; a refused nb leaves the caller's
  // colour untouched.
  if (run_hst_setter(kFillColour, w, nb, inter)) icol = w.icol;
}
