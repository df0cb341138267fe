// The drilled hole and the depth and azimuth frame of the wall drawing.
#include <string>
#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/numtext.h"
#include "math/math.h"
#include "plot/attribute_setters.h"
#include "plot/drawing.h"
#include "wall/projection.h"
#include "wall/wall.h"
#include "wall/wall_parts.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

constexpr int kCirclePoints = 90;
// More depth ticks than any page can show apart: a smaller step only
// fills the plot file.
constexpr int kMaxDepthTicks = 10000;

void report_depth_ticks(int drawn) {
  int out = iocom.iustdout;
  warninghead(kWallplotId);
  write_fmt(out, "(5(1x,a))", {"TOO MANY DEPTH TICKS"});
  write_fmt(out, "(1x,a,1x,g12.5)", {"depth axis increment =", wallplot2_memory.dzinc});
  write_fmt(out, "(1x,a,1x,i6)", {"=> DRAWING THE FIRST", drawn});
  warningtail00();
}

// The depths of the depth ticks: ztop always, then every dzinc while the
// depth stays within zbot. A step that no longer moves the depth, or one
// that would give more ticks than kMaxDepthTicks, ends the list early,
// with a warning.
std::vector<float> depth_ticks() {
  const float zbot = wellpara.zbot;
  const float dzinc = wallplot2_memory.dzinc;
  std::vector<float> ticks{wellpara.ztop};
  for (float d = wellpara.ztop;;) {
    float next = d + dzinc;
    if (!(next <= zbot)) break;
    if (!(next > d) || ticks.size() == static_cast<std::size_t>(kMaxDepthTicks)) {
      report_depth_ticks(static_cast<int>(ticks.size()));
      break;
    }
    ticks.push_back(next);
    d = next;
  }
  return ticks;
}

// The ticks of one side at azimuth side_deg (degrees): a label at the
// outer end, moved by offset along x and aligned by align.
void depth_side(const std::vector<float>& ticks, float side_deg, float offset, int align) {
  const Wallplot2Memory& m = wallplot2_memory;
  const float hb = half_bit_size();
  float t;
  deg2rad1(t, side_deg);
  stextalign(align, 1);
  for (float depth : ticks) {
    float x[2], y[2];
    project_radial_pair(t, wall_height(depth), (1.0f + m.dtkoff) * hb, (1.0f + m.dtkoff + m.dtklen) * hb, x, y);
    usline(x, y, 2);
    ustext2(x[1] + offset, y[1], intg2str(integer_part(depth), 50));
  }
}

// The azimuth ticks at height z from radius r1 to r2.
void azimuth_ticks(float z, float r1, float r2) {
  const Wallplot2Memory& m = wallplot2_memory;
  int count = static_cast<int>(0.1f + (m.azt1 - m.azt0) / m.aztinc) + 1;
  for (int j = 1; j <= count; ++j) {
    float t;
    deg2rad1(t, m.azshift + m.azt0 + static_cast<float>(j - 1) * m.aztinc);
    float x[2], y[2];
    project_radial_pair(t, z, r1, r2, x, y);
    usline(x, y, 2);
  }
}

}  // namespace

// The half circle is computed once, in rows 1 to 90 of the work columns,
// and lifted to the depth of each line drawn.
void draw_drilled_hole(int i1, int i2) {
  Welldat& w = welldat;
  const Wallplot2Memory& m = wallplot2_memory;
  float* X = w.RWD1.at(1, kAzimuthColumn);
  float* Y = w.RWD1.at(1, kRadiusColumn);
  float* Z = w.RWD1.at(1, kHeightColumn);
  float* x = w.RWD1.at(1, kXColumn);
  float* y = w.RWD1.at(1, kYColumn);
  float t1, t2;
  deg2rad1(t1, m.azshift);
  deg2rad1(t2, m.azshift + 180.0f);
  arcirclerad(X, Y, kCirclePoints, 0.0f, 0.0f, half_bit_size(), t1, t2);
  for (int k = 0; k < kCirclePoints; ++k) Y[k] = -Y[k];
  // (i2 - i1 + ibsinc) / ibsinc, written so that no sum can overflow.
  int count = (i2 - i1) / m.ibsinc + 1;
  for (int c = 0; c < count; ++c) {
    float z = wall_height(w.RWD1(i1 + c * m.ibsinc, w.JCOL(w.IVDEPTH)));
    for (int k = 0; k < kCirclePoints; ++k) Z[k] = z;
    projxyzn(x, y, X, Y, Z, kCirclePoints);
    usline(x, y, kCirclePoints);
  }
}

void draw_wall_frame() {
  const Wallplot2Memory& m = wallplot2_memory;
  const float hb = half_bit_size();
  int align;
  stextalign(align, 3);
  std::vector<float> ticks = depth_ticks();
  depth_side(ticks, m.azshift, m.laboff, -5);
  depth_side(ticks, m.azshift + 180.0f, -m.laboff, -7);
  azimuth_ticks(wall_height(wellpara.ztop), (1.0f - m.atkoff) * hb, (1.0f - m.atkoff - m.atklen) * hb);
  azimuth_ticks(wall_height(wellpara.zbot), (1.0f + m.atkoff) * hb, (1.0f + m.atkoff + m.atklen) * hb);
  stextalign(align, 1);
}
