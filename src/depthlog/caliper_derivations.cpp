/*
 * For caliper data types, finds on each data line which caliper holds Cmax and, by type, computes
 * RBCmax and AzCmax, reporting the case on the console between two rules. Types 110 and 210
 * already hold AzCmax; types 100 and 200 are first extended with an AzCmax column, whose number
 * goes to derive_cmax_lines as the column to fill.
 */
#include <string>

#include "console/format.h"
#include "console/iocom.h"
#include "well/well.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "well/welldat.h"

namespace {

void report(std::initializer_list<const char*> lines) {
  for (const char* line : lines) write_fmt(iocom.iustdout, "(5(1x,a))", {line});
}

// Types 100 and 200 become 110 and 210; returns the AzCmax column, or 0
// when the type could not be extended.
int extend_with_azcmax(LogCall& call) {
  int jaz = extend_type_with_azcmax("AzCmax.cmptd");
  // Read again because the extension has just changed the type in force.
  call.lAz = type_has_azcmax();
  return jaz;
}

}  // namespace

void derive_larger_caliper(LogCall& call) {
  int id = welldat.IDTYPWD(welldat.ITYPWD);
  // Any other type returns before anything is written.
  if (id != 100 && id != 110 && id != 200 && id != 210) return;
  const std::string rule(43, '-');
  submenuhead(kLogplot2Id);
  write_fmt(iocom.iustdout, "(5(1x,a))", {rule});
  report({"COMPUTATIONS"});
  write_fmt(iocom.iustdout, "(1x,a,1x,i6,1x,a)", {"Total number of data =", welldat.NWD});
  report({"DATA WITH C1,C2,P1Az"});
  // The guard above leaves only type 100 for the default branch.
  switch (id) {
    case 210:
      report({"CASE 1: AzCmax already defined", "CASE 1.1: with RB", " => Finding Cmax", " => Computing RBCmax"});
      // A 0 in the middle slot, where cases 200 and 100 pass the new AzCmax column, computes no
      // AzCmax.
      derive_cmax_lines({kCmaxColumn, 0, kRbcmaxColumn});
      break;
    case 110:
      report({"CASE 1: AzCmax already defined", "CASE 1.2: without RB", " => Finding Cmax"});
      derive_cmax_lines({kCmaxColumn});
      break;
    case 200: {
      report({"CASE 2: Extending data type with AzCmax"});
      int jaz = extend_with_azcmax(call);
      report({"CASE 2.1: with RB", "=> Finding Cmax", "=> Computing AzCmax & RBCmax"});
      derive_cmax_lines({kCmaxColumn, jaz, kRbcmaxColumn});
      break;
    }
    default: {
      report({"CASE 2: Extending data type with AzCmax"});
      int jaz = extend_with_azcmax(call);
      report({"CASE 2.2: without RB", "=> Finding Cmax", "=> Computing AzCmax"});
      derive_cmax_lines({kCmaxColumn, jaz});
      break;
    }
  }
  write_fmt(iocom.iustdout, "(5(1x,a))", {rule});
}
