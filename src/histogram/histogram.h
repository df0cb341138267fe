#pragma once
// The histogram library: one store of 12 histograms on 12 x axes, the
// operations that fill and complete a histogram and read its extent, and the
// setting routines of one histogram. Every statistics page of the program is
// drawn from this store, and the setting routines are the only way its
// settings change.
//
// An x axis is a set of up to 180 bins (181 ascending bounds) with its tick
// settings; a histogram names the x axis it counts on (IXHST0), so several
// histograms may share one set of bins. Everything else (counts, statistics,
// y extent, plot settings, the eight frame labels, the state) belongs to one
// histogram.
//
// Histogram numbers: a number nb is valid when 1 <= nb <= NBHST0, the number
// of histograms in use (not 12: a histogram above the number in use keeps
// its data and settings but is refused until the number is raised again).
// Each routine checks its nb first and reports a bad one in an error frame.
//
// Messages and menus go to the standard output unit: every item after one
// blank, integers right-aligned in 3 columns, reals in fixed point in 12
// columns with 3 decimals; a value too wide for its field shows asterisks.
#include <string>

#include "console/farray.h"

constexpr int MXHST = 12;       // histograms, numbered 1..12
constexpr int MXHSTAXIS = 12;   // x axes, numbered 1..12
constexpr int MXHSTBIN = 180;   // bins of one x axis
constexpr int MXHSTLAB = 8;     // frame labels of one histogram
constexpr int HSTLABLEN = 25;   // characters of one label

// The state of a histogram (ITYPEHST0); no operation tests it before it acts.
constexpr int HST_SET_UP = -1;     // settings at their defaults, no data
constexpr int HST_CLEARED = 0;     // counts, totals and statistics zero
constexpr int HST_FILLED = 1;      // values added since the last clear
constexpr int HST_COMPLETED = 2;   // mode, minimum, average, y extent and the count label set

// Labels with a fixed role: the x axis name, the count "N = ..." written at
// completion (drawn above an x-y box), and the y axis name.
constexpr int HST_LABEL_X = 5;
constexpr int HST_LABEL_COUNT = 6;
constexpr int HST_LABEL_Y = 8;

// The store. Index names: j bin or bound, nb histogram, ix x axis, ilab label.
struct Blkhst8 {
  // Bounds of x axis ix: bin j covers [XBNDHST0(j, ix), XBNDHST0(j + 1, ix)),
  // j = 1..NBINHST0(ix); the bounds above NBINHST0(ix) + 1 mean nothing.
  FArray2<float, MXHSTBIN + 1, MXHSTAXIS> XBNDHST0{};
  FArray<float, 1, MXHST> YMAXHST0{};  // upper end of the y extent (counts; radius scale of a rose)
  FArray<float, 1, MXHST> YMINHST0{};  // lower end of the y extent
  FArray<float, 1, MXHST> SUMHST0{};   // sum of the accepted values, in the order they came
  FArray<float, 1, MXHST> AVGHST0{};   // their average, set at completion
  FArray<float, 1, MXHST> STDHST0{};   // standard deviation slot: nothing writes it, it stays 0
  FArray<float, 1, MXHSTBIN> WEIGHT1{};  // one weight per bin, shared: nothing writes it, it stays 0
  FArray2<int, MXHSTBIN, MXHST> NYCTHST0{};  // count of bin j of histogram nb
  FArray<int, 1, MXHST> NTOTHST0{};     // values accepted since the last clear
  FArray<int, 1, MXHST> NREJHST0{};     // values rejected since the last clear
  FArray<int, 1, MXHST> MODEHST0{};     // largest bin count, set at completion
  FArray<int, 1, MXHST> MINIHST0{};     // smallest bin count, set at completion from its previous value
  FArray<int, 1, MXHST> IXHST0{};       // x axis 1..12 the histogram counts on
  FArray<int, 1, MXHST> ITYPEHST0{};    // state: HST_SET_UP .. HST_COMPLETED
  FArray<int, 1, MXHST> NYEXTYPHST0{};  // y extent at completion: 0 kept, 1 ymax := mode,
                                        // 2 ymin := minimum, 3 both
  FArray<int, 1, MXHST> NYTICHST0{};    // count tick step, set when the frame is drawn
  FArray<int, 1, MXHST> NYLABHST0{};    // count ticks per number, set when the frame is drawn
  FArray<int, 1, MXHSTAXIS> NBINHST0{};   // bins of x axis ix, 1..180
  FArray<int, 1, MXHSTAXIS> NXTICHST0{};  // bins per major x tick
  FArray<int, 1, MXHSTAXIS> NXLABHST0{};  // major x tick intervals from one number to the next
  FArray<int, 1, MXHST> IPLTYPEHST0{};   // 1 x-y histogram; 2..9 rose diagram by origin axis and sense
  FArray<int, 1, MXHST> IPLSTYLEHST0{};  // 0 outline top, 1 outline to zero, 10 one polygon,
                                         // 11 one rectangle per bin, 12 one rectangle per datum
  FArray<int, 1, MXHST> IPLFLCOLHST0{};  // fill colour index
  int NBHST0 = 0;                        // histograms in use, 0..12: the valid numbers are 1..NBHST0
  FArray2<int, MXHSTLAB, MXHST> ONLABELHST0{};  // draw switch of label ilab: 0 off, 1 on
  FArray2<std::string, MXHSTLAB, MXHST> LABELHST0;  // label texts, 25 characters, blank-padded
  Blkhst8();  // every number 0, every label blank
};

