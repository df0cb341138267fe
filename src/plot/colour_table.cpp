// The colour table: the 19 colour slots with their names and red, green
// and blue percentages, the number of colours in use, and their menus.
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/interval_checks.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"
#include "plot/attribute_setters.h"
#include "plot/attributes.h"
#include "plot/colour_file.h"
#include "plot/plot_state.h"

namespace {

const RoutineId kScolortable{"scolortable", " 1.6", "2020-10-14"};
const RoutineId kScolornb{padded("scolornb", 20), " 1.6", "2020-10-14"};
const RoutineId kScolorrgb{padded("scolorgb", 20), " 3.1", "2024-02-13"};

// Colour indices run from 0 to this value, so the table has 19 slots; every loop and range check
// here stops at 18, the upper bound of the colour arrays.
constexpr int kHighestColour = 18;
// Names are handled in 25 characters and stored in 8.
constexpr std::size_t kNameLength = 25;
constexpr std::size_t kStoredNameLength = 8;

const std::string kRule(43, '-');

void line(const std::string& text) { unit_write_line(iocom.iustdout, " " + text); }

// A label and an integer in `width` columns, after one blank.
void number_line(const std::string& label, int value, int width) {
  write_fmt(iocom.iustdout, "(1x,a,1x,i" + std::to_string(width) + ")", {label, value});
}

// Used by scolornb and scolorrgb for any code outside 0 to 5: the warning frame is shown and the
// caller returns before touching the record.
void refuse_code(const RoutineId& id, int inter) {
  warninghead(id);
  number_line("inter =", inter, 3);
  line("Accepted range = [0,5]");
  line("===> NO ACTION");
  warningtail00();
}

// A number of colours above 18 or below 1 is reported and replaced.
void check_colour_count(int& icol) {
  // A count already in 1 to 18 passes silently; for example 25 becomes 18 and 0 or -3 becomes 1,
  // each with a warning.
  if (icol >= 1 && icol <= kHighestColour) return;
  warninghead(kScolornb);
  number_line("trying to set nb of color  =", icol, 3);
  if (icol > kHighestColour) {
    number_line("max nb of color  =", kHighestColour, 3);
    icol = kHighestColour;
  } else {
    line("min nb of color  = 1");
    icol = 1;
  }
  number_line("===> RESET nb of color =", icol, 3);
  warningtail00();
}

// The dialogue of the number of colours; true when left to apply icol.
bool colour_count_dialogue(int& icol) {
  // The menu is redrawn after every answer until 98 or 99; the default answer 99 means an empty
  // reply applies the shown count, and any unknown choice just redraws.
  for (;;) {
    submenuhead(kScolornb);
    line("SETTING THE NUMBER OF COLORS:");
    line(kRule);
    number_line("max nb of colors ................", kHighestColour, 3);
    number_line("current nb of colors ............", plt2blk.NCOLHIGH, 3);
    number_line("new nb of colors to apply .....10", icol, 3);
    line(kRule);
    line("CANCEL AND EXIT ...............98");
    line("UPDATE AND EXIT ...............99");
    menutail();
    int choice = 0;
    int ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    // Choice 10 asks within 1 to 18, offering the pending icol, so a count out of range cannot
    // leave this dialogue.
    if (choice == 10) inintegvindef(icol, "new nb of colors", icol, 1, kHighestColour, ierr);
    if (choice == 98) return false;
    if (choice == 99) return true;
  }
}

// Stores the number of colours; a lowered number brings the stored line,
// fill and text colours into the new range through their setters.
void store_colour_count(int icol, int inter) {
  // Only a count of exactly 1 turns colour output off, making a black-and-white plot.
  plt2blk.LCOLOR = icol != 1;
  // The note appears on the dialogue codes and on 5, the initialising code; codes 1 and 3 store
  // without a word.
  if (inter % 2 == 0 || inter == 5)
    write_fmt(iocom.iustdout, "(1x,a,1x,i3,1x,a)",
              {"NB of colors =", icol, plt2blk.LCOLOR ? "==> Color plot" : "==> Black & White plot"});
  // Taken before NCOLHIGH is overwritten, since the comparison needs the old count.
  const bool lowered = icol < plt2blk.NCOLHIGH;
  plt2blk.NCOLHIGH = icol;
  if (!lowered) return;
  line("The nb of colors has been reduced");
  line("==> checking current set up versus new max");
  // Each setter hands back its stored colour (code 3) and stores it again (code 1), whose index
  // check now runs against the new NCOLHIGH; this must follow the assignment above.
  for (void (*setter)(int&, int) : {slinecolor, sfillcolor, stextcolor}) {
    int colour = 0;
    setter(colour, 3);
    setter(colour, 1);
  }
  line("==> checking done");
}

// One row of percentages: each after one blank in 6 columns, one blank
// and "|".
FmtItems percentages(float red, float green, float blue) { return {red, "|", green, "|", blue, "|"}; }

// The dialogue of one colour; true when left to apply the new setting.
bool colour_dialogue(int icol, std::string& name, float& red, float& green, float& blue) {
  int out = iocom.iustdout;
  for (;;) {
    // Loops until 98 or 99; choice 20 edits the pending name and 30 asks all three components
    // within 0 to 100, and nothing reaches the record until the caller applies it.
    submenuhead(kScolorrgb);
    line("               SETTING COLOR               ");
    line(kRule);
    number_line("max nb of colors ... =", kHighestColour, 3);
    number_line("current nb of colors =", plt2blk.NCOLHIGH, 3);
    line(kRule);
    number_line("MODIFYING SETTING FOR COLOR INDEX =", icol, 3);
    line(kRule);
    line("Color name:");
    line("current = " + pltcharblk.COLORNAM(icol));
    line("new     = " + name);
    line("change new name........................20");
    line(std::string(41, '-'));
    line("RGB components:");
    write_fmt(out, "(1x,7x,a,3(1x,a6,1x,a))", {"|", "red%", "|", "green%", "|", "blue%", "|"});
    FmtItems stored = percentages(plt2blk.RED(icol), plt2blk.GREEN(icol), plt2blk.BLUE(icol));
    stored.insert(stored.begin(), {"current", "|"});
    write_fmt(out, "(1x,a,a,3(1x,f6.1,1x,a))", stored);
    FmtItems given = percentages(red, green, blue);
    given.insert(given.begin(), {"new", "|"});
    write_fmt(out, "(1x,a7,a,3(1x,f6.1,1x,a))", given);
    line("change new rgb setting ................30");
    line(kRule);
    line("DO NOT APPLY NEW SETTINGS AND EXIT ....98");
    line("APPLY NEW SETTINGS AND EXIT ...........99");
    menutail();
    int choice = 0;
    int ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 20) {
      // A copy is offered as the default because name itself receives the answer.
      std::string offered = name;
      inchardef(name, "new color name", offered, ierr);
    } else if (choice == 30) {
      inrealvindef(red, "red component (%)", red, 0.0f, 100.0f, ierr);
      inrealvindef(green, "green component (%)", green, 0.0f, 100.0f, ierr);
      inrealvindef(blue, "blue component (%)", blue, 0.0f, 100.0f, ierr);
    } else if (choice == 98) {
      return false;
    } else if (choice == 99) {
      return true;
    }
  }
}

