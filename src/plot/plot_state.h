#pragma once
// The page state of the plot library: the page is divided into at most 40
// subplots, each with its own user units, and one of them is current.
//
// Three coordinate systems: user units (per subplot), centimetres on the
// paper from the lower-left corner of the page (the same in every subplot)
// and device units (PostScript points, 28.35 per centimetre). Every
// mapping from a system A to a system B is p_B = M p_A + p0, with the 2 by 2
// matrix M indexed (row, column) and the offset p0. Callers set only the
// user-to-centimetre mapping; the centimetre-to-user mapping is its inverse
// and the user-to-device mapping its composition with the
// centimetre-to-device mapping.
#include <string>

#include "console/farray.h"

constexpr int kMaxSubplots = 40;
constexpr int kPlotBufferPoints = 501;

// A 2 by 2 mapping matrix, indexed (row, column), stored column by column.
using Mat22 = FArray2<float, 2, 2>;
// One 2 by 2 matrix for each subplot: M(k)(i, j).
using SubplotMatrices = FArray<Mat22, 1, kMaxSubplots>;

// The mapping record; every member is zero at program start.
struct Plt1blk {
  FArray2<float, 2, kMaxSubplots> CM0TODE{};   // centimetre-to-device offset of subplot k, points
  Mat22 CMTODE{};                              // centimetre-to-device matrix, all subplots
  float DEPERCM = 0.0f;                        // device units per centimetre
  FArray2<float, 2, kMaxSubplots> US0TODE{};   // user-to-device offset of subplot k
  SubplotMatrices USTODE{};                    // user-to-device matrix of subplot k
  FArray2<float, 2, kMaxSubplots> US0TOCM{};   // user-to-centimetre offset of subplot k, cm
  SubplotMatrices USTOCM{};                    // user-to-centimetre matrix of subplot k
  FArray2<float, 2, kMaxSubplots> CM0TOUS{};   // centimetre-to-user offset of subplot k
  SubplotMatrices CMTOUS{};                    // centimetre-to-user matrix of subplot k
  // What the last set-up of subplot k was given, so that it can be handed
  // back; no conversion reads these.
  FArray2<float, 2, kMaxSubplots> USMINTOCM{};   // paper place (xcm0, ycm0)
  FArray2<float, 4, kMaxSubplots> USEXTR{};      // xumin, xumax, yumin, yumax (xu0 in 1, yu0 in 3)
  FArray2<float, 2, kMaxSubplots> CMAXLENGTH{};  // box lengths (xlcm, ylcm)
  FArray<int, 1, kMaxSubplots> ISOXY{};          // equal-scale switch (1 equal scales)
  int ISUBCUR = 0;                               // current subplot; 0 until the first selection
};

// The text record: subplot names and colour names, blank at program start.
struct Pltcharblk {
  FArray<std::string, 1, kMaxSubplots> SUBPLOTITLE;  // 20 characters each
  FArray<std::string, 0, 18> COLORNAM;               // 8 characters each
  Pltcharblk();
};

// The plot buffer: one chunk of points on its way to the device.
struct Pltbuff1 {
  FArray<float, 1, kPlotBufferPoints> XDEVBUFF{};
  FArray<float, 1, kPlotBufferPoints> YDEVBUFF{};
};

extern Plt1blk plt1blk;
extern Pltcharblk pltcharblk;
extern Pltbuff1 pltbuff1;

// Back to the state of a program that has just started.
void plt1blk_clear();
void pltcharblk_clear();
void pltbuff1_clear();

// The subplot the routines in user units work in: the current one, and
// subplot 1 until a subplot has been selected.
int current_subplot();

// Sets up the mappings of all 40 subplots: 7 when the plot file has just
// been opened (derives every user-to-device mapping, subplot 1 becomes
// current); 4 (with the mapping dialogue) and 5 (silently) give every
// subplot the default mapping and a name. Other codes are refused.
void splotscaling(int inter);
// Selects subplot isub (inter odd: silently; even: with the subplot box),
// or returns the current one in isub (2, 3); 4 to 7 select subplot 1 with
// an initialising note. A number outside 1..40 is refused.
void ssubplot(int& isub, int inter);
// Hands back the current subplot's user-to-centimetre mapping (imat 1) or
// user-to-device mapping (imat 3); inter must be 2 or 3.
void splotunits(FArray<float, 1, 2>& V0TOW, Mat22& VTOW, int imat, int inter);
