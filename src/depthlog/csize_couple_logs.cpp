// The C-size couple logs of the depth-log pages (log_azcm_11cdcat_plot2):
// where along the depth window each couple of size classes of Cmin and
// Cmax occurs, as markers at the AzCmax and depth of every line that
// carries the couple's C-size code.
#include <string>

#include "console/textlen.h"
#include "depthlog/depthlog.h"

namespace {

const RoutineId kLog11cdcatPlotId{"log_azcm_11cdcat_plot2", "", ""};

constexpr std::size_t kShortLength = 3;
constexpr std::size_t kLongLength = 45;

// One couple: the classes of Cmin and Cmax, and their order against the
// gauge limits and the saturation values.
struct Couple {
  const char* short_label;
  const char* long_label;
};

// In code order; the code of row k is 10 k.
const Couple kCouples[] = {
    {"R+R", "Cmin < Cmax <BS+cbsmin"},
    {"R+G", "Cmin <BS+cbsmin< Cmax <BS+cbsmax"},
    {"R+E", "Cmin <BS+cbsmin<BS+cbsmax< Cmax <Cmaxsat"},
    {"R+S", "Cmin <BS+cbsmin<BS+cbsmax<Cmaxsat< Cmax"},
    {"G+G", "BS+cbsmin< Cmin < Cmax <BS+cbsmax"},
    {"G+E", "BS+cbsmin< Cmin <BS+cbsmax< Cmax <Cmaxsat"},
    {"G+S", "BS+cbsmin< Cmin <BS+cbsmax<Cmaxsat< Cmax"},
    {"E+E", "BS+cbsmax< Cmin < Cmax <Cmaxsat"},
    {"E+S", "BS+cbsmax< Cmin <Cminsat & Cmaxsat< Cmax"},
    {"S+E", "BS+cbsmax<Cminsat< Cmin < Cmax <Cmaxsat"},
    {"S+S", "Cminsat< Cmin & Cmaxsat< Cmax"},
};
constexpr int kCoupleCount = 11;

// The couple of code 10 k, in the track of subplot isub with side code
// iside, its short label on the AzCmax axis.
Category couple(int k, int isub, int iside) {
  const Couple& c = kCouples[k - 1];
  std::string short_label = padded(c.short_label, kShortLength);
  return {isub, iside, short_label, short_label, padded(c.long_label, kLongLength), 10 * k};
}

// Command 355: eleven framed tracks side by side, subplots 10 to 20, only
// the last with its right side annotated.
void eleven_tracks(int icsize, int i1, int n) {
  for (int k = 1; k <= kCoupleCount; ++k) {
    Category row = couple(k, 9 + k, k == kCoupleCount ? 2 : 4);
    if (frame_category_track(kLog11cdcatPlotId, row)) mark_category(row, icsize, i1, n);
  }
}

// Command 361: the couples in which one caliper only is saturated (R+S,
// G+S, E+S, S+E) alike in one track labelled "X+S", subplot 35, framed
// once; then both saturated (S+S) in its own track, subplot 36, right side
// annotated. The shared frame's title names the track in a warning.
void saturated_tracks(int icsize, int i1, int n) {
  const Category shared{35, 4, "X+S", "", "X+S: R+S, G+S, E+S and S+E in one track", 0};
  if (frame_category_track(kLog11cdcatPlotId, shared))
    for (int k : {4, 7, 9, 10}) mark_category(couple(k, shared.isub, shared.iside), icsize, i1, n);
  Category both = couple(11, 36, 2);
  if (frame_category_track(kLog11cdcatPlotId, both)) mark_category(both, icsize, i1, n);
}

}  // namespace

// Commands 355 and 361 mark the window's lines by their C-size code, with
// the marker attributes in force; any other command does nothing.
void log_azcm_11cdcat_plot2(int icsize, int i1, int /*i2*/, int n, int cmd) {
  if (cmd == 355) eleven_tracks(icsize, i1, n);
  else if (cmd == 361) saturated_tracks(icsize, i1, n);
}
