// Paths, polygons and line attributes of the PostScript plot file.
#include <cmath>
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/numtext.h"
#include "console/units.h"
#include "plot/attributes.h"
#include "plot/plot.h"
#include "plot/postscript.h"

namespace {

const RoutineId kPsmoveto{"psmoveto   ", " 9.0", "2024-05-26"};
const RoutineId kPslineto{"pslineto   ", " 9.0", "2024-05-26"};

// The largest magnitude of a coordinate written into the plot file, points.
constexpr float kPlotCoordinateLimit = 9.9e7f;
// Shows a clamped coordinate in metres (points of 0.35278 mm).
constexpr float kMetresPerPoint = 0.00035278f;

// The points of the drawing under way that were held within the limit:
// how many, and the warning lines of the first held coordinate with the
// routine that held it.
struct HeldPoints {
  int count = 0;
  const RoutineId* id = nullptr;
  std::string shown, reset;
};

HeldPoints& held_points() {
  static HeldPoints held;
  return held;
}

// A coordinate beyond the limit is replaced by the limit; one equal to the
// limit passes. Returns whether it was held.
bool hold_within_limit(float& v, const std::string& axis, const RoutineId& id) {
  float limit;
  std::string bound;
  if (v > kPlotCoordinateLimit) {
    limit = kPlotCoordinateLimit;
    bound = "max";
  } else if (v < -kPlotCoordinateLimit) {
    limit = -kPlotCoordinateLimit;
    bound = "min";
  } else {
    return false;
  }
  HeldPoints& held = held_points();
  if (!held.id) {
    held.id = &id;
    held.shown = fmt("(5(1x,a,1x,g10.3))", {axis + " in meters =", v * kMetresPerPoint});
    held.reset = fmt("(5(1x,a,1x,g10.3))", {"==> reset to " + axis + bound + " =", limit * kMetresPerPoint});
  }
  v = limit;
  return true;
}

// Holds both coordinates of a point; counts the point when either was held.
void hold_point(float& x, float& y, const RoutineId& id) {
  bool held_x = hold_within_limit(x, "x", id);
  bool held_y = hold_within_limit(y, "y", id);
  if (held_x || held_y) ++held_points().count;
}

// A coordinate or a width as written into the file: two decimals in the
// shortest width, at most 10 characters.
std::string coordinate(float v) { return real2str(v, 2, 10); }

bool finite_point(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

// The text's move (mode 0) leaves no path open; a line's move (mode 1)
// begins one.
void psmoveto(float& x, float& y, int mode) {
  hold_point(x, y, kPsmoveto);
  std::string line = coordinate(x) + " " + coordinate(y) + " moveto";
  psstrokepath();
  if (mode == 0) {
    unit_write_line(psparams_90.IUPLOT, line);
  } else if (mode == 1) {
    unit_write_line(psparams_90.IUPLOT, "newpath");
    unit_write_line(psparams_90.IUPLOT, line);
    psparams_90.LPATHOPEN = true;
  }
}

// Segments without a begun path start from the file's current point.
void pslineto(float* x, float* y, int n) {
  if (!psparams_90.LPATHOPEN) {
    warninghead(kPslineto);
    write_fmt(iocom.iustdout, "(10(1x,a))", {"Path begins with Draw instead of Move"});
    warningtail00();
    psparams_90.LPATHOPEN = true;
  }
  for (int i = 0; i < n; ++i) {
    hold_point(x[i], y[i], kPslineto);
    unit_write_line(psparams_90.IUPLOT, coordinate(x[i]) + " " + coordinate(y[i]) + " lineto");
  }
}

// Each run of finite points is its own stroked path; a run of one point is
// a segment of length zero.
void PostScriptDevice::line(float* x, float* y, int n) {
  int i = 0;
  while (i < n) {
    if (!finite_point(x[i], y[i])) {
      ++i;
      continue;
    }
    int end = i + 1;
    while (end < n && finite_point(x[end], y[end])) ++end;
    psmoveto(x[i], y[i], 1);
    if (end - i == 1) pslineto(&x[i], &y[i], 1);
    else pslineto(&x[i + 1], &y[i + 1], end - i - 1);
    psstrokepath();
    i = end;
  }
}

// The polygon passes over vertices that are not finite. A filled polygon
// is filled inside gsave/grestore, so its fill colour does not become the
// colour of the outline; without colours it is filled in 50 % grey.
void PostScriptDevice::polygon(float* x, float* y, int n) {
  int first = 0;
  while (first < n && !finite_point(x[first], y[first])) ++first;
  if (first == n) return;
  psmoveto(x[first], y[first], 1);
  for (int i = first + 1; i < n; ++i)
    if (finite_point(x[i], y[i])) pslineto(&x[i], &y[i], 1);
  int u = psparams_90.IUPLOT;
  if (plt2blk.IFILLSTYLE == 0) {
    unit_write_line(u, "closepath");
  } else {
    unit_write_line(u, "closepath gsave");
    if (plt2blk.LCOLOR) {
      int c = plt2blk.ICOLFILL;
      write_fmt(u, "(3(f6.3,1x),a)",
                {plt2blk.RED(c) / 100.0f, plt2blk.GREEN(c) / 100.0f, plt2blk.BLUE(c) / 100.0f,
                 "setrgbcolor fill grestore"});
    } else {
      write_fmt(u, "(f6.3,1x,a)", {0.5f, "setgray fill grestore"});
    }
  }
  psstrokepath();
}

// A width change never applies to a path begun before it.
void PostScriptDevice::line_width(float wdev) {
  psstrokepath();
  if (!std::isfinite(wdev)) return;
  unit_write_line(psparams_90.IUPLOT, coordinate(wdev) + " setlinewidth");
}

// The font goes into the file with every text.
void PostScriptDevice::text_font(int ifont) {
  psparams_90.IFONT = ifont;
  psstrokepath();
}

void PostScriptDevice::text_size(float hcm) { psparams_90.TEXTSIZE = hcm * plt1blk.DEPERCM; }

// One warning for all the points of the drawing beyond the limit.
void PostScriptDevice::end_drawing() {
  HeldPoints& held = held_points();
  if (held.count > 0) {
    warninghead(*held.id);
    unit_write_line(iocom.iustdout, held.shown);
    unit_write_line(iocom.iustdout, held.reset);
    write_fmt(iocom.iustdout, "(1x,a,1x,i10)", {"points held at the limits =", held.count});
    warningtail00();
  }
  held = HeldPoints{};
}
