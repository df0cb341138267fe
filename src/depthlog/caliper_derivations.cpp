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

// Which columns one pass over the data lines writes; 0 for none.
struct DerivedColumns {
  int jazcmax = 0;  // AzCmax, from P1Az
  int jrbcmax = 0;  // RBCmax, from RB
};

// Every line 1..NWD: the caliper that holds Cmax (C1 on a tie; C2 when
// either caliper is not a number), and the azimuth and bearing of that
// caliper, stored as they come, without reduction.
void derive_lines(const LogCall& call, DerivedColumns out) {
  Welldat& w = welldat;
  int nwd = w.NWD;
  for (int i = 1; i <= nwd; ++i) {
    int k = w.RWD1(i, call.JC(1)) >= w.RWD1(i, call.JC(2)) ? 1 : 2;
    w.IWD1(i, kCmaxColumn) = k;
    if (out.jazcmax != 0) {
      float p1az = w.RWD1(i, w.JCOL(w.IVP1AZ));
      w.RWD1(i, out.jazcmax) = k == 1 ? p1az : 90.0f + p1az;
    }
    if (out.jrbcmax != 0) {
      float rb = w.RWD1(i, w.JCOL(w.IVRB));
      w.RWD1(i, out.jrbcmax) = k == 1 ? rb : 90.0f + rb;
    }
  }
}

// Types 100 and 200 become 110 and 210, with AzCmax as their last variable
// in a column of its own; returns that column, or 0 when the type could not
// be extended.
int extend_with_azcmax(LogCall& call, int new_id) {
  int id = new_id;
  wdtype(id, 11);
  call.lAz = type_has_azcmax();
  if (id != new_id) return 0;
  int jaz = welldat.JCOL(welldat.IVAZCMAX);
  welldat.NAMCOL(jaz) = padded("AzCmax.cmptd", 16);
  return jaz;
}

}  // namespace

void derive_larger_caliper(LogCall& call) {
  int id = welldat.IDTYPWD(welldat.ITYPWD);
  if (id != 100 && id != 110 && id != 200 && id != 210) return;
  const std::string rule(43, '-');
  submenuhead(kLogplot2Id);
  write_fmt(iocom.iustdout, "(5(1x,a))", {rule});
  report({"COMPUTATIONS"});
  write_fmt(iocom.iustdout, "(1x,a,1x,i6,1x,a)", {"Total number of data =", welldat.NWD});
  report({"DATA WITH C1,C2,P1Az"});
  switch (id) {
    case 210:
      report({"CASE 1: AzCmax already defined", "CASE 1.1: with RB", " => Finding Cmax", " => Computing RBCmax"});
      derive_lines(call, {0, kRbcmaxColumn});
      break;
    case 110:
      report({"CASE 1: AzCmax already defined", "CASE 1.2: without RB", " => Finding Cmax"});
      derive_lines(call, {0, 0});
      break;
    case 200: {
      report({"CASE 2: Extending data type with AzCmax"});
      int jaz = extend_with_azcmax(call, 210);
      report({"CASE 2.1: with RB", "=> Finding Cmax", "=> Computing AzCmax & RBCmax"});
      derive_lines(call, {jaz, kRbcmaxColumn});
      break;
    }
    default: {
      report({"CASE 2: Extending data type with AzCmax"});
      int jaz = extend_with_azcmax(call, 110);
      report({"CASE 2.2: without RB", "=> Finding Cmax", "=> Computing AzCmax"});
      derive_lines(call, {jaz, 0});
      break;
    }
  }
  write_fmt(iocom.iustdout, "(5(1x,a))", {rule});
}
