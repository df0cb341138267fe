#pragma once
// The PostScript writer: the production plot device. It keeps its state in
// one record, writes the plot file on the plot unit, and keeps the page
// format between runs in the settings file "qravo9_ini.txt" of the working
// directory. Without valid settings the page follows the orientation of the
// layout the plot menus draw in (tell_layout_orientation, plot/plot_file.h).
//
// The plot file holds a header ("%!", the bounding box of the page format,
// a turn of the drawing for landscape formats, "%%Page:" 1 1), page bodies
// separated by "gsave showpage" ... "grestore" and a trailer with the page
// count and "%%EOF". Coordinates are written with two decimals and held
// within plus or minus 99,000,000 points.
#include <string>

#include "console/farray.h"
#include "plot/device.h"

// The device state.
struct Psparams90 {
  int IUPLOT = 0;                       // unit of the plot file and of the settings file
  int IFONT = 0;                        // current font, index into FONTS
  int IPAGE = 0;                        // current page; the page count of the trailer
  int IPAGESIZE = 0;                    // page format 1..4
  bool LLANDLAYOUT = false;             // the layout of the next pages is landscape (told by the plot menus)
  FArray<int, 1, 4> ISIZEMIN{};         // page width of each format, points
  FArray<int, 1, 4> ISIZEMAX{};         // page height of each format, points
  float TEXTSIZE = 0.0f;                // text height, points
  bool LPATHOPEN = false;               // a path is begun and not yet stroked
  FArray<std::string, 1, 16> FONTS{};   // font names with their leading slash, 22 characters
  FArray<std::string, 1, 4> NAMSIZE{};  // page format names, 20 characters
  // The lines of the open path, each ending with a line feed: the path
  // goes into the plot file in one piece when it is stroked.
  std::string path_lines;
};

extern Psparams90 psparams_90;

// Back to the all-zero record of a process that has not started yet.
void psparams_90_clear();

// The name of the page-format settings file.
inline const std::string kPageSettingsFile = "qravo9_ini.txt";
// The plot unit.
constexpr int kPlotUnit = 50;

// Formats 3 and 4 turn the drawing by 90 degrees on the portrait page.
inline bool is_landscape_format(int format) { return format >= 3; }

// Strokes the open path, if any, in the line colour: writes the path's
// lines, the colour line when one is due and "stroke" in one piece.
void psstrokepath();
// Writes a colour line when one is due. kind -1: colour 1, always; 0: the
// last colour sent, again; 1, 2, 3: the line, fill or text colour when its
// index differs from the last colour sent. Nothing while colours are off.
void psrgbcolor(int kind);
// Strokes any open path, then mode 0 moves the current point to (x, y) and
// mode 1 begins a new path there (its lines wait for the stroke). Each
// coordinate beyond plus or minus 99,000,000 points is replaced by the
// limit; at the end of the drawing one warning frame shows the first of
// them and the number of points held. The coordinates must be finite: the
// device routines pass over points that are not.
void psmoveto(float& x, float& y, int mode);
// One straight segment to each of the n (finite) points in turn, the
// coordinates held within the limit as psmoveto does. Warns when no path
// is open.
void pslineto(float* x, float* y, int n);

// The production device.
class PostScriptDevice final : public PlotDevice {
 public:
  void open(std::string& fname, int imode, int& ierr) override;
  void new_page() override;
  void close() override;
  void line(float* x, float* y, int n) override;
  void polygon(float* x, float* y, int n) override;
  void text(float x, float y, const std::string& text) override;
  void line_width(float wdev) override;
  void text_font(int ifont) override;
  void text_size(float hcm) override;
  void end_drawing() override;
};
