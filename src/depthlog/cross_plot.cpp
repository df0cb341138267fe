#include <cmath>
#include <string>

#include "axes/axes.h"
#include "console/textlen.h"
#include "depthlog/data_tracks.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "plot/drawing.h"
#include "plot/plot.h"
#include "well/welldat.h"

namespace {

// The axis of abs(C1 - C2), the y axis of the cross plot.
constexpr int kDcAxis = 6;
// The work column that receives abs(C1 - C2).
constexpr int kWorkY = 9;

}  // namespace

// Unlike the tracks, the cross plot annotates all four sides of its box and
// lets y grow upward. Box 1 keeps the cross plot's axes and sides until
// the next track frame rewrites them.
void draw_cross_plot(const DataTrackFrame& frame, int i1, int i2) {
  std::string title = data_track_title(DataTrack::CrossPlot);
  if (!track_window_usable(kLogDatPlot3Id, title, frame.ix, kDcAxis)) return;
  change_axis(frame.ix, [&frame](AxisSettings& a) { a.walab = padded(frame.label, AXIS_LABEL_LEN); });

  int ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero;
  std::string boxlabel(BOX_LABEL_LEN, ' ');
  s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, boxlabel, 1, 3);
  ixax = frame.ix;
  iyax = kDcAxis;
  ibl = ibr = ibb = ibt = 1;
  s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, boxlabel, 1, 1);

  map_subplot_to_axes(frame.isub, ixax, iyax, false);
  d1bx2d(1);

  Welldat& w = welldat;
  int jc1 = w.JCOL(w.IVC1), jc2 = w.JCOL(w.IVC2);
  for (int i = i1; i <= i2; ++i) w.RWD1(i, kWorkY) = std::fabs(w.RWD1(i, jc1) - w.RWD1(i, jc2));
  int n = i2 - i1 + 1;
  track_block(title, n);
  ussymbol(w.RWD1.at(i1, w.JCOL(w.IVAZCMAX)), w.RWD1.at(i1, kWorkY), n);
}
