#pragma once
// Error severities: after an error frame has been written, decide whether
// the run goes on. The questions are answered at the keyboard (the error
// input unit), also while a command file runs.
#include <string>

// Closes an open error frame by severity: 0 recoverable (asks "RESUME"),
// 1 unrecoverable (asks "STOP"), 2 fatal (stops); any other value returns
// at once. Does not return when the run is stopped (RunStop, status 1).
void errortailstop(int iseverity);
// Yes/no question with a default on the units the caller names: the
// question block, the echo and the help table rows go to iuout, the answer
// is read from iuin. Written alike at every output level. The caller may
// pass one variable as l and ldef: l is written only once an answer is
// accepted.
void inlogicdef2(bool& l, const std::string& prompt, bool ldef, int iuin, int iuout, int& ierr);
