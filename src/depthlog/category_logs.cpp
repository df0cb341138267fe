// What the classification logs share beyond the category track.
#include "depthlog/category_logs.h"

#include <string>

#include "console/textlen.h"
#include "well/welldat.h"

namespace {

constexpr std::size_t kShortLength = 3;
constexpr std::size_t kLongLength = 45;

}  // namespace

int size_class(int c) {
  switch (c) {
    case 10: case 20: case 30: case 40: return 1;
    case 50: case 60: case 70: return 2;
    case 80: case 90: case 100: return 3;
    default: return 0;
  }
}

// Lines are sorted in order, each by its own codes only.
void classify_lines(CategoryRule rule, int icat, int icsize, int idc, int irb, int i1, int i2) {
  auto& codes = welldat.IWD1;
  for (int i = i1; i <= i2; ++i) {
    int code = rule(codes(i, icsize), codes(i, idc), codes(i, irb));
    if (code != 0) codes(i, icat) = code;
  }
}

// The short label is both the track's axis label and the category's name.
Category table_category(const CategoryLabels& labels, int code, int isub, int iside) {
  std::string short_label = padded(labels.short_label, kShortLength);
  return {isub, iside, short_label, short_label, padded(labels.long_label, kLongLength), code};
}

// Each track is framed before its lines are picked and marked.
void framed_category_tracks(const RoutineId& id, const std::vector<Category>& tracks, int icat, int i1, int n) {
  for (const Category& track : tracks)
    if (frame_category_track(id, track)) mark_category(track, icat, i1, n);
}
