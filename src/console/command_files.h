#pragma once
// Command files: a file of answers that the prompts read in place of the
// keyboard. While one runs, the standard input unit is the command file
// and output level 2 is off.
#include <string>

// Ends the running command file: closes it, gives the standard input back
// to the keyboard and switches output level 2 on, with a short report at
// output level 1. fname is only shown; mode is not used. With no command
// file open it warns and does nothing.
void endaltsi2(const std::string& fname, int mode);
