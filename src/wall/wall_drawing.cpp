// The wall drawing of command 100: the depth window, the stamps, the
// samples placed on the half cylinder, their curves, spikes and markers;
// the drilled hole and the frame follow (wall_frame.cpp).
#include <string>
#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/index_search.h"
#include "console/iocom.h"
#include "console/numtext.h"
#include "console/textlen.h"
#include "math/math.h"
#include "plot/attribute_setters.h"
#include "plot/device.h"
#include "plot/drawing.h"
#include "plot/plot.h"
#include "runinfo/runinfo.h"
#include "wall/projection.h"
#include "wall/wall.h"
#include "wall/wall_parts.h"
#include "well/log_layout.h"
#include "well/well.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

const std::string kRule(43, '-');
// The word of the fourth stamp line, by icsat.
const char* const kSatsymb[3] = {"no", "saturated", "unsaturated"};

void line(const std::string& text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); }

float depth(int i) { return welldat.RWD1(i, welldat.JCOL(welldat.IVDEPTH)); }

// The chosen caliper of line i.
float caliper(int i) {
  const Welldat& w = welldat;
  return w.RWD1(i, w.JCOL(wallplot2_memory.ic12 == 1 ? w.IVC1 : w.IVC2));
}

// The azimuth of the chosen caliper of line i: P1Az for C1, P1Az + 90 for C2.
float caliper_azimuth(int i) {
  const Welldat& w = welldat;
  float az = w.RWD1(i, w.JCOL(w.IVP1AZ));
  return wallplot2_memory.ic12 == 1 ? az : az + 90.0f;
}

// The half turn that holds az: az / 180 truncated toward zero, less 1
// below zero, so that az - 180 k lies in [0, 180]. An azimuth that is not
// a number or lies beyond a billion half turns is left in half turn 0.
int half_turn(float az) {
  float h = az / 180.0f;
  if (!(h > -1.0e9f && h < 1.0e9f)) return 0;
  int k = static_cast<int>(h);
  return az < 0.0f ? k - 1 : k;
}

// Whether line i gets a marker: its saturation flag is 1 for icsat 1, 0
// for icsat 2.
int marked_flag() { return wallplot2_memory.icsat == 1 ? 1 : 0; }
bool marks() { return wallplot2_memory.icsat == 1 || wallplot2_memory.icsat == 2; }

void skip_plot(const char* reason) {
  warninghead(kWallplotId);
  line(reason);
  line("=> SKIPPING PLOT");
  warningtail00();
}

// The depth window as the data lines i1..i2; false when the plot is skipped.
bool depth_window(int& i1, int& i2) {
  Welldat& w = welldat;
  int ierr = 0;
  inval2inind2(ierr, i1, i2, wellpara.ztop, wellpara.zbot, 1, w.NWD, w.RWD1.at(1, w.JCOL(w.IVDEPTH)), MXWDLINES, 0);
  if (ierr == 1) skip_plot("INDICES PROBLEM OR FAILED SEARCH");
  if (ierr == 2) skip_plot("DATA OUT OF RANGE");
  return ierr == 0;
}

std::string real(float x, int ndec) { return real2str(x, ndec, 7); }

// The parameter lines of the stamp, 50 characters each. The sampling step
// comes from the first two data lines, 0 when there are fewer.
std::vector<std::string> parameter_lines(int i1, int i2) {
  const Wellpara& p = wellpara;
  const Wallplot2Memory& m = wallplot2_memory;
  float step = welldat.NWD >= 2 ? depth(2) - depth(1) : 0.0f;
  std::vector<std::string> lines = {
      "Depth init = " + real(depth(i1), 2) + " final = " + real(depth(i2), 2) + " inc = " + real(step, 2),
      "BS = " + real(p.bs, 3) + " C1Sat = " + real(p.CSAT1(1), 3) + " C2Sat = " + real(p.CSAT1(2), 3),
      "Origin depth = " + real(m.zorig, 2) + " Azimuth Shift = " + real(m.azshift, 1),
      "Symbols on " + std::string(kSatsymb[m.icsat]) + " calipers",
      "Bit size hole increment = " + intg2str(m.ibsinc, 7)};
  for (std::string& text : lines) text = padded(text, 50);
  return lines;
}

