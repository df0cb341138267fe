#pragma once
// A plot device that records every call with its device coordinates and
// the attributes in force, so that tests of drawing routines check what
// reaches the device without reading PostScript.
#include <string>
#include <vector>

#include "plot/attributes.h"
#include "plot/device.h"

struct DeviceCall {
  enum class Op { Open, NewPage, Close, Line, Polygon, Text, LineWidth, TextFont, TextSize };
  Op op = Op::Open;
  std::vector<float> x;  // points of Line and Polygon, the point of Text
  std::vector<float> y;
  std::string text;      // Text; the file name of Open
  float value = 0.0f;    // LineWidth, TextSize
  int number = 0;        // TextFont; the open mode of Open
  int line_colour = 0;   // attributes in force at the call
  int fill_style = 0;
  int fill_colour = 0;
  int justification = 0;
  float angle = 0.0f;
  int text_colour = 0;
};

class RecordingDevice final : public PlotDevice {
 public:
  std::vector<DeviceCall> calls;

  RecordingDevice() { use_plot_device(this); }
  ~RecordingDevice() override { use_plot_device(nullptr); }
  RecordingDevice(const RecordingDevice&) = delete;
  RecordingDevice& operator=(const RecordingDevice&) = delete;

  void open(std::string& fname, int imode, int& ierr) override {
    DeviceCall& c = record(DeviceCall::Op::Open);
    c.text = fname;
    c.number = imode;
    ierr = 0;
  }
  void new_page() override { record(DeviceCall::Op::NewPage); }
  void close() override { record(DeviceCall::Op::Close); }
  void line(float* x, float* y, int n) override { points(record(DeviceCall::Op::Line), x, y, n); }
  void polygon(float* x, float* y, int n) override { points(record(DeviceCall::Op::Polygon), x, y, n); }
  void text(float x, float y, const std::string& text) override {
    DeviceCall& c = record(DeviceCall::Op::Text);
    points(c, &x, &y, 1);
    c.text = text;
  }
  void line_width(float wdev) override { record(DeviceCall::Op::LineWidth).value = wdev; }
  void text_font(int ifont) override { record(DeviceCall::Op::TextFont).number = ifont; }
  void text_size(float hcm) override { record(DeviceCall::Op::TextSize).value = hcm; }

 private:
  DeviceCall& record(DeviceCall::Op op) {
    DeviceCall c;
    c.op = op;
    c.line_colour = plt2blk.ICOLLINE;
    c.fill_style = plt2blk.IFILLSTYLE;
    c.fill_colour = plt2blk.ICOLFILL;
    c.justification = plt2blk.IJUSTTEXT;
    c.angle = plt2blk.ATEXT;
    c.text_colour = plt2blk.ICOLTEXT;
    calls.push_back(c);
    return calls.back();
  }
  static void points(DeviceCall& c, const float* x, const float* y, int n) {
    c.x.assign(x, x + n);
    c.y.assign(y, y + n);
  }
};
