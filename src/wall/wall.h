#pragma once
// The perspective wall plot ("Perspective plots", main-menu command 140):
// the borehole wall of the depth window in three dimensions. For one
// caliper, every sample of the window is placed on a half-cylinder around
// the hole axis, at its azimuth folded into a half turn, at a height given
// by its depth and at a radius given by the bit size and the caliper; the
// samples are joined into curves, with spikes to the bit-size cylinder,
// markers on the saturated (or unsaturated) samples, the drilled hole as
// half circles and a frame of depth and azimuth ticks. Every point goes
// through the projection in force (wall/projection.h) into subplot 1.
//
// Work columns of the well data (rewritten by every plot): IWD1 1 the
// half-turn index of each sample, IWD1 2 its saturation flag; RWD1 9 the
// drawn azimuth (radians), 10 the radius of the current run, 11 the height
// Z, 12 and 13 the X and Y of the current run, 14 and 15 its projected x
// and y; rows 1 to 90 of columns 9 to 13 hold the current half circle of
// the drilled hole once the curves are drawn.
#include <string>

#include "console/frames.h"
#include "console/textlen.h"

// The menu's identity: its frames, its reports and its registration in the
// run information all show it.
inline const RoutineId kWallplotId{"wallplot   ", "10.2", "2019-12-12"};

// The settings of the wall plot, remembered from one call of the menu to
// the next for the run. Settings without a command are set at start-up only.
struct Wallplot2Memory {
  std::string wpfile = padded("wellpers.ps", 40);  // default name of the plot file (10, 100)
  int ic12 = 1;             // caliper drawn: 1 C1, 2 C2 (850)
  int icsat = 0;            // markers: 0 none, 1 saturated, 2 unsaturated samples (855)
  int ibsinc = 1;           // a drilled-hole half circle every ibsinc-th line, at least 1 (860)
  bool lcin = true;         // "Ci in" curves at the bit-size radius (901)
  bool lcout = true;        // "Ci out" curves (902)
  bool lcvec = true;        // spikes from the Ci out point to the bit-size cylinder (903)
  bool lcpts = false;       // Ci out points (904)
  bool lbs = true;          // drilled-hole half circles (905)
  bool lframe = true;       // depth and azimuth frame (907)
  float zorig = 0.0f;       // depth (m) where the plot's Z is 0 (800)
  float zscale = 0.5f;      // Z units per metre of depth (805)
  float dzinc = 10.0f;      // depth step (m) of the labelled depth ticks, positive (801)
  float dtkoff = 0.4f;      // depth ticks start at (1 + dtkoff) bs/2
  float dtklen = 0.12f;     // depth tick length, in bs/2
  float azshift = 0.0f;     // degrees added to every drawn azimuth (806)
  float azt0 = 0.0f;        // first azimuth tick, degrees before the shift
  float azt1 = 180.0f;      // last azimuth tick, degrees
  float aztinc = 30.0f;     // azimuth tick step, degrees
  float atkoff = 0.04f;     // gap between the bit-size circle and the azimuth ticks, in bs/2
  float atklen = 0.12f;     // azimuth tick length, in bs/2
  float laboff = 1.0f;      // offset along x (user units) of a depth label from its tick
  int isymwp = -1;          // marker type of the saturation markers
  float symsizwp = 0.2f;    // marker size, cm
};
extern Wallplot2Memory wallplot2_memory;

// The "Perspective plots" menu. intera 5 or 6 gives the settings their
// defaults (with a note) and returns; any other value runs the menu until 99.
void wallplot2(int intera);

// Whether the loaded data can be drawn (types 100, 110, 200, 210); when
// not, an error frame says why.
bool wall_plotting_enabled();
// What the menu does with a command it has read: the command's own
// action, the plot-file step (20 closes, 100 pages an open file, 10 and
// 100 open one) and, for 100 with plotting enabled and a plot file open,
// the drawing.
void wall_command(int cmd, bool plotting);
// The drawing of command 100 on the current page, in subplot 1. False,
// after a warning frame, when the depth window gives no data lines: then
// nothing is drawn. A drawing whose layout does not lie as the page, or
// that falls off the page, is told by a warning that does not wait.
bool draw_wall();