// The run, data and parameter stamps; the text alignment comes back, the
// text angle stays 0.
void draw_stamps(int i1, int i2) {
  int align;
  stextalign(align, 3);
  float angle = 0.0f;
  stextangle(angle, 1);
  scmndinfo(100);
  draw_page_stamps(parameter_lines(i1, i2));
  stextalign(align, 1);
}

// Each sample's half turn, its azimuth folded into it and shifted (in
// radians), and its height.
void place_samples(int i1, int i2) {
  Welldat& w = welldat;
  const Wallplot2Memory& m = wallplot2_memory;
  for (int i = i1; i <= i2; ++i) w.RWD1(i, kAzimuthColumn) = caliper_azimuth(i);
  for (int i = i1; i <= i2; ++i) {
    float az = w.RWD1(i, kAzimuthColumn);
    int k = half_turn(az);
    w.IWD1(i, kHalfTurnColumn) = k;
    w.RWD1(i, kAzimuthColumn) = az - 180.0f * static_cast<float>(k) + m.azshift;
    w.RWD1(i, kHeightColumn) = wall_height(depth(i));
  }
  float* az = w.RWD1.at(i1, kAzimuthColumn);
  deg2rad(az, az, i2 - i1 + 1);
}

void saturation_flags(int i1, int i2) {
  const float csat = wellpara.CSAT1(wallplot2_memory.ic12);
  for (int i = i1; i <= i2; ++i) welldat.IWD1(i, kSaturationColumn) = caliper(i) >= csat ? 1 : 0;
}

// The curves, spikes and markers are drawn in the curve colour of the
// caliper with the wall plot's marker; restore() puts back what was in force.
class CurveStyle {
 public:
  CurveStyle() {
    slinecolor(line_, 3);
    sfillcolor(fill_, 3);
    ssymboltype(type_, 3);
    ssymbolsize(size_, 3);
    const Wallplot2Memory& m = wallplot2_memory;
    int colour = wellplot.JCLRWP(m.ic12);
    slinecolor(colour, 1);
    colour = wellplot.JCLRWP(m.ic12);
    sfillcolor(colour, 1);
    int type = m.isymwp;
    ssymboltype(type, 1);
    float size = m.symsizwp;
    ssymbolsize(size, 1);
  }
  void restore() {
    slinecolor(line_, 1);
    sfillcolor(fill_, 1);
    ssymboltype(type_, 1);
    ssymbolsize(size_, 1);
  }

 private:
  int line_ = 0, fill_ = 0, type_ = 0;
  float size_ = 0.0f;
};

// The n samples from line s at the radius each holds in the radius
// column, projected into the columns of x and y and joined by one line.
void draw_run(int s, int n) {
  Welldat& w = welldat;
  float* X = w.RWD1.at(s, kXColumn);
  float* Y = w.RWD1.at(s, kYColumn);
  float* x = w.RWD1.at(s, kxColumn);
  float* y = w.RWD1.at(s, kyColumn);
  rt2xy(X, Y, w.RWD1.at(s, kRadiusColumn), w.RWD1.at(s, kAzimuthColumn), n);
  for (int j = 0; j < n; ++j) Y[j] = -Y[j];
  projxyzn(x, y, X, Y, w.RWD1.at(s, kHeightColumn), n);
  usline(x, y, n);
}

// The markers of a drawn "Ci out" run, at its projected points.
void mark_run(int s, int n) {
  Welldat& w = welldat;
  float* x = w.RWD1.at(s, kxColumn);
  float* y = w.RWD1.at(s, kyColumn);
  int nout = 0;
  extractxy(x, y, nout, x, y, w.IWD1.at(s, kSaturationColumn), n, marked_flag());
  if (nout >= 1) ussymbol(x, y, nout);
}

void run_table_head() {
  const char* layout = "(1x, 2('|',a5), 2('|',a8  ),'|', a12,'|')";
  line(kRule);
  write_fmt(iocom.iustdout, layout, {"index", "index", "depth", "depth", "loop"});
  write_fmt(iocom.iustdout, layout, {"initl", "final", "initl", "final", "type"});
  line(kRule);
}

