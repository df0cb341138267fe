// The five well histograms and their layout menu.
#include "statplots/well_histograms.h"

#include <array>
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "histogram/histogram.h"

// The histogram numbers the statistics panels read; define stores 1 to 5 here in table order.
Wellhisblk wellhisblk;

void wellhisblk_clear() { wellhisblk = Wellhisblk{}; }

namespace {

const RoutineId kSwellhst{"swellhst   ", " 4.0", "2019-07-29"};

// Every setting routine takes the given value, checks it and asks nothing.
constexpr int kGiven = 1;

// One well histogram: its member of wellhisblk and number, its x bins and
// x label, and its direction labels 1 to 4 (nullptr: left as the store's
// start-up gives it).
struct WellHistogram {
  // The member of wellhisblk that receives number, so define sets each of the five through one
  // routine.
  int Wellhisblk::*member;
  int number;
  const char* xlabel;
  float xmin, xmax;
  int nbin, nxtic, nxlab;
  std::array<const char*, 4> directions;
};

// Numbers 1 to 5 match the count given to shstnb; angle bins are 5 degrees wide (360 over 72, 180
// over 36), and the others are 1 unit wide.
const std::array<WellHistogram, 5> kWellHistograms{{
    {&Wellhisblk::IHSTCAL, 1, "CALIPER (cm)", 0.0f, 50.0f, 50, 5, 2, {}},
    {&Wellhisblk::IHSTDC, 2, "DC", 0.0f, 20.0f, 20, 5, 1, {}},
    {&Wellhisblk::IHSTA360, 3, "Angle[360]", 0.0f, 360.0f, 72, 6, 3, {"X", "Y", nullptr, nullptr}},
    {&Wellhisblk::IHSTA180, 4, "Angle[180]", 0.0f, 180.0f, 36, 6, 3, {"X", "Y", "-X", "-Y"}},
    {&Wellhisblk::IHSTDEVI, 5, "Devi[90]", 0.0f, 30.0f, 30, 5, 2, {"Horizontal", nullptr, nullptr, "Vertical"}},
}};

// Label ilab of histogram nb, drawn.
void drawn_label(const char* text, int ilab, int nb) {
  std::string t = text;
  int on = 1;
  shstlabel(t, on, ilab, nb, kGiven);
}

void define(const WellHistogram& d) {
  int nb = d.number;
  // The number goes into wellhisblk first, and the x index is set to the histogram's own number.
  wellhisblk.*d.member = nb;
  int ix = nb;
  shstxind(ix, nb, kGiven);
  float xmin = d.xmin, xmax = d.xmax;
  int nbin = d.nbin, nxtic = d.nxtic, nxlab = d.nxlab;
  std::string xlabel = d.xlabel;
  shstxbin2(xmin, xmax, nbin, nxtic, nxlab, xlabel, nb, kGiven);
  // Direction k becomes label k; nullptr entries are left alone, so histogram 3 sets labels 1 and
  // 2 only.
  for (int k = 1; k <= 4; ++k)
    if (const char* text = d.directions[static_cast<std::size_t>(k - 1)]) drawn_label(text, k, nb);
}

void text_line(const std::string& text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }

void initialise(int intera) {
  submenuhead(kSwellhst);
  text_line("INITIALIZING VORANDEL HISTOGRAMS");
  int level = HST_LEVEL_ALL;
  shstall(level, intera);
  int n = static_cast<int>(kWellHistograms.size());
  // The count of five is set before any label, bin or style call addresses histograms 1 to 5.
  shstnb(n, kGiven);
  for (int nb = 1; nb <= n; ++nb) drawn_label("N=Ntotal", HST_LABEL_COUNT, nb);
  for (const WellHistogram& d : kWellHistograms) define(d);
  // Each histogram is emptied and given y extent method 1, style 11, plot type 1 and fill colour
  // 3.
  for (int nb = 1; nb <= n; ++nb) {
    hstclear(nb);
    int method = 1, style = 11, type = 1, colour = 3;
    shstyextype(method, nb, kGiven);
    shstplotstyle(style, nb, kGiven);
    shstplotype(type, nb, kGiven);
    shstfillcolor(colour, nb, kGiven);
  }
}

void layout_menu() {
  const std::string rule(43, '-');
  for (;;) {
    submenuhead(kSwellhst);
    text_line(rule);
    text_line("HISTOGRAMS LAYOUT");
    text_line(rule);
    text_line("modify histogram ......................10");
    text_line(rule);
    text_line("EXIT ..................................99");
    menutail();
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    // Any choice other than 10 or 99 only shows the menu again.
    if (choice == 99) return;
    if (choice == 10) {
      int level = HST_LEVEL_EDIT;
      shstall(level, 2);
    }
  }
}

}  // namespace

void swellhst(int intera) {
  // 4 initialises and then shows the menu, 5 only initialises, other even values only show the
  // menu, and other odd values do nothing.
  if (intera == 4 || intera == 5) initialise(intera);
  if (intera % 2 == 0) layout_menu();
}
