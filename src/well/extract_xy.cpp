#include "well/well.h"

// Picks the points of one key value, for drawing them as one set of
// markers.
void extractxy(float* xout, float* yout, int& nout, const float* xin, const float* yin, const int* key, int n,
               int val) {
  int count = 0;
  for (int i = 0; i < n; ++i) {
    if (key[i] != val) continue;
    // Both values are taken before either output is written, so that an
    // output may be either input array.
    const float x = xin[i];
    const float y = yin[i];
    xout[count] = x;
    yout[count] = y;
    ++count;
  }
  nout = count;
}
