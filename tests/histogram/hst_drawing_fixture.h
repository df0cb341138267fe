#pragma once
// The histogram store of histogram_fixture.h drawn on the recording device:
// the plot file counts as open, the angle constants are set, the curve
// buffer is as at start-up, and subplot 1 is current with 1 cm per user
// unit and the user origin at (10, 10) cm, so that a user point (x, y)
// reaches the device at (28.35 (x + 10), 28.35 (y + 10)).
#include <cmath>
#include <vector>

#include "histogram/curve_buffer.h"
#include "histogram_fixture.h"
#include "math/math.h"
#include "plot/plot.h"
#include "support/recording_device.h"

// A point in user units.
struct UserPoint {
  float x;
  float y;
};

class HstDrawingTest : public HistogramTest {
 protected:
  void SetUp() override {
    HistogramTest::SetUp();
    plt1blk_clear();
    pltbuff1_clear();
    ptblock_clear();
    cc2dbuff_clear();
    trigoset();
    iocom.lplotopen = true;
    scm2de();
    int isub = 1;
    ssubplot(isub, 1);
    float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 5);
    set_up_store(5);
    clear_output();
  }
  void TearDown() override {
    iocom.lplotopen = false;
    plt1blk_clear();
    pltbuff1_clear();
    ptblock_clear();
    cc2dbuff_clear();
    anglerad_clear();
    HistogramTest::TearDown();
  }

  // Histogram nb with its counts, its y extent, plot type and style, on
  // its own x axis (nb) of equal bins from xmin to xmax.
  static void histogram(int nb, float xmin, float xmax, const std::vector<int>& counts, float ymin, float ymax,
                        int type, int style) {
    Blkhst8& h = blkhst8;
    set_bins(nb, xmin, xmax, static_cast<int>(counts.size()));
    for (std::size_t i = 0; i < counts.size(); ++i) h.NYCTHST0(static_cast<long>(i) + 1, nb) = counts[i];
    h.YMINHST0(nb) = ymin;
    h.YMAXHST0(nb) = ymax;
    h.IPLTYPEHST0(nb) = type;
    h.IPLSTYLEHST0(nb) = style;
  }

  // The points of a call in user units.
  static std::vector<UserPoint> user_points(const DeviceCall& c) {
    std::vector<UserPoint> p;
    for (std::size_t i = 0; i < c.x.size(); ++i) p.push_back({c.x[i] / 28.35f - 10.0f, c.y[i] / 28.35f - 10.0f});
    return p;
  }
  static bool near(const UserPoint& a, const UserPoint& b, float tolerance = 2e-4f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
  }
  static float radius(const UserPoint& p) { return std::hypot(p.x, p.y); }

  // The calls of one kind, in order.
  std::vector<const DeviceCall*> of(DeviceCall::Op op) const {
    std::vector<const DeviceCall*> r;
    for (const DeviceCall& c : device.calls)
      if (c.op == op) r.push_back(&c);
    return r;
  }
  // Lines or polygons of n points.
  std::vector<const DeviceCall*> of(DeviceCall::Op op, std::size_t n) const {
    std::vector<const DeviceCall*> r;
    for (const DeviceCall* c : of(op))
      if (c->x.size() == n) r.push_back(c);
    return r;
  }

  RecordingDevice device;
};
