// The page watch counts the device points of a drawing as on or off the
// page of the plot file, whichever way the page lies. A point that is not
// finite (a placement that overflowed) lies off the page; points drawn
// while no watch is alive do not count.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot/device.h"
#include "plot/postscript.h"
#include "support/recording_device.h"

namespace {

TEST(PageWatch, CountsThePointsOnAndOffThePage) {
  struct Case {
    const char* what;
    int format;
    long on, off;
  };
  const Case cases[] = {
      {"portrait A4", 1, 3, 8},
      {"landscape A4", 3, 4, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    psparams_90_clear();
    psparams_90.ISIZEMIN(c.format) = 595;
    psparams_90.ISIZEMAX(c.format) = 842;
    psparams_90.IPAGESIZE = c.format;
    RecordingDevice device;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    float x[] = {0.0f, 595.0f, 700.0f, -0.5f, nan, 10.0f, -inf, 10.0f};
    float y[] = {0.0f, 500.0f, 100.0f, 10.0f, 10.0f, inf, 10.0f, nan};
    deline(x, y, 2);  // drawn before the watch: not counted
    PageWatch watch;
    deline(x, y, 8);
    float px[] = {100.0f, 800.0f};  // (100, 700) lies only on a portrait page, (800, 100) only on a landscape one
    float py[] = {700.0f, 100.0f};
    depolygon(px, py, 2);
    detext2(100.0f, -1.0f, "below");
    EXPECT_EQ(watch.points_on_page(), c.on);
    EXPECT_EQ(watch.points_off_page(), c.off);
  }
  psparams_90_clear();
}

}  // namespace
