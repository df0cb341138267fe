// The panels of the statistics pages: one table says, for each of the nine
// variables, which well histogram counts it, how its values are taken,
// what the console calls it and where each page command draws it; one
// routine fills, reports, frames and draws any panel of it.
#include <array>
#include <string>
#include <vector>

#include "console/format.h"
#include "console/iocom.h"
#include "histogram/histogram.h"
#include "histogram/plot_form.h"
#include "math/math.h"
#include "plot/plot.h"
#include "statplots/statplot.h"
#include "statplots/well_histograms.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

// The page commands, in the order of the place columns of the table.
constexpr std::array<int, 5> kPages{100, 110, 200, 210, 211};

enum class Form { None, Histogram, Rose };

struct Place {
  int isub = 0;
  Form form = Form::None;
};

// A direction label a rose sets: its number, text and draw switch.
struct Direction {
  int ilab;
  const char* text;
  int on;
};

struct Panel {
  const char* variable;
  bool StatCall::*flag;          // the type flag that allows it
  int Wellhisblk::*histogram;    // the well histogram that counts it
  int Welldat::*ivar;            // the variable counted, or nullptr for
  int work_column;               //   this work column of RWD1
  float Wellpara::*origin;       // angles: the origin of their window; nullptr: values as stored
  float period;                  // angles: the width of their window
  const char* origin_line;
  bool title_first;              // the title before the counting, not before the drawing
  const char* histogram_title;
  const char* rose_title;
  int rose_type;
  std::array<Direction, 4> directions;  // text nullptr: none
  std::array<Place, kPages.size()> places;
};

constexpr Place H(int isub) { return {isub, Form::Histogram}; }
constexpr Place R(int isub) { return {isub, Form::Rose}; }
constexpr Place kNone{};

constexpr std::array<Direction, 4> kNoDirections{};
constexpr std::array<Direction, 4> kCompass{{{1, "East", 1}, {2, "North", 1}, {3, "West", 0}, {4, "South", 0}}};

// In the order the panels run; the places for the pages 100, 110, 200,
// 210, 211.
const std::array<Panel, 9> kPanels{{
    {"C1", &StatCall::lall, &Wellhisblk::IHSTCAL, &Welldat::IVC1, 0, nullptr, 0.0f, nullptr, true,
     "C1 or CAL histogram", nullptr, 0, kNoDirections, {H(23), H(23), H(23), H(23), H(25)}},
    {"C2", &StatCall::lC12, &Wellhisblk::IHSTCAL, &Welldat::IVC2, 0, nullptr, 0.0f, nullptr, true, "C2 histogram",
     nullptr, 0, kNoDirections, {H(26), H(26), H(26), H(26), H(24)}},
    {"DC", &StatCall::lC12, &Wellhisblk::IHSTDC, nullptr, kStatDcColumn, nullptr, 0.0f, nullptr, true,
     "DC histogram", nullptr, 0, kNoDirections, {kNone, H(24), kNone, H(24), H(27)}},
    {"P1Az", &StatCall::lC12, &Wellhisblk::IHSTA360, &Welldat::IVP1AZ, 0, &Wellpara::az0, 360.0f,
     "Normalising P1Az with az0 = ", false, "P1Az [360] histogram", "P1Az [360] rose", 5, kCompass,
     {H(24), kNone, R(24), kNone, kNone}},
    {"HAZI", &StatCall::lRB, &Wellhisblk::IHSTA360, &Welldat::IVHAZI, 0, &Wellpara::hazi0, 360.0f,
     "Normalising HAZI with hazi0 = ", false, "HAZI [360] histogram", "HAZI [360] rose", 5, kCompass,
     {H(25), H(25), R(25), R(25), R(23)}},
    {"DEVI", &StatCall::lRB, &Wellhisblk::IHSTDEVI, &Welldat::IVDEVI, 0, nullptr, 0.0f, nullptr, false,
     "DEVI histogram", "DEVI rose", 8, kNoDirections, {H(28), kNone, R(28), kNone, kNone}},
    {"RB", &StatCall::lRB, &Wellhisblk::IHSTA360, &Welldat::IVRB, 0, &Wellpara::rb0, 360.0f,
     "Normalising RB with rb0 = ", false, "RB [360] histogram", "RB [360] rose", 5,
     {{{1, "Right", 1}, {3, "Left", 1}, {2, "Up", 1}, {4, "Down", 1}}}, {H(27), kNone, R(27), kNone, kNone}},
    {"AzCmax", &StatCall::lAz, &Wellhisblk::IHSTA180, &Welldat::IVAZCMAX, 0, &Wellpara::azcmx0, 180.0f,
     "Normalising AzCmax with azcmx0 = ", false, "AzCmax [180] histogram", "AzCmax [180] rose", 5,
     {{{1, "East", 1}, {2, "North", 1}, {4, "South", 1}, {3, "West", 0}}}, {kNone, H(28), kNone, R(28), H(28)}},
    {"RBCmax", &StatCall::lRB, &Wellhisblk::IHSTA180, nullptr, kStatRbcmaxColumn, &Wellpara::rbcmx0, 180.0f,
     "Normalising RBCmax with rbcmx0 = ", false, "RBCmax [180] histogram", "RBCmax [180] rose", 5,
     {{{1, "Right", 1}, {3, "Left", 1}, {4, "Down", 1}, {2, "Up", 1}}}, {kNone, H(27), kNone, R(27), R(26)}},
}};

