/*
 * Leaves a level inside HST_LEVEL_LOOK..HST_LEVEL_ALL untouched; otherwise gathers one error frame
 * of the counts, the caller's lines and the range, and resets the level.
 */
#include "histogram/modification_level.h"

#include "histogram/histogram.h"
#include "histogram/message_lines.h"

void hst_check_level(const RoutineId& id, int& ilevel, const std::vector<FmtItems>& histogram_lines) {
  if (ilevel >= HST_LEVEL_LOOK && ilevel <= HST_LEVEL_ALL) return;
  std::vector<FmtItems> lines{{"maximum number of histograms =", MXHST},
                              {"current number of histograms =", blkhst8.NBHST0}};
  lines.insert(lines.end(), histogram_lines.begin(), histogram_lines.end());
  lines.push_back({"modification switch min      =", HST_LEVEL_LOOK});
  lines.push_back({"modification switch max      =", HST_LEVEL_ALL});
  lines.push_back({"modification switch          =", ilevel});
  lines.push_back({"is outside [", HST_LEVEL_LOOK, ",", HST_LEVEL_ALL, "]"});
  // The reset comes before the last line is built, so that line shows the new level.
  ilevel = HST_LEVEL_EDIT;
  lines.push_back({"==> RESET switch             =", ilevel});
  hst_error(id, lines);
}
