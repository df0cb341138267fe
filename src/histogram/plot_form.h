#pragma once
// What the frame drawing (hstfrmplt) and the value drawing (hstvalplt) of a
// histogram share, so that counts and frame always agree: the form of the
// plot type, the one rose transform, the hand-over of the curve buffer to
// the plot library, and the checks made before anything is drawn.
//
// Rose transform: a point of angle a (degrees) and radius r lies at
// x = r cos a, y = r sin a about the user origin; opposite negates x,
// mirror negates y, swap exchanges x and y when the curve is drawn. Zero
// thus points to +x for types 2 and 3, +y for 4 and 5, -x for 6 and 7, -y
// for 8 and 9; even types run counter-clockwise, odd types clockwise.
#include "console/frames.h"

struct HstPlotForm {
  bool rose = false;      // types 2..9; type 1 is the x-y histogram
  bool opposite = false;  // types 6..9
  bool mirror = false;    // types 3, 4, 6, 9
  bool swap = false;      // types 4, 5, 8, 9
};

// The form of a plot type; a type outside 2..9 is the x-y form.
HstPlotForm hst_plot_form(int type);

// Points 1..np of the curve buffer, given as (angle in degrees, radius),
// become user points of the rose, turned by opposite and mirror.
void hst_rose_place(const HstPlotForm& form, int np);
// Points 1..np of the curve buffer, already in user units, turned by
// opposite and mirror.
void hst_rose_turn(const HstPlotForm& form, int np);

// Points 1..np of the curve buffer drawn as a polyline or as a polygon,
// with x and y exchanged when the form swaps.
void hst_curve_line(const HstPlotForm& form, int np);
void hst_curve_polygon(const HstPlotForm& form, int np);

// Whether the y extent of histogram nb leaves room to draw: an x-y
// histogram spans YMINHST0 to YMAXHST0, a rose the radii 0 to YMAXHST0. An
// extent of zero (an empty histogram whose y maximum is its mode) or one
// that is not a finite number would give its panel a window of no height:
// a warning frame ends with the line `skipping` and false is returned.
bool hst_extent_drawable(const RoutineId& id, int nb, const HstPlotForm& form, const char* skipping);
