// Texts at a point in centimetres or in user units.
#include <string>

#include "plot/device.h"
#include "plot/drawing.h"
#include "plot/plot.h"

void cmtext2(float x, float y, const std::string& text) {
  float xcm = x;
  float ycm = y;
  float xde = 0.0f;
  float yde = 0.0f;
  cm2de(&xde, &yde, &xcm, &ycm, 1);
  detext2(xde, yde, text);
}

void ustext2(float x, float y, const std::string& text) {
  float xu = x;
  float yu = y;
  float xde = 0.0f;
  float yde = 0.0f;
  us2de(&xde, &yde, &xu, &yu, 1);
  detext2(xde, yde, text);
}
