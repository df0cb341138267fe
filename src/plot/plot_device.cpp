#include "plot/device.h"

#include <exception>

#include "plot/postscript.h"

namespace {

// The device in use; nullptr stands for the PostScript writer. The depth
// of the drawings under way.
struct DeviceInUse {
  PlotDevice* installed = nullptr;
  int drawings = 0;
};

DeviceInUse& device_in_use() {
  static DeviceInUse in_use;
  return in_use;
}

}  // namespace

PlotDevice& plot_device() {
  static PostScriptDevice postscript;
  PlotDevice* installed = device_in_use().installed;
  return installed ? *installed : postscript;
}

void use_plot_device(PlotDevice* device) { device_in_use().installed = device; }

DrawingScope::DrawingScope() { ++device_in_use().drawings; }

// A drawing left by a stop of the run reports nothing: the run is ending.
DrawingScope::~DrawingScope() {
  if (--device_in_use().drawings == 0 && std::uncaught_exceptions() == 0) plot_device().end_drawing();
}

void intplinit(std::string& fname, int imode, int& ierr) { plot_device().open(fname, imode, ierr); }

void intnewpage() { plot_device().new_page(); }

void intplend() { plot_device().close(); }

void deline(float* x, float* y, int n) {
  DrawingScope drawing;
  plot_device().line(x, y, n);
}

void depolygon(float* x, float* y, int n) {
  DrawingScope drawing;
  plot_device().polygon(x, y, n);
}

void detext2(float x, float y, const std::string& text) {
  DrawingScope drawing;
  plot_device().text(x, y, text);
}

void intslinewidth(float wdev) { plot_device().line_width(wdev); }

void intstextfont(int ifont) { plot_device().text_font(ifont); }

void intstextsize(float hcm) { plot_device().text_size(hcm); }
