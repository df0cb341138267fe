#pragma once
// The curve buffer of the histogram drawing: every circle, sector, tick and
// outline of a histogram frame or of its counts is assembled here as points
// 1 to NPCURVE, turned in place when it belongs to a rose, and handed to the
// plot library in the same call. NPCURVE is set only through scptnp, so the
// count always lies within the buffer.
#include "console/farray.h"

constexpr int MXCURVEPT = 1000;  // points of the curve buffer

struct Ptblock {
  int NPCURVE = 0;  // points of the current curve, 1..1000 once set; 0 until the first drawing
  int IPCURVE = 0;  // the point being written: the running index of the drawing routine
};

struct Cc2dbuff {
  FArray<float, 1, MXCURVEPT> XP{};
  FArray<float, 1, MXCURVEPT> YP{};
};

extern Ptblock ptblock;
extern Cc2dbuff cc2dbuff;

// Back to the state of a program that has just started: count and buffer 0.
void ptblock_clear();
void cc2dbuff_clear();

// The number of points of the current curve, stored in NPCURVE and handed
// back in np. inter: 0 and 1 the caller's np, 2 and 3 the stored count, 4
// and 5 the default 11 (announced), 6 and 7 the caller's np without the
// warning on a single point, any other code the caller's np; even codes open
// the menu first. A count above 1000 becomes 1000 with a warning, a single
// point is warned about, a count below 1 becomes 1 with an error frame.
void scptnp(int& np, int inter);

// Filling the buffer: the count of the curves to come (scptnp, code 1),
// the start of a curve (the running index back to 0), and its next point.
void hst_curve_count(int np);
void hst_curve_restart();
void hst_curve_point(float x, float y);
