// The frame of a histogram panel: the count ticks chosen from its y extent,
// then the x-y box or the rose's circles, radial ticks and labels.
#include <algorithm>
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "histogram/curve_buffer.h"
#include "histogram/histogram.h"
#include "histogram/message_lines.h"
#include "histogram/plot_form.h"
#include "math/math.h"
#include "plot/attribute_setters.h"
#include "plot/drawing.h"
#include "plot/plot.h"

namespace {

const RoutineId kHstfrmplt{"hstfrmplt  ", " 7.2", "2019-07-31"};

// The count ticks for a y extent of at most `upto` whole counts: the tick
// step, the ticks per number and the sub-intervals between two ticks.
struct HstCountTicks {
  int upto;
  int step;
  int per_number;
  int subintervals;
};

constexpr HstCountTicks kCountTicks[] = {
    {5, 1, 1, 1},        {10, 1, 2, 1},         {25, 5, 1, 5},         {50, 5, 2, 5},
    {100, 10, 2, 2},     {250, 50, 1, 5},       {500, 50, 2, 5},       {1000, 100, 2, 2},
    {2500, 500, 1, 5},   {5000, 500, 2, 5},     {10000, 1000, 2, 2},   {25000, 5000, 1, 5},
    {50000, 5000, 2, 5}, {100000, 10000, 2, 2}, {250000, 50000, 1, 5}, {500000, 50000, 2, 5}};
constexpr HstCountTicks kLargerCountTicks{0, 100000, 2, 2};

// The largest float below 2^31. A y value beyond it (a maximum the user
// set) is taken as this one before it is truncated to whole counts, so
// that the count fits an integer; NaN counts as 0.
constexpr float kLargestCount = 2147483520.0f;

int whole_counts(float y) {
  if (std::isnan(y)) return 0;
  return static_cast<int>(std::clamp(y, -kLargestCount, kLargestCount));
}

// Stores the count tick step and the ticks per number of histogram nb and
// returns the sub-intervals between two ticks.
int choose_count_ticks(int nb) {
  Blkhst8& h = blkhst8;
  const int r = whole_counts(h.YMAXHST0(nb) - h.YMINHST0(nb) + 0.0001f);
  const auto row =
      std::find_if(std::begin(kCountTicks), std::end(kCountTicks), [r](const HstCountTicks& t) { return r <= t.upto; });
  const HstCountTicks& ticks = row != std::end(kCountTicks) ? *row : kLargerCountTicks;
  h.NYTICHST0(nb) = ticks.step;
  h.NYLABHST0(nb) = ticks.per_number;
  return ticks.subintervals;
}

// The box: the bins along the bottom (a minor tick on every bound), the
// counts on the left and the right, a plain top line, and the count label
// centred above the box when it is switched on.
void xy_frame(int nb, int subintervals) {
  const Blkhst8& h = blkhst8;
  const int ix = h.IXHST0(nb);
  const int n = h.NBINHST0(ix);
  const float x1 = h.XBNDHST0(1, ix);
  const float x2 = h.XBNDHST0(n + 1, ix);
  const float ymin = h.YMINHST0(nb);
  const float ymax = h.YMAXHST0(nb);
  float height = 0.0f;
  stextsize(height, 3);
  float xnumbers = height;
  float ynumbers = height;
  const float xstep = (h.XBNDHST0(2, ix) - h.XBNDHST0(1, ix)) * static_cast<float>(h.NXTICHST0(ix));
  usbax6(x1, x2, ymin, ymax, x1, x2, xstep, h.LABELHST0(HST_LABEL_X, nb), 1, xnumbers, h.NXTICHST0(ix), h.NXLABHST0(ix),
         ymin, ymax, static_cast<float>(h.NYTICHST0(nb)), h.LABELHST0(HST_LABEL_Y, nb), 0, ynumbers, subintervals,
         h.NYLABHST0(nb), 0, 0, 1, 1, 1);
  if (h.ONLABELHST0(HST_LABEL_COUNT, nb) == 0) return;
  float x = (x1 + x2) / 2.0f;
  float y = ymax;
  us2cm(&x, &y, &x, &y, 1);
  int centred_above = -2;
  stextalign(centred_above, 1);
  cmtext2(x, y + 0.1f, h.LABELHST0(HST_LABEL_COUNT, nb));
}

constexpr int kCirclePoints = 90;

// One closed sector of radius r over the bins a1 to a2 (degrees): the arc,
// the radius to the centre and back to the arc's start.
void sector(const HstPlotForm& form, float r, float a1, float a2) {
  const int np = ptblock.NPCURVE;
  arcirclerad(cc2dbuff.XP.data(), cc2dbuff.YP.data(), np - 2, 0.0f, 0.0f, r, rad(a1), rad(a2));
  cc2dbuff.XP(np - 1) = 0.0f;
  cc2dbuff.YP(np - 1) = 0.0f;
  cc2dbuff.XP(np) = cc2dbuff.XP(1);
  cc2dbuff.YP(np) = cc2dbuff.YP(1);
  hst_rose_turn(form, np);
  hst_curve_line(form, np);
}

// A full circle, or a sector when the bins cover less than a full turn.
void rose_circle(const HstPlotForm& form, float r, float a1, float a2) {
  if (std::fabs(a2 - a1) < 359.9f) {
    sector(form, r, a1, a2);
    return;
  }
  const int np = ptblock.NPCURVE;
  circle(cc2dbuff.XP.data(), cc2dbuff.YP.data(), np, 0.0f, 0.0f, r);
  usline(cc2dbuff.XP.data(), cc2dbuff.YP.data(), np);
}

// A circle at every count tick below the y maximum, then the outer one at it.
void rose_circles(int nb, const HstPlotForm& form) {
  const Blkhst8& h = blkhst8;
  const int ix = h.IXHST0(nb);
  const float a1 = h.XBNDHST0(1, ix);
  const float a2 = h.XBNDHST0(h.NBINHST0(ix) + 1, ix);
  const int step = h.NYTICHST0(nb);
  const int inner = (whole_counts(h.YMAXHST0(nb) + 0.0001f) - 1) / step;
  hst_curve_count(kCirclePoints);
  for (int k = 1; k <= inner; ++k) rose_circle(form, static_cast<float>(k * step), a1, a2);
  rose_circle(form, h.YMAXHST0(nb), a1, a2);
}

// One tick along the direction of a bin bound, from r1 out to r2.
void radial_tick(const HstPlotForm& form, float angle, float r1, float r2) {
  hst_curve_restart();
  hst_curve_point(angle, r1);
  hst_curve_point(angle, r2);
  hst_rose_place(form, 2);
  hst_curve_line(form, 2);
}

// Major ticks every NXTICHST0 bounds from the first, minor ticks on the
// bounds between them, and a major tick on the last bound.
void radial_ticks(int nb, const HstPlotForm& form) {
  const Blkhst8& h = blkhst8;
  const int ix = h.IXHST0(nb);
  const int n = h.NBINHST0(ix);
  const int step = h.NXTICHST0(ix);
  const float r = h.YMAXHST0(nb);
  const float from = 1.02f * r;
  const float major = 1.08f * r;
  const float minor = 1.05f * r;
  hst_curve_count(2);
  const int majors = (step + n - 1) / step;
  for (int t = 0; t < majors; ++t) {
    const int k = 1 + t * step;
    radial_tick(form, h.XBNDHST0(k, ix), from, major);
    for (int j = k + 1; j <= std::min(k + step - 1, n + 1); ++j) radial_tick(form, h.XBNDHST0(j, ix), from, minor);
  }
  radial_tick(form, h.XBNDHST0(n + 1, ix), from, major);
}

// Where the labels of a rose stand, in multiples of the y maximum, whatever
// the plot type: 1 to 4 outside the ticks at the right, top, left and
// bottom, whole; 5 to 8 in the corners, their first 10 characters.
struct HstRoseLabel {
  float x;
  float y;
  int align;
  std::size_t length;
};

constexpr HstRoseLabel kRoseLabels[MXHSTLAB] = {{1.1f, 0.0f, -5, HSTLABLEN},  {0.0f, 1.1f, -2, HSTLABLEN},
                                                {-1.1f, 0.0f, -7, HSTLABLEN}, {0.0f, -1.1f, -10, HSTLABLEN},
                                                {0.5f, -1.0f, -5, 10},        {0.5f, 1.0f, -5, 10},
                                                {-0.5f, 1.0f, -7, 10},        {-0.5f, -1.0f, -7, 10}};

void rose_labels(int nb) {
  const Blkhst8& h = blkhst8;
  const float r = h.YMAXHST0(nb);
  for (int k = 1; k <= MXHSTLAB; ++k) {
    if (h.ONLABELHST0(k, nb) == 0) continue;
    const HstRoseLabel& place = kRoseLabels[k - 1];
    int align = place.align;
    stextalign(align, 1);
    ustext2(place.x * r, place.y * r, h.LABELHST0(k, nb).substr(0, place.length));
  }
}

}  // namespace

void hstfrmplt(int& nb) {
  if (!hst_number_reset(kHstfrmplt, nb, HstNumberLines::Setter)) return;
  float angle0 = 0.0f;
  int align0 = 0;
  stextangle(angle0, 3);
  stextalign(align0, 3);
  float upright = 0.0f;
  stextangle(upright, 1);

  const int subintervals = choose_count_ticks(nb);
  const int type = blkhst8.IPLTYPEHST0(nb);
  const HstPlotForm form = hst_plot_form(type);
  if (type < 1 || type > 9) {
    hst_warning(kHstfrmplt, {{"plot type =", type}, {"is outside [", 1, ",", 9, "]"}, {"==> NO ACTION"}});
  } else if (hst_extent_drawable(kHstfrmplt, nb, form, "==> SKIPPING FRAME")) {
    if (form.rose) {
      rose_circles(nb, form);
      radial_ticks(nb, form);
      rose_labels(nb);
    } else {
      xy_frame(nb, subintervals);
    }
  }

  stextangle(angle0, 1);
  stextalign(align0, 1);
}
