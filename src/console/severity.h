#pragma once
// Error severities: after an error frame has been written, decide whether
// the run goes on. The questions are answered at the keyboard (the error
// input unit), also while a command file runs.
#include <string>

// Closes an open error frame by severity: 0 recoverable (asks "RESUME"),
// 1 unrecoverable (asks "STOP"), 2 fatal (stops); any other value returns
// at once. Does not return when the run is stopped.
void errortailstop(int iseverity);
// Yes/no question with a default on the units the caller names.
void inlogicdef2(bool& l, const std::string& prompt, bool ldef, int iuin, int iuout, int& ierr);
