// All plot attributes at once: their defaults at start-up, the device
// state sent to a newly opened plot file, and the attribute menu.
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"
#include "plot/attribute_setters.h"
#include "plot/drawing.h"

namespace {

const RoutineId kSplotattributes{padded("splotattributes", 20), " 1.0", "2020-10-16"};

const std::string kRule(43, '-');

void line(const std::string& text) { unit_write_line(iocom.iustdout, " " + text); }

// A line of the attribute menu: a section title (no answer) or an item
// with its answer and the routine it runs with the setter code. The
// setters fill their scratch value themselves from the code.
struct MenuLine {
  const char* text;
  int answer;
  void (*run)(int code);
};

const MenuLine kMenuLines[] = {
    {"LINE ATTRIBUTES:", 0, nullptr},
    {" thickness ................10", 10, [](int code) { float w = 0.0f; slinewidth(w, code); }},
    {" style ....................11", 11, [](int code) { slinestyle(0, code); }},
    {" color ....................12", 12, [](int code) { int c = 0; slinecolor(c, code); }},
    {"POLYGON FILL ATTRIBUTES:", 0, nullptr},
    {" interior style ...........20", 20, [](int code) { int s = 0; sfillstyle(s, code); }},
    {" interior color ...........21", 21, [](int code) { int c = 0; sfillcolor(c, code); }},
    {"TEXT ATTRIBUTES:", 0, nullptr},
    {" font .....................30", 30, [](int code) { int f = 0; stextfont(f, code); }},
    {" size .....................31", 31, [](int code) { float h = 0.0f; stextsize(h, code); }},
    {" justification ............32", 32, [](int code) { int j = 0; stextalign(j, code); }},
    {" angle ....................33", 33, [](int code) { float a = 0.0f; stextangle(a, code); }},
    {" color ....................34", 34, [](int code) { int c = 0; stextcolor(c, code); }},
    {"SYMBOL ATTRIBUTES:", 0, nullptr},
    {" type .....................40", 40, [](int code) { int t = 0; ssymboltype(t, code); }},
    {" size .....................41", 41, [](int code) { float s = 0.0f; ssymbolsize(s, code); }},
    {"COLOR:", 0, nullptr},
    {" color table ..............50", 50, scolortable},
};

// Every attribute takes its default (with its dialogue on 4), the colour
// table first; the device state follows in send_device_state.
void set_defaults(int code) {
  scolortable(code);
  slinestyle(0, code);
  int icol = 0, just = 0, istyle = 0, itype = 0;
  float deg = 0.0f, size = 0.0f;
  slinecolor(icol, code);
  stextalign(just, code);
  stextangle(deg, code);
  stextcolor(icol, code);
  sfillcolor(icol, code);
  sfillstyle(istyle, code);
  ssymbolsize(size, code);
  ssymboltype(itype, code);
}

// The attributes that are device state: set on 4 and 5, sent on 7.
void send_device_state(int code) {
  float w = 0.0f, h = 0.0f;
  int ifont = 0;
  slinewidth(w, code);
  stextsize(h, code);
  stextfont(ifont, code);
}

void show_menu(bool stored) {
  submenuhead(kSplotattributes);
  if (!iocom.LWITO(2)) return;
  line(kRule);
  line("         SETTING PLOT ATTRIBUTES");
  line(kRule);
  line("GET SETTINGS");
  write_fmt(iocom.iustdout, "(1x,a,1x,l1)", {" from currently stored..... 1", stored});
  write_fmt(iocom.iustdout, "(1x,a,1x,l1)", {" from initialisation....... 1", !stored});
  line(kRule);
  for (const MenuLine& m : kMenuLines) line(m.text);
  line(kRule);
  line("EXIT THIS SET UP  .........99");
  menutail();
}

// The menu, until 99. Each item runs with 2 (start from the stored value)
// or, once the initial parameters are chosen, 4 (start from the default).
void attribute_menu() {
  bool stored = true;
  for (;;) {
    show_menu(stored);
    int choice = 0;
    int ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    if (choice == 1) inlogicdef(stored, "whether to use current(1) or initial(0) parameters", stored, ierr);
    for (const MenuLine& m : kMenuLines)
      if (m.run && m.answer == choice) m.run(stored ? 2 : 4);
  }
}

}  // namespace

void splotattributes(int inter) {
  if (inter == 7 && !iocom.lplotopen) {
    errorhead(kSplotattributes);
    line("TRYING TO PROPAGATE PLOT ATTRIBUTES");
    line(" WITH CLOSED PLOT FILE");
    line("===> NO ACTION");
    errortail00();
    return;
  }
  const bool initialising = inter == 4 || inter == 5;
  if (initialising || inter == 7) {
    submenuhead(kSplotattributes);
    line(initialising ? "INITIALIZING PLOT ATTRIBUTESS" : "UPDATING PLOT ATTRIBUTESS");
  }
  if (initialising) set_defaults(inter);
  if (initialising || inter == 7) send_device_state(inter);
  if (inter % 2 == 0) attribute_menu();
}
