// The rose transform and the hand-over of the curve buffer, shared by the
// frame and the value drawing of a histogram.
#include "histogram/plot_form.h"

#include <cmath>

#include "histogram/curve_buffer.h"
#include "histogram/histogram.h"
#include "histogram/message_lines.h"
#include "math/math.h"
#include "plot/drawing.h"

HstPlotForm hst_plot_form(int type) {
  // Any type outside 2..9 gets the default form with every flag false, so type 1 and an invalid
  // type both draw as the x-y histogram.
  if (type < 2 || type > 9) return {};
  // Example: type 9 is a rose with opposite (9 >= 6), mirror and swap all set; type 2 is a rose
  // with no flag set.
  return {.rose = true,
          .opposite = type >= 6,
          .mirror = type == 3 || type == 4 || type == 6 || type == 9,
          .swap = type == 4 || type == 5 || type == 8 || type == 9};
}

void hst_rose_place(const HstPlotForm& form, int np) {
  float* angle = cc2dbuff.XP.data();
  float* radius = cc2dbuff.YP.data();
  // The angle array is converted in place, and rt2xy writes its results back over the same two
  // buffers, so no other storage is used.
  deg2rad(angle, angle, np);
  rt2xy(angle, radius, radius, angle, np);
  hst_rose_turn(form, np);
}

void hst_rose_turn(const HstPlotForm& form, int np) {
  // Points run from 1 to np; an np of zero or less leaves the buffer as it is.
  for (int i = 1; i <= np; ++i) {
    if (form.opposite) cc2dbuff.XP(i) = -cc2dbuff.XP(i);
    if (form.mirror) cc2dbuff.YP(i) = -cc2dbuff.YP(i);
  }
}

void hst_curve_line(const HstPlotForm& form, int np) {
  // The exchange happens only here at drawing time, after the turn has already negated XP and YP.
  if (form.swap)
    usline(cc2dbuff.YP.data(), cc2dbuff.XP.data(), np);
  else
    usline(cc2dbuff.XP.data(), cc2dbuff.YP.data(), np);
}

void hst_curve_polygon(const HstPlotForm& form, int np) {
  if (form.swap)
    uspolygon(cc2dbuff.YP.data(), cc2dbuff.XP.data(), np);
  else
    uspolygon(cc2dbuff.XP.data(), cc2dbuff.YP.data(), np);
}

bool hst_extent_drawable(const RoutineId& id, int nb, const HstPlotForm& form, const char* skipping) {
  // A rose starts at radius 0, not at the stored y minimum, so its extent is YMAXHST0 alone.
  const float ymin = form.rose ? 0.0f : blkhst8.YMINHST0(nb);
  const float ymax = blkhst8.YMAXHST0(nb);
  const float extent = ymax - ymin;
  // A NaN or an infinity in either bound fails isfinite; equal bounds, such as ymin 5 and ymax 5,
  // give 0 and reach the warning.
  if (std::isfinite(extent) && extent != 0.0f) return true;
  hst_warning(id, {{"NO ROOM TO DRAW: EMPTY Y EXTENT"},
                   {"histogram nb =", nb},
                   {form.rose ? "radius from  =" : "y minimum    =", ymin},
                   {form.rose ? "radius to    =" : "y maximum    =", ymax},
                   {skipping}});
  return false;
}
