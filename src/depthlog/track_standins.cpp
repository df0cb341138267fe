// The track routines whose drawing is still to come. Each stands in the
// dispatch at its place and draws nothing; a routine leaves this file when
// its tracks are built.
#include "depthlog/depthlog.h"

void log_azcm_tst_plot(int, int, int, int, int, int, int, const FArray<int, 1, 2>&, bool, int) {}
