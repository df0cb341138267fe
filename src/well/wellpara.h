#pragma once
// The borehole parameters: the depth window, the bit size, the saturation
// values of the two calipers, the tolerance on their difference, the gauge
// offsets, the threshold on the relative bearing of the larger caliper and
// the origins of the angle windows in which azimuths and bearings are shown.
// One process-wide record; its settings routine is its only writer, every
// other part of the program reads it. Depths in m, diameters in cm, angles
// in degrees.
#include "console/farray.h"

struct Wellpara {
  float ztop = 0.0f;                          // top of the depth window
  float zbot = 1000.0f;                       // bottom of the depth window
  float bs = 25.0825f;                        // bit size
  FArray<float, 1, 2> CSAT1{{37.0f, 37.0f}};  // saturation values of C1 and C2
  float cdiff = 2.9f;                         // tolerance on abs(C1 - C2) of the DC flag
  float cbsmin = -1.0f;                       // lower gauge limit is bs + cbsmin
  float cbsmax = 1.0f;                        // upper gauge limit is bs + cbsmax
  float rbcmxthr = 10.0f;                     // RBCmax threshold of the RB flag
  float az0 = 0.0f;                           // origin of the 360-degree window of P1Az
  float azcmx0 = 0.0f;                        // origin of the 180-degree window of AzCmax
  float hazi0 = 0.0f;                         // origin of the 360-degree window of HAZI
  float rb0 = 0.0f;                           // origin of the 360-degree window of RB
  float rbcmx0 = 0.0f;                        // origin of the 180-degree window of RBCmax
};

extern Wellpara wellpara;

// Gives every parameter its default.
void wellpara_reset();
