#pragma once
// Command files: a file of answers that the prompts read in place of the
// keyboard. While one runs, the standard input unit is the command file
// and output level 2 is off.
#include <string>

// The "ALTERNATE STANDARD INPUT" menu: 5001 starts a command file, 5002
// ends it and continues at the keyboard, 5003 ends it and sets irep to
// 9999 so that the caller quits, 99 returns. fname is the caller's
// command-file name, offered as the default and holding the base name of
// the file once it runs. inter 1 opens fname without asking and treats an
// unknown answer as an unrecoverable error; other values ask for the name
// and show the menu again after an unknown answer.
void altsio2(std::string& fname, int& irep, int inter);
// Starts a command file: opens it on unit 15 (mode 0 asks for the name
// with fname as default and offers retries) and redirects the standard
// input to it, with output level 2 off. A command file already running, or
// one that cannot be opened, is reported and nothing changes.
void beginaltsi2(std::string& fname, int mode);
// Ends the running command file: closes it, gives the standard input back
// to the keyboard and switches output level 2 on, with a short report at
// output level 1. fname is only shown; mode is not used. With no command
// file open it warns and does nothing.
void endaltsi2(const std::string& fname, int mode);
