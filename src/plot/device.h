#pragma once
// The plot device: every drawing of the program reaches the page through
// these few device-level routines, in device units (points, 28.35 to the
// centimetre, from the lower-left corner of the page). They hand their
// work to the device in use: the PostScript writer (plot/postscript.h),
// or a device that a test installs to record the calls.
//
// Attributes that the device reads when it draws (colours, fill style,
// text justification and angle) come from the plot attribute record
// (plot/attributes.h) at the time of the call. Points that are not finite
// are never drawn: a line breaks there, a polygon passes over them, a text
// at such a point is left out.
#include <string>

// The table of operations a plot device offers.
class PlotDevice {
 public:
  virtual ~PlotDevice() = default;
  // Opens the plot file (fname in/out, the open mode's parity chooses
  // whether the name is asked); ierr 0 when a file is open, 1 when not.
  virtual void open(std::string& fname, int imode, int& ierr) = 0;
  virtual void new_page() = 0;
  virtual void close() = 0;
  // A stroked polyline through n points; coordinates beyond the device's
  // limits are replaced by the limit in the caller's arrays.
  virtual void line(float* x, float* y, int n) = 0;
  // A closed polygon, filled by the fill style, outlined.
  virtual void polygon(float* x, float* y, int n) = 0;
  virtual void text(float x, float y, const std::string& text) = 0;
  virtual void line_width(float wdev) = 0;
  virtual void text_font(int ifont) = 0;
  virtual void text_size(float hcm) = 0;
  // The end of a drawing (DrawingScope): the device reports, once, what it
  // had to change in the calls of the drawing.
  virtual void end_drawing() {}
};

// One drawing: the device calls of one drawing routine (a polyline in
// chunks, a set of markers, a text). While one is under way the device
// gathers what it has to report and reports it when the outermost one
// ends, so that a polyline of thousands of points beyond the page gives one
// warning, not one a point.
class DrawingScope {
 public:
  DrawingScope();
  ~DrawingScope();
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;
};

// Where a drawing lies against the page of the plot file (page_size): while
// a watch is alive, every point that deline, depolygon and detext2 receive
// (a text by its reference point) is counted as on or off the page; a point
// that is not finite is off it. Watches do not nest.
class PageWatch {
 public:
  PageWatch();
  ~PageWatch();
  PageWatch(const PageWatch&) = delete;
  PageWatch& operator=(const PageWatch&) = delete;
  long points_on_page() const;
  long points_off_page() const;
};

// The device in use: the PostScript writer unless another one is installed.
PlotDevice& plot_device();
// Installs a device; nullptr brings back the PostScript writer. The caller
// keeps the device alive while it is installed.
void use_plot_device(PlotDevice* device);

// Opens the plot file: page format dialogue, file name, header and first
// page. fname receives the base name of the file opened. ierr 0 when the
// file is open, 1 when it could not be opened (the user has been told and
// nothing is written).
void intplinit(std::string& fname, int imode, int& ierr);
// Ends the current page and starts the next one.
void intnewpage();
// Waits for the user, writes the last page and the trailer, closes the file.
void intplend();
// A stroked polyline through n device points (n of 1: a segment of length
// zero at the point).
void deline(float* x, float* y, int n);
// A closed polygon through n device points, filled by the current fill
// style and colour, outlined in the line colour.
void depolygon(float* x, float* y, int n);
// A text at the device point (x, y) with the current text attributes; the
// point is the reference point that the justification selects.
void detext2(float x, float y, const std::string& text);
// The line width in device units for every later line.
void intslinewidth(float wdev);
// The text font, 1..16, for every later text.
void intstextfont(int ifont);
// The text height in centimetres for every later text.
void intstextsize(float hcm);
