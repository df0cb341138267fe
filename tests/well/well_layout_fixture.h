#pragma once
// The plot fixture with the page settings of the borehole plots in their
// start state, and the paper corners of a subplot's window.
#include "plot/plot_fixture.h"
#include "well/log_layout.h"

class WellLayoutTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    wellplot_clear();
  }
  void TearDown() override {
    wellplot_clear();
    PlotTest::TearDown();
  }
  // Lays out the subplots for one orientation.
  static void lay_out(bool landscape) {
    wellplot.LANDWP = landscape;
    swellsubplot();
  }
};

// A user point of subplot k converted to centimetres on the page.
struct PagePoint {
  float x, y;
};

inline PagePoint on_page(int k, float xu, float yu) {
  int current = plt1blk.ISUBCUR;
  plt1blk.ISUBCUR = k;
  PagePoint p{};
  us2cm(&p.x, &p.y, &xu, &yu, 1);
  plt1blk.ISUBCUR = current;
  return p;
}