extern Blkhst8 blkhst8;

// Back to the state of a program that has just started: every number 0,
// every label blank. The start-up then gives the histograms their defaults.
void blkhst8_clear();

// Whether nb is a histogram in use (1..NBHST0).
bool hst_in_use(int nb);

// --- Filling, completing and the extent --------------------------------------
// A bad number gives an error frame; hstclear, hstadd and hstcompend then do
// nothing.

// Empties histogram nb: the counts of the bins of its x axis, the totals,
// sum, average, mode and minimum become 0; state HST_CLEARED. The y extent,
// labels and settings stay.
void hstclear(int nb);
// Counts the n values x[0..n-1] into the bins of histogram nb, adding to its
// totals and sum; state HST_FILLED (also when n <= 0). A value below the
// lowest bound by less than 2e-6, or from the highest bound up to 2e-6 above
// it, counts in the end bin silently; up to 1e-5 outside it counts there
// with a warning frame; farther outside, or not a number, it is rejected
// with an error frame and counted in NREJHST0. The tolerances are absolute.
void hstadd(const float* x, int n, int nb);
// Completes histogram nb: mode and minimum from the bin counts, the average
// (0 with an error frame when nothing was counted), the y extent by its
// method, label 6 "N = " and the count; state HST_COMPLETED.
void hstcompend(int nb);
// The extent of histogram nb: its first and last bin bound and its y extent.
// A bad nb is reported and replaced by NBHST0, written back, and the extent
// of that histogram returned; with no histogram in use nothing is returned
// and nb stays.
void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& nb);

// --- Drawing -------------------------------------------------------------------
// Both draw histogram nb into the current subplot of the open plot file, in
// its user units, with the current line attributes; the caller has
// completed the histogram and mapped the subplot: the bins by the y extent
// for the x-y type, a window about the origin, the rose's centre, for the
// rose types 2..9 (histogram/plot_form.h). A bad nb is reported and
// replaced by NBHST0 (written back); with no histogram in use nothing is
// drawn. An extent of no height (an x-y y extent of zero, a rose of radius
// 0, or one that is not a finite number) is reported and nothing is drawn.

// The frame: for the x-y type a box with the bins along the bottom, the
// counts on both sides and the count label 6 above it; for a rose the
// circles (or sectors, when the bins cover less than a full turn) at every
// count tick and at the y maximum, radial ticks at the bin bounds and the
// switched-on labels at fixed places. Chooses and stores the count ticks
// (NYTICHST0, NYLABHST0) from the y extent first. A plot type outside 1..9
// draws nothing. The text angle and alignment are given back as they were.
void hstfrmplt(int& nb);
// The counts, from zero, in the plot style: 0 the outline top line, 1 the
// outline going to zero at every bin, 10 one filled polygon, 11 one filled
// rectangle per bin, 12 one per counted datum. A bad type becomes 1 and a
// bad style 11, both stored. The polygons are filled with the histogram's
// fill colour; the current fill colour is given back afterwards.
void hstvalplt(int& nb);

// --- Setting routines of one histogram -----------------------------------------
// They take the working values (the caller's proposal in, the stored values
// out) and an interaction code inter, which they never change:
//   4, 5        the routine's defaults (some routines announce them after a
//               menu head, at every output level)
//   2, 3        the stored values, unchecked
//   other codes the caller's values, checked: a refused value is reported
//               and replaced, and for some checks an odd code is lowered by
//               one so that the dialogue opens
// While the working code is even (0, 2, 4, 6, -2, ...), a menu loop: the
// menu head every time, its body and tail while output level 2 is on, then
// "your choice" (default 99); answers change the working values, 99 leaves.
// Every call that passed the histogram number check ends by storing the
// working values, code 3 included.
//
// A bad histogram number: shstlabel, shstlabntot, shstplotype,
// shstplotstyle, shstfillcolor and shstyextype report it and do nothing
// ("==> NO ACTION"); shstxind, shstyext and shstxbin2 offer one more
// histogram in use (shstnb with NBHST0 + 1 and code 0, inside their error
// frame), take the last histogram in use as nb, write it back and open their
// dialogue.
//
// Texts: a label is stored as its first 25 characters, blank-padded, and
// handed back cut or blank-padded to the length of the caller's string.

