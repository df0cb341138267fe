#pragma once
// The check of the modification level of the histogram settings menus.
#include <vector>

#include "console/format.h"
#include "console/frames.h"

// A level outside 0..3 is reported in an error frame of the routine (the
// maximum and current number of histograms, then the routine's own lines
// about its histogram, then the level and its range) and becomes 1.
void hst_check_level(const RoutineId& id, int& ilevel, const std::vector<FmtItems>& histogram_lines);
