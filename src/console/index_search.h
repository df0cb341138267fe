#pragma once
// Searches that turn a value into array positions.

// The lowest position k in imin..imax where IARRAY holds ival, ierr 0;
// idx 1 and ierr 1 when there is none (also when imin > imax). IARRAY
// points at the element of position imin. Silent.
void ival2ind1(int& idx, int ival, const int* IARRAY, int imin, int imax, int& ierr);

// The positions Imin..Imax of the data that lie inside the value window
// [Rmin, Rmax], both ends included, searched between positions iini and
// ifin of RDAT(1..ndim), which is monotonic there (increasing or
// decreasing, equal neighbours allowed). ierr 0: found. ierr 1: search
// indices outside 1..ndim (result [1,1]), or no datum inside although data
// lie on both sides of the window (result: the smaller search index).
// ierr 2: every datum lies beyond one end of the window (result: the
// position of the datum nearest to it). Reversed indices or a reversed
// window are reported and put in order. With output level 1 on and an
// even inter, the result is shown as a table.
void inval2inind2(int& ierr, int& Imin, int& Imax, float Rmin, float Rmax, int iini, int ifin, const float* RDAT,
                  int ndim, int inter);
