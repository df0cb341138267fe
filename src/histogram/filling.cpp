// Filling a histogram, completing it and reading its extent: the order of
// every statistics panel is hstclear, hstadd, hstcompend, then ghstsize and
// the drawing.
#include "histogram/histogram.h"
#include "histogram/message_lines.h"

namespace {

const RoutineId kGhstsize{"ghstsize   ", " 3.4", "03-09-2009"};
const RoutineId kHstadd{"hstadd     ", " 4.3", "03-09-2009"};
const RoutineId kHstclear{"hstclear   ", " 4.2", "03-09-2009"};
const RoutineId kHstcompend{"hstcompend ", " 2.0", "2013-05-02"};

const std::string kNoAction = "==> EXITING WITHOUT ACTION";

// How far outside its end bounds a value still counts in the end bin: within
// the inner tolerance silently, within the outer one with a warning.
constexpr float kOuterTolerance = 1e-5f;
constexpr float kInnerTolerance = 2e-6f;

// The limits of one call of hstadd, each one single-precision addition.
struct Limits {
  float outer_low, inner_low, outer_high, inner_high;
};

Limits limits(float lowest, float highest) {
  return {lowest - kOuterTolerance, lowest - kInnerTolerance, highest + kOuterTolerance,
          highest + kInnerTolerance};
}

// The lines every message on a value of histogram nb shares.
FmtItems number_line(int nb) { return {"Histogram number =", nb}; }
FmtItems label_line(int nb) { return {"X axis label     =", blkhst8.LABELHST0(HST_LABEL_X, nb)}; }
FmtItems value_line(float v) { return {"Value            =", v}; }

void rejected(const char* title, const char* bound_label, float bound, float v, int nb) {
  hst_error(kHstadd, {{title},
                      number_line(nb),
                      label_line(nb),
                      {bound_label, bound},
                      value_line(v),
                      {"==> Value is discarded"}});
  blkhst8.NREJHST0(nb) += 1;
}

void close_enough(const char* title, const char* bound_label, float bound, float v, int nb, const char* closing) {
  hst_warning(kHstadd, {{title},
                        {" but close enough"},
                        number_line(nb),
                        label_line(nb),
                        {bound_label, bound},
                        value_line(v),
                        {closing}});
}

// The bin of v on x axis ix, or 0 when v is rejected (reported and counted).
int bin_of(float v, int ix, const Limits& lim, int nb) {
  Blkhst8& h = blkhst8;
  const int nbin = h.NBINHST0(ix);
  if (v < lim.outer_low) {
    rejected("VALUE BELOW LOWEST HISTOGRAM BIN", "Lowest bin value =", h.XBNDHST0(1, ix), v, nb);
    return 0;
  }
  if (v < lim.inner_low) {
    close_enough("Value below lowest histogram bin", "lowest bin value =", h.XBNDHST0(1, ix), v, nb,
                 "==> Value added to first bin");
    return 1;
  }
  for (int j = 2; j <= nbin + 1; ++j)
    if (v < h.XBNDHST0(j, ix)) return j - 1;
  // At or above the highest bound, or not a number.
  const float highest = h.XBNDHST0(nbin + 1, ix);
  if (!(v <= lim.outer_high)) {
    rejected("VALUE ABOVE HIGHEST HISTOGRAM BIN", "highest bin value =", highest, v, nb);
    return 0;
  }
  if (v > lim.inner_high)
    close_enough("Value above highest histogram bin", "highest bin value =", highest, v, nb,
                 "==> Value added to last bin");
  return nbin;
}

}  // namespace

void hstclear(int nb) {
  if (hst_number_refused(kHstclear, nb, HstNumberLines::Store, kNoAction)) return;
  Blkhst8& h = blkhst8;
  const int ix = h.IXHST0(nb);
  for (int j = 1; j <= h.NBINHST0(ix); ++j) h.NYCTHST0(j, nb) = 0;
  h.NTOTHST0(nb) = 0;
  h.NREJHST0(nb) = 0;
  h.MODEHST0(nb) = 0;
  h.MINIHST0(nb) = 0;
  h.SUMHST0(nb) = 0.0f;
  h.AVGHST0(nb) = 0.0f;
  h.ITYPEHST0(nb) = HST_CLEARED;
}

void hstadd(const float* x, int n, int nb) {
  if (hst_number_refused(kHstadd, nb, HstNumberLines::Store, kNoAction)) return;
  Blkhst8& h = blkhst8;
  const int ix = h.IXHST0(nb);
  const Limits lim = limits(h.XBNDHST0(1, ix), h.XBNDHST0(h.NBINHST0(ix) + 1, ix));
  for (int i = 0; i < n; ++i) {
    const float v = x[i];
    const int bin = bin_of(v, ix, lim, nb);
    if (bin == 0) continue;
    h.NYCTHST0(bin, nb) += 1;
    h.NTOTHST0(nb) += 1;
    h.SUMHST0(nb) = h.SUMHST0(nb) + v;
  }
  h.ITYPEHST0(nb) = HST_FILLED;
}

void hstcompend(int nb) {
  if (hst_number_refused(kHstcompend, nb, HstNumberLines::Store, kNoAction)) return;
  Blkhst8& h = blkhst8;
  for (int j = 1; j <= h.NBINHST0(h.IXHST0(nb)); ++j) {
    const int count = h.NYCTHST0(j, nb);
    if (count > h.MODEHST0(nb)) h.MODEHST0(nb) = count;
    if (count < h.MINIHST0(nb)) h.MINIHST0(nb) = count;
  }
  if (h.NTOTHST0(nb) > 0) {
    h.AVGHST0(nb) = h.SUMHST0(nb) / static_cast<float>(h.NTOTHST0(nb));
  } else {
    h.AVGHST0(nb) = 0.0f;
    hst_error(kHstcompend, {{"histogram nb           =", nb},
                            {"nb of retained data    =", h.NTOTHST0(nb)},
                            {"nb of rejected data    =", h.NREJHST0(nb)},
                            {"==> SETTING AVERAGE    =", h.AVGHST0(nb)}},
              2);
  }
  const int method = h.NYEXTYPHST0(nb);
  if (method == 2 || method == 3) h.YMINHST0(nb) = static_cast<float>(h.MINIHST0(nb));
  if (method == 1 || method == 3) h.YMAXHST0(nb) = static_cast<float>(h.MODEHST0(nb));
  shstlabntot(HST_LABEL_COUNT, nb);
  h.ITYPEHST0(nb) = HST_COMPLETED;
}

void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& nb) {
  if (!hst_number_reset(kGhstsize, nb, HstNumberLines::Store)) return;
  const Blkhst8& h = blkhst8;
  const int ix = h.IXHST0(nb);
  xmin = h.XBNDHST0(1, ix);
  xmax = h.XBNDHST0(h.NBINHST0(ix) + 1, ix);
  ymin = h.YMINHST0(nb);
  ymax = h.YMAXHST0(nb);
}
