// The rotation tracks of the depth-log pages (log_rot_plot, declared with
// the other track routines in depthlog/depthlog.h): how fast the logging
// tool turns about the hole axis, as the rate of change of the pad-1
// azimuth with depth in degrees per metre, estimated over a window of
// neighbouring rows by a simple difference and by a least-squares slope.
#include <algorithm>
#include <limits>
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

const RoutineId kLogRotPlotId{padded("log_rot_plot", 20), " 4.2", "2019-10-23"};

constexpr int kRateAxis = 8;
constexpr int kDepthAxis = 1;
constexpr std::size_t kLabelLength = 20;
// Work columns of RWD1: the unwrapped azimuth and the rate.
constexpr int kUnwrappedColumn = 9;
constexpr int kRateColumn = 10;

// The two estimates of the rate, each in a track of its own.
enum class Estimate { SimpleDifference, LeastSquares };

// Where a command puts a track: subplot and side code; subplot 0 for a
// track the command does not draw.
struct Placement {
  int isub = 0;
  int iside = 0;
};

// What a command draws, and over which window: rows k - f to k + b.
struct RotationCommand {
  int cmd;
  bool forward;
  Placement simple, lsq;
};

const RotationCommand kCommands[] = {
    {302, true, {7, 4}, {8, 2}},  {303, false, {7, 4}, {8, 2}}, {304, false, {8, 2}, {}},
    {305, false, {}, {8, 2}},     {353, true, {4, 4}, {5, 4}},
};

// The rows of the depth window that get a rate, with the offsets of their
// windows and the name of the way the data ends cut them.
struct Span {
  int n;            // data rows
  int f, b;         // the window of row k: rows max(1, k - f) to min(n, k + b)
  int first, last;  // rows given a rate
  std::string label;
};

int data_column(int iv) { return welldat.JCOL(iv); }
float* column(int j, int i) { return welldat.RWD1.at(i, j); }
float depth(int i) { return welldat.RWD1(i, data_column(welldat.IVDEPTH)); }
float unwrapped(int i) { return welldat.RWD1(i, kUnwrappedColumn); }

void text_line(const std::string& text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }
void value_line(const std::string& label, int value) { write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {label, value}); }

void unrecognized_command(int cmd) {
  warninghead(kLogRotPlotId);
  text_line("ROTATION CALCULATIONS:");
  text_line("accepted commands = 302,303,304,305,353");
  value_line("current command =", cmd);
  text_line("UNRECOGNIZED COMMAND");
  text_line("=> SKIPPING ROTATION CALCULATIONS");
  warningtail00();
}

// True when the data, the depth window and the window of a row allow a
// rate; otherwise the warning of the first check that fails.
bool rates_possible(int n, int i1, int i2, int f, int b) {
  const char* const kRequiresPoints = "ROTATION CALCULATIONS REQUIRE > 1 POINTS";
  if (n > 1 && i1 < i2 && f + b >= 1 && f + b <= n - 1) return true;
  warninghead(kLogRotPlotId);
  if (n <= 1) {
    text_line(kRequiresPoints);
    value_line("Total data top    index         =", 1);
    value_line("Total data bottom index         =", n);
    value_line("Total number of data            =", n);
    text_line("NOT ENOUGH DATA TO PROCEED");
  } else if (i1 >= i2) {
    text_line(kRequiresPoints);
    value_line("Selected range top    index     =", i1);
    value_line("Selected range bottom index     =", i2);
    value_line("Selected range number of points =", i2 - i1 + 1);
    text_line("SELECTED RANGE TOO NARROW");
  } else if (f + b < 1) {
    text_line("ROTATION INTERVAL REQUIRES > 1 POINTS");
    value_line("Forward  offset                 =", f);
    value_line("Backward offset                 =", b);
    text_line("ROTATION INTERVAL TOO NARROW");
  } else {
    text_line("ROTATION INTERVAL > FULL DATA RANGE");
    value_line("Forward  offset                 =", f);
    value_line("Backward offset                 =", b);
    value_line("number of data in interval      =", f + b + 1);
    value_line("Total number of data            =", n);
    text_line("ROTATION INTERVAL TOO WIDE");
  }
  text_line("=> SKIPPING ROTATION CALCULATIONS");
  warningtail00();
  return false;
}

// Which rows of the depth window have their window cut by the first data
// row (k < k1) or by the last (k > k2). A forward window drops the last
// data row, whose window holds that row alone.
std::string case_label(int n, int i1, int i2, int f, int b) {
  int k1 = f + 1, k2 = n - b;
  bool drops_last = f == 0 && i2 == n;
  if (i2 < k1) return "Case 6a";
  if (i1 < k1) return i2 <= k2 ? "Case 4a" : "Case 5a+d";
  if (i2 <= k2) return "Case 1";
  if (i1 >= k2) return drops_last ? "Case 3b" : "Case 3a";
  if (!drops_last) return "Case 2a";
  return b >= 2 ? "Case 2b" : "Case 2c";
}

