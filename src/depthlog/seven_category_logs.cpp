// The seven-category logs of the depth-log pages (log_azcm_7hgcat_plot):
// every line of the depth window sorted into one of seven borehole-shape
// categories by its C-size code, DC flag and RB flag, then the categories
// drawn as AzCmax against depth, either one track each or all together in
// one track with a legend.
#include <string>
#include <vector>

#include "console/frames.h"
#include "depthlog/category_logs.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "plot/attribute_setters.h"
#include "plot/conversions.h"
#include "plot/drawing.h"
#include "plot/plot_state.h"
#include "well/welldat.h"

namespace {

const RoutineId kLog7hgcatPlotId{"log_azcm_7hgcat_plot", "", ""};

constexpr int kAzcmaxAxis = 14;
constexpr int kDepthAxis = 1;

// One category: its labels and how it is marked when all categories share
// one track (the size as a multiple of the marker size at the start).
struct SevenCategory {
  CategoryLabels labels;
  int type, colour;
  float size_factor;
};

// In table order; the code of row k is 10 k.
const SevenCategory kCategories[] = {
    {{"R", "Isotropic restriction"}, 14, 9, 1.5f},
    {{"G", "Isotropic close to Gauge"}, 13, 9, 1.5f},
    {{"WO", "Isotropic or undetermined elongation"}, 15, 9, 1.5f},
    {{"AK", "Anisotropic deformation & Cmax // Top Hole"}, 3, 13, 1.5f},
    {{"AR", "Anisotropic restriction & Cmax >< Top Hole"}, 5, 3, 1.5f},
    {{"ASE", "Single elongation & Cmax >< Top Hole"}, 1, 4, 3.0f},
    {{"ADE", "Double elongation & Cmax >< Top Hole"}, 4, 16, 3.0f},
};
constexpr int kRows = 7;

// The category of row k (1 to 7) in the track of subplot isub with side code iside.
Category category(int k, int isub, int iside) { return table_category(kCategories[k - 1].labels, 10 * k, isub, iside); }

// The category code of a line, or 0 when no rule reaches it and its
// category column keeps what it held. Both calipers saturated counts as an
// undetermined shape; isotropic lines go by the size of the smaller
// caliper; anisotropic lines by the direction of the larger one, then by
// the size.
int category_code(int c, int d, int r) {
  if (c == 110) return 30;
  int size = size_class(c);
  if (d == 0) return size == 0 ? 0 : 10 * size;
  if (r == 0) return 40;
  return size == 0 ? 0 : 40 + 10 * size;
}

// Commands 358 to 360: one framed track per category, side by side.
void framed_tracks(int icat, int i1, int n, int cmd) {
  std::vector<Category> rows;
  if (cmd == 358) {
    for (int k = 1; k <= kRows; ++k) rows.push_back(category(k, 12 + k, k == kRows ? 2 : 4));
  } else {
    rows = {category(6, 33, 4), category(7, 34, cmd == 359 ? 2 : 4)};
  }
  framed_category_tracks(kLog7hgcatPlotId, rows, icat, i1, n);
}

// The marker attributes the shared track changes, read as they stand.
struct MarkerState {
  int colour = 0, type = 0, align = 0;
  float size = 0.0f;
};

MarkerState kept_state() {
  MarkerState s;
  ssymbolsize(s.size, 3);
  slinecolor(s.colour, 3);
  ssymboltype(s.type, 3);
  stextalign(s.align, 3);
  return s;
}

void restore(MarkerState s) {
  slinecolor(s.colour, 1);
  ssymboltype(s.type, 1);
  ssymbolsize(s.size, 1);
  stextalign(s.align, 1);
}

// One legend entry below the tracks: the category's marker and, to its
// right, its short label.
void legend_entry(int k, const CategoryMarkers& markers, const std::string& short_label) {
  float xcm = 2.5f + 15.0f / static_cast<float>(kRows) * static_cast<float>(k - 1);
  float ycm = 1.0f;
  float xu = 0.0f, yu = 0.0f;
  cm2us(&xu, &yu, &xcm, &ycm, 1);
  int colour = markers.colour, type = markers.type;
  float size = markers.size;
  slinecolor(colour, 1);
  ssymboltype(type, 1);
  ssymbolsize(size, 1);
  ussymbol(&xu, &yu, 1);
  cmtext2(xcm + 0.5f, ycm, short_label);
}

// Commands 361 and 362: all categories as markers of their own in the
// track of subplot 37 (framed by the azimuth track of the command), with a
// legend; the marker attributes and text alignment are given back after.
void shared_track(int icat, int i1, int n) {
  if (!track_window_usable(kLog7hgcatPlotId, "Seven categories in one track", kAzcmaxAxis, kDepthAxis)) return;
  int isub = 37;
  ssubplot(isub, 1);
  MarkerState kept = kept_state();
  int align = 5;
  stextalign(align, 1);
  CategoryMarkers markers[kRows];
  for (int k = 1; k <= kRows; ++k) {
    const SevenCategory& c = kCategories[k - 1];
    markers[k - 1] = {c.colour, c.type, c.size_factor * kept.size};
  }
  for (int k = 1; k <= kRows; ++k) legend_entry(k, markers[k - 1], category(k, isub, 4).short_label);
  for (int k = 1; k <= kRows; ++k) mark_category(category(k, isub, 4), icat, i1, n, &markers[k - 1]);
  restore(kept);
}

}  // namespace

// Commands 358 to 362 sort the window's lines into the category column,
// then draw the categories; any other command does nothing.
void log_azcm_7hgcat_plot(int icat, int icsize, int idc, int irb, int i1, int i2, int n, int cmd) {
  if (cmd < 358 || cmd > 362) return;
  classify_lines(category_code, icat, icsize, idc, irb, i1, i2);
  if (cmd <= 360) framed_tracks(icat, i1, n, cmd);
  else shared_track(icat, i1, n);
}
