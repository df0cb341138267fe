// The pad-1 azimuth tracks of the depth-log pages (log_p1az_plot): P1Az
// folded into one quadrant, P1Az in the half turn of the AzCmax window and
// P1Az over the full turn from the azimuth origin, each in the subplot the
// plot command gives it. The first two are broken where the folded value
// jumps, and the console lists their unbroken runs.
#include <cmath>
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "math/math.h"
#include "plot/drawing.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

const RoutineId kLogP1azPlotId{"log_p1az_plot", "", ""};

constexpr int kDepthAxis = 1;
constexpr std::size_t kLabelLength = 20;
// Work column of RWD1 that holds the value drawn, and the work column of
// IWD1 that receives the quadrant number of each line.
constexpr int kWorkX = 9;
constexpr int kQuadrantColumn = 1;

const std::string kRule(43, '-');
// The run table: initial and final line, initial and final depth, points.
constexpr const char* kRunHeads = "(1x,'|',a5,'|',a5,'|',a8,'|',a8,'|',a6,'|')";
constexpr const char* kRunRow = "(1x,'|',i5,'|',i5,'|',f8.1,'|',f8.1,'|',i6,'|')";

enum class P1azTrack { Quadrant, HalfTurn, FullTurn };
using enum P1azTrack;

// The commands lo..hi draw the track in subplot isub with side code iside.
struct Placement {
  P1azTrack track;
  int lo, hi;
  int isub, iside;
};

// In drawing order: the quadrant track, the half turn, the full turn.
const Placement kPlacements[] = {
    {Quadrant, 302, 303, 5, 4},
    {HalfTurn, 361, 362, 37, 4},
    {FullTurn, 301, 301, 5, 4},
    {FullTurn, 302, 303, 6, 4},
    {FullTurn, 304, 305, 4, 4},
    {FullTurn, 353, 353, 3, 1},
    {FullTurn, 357, 357, 32, 4},
    {FullTurn, 359, 360, 32, 4},
};

// A track's x axis, label and console title, in the order of P1azTrack.
struct TrackKind {
  int ix;
  const char* label;
  const char* title;
};

const TrackKind kKinds[] = {
    {2, "P1Az [90]", "P1Azimuth [0, 90] offset loop plot"},
    {14, "Azimuth [180]", "P1Azimuth [azcmx0, azcmx0+180 [ offset loop plot"},
    {7, "P1Az [360]", "P1Azimuth [0, 360] plot"},
};

const TrackKind& kind_of(P1azTrack track) { return kKinds[static_cast<int>(track)]; }

float* column(int j, int i) { return welldat.RWD1.at(i, j); }
float p1az(int i) { return welldat.RWD1(i, welldat.JCOL(welldat.IVP1AZ)); }
float* depths(int i) { return column(welldat.JCOL(welldat.IVDEPTH), i); }
float depth(int i) { return *depths(i); }

void text_line(const std::string& text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }

// The quadrant of an azimuth: the integer part of p / 90, one less for a
// negative p, so that p - 90 k lies in [0, 90) (in (0, 90] below zero). A
// quotient beyond the 32-bit range counts as the nearest end of the range
// and a value that is not a number as quadrant 0: their lines join one run.
int quadrant(float p) {
  float q = p / 90.0f;
  if (std::isnan(q)) return 0;
  if (q >= 2147483648.0f) return 2147483647;
  if (q < -2147483648.0f) return -2147483647 - 1;
  int k = static_cast<int>(q);
  if (p < 0.0f && k > -2147483647 - 1) k -= 1;
  return k;
}

// Each line's quadrant into IWD1 and its azimuth folded into the quadrant
// into the work column.
void fold_into_quadrants(int i1, int i2) {
  for (int i = i1; i <= i2; ++i) {
    int k = quadrant(p1az(i));
    welldat.IWD1(i, kQuadrantColumn) = k;
    welldat.RWD1(i, kWorkX) = p1az(i) - 90.0f * static_cast<float>(k);
  }
}

// P1Az of lines i1..i2 into the work column, reduced into [x0, x0 + p).
void reduce(int i1, int i2, float p, float x0) {
  modulro(column(kWorkX, i1), column(welldat.JCOL(welldat.IVP1AZ), i1), p, x0, i2 - i1 + 1);
}

// The lines i1..i2 of the work column as unbroken runs: a run ends before
// the first line j where breaks_before(j) holds. Each run is listed in the
// table on the console and drawn as one polyline against depth.
void runs(const std::string& title, int i1, int i2, bool (*breaks_before)(int)) {
  text_line(kRule);
  text_line(title);
  write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {"Total number of data = ", i2 - i1 + 1});
  text_line(kRule);
  write_fmt(iocom.iustdout, kRunHeads, {"index", "index", "depth", "depth", "nb of"});
  write_fmt(iocom.iustdout, kRunHeads, {"initl", "final", "initl", "final", "points"});
  text_line(kRule);
  for (int j0 = i1; j0 <= i2;) {
    int jend = j0;
    while (jend < i2 && !breaks_before(jend + 1)) ++jend;
    int m = jend - j0 + 1;
    write_fmt(iocom.iustdout, kRunRow, {j0, jend, depth(j0), depth(jend), m});
    usline(column(kWorkX, j0), depths(j0), m);
    j0 = jend + 1;
  }
  text_line(kRule);
}

// A folded curve is broken where the quadrant changes, since the folded
// value then jumps between the two ends of the quadrant.
bool quadrant_changes(int j) { return welldat.IWD1(j, kQuadrantColumn) != welldat.IWD1(j - 1, kQuadrantColumn); }

// The half turn is broken where a line lies more than a quarter turn from
// the line before it: the value has wrapped round the window.
bool wraps(int j) { return std::fabs(welldat.RWD1(j, kWorkX) - welldat.RWD1(j - 1, kWorkX)) > 90.0f; }

// The track's data in its frame: what goes to the console, what is drawn.
void draw_in_frame(P1azTrack track, const std::string& title, int i1, int i2) {
  const Wellpara& p = wellpara;
  switch (track) {
    case Quadrant:
      fold_into_quadrants(i1, i2);
      runs(title, i1, i2, quadrant_changes);
      break;
    case HalfTurn:
      reduce(i1, i2, 180.0f, p.azcmx0);
      runs(title, i1, i2, wraps);
      break;
    case FullTurn:
      track_block(title, i2 - i1 + 1);
      reduce(i1, i2, 360.0f, p.az0);
      usline(column(kWorkX, i1), depths(i1), i2 - i1 + 1);
      break;
  }
}

// One track: the full turn first takes its window from the azimuth origin;
// a window that gives no scale skips the track with a warning.
void draw_track(const Placement& placement, int i1, int i2) {
  const TrackKind& kind = kind_of(placement.track);
  if (placement.track == FullTurn) {
    float az0 = wellpara.az0;
    change_axis(kind.ix, [az0](AxisSettings& a) {
      a.usa1 = a.wau1 = az0;
      a.usa2 = a.wau2 = az0 + 360.0f;
    });
  }
  if (!track_window_usable(kLogP1azPlotId, kind.title, kind.ix, kDepthAxis)) return;
  slogbox(placement.isub, kind.ix, kDepthAxis, placement.iside, padded(kind.label, kLabelLength));
  draw_in_frame(placement.track, kind.title, i1, i2);
}

}  // namespace

// The command decides the tracks; each is drawn over lines i1..i2.
void log_p1az_plot(int i1, int i2, int cmd) {
  for (const Placement& placement : kPlacements)
    if (cmd >= placement.lo && cmd <= placement.hi) draw_track(placement, i1, i2);
}
