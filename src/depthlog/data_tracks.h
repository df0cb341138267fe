#pragma once
// The data tracks of the depth-log pages (log_dat_plot3, declared with the
// other track routines in depthlog/depthlog.h): the measured calipers,
// angles and the quantities taken directly from them, each in the subplot
// and with the annotated side that the plot command gives it, and the cross
// plot of command 101.
#include <string>
#include <vector>

#include "console/frames.h"

// The routine's identity in its warning frames.
inline const RoutineId kLogDatPlot3Id{"log_dat_plot3", "", ""};

// The tracks, in the order in which one command draws them.
enum class DataTrack {
  Azcmax,       // AzCmax markers
  CrossPlot,    // AzCmax against abs(C1 - C2), command 101
  C12,          // C1 and C2 curves (or CAL)
  CminCmax,     // the smaller and the larger caliper
  XSection,     // C1 / 2 and -C2 / 2 on either side of the hole axis
  C1MinusC2,    // C1 - C2
  CminMinusBs,  // Cmin - bs
  Dc,           // abs(C1 - C2)
  Devi,         // hole deviation
  Hazi,         // hole azimuth
  Rb,           // relative bearing
  Rbcmax,       // relative bearing of the larger caliper, markers
};

// The title of a track in its console block.
std::string data_track_title(DataTrack track);

// One track of a command: its subplot, x axis, side code of the track
// frame (the cross plot, which has a box of its own, has 0) and its label,
// a text of 20 characters.
struct DataTrackFrame {
  DataTrack track;
  int isub;
  int ix;
  int iside;
  std::string label;
  bool operator==(const DataTrackFrame&) const = default;
};

// The tracks that command cmd draws, in drawing order, for a data type
// with caliper data (ltyp), both calipers (lC12), AzCmax (lAz) and RB,
// DEVI and HAZI (lRB). Empty for a command that draws no data track.
std::vector<DataTrackFrame> data_track_frames(int cmd, bool ltyp, bool lC12, bool lAz, bool lRB);

// The cross plot of command 101 over lines i1..i2, in the subplot, on the
// x axis and with the label of its frame; y is the axis of abs(C1 - C2),
// growing upward.
void draw_cross_plot(const DataTrackFrame& frame, int i1, int i2);
