#pragma once
// A fixture for tests of drawing routines: the plot file counts as open
// with the recording device in place of the PostScript writer, the plot
// attributes hold their start-up values, the angle constants are set and
// subplot 1 is current with the default mapping (10, 10) cm and 1 cm per
// user unit, so a user point (x, y) lies at (28.35 x + 283.5, 28.35 y +
// 283.5) points.
#include "console/iocom.h"
#include "math/math.h"
#include "plot/attributes.h"
#include "plot/plot.h"
#include "support/console_fixture.h"
#include "support/recording_device.h"

class DrawingTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    iocom.lpause = false;
    plt1blk_clear();
    pltcharblk_clear();
    pltbuff1_clear();
    plt2blk_clear();
    plt2blk_startup();
    trigoset();
    iocom.lplotopen = true;
    scm2de();
    select_subplot_with_default_mapping(1);
    clear_output();
  }
  void TearDown() override {
    iocom.lplotopen = false;
    plt1blk_clear();
    pltcharblk_clear();
    pltbuff1_clear();
    plt2blk_clear();
    anglerad_clear();
    ConsoleTest::TearDown();
  }
  // Makes subplot k current with the default mapping.
  static void select_subplot_with_default_mapping(int k) {
    ssubplot(k, 1);
    float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 5);
  }
  const std::vector<DeviceCall>& calls() const { return device.calls; }

  RecordingDevice device;
};
