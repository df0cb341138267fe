#include "plot/device.h"

#include <exception>

#include "plot/plot_file.h"
#include "plot/postscript.h"

namespace {

// The device in use; nullptr stands for the PostScript writer. The depth
// of the drawings under way. The page watch: whether one is alive, the
// page it checks against and its counts.
struct DeviceInUse {
  PlotDevice* installed = nullptr;
  int drawings = 0;
  bool watching = false;
  float width = 0.0f, height = 0.0f;
  long on_page = 0, off_page = 0;
};

DeviceInUse& device_in_use() {
  static DeviceInUse in_use;
  return in_use;
}

void watch_points(const float* x, const float* y, int n) {
  DeviceInUse& d = device_in_use();
  if (!d.watching) return;
  for (int i = 0; i < n; ++i) {
    // A point that is not finite (a placement that overflowed) is nowhere
    // on the page.
    const bool on = x[i] >= 0.0f && x[i] <= d.width && y[i] >= 0.0f && y[i] <= d.height;
    ++(on ? d.on_page : d.off_page);
  }
}

}  // namespace

PlotDevice& plot_device() {
  static PostScriptDevice postscript;
  PlotDevice* installed = device_in_use().installed;
  return installed ? *installed : postscript;
}

void use_plot_device(PlotDevice* device) { device_in_use().installed = device; }

PageWatch::PageWatch() {
  DeviceInUse& d = device_in_use();
  d.watching = true;
  d.on_page = d.off_page = 0;
  page_size(d.width, d.height);
}

PageWatch::~PageWatch() { device_in_use().watching = false; }

long PageWatch::points_on_page() const { return device_in_use().on_page; }

long PageWatch::points_off_page() const { return device_in_use().off_page; }

DrawingScope::DrawingScope() { ++device_in_use().drawings; }

// A drawing left by a stop of the run reports nothing: the run is ending.
DrawingScope::~DrawingScope() {
  if (--device_in_use().drawings == 0 && std::uncaught_exceptions() == 0) plot_device().end_drawing();
}

void intplinit(std::string& fname, int imode, int& ierr) { plot_device().open(fname, imode, ierr); }

void intnewpage() { plot_device().new_page(); }

void intplend() { plot_device().close(); }

void deline(float* x, float* y, int n) {
  watch_points(x, y, n);
  DrawingScope drawing;
  plot_device().line(x, y, n);
}

void depolygon(float* x, float* y, int n) {
  watch_points(x, y, n);
  DrawingScope drawing;
  plot_device().polygon(x, y, n);
}

void detext2(float x, float y, const std::string& text) {
  watch_points(&x, &y, 1);
  DrawingScope drawing;
  plot_device().text(x, y, text);
}

void intslinewidth(float wdev) { plot_device().line_width(wdev); }

void intstextfont(int ifont) { plot_device().text_font(ifont); }

void intstextsize(float hcm) { plot_device().text_size(hcm); }
