#include "plot/conversions.h"

#include "plot/plot_state.h"

namespace {

// Applies the mapping (M, p0) to n points. Both coordinates of a point are
// formed before either is stored, so the output may be the input.
void map_points(float* xo, float* yo, const float* xi, const float* yi, int n, const Mat22& M, float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    float x = (M(1, 1) * xi[i] + x0) + M(1, 2) * yi[i];
    float y = (M(2, 1) * xi[i] + y0) + M(2, 2) * yi[i];
    xo[i] = x;
    yo[i] = y;
  }
}

}  // namespace

void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int n) {
  int k = current_subplot();
  map_points(xde, yde, xcm, ycm, n, plt1blk.CMTODE, plt1blk.CM0TODE(1, k), plt1blk.CM0TODE(2, k));
}

void us2cm(float* xcm, float* ycm, const float* xu, const float* yu, int n) {
  int k = current_subplot();
  map_points(xcm, ycm, xu, yu, n, plt1blk.USTOCM(k), plt1blk.US0TOCM(1, k), plt1blk.US0TOCM(2, k));
}

void cm2us(float* xu, float* yu, const float* xcm, const float* ycm, int n) {
  int k = current_subplot();
  map_points(xu, yu, xcm, ycm, n, plt1blk.CMTOUS(k), plt1blk.CM0TOUS(1, k), plt1blk.CM0TOUS(2, k));
}

void us2de(float* xde, float* yde, const float* xu, const float* yu, int n) {
  int k = current_subplot();
  map_points(xde, yde, xu, yu, n, plt1blk.USTODE(k), plt1blk.US0TODE(1, k), plt1blk.US0TODE(2, k));
}

void lengthcm2de(float& wdev, float wcm) { wdev = plt1blk.DEPERCM * wcm; }
