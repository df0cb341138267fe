/*
 * Runs the console dialogues that edit axis settings: the menu of one axis over an AxisWork, the
 * link menu of one axis, and the menu over all 15 axes. Each menu loops: it opens its frame, shows
 * the body only when iocom.LWITO(2) is set, reads a choice offered with 99 as default, and returns
 * on 99. Any choice it does not know just shows the menu again. The one-axis and link menus change
 * the caller's values in place and store nothing themselves. The all-axes menu stores through
 * s1axuswdtyp and s1axis1 with code 2, which open the other two menus and then write the store.
 */
#include <string>

#include "axes/axes.h"
#include "axes/axis_settings.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/units.h"

namespace {

void text_line(const std::string& text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }
void integer_line(const std::string& text, int value) { write_fmt(iocom.iustdout, "(1x,a,1x,i4)", {text, value}); }
void real_item(const std::string& text, float value) { write_fmt(iocom.iustdout, "(1x,a,1x,f9.3)", {text, value}); }
void general_line(const std::string& text, float value) {
  write_fmt(iocom.iustdout, "(1x,a,1x,g13.6)", {text, value});
}
void rule(int n) { text_line(std::string(static_cast<std::size_t>(n), '-')); }

// The choice starts at 99 and 99 is also the default offered, so taking the default leaves the
// menu instead of picking an item.
int ask_choice() {
  int choice = 99, ierr;
  inintegdef(choice, "your choice", 99, ierr);
  return choice;
}

// The current value is passed as the prompt's default; the error flag is read nowhere.
void ask_real(float& value, const std::string& prompt) {
  int ierr;
  inrealdef(value, prompt, value, ierr);
}

void ask_integer(int& value, const std::string& prompt) {
  int ierr;
  inintegdef(value, prompt, value, ierr);
}

// The drawing numbers every nlabintk-th tick, so a step below 1 would
// divide by zero: it is refused and the value shown is kept.
void ask_label_step(int& nlabintk, const RoutineId& id) {
  // Asking into a copy lets a refused step leave nlabintk untouched, and lets the warning show
  // both the refused value and the kept one.
  int step = nlabintk;
  ask_integer(step, "nb of tics intervals for label");
  if (step >= 1) {
    nlabintk = step;
    return;
  }
  warninghead(id);
  integer_line("trying to set nb of tics intervals for label =", step);
  text_line("MUST BE 1 OR MORE");
  integer_line("==> KEEPING", nlabintk);
  warningtail00();
}

void axis_menu_body(const AxisWork& w, int iaxis, bool linked, bool with_label_step) {
  text_line("Sizes:");
  integer_line("max nb of axis    =", MAXAXIS);
  integer_line("axis label length =", AXIS_LABEL_LEN);
  rule(43);
  integer_line("SETTING UP AXIS #", iaxis);
  rule(13);
  // With link type 1 the stored user bounds are taken from the annotation bounds, so items 1 and 2
  // are hidden; axis_menu also skips those choices.
  if (linked) {
    text_line("user space = annotation");
  } else {
    text_line("user space:");
    real_item("initial value ....................1", w.usa1);
    real_item("final   value ....................2", w.usa2);
    rule(13);
    text_line("annotation:");
  }
  real_item("initial value ...................20", w.wau1);
  real_item("final   value ...................21", w.wau2);
  real_item("increment .......................22", w.waud);
  real_item("size in cm ......................23", w.walas);
  integer_line("nb of digits after dec. point ...24", w.nawdig);
  integer_line("nb of subtics intervals..........25", w.nasubint);
  text_line("axis label ......................26 " + w.walab);
  if (with_label_step) integer_line("nb of tics intervals for label ..27", w.nlabintk);
  rule(43);
  text_line("EXIT.............................99");
  menutail();
}

void link_menu_body(int itype, float scale, int iaxis) {
  integer_line("SETTING UP AXIS #", iaxis);
  integer_line("max nb of axis  =", MAXAXIS);
  rule(43);
  text_line(itype == 1 ? "user space = annotation" : "user space and annotations independent");
  integer_line("user space versus annotations ...10", itype);
  general_line("annotations/user scaling  .......20", scale);
  rule(43);
  text_line("EXIT.............................99");
  menutail();
}

// The labels are read from the store each time the menu is shown, so an axis edited from this menu
// shows its new label at once; each label is written in a 20-wide field.
void all_axes_menu_body() {
  text_line("AXIS SET UP");
  rule(43);
  write_fmt(iocom.iustdout, "(1x,a10,18x,a7)", {"axis label", "axis nb"});
  rule(35);
  for (int k = 1; k <= MAXAXIS; ++k)
    write_fmt(iocom.iustdout, "(1x,a20,1x,a,i2)", {axisblk7b.WALAB(k), std::string(12, '.'), k});
  rule(43);
  text_line("Go through all axes.............100");
  text_line("EXIT.............................99");
  menutail();
}

// One axis edited from the axis menu, from its stored values; the result is
// stored before the menu shows the labels again.
void edit_axis(int iaxis, bool with_link) {
  // The link is edited and stored first, so that the settings call below already stores the user
  // bounds under the new link type.
  if (with_link) {
    int itype = 0;
    float scale = 1.0f;
    s1axuswdtyp(itype, scale, iaxis, 2);
  }
  // These starting values never reach the store: code 2 replaces each of them with the stored
  // value before the menu opens. The 30-blank label makes the stored label come back at its full
  // store length.
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab(AXIS_LABEL_LEN, ' ');
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 2);
}

}  // namespace

