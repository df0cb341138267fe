/*
 * Holds the plot attribute record and the table of default colours, and puts that record into two
 * states. plt2blk_clear empties it, and plt2blk_startup fills the 19 colour slots and the default
 * line, text, fill and marker settings. Colour components run from 0 to 100.
 */
#include "plot/attributes.h"

#include "console/textlen.h"
#include "plot/plot_state.h"

Plt2blk plt2blk;

const std::array<DefaultColour, 19> kDefaultColours = {{
    {"White-bkg", 100.0f, 100.0f, 100.0f},
    {"Black", 0.0f, 0.0f, 0.0f},
    {"Red", 100.0f, 0.0f, 0.0f},
    {"Green", 0.0f, 100.0f, 0.0f},
    {"Blue", 0.0f, 0.0f, 100.0f},
    {"Cyan", 0.0f, 100.0f, 100.0f},
    {"Magenta", 100.0f, 0.0f, 100.0f},
    {"Yellow", 100.0f, 100.0f, 0.0f},
    {"Grey20", 80.0f, 80.0f, 80.0f},
    {"Grey30", 70.0f, 70.0f, 70.0f},
    {"Grey40", 60.0f, 60.0f, 60.0f},
    {"Grey50", 50.0f, 50.0f, 50.0f},
    {"Grey70", 30.0f, 30.0f, 30.0f},
    {"Orange", 100.0f, 50.0f, 0.0f},
    {"Chartreuse green", 50.0f, 100.0f, 0.0f},
    {"Spring Green", 0.0f, 100.0f, 50.0f},
    {"Azure", 0.0f, 50.0f, 100.0f},
    {"Violet", 50.0f, 0.0f, 100.0f},
    {"Rose", 100.0f, 0.0f, 50.0f},
}};

// Resets the record to its member defaults; the colour table and startup attributes come back only
// through plt2blk_startup.
void plt2blk_clear() { plt2blk = Plt2blk{}; }

void plt2blk_startup() {
  // Indices 0 to 18 cover the 19 table entries and the colour-name slots 0 to 18 one for one.
  for (int i = 0; i <= 18; ++i) {
    const DefaultColour& c = kDefaultColours[static_cast<std::size_t>(i)];
    plt2blk.RED(i) = c.red;
    plt2blk.GREEN(i) = c.green;
    plt2blk.BLUE(i) = c.blue;
    pltcharblk.COLORNAM(i) = padded(c.name, 8);
  }
  // The highest colour index filled by the loop above.
  plt2blk.NCOLHIGH = 18;
  plt2blk.LCOLOR = true;
  plt2blk.WLINE = 0.02f;
  plt2blk.HTEXT = 0.5f;
  plt2blk.ATEXT = 0.0f;
  plt2blk.SSYMB = 0.4f;
  plt2blk.ICOLLINE = 1;
  plt2blk.IFILLSTYLE = 1;
  plt2blk.ICOLFILL = 8;
  plt2blk.IJUSTTEXT = -1;
  plt2blk.IFONTTEXT = 1;
  plt2blk.ICOLTEXT = 1;
  plt2blk.ITYPSYMB = 1;
}
