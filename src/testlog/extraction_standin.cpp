// The extraction export, called at its place by the global ASE and ADE
// tracks; it writes no file yet.
#include "testlog/testlog.h"

void write_extraction(const ExtractionFamily&, int, int, int) {}
