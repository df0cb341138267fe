/*
 * Turns a value into array positions: ival2ind1 by a linear scan for an equal integer,
 * inval2inind2 by walking a monotonic float column from both ends of its search range.
 * inval2inind2 checks its indices with cinvin3, puts reversed indices or a reversed window in
 * order, takes the direction from the two end data, and shows a result table only at the output
 * level asked for.
 */
#include "console/index_search.h"

#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/interval_checks.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

const RoutineId kInval2inind{"inval2inind", " 5.1", "2024-02-13"};

void write_index(int unit, const char* label, int value) { write_fmt(unit, "(1x,a,1x,i6)", {label, value}); }

void write_value(int unit, const char* label, float value) { write_fmt(unit, "(1x,a,1x,f10.3)", {label, value}); }

// The result table: the positions found, the data there and the window.
void result_table(int unit, int Imin, int Imax, float dmin, float dmax, float rlo, float rhi) {
  const char* const rule = " +-------+------------------+------------+";
  unit_write_lines(unit,
                   {rule, " |       |  Array Results   |   Search   |", " |       +------------------+------------+"});
  write_fmt(unit, "(1x,a,7x,a,a,a,a12,a,a12,a)", {"|", "|", "index", "|", "value", "|", "bounds   ", "|"});
  const std::string row = "(1x,a,a7,a,i5,a,f12.3,a,f12.3,a)";
  write_fmt(unit, row, {"|", "Initial", "|", Imin, "|", dmin, "|", rlo, "|"});
  write_fmt(unit, row, {"|", "Final", "|", Imax, "|", dmax, "|", rhi, "|"});
  unit_write_line(unit, rule);
}

}  // namespace

void ival2ind1(int& idx, int ival, const int* IARRAY, int imin, int imax, int& ierr) {
  for (int k = imin; k <= imax; ++k) {
    if (IARRAY[k - imin] == ival) {
      idx = k;
      ierr = 0;
      return;
    }
  }
  idx = 1;
  ierr = 1;
}

// Two scans from the ends of the range, each stopping at its first hit, so
// that a window near one end of a long depth column costs few comparisons.
void inval2inind2(int& ierr, int& Imin, int& Imax, float Rmin, float Rmax, int iini, int ifin, const float* RDAT,
                  int ndim, int inter) {
  int out = iocom.iustdout;
  // Nothing is shown for an odd inter, and the case line also needs output level 2.
  bool show = iocom.LWITO(1) && inter % 2 == 0;
  bool detail = show && iocom.LWITO(2);
  // Positions count from 1, so position k is RDAT[k - 1].
  auto at = [RDAT](int k) { return RDAT[k - 1]; };

  int first = iini, last = ifin, ierr_first, ierr_last;
  // Copies are checked with gravity 1: a bound outside 1..ndim is reported as an error and left
  // unchanged, and this routine's own error frame then follows.
  cinvin3(first, 1, ndim, padded("initial search index", 30), "inval2inind", 1, ierr_first);
  cinvin3(last, 1, ndim, padded("final search index", 30), "inval2inind", 1, ierr_last);
  if (ierr_first != 0 || ierr_last != 0) {
    errorhead(kInval2inind);
    unit_write_lines(out, {" SEARCH INDEX BOUNDS ARE OUT OF ARRAY BOUNDS", "  => SET SEARCH INDEX RANGE= [1,1]"});
    Imin = Imax = 1;
    ierr = 1;
    errortail00();
    return;
  }

  int i1 = iini, i2 = ifin;
  if (iini > ifin) {
    warninghead(kInval2inind);
    unit_write_lines(out, {" INCORRECT INDEX SEARCH RANGE", " ARRAY INDEX SEARCH RANGE = [Imin, Imax]"});
    write_index(out, "Imin =", iini);
    write_index(out, "Imax =", ifin);
    unit_write_lines(out, {"  Imin < Imax is REQUIRED", " => switching Imin, Imax"});
    write_index(out, "Imin =", ifin);
    write_index(out, "Imax =", iini);
    warningtail00();
    i1 = ifin;
    i2 = iini;
  }

  float rlo = Rmin, rhi = Rmax;
  if (Rmin > Rmax) {
    errorhead(kInval2inind);
    unit_write_lines(out, {" INCORRECT VALUE SEARCH RANGE", " SEARCH INTERVAL = [Rmin, Rmax]"});
    write_value(out, "Rmin =", Rmin);
    write_value(out, "Rmax =", Rmax);
    unit_write_lines(out, {"  Rmin < Rmax is REQUIRED", " => switching Rmin < Rmax"});
    errortail00();
    // The search goes on with the window in order, and the search itself then sets ierr as usual.
    rlo = Rmax;
    rhi = Rmin;
  }

  if (show) submenuhead(kInval2inind);
  // Equal end data count as increasing.
  bool increasing = at(i1) <= at(i2);
  if (detail) unit_write_line(out, increasing ? " CASE 1: INCREASING DATA" : " CASE 2: DECREASING DATA");
  // low holds the smallest datum and high the largest, and step walks from low toward high.
  int low = increasing ? i1 : i2;
  int high = increasing ? i2 : i1;
  int step = increasing ? 1 : -1;

  if (at(high) < rlo) {
    warninghead(kInval2inind);
    unit_write_lines(out, {" ALL DATA < Rmin", " SEARCH INTERVAL = [Rmin, Rmax]", " => selecting largest data only"});
    Imin = Imax = high;
    ierr = 2;
    warningtail00();
  } else if (at(low) > rhi) {
    warninghead(kInval2inind);
    unit_write_lines(out, {" ALL DATA > Rmax", " SEARCH INTERVAL = [Rmin, Rmax]", " => selecting smallest data only"});
    Imin = Imax = low;
    ierr = 2;
    warningtail00();
  } else {
    // kmax walks toward low to the first datum not above rhi, and kmin walks toward high to the
    // first datum not below rlo: data 1,2,3,4,5 at positions 1..5 with the window [2.5, 4.2] stop
    // kmax at 4 and kmin at 3.
    int kmax = high;
    while (kmax != low && !(at(kmax) <= rhi)) kmax -= step;
    int kmin = low;
    while (kmin != high && !(at(kmin) >= rlo)) kmin += step;
    // Crossed walks mean no datum lies inside: data 1,2,5,6 with the window [3,4] stop kmax at 2
    // and kmin at 3.
    if (increasing && kmin <= kmax) {
      Imin = kmin;
      Imax = kmax;
      ierr = 0;
    } else if (!increasing && kmax <= kmin) {
      Imin = kmax;
      Imax = kmin;
      ierr = 0;
    } else {
      errorhead(kInval2inind);
      unit_write_line(out, " INDICES SEARCH FAILED:");
      write_index(out, "Index Mini =", kmin);
      write_index(out, "Index Maxi =", kmax);
      unit_write_line(out, increasing ? " With increasing data" : " With decreasing data");
      unit_write_line(out, " => SET INDEX MINI AND MAXI = initial");
      Imin = Imax = i1;
      ierr = 1;
      errortail00();
    }
  }

  if (!show) return;
  result_table(out, Imin, Imax, at(Imin), at(Imax), rlo, rhi);
  menutail();
}
