// The x bins of a histogram: equal bins from a minimum to a maximum on the
// histogram's x axis (shared by every histogram on that axis), their tick
// settings, and the histogram's own x label.
#include "console/prompts.h"
#include "console/textlen.h"
#include "histogram/histogram.h"
#include "histogram/setter_skeleton.h"

namespace {

const RoutineId kShstxbin2{"shstxbin   ", " 7.0", "06-10-2009"};

// The working values; the label keeps the caller's length, the width is
// derived from the others by the checks.
struct Bins {
  float xmin;
  float xmax;
  int nbin;
  int nxtic;
  int nxlab;
  std::string label;
  float w = 0.0f;
};

// Checked after the values are taken and after every change in the
// dialogue; a bad count or range opens the dialogue.
void check_bins(Bins& b, int& code) {
  if (b.nbin < 1 || b.nbin > MXHSTBIN) {
    const int given = b.nbin;
    b.nbin = MXHSTBIN;
    hst_error(kShstxbin2, {{"nb of intervals =", given},
                           {"is outside [", 1, ",", MXHSTBIN, "]"},
                           {"==> RESET nb of intervals to max =", b.nbin}});
    code = hst_lowered(code);
  }
  // A range that is not a number is refused like a reversed one.
  if (!(b.xmin < b.xmax)) {
    const float xmin = b.xmin, xmax = b.xmax;
    b.xmin = 0.0f;
    b.xmax = 10.0f;
    hst_error(kShstxbin2, {{"xmin =", xmin},
                           {"xmax =", xmax},
                           {"xmin > xmax"},
                           {"==> RESET to:"},
                           {"xmin =", b.xmin},
                           {"xmax =", b.xmax}});
    code = hst_lowered(code);
  }
  if (b.nxtic < 1 || b.nxtic > b.nbin) {
    const int given = b.nxtic;
    b.nxtic = b.nbin;
    hst_warning(kShstxbin2, {{"nb of intervals             =", b.nbin},
                             {"nb of intervals within tics =", given},
                             {"==> RESET nb of intervals within tics =", b.nxtic}});
  }
  b.w = (b.xmax - b.xmin) / static_cast<float>(b.nbin);
}

void bins_menu_body(const Bins& b, int nb) {
  hst_rule(43);
  hst_line({"X axis bin setting"});
  hst_rule(43);
  hst_histogram_lines("Histogram nb            :", nb);
  hst_rule(32);
  hst_line({"X axis nb               :", blkhst8.IXHST0(nb)});
  hst_line({"Max nb of x - axes      :", MXHSTAXIS});
  hst_line({"Max nb of x - intervals :", MXHSTBIN});
  hst_rule(32);
  hst_line({"x-label ........................120", b.label});
  hst_line({"value mini .....................200", b.xmin});
  hst_line({"value maxi .....................300", b.xmax});
  hst_line({"nb of bins .....................400", b.nbin});
  hst_line({"bins within major tics .........450", b.nxtic});
  hst_line({"major intervals between labels .460", b.nxlab});
  hst_line({"interval size ..................500", b.w});
  hst_rule(43);
  hst_line({"EXIT ............................99"});
}

// The width the user asks for, any positive value: the count becomes the
// number of whole widths in the range and the width is readjusted to it.
// A count outside 1..180 (a width above the range, or one so small that
// the quotient may not even fit an integer) is left to the bin count check,
// which resets it; there is then no adjusted width to show.
void ask_width(Bins& b) {
  hst_rule(43);
  for (const char* line : {"The interval width you enter below", "  need not be accurate.",
                           "It will be readjusted so that", "  the whole range remains a multiple of it"})
    hst_line({line});
  hst_rule(43);
  int ierr = 0;
  float w = b.w;
  inrealdef(w, "interval width", w, ierr);
  while (!(w > 0.0f)) {
    hst_error(kShstxbin2, {{"interval width", w}, {"REQUIRED interval size > 0"}, {"==> ASK AGAIN"}});
    inrealdef(w, "interval width", w, ierr);
  }
  const float range = b.xmax - b.xmin;
  const float count = range / w;
  if (!(count >= 1.0f && count < static_cast<float>(MXHSTBIN + 1))) {
    b.nbin = count < 1.0f ? 0 : MXHSTBIN + 1;
    return;
  }
  b.nbin = static_cast<int>(count);
  b.w = range / static_cast<float>(b.nbin);
  hst_line({"adjusted interval width", b.w});
}

void bins_answer(Bins& b, int, int choice) {
  int ierr = 0;
  switch (choice) {
    case 120: {
      const std::string shown = b.label;
      inchardef(b.label, "histogram x-label", shown, ierr);
      return;  // the menu again at once, without the checks
    }
    case 200: inrealdef(b.xmin, "minimum value", b.xmin, ierr); break;
    case 300: inrealdef(b.xmax, "maximum value", b.xmax, ierr); break;
    case 400: hst_ask_bounded(b.nbin, "nb of intervals", 1, MXHSTBIN); break;
    case 450: hst_ask_bounded(b.nxtic, "nb of intervals within major tics", 1, b.nbin); break;
    case 460: hst_ask_bounded(b.nxlab, "major intervals between labels", 1, b.nbin / b.nxtic); break;
    case 500: ask_width(b); break;
    default: break;
  }
  int code = 0;  // the dialogue is open already
  check_bins(b, code);
}

const HstSetter<Bins> kBins{
    .id = kShstxbin2,
    .bad_number = HstBadNumber::AddHistogramAndAxis,
    .note = [](const Bins&, int nb) -> FmtItems { return {"INITIALISING X AXIS OF HISTOGRAM NB:", nb}; },
    .defaults =
        [](Bins& b, int) {
          b.xmin = 0.0f;
          b.xmax = 10.0f;
          b.nbin = 10;
          b.nxtic = 5;
          b.nxlab = 1;
          b.label = padded("X-undefined", b.label.size());
        },
    .load =
        [](Bins& b, int nb) {
          const Blkhst8& h = blkhst8;
          const int ix = h.IXHST0(nb);
          b.nbin = h.NBINHST0(ix);
          b.xmin = h.XBNDHST0(1, ix);
          b.xmax = h.XBNDHST0(b.nbin + 1, ix);
          b.nxtic = h.NXTICHST0(ix);
          b.nxlab = h.NXLABHST0(ix);
          b.label = padded(h.LABELHST0(HST_LABEL_X, nb), b.label.size());
        },
    .after_source = [](Bins& b, int, int& code) { check_bins(b, code); },
    .body = bins_menu_body,
    .answer = bins_answer,
    .store =
        [](Bins& b, int nb) {
          Blkhst8& h = blkhst8;
          const int ix = h.IXHST0(nb);
          h.NBINHST0(ix) = b.nbin;
          h.LABELHST0(HST_LABEL_X, nb) = padded(b.label, HSTLABLEN);
          h.XBNDHST0(1, ix) = b.xmin;
          h.XBNDHST0(b.nbin + 1, ix) = b.xmax;
          for (int j = 2; j <= b.nbin; ++j) h.XBNDHST0(j, ix) = h.XBNDHST0(j - 1, ix) + b.w;
          h.NXTICHST0(ix) = b.nxtic;
          h.NXLABHST0(ix) = b.nxlab;
        }};

}  // namespace

void shstxbin2(float& xmin, float& xmax, int& nbin, int& nxtic, int& nxlab, std::string& xlabel, int& nb,
               int inter) {
  Bins b{xmin, xmax, nbin, nxtic, nxlab, xlabel};
  run_hst_setter(kBins, b, nb, inter);
  xmin = b.xmin;
  xmax = b.xmax;
  nbin = b.nbin;
  nxtic = b.nxtic;
  nxlab = b.nxlab;
  xlabel = b.label;
}
