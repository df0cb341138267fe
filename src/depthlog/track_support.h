#pragma once
// What the depth-log tracks share besides their frame: changing a few
// settings of an axis, making sure a track's window can be mapped onto its
// subplot, and telling the console what a track draws.
#include <functional>
#include <string>

#include "console/frames.h"

// All settings of one axis but its link, as the axis store holds them.
struct AxisSettings {
  float usa1, usa2, wau1, wau2, waud, walas;
  std::string walab;  // as long as a stored label
  int nawdig, nasubint, nlabintk;
};

// Reads all settings of axis iaxis, lets change alter some of them and
// stores them back silently (the store applies its own checks).
void change_axis(int iaxis, const std::function<void(AxisSettings&)>& change);

// True when x axis ix and y axis iy have finite and different user bounds,
// so that the track's window gets a scale. Otherwise a warning frame of the
// routine id names the track by its title, gives the bounds of the two axes
// and tells that the track is skipped; nothing of it may then be drawn.
bool track_window_usable(const RoutineId& id, const std::string& title, int ix, int iy);

// Makes subplot isub current and gives it the user window of x axis ixax
// and y axis iyax, keeping its place on the page; with depth_down the y
// axis runs from its first bound at the top to its second at the bottom.
void map_subplot_to_axes(int isub, int ixax, int iyax, bool depth_down);

// The console block of a track, whatever the output levels: a rule, the
// track's title, the number of samples n, a rule.
void track_block(const std::string& title, int n);
