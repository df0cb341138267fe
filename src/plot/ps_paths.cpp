// Paths, polygons and line attributes of the PostScript plot file.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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
bool hold_within_limit(float& v, const char* axis, const RoutineId& id) {
  if (!(std::fabs(v) > kPlotCoordinateLimit)) return false;
  const bool above = v > 0.0f;
  const float limit = above ? kPlotCoordinateLimit : -kPlotCoordinateLimit;
  HeldPoints& held = held_points();
  if (!held.id) {
    const std::string name = axis;
    held.id = &id;
    held.shown = fmt("(5(1x,a,1x,g10.3))", {name + " in meters =", v * kMetresPerPoint});
    held.reset =
        fmt("(5(1x,a,1x,g10.3))", {"==> reset to " + name + (above ? "max" : "min") + " =", limit * kMetresPerPoint});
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

// The texts of the coordinates written last, by their bits: a track or a
// marker row writes the same few thousand values again and again, and their
// text is a function of the value alone. One slot a hash; a slot with no
// characters is empty.
struct NumberTexts {
  static constexpr int kSlotBits = 16;
  static constexpr std::size_t kLongest = 10;
  struct Slot {
    std::uint32_t bits = 0;
    std::uint8_t length = 0;
    char text[kLongest] = {};
  };
  std::vector<Slot> slots = std::vector<Slot>(std::size_t{1} << kSlotBits);

  Slot& slot(std::uint32_t bits) { return slots[(bits * 2654435761u) >> (32 - kSlotBits)]; }
};

// Appends a coordinate or a width as the file holds it: two decimals in
// the shortest width, at most 10 characters (real2charf1).
void append_number(std::string& text, float v) {
  constexpr int kLongest = static_cast<int>(NumberTexts::kLongest);
  auto written = [&](std::string& number) {
    int nchar = 0;
    real2charf1(number, nchar, 2, kLongest, v);
    return static_cast<std::size_t>(std::clamp(nchar, 0, kLongest));
  };
  // A value within the coordinate limit always fits without a frame, so
  // its text can be kept and given again.
  if (!(std::fabs(v) <= kPlotCoordinateLimit)) {
    std::string number;
    text.append(number, 0, written(number));
    return;
  }
  static NumberTexts known;
  const auto bits = std::bit_cast<std::uint32_t>(v);
  NumberTexts::Slot& slot = known.slot(bits);
  if (slot.length == 0 || slot.bits != bits) {
    std::string number;
    slot.bits = bits;
    slot.length = static_cast<std::uint8_t>(written(number));
    std::copy_n(number.begin(), slot.length, slot.text);
  }
  text.append(slot.text, slot.length);
}

// Appends "x y op" to the text.
void append_point(std::string& text, float x, float y, const char* op) {
  append_number(text, x);
  text += ' ';
  append_number(text, y);
  text += ' ';
  text += op;
}

bool finite_point(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

// Adds the line of a point and its operator to the open path.
void add_to_path(float x, float y, const char* op) {
  append_point(psparams_90.path_lines, x, y, op);
  psparams_90.path_lines += '\n';
}

}  // namespace

// The text's move (mode 0) leaves no path open; a line's move (mode 1)
// begins one.
void psmoveto(float& x, float& y, int mode) {
  hold_point(x, y, kPsmoveto);
  psstrokepath();
  if (mode == 0) {
    std::string line;
    append_point(line, x, y, "moveto");
    unit_write_line(psparams_90.IUPLOT, line);
  } else if (mode == 1) {
    psparams_90.path_lines = "newpath\n";
    add_to_path(x, y, "moveto");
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
    add_to_path(x[i], y[i], "lineto");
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
  std::string& path = psparams_90.path_lines;
  if (plt2blk.IFILLSTYLE == 0) {
    path += "closepath\n";
  } else {
    path += "closepath gsave\n";
    if (plt2blk.LCOLOR) {
      int c = plt2blk.ICOLFILL;
      path += fmt("(3(f6.3,1x),a)", {plt2blk.RED(c) / 100.0f, plt2blk.GREEN(c) / 100.0f, plt2blk.BLUE(c) / 100.0f,
                                     "setrgbcolor fill grestore"});
    } else {
      path += fmt("(f6.3,1x,a)", {0.5f, "setgray fill grestore"});
    }
    path += '\n';
  }
  psstrokepath();
}

// A width change never applies to a path begun before it.
void PostScriptDevice::line_width(float wdev) {
  psstrokepath();
  if (!std::isfinite(wdev)) return;
  std::string line;
  append_number(line, wdev);
  unit_write_line(psparams_90.IUPLOT, line + " setlinewidth");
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
