#include <cmath>
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/index_search.h"
#include "console/iocom.h"
#include "depthlog/depthlog.h"
#include "math/math.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

const std::string kRule(43, '-');

void report(std::initializer_list<const char*> lines) {
  for (const char* line : lines) write_fmt(iocom.iustdout, "(5(1x,a))", {line});
}

void report_count(const char* label, int count) { write_fmt(iocom.iustdout, "(1x,a,1x,i6,1x,a)", {label, count}); }

// AzCmax of every data line into [azcmx0, azcmx0 + 180), in place.
void reduce_azcmax() {
  Welldat& w = welldat;
  write_fmt(iocom.iustdout, "(5(1x,a))", {kRule});
  report({"Normalizing AzCmax ", "in [ azcmx0 , azcmx0 + 180 ["});
  write_fmt(iocom.iustdout, "(2(1x,a,1x,f10.3))", {"with azcmx0 = ", wellpara.azcmx0});
  report_count("Total number of data = ", w.NWD);
  write_fmt(iocom.iustdout, "(5(1x,a))", {kRule});
  if (w.NWD < 1) return;
  float* azcmax = w.RWD1.at(1, w.JCOL(w.IVAZCMAX));
  modulro(azcmax, azcmax, 180.0f, wellpara.azcmx0, w.NWD);
}

void skip_plot(const char* reason) {
  warninghead(kLogplot2Id);
  report({reason, "=> SKIPPING PLOT"});
  warningtail00();
}

// A window whose height is zero or not a finite number cannot be mapped on
// a track: refused before the search.
bool depth_window_usable() {
  float height = wellpara.zbot - wellpara.ztop;
  if (std::isfinite(height) && height != 0.0f) return true;
  warninghead(kLogplot2Id);
  report({"UNUSABLE DEPTH WINDOW"});
  write_fmt(iocom.iustdout, "(2(1x,a,1x,f10.3))", {"Ztop =", wellpara.ztop});
  write_fmt(iocom.iustdout, "(2(1x,a,1x,f10.3))", {"Zbot =", wellpara.zbot});
  report({"Ztop AND Zbot MUST BE FINITE AND DIFFERENT", "=> SKIPPING PLOT"});
  warningtail00();
  return false;
}

// The depth window as the row range i1..i2; false when the plot is skipped.
bool find_row_range(LogCall& call) {
  if (!depth_window_usable()) return false;
  Welldat& w = welldat;
  int ierr = 0, imin = 0, imax = 0;
  inval2inind2(ierr, imin, imax, wellpara.ztop, wellpara.zbot, 1, w.NWD, w.RWD1.at(1, w.JCOL(w.IVDEPTH)),
               MXWDLINES, 0);
  if (ierr == 1) {
    skip_plot("INDICES PROBLEM OR FAILED SEARCH");
    return false;
  }
  if (ierr == 2) {
    skip_plot("DATA OUT OF RANGE");
    return false;
  }
  call.i1 = imin;
  call.i2 = imax;
  call.n = imax - imin + 1;
  return true;
}

// C-size code and DC flag of every line of the row range.
void csize_and_dc(const LogCall& call) {
  Welldat& w = welldat;
  const Wellpara& p = wellpara;
  float l1 = p.bs + p.cbsmin;
  float l2 = p.bs + p.cbsmax;
  write_fmt(iocom.iustdout, "(5(1x,a))", {kRule});
  report({"Csize & DC tests"});
  report_count("Number of data = ", call.n);
  write_fmt(iocom.iustdout, "(5(1x,a))", {kRule});
  for (int i = call.i1; i <= call.i2; ++i) {
    int k = w.IWD1(i, kCmaxColumn);
    float c1 = w.RWD1(i, call.JC(1));
    float c2 = w.RWD1(i, call.JC(2));
    float cmax = w.RWD1(i, call.JC(k));
    float cmin = w.RWD1(i, call.JC(3 - k));
    w.IWD1(i, kCsizeColumn) = csize_code(cmin, cmax, p.CSAT1(3 - k), p.CSAT1(k), l1, l2);
    w.IWD1(i, kDcColumn) = dc_flag(c1, c2, p.cdiff);
  }
}

// RB flag of every line of the row range; RBCmax is tested in [0, 180) and
// left in [rbcmx0, rbcmx0 + 180) for the tracks. Without RB every line
// passes.
void rb_flags(const LogCall& call) {
  Welldat& w = welldat;
  write_fmt(iocom.iustdout, "(5(1x,a))", {kRule});
  if (!call.lRB) {
    report({"RB test skipped"});
    write_fmt(iocom.iustdout, "(5(1x,a))", {kRule});
    for (int i = call.i1; i <= call.i2; ++i) w.IWD1(i, kRbColumn) = 1;
    return;
  }
  report({"RB test"});
  report_count("Number of data = ", call.n);
  write_fmt(iocom.iustdout, "(5(1x,a))", {kRule});
  float* rbcmax = w.RWD1.at(call.i1, kRbcmaxColumn);
  modulro(rbcmax, rbcmax, 180.0f, 0.0f, call.n);
  float lo = wellpara.rbcmxthr;
  float hi = 180.0f - wellpara.rbcmxthr;
  for (int i = call.i1; i <= call.i2; ++i) w.IWD1(i, kRbColumn) = rb_flag(w.RWD1(i, kRbcmaxColumn), lo, hi);
  modulro(rbcmax, rbcmax, 180.0f, wellpara.rbcmx0, call.n);
}

}  // namespace

// Each class boundary belongs to the higher class; a comparison with a value
// that is not a number fails, so such a Cmin is saturated and such a Cmax
// takes the last code of its branch.
int csize_code(float cmin, float cmax, float satmin, float satmax, float l1, float l2) {
  if (cmin < l1) {
    if (cmax < l1) return 10;
    if (cmax < l2) return 20;
    if (cmax < satmax) return 30;
    return 40;
  }
  if (cmin < l2) {
    if (cmax < l2) return 50;
    if (cmax < satmax) return 60;
    return 70;
  }
  if (cmin < satmin) return cmax < satmax ? 80 : 90;
  return cmax < satmax ? 100 : 110;
}

int dc_flag(float c1, float c2, float cdiff) { return std::abs(c1 - c2) < cdiff ? 0 : 1; }

int rb_flag(float rbcmax, float lo, float hi) { return lo <= rbcmax && rbcmax <= hi ? 1 : 0; }

// The entry has given every caliper type its AzCmax, so the AzCmax type is
// the caliper type here.
bool compute_sample_codes(LogCall& call) {
  submenuhead(kLogplot2Id);
  report({"COMPUTING:"});
  if (call.lAz) reduce_azcmax();
  if (call.ltyp && !find_row_range(call)) return false;
  if (call.lC12) {
    csize_and_dc(call);
    rb_flags(call);
  }
  call.update = false;
  return true;
}
