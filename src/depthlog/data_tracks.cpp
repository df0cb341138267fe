#include "depthlog/data_tracks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "axes/axes.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "math/math.h"
#include "plot/attribute_setters.h"
#include "plot/drawing.h"
#include "well/log_layout.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

using enum DataTrack;

constexpr int kDepthAxis = 1;
constexpr std::size_t kLabelLength = 20;
constexpr std::size_t kWideTitle = 50;
// Work columns of RWD1: the derived quantity of a track, and the end
// points of its reference lines in rows 1 and 2.
constexpr int kWorkX = 9;
constexpr int kWorkY = 10;

// What a track needs of the data type.
enum class Needs { CaliperData, BothCalipers, Azcmax, Bearings };

// A track's own settings: what it needs, its usual x axis and label, and
// its title on the console.
struct TrackKind {
  DataTrack track;
  Needs needs;
  int ix;
  const char* label;
  const char* title;
  bool wide_title;  // written blank-padded to 50 characters
};

const TrackKind kKinds[] = {
    {Azcmax, Needs::Azcmax, 3, "AzCmax[180]", "AzCmax plot", false},
    {CrossPlot, Needs::Azcmax, 3, "AzCmax[180]", "AzCmax - DC plot", false},
    {C12, Needs::CaliperData, 4, "C1,C2 (cm)", "C12 plot", false},
    {CminCmax, Needs::BothCalipers, 4, "Cmin,Cmax", "Cmin, Cmax plot", true},
    {XSection, Needs::BothCalipers, 15, "X-Section", "X-Section plot", true},
    {C1MinusC2, Needs::BothCalipers, 5, "(C1-C2)", "C1-C2 plot", false},
    {CminMinusBs, Needs::BothCalipers, 5, "Cmin-BS", "Cmin-BS plot", false},
    {Dc, Needs::BothCalipers, 6, "|C1-C2|", "DC plot", false},
    {Devi, Needs::Bearings, 11, "DEVI", "DEVI plot", false},
    {Hazi, Needs::Bearings, 10, "HAZI", "HAZI plot", false},
    {Rb, Needs::Bearings, 12, "RB", "RB plot", false},
    {Rbcmax, Needs::Bearings, 13, "RBCmax", "RBCmax plot", false},
};

const TrackKind& kind_of(DataTrack track) {
  return *std::find_if(std::begin(kKinds), std::end(kKinds), [track](const TrackKind& k) { return k.track == track; });
}

// The commands lo..hi draw the track in subplot isub with side code iside;
// a row may put it on another axis with another label.
struct Placement {
  DataTrack track;
  int lo, hi;
  int isub, iside;
  int ix = 0;                   // 0: the track's usual axis
  const char* label = nullptr;  // nullptr: the track's usual label
};

// The command table, track by track in drawing order.
const Placement kPlacements[] = {
    {Azcmax, 302, 303, 4, 4},
    {Azcmax, 320, 320, 7, 4},
    {Azcmax, 321, 326, 3, 1},
    {Azcmax, 332, 335, 3, 1},
    {Azcmax, 350, 350, 10, 4, 14, "AzCmax"},
    {CrossPlot, 101, 101, 2, 0},
    {C12, 301, 301, 4, 4},
    {C12, 304, 305, 3, 1},
    {C12, 320, 320, 3, 1},
    {C12, 351, 351, 9, 1},
    {C12, 355, 356, 9, 1},
    {C12, 357, 357, 29, 1},
    {C12, 358, 358, 9, 1},
    {C12, 359, 362, 29, 1},
    {CminCmax, 302, 303, 3, 1},
    {XSection, 301, 301, 3, 1},
    {C1MinusC2, 320, 320, 5, 4},
    {CminMinusBs, 320, 320, 6, 4},
    {Dc, 320, 320, 4, 4},
    {Dc, 350, 350, 9, 1},
    {Dc, 356, 356, 21, 4},
    {Dc, 357, 357, 30, 4},
    {Dc, 358, 358, 21, 4},
    {Dc, 359, 362, 30, 4},
    {Devi, 301, 301, 6, 4},
    {Devi, 304, 305, 5, 4},
    {Hazi, 301, 301, 7, 4},
    {Hazi, 304, 305, 6, 4},
    {Rb, 301, 301, 8, 2},
    {Rb, 304, 305, 7, 4},
    {Rb, 354, 354, 3, 1},
    {Rbcmax, 320, 320, 8, 2},
    {Rbcmax, 354, 354, 4, 4},
    {Rbcmax, 356, 356, 22, 4},
    {Rbcmax, 357, 357, 31, 4},
    {Rbcmax, 358, 358, 22, 4},
    {Rbcmax, 359, 362, 31, 4},
};

