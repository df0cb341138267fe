// The count range over which a histogram is framed and drawn: the method
// that completion applies to it, and the range itself.
#include "console/prompts.h"
#include "histogram/histogram.h"
#include "histogram/setter_skeleton.h"

namespace {

// The method range lines are shared by a refused caller's value and a refused answer.
const std::vector<FmtItems> kMethodRange{{"outside [", 0, ",", 3, "]"}};

// Method 0 is the default, and a refused caller's value is reset to it.
const HstSetter<int> kMethod = hst_int_setting(
    {.id = {"shstyextype", " 2.4", "03-09-2009"},
     .member = &Blkhst8::NYEXTYPHST0,
     .initial = 0,
     .allowed = [](int method) { return method >= 0 && method <= 3; },
     .value_label = "y extrema type =",
     .reset_label = "==> RESET ihymaxtypea =",
     .caller_range = [](int) { return kMethodRange; },
     .answer_range = kMethodRange,
     .menu = {"Y axis extrema method setting",
              "Current y extrema type  :",
              "New     y extrema type  :",
              {"ymin & ymax = last set ........0", "ymax = data mode ..............1",
               "ymin = data minimum ...........2", "ymin & ymax = mode & mini......3"}}});

const RoutineId kShstyext{"shstyext   ", " 7.6", "03-09-2009"};

struct Extent {
  float ymin;
  float ymax;
};

// The range is kept as given, but an empty or reversed one is pointed out:
// it leaves no height to draw the counts in.
void point_out_empty(const Extent& e) {
  // Only ymin strictly below ymax passes; equal or reversed bounds, and a NaN (for which the
  // comparison is false), are all reported but not changed.
  if (e.ymin < e.ymax) return;
  hst_warning(kShstyext, {{"y axis min value =", e.ymin},
                          {"y axis max value =", e.ymax},
                          {"ymin >= ymax: no height to draw the counts"},
                          {"==> values kept as given"}});
}

void extent_menu_body(const Extent& e, int nb) {
  const Blkhst8& h = blkhst8;
  // The bin lines are read through the histogram's x axis number, because NBINHST0 is indexed by
  // axis, not by histogram.
  const int ix = h.IXHST0(nb);
  hst_rule(43);
  hst_line({"Y axis min-max setting"});
  hst_rule(43);
  hst_histogram_lines("histogram nb            :", nb);
  hst_rule(32);
  hst_line({"X axis    nb              :", ix});
  hst_line({"Max nb of x axes          :", MXHSTAXIS});
  hst_line({"Current nb of x intervals :", h.NBINHST0(ix)});
  hst_line({"Max nb of x intervals     :", MXHSTBIN});
  hst_rule(32);
  hst_line({"current ymax              :", h.YMAXHST0(nb)});
  hst_line({"current ymin              :", h.YMINHST0(nb)});
  // The mode, the minimum and the data count go through hst_count_line rather than hst_line.
  hst_count_line("current mode              :", h.MODEHST0(nb));
  hst_count_line("current min               :", h.MINIHST0(nb));
  hst_count_line("current number of data    :", h.NTOTHST0(nb));
  hst_rule(43);
  hst_line({"estimated ymax ..............100", e.ymax});
  hst_line({"estimated ymin ..............200", e.ymin});
  hst_rule(43);
  hst_line({"EXIT .........................99"});
}

void extent_answer(Extent& e, int, int choice) {
  int ierr = 0;
  // Each answer re-reads one bound with its working value as the default and then reports an empty
  // range; any other choice returns at once and the menu comes back.
  if (choice == 100) inrealdef(e.ymax, "y axis max value", e.ymax, ierr);
  else if (choice == 200) inrealdef(e.ymin, "y axis min value", e.ymin, ierr);
  else return;
  point_out_empty(e);
}

// An unused number adds one more histogram without an x axis and lowers an odd code, so the
// dialogue opens on the new one.
const HstSetter<Extent> kExtent{
    .id = kShstyext,
    .bad_number = HstBadNumber::AddHistogram,
    .defaults = [](Extent& e, int) { e = {0.0f, 10.0f}; },
    .load = [](Extent& e, int nb) { e = {blkhst8.YMINHST0(nb), blkhst8.YMAXHST0(nb)}; },
    .check = [](Extent& e, int, int&) { point_out_empty(e); },
    .body = extent_menu_body,
    .answer = extent_answer,
    .store =
        [](Extent& e, int nb) {
          // Both bounds are stored as they are, even when reversed or equal.
          blkhst8.YMINHST0(nb) = e.ymin;
          blkhst8.YMAXHST0(nb) = e.ymax;
        }};

}  // namespace

void shstyextype(int& itype, int nb, int inter) { run_hst_setter(kMethod, itype, nb, inter); }

void shstyext(float& ymin, float& ymax, int& nb, int inter) {
  Extent e{ymin, ymax};
  // The result is not checked, because a setter that adds a histogram never refuses; nb may come
  // back changed for the caller.
  run_hst_setter(kExtent, e, nb, inter);
  ymin = e.ymin;
  ymax = e.ymax;
}
