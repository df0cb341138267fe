#include <string>

#include "axes/axes.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "plot/plot.h"

namespace {

// Side codes 1 to 4 choose which long sides carry the depth scale; any
// other code keeps the borders stored in box 1.
void side_borders(int iside, int& ibl, int& ibr) {
  switch (iside) {
    case 1: ibl = 1, ibr = 0; break;
    case 2: ibl = 0, ibr = 1; break;
    case 3: ibl = 1, ibr = 1; break;
    case 4: ibl = 0, ibr = 0; break;
    default: break;
  }
}

}  // namespace

// The track's x axis takes the label; box 1 takes the track's axes and long
// sides; the subplot's user window runs over the x axis from left to right
// and over the depth axis from its top (USA1) at the top of the track down
// to its bottom (USA2).
void slogbox(int isub, int ix, int iy, int iside, const std::string& label) {
  float usa1, usa2, wau1, wau2, waud, walas;
  std::string walab(AXIS_LABEL_LEN, ' ');
  int nawdig, nasubint, nlabintk;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, ix, 3);
  walab = padded(label, AXIS_LABEL_LEN);
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, ix, 1);

  int ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero;
  std::string boxlabel(BOX_LABEL_LEN, ' ');
  s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, boxlabel, 1, 3);
  side_borders(iside, ibl, ibr);
  ixax = ix;
  iyax = iy;
  s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, boxlabel, 1, 1);

  map_subplot_to_axes(isub, ixax, iyax, true);
  if (iside != 0) d1bx2d(1);
}