// The "Ci in" and "Ci out" curves, one line per run of samples in the same
// half turn, so that a curve breaks where the azimuth passes from one half
// turn to the next; the runs are listed on the console.
void draw_curves(int i1, int i2) {
  Welldat& w = welldat;
  const Wallplot2Memory& m = wallplot2_memory;
  const float hb = half_bit_size();
  run_table_head();
  for (int s = i1; s <= i2;) {
    int e = s;
    while (e < i2 && w.IWD1(e + 1, kHalfTurnColumn) == w.IWD1(s, kHalfTurnColumn)) ++e;
    int n = e - s + 1;
    if (iocom.LWITO(2)) {
      write_fmt(iocom.iustdout, "(1x, 2('|',i5), 2('|',f8.1),'|', a12,'|')",
                {s, e, depth(s), depth(e), n == 1 ? std::string("single point") : padded("regular", 12)});
    }
    if (m.lcin) {
      for (int i = s; i <= e; ++i) w.RWD1(i, kRadiusColumn) = hb;
      draw_run(s, n);
    }
    if (m.lcout) {
      for (int i = s; i <= e; ++i) w.RWD1(i, kRadiusColumn) = caliper(i) - hb;
      draw_run(s, n);
      if (marks()) mark_run(s, n);
    }
    s = e + 1;
  }
  line(kRule);
}

// A spike from each sample's Ci out point to the bit-size cylinder, or the
// point alone, with its marker.
void draw_spikes(int i1, int i2) {
  const Welldat& w = welldat;
  const Wallplot2Memory& m = wallplot2_memory;
  const float hb = half_bit_size();
  for (int i = i1; i <= i2; ++i) {
    float x[2], y[2];
    project_radial_pair(w.RWD1(i, kAzimuthColumn), w.RWD1(i, kHeightColumn), caliper(i) - hb, hb, x, y);
    if (!m.lcvec) {
      x[1] = x[0];
      y[1] = y[0];
    }
    usline(x, y, 2);
    if (marks() && w.IWD1(i, kSaturationColumn) == marked_flag()) ussymbol(x, y, 1);
  }
}

// The wall is placed by the origin depth, the local scaling and the z
// scale, which the user may have left at values for another log: a
// drawing that leaves the page says so, without waiting.
void tell_off_page(const PageWatch& watch) {
  if (watch.points_off_page() == 0) return;
  warninghead(kWallplotId);
  line(watch.points_on_page() == 0 ? "THE WALL DRAWING LIES OFF THE PAGE"
                                   : "PART OF THE WALL DRAWING FALLS OFF THE PAGE");
  line("==> PLACE IT WITH Ztop for plot (800),");
  line("    Set local scaling (12) AND Zscale (805),");
  line("    OR DRAW A SHORTER DEPTH WINDOW (50)");
  warningtail_nowait();
}

}  // namespace

float wall_height(float depth) {
  const Wallplot2Memory& m = wallplot2_memory;
  return -(depth - m.zorig) * m.zscale;
}

float half_bit_size() { return wellpara.bs / 2.0f; }

void project_radial_pair(float t, float z, float r1, float r2, float* x, float* y) {
  float r[2] = {r1, r2};
  float angle[2] = {t, t};
  float X[2], Y[2];
  rt2xy(X, Y, r, angle, 2);
  Y[0] = -Y[0];
  Y[1] = -Y[1];
  float Z[2] = {z, z};
  projxyzn(x, y, X, Y, Z, 2);
}

// Subplot 1 is selected first: a command of the menu (11, 13) may have
// left another one current.
bool draw_wall() {
  const Wallplot2Memory& m = wallplot2_memory;
  int i1 = 0, i2 = 0;
  if (!depth_window(i1, i2)) return false;
  warn_page_orientation(kWallplotId);
  int isub = 1;
  ssubplot(isub, 1);
  draw_stamps(i1, i2);
  PageWatch watch;
  bool samples = m.lcin || m.lcout || m.lcvec || m.lcpts;
  if (samples) place_samples(i1, i2);
  if (marks() && (m.lcout || m.lcvec || m.lcpts)) saturation_flags(i1, i2);
  if (m.lcin || m.lcout) {
    CurveStyle style;
    draw_curves(i1, i2);
    style.restore();
  }
  if (m.lcvec || m.lcpts) {
    CurveStyle style;
    draw_spikes(i1, i2);
    style.restore();
  }
  if (m.lbs) draw_drilled_hole(i1, i2);
  if (m.lframe) draw_wall_frame();
  tell_off_page(watch);
  return true;
}
