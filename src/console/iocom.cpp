/*
 * Holds the one global Iocom record, resets it, fills it with start-up values and lists it.
 * initsio2 must set the units before its frame head, since that head is written on iocom.iustdout.
 */
#include "console/iocom.h"

#include "console/format.h"
#include "console/frames.h"
#include "console/units.h"

Iocom iocom;

namespace {
const RoutineId kInitsio2{"initsio2   ", " 4.0", "2012-04-25"};
const RoutineId kWritesio{"writesio   ", " 2.0", "2024-06-05"};
}  // namespace

void iocom_clear() { iocom = Iocom{}; }

void initsio2(int mode) {
  // Keyboard and screen serve as both the standard and the error units: 5 for input and 6 for
  // output.
  iocom.iustdin = 5;
  iocom.iustdout = 6;
  iocom.iuerrin = 5;
  iocom.iuerrout = 6;
  iocom.lplotopen = false;
  iocom.lcmdfopen = false;
  iocom.lpause = true;
  iocom.LWITO(1) = true;
  iocom.LWITO(2) = true;
  iocom.LWITO(3) = false;
  submenuhead(kInitsio2);
  unit_write_line(iocom.iustdout, " INITIALIZING INPUT/OUTPUT");
  if (mode == 0) writesio(iocom.iustdout);
}

void writesio(int unit) {
  submenuhead(kWritesio);
  auto number = [unit](const char* label, int value) { write_fmt(unit, "(1x,a,1x,i2)", {label, value}); };
  auto flag = [unit](const char* label, bool value) { write_fmt(unit, "(1x,a,1x,l2)", {label, value}); };
  unit_write_line(unit, " INPUT/OUTPUT SET UP:");
  number("standard  input unit        =", iocom.iustdin);
  number("standard output unit        =", iocom.iustdout);
  number("error     input unit        =", iocom.iuerrin);
  number("error    output unit        =", iocom.iuerrout);
  flag("minimum output enabled      :", iocom.LWITO(1));
  flag("more    output enabled      :", iocom.LWITO(2));
  flag("maximum output enabled      :", iocom.LWITO(3));
  flag("command file open status    :", iocom.lcmdfopen);
  // The command file's unit and index are listed only while one is open.
  if (iocom.lcmdfopen) {
    number("command file input unit     =", iocom.iucmdfile);
    number("command file input index    =", iocom.icmdfindex);
  }
  flag("plot    file open status    :", iocom.lplotopen);
  flag("pause after warning or error:", iocom.lpause);
  // The closing rule goes on the standard output unit, matching the head, whatever unit the lines
  // went to.
  menutail();
}
