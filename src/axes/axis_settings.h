#pragma once
// What the axis store and its dialogues share: the working values of one
// call and the menus that edit them.
#include <string>

#include "console/frames.h"

// The working values of one call of s1axis1 or s1axis; the label keeps the
// caller's length.
struct AxisWork {
  float usa1, usa2, wau1, wau2, waud, walas;
  std::string walab;
  int nawdig, nasubint, nlabintk;
};

// The 35-wide menu of one axis, until 99. with_label_step false gives the
// menu of s1axis, without the tick intervals per number.
void axis_menu(AxisWork& w, int iaxis, bool with_label_step, const RoutineId& id);
// The link menu of one axis, until 99; a zero scaling is reported and
// replaced by 1 before each showing.
void link_menu(int& itype, float& scale, int iaxis, const RoutineId& id);

// The interaction code as the axis and box setters read it: 10 acts as 2,
// any other code outside 0 to 5 as 0 when even and as 1 when odd.
int setter_code(int inter);

// The menu over all 15 axes, until 99; with_link opens the link menu of
// each axis before its settings.
void all_axes_menu(bool with_link, const RoutineId& id);