// Every setting call takes its value, checks it and asks nothing.
constexpr int kGiven = 1;

void line(const std::string& text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); }

void rule() { line(std::string(43, '-')); }

// Where the page command draws the panel; kNone when it does not.
Place place_on_page(const Panel& p, int cmd) {
  for (std::size_t k = 0; k < kPages.size(); ++k)
    if (kPages[k] == cmd) return p.places[k];
  return kNone;
}

int data_column(const Panel& p) { return p.ivar ? welldat.JCOL(welldat.*p.ivar) : p.work_column; }

// The x label names the column counted: for an angle, with the bins moved
// to start at the origin (their number and ticks kept); otherwise as label
// 5 with its draw switch kept.
void name_the_column(const Panel& p, int nb) {
  std::string name = welldat.NAMCOL(data_column(p));
  if (p.origin) {
    float xmin, xmax;
    int nbin, nxtic, nxlab;
    std::string xlabel(50, ' ');
    shstxbin2(xmin, xmax, nbin, nxtic, nxlab, xlabel, nb, 3);
    xmin = wellpara.*p.origin;
    xmax = xmin + p.period;
    shstxbin2(xmin, xmax, nbin, nxtic, nxlab, name, nb, kGiven);
    return;
  }
  std::string label(50, ' ');
  int on = 0, ilab = HST_LABEL_X;
  shstlabel(label, on, ilab, nb, 3);
  ilab = HST_LABEL_X;
  shstlabel(name, on, ilab, nb, kGiven);
}

// The values of the rows counted: as stored, or an angle reduced into its
// window in the work column.
const float* values_of(const Panel& p, const StatCall& call) {
  Welldat& w = welldat;
  const float* stored = w.RWD1.at(call.i1, data_column(p));
  if (!p.origin) return stored;
  const float origin = wellpara.*p.origin;
  write_fmt(iocom.iustdout, "(1x,a,1x,f10.3)", {p.origin_line, origin});
  float* reduced = w.RWD1.at(call.i1, kStatAngleColumn);
  modulro(reduced, stored, p.period, origin, call.ndat);
  return reduced;
}

void count(const Panel& p, const StatCall& call, int nb) {
  hstclear(nb);
  const float* values = values_of(p, call);
  hstadd(values, call.ndat, nb);
  hstcompend(nb);
  if (statplot_memory.lhstlist) {
    int first = nb, last = nb;
    hstwrite(iocom.iustdout, first, last, kGiven);
  }
}

// The plot type, its direction labels for a rose, and the user window: the
// bins across and the y extent up for a histogram, the square of the y
// maximum about the centre for a rose.
struct Window {
  float xmin, xmax, ymin, ymax;
};

Window set_form(const Panel& p, const Place& place, int nb, Window w) {
  int type = place.form == Form::Rose ? p.rose_type : 1;
  shstplotype(type, nb, kGiven);
  if (place.form != Form::Rose) return w;
  for (const Direction& d : p.directions) {
    if (!d.text) continue;
    std::string text = d.text;
    int on = d.on, ilab = d.ilab;
    shstlabel(text, on, ilab, nb, kGiven);
  }
  return {-w.ymax, w.ymax, -w.ymax, w.ymax};
}

// The subplot's box keeps its place on the page and takes the window.
void map_subplot(Window w) {
  float xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax;
  int ixy;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 3);
  ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, w.xmin, w.xmax, w.ymin, w.ymax, ixy, kGiven);
}

void run_panel(const Panel& p, const Place& place, const StatCall& call) {
  int nb = wellhisblk.*p.histogram;
  const char* title = place.form == Form::Rose ? p.rose_title : p.histogram_title;
  if (p.title_first) {
    line(title);
    rule();
  }
  name_the_column(p, nb);
  count(p, call, nb);
  int isub = place.isub;
  ssubplot(isub, kGiven);
  Window w{};
  ghstsize(w.xmin, w.xmax, w.ymin, w.ymax, nb);
  if (!p.title_first) line(title);
  w = set_form(p, place, nb, w);
  if (!p.title_first) rule();
  // A histogram that counted nothing has no height to map.
  if (!hst_extent_drawable(kStatplotId, nb, hst_plot_form(blkhst8.IPLTYPEHST0(nb)), "=> SKIPPING PANEL")) return;
  map_subplot(w);
  hstfrmplt(nb);
  hstvalplt(nb);
}

}  // namespace

std::vector<StatPanelPick> stat_page_panels(const StatCall& call) {
  std::vector<StatPanelPick> picks;
  for (const Panel& p : kPanels) {
    Place place = place_on_page(p, call.cmd);
    if (place.form != Form::None && call.*p.flag) picks.push_back({p.variable, place.isub, place.form == Form::Rose});
  }
  return picks;
}

void draw_stat_panels(const StatCall& call) {
  for (const Panel& p : kPanels) {
    Place place = place_on_page(p, call.cmd);
    if (place.form != Form::None && call.*p.flag) run_panel(p, place, call);
  }
}
