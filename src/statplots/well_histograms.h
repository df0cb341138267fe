#pragma once
// The five well histograms into which the statistics pages count the well
// data, defined once at start-up in the histogram store, and the small
// "HISTOGRAMS LAYOUT" menu that leads to the histogram settings.

// The numbers of the five well histograms in the histogram store; each
// counts on the x axis of its own number.
struct Wellhisblk {
  int IHSTCAL = 0;   // calipers C1 (or CAL) and C2, "CALIPER (cm)", 0 to 50
  int IHSTDC = 0;    // caliper difference abs(C1 - C2), "DC", 0 to 20
  int IHSTA360 = 0;  // angles over a full turn (P1Az, HAZI, RB), 0 to 360
  int IHSTA180 = 0;  // angles over a half turn (AzCmax, RBCmax), 0 to 180
  int IHSTDEVI = 0;  // hole deviation, "Devi[90]", 0 to 30
};

extern Wellhisblk wellhisblk;

// Back to the state before start-up: every number 0.
void wellhisblk_clear();

// Codes 4 and 5 define the well histograms: the store's start-up defaults
// (shstall at level 3 with the same code, so 4 opens its menu), five
// histograms in use, their x axes, bins and labels, all cleared, y method
// 1, style 11, type 1 and fill colour 3. Every even code then shows the
// "HISTOGRAMS LAYOUT" menu; other odd codes do nothing.
void swellhst(int intera);
