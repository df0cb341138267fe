#pragma once
// The console I/O record: which units serve as standard and error input and
// output, which output levels are on, whether a command file and a plot file
// are open, and whether warnings and errors pause.
#include "console/farray.h"

struct Iocom {
  int iustdin = 0;     // standard input unit; the command file's unit while one runs
  int iustdout = 0;    // standard output unit
  int iuerrin = 0;     // error input unit: pauses and keyboard questions read here
  int iuerrout = 0;    // error output unit: frames and pause lines
  int iucmdfile = 0;   // command-file unit
  int icmdfindex = 0;  // command-file index
  bool lplotopen = false;  // plot file open
  bool lcmdfopen = false;  // command file open
  bool lpause = false;     // pause after a warning or an error
  FArray<bool, 1, 3> LWITO{};  // output levels 1 minimum, 2 more, 3 maximum
};

extern Iocom iocom;

// Back to the all-zero record of a process that has not started yet.
void iocom_clear();

// Fills the record with its start-up values and writes the initialisation
// note; mode 0 also lists the set-up.
void initsio2(int mode);
// Lists the record: frame on the standard output unit, lines on the unit.
void writesio(int unit);