bool data_type_has(Needs needs, bool ltyp, bool lC12, bool lAz, bool lRB) {
  switch (needs) {
    case Needs::CaliperData: return ltyp;
    case Needs::BothCalipers: return lC12;
    case Needs::Azcmax: return lAz;
    case Needs::Bearings: return lRB;
  }
  return false;
}

// The lines of the depth window and what the tracks draw differently by
// data type and command.
struct Samples {
  int i1, i2, n;
  bool lC12;
  int cmd;
};

// Line i of data column j of the well data set, and the columns after it.
float* column(int j, int i) { return welldat.RWD1.at(i, j); }
int data_column(int iv) { return welldat.JCOL(iv); }
float c1(int i) { return welldat.RWD1(i, data_column(welldat.IVC1)); }
float c2(int i) { return welldat.RWD1(i, data_column(welldat.IVC2)); }

// One polyline through the samples of column j against depth.
void curve(int j, const Samples& s) { usline(column(j, s.i1), column(data_column(welldat.IVDEPTH), s.i1), s.n); }
// One marker at each sample of column j against depth.
void markers(int j, const Samples& s) { ussymbol(column(j, s.i1), column(data_column(welldat.IVDEPTH), s.i1), s.n); }

// Rows i1..i2 of work column j receive f(C1, C2) of their line.
template <class F>
void derive(int j, const Samples& s, F f) {
  for (int i = s.i1; i <= s.i2; ++i) welldat.RWD1(i, j) = f(c1(i), c2(i));
}

// Vertical lines through the whole depth window, drawn from its bottom to
// its top; rows 1 and 2 of the work columns hold their end points.
void reference_lines(std::initializer_list<float> xs) {
  float top, bottom;
  g1axbd(top, bottom, kDepthAxis);
  welldat.RWD1(1, kWorkY) = bottom;
  welldat.RWD1(2, kWorkY) = top;
  for (float x : xs) {
    welldat.RWD1(1, kWorkX) = x;
    welldat.RWD1(2, kWorkX) = x;
    usline(column(kWorkX, 1), column(kWorkY, 1), 2);
  }
}

// The line colour in force, which a track that colours its calipers gives
// back at its end.
int colour_in_force() {
  int icol = 0;
  slinecolor(icol, 3);
  return icol;
}

void use_colour(int icol) { slinecolor(icol, 1); }

// HAZI, RB and RBCmax are shown over one period from their origin.
void angle_window(int iaxis, float origin, float period) {
  change_axis(iaxis, [origin, period](AxisSettings& a) {
    a.usa1 = a.wau1 = origin;
    a.usa2 = a.wau2 = origin + period;
  });
}

// An angle of 360-degree period as stored when its origin is 0, otherwise
// reduced into the work column; returns the column that holds it.
int angle_column(int iv, float origin, const Samples& s) {
  int j = data_column(iv);
  if (origin == 0.0f) return j;
  modulro(column(kWorkX, s.i1), column(j, s.i1), 360.0f, origin, s.n);
  return kWorkX;
}

// The two calipers, each in its colour of the log layout (one curve in
// colour 1 for a single caliper), with their saturation values in the same
// colours and the bit size with its gauge limits in the colour in force.
void c12_track(const std::string& title, const Samples& s) {
  const Wellpara& p = wellpara;
  int saved = colour_in_force();
  int first = s.lC12 ? wellplot.JCLRWP(1) : 1;
  int second = wellplot.JCLRWP(2);
  bool bit_size = s.cmd == 320 || (s.cmd >= 355 && s.cmd <= 362);
  if (s.lC12 && (bit_size || s.cmd == 351)) {
    use_colour(first);
    reference_lines({p.CSAT1(1)});
    use_colour(second);
    reference_lines({p.CSAT1(2)});
    use_colour(saved);
  }
  if (bit_size) reference_lines({p.bs + p.cbsmin, p.bs, p.bs + p.cbsmax});
  track_block(title, s.n);
  use_colour(first);
  curve(data_column(welldat.IVC1), s);
  if (s.lC12) {
    use_colour(second);
    curve(data_column(welldat.IVC2), s);
  }
  use_colour(saved);
}

// The two half-diameters on either side of the hole axis, in the colours of
// the calipers, with the half bit size on both sides.
void x_section_track(const std::string& title, const Samples& s) {
  float bs = wellpara.bs;
  int saved = colour_in_force();
  reference_lines({0.5f * bs, -0.5f * bs});
  derive(kWorkX, s, [](float a, float) { return 0.5f * a; });
  derive(kWorkY, s, [](float, float b) { return -0.5f * b; });
  track_block(title, s.n);
  use_colour(wellplot.JCLRWP(1));
  curve(kWorkX, s);
  use_colour(wellplot.JCLRWP(2));
  curve(kWorkY, s);
  use_colour(saved);
}

