#pragma once
// Opening files: every file of the program is opened through opef1 or opef2,
// which ask for the name in dialogue mode (mode 0), retry and report
// failures in one way. After a successful open the caller's name holds the
// base name of the opened path.
#include <string>

// Opens a file on the unit; ierr 0 on success, 1 on failure (fname then
// unchanged). status "old"/"new"/"unknown", action "read"/"write". On
// failure: mode 0 offers to retry; then the severity decides (below 0
// proceed, 0..2 an error frame closed by errortailstop).
void opef1(std::string& fname, const std::string& label, int unit, const std::string& status,
           const std::string& action, int mode, int iseverity, int& ierr);
// Opens a file on the unit and returns only when it is open: mode 0 asks
// for another name until it opens; any other mode stops the run on failure.
// Status "old" opens for reading, and reading again after a rewind (a
// named pipe is refused), "new" creates for writing.
void opef2(std::string& fname, const std::string& label, int unit, const std::string& status, int mode);
// The part of path after its last "/", blank-padded to the length of
// basename, or whole when longer; lbase its length without trailing blanks.
void path2basename(int& lbase, std::string& basename, const std::string& path);
