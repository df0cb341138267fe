#include "depthlog/track_support.h"

#include <cmath>

#include "axes/axes.h"
#include "console/format.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "plot/plot.h"

namespace {

const std::string kRule(43, '-');

// An axis spans a length when its bounds differ and the difference is a
// finite number.
bool spans(int iaxis) {
  float usa1, usa2;
  g1axbd(usa1, usa2, iaxis);
  float length = usa2 - usa1;
  return std::isfinite(length) && length != 0.0f;
}

void text_line(const std::string& text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }

void axis_line(const char* which, int iaxis) {
  float usa1, usa2;
  g1axbd(usa1, usa2, iaxis);
  write_fmt(iocom.iustdout, "(1x,a,1x,i2,2(1x,a,1x,g13.6))", {which, iaxis, "from", usa1, "to", usa2});
}

}  // namespace

void change_axis(int iaxis, const std::function<void(AxisSettings&)>& change) {
  AxisSettings a{};
  a.walab.assign(AXIS_LABEL_LEN, ' ');
  s1axis1(a.usa1, a.usa2, a.wau1, a.wau2, a.waud, a.walas, a.walab, a.nawdig, a.nasubint, a.nlabintk, iaxis, 3);
  change(a);
  s1axis1(a.usa1, a.usa2, a.wau1, a.wau2, a.waud, a.walas, a.walab, a.nawdig, a.nasubint, a.nlabintk, iaxis, 1);
}

// A window without width or height would give the track an infinite scale:
// the frame, the curves and the markers would land nowhere on the page.
bool track_window_usable(const RoutineId& id, const std::string& title, int ix, int iy) {
  if (spans(ix) && spans(iy)) return true;
  warninghead(id);
  text_line("TRACK WINDOW WITHOUT WIDTH OR HEIGHT");
  text_line(trimmed(title));
  axis_line("x axis", ix);
  axis_line("y axis", iy);
  text_line("=> SKIPPING TRACK");
  warningtail00();
  return false;
}

void track_block(const std::string& title, int n) {
  text_line(kRule);
  text_line(title);
  write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {"Number of data = ", n});
  text_line(kRule);
}

void map_subplot_to_axes(int isub, int ixax, int iyax, bool depth_down) {
  ssubplot(isub, 1);
  float xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax;
  int ixy;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 3);
  g1axbd(xumin, xumax, ixax);
  if (depth_down)
    g1axbd(yumax, yumin, iyax);
  else
    g1axbd(yumin, yumax, iyax);
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 1);
}