// The default table: 18 colours in use, each colour stored silently.
void initialise_table() {
  // The count is raised to 18 before the loop so that scolorrgb accepts every index up to 18; its
  // range check is against NCOLHIGH.
  submenuhead(kScolortable);
  line("INITIALIZING COLOR TABLE WITH 19 COLORS");
  line("0/1         : BKG,WHITE / FRG,BLACK");
  line("2/3/4/5/6/7 : R/G/B/C/M/Y");
  line("8/9/10/11/12: GREY 20/30/40/50/70 %");
  line("13/14/15    : Orange/C Green/S Green");
  line("16/17/18    : Azure/Violet/Pink");
  int count = kHighestColour;
  scolornb(count, 1);
  for (int i = 0; i <= kHighestColour; ++i) {
    const DefaultColour& c = kDefaultColours[static_cast<std::size_t>(i)];
    // Names are widened to the 25-character working length; scolorrgb then keeps the first 8.
    std::string name = padded(c.name, kNameLength);
    float red = c.red, green = c.green, blue = c.blue;
    scolorrgb(i, name, red, green, blue, 1);
  }
}

void show_table_menu() {
  int out = iocom.iustdout;
  submenuhead(kScolortable);
  line("SETTING COLOR TABLE");
  line(kRule);
  number_line("Current nb of colors:", plt2blk.NCOLHIGH, 4);
  line(kRule);
  write_fmt(out, "(1x,a,a,a,a10,a,3(1x,a6,1x,a))",
            {"|", "index", "|", "name", "|", "red%", "|", "green%", "|", "blue%", "|"});
  // The second bound keeps the index inside the arrays even if NCOLHIGH were above 18.
  for (int i = 0; i <= plt2blk.NCOLHIGH && i <= kHighestColour; ++i) {
    FmtItems row = percentages(plt2blk.RED(i), plt2blk.GREEN(i), plt2blk.BLUE(i));
    row.insert(row.begin(), {"|", i, "|", pltcharblk.COLORNAM(i), "|"});
    write_fmt(out, "(1x,a,1x,i3,1x,a,a10,a,3(1x,f6.1,1x,a))", row);
  }
  line(kRule);
  number_line("change nb of colors ..........100", plt2blk.NCOLHIGH, 4);
  line("set 1 rgb color ..............200");
  line("read color table from file ...300");
  line(kRule);
  line("EXIT ..........................99");
  menutail();
}

