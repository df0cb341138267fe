#include <utility>

#include "console/farray.h"
#include "console/format.h"
#include "console/iocom.h"
#include "console/stop.h"
#include "console/units.h"
#include "math/math.h"

namespace {

constexpr int kStackSize = 40;

// The stack of pending segments is full: tells the user and stops the run.
[[noreturn]] void stack_overflow(int kx) {
  int out = iocom.iustdout;
  unit_write_line(out, " kx gt dim. de nx ");
  write_fmt(out, "(2x,2i6)", {kx, kStackSize});
  stop_run();
}

}  // namespace

// A quicksort of the index without recursion: each segment is split about
// the mean of its values, the left part (values up to the mean) is sorted
// first while the right part waits on the stack. NX holds the segment
// bounds, kx the depth.
void ranind(int n, const float* x, int* ind) {
  auto X = [&](int k) { return x[ind[k - 1] - 1]; };
  for (int i = 1; i <= n; ++i) ind[i - 1] = i;
  FArray<int, 1, kStackSize> NX;
  NX(1) = n;
  NX(2) = 1;
  int kx = 2;
  for (;;) {
    int lo = NX(kx);
    int hi = NX(kx - 1);
    bool split = false;
    int j = hi;
    if (lo < hi) {
      float sum = 0.0f;
      for (int k = lo; k <= hi; ++k) sum = sum + X(k);
      float mean = sum / static_cast<float>(hi - lo + 1);
      for (int i = lo; i <= hi && !split;) {
        if (X(i) <= mean) {
          ++i;
          continue;
        }
        int m = j;
        while (m > i && X(m) > mean) --m;
        if (m > i) {
          std::swap(ind[i - 1], ind[m - 1]);
          j = m - 1;
          if (j > i)
            ++i;
          else
            split = true;
        } else {
          j = i - 1;
          split = true;
        }
      }
    }
    if (split) {
      if (j <= lo) {
        NX(kx) = lo + 1;
        continue;
      }
      if (kx >= kStackSize) stack_overflow(kx);
      NX(kx + 1) = lo;
      NX(kx) = j;
      ++kx;
      continue;
    }
    --kx;
    if (kx <= 1) return;
    NX(kx) = NX(kx) + 1;
  }
}
