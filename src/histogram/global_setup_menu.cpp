// The entry to the histogram settings: the start-up defaults of the whole
// store, and the menu of the histograms in use from which the settings menu
// of one histogram is opened.
#include <array>

#include "console/format.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "histogram/histogram.h"
#include "histogram/message_lines.h"
#include "histogram/modification_level.h"
#include "histogram/setter_skeleton.h"

namespace {

const RoutineId kShstall{"shstall    ", " 7.1", "2012-05-15"};

// The answer that opens the dialogue of the number in use, at level 3.
constexpr int kNumberInUse = 100;

// The labels every histogram starts with: the four direction labels and the
// four corner labels of a rose diagram; only the x and y axis names (5 and
// 8) are drawn.
constexpr std::array<const char*, MXHSTLAB> kStartLabels{"X", "Y", "-X", "-Y", "X", "UR", "UL", "N"};

// The start-up settings of histogram nb and of its own x axis: one bin from
// 0 to 10. Counts, statistics and the bounds above the second stay.
void start_up_settings(int nb) {
  Blkhst8& h = blkhst8;
  h.ITYPEHST0(nb) = HST_SET_UP;
  const int ix = nb;
  h.IXHST0(nb) = ix;
  h.NBINHST0(ix) = 1;
  h.XBNDHST0(1, ix) = 0.0f;
  h.XBNDHST0(2, ix) = 10.0f;
  h.NXTICHST0(ix) = 1;
  h.NXLABHST0(ix) = 1;
  h.NYEXTYPHST0(nb) = 1;
  h.YMAXHST0(nb) = 10.0f;
  h.YMINHST0(nb) = 0.0f;
  h.NYTICHST0(nb) = 1;
  h.NYLABHST0(nb) = 1;
  h.IPLTYPEHST0(nb) = 1;
  h.IPLSTYLEHST0(nb) = 11;
  h.IPLFLCOLHST0(nb) = 8;
  for (int k = 1; k <= MXHSTLAB; ++k) {
    h.ONLABELHST0(k, nb) = k == HST_LABEL_X || k == HST_LABEL_Y ? 1 : 0;
    h.LABELHST0(k, nb) = padded(kStartLabels[static_cast<std::size_t>(k - 1)], HSTLABLEN);
  }
}

void initialise(int inter) {
  submenuhead(kShstall);
  hst_line({"HISTOGRAMS INITIALIZATION"});
  int n = 0;
  shstnb(n, inter);
  for (int nb = 1; nb <= MXHST; ++nb) start_up_settings(nb);
}

// The list of the histograms in use by their x labels; from level 1 on with
// the command that opens each one.
void menu_body(int ilevel) {
  const bool commands = ilevel >= HST_LEVEL_EDIT;
  hst_rule(43);
  hst_line({"      Global Histogram set up"});
  hst_rule(43);
  hst_line({"maximum number of histograms ..:", MXHST});
  hst_line({ilevel == HST_LEVEL_ALL ? "nb of histograms to use .....100" : "nb of histograms to use .......:",
            blkhst8.NBHST0});
  hst_rule(43);
  hst_line({commands ? "|histo nb|        X label        |command|" : "|histo nb|    X label            |"});
  hst_rule(43);
  for (int nb = 1; nb <= blkhst8.NBHST0; ++nb) {
    FmtItems row{nb, blkhst8.LABELHST0(HST_LABEL_X, nb)};
    if (commands) row.push_back(nb);
    write_fmt(iocom.iustdout, "(1x,'|',3x,i2,3x,'|',a23,'|',2x,i3,2x,'|')", row);
  }
  hst_rule(43);
  hst_line({"EXIT .........................99"});
  menutail();
}

void menu(int& ilevel, int inter) {
  const int code = inter == 4 ? 4 : 2;
  for (;;) {
    submenuhead(kShstall);
    if (iocom.LWITO(2)) menu_body(ilevel);
    const int choice = hst_ask_choice();
    if (choice == 99) return;
    if (choice == kNumberInUse && ilevel == HST_LEVEL_ALL) {
      int n = blkhst8.NBHST0;
      shstnb(n, code);
    } else if (hst_in_use(choice)) {
      shst1(choice, ilevel, code);
    }
  }
}

}  // namespace

void shstall(int& ilevel, int inter) {
  if (inter == 4 || inter == 5) initialise(inter);
  hst_check_level(kShstall, ilevel, {});
  if (inter % 2 == 0) menu(ilevel, inter);
}
