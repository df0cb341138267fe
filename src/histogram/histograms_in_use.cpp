// How many histograms are in use, and which x axis each one counts on.
#include <algorithm>

#include "histogram/histogram.h"
#include "histogram/setter_skeleton.h"

namespace {

const RoutineId kShstnb{"shstnb     ", " 4.1", "03-09-2009"};
const RoutineId kShstxind{"shstxind   ", " 1.1", "03-09-2009"};

// Setter of the count of histograms in use: its lambdas ignore the histogram-number argument,
// defaults give 0, load reads NBHST0 and store writes it back.
const HstSetter<int> kInUse{
    .id = kShstnb,
    .bad_number = HstBadNumber::None,
    .note = [](const int& n, int) -> FmtItems { return {"INITIALISING NB OF HISTOGRAMS TO:", n}; },
    .defaults = [](int& n, int) { n = 0; },
    .load = [](int& n, int) { n = blkhst8.NBHST0; },
    .check =
        [](int& n, int, int& code) {
          // Zero is accepted here although the menu question below asks only for 1..MXHST; a
          // larger value becomes MXHST, e.g. MXHST + 3 is stored as MXHST.
          if (n >= 0 && n <= MXHST) return;
          const int given = n;
          n = MXHST;
          hst_error(kShstnb, {{"setting nb of histogram =", given},
                              {"maximum nb of histogram =", MXHST},
                              {"==> RESET nb of histogram to max=", n}});
          code = hst_lowered(code);
        },
    .body =
        [](const int& n, int) {
          hst_rule(43);
          hst_line({"Setting number of histograms"});
          hst_rule(43);
          hst_line({"Maximum nb of histograms:", MXHST});
          hst_line({"Current nb of histograms:", blkhst8.NBHST0});
          hst_line({"New     nb of histograms:", n});
          hst_rule(43);
          hst_line({"Choose nb of histograms ...100"});
          hst_rule(43);
          hst_line({"EXIT .......................99"});
        },
    .answer =
        [](int& n, int, int choice) {
          // Only answer 100 asks; any other answer leaves n as loaded or defaulted.
          if (choice == 100) hst_ask_bounded(n, "nb of histograms to use", 1, MXHST);
        },
    .store = [](int& n, int) { blkhst8.NBHST0 = n; }};

// The axis a histogram gets when it has no valid one: its own number.
int own_axis(int nb) { return std::min(nb, MXHSTAXIS); }

// Setter of the x axis index of one histogram: its entry check resets an index outside
// 1..MXHSTAXIS, and load and store both use IXHST0(nb).
const HstSetter<int> kXAxis{
    .id = kShstxind,
    .bad_number = HstBadNumber::AddHistogram,
    .entry =
        [](int& ix, int nb, int& code) {
          if (ix >= 1 && ix <= MXHSTAXIS) return;
          const int given = ix;
          // The fallback is the histogram's own number capped at MXHSTAXIS: ix 0 for histogram 3
          // becomes 3 when MXHSTAXIS is at least 3.
          ix = own_axis(nb);
          // The final 6 names the sixth line, the range line, as the frame's cause.
          hst_error(kShstxind, {{"histogram nb =", nb},
                                {"current number of histograms =", blkhst8.NBHST0},
                                {"maximum number of histograms =", MXHST},
                                {"X axis nb    =", given},
                                {"maximum number of X axis     =", MXHSTAXIS},
                                {"axis nb is outside [", 1, ",", MXHSTAXIS, "]"},
                                {"==> RESET axis nb =", ix}},
                    6);
          code = hst_lowered(code);
        },
    .note = [](const int&, int nb) -> FmtItems { return {"INITIALISING X AXIS INDEX OF HISTOGRAM NB:", nb}; },
    .defaults = [](int& ix, int nb) { ix = own_axis(nb); },
    .load = [](int& ix, int nb) { ix = blkhst8.IXHST0(nb); },
    .body =
        [](const int& ix, int nb) {
          hst_rule(43);
          hst_line({"X axis index setting"});
          hst_rule(43);
          hst_histogram_lines("histogram nb            :", nb);
          hst_rule(43);
          hst_line({"Maximum number of X axis:", MXHSTAXIS});
          // The stored axis is shown beside the working value, so the user sees old and new side
          // by side.
          hst_line({"Current X axis index    :", blkhst8.IXHST0(nb)});
          hst_line({"New     X axis index    :", ix});
          hst_rule(43);
          hst_line({"Choose new X axis index ...100"});
          hst_rule(43);
          hst_line({"EXIT .......................99"});
        },
    .answer =
        [](int& ix, int, int choice) {
          // Answer 100 asks for an axis within 1..MXHSTAXIS, the same range the entry check keeps.
          if (choice == 100) hst_ask_bounded(ix, "X axis index", 1, MXHSTAXIS);
        },
    .store = [](int& ix, int nb) { blkhst8.IXHST0(nb) = ix; }};

}  // namespace

void shstnb(int& n, int inter) {
  // run_hst_setter takes the number argument as an int lvalue, and kInUse's lambdas never read it.
  int none = 0;
  run_hst_setter(kInUse, n, none, inter);
}

// ix and nb go by reference, so values the setter writes back reach the caller.
void shstxind(int& ix, int& nb, int inter) { run_hst_setter(kXAxis, ix, nb, inter); }
