/*
 * Runs the menu of the three output-level flags held in iocom.LWITO(1..3). moutputn lists each
 * level with its flag and loops until 99, handing a chosen level 1 to 3 to moutput1, which edits
 * that one flag and writes it back. Both draw their screens with controls_head and read choices
 * through ask_choice, whose default is 99, so an empty answer leaves either menu.
 */
#include "console/output_levels.h"

#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/numtext.h"
#include "console/prompts.h"
#include "console/units.h"

namespace {

const RoutineId kMoutputn{"moutputn            ", " 2.1", "2019-09-20"};
const RoutineId kMoutput1{"moutput1            ", " 2.1", "2019-09-20"};

const std::string kRule = " " + std::string(43, '-');

// Menu frame head, then the title between two rules.
void controls_head(const RoutineId& id) {
  int out = iocom.iustdout;
  submenuhead(id);
  unit_write_line(out, kRule);
  unit_write_line(out, " STANDARD OUTPUT CONTROLS");
  unit_write_line(out, kRule);
}

int ask_choice() {
  int choice = 99;
  int ierr;
  inintegdef(choice, "your choice", 99, ierr);
  return choice;
}

}  // namespace

void moutputn(int /*inter*/) {
  int out = iocom.iustdout;
  for (;;) {
    controls_head(kMoutputn);
    unit_write_line(out, " |level|enabled|...........command");
    for (int k = 1; k <= 3; ++k)
      write_fmt(out, "(1x,a,i1,a,l1,a,i2)", {"|  ", k, "  |   ", iocom.LWITO(k), "   |" + std::string(16, '.'), k});
    unit_write_line(out, kRule);
    unit_write_line(out, " EXIT THIS SUBROUTINE ..................99");
    menutail();
    int choice = ask_choice();
    if (choice == 99) return;
    // Any other number than 1 to 3 or 99 redraws the menu unchanged.
    if (choice >= 1 && choice <= 3) {
      bool enabled = false;
      // Mode 2 makes moutput1 start from the stored flag, so the false passed in is overwritten
      // before it is shown.
      moutput1(enabled, choice, 2);
    }
  }
}

void moutput1(bool& lenabled, int level, int inter) {
  int out = iocom.iustdout;
  if (level < 1 || level > 3) {
    errorhead(kMoutput1);
    write_fmt(out, "(1x,a,i4)", {"output level = ", level});
    unit_write_line(out, " level min    = 1");
    write_fmt(out, "(1x,a,1x,i4)", {"level max    = ", 3});
    unit_write_line(out, " OUT OF RANGE");
    unit_write_line(out, " ===> EXITING WITHOUT ACTION");
    errortail00();
    return;
  }
  // Odd modes skip the dialogue below, so LWITO(level) takes lenabled as passed: mode 1 with
  // lenabled true turns the level on without a word, and mode 3 writes the stored flag back
  // unchanged.
  if (inter == 2 || inter == 3) lenabled = iocom.LWITO(level);
  // inter does not change inside the loop, so for even modes only the answer 99 ends it.
  while (inter % 2 == 0) {
    controls_head(kMoutput1);
    write_fmt(out, "(1x,a,i4)", {"Output level = ", level});
    write_fmt(out, "(1x,a,l1)", {"Enabled      = ", lenabled});
    unit_write_line(out, kRule);
    unit_write_line(out, " Modify set up .........................10");
    unit_write_line(out, " SET & EXIT ............................99");
    menutail();
    int choice = ask_choice();
    if (choice == 99) break;
    if (choice == 10) {
      int ierr;
      inlogicdef(lenabled, "enable level " + intg2str(level, 1) + " output", lenabled, ierr);
    }
  }
  iocom.LWITO(level) = lenabled;
}