// The number of histograms in use, 0..12, of which it is the only writer.
// Defaults 0; a count outside 0..12 becomes 12 and opens the dialogue.
void shstnb(int& n, int inter);
// The x axis of histogram nb, 1..12 (defaults nb). An axis outside 1..12,
// checked on every code, becomes nb and opens the dialogue.
void shstxind(int& ix, int& nb, int inter);
// Label ilab (1..8) of histogram nb and its draw switch ion (0 or 1).
// Defaults: 1 "East" and 2 "North" drawn, 5 "X-Axis" drawn, 8 "N" and the
// others "---" not drawn. A label number outside 1..8 becomes 6 and a
// switch outside 0..1 becomes 0; both open the dialogue whatever the code.
void shstlabel(std::string& text, int& ion, int& ilab, int nb, int inter);
// Label ilab of histogram nb := "N = " and its count NTOTHST0, without
// leading blanks; the draw switch stays. No dialogue.
void shstlabntot(int ilab, int nb);
// The plot type 1..9 (1 x-y histogram; 2..9 rose with the angle origin on
// X, Y, -X, -Y, direct then retrograde). Default 1; a bad type becomes 1.
void shstplotype(int& itype, int nb, int inter);
// The plot style 0, 1, 10, 11 or 12. Default 11; a bad style becomes 11.
void shstplotstyle(int& istyle, int nb, int inter);
// The fill colour, checked and asked for by the plot library's fill colour
// routine. Default 8. The plot library's current fill colour is the working
// colour while the routine runs and is what it was on entry afterwards.
void shstfillcolor(int& icol, int nb, int inter);
// The y extent method 0..3 applied at completion. Default 0; a bad method
// becomes 0.
void shstyextype(int& itype, int nb, int inter);
// The y extent. Defaults 0 and 10; the values are not checked, but a
// minimum not below the maximum is pointed out with a warning.
void shstyext(float& ymin, float& ymax, int& nb, int inter);
// The bins of histogram nb's x axis (equal bins from xmin to xmax, 1..180 of
// them, nxtic bins per major tick, nxlab major intervals from one number to
// the next) and its x label, label 5. Defaults 0 to 10 in 10 bins, 5 per
// tick, 1 interval, "X-undefined". A bad bin count becomes 180 and a range
// with xmin not below xmax becomes 0 to 10 (both open the dialogue); a bad
// nxtic becomes nbin. The last bound is xmax itself, each other the bound
// below plus the width.
void shstxbin2(float& xmin, float& xmax, int& nbin, int& nxtic, int& nxlab, std::string& xlabel, int& nb,
               int inter);

// --- The settings menus and the report ----------------------------------------
// The modification level ilevel of the menus (0..3; outside, it is reported
// and becomes 1 in the caller's variable) decides what they offer.
constexpr int HST_LEVEL_LOOK = 0;       // look only
constexpr int HST_LEVEL_EDIT = 1;       // the settings of a histogram
constexpr int HST_LEVEL_PLOT_TYPE = 2;  // also its plot type
constexpr int HST_LEVEL_ALL = 3;        // also its x axis and the number in use

// The entry to the histogram settings. Codes 4 and 5 give all 12 histograms
// the store's start-up defaults (state set up, x axis nb with one bin from 0
// to 10, y method 1 and range 0 to 10, type 1, style 11, fill colour 8,
// labels "X", "Y", "-X", "-Y", "X", "UR", "UL", "N" of which 5 and 8 are
// drawn) and no histogram in use; every even code then shows the menu of the
// histograms in use ("Global Histogram set up"), where a histogram number
// opens its settings menu and, at level 3, 100 the number in use.
void shstall(int& ilevel, int inter);
// The settings menu of histogram nb (1..NBHST0): every setting and figure of
// the histogram, its settings changed through the setting routines by level.
// Codes 4 and 5 first give its settings the setting routines' own defaults
// (which differ from the store's start-up defaults); every even code shows
// the menu. A bad number is refused with nothing done.
void shst1(int nb, int& ilevel, int inter);
// The text report of histograms ih1..ih2 on unit iunit: the run stamp, the
// store's limits, and per histogram its settings, statistics, labels and a
// tab-separated table of its bins. An odd code writes it at once; an even
// code shows a menu to choose the range, look at the settings and write.
// A first number outside 1..NBHST0 becomes 1, a last one above NBHST0
// becomes NBHST0 (both reported); a last number below the first is warned
// about and, with an odd code, nothing is written. A value too wide for its
// field shows as asterisks, and a note under the tables says so once.
void hstwrite(int iunit, int& ih1, int& ih2, int inter);
