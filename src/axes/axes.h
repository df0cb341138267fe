#pragma once
// The axis library: the store of the 15 axes and of the one two-dimensional
// box, their settings with and without dialogue, and the drawing of
// annotated axes and box frames in the current subplot.
//
// Interaction codes of the setters (s1axis1, s1axis, s1axuswdtyp, s1bx2d):
// 0 and 1 take the caller's values (checked), 2 and 3 the stored ones, 4 and
// 5 the defaults after an announcement; even codes open the dialogue. 10
// acts as 2, any other code as 0 when even and as 1 when odd. Every call with
// a valid axis or box number ends by storing its working values, which are
// also returned through the in/out arguments.
//
// Text arguments: the string's current size is its declared length. A label
// is stored cut or blank-padded to the store's length, and returned cut or
// blank-padded to the length of the argument.
#include <string>

#include "console/farray.h"

constexpr int MAXAXIS = 15;       // axes 1 to 15
constexpr int AXIS_LABEL_LEN = 30;
constexpr int MAXBOX = 1;         // box 1 only
constexpr int BOX_LABEL_LEN = 25;

// The numeric settings of the 15 axes, then those of the 2-D box.
struct Axisblk7a {
  FArray<float, 1, MAXAXIS> USA1{};   // user value at the start of the axis
  FArray<float, 1, MAXAXIS> USA2{};   // user value at the end of the axis
  FArray<float, 1, MAXAXIS> WAU1{};   // annotation at the start
  FArray<float, 1, MAXAXIS> WAU2{};   // annotation at the end
  FArray<float, 1, MAXAXIS> WAUD{};   // annotation increment between ticks
  FArray<float, 1, MAXAXIS> WALAS{};  // annotation size in cm
  FArray<float, 1, MAXAXIS> WAOUS{};  // annotation/user scaling of link type 2
  FArray<int, 1, MAXAXIS> NAWDIG{};   // digits after the decimal point
  FArray<int, 1, MAXAXIS> NASUBINT{}; // sub-tick intervals between two ticks
  FArray<int, 1, MAXAXIS> NLABINTK{}; // tick intervals from one number to the next
  FArray<int, 1, MAXAXIS> IUSWDTYP{}; // link: 0 independent, 1 user = annotation,
                                      // 2 annotation = user x WAOUS
  int IBXAXIS = 0;                    // box x axis
  int IBYAXIS = 0;                    // box y axis
  int IBCLIP = 0;                     // clipping switch (stored, not drawn)
  int IBZERO = 0;                     // 1: draw the lines x = 0 and y = 0
  FArray<int, 1, 4> IBBORDER{};       // sides left, right, bottom, top: 0 plain line,
                                      // other values annotated axis
};

// The texts: the 15 axis labels (30 characters each) and the box label (25).
struct Axisblk7b {
  FArray<std::string, 1, MAXAXIS> WALAB;
  std::string BOXLABEL;
};

extern Axisblk7a axisblk7a;
extern Axisblk7b axisblk7b;

// Back to the start state of the run: all numbers 0, all labels blank.
void axisblk7_clear();

// --- Axis store ---------------------------------------------------------------

// Sets, returns or edits all settings of one axis except its link.
void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int inter);
// The same without the tick intervals per number, which it neither reads nor
// writes; the box settings use it.
void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, std::string& walab,
            int& nawdig, int& nasubint, int iaxis, int inter);
// Sets, returns or edits the link type and the annotation/user scaling of
// one axis; the new link holds from the next store of the axis's settings.
void s1axuswdtyp(int& itype, float& scale, int iaxis, int inter);
// The user bounds of an axis as last stored; [0, 10] for a bad axis number.
void g1axbd(float& usa1, float& usa2, int iaxis);
// 4 and 5 initialise all 15 axes; every even code opens the axis menu (with
// the link menu of each axis edited when the code is 10 or more).
void snaxis(int inter);

// --- The two-dimensional box --------------------------------------------------

// Sets, returns or edits box nbox (only 1): axis numbers, border values of
// the left, right, bottom and top sides, clipping, zero lines and label.
void s1bx2d(int& ixax, int& iyax, int& ibl, int& ibr, int& ibb, int& ibt, int& iclip, int& izero,
            std::string& label, int nbox, int inter);
// Draws box nbox (only 1) in the current subplot with its user window.
void d1bx2d(int nbox);

// --- Drawing ------------------------------------------------------------------

// Draws one annotated axis between two points in cm: line, ticks, sub-ticks,
// numbers at every nlabintk-th tick and the label centred along the axis, on
// the side given by the tick angle (degrees counter-clockwise from the axis).
// ixyaxis 2 writes the numbers along the axis, other values along the ticks.
// Text height, angle and alignment are given back as they were; walas may be
// reset by the text height check.
void cmaxis11(float xcm1, float ycm1, float xcm2, float ycm2, float angtic, int nasubint, int nlabintk, float wau1,
              float wau2, float waud, int nawdig, float& walas, int ixyaxis, const std::string& walab);
// Draws ntics major ticks from orig, one every cmaxtic, each the vector dtic,
// with nasubint - 1 sub-ticks of fsubtic x dtic after every tick but the
// last, which gets nsublast.
void cmtic2(const float orig[2], const float cmaxtic[2], const float dtic[2], float fsubtic, int ntics, int nasubint,
            int nsublast);
// Draws the frame of a rectangle in user units of the current subplot: each
// side a plain line (flag 0) or an annotated axis with its ticks, numbers and
// label outside the rectangle, plus the zero lines when izero is 1. The flags
// name the sides at the larger and smaller user y (ibt, ibb) and at the
// smaller and larger user x (ibl, ibr).
void usbax6(float usa1x, float usa2x, float usa1y, float usa2y, float wau1x, float wau2x, float waudx,
            const std::string& walabx, int nawdigx, float& walasx, int nasubintx, int nlabintkx, float wau1y,
            float wau2y, float waudy, const std::string& walaby, int nawdigy, float& walasy, int nasubinty,
            int nlabintky, int izero, int ibt, int ibb, int ibl, int ibr);
