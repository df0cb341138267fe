// The category track of the classification logs and of the caliper test
// log: the data lines of the depth window that carry one code in a key
// column, marked at their AzCmax against depth, with a count of the lines
// tested and retained.
#include <string>
#include <vector>

#include "console/format.h"
#include "console/iocom.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "plot/attribute_setters.h"
#include "plot/drawing.h"
#include "well/well.h"
#include "well/welldat.h"

namespace {

constexpr int kAzcmaxAxis = 14;
constexpr int kDepthAxis = 1;
// Work columns of RWD1 that receive the picked AzCmax values and depths.
constexpr int kPickedX = 10;
constexpr int kPickedY = 11;

const std::string kRule(43, '-');

float* column(int j, int i) { return welldat.RWD1.at(i, j); }
float* data_column(int ivar, int i) { return column(welldat.JCOL(ivar), i); }

void text_line(const std::string& text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }

// The console block of a track: its title lines, the lines tested and the
// lines retained, between rules.
void retained_block(const std::vector<std::string>& titles, int n, int m) {
  text_line(kRule);
  for (const std::string& title : titles) text_line(title);
  write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {"Number of   tested data = ", n});
  write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {"Number of retained data = ", m});
  text_line(kRule);
}

}  // namespace

// A window without width or height skips the track with a warning, before
// anything of it is drawn.
bool frame_track(const RoutineId& id, const std::string& title, int isub, int ix, int iside, const std::string& label) {
  if (!track_window_usable(id, title, ix, kDepthAxis)) return false;
  slogbox(isub, ix, kDepthAxis, iside, label);
  return true;
}

bool frame_category_track(const RoutineId& id, const Category& category) {
  return frame_track(id, category.long_label, category.isub, kAzcmaxAxis, category.iside, category.label);
}

// Every line of the window is tested; the picked pairs are packed into the
// work columns from row i1 on, in line order, and marked only when there
// is at least one.
void mark_key_lines(const std::vector<std::string>& titles, int key, int value, int i1, int n,
                    const CategoryMarkers* own) {
  int m = 0;
  if (n >= 1)
    extractxy(column(kPickedX, i1), column(kPickedY, i1), m, data_column(welldat.IVAZCMAX, i1),
              data_column(welldat.IVDEPTH, i1), welldat.IWD1.at(i1, key), n, value);
  retained_block(titles, n, m);
  if (m < 1) return;
  if (own != nullptr) {
    int colour = own->colour, type = own->type;
    float size = own->size;
    slinecolor(colour, 1);
    ssymboltype(type, 1);
    ssymbolsize(size, 1);
  }
  ussymbol(column(kPickedX, i1), column(kPickedY, i1), m);
}

void mark_category(const Category& category, int key, int i1, int n, const CategoryMarkers* own) {
  mark_key_lines({category.short_label, category.long_label}, key, category.code, i1, n, own);
}
