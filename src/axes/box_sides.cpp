#include <string>

#include "axes/axes.h"
#include "math/math.h"
#include "plot/drawing.h"
#include "plot/plot.h"

namespace {

// The annotation settings of one axis as the sides draw them.
struct SideAxis {
  float wau1, wau2, waud;
  const std::string& walab;
  int nawdig;
  float& walas;
  int nasubint, nlabintk;
};

// One side from (x1, y1) to (x2, y2) in user units: a plain line for flag
// 0, otherwise the annotated axis with its ticks at angle angtic.
void draw_side(float x1, float y1, float x2, float y2, int flag, const SideAxis& axis, int ixyaxis, float angtic) {
  if (flag == 0) {
    float x[2] = {x1, x2};
    float y[2] = {y1, y2};
    usline(x, y, 2);
    return;
  }
  float xcm1, ycm1, xcm2, ycm2;
  us2cm(&xcm1, &ycm1, &x1, &y1, 1);
  us2cm(&xcm2, &ycm2, &x2, &y2, 1);
  cmaxis11(xcm1, ycm1, xcm2, ycm2, angtic, axis.nasubint, axis.nlabintk, axis.wau1, axis.wau2, axis.waud, axis.nawdig,
           axis.walas, ixyaxis, axis.walab);
}

void zero_line(float x1, float y1, float x2, float y2) {
  float x[2] = {x1, x2};
  float y[2] = {y1, y2};
  usline(x, y, 2);
}

}  // namespace

void usbax6(float usa1x, float usa2x, float usa1y, float usa2y, float wau1x, float wau2x, float waudx,
            const std::string& walabx, int nawdigx, float& walasx, int nasubintx, int nlabintkx, float wau1y,
            float wau2y, float waudy, const std::string& walaby, int nawdigy, float& walasy, int nasubinty,
            int nlabintky, int izero, int ibt, int ibb, int ibl, int ibr) {
  // Ticks, numbers and labels go outside the rectangle: the tick angle
  // turns with each decreasing pair of bounds and with a mirrored mapping.
  FArray<float, 1, 2> v0tow;
  Mat22 vtow;
  splotunits(v0tow, vtow, 1, 3);
  float det;
  m22determt(det, vtow.at(1, 1));
  float sd = det >= 0.0f ? 1.0f : -1.0f;
  bool xup = usa2x >= usa1x;
  bool yup = usa2y >= usa1y;
  float sq = xup == yup ? 1.0f : -1.0f;
  float a = 90.0f * sq * sd;

  const SideAxis xaxis{wau1x, wau2x, waudx, walabx, nawdigx, walasx, nasubintx, nlabintkx};
  const SideAxis yaxis{wau1y, wau2y, waudy, walaby, nawdigy, walasy, nasubinty, nlabintky};
  draw_side(usa1x, usa2y, usa2x, usa2y, yup ? ibt : ibb, xaxis, 2, a);
  draw_side(usa1x, usa1y, usa2x, usa1y, yup ? ibb : ibt, xaxis, 2, -a);
  draw_side(usa1x, usa1y, usa1x, usa2y, xup ? ibl : ibr, yaxis, 1, a);
  draw_side(usa2x, usa1y, usa2x, usa2y, xup ? ibr : ibl, yaxis, 1, -a);

  if (izero != 1) return;
  if (usa1x < 0.0f && usa2x > 0.0f) zero_line(0.0f, usa1y, 0.0f, usa2y);
  if (usa1y < 0.0f && usa2y > 0.0f) zero_line(usa1x, 0.0f, usa2x, 0.0f);
}
