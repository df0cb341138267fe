#pragma once
// The pieces of the wall drawing that its files share.

// Work columns of the well data that the drawing writes.
constexpr int kHalfTurnColumn = 1;    // IWD1: half-turn index of each sample
constexpr int kSaturationColumn = 2;  // IWD1: saturation flag of each sample
constexpr int kAzimuthColumn = 9;     // RWD1: drawn azimuth; x of the hole circle
constexpr int kRadiusColumn = 10;     // RWD1: radius of the run; y of the hole circle
constexpr int kHeightColumn = 11;     // RWD1: Z of each sample, of the hole circle
constexpr int kXColumn = 12;          // RWD1: X of the run; projected x of the hole circle
constexpr int kYColumn = 13;          // RWD1: Y of the run; projected y of the hole circle
constexpr int kxColumn = 14;          // RWD1: projected x of the run
constexpr int kyColumn = 15;          // RWD1: projected y of the run

// The height Z of a depth: 0 at the origin depth, growing upward.
float wall_height(float depth);
// Half the bit size: the radius of the bit-size cylinder.
float half_bit_size();
// Projects the two points at angle t (radians) and height z with radii r1
// and r2 (X = r cos t, Y = -(r sin t)) into x[0..1], y[0..1].
void project_radial_pair(float t, float z, float r1, float r2, float* x, float* y);

// The drilled hole: a half circle at the bit-size radius every ibsinc-th
// line of i1..i2, from the first.
void draw_drilled_hole(int i1, int i2);
// The frame: depth ticks with their labels on both sides of the half
// cylinder, azimuth ticks at its top and bottom depths.
void draw_wall_frame();