void axis_menu(AxisWork& w, int iaxis, bool with_label_step, const RoutineId& id) {
  for (;;) {
    bool linked = axisblk7a.IUSWDTYP(iaxis) == 1;
    submenuhead(id);
    if (iocom.LWITO(2)) axis_menu_body(w, iaxis, linked, with_label_step);
    int choice = ask_choice();
    if (choice == 99) return;
    // Under link type 1, set_axis discards the working user bounds, so editing them here would
    // have no effect.
    if ((choice == 1 || choice == 2) && linked) continue;
    int ierr;
    switch (choice) {
      case 1: ask_real(w.usa1, "user initial value"); break;
      case 2: ask_real(w.usa2, "user final value"); break;
      case 20: ask_real(w.wau1, "annotation initial value"); break;
      case 21: ask_real(w.wau2, "annotation final value"); break;
      case 22: ask_real(w.waud, "annotation increment"); break;
      case 23: ask_real(w.walas, "annotation size in cm"); break;
      case 24: ask_integer(w.nawdig, "nb of digits after dec. point"); break;
      case 25: ask_integer(w.nasubint, "nb of intervals between tics"); break;
      case 26: inchardef(w.walab, "axis label", w.walab, ierr); break;
      // The menu of s1axis has no item 27 and its caller has no such value, so the choice is
      // ignored there.
      case 27:
        if (with_label_step) ask_label_step(w.nlabintk, id);
        break;
      default: break;
    }
  }
}

void link_menu(int& itype, float& scale, int iaxis, const RoutineId& id) {
  for (;;) {
    // This check runs at the top of every pass, and any change to the scaling is followed by
    // another pass before 99 can be read. The scaling handed back is therefore never 0, which link
    // type 2 divides by.
    if (scale == 0.0f) {
      warninghead(id);
      general_line("trying to set wd/us scaling =", scale);
      scale = 1.0f;
      general_line("==> RESET SCALING =", scale);
      warningtail00();
    }
    submenuhead(id);
    if (iocom.LWITO(2)) link_menu_body(itype, scale, iaxis);
    int choice = ask_choice();
    if (choice == 99) return;
    if (choice == 10) {
      text_line("link between user units and annotations:");
      text_line("annotation & user independent ....0");
      text_line("annotation = user ................1");
      text_line("annotation = user * scale ........2");
      int ierr;
      // The answer is asked within 0 to 2, the link types that set_axis distinguishes.
      inintegvindef(itype, "your choice (0-2)", itype, 0, 2, ierr);
    } else if (choice == 20) {
      ask_real(scale, "annotation/user scaling");
    }
  }
}

void all_axes_menu(bool with_link, const RoutineId& id) {
  for (;;) {
    submenuhead(id);
    if (iocom.LWITO(2)) all_axes_menu_body();
    int choice = ask_choice();
    if (choice == 99) return;
    // Numbers 1 to 15 edit one axis, and 100 edits all of them in order, each through its own
    // menus. Any other number shows the menu again.
    if (choice >= 1 && choice <= MAXAXIS) {
      edit_axis(choice, with_link);
    } else if (choice == 100) {
      for (int k = 1; k <= MAXAXIS; ++k) edit_axis(k, with_link);
    }
  }
}
