#pragma once
// The plot attribute record: the colour table and the current line, fill,
// text and marker attributes (the colour names lie beside it in COLORNAM of
// the text record, plot/plot_state.h). The attribute setters store into it; the
// plot device and the drawing routines read it whenever they draw, so a
// stored value is what the next line, polygon, text or marker uses.
#include <array>

#include "console/farray.h"

struct Plt2blk {
  FArray<float, 0, 18> RED{};    // red of colour i, percent 0..100
  FArray<float, 0, 18> GREEN{};  // green of colour i, percent 0..100
  FArray<float, 0, 18> BLUE{};   // blue of colour i, percent 0..100
  float WLINE = 0.0f;            // line width, cm
  float HTEXT = 0.0f;            // text height, cm
  float ATEXT = 0.0f;            // text angle, degrees counter-clockwise
  float SSYMB = 0.0f;            // marker size (its diameter), cm
  int NCOLHIGH = 0;              // highest colour index in use; 1 is black and white
  int ICOLLAST = 0;              // colour last written into the plot file
  bool LCOLOR = false;           // colours are written into the plot file
  int ICOLLINE = 0;              // line colour index
  int IFILLSTYLE = 0;            // 0 hollow, 1 filled
  int ICOLFILL = 0;              // fill colour index
  int IJUSTTEXT = 0;             // text justification code, -11..11
  int IFONTTEXT = 0;             // text font number, 1..16
  int ICOLTEXT = 0;              // text colour index
  int ITYPSYMB = 0;              // marker code; negative draws a filled marker
};

extern Plt2blk plt2blk;

// One colour of the default table: the name as handed to the table (stored
// as its first 8 characters) and its components in percent.
struct DefaultColour {
  const char* name;
  float red;
  float green;
  float blue;
};

// The default colour table, indices 0 to 18.
extern const std::array<DefaultColour, 19> kDefaultColours;

// Back to the all-zero record of a process that has not started yet.
void plt2blk_clear();
// The values that the start-up initialisation of the attributes
// (splotattributes with code 5, plot/attribute_setters.h) leaves in the
// record, set at once and without its notes: the default
// colour table (its names, cut to 8 characters, in COLORNAM of the text
// record) with 18 colours in use, colours written, width 0.02 cm,
// text 0.5 cm at 0 degrees justified -1 in font 1, markers of code 1 and
// 0.4 cm, black lines and text, filled polygons in Grey20. The last colour
// written is left as it is.
void plt2blk_startup();
