// The settings menu of one histogram: every setting and figure of it, and
// the commands that change its settings through the setting routines, as
// many as the modification level allows.
#include <string>

#include "console/format.h"
#include "console/iocom.h"
#include "histogram/histogram.h"
#include "histogram/message_lines.h"
#include "histogram/modification_level.h"
#include "histogram/setter_skeleton.h"

namespace {

const RoutineId kShst1{"shst1      ", " 1.2", "04-09-2009"};

// Characters of the label text handed to the setting routines.
constexpr std::size_t kTextLength = 35;

// The values handed to and from the setting routines; each routine fills
// those it takes from the store or from its defaults before use.
struct Work {
  int nb;
  int ix;           // always an axis in 1..12: the axis routine checks it on every code
  int setting = 0;  // type, style, fill colour or y method
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  int nbin = 0, nxtic = 0, nxlab = 0;
  int ilab = 0, ion = 0;
  std::string text = std::string(kTextLength, ' ');
};

void x_bins(Work& w, int code) { shstxbin2(w.xmin, w.xmax, w.nbin, w.nxtic, w.nxlab, w.text, w.nb, code); }
void y_extent(Work& w, int code) { shstyext(w.ymin, w.ymax, w.nb, code); }
void label(Work& w, int ilab, int code) {
  w.ilab = ilab;
  shstlabel(w.text, w.ion, w.ilab, w.nb, code);
}

// The setting routines' defaults, each announced (and with code 4 asked for
// in its own dialogue); the histogram's state and counts stay.
void initialise(Work& w, int inter) {
  submenuhead(kShst1);
  hst_line({"INITIALISING HISTOGRAM NB:", w.nb});
  shstxind(w.ix, w.nb, inter);
  x_bins(w, inter);
  shstyextype(w.setting, w.nb, inter);
  y_extent(w, inter);
  shstplotype(w.setting, w.nb, inter);
  shstplotstyle(w.setting, w.nb, inter);
  shstfillcolor(w.setting, w.nb, inter);
  for (int k = 1; k <= MXHSTLAB; ++k) label(w, k, inter);
}

// One line of the display: the command text from level `level` on, the
// look-only text below it.
struct Line {
  const char* command;
  const char* look;
  int level = HST_LEVEL_EDIT;
};

void show(const Line& line, int ilevel, const FmtItem& value) {
  hst_line({ilevel >= line.level ? line.command : line.look, value});
}

void section(const char* title) {
  hst_rule(32);
  hst_line({title});
  hst_rule(32);
}

void label_rows(int nb, int ilevel) {
  const Blkhst8& h = blkhst8;
  const bool commands = ilevel >= HST_LEVEL_EDIT;
  section(commands ? "|nb|on|        label        .com" : "|nb|on|        label            ");
  for (int k = 1; k <= MXHSTLAB; ++k) {
    if (commands)
      write_fmt(iocom.iustdout, "(1x,'|',i2,'|',i2,'|',a20,' .',i3)",
                {k, h.ONLABELHST0(k, nb), h.LABELHST0(k, nb), 330 + k});
    else
      write_fmt(iocom.iustdout, "(1x,'|',i2,'|',i2,'|',a24)", {k, h.ONLABELHST0(k, nb), h.LABELHST0(k, nb)});
  }
}

void menu_body(int nb, int ilevel) {
  const Blkhst8& h = blkhst8;
  const int ix = h.IXHST0(nb);
  hst_rule(43);
  hst_line({"Histogram settings"});
  hst_rule(43);
  hst_line({"Maximum nb of histograms :", MXHST});
  hst_line({"Current nb of histograms :", h.NBHST0});
  hst_line({"Histogram nb             :", nb});
  hst_line({"Histogram type           :", h.ITYPEHST0(nb)});
  hst_count_line("Mode                     :", h.MODEHST0(nb));
  hst_count_line("Min                      :", h.MINIHST0(nb));
  hst_count_line("Number of retained data  :", h.NTOTHST0(nb));
  hst_count_line("Number of rejected data  :", h.NREJHST0(nb));
  section("X axis and bins");
  hst_line({"Max nb of x - axes       :", MXHSTAXIS});
  hst_line({"Max nb of bins           :", MXHSTBIN});
  show({"X axis nb ...................100", "X axis nb .....................:", HST_LEVEL_ALL}, ilevel, ix);
  show({"x-label .....................110", "x-label .......................:"}, ilevel, h.LABELHST0(HST_LABEL_X, nb));
  show({"Mini ........................110", "Mini ..........................:"}, ilevel, h.XBNDHST0(1, ix));
  show({"Maxi ........................110", "Maxi ..........................:"}, ilevel,
       h.XBNDHST0(h.NBINHST0(ix) + 1, ix));
  show({"nb of bins ..................110", "nb of bins ....................:"}, ilevel, h.NBINHST0(ix));
  show({"nb of bins within major tics 110", "nb of bins within major tics...:"}, ilevel, h.NXTICHST0(ix));
  show({"major interv. between labels 110", "major interv. between labels...:"}, ilevel, h.NXLABHST0(ix));
  section("Y axis");
  show({"y extrema type...............200", "y extrema type.................:"}, ilevel, h.NYEXTYPHST0(nb));
  show({"y-label .....................210", "y-label .......................:"}, ilevel, h.LABELHST0(HST_LABEL_Y, nb));
  show({"Max .........................220", "Max ...........................:"}, ilevel, h.YMAXHST0(nb));
  show({"Min .........................220", "Min ...........................:"}, ilevel, h.YMINHST0(nb));
  section("Plot");
  show({"Type ........................300", "Type ..........................:", HST_LEVEL_PLOT_TYPE}, ilevel,
       h.IPLTYPEHST0(nb));
  show({"Style .......................310", "Style .........................:"}, ilevel, h.IPLSTYLEHST0(nb));
  show({"Fill color ..................320", "Fill color ....................:"}, ilevel, h.IPLFLCOLHST0(nb));
  label_rows(nb, ilevel);
  hst_rule(43);
  hst_line({"EXIT .........................99"});
  menutail();
}

// The commands, tried in this order; each hands code 2 to its routine.
struct Command {
  int first, last;  // the answers it takes
  int level;        // the lowest level that offers it
  void (*act)(Work& w, int answer);
};

constexpr int kCode = 2;

const Command kCommands[]{
    {100, 100, HST_LEVEL_ALL, [](Work& w, int) { shstxind(w.ix, w.nb, kCode); }},
    {300, 300, HST_LEVEL_PLOT_TYPE, [](Work& w, int) { shstplotype(w.setting, w.nb, kCode); }},
    {110, 110, HST_LEVEL_EDIT, [](Work& w, int) { x_bins(w, kCode); }},
    {200, 200, HST_LEVEL_EDIT, [](Work& w, int) { shstyextype(w.setting, w.nb, kCode); }},
    {210, 210, HST_LEVEL_EDIT, [](Work& w, int) { label(w, HST_LABEL_Y, kCode); }},
    {220, 220, HST_LEVEL_EDIT, [](Work& w, int) { y_extent(w, kCode); }},
    {310, 310, HST_LEVEL_EDIT, [](Work& w, int) { shstplotstyle(w.setting, w.nb, kCode); }},
    {320, 320, HST_LEVEL_EDIT, [](Work& w, int) { shstfillcolor(w.setting, w.nb, kCode); }},
    {331, 330 + MXHSTLAB, HST_LEVEL_EDIT, [](Work& w, int answer) { label(w, answer - 330, kCode); }},
};

void menu(Work& w, int ilevel) {
  for (;;) {
    submenuhead(kShst1);
    if (iocom.LWITO(2)) menu_body(w.nb, ilevel);
    const int choice = hst_ask_choice();
    if (choice == 99) return;
    for (const Command& c : kCommands) {
      if (choice < c.first || choice > c.last) continue;
      if (ilevel >= c.level) c.act(w, choice);
      break;
    }
  }
}

}  // namespace

void shst1(int nb, int& ilevel, int inter) {
  if (!hst_in_use(nb)) {
    hst_error(kShst1, {{"maximum number of histograms =", MXHST},
                       {"current number of histograms =", blkhst8.NBHST0},
                       {"histogram nb                 =", nb},
                       {"nb is outside [", 1, ",", blkhst8.NBHST0, "]"},
                       {"==> EXITING WITHOUT ACTION"}});
    return;
  }
  hst_check_level(kShst1, ilevel, {{"histogram nb                 =", nb}, {"histogram nb =", nb}});
  Work w{.nb = nb, .ix = nb};
  if (inter == 4 || inter == 5) initialise(w, inter);
  if (inter % 2 == 0) menu(w, ilevel);
}
