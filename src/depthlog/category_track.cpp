// The category track of the classification logs: the data lines of the
// depth window that carry one category's code, marked at their AzCmax
// against depth, with a count of the lines tested and retained.
#include <string>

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

// The console block of a category: its names, the lines tested and the
// lines retained, between rules.
void category_block(const Category& category, int n, int m) {
  text_line(kRule);
  text_line(category.short_label);
  text_line(category.long_label);
  write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {"Number of   tested data = ", n});
  write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {"Number of retained data = ", m});
  text_line(kRule);
}

}  // namespace

// A window without width or height skips the track with a warning, before
// anything of it is drawn.
bool frame_category_track(const RoutineId& id, const Category& category) {
  if (!track_window_usable(id, category.long_label, kAzcmaxAxis, kDepthAxis)) return false;
  slogbox(category.isub, kAzcmaxAxis, kDepthAxis, category.iside, category.label);
  return true;
}

// Every line of the window is tested; the picked pairs are packed into the
// work columns from row i1 on, in line order, and marked only when there
// is at least one.
void mark_category(const Category& category, int key, int i1, int n, const CategoryMarkers* own) {
  int m = 0;
  if (n >= 1)
    extractxy(column(kPickedX, i1), column(kPickedY, i1), m, data_column(welldat.IVAZCMAX, i1),
              data_column(welldat.IVDEPTH, i1), welldat.IWD1.at(i1, key), n, category.code);
  category_block(category, n, m);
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