// RBCmax markers with the edges of the band of the RB flag: the threshold
// on either side of 0 and 180, brought into the track's window.
void rbcmax_track(const std::string& title, const Samples& s) {
  const Wellpara& p = wellpara;
  float lines[] = {p.rbcmxthr, 0.0f, 180.0f - p.rbcmxthr, 180.0f};
  for (float& x : lines) modulro(&x, &x, 180.0f, p.rbcmx0, 1);
  reference_lines({lines[0], lines[1], lines[2], lines[3]});
  track_block(title, s.n);
  markers(kRbcmaxColumn, s);
}

// The drawing of a framed track: reference lines, derived quantity, console
// block, then the data.
void draw_in_frame(DataTrack track, const std::string& title, const Samples& s) {
  const Wellpara& p = wellpara;
  const Welldat& w = welldat;
  switch (track) {
    case Azcmax:
      track_block(title, s.n);
      markers(data_column(w.IVAZCMAX), s);
      break;
    case C12: c12_track(title, s); break;
    case CminCmax:
      reference_lines({p.bs + p.cbsmin, p.bs + p.cbsmax, p.bs});
      derive(kWorkX, s, [](float a, float b) { return std::min(a, b); });
      derive(kWorkY, s, [](float a, float b) { return std::max(a, b); });
      track_block(title, s.n);
      curve(kWorkX, s);
      curve(kWorkY, s);
      break;
    case XSection: x_section_track(title, s); break;
    case C1MinusC2:
      derive(kWorkX, s, [](float a, float b) { return a - b; });
      track_block(title, s.n);
      curve(kWorkX, s);
      break;
    case CminMinusBs:
      derive(kWorkX, s, [bs = p.bs](float a, float b) { return std::min(a, b) - bs; });
      track_block(title, s.n);
      curve(kWorkX, s);
      break;
    case Dc:
      reference_lines({p.cdiff});
      derive(kWorkX, s, [](float a, float b) { return std::fabs(a - b); });
      track_block(title, s.n);
      curve(kWorkX, s);
      break;
    case Devi:
      track_block(title, s.n);
      curve(data_column(w.IVDEVI), s);
      break;
    case Hazi: {
      int j = angle_column(w.IVHAZI, p.hazi0, s);
      track_block(title, s.n);
      curve(j, s);
      break;
    }
    case Rb: {
      int j = angle_column(w.IVRB, p.rb0, s);
      track_block(title, s.n);
      curve(j, s);
      break;
    }
    case Rbcmax: rbcmax_track(title, s); break;
    case CrossPlot: break;
  }
}

// One track: the window of its angle axis, its frame, its drawing. A
// window that gives no scale skips the track with a warning.
void draw_track(const DataTrackFrame& f, const Samples& s) {
  const Wellpara& p = wellpara;
  if (f.track == Hazi) angle_window(f.ix, p.hazi0, 360.0f);
  if (f.track == Rb) angle_window(f.ix, p.rb0, 360.0f);
  if (f.track == Rbcmax) angle_window(f.ix, p.rbcmx0, 180.0f);
  std::string title = data_track_title(f.track);
  if (!track_window_usable(kLogDatPlot3Id, title, f.ix, kDepthAxis)) return;
  slogbox(f.isub, f.ix, kDepthAxis, f.iside, f.label);
  draw_in_frame(f.track, title, s);
}

}  // namespace

std::string data_track_title(DataTrack track) {
  const TrackKind& kind = kind_of(track);
  return kind.wide_title ? padded(kind.title, kWideTitle) : kind.title;
}

std::vector<DataTrackFrame> data_track_frames(int cmd, bool ltyp, bool lC12, bool lAz, bool lRB) {
  std::vector<DataTrackFrame> frames;
  for (const Placement& p : kPlacements) {
    if (cmd < p.lo || cmd > p.hi) continue;
    const TrackKind& kind = kind_of(p.track);
    if (!data_type_has(kind.needs, ltyp, lC12, lAz, lRB)) continue;
    std::string label = p.label ? p.label : kind.label;
    // A single caliper is named after its variable.
    if (p.track == C12 && !lC12) label = welldat.NAMVAR(welldat.IVC1);
    frames.push_back({p.track, p.isub, p.ix != 0 ? p.ix : kind.ix, p.iside, padded(label, kLabelLength)});
  }
  return frames;
}

// The command table decides the tracks; each is drawn over lines i1..i2.
void log_dat_plot3(int i1, int i2, bool ltyp, bool lC12, bool lAz, bool lRB, int cmd) {
  Samples s{i1, i2, i2 - i1 + 1, lC12, cmd};
  for (const DataTrackFrame& f : data_track_frames(cmd, ltyp, lC12, lAz, lRB)) {
    if (f.track == CrossPlot)
      draw_cross_plot(f, i1, i2);
    else
      draw_track(f, s);
  }
}
