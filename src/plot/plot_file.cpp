/*
 * Opens, pages and closes the plot file. The flag iocom.lplotopen decides whether each step acts
 * or only warns. plinit opens the file through the device and then sets up the scaling and the
 * attributes. newpage sends each menu choice to the device page call or to plend followed by
 * plinit.
 */
#include "plot/plot_file.h"

#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"
#include "plot/attribute_setters.h"
#include "plot/device.h"
#include "plot/plot_state.h"

namespace {

const RoutineId kPlinit{"plinit     ", " 7.0", "2020-10-15"};
const RoutineId kPlend{"plend      ", " 6.1", "2017-07-27"};
const RoutineId kNewpage{"newpage    ", " 6.1", "2016-01-07"};

// The name variable of the file newpage opens.
constexpr std::size_t kNextPlotNameLength = 50;

void line(const std::string& text) { unit_write_line(iocom.iustdout, " " + text); }

}  // namespace

void plinit(std::string& fname, int imode) {
  if (iocom.lplotopen) {
    warninghead(kPlinit);
    line("Plot file or window is already opened");
    line("==> appending to current plot file/window");
    warningtail00();
    return;
  }
  int ierr = 0;
  intplinit(fname, imode, ierr);
  // A failed open leaves the flag false, and no scaling or attributes are set.
  if (ierr != 0) return;
  // Set first: the scaling update refuses to work on a closed file.
  iocom.lplotopen = true;
  // For example, imode 2 gives code 7, which keeps the stored user-to-centimetre mappings and
  // derives their device mappings; imode 0 gives 5, which resets everything to defaults.
  const int code = imode == 2 || imode == 3 ? 7 : 5;
  splotscaling(code);
  splotattributes(code);
}

void newpage() {
  submenuhead(kNewpage);
  line("IT IS SUGGESTED TO CLEAR THE PLOT");
  line("You can:");
  line("clear the window / add a page to the file ..0");
  line("close the window / file and open a new one .1");
  line("append to the current window / file ........2");
  menutail();
  int choice = 0;
  int ierr = 0;
  // Default 0, accepted range 0 to 2; choice 2 leaves the file as it is.
  inintegvindef(choice, "your choice", 0, 0, 2, ierr);
  if (choice == 0) {
    // A closed file has no page to end.
    if (iocom.lplotopen) intnewpage();
  } else if (choice == 1) {
    // The file must be closed first, because plinit refuses while one is open.
    plend();
    std::string name = padded("Next_plot", kNextPlotNameLength);
    plinit(name, 2);
  }
}

void plend() {
  if (!iocom.lplotopen) {
    warninghead(kPlend);
    line("The plot window or file is already closed");
    warningtail00();
    return;
  }
  intplend();
  iocom.lplotopen = false;
}
