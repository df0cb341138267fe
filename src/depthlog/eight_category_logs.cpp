// The eight-category logs of the depth-log pages (log_azcm_8hgcat_plot):
// every line of the depth window sorted into one of eight borehole-shape
// categories by its C-size code, DC flag and RB flag, then each category
// drawn as AzCmax against depth in a track of its own.
#include <vector>

#include "depthlog/category_logs.h"
#include "depthlog/depthlog.h"

namespace {

const RoutineId kLog8hgcatPlotId{"log_azcm_8hgcat_plot", "", ""};

// In table order; the code of row k is 10 k.
const CategoryLabels kCategories[] = {
    {"R", "Isotropic restriction"},
    {"ARK", "Anisotropic restriction & Cmax // Top Hole"},
    {"AR", "Anisotropic restriction & Cmax >< Top Hole"},
    {"G", "Isotropic close to Gauge"},
    {"ASE", "Anisotropic elongation & Cmax >< Top Hole"},
    {"AEK", "Anisotropic elongation & Cmax // Top Hole"},
    {"ADE", "Anisotropic elongation & Cmax >< Top Hole"},
    {"WO", "Isotropic or undetermined elongation"},
};
constexpr int kRows = 8;

// The category of row k (1 to 8) in the track of subplot isub with side code iside.
Category category(int k, int isub, int iside) { return table_category(kCategories[k - 1], 10 * k, isub, iside); }

// The category code of a line, or 0 when no rule reaches it and its
// category column keeps what it held. Both calipers saturated counts as an
// undetermined shape; otherwise the size of the smaller caliper and, for
// anisotropic lines, the direction of the larger one decide. Flags other
// than 0 and 1 reach no rule.
int category_code(int c, int d, int r) {
  if (c == 110) return 80;
  static const int kCodes[3][3] = {
      // isotropic, anisotropic with Cmax // top hole, with Cmax >< top hole
      {10, 20, 30},  // restricted
      {40, 60, 50},  // close to gauge
      {80, 60, 70},  // enlarged
  };
  int size = size_class(c);
  if (size == 0) return 0;
  if (d == 0) return kCodes[size - 1][0];
  if (d != 1) return 0;
  if (r == 0 || r == 1) return kCodes[size - 1][1 + r];
  return 0;
}

// The tracks of a command, in drawing order: 356 all eight side by side,
// 357 the two elongations away from the top of the hole; only the last
// track carries the depth scale, on its right side.
std::vector<Category> tracks(int cmd) {
  std::vector<Category> rows;
  if (cmd == 356) {
    for (int k = 1; k <= kRows; ++k) rows.push_back(category(k, 12 + k, k == kRows ? 2 : 4));
  } else if (cmd == 357) {
    rows = {category(5, 33, 4), category(7, 34, 2)};
  }
  return rows;
}

}  // namespace

// Every call sorts the window's lines into the category column; commands
// 356 and 357 then draw their tracks with the marker attributes in force,
// any other command nothing.
void log_azcm_8hgcat_plot(int icat, int icsize, int idc, int irb, int i1, int i2, int n, int cmd) {
  classify_lines(category_code, icat, icsize, idc, irb, i1, i2);
  framed_category_tracks(kLog8hgcatPlotId, tracks(cmd), icat, i1, n);
}
