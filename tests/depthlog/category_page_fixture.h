#pragma once
// A depth-log page as the menu prepares it before the classification logs:
// data of type 210 whose lines carry a chosen AzCmax and per-line codes,
// the log layout with its axes, the depth axis on a window around the
// lines and axis 14 on the AzCmax window; and the markers that reach the
// recording device, read back as shapes.
#include <cmath>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "log_track_page.h"
#include "console/format.h"
#include "console/textlen.h"
#include "depthlog/track_support.h"
#include "depthlog_fixture.h"
#include "plot/attribute_setters.h"
#include "plot/plot_state.h"
#include "support/recording_device.h"
#include "support/drawing_fixture.h"
#include "well/log_layout.h"

// One line of the window: its AzCmax and its codes in IWD1 columns 1 to 5.
struct CodedLine {
  float azcmax;
  int codes[5];
};

// The short and long label of one category row.
struct CategoryLabel {
  const char *shrt, *lng;
};

// The console block of a category with n lines tested and m retained.
inline std::vector<std::string> category_block(const CategoryLabel& l, int n, int m) {
  return {kRule43, " " + padded(l.shrt, 3), " " + padded(l.lng, 45), " Number of   tested data = " + fmt("(i7)", {n}),
          " Number of retained data = " + fmt("(i7)", {m}), kRule43};
}

template <class Base>
class CategoryPage : public LogTrackPage<Base> {
 protected:
  using LogTrackPage<Base>::set_bounds;

  // Line i (from 1) lies at depth 100 + 0.1 (i - 1); the depth window runs
  // half a step beyond the first and the last line.
  void prepare(const std::vector<CodedLine>& lines) {
    this->lay_out_log_page();
    std::vector<DataLine> data;
    for (std::size_t i = 0; i < lines.size(); ++i)
      data.push_back({depth_of(static_cast<int>(i) + 1), 0.0f, 25.0f, 22.0f, 10.0f, 30.0f, 40.0f, lines[i].azcmax});
    this->load(210, data);
    for (std::size_t i = 0; i < lines.size(); ++i)
      for (int j = 1; j <= 5; ++j) welldat.IWD1(static_cast<int>(i) + 1, j) = lines[i].codes[j - 1];
    set_bounds(1, 99.95f, 100.05f + 0.1f * static_cast<float>(lines.size() - 1));
    set_bounds(14, wellpara.azcmx0, wellpara.azcmx0 + 180.0f);
    this->clear_output();
    if constexpr (requires { this->device.calls; }) {
      int type = 1;  // circles: one path of 20 points per marker
      ssymboltype(type, 1);
      this->device.calls.clear();
    }
  }
  static float depth_of(int i) { return 100.0f + 0.1f * static_cast<float>(i - 1); }

  // On the recording device: the console and the device record emptied.
  void restart() {
    this->clear_output();
    this->device.calls.clear();
  }
  // The AzCmax values of the markers inside subplot k, in drawing order.
  std::vector<float> marked_azcmax(int k) const;
};

// A marker as the device received it: the consecutive paths of one line
// colour around one centre (a ring is one path, a cross one path per bar).
struct DrawnMarker {
  int colour = 0;
  int paths = 0;
  int points = 0;  // points of the first path
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  float xc() const { return 0.5f * (xmin + xmax); }
  float yc() const { return 0.5f * (ymin + ymax); }
  float width() const { return xmax - xmin; }
};

// The paths drawn, consecutive paths of one colour around one centre
// taken together; frame lines and ticks come out as shapes of their own,
// on the frame's sides.
inline std::vector<DrawnMarker> drawn_markers(const std::vector<DeviceCall>& calls) {
  std::vector<DrawnMarker> markers;
  for (const DeviceCall& c : calls) {
    if (c.op != DeviceCall::Op::Line || c.x.size() < 2) continue;
    DrawnMarker m;
    m.colour = c.line_colour;
    m.paths = 1;
    m.points = static_cast<int>(c.x.size());
    m.xmin = m.xmax = c.x[0];
    m.ymin = m.ymax = c.y[0];
    for (std::size_t j = 1; j < c.x.size(); ++j) {
      m.xmin = std::fmin(m.xmin, c.x[j]), m.xmax = std::fmax(m.xmax, c.x[j]);
      m.ymin = std::fmin(m.ymin, c.y[j]), m.ymax = std::fmax(m.ymax, c.y[j]);
    }
    if (!markers.empty()) {
      DrawnMarker& last = markers.back();
      if (last.colour == m.colour && std::fabs(last.xc() - m.xc()) < 0.05f && std::fabs(last.yc() - m.yc()) < 0.05f) {
        last.paths += 1;
        last.xmin = std::fmin(last.xmin, m.xmin), last.xmax = std::fmax(last.xmax, m.xmax);
        last.ymin = std::fmin(last.ymin, m.ymin), last.ymax = std::fmax(last.ymax, m.ymax);
        continue;
      }
    }
    markers.push_back(m);
  }
  return markers;
}

// The user point of a device point in subplot k, whose mapping has no rotation.
inline float user_x(float xdev, int k) { return (xdev - plt1blk.US0TODE(1, k)) / plt1blk.USTODE(k)(1, 1); }
inline float user_y(float ydev, int k) { return (ydev - plt1blk.US0TODE(2, k)) / plt1blk.USTODE(k)(2, 2); }

// The markers whose centre lies inside the window of subplot k at least
// margin device units from its sides (away from the frame's ticks).
inline std::vector<DrawnMarker> markers_inside(const std::vector<DrawnMarker>& all, int k, float margin = 8.5f) {
  auto dev_x = [k](float xu) { return plt1blk.US0TODE(1, k) + plt1blk.USTODE(k)(1, 1) * xu; };
  auto dev_y = [k](float yu) { return plt1blk.US0TODE(2, k) + plt1blk.USTODE(k)(2, 2) * yu; };
  float x1 = dev_x(plt1blk.USEXTR(1, k)), x2 = dev_x(plt1blk.USEXTR(2, k));
  float y1 = dev_y(plt1blk.USEXTR(3, k)), y2 = dev_y(plt1blk.USEXTR(4, k));
  std::vector<DrawnMarker> r;
  for (const DrawnMarker& m : all)
    if (m.xc() > std::fmin(x1, x2) + margin && m.xc() < std::fmax(x1, x2) - margin &&
        m.yc() > std::fmin(y1, y2) + margin && m.yc() < std::fmax(y1, y2) - margin)
      r.push_back(m);
  return r;
}

template <class Base>
std::vector<float> CategoryPage<Base>::marked_azcmax(int k) const {
  std::vector<float> r;
  for (const DrawnMarker& m : markers_inside(drawn_markers(this->calls()), k))
    r.push_back(std::round(user_x(m.xc(), k)));
  return r;
}
