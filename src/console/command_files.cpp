/*
 * Runs the command-file menu and switches the standard input between the keyboard and a command
 * file opened on unit 15. The switch lives in the shared iocom state (iustdin, iucmdfile,
 * lcmdfopen and the output levels in LWITO), which the answer reader also consults. beginaltsi2
 * changes that state only after the file has opened, and endaltsi2 puts it back.
 */
#include "console/command_files.h"

#include "console/file_open.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/severity.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {
const RoutineId kAltsio2{"altsio2    ", " 2.0", "2024-06-03"};
const RoutineId kBeginaltsi2{"beginaltsi2", " 4.0", "2024-06-03"};
const RoutineId kEndaltsi2{"endaltsi2  ", " 4.0", "2024-06-05"};

constexpr int kCommandFileUnit = 15;

void command_file_menu() {
  const std::string rule = " " + std::string(43, '-');
  int out = iocom.iustdout;
  submenuhead(kAltsio2);
  unit_write_line(out, rule);
  unit_write_line(out, " ALTERNATE STANDARD INPUT");
  unit_write_line(out, rule);
  unit_write_lines(out, {" START COMMAND FILE ..................5001", " EXIT COMMAND FILE AND CONTINUE.......5002",
                         " EXIT COMMAND FILE AND QUIT ..........5003", " EXIT THIS SUBROUTINE ..................99"});
  menutail();
}
}  // namespace

void altsio2(std::string& fname, int& irep, int inter) {
  for (;;) {
    command_file_menu();
    // Set before every question, so 99 is both the offered default and the value kept if nothing
    // else is chosen.
    irep = 99;
    int ierr;
    inintegdef(irep, "your choice", 99, ierr);
    switch (irep) {
      case 5001: beginaltsi2(fname, inter); return;
      case 5002: endaltsi2(fname, inter); return;
      case 5003:
        endaltsi2(fname, inter);
        irep = 9999;
        return;
      case 99: return;
      default:
        if (inter != 1) continue;
        errorhead(kAltsio2);
        unit_write_line(iocom.iustdout, " Unknown answer irep = " + fmt_i(irep, 6));
        unit_write_line(iocom.iustdout, " ===> CANNOT PROCEED");
        errortailstop(1);
        return;
    }
  }
}

void beginaltsi2(std::string& fname, int mode) {
  int out = iocom.iustdout;
  iocom.iucmdfile = kCommandFileUnit;
  iocom.icmdfindex = 0;
  if (iocom.lcmdfopen) {
    warninghead(kBeginaltsi2);
    unit_write_lines(out, {" COMMAND FILE ALREADY OPEN", " ==> NO ACTION"});
    warningtail00();
    return;
  }
  // Output level 1 controls only the frame and the report; errors and warnings are shown at any
  // level.
  if (iocom.LWITO(1)) submenuhead(kBeginaltsi2);
  int ierr;
  opef1(fname, "alternate standard input", iocom.iucmdfile, "old", "read", mode, -1, ierr);
  if (ierr != 0) {
    errorhead(kBeginaltsi2);
    unit_write_line(out, " COULD NOT OPEN COMMAND FILE " + trimmed(fname));
    unit_write_line(out, " ==> NO ACTION");
    errortail00();
    return;
  }
  // The input is redirected only after a successful open, so a failed open leaves the keyboard as
  // the input.
  iocom.iustdin = iocom.iucmdfile;
  iocom.lcmdfopen = true;
  iocom.LWITO(2) = false;
  if (!iocom.LWITO(1)) return;
  unit_write_line(out, " Standard input redirected from");
  unit_write_line(out, "    Command file: " + trimmed(fname));
  unit_write_lines(out,
                   {" Response to error or warning", "    remains from keyboard", " Level 2 standard output disabled"});
  menutail();
}

void endaltsi2(const std::string& fname, int /*mode*/) {
  int out = iocom.iustdout;
  if (!iocom.lcmdfopen) {
    warninghead(kEndaltsi2);
    unit_write_lines(out, {" NO OPEN COMMAND FILE", " ==> NO ACTION"});
    warningtail00();
    return;
  }
  // Called while lcmdfopen is still true and before the unit is closed.
  frame_file_run_end();
  unit_close(iocom.iucmdfile);
  // Unit 5 is taken as the keyboard, the standard input again.
  iocom.iustdin = 5;
  iocom.lcmdfopen = false;
  iocom.LWITO(2) = true;
  // With output level 1 off, the switch back happens without any report.
  if (!iocom.LWITO(1)) return;
  submenuhead(kEndaltsi2);
  unit_write_line(out, " Command file " + trimmed(fname) + " closed");
  unit_write_lines(out, {" Standard input redirected from keyboard", " Level 2 standard output enabled"});
}
