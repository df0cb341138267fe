#pragma once
// The "Statistics plots" menu (main-menu command 130): distributions of
// the calipers and of their difference, histograms and rose diagrams of
// the angles P1Az, HAZI, RB, AzCmax and RBCmax, and the linear and
// circular statistics of AzCmax that give the stress direction.
//
// At each entry the menu derives the work columns its pages need from the
// loaded well data (and adds AzCmax to data that lack it); every page
// command then opens or pages the plot file, turns the depth window into a
// row range, writes a short console block, draws the stamps and up to six
// panels of the well histograms (statplots/well_histograms.h), each a
// histogram filled from the rows of the range and drawn into one of the
// statistics subplots 23 to 28.
//
// Work columns of the well data it writes: IWD1 1 the caliper holding
// Cmax and RWD1 10 abs(C1 - C2), 11 RBCmax (RB of the Cmax caliper, not
// reduced), from each entry; RWD1 9 the angles of the last angle panel or
// of command 400, reduced into their window (command 400 leaves radians
// there), and IWD1 2 the rank index of command 400, rows of its range: the
// C-size codes of the depth logs hold only until the next command 400.
#include <string>
#include <vector>

#include "console/frames.h"
#include "console/textlen.h"

// The menu's identity: its frames and its registration in the run
// information show it.
inline const RoutineId kStatplotId{"statplot   ", " 8.1", "2019-07-29"};

// Work columns of the well data.
constexpr int kStatCmaxColumn = 1;     // IWD1: the caliper holding Cmax
constexpr int kStatRankColumn = 2;     // IWD1: the rank index of command 400
constexpr int kStatAngleColumn = 9;    // RWD1: the reduced angles
constexpr int kStatDcColumn = 10;      // RWD1: abs(C1 - C2), "DC_cptd"
constexpr int kStatRbcmaxColumn = 11;  // RWD1: RBCmax, "RBCmax[180]_cptd"

// The menu's settings, remembered from one call to the next for the run.
struct StatplotMemory {
  std::string plotname = padded("statplot.1.ps", 40);  // default name of the plot file it opens
  bool lztest = true;    // rows of the depth window only (51); false: every data line
  bool lhstlist = false;  // each panel also writes its histogram report on the console (33)
};
extern StatplotMemory statplot_memory;

// What one call of the menu works with, from its entry to the 99 that
// ends it; nothing of it outlives the call.
struct StatCall {
  bool lall = false;  // usable type: 100, 110, 200, 210, 300
  bool lC12 = false;  // the calipers C1 and C2: 100, 110, 200, 210
  bool lAz = false;   // AzCmax: 110, 210 (so every caliper type after the entry)
  bool lRB = false;   // RB, DEVI and HAZI: 200, 210
  int cmd = 0;        // the last answer to "your choice"
  int i1 = 0, i2 = 0;  // first and last row of the last page command or 400
  int ndat = 0;        // their count
};

// The "Statistics plots" menu. intera 5 or 6 gives the remembered settings
// their defaults (with a note) and returns; any other value runs the menu
// until 99.
void statplot(int intera);

// A fresh call state: the type flags of the data type in force.
StatCall start_stat_call();
// The entry derivations of a caliper type, with their console report: for
// types 100 and 200 first the AzCmax extension and AzCmax of every line
// (the type becomes 110 or 210 and lAz true), then the Cmax caliper, DC
// and, with RB, RBCmax of every line. Other types: nothing.
void derive_stat_columns(StatCall& call);
// What the menu does with a command it has read (any but 99), in order:
// the option's own action, the plot file (20 closes it; 100 to 300 page an
// open one, or open one as 10 does), and for 100 to 500 with a usable
// type the row range and the console block; then the plot stamp for 100
// to 300, the AzCmax statistics for 400 and the panels of a page command.
// A page command whose plot file is not open, or whose rows cannot be
// found, stops where it stands.
void stat_command(StatCall& call);
// Command 400: AzCmax of the row range reduced into [azcmx0, azcmx0 + 180)
// in RWD1 column 9, its linear statistics, then in radians its circular
// statistics over 360 and over 180 degrees, all on the console.
void azcmax_statistics(const StatCall& call);

// --- The panels of a page --------------------------------------------------------

// One panel a page command draws: the variable, its subplot, and whether
// it is a rose diagram rather than an x-y histogram.
struct StatPanelPick {
  std::string variable;  // "C1", "C2", "DC", "P1Az", "HAZI", "DEVI", "RB", "AzCmax", "RBCmax"
  int isub = 0;
  bool rose = false;
};
// The panels of the page of call.cmd that the data type allows, in the
// order they are drawn; none for a command that is not a page.
std::vector<StatPanelPick> stat_page_panels(const StatCall& call);
// Fills, reports (when the histogram list is on), frames and draws each
// panel of the page in its subplot of the open plot file. A panel whose
// histogram counted nothing is skipped with a warning.
void draw_stat_panels(const StatCall& call);
