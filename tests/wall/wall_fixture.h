#pragma once
// The wall plot on a well data set held in memory: the projections as
// start-up leaves them, the wall plot settings at their defaults, a
// landscape page with the curve colours 2 (C1) and 4 (C2), and the run
// record of the stamps. Drawing tests sit on the recording device, plot
// file tests on real PostScript files.
#include <cmath>
#include <string>
#include <vector>

#include "depthlog/depthlog_fixture.h"
#include "projection_fixture.h"
#include "runinfo/stamp_fixture.h"
#include "support/drawing_fixture.h"
#include "wall/wall.h"
#include "well/log_layout.h"

template <class Base>
class WallRecordTest : public WellDataTest<ProjectionRecordTest<StampRecordTest<Base>>> {
 protected:
  void SetUp() override {
    WellDataTest<ProjectionRecordTest<StampRecordTest<Base>>>::SetUp();
    wallplot2_memory = Wallplot2Memory{};
    wellplot_clear();
    wellplot.LANDWP = true;
    wellplot.JCLRWP(1) = 2;
    wellplot.JCLRWP(2) = 4;
    this->clear_output();
  }
  void TearDown() override {
    wallplot2_memory = Wallplot2Memory{};
    wellplot_clear();
    WellDataTest<ProjectionRecordTest<StampRecordTest<Base>>>::TearDown();
  }
  // Type 100 data, one line per sample: depth, P1Az, C1, C2.
  static void load_samples(const std::vector<DataLine>& data) {
    WellDataTest<ProjectionRecordTest<StampRecordTest<Base>>>::load(100, data);
    welldat.FILEWD = padded("wall100.txt", 80);
    welldat.TITLEWD = padded("Wall test well", 80);
  }
  // The orthogonal projection along direction: 3 gives the plan view, x =
  // r cos t and y = -(r sin t); 1 the side view, y = Z.
  static void orthogonal(int direction) {
    projcatype.type = 3;
    orthocom.direction = direction;
  }
  // Only the parts of the drawing that are asked for.
  static void draw_only(bool cin, bool cout, bool vec, bool pts, bool hole, bool frame) {
    Wallplot2Memory& m = wallplot2_memory;
    m.lcin = cin, m.lcout = cout, m.lcvec = vec, m.lcpts = pts, m.lbs = hole, m.lframe = frame;
  }
};

class WallDrawingTest : public WallRecordTest<DrawingTest> {
 protected:
  // The lines drawn in a colour with a number of points.
  std::vector<const DeviceCall*> lines_drawn(int colour, std::size_t points) const {
    std::vector<const DeviceCall*> found;
    for (const DeviceCall& c : calls())
      if (c.op == DeviceCall::Op::Line && c.line_colour == colour && c.x.size() == points) found.push_back(&c);
    return found;
  }
  std::vector<const DeviceCall*> of(DeviceCall::Op op) const {
    std::vector<const DeviceCall*> found;
    for (const DeviceCall& c : calls())
      if (c.op == op) found.push_back(&c);
    return found;
  }
  // Device units back to the user units of the drawing fixture's subplot 1.
  static float user(float device) { return (device - 283.5f) / 28.35f; }
};