// The colour table menu, until 99.
void table_menu() {
  // The colour table file named last, offered again at the next reading.
  std::string fname(kNameLength, ' ');
  for (;;) {
    show_table_menu();
    int choice = 0;
    int ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    CommandScope command;
    if (choice == 100) {
      int count = 0;
      scolornb(count, 2);
    } else if (choice == 200) {
      int icol = 0;
      // The index is limited to the colours in use; the blank name and zero components below are
      // only placeholders, since code 2 loads the stored values before the dialogue.
      inintegvin1(icol, "index of color to modify", 0, plt2blk.NCOLHIGH, ierr);
      std::string name(kNameLength, ' ');
      float red = 0.0f, green = 0.0f, blue = 0.0f;
      scolorrgb(icol, name, red, green, blue, 2);
    } else if (choice == 300) {
      // fname lives across iterations, so the file named last is offered again.
      read_colour_file(kScolortable, fname);
    } else if (choice == 99) {
      return;
    }
  }
}

}  // namespace

// No code is refused here: 4 and 5 reset the table, any even code (including a negative one) then
// opens the menu, and the other odd codes do nothing.
void scolortable(int inter) {
  if (inter == 4 || inter == 5) initialise_table();
  if (inter % 2 == 0) table_menu();
}

void scolornb(int& icol, int inter) {
  if (inter == 0 || inter == 1) {
    check_colour_count(icol);
  } else if (inter == 2 || inter == 3) {
    icol = plt2blk.NCOLHIGH;
  } else if (inter == 4 || inter == 5) {
    // Codes 4 and 5 start from four colours, written into the record at once, before the dialogue
    // and before store_colour_count compares against the old count.
    icol = 4;
    plt2blk.NCOLHIGH = 4;
    plt2blk.LCOLOR = true;
    submenuhead(kScolornb);
    number_line("INITIALIZING NUMBER OF COLORS TO:", 4, 3);
  } else {
    refuse_code(kScolornb, inter);
    return;
  }
  // Even codes go through the dialogue, and cancelling returns without storing; code 3 reaches the
  // store with the stored count, so it only recomputes LCOLOR.
  if (inter % 2 == 0 && !colour_count_dialogue(icol)) return;
  store_colour_count(icol, inter);
}

void scolorrgb(int icol, std::string& name, float& red, float& green, float& blue, int inter) {
  // The index is checked against the colours in use before the code, so an index out of range is
  // refused even on code 3 and nothing is handed back.
  if (icol < 0 || icol > plt2blk.NCOLHIGH) {
    errorhead(kScolorrgb);
    number_line("trying to set color nb =", icol, 3);
    write_fmt(iocom.iustdout, "(1x,a,i3,a)", {"When color index range = [0,", plt2blk.NCOLHIGH, "]"});
    line("===> NO ACTION");
    errortail00();
    return;
  }
  int ierr = 0;
  if (inter == 0 || inter == 1) {
    // Each component is checked against 0 to 100, reported under this routine's name.
    crevin3(red, 0.0f, 100.0f, "red (%)", kScolorrgb.name, 10, ierr);
    crevin3(green, 0.0f, 100.0f, "green (%)", kScolorrgb.name, 10, ierr);
    crevin3(blue, 0.0f, 100.0f, "blue (%)", kScolorrgb.name, 10, ierr);
  } else if (inter == 2 || inter == 3) {
    red = plt2blk.RED(icol);
    green = plt2blk.GREEN(icol);
    blue = plt2blk.BLUE(icol);
    // The stored 8-character name is padded to the caller's string length, so a 25-character
    // buffer receives it followed by blanks.
    name = padded(pltcharblk.COLORNAM(icol), name.size());
  } else if (inter == 4 || inter == 5) {
    submenuhead(kScolorrgb);
    write_fmt(iocom.iustdout, "(1x,a,1x,i3,1x,a)", {"INITIALIZING Color nb =", icol, "as 50% Grey"});
    // The default of a single slot is 50% grey, not its entry in the default table.
    red = green = blue = 50.0f;
    name = padded("50% Grey", name.size());
  } else {
    refuse_code(kScolorrgb, inter);
    return;
  }
  // Code 3 also reaches the stores below and writes the same values back unchanged.
  if (inter % 2 == 0 && !colour_dialogue(icol, name, red, green, blue)) return;
  plt2blk.RED(icol) = red;
  plt2blk.GREEN(icol) = green;
  plt2blk.BLUE(icol) = blue;
  // Only the first 8 characters are kept, blank-padded to 8.
  pltcharblk.COLORNAM(icol) = padded(name, kStoredNameLength);
}
