/*
 * Tests extractxy, which copies the x and y points whose key equals val into the output vectors,
 * keeping their input order, and sets nout to how many it copied. The outputs are one longer than
 * the inputs and are prefilled with a marker, so a write beyond nout would show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "well/well.h"

namespace {

// A value that no case expects as a result, so any entry still holding it was never written.
constexpr float kUntouched = -999.0f;

struct Picked {
  int nout;
  std::vector<float> x, y;  // the whole output vectors after the call
};

// nout starts at -1 so that each case proves the call sets it, even when nothing is picked.
Picked pick(const std::vector<float>& xin, const std::vector<float>& yin, const std::vector<int>& key, int n,
            int val) {
  Picked p{-1, std::vector<float>(xin.size() + 1, kUntouched), std::vector<float>(xin.size() + 1, kUntouched)};
  extractxy(p.x.data(), p.y.data(), p.nout, xin.data(), yin.data(), key.data(), n, val);
  return p;
}

TEST(ExtractXY, PicksThePointsOfOneKeyInInputOrder) {
  const std::vector<float> x = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
  const std::vector<float> y = {100.0f, 100.25f, 100.5f, 100.75f, 101.0f};
  struct Case {
    std::vector<int> key;
    int n, val;
    int nout;
    std::vector<float> xout, yout;  // the whole output vectors
  };
  const float u = kUntouched;
  // Only the first n inputs are scanned: with n 3, the last two sevens are skipped. With n 0 or
  // -3, nout is 0 and the outputs keep the marker.
  const Case cases[] = {
      {{10, 20, 10, 30, 10}, 5, 10, 3, {1.5f, 3.5f, 5.5f, u, u, u}, {100.0f, 100.5f, 101.0f, u, u, u}},
      {{10, 20, 10, 30, 10}, 5, 30, 1, {4.5f, u, u, u, u, u}, {100.75f, u, u, u, u, u}},
      {{10, 20, 10, 30, 10}, 5, 40, 0, {u, u, u, u, u, u}, {u, u, u, u, u, u}},
      {{7, 7, 7, 7, 7}, 5, 7, 5, {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, u}, {100.0f, 100.25f, 100.5f, 100.75f, 101.0f, u}},
      {{7, 7, 7, 7, 7}, 3, 7, 3, {1.5f, 2.5f, 3.5f, u, u, u}, {100.0f, 100.25f, 100.5f, u, u, u}},
      {{7, 7, 7, 7, 7}, 0, 7, 0, {u, u, u, u, u, u}, {u, u, u, u, u, u}},
      {{7, 7, 7, 7, 7}, -3, 7, 0, {u, u, u, u, u, u}, {u, u, u, u, u, u}},
  };
  for (const auto& c : cases) {
    Picked p = pick(x, y, c.key, c.n, c.val);
    EXPECT_EQ(p.nout, c.nout) << "n " << c.n << " val " << c.val;
    EXPECT_EQ(p.x, c.xout) << "n " << c.n << " val " << c.val;
    EXPECT_EQ(p.y, c.yout) << "n " << c.n << " val " << c.val;
  }
}

// Keys 1,0,1,1,0,1 keep inputs 1, 3, 4 and 6. They are packed to the front, and the last two
// entries keep their old values 5 and 6 (50 and 60).
TEST(ExtractXY, PacksInPlace) {
  const std::vector<int> key = {1, 0, 1, 1, 0, 1};
  // Outputs on their own inputs.
  std::vector<float> x = {1, 2, 3, 4, 5, 6};
  std::vector<float> y = {10, 20, 30, 40, 50, 60};
  int nout = -1;
  extractxy(x.data(), y.data(), nout, x.data(), y.data(), key.data(), 6, 1);
  EXPECT_EQ(nout, 4);
  EXPECT_EQ(x, (std::vector<float>{1, 3, 4, 6, 5, 6}));
  EXPECT_EQ(y, (std::vector<float>{10, 30, 40, 60, 50, 60}));

  // Outputs on the other input: x and y change places as they are packed.
  x = {1, 2, 3, 4, 5, 6};
  y = {10, 20, 30, 40, 50, 60};
  // With x written into y and y into x, the packed values still come out paired: y holds the
  // picked x values, and x holds the picked y values.
  extractxy(y.data(), x.data(), nout, x.data(), y.data(), key.data(), 6, 1);
  EXPECT_EQ(nout, 4);
  EXPECT_EQ(y, (std::vector<float>{1, 3, 4, 6, 50, 60}));
  EXPECT_EQ(x, (std::vector<float>{10, 30, 40, 60, 5, 6}));
}

}  // namespace
