#pragma once
// A depth-log page as the menu lays it out before a track routine draws:
// the log layout with its axes and box 1 on the well data of a test, and
// a way to set an axis's bounds. The axis store and the layout are cleared
// around each test.
#include <string>

#include "axes/axes.h"
#include "depthlog/track_support.h"
#include "depthlog_fixture.h"
#include "well/log_layout.h"

template <class Base>
class LogTrackPage : public WellDataTest<Base> {
 protected:
  void SetUp() override {
    WellDataTest<Base>::SetUp();
    axisblk7_clear();
    wellplot_clear();
  }
  void TearDown() override {
    axisblk7_clear();
    wellplot_clear();
    WellDataTest<Base>::TearDown();
  }
  // The log layout's defaults and box 1 on axes 3 and 1, all sides annotated.
  static void lay_out_log_page() {
    swellplot(5);
    int ixax = 3, iyax = 1, ibl = 1, ibr = 1, ibb = 1, ibt = 1, iclip = 0, izero = 0;
    std::string label = "log plot";
    s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label, 1, 1);
  }
  static void set_bounds(int iaxis, float lo, float hi) {
    change_axis(iaxis, [lo, hi](AxisSettings& a) {
      a.usa1 = a.wau1 = lo;
      a.usa2 = a.wau2 = hi;
    });
  }
};