// The azimuth of rows ja to jb turned into a continuous angle: the first
// row into the window from az0, each next row the shorter turn (a half
// turn counting as -180) from the row before.
void unwrap_azimuth(int ja, int jb) {
  int jaz = data_column(welldat.IVP1AZ);
  modulro(column(kUnwrappedColumn, ja), column(jaz, ja), 360.0f, wellpara.az0, 1);
  for (int k = ja + 1; k <= jb; ++k)
    modulro(column(kUnwrappedColumn, k), column(jaz, k), 360.0f, unwrapped(k - 1) - 180.0f, 1);
}

// The rate of row k over rows lo to hi, positive when the azimuth grows
// toward the top of the hole. Equal depths at both ends of the window give
// no rate: the value is not a number, and the curve is broken there.
float simple_difference(int lo, int hi) {
  float dz = depth(hi) - depth(lo);
  if (dz == 0.0f) return std::numeric_limits<float>::quiet_NaN();
  return -((unwrapped(hi) - unwrapped(lo)) / dz);
}

// The same for a least-squares window whose depths are all equal: the fit
// has no slope there, and is not asked for one.
float least_squares_rate(int lo, int hi) {
  bool spread = false;
  for (int j = lo + 1; j <= hi && !spread; ++j) spread = depth(j) != depth(lo);
  if (!spread) return std::numeric_limits<float>::quiet_NaN();
  float a1 = 0.0f, b1 = 0.0f;
  lstsq1(a1, b1, column(data_column(welldat.IVDEPTH), lo), column(kUnwrappedColumn, lo), hi - lo + 1);
  return -a1;
}

const char* title_of(Estimate e) {
  return e == Estimate::SimpleDifference ? "Rotation plot 1 : simple difference"
                                         : "Rotation plot 2 : least square rate";
}

const char* label_of(Estimate e) { return e == Estimate::SimpleDifference ? "Rot_rate (deg/m)" : "Rot_lsq (deg/m)"; }

// The console summary of a track: its title, the case and the rows drawn.
void summary(const std::string& title, const Span& s) {
  const std::string rule(43, '-');
  text_line(rule);
  text_line(title);
  text_line(s.label);
  value_line("First data index = ", s.first);
  value_line("Last  data index = ", s.last);
  value_line("Number of data   = ", s.last - s.first + 1);
  text_line(rule);
}

// One track: its frame, the rate of every row into the rate column, the
// summary and the curve of the rate against depth. A window that gives no
// scale skips the track with a warning.
void rate_track(Estimate e, const Placement& p, const Span& s) {
  if (!track_window_usable(kLogRotPlotId, title_of(e), kRateAxis, kDepthAxis)) return;
  slogbox(p.isub, kRateAxis, kDepthAxis, p.iside, padded(label_of(e), kLabelLength));
  for (int k = s.first; k <= s.last; ++k) {
    int lo = std::max(1, k - s.f), hi = std::min(s.n, k + s.b);
    welldat.RWD1(k, kRateColumn) =
        e == Estimate::SimpleDifference ? simple_difference(lo, hi) : least_squares_rate(lo, hi);
  }
  summary(title_of(e), s);
  usline(column(kRateColumn, s.first), column(data_column(welldat.IVDEPTH), s.first), s.last - s.first + 1);
}

}  // namespace

// The command gives the window, forward over nfwd intervals or centred over
// ncen; the data must allow a window and a depth window of two rows at
// least, else a warning and nothing is drawn.
void log_rot_plot(int i1, int i2, int nfwd, int ncen, int cmd) {
  auto same = [cmd](const RotationCommand& r) { return r.cmd == cmd; };
  const RotationCommand* c = std::find_if(std::begin(kCommands), std::end(kCommands), same);
  if (c == std::end(kCommands)) {
    unrecognized_command(cmd);
    return;
  }
  int n = welldat.NWD;
  int f = c->forward ? 0 : ncen / 2;
  int b = c->forward ? nfwd : ncen / 2;
  if (!rates_possible(n, i1, i2, f, b)) return;
  unwrap_azimuth(std::max(1, i1 - f), std::min(n, i2 + b));
  int last = f == 0 && i2 == n ? n - 1 : i2;
  Span s{n, f, b, i1, last, case_label(n, i1, i2, f, b)};
  if (c->simple.isub != 0) rate_track(Estimate::SimpleDifference, c->simple, s);
  if (c->lsq.isub != 0) rate_track(Estimate::LeastSquares, c->lsq, s);
}
