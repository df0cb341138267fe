/*
 * Sets up and draws the single 2-D box kept in the axis store (axisblk7a and axisblk7b). s1bx2d
 * copies the caller's settings into a BoxWork, or replaces them with the stored box or with
 * defaults depending on setter_code(inter). It lets the user edit them through a menu when that
 * code is even, then writes the result both to the store and back into the caller's arguments.
 * d1bx2d reads the stored box and passes the bounds and annotation of its two axes, its zero-line
 * flag and its four border types to usbax6. Reading or drawing needs a stored box whose two axis
 * numbers lie in 1 to MAXAXIS.
 */
#include <string>

#include "axes/axes.h"
#include "axes/axis_settings.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

// Names the routine in the header lines of the error and menu frames it opens.
const RoutineId kS1bx2d{"s1bx2d     ", " 1.4", "2012-05-09"};
const RoutineId kD1bx2d{"d1bx2d", " 2.1", "2012-05-09"};

// The working values of one call of s1bx2d; the label keeps the caller's
// length.
struct BoxWork {
  // Axis numbers of x and y, border types of the left, right, bottom and top sides (stored as
  // IBBORDER 1 to 4), then the clipping and zero-line flags as 0 or 1.
  int ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero;
  std::string label;
};

void text_line(const std::string& text) { write_fmt(iocom.iustdout, "(1x,a)", {text}); }
// Prints the text, a space and the value in a four-character field.
void integer_line(const std::string& text, int value) { write_fmt(iocom.iustdout, "(1x,a,1x,i4)", {text, value}); }
// Prints a line of n dashes; 43 matches the width of the menu entries.
void rule(int n) { text_line(std::string(static_cast<std::size_t>(n), '-')); }

// Only box 1 exists; another number is reported and nothing is done.
bool box_number_ok(int nbox, const std::string& trying, const RoutineId& id) {
  // The box is accepted only when nbox equals MAXBOX.
  if (nbox == MAXBOX) return true;
  errorhead(id);
  integer_line(trying, nbox);
  integer_line("max box nb =", MAXBOX);
  text_line("===> NO ACTION");
  errortail00();
  return false;
}

// A box still in its start state (axis numbers 0) has nothing to read or
// draw: it is reported and nothing is done.
bool box_set_up(int nbox, const std::string& trying, const RoutineId& id) {
  const auto& a = axisblk7a;
  auto valid = [](int k) { return k >= 1 && k <= MAXAXIS; };
  if (valid(a.IBXAXIS) && valid(a.IBYAXIS)) return true;
  errorhead(id);
  integer_line(trying, nbox);
  integer_line("box x axis nb =", a.IBXAXIS);
  integer_line("box y axis nb =", a.IBYAXIS);
  text_line("BOX NOT SET UP");
  text_line("===> NO ACTION");
  errortail00();
  return false;
}

// A caller's axis number outside 1 to 15 is reported and replaced.
void check_axis_number(int& iaxis, int reset) {
  if (iaxis >= 1 && iaxis <= MAXAXIS) return;
  errorhead(kS1bx2d);
  integer_line("trying to set axis nb =", iaxis);
  integer_line("max axis nb =", MAXAXIS);
  // s1bx2d falls back to axis 1 for x and axis 2 for y.
  iaxis = reset;
  integer_line("===> RESET axis nb =", iaxis);
  errortail00();
}

void axis_list() {
  rule(43);
  text_line("Available axes:");
  text_line("label: nb");
  rule(43);
  // Lists every axis by label and number so the user can pick one at choices 10 and 20.
  for (int k = 1; k <= MAXAXIS; ++k) integer_line(axisblk7b.WALAB(k), k);
  rule(43);
}

void border_type_list() {
  rule(43);
  text_line("Border types:");
  text_line("line+tics+ticmarks+axelabel.......1");
  text_line("line+tics+ticmarks................2");
  text_line("line+tics.........................3");
  text_line("line..............................4");
  text_line("nothing...........................5");
  rule(43);
}

void box_menu_body(const BoxWork& w, int nbox) {
  submenuhead(kS1bx2d);
  integer_line("SETTING BOX #", nbox);
  rule(43);
  text_line("X axis label: " + axisblk7b.WALAB(w.ixax));
  // The menu code ends the dotted text, followed by the current value.
  integer_line("X axis nb........................10", w.ixax);
  text_line("X axis params ...................11");
  rule(35);
  text_line("Y axis label: " + axisblk7b.WALAB(w.iyax));
  integer_line("Y axis nb........................20", w.iyax);
  text_line("Y axis params ...................21");
  rule(43);
  text_line("Border types:");
  integer_line("left ............................30", w.ibl);
  integer_line("right ...........................31", w.ibr);
  integer_line("bottom ..........................32", w.ibb);
  integer_line("top .............................33", w.ibt);
  rule(43);
  text_line("Box label   : " + w.label);
  integer_line("Clipping ........................40", w.iclip);
  integer_line("X=0 & Y=0 mark line .............50", w.izero);
  text_line("Change box label ................60");
  rule(43);
  text_line("EXIT.............................99");
  menutail();
}

// The settings dialogue of one axis of the box; it stores into the axis
// store at once.
void edit_box_axis(int iaxis) {
  // These receive what s1axis returns by reference and are dropped when the function returns.
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab(AXIS_LABEL_LEN, ' ');
  int nawdig = 0, nasubint = 0;
  s1axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, iaxis, 2);
}

// The box menu, until 99; it changes only the working values, except for
// the axis settings (11 and 21).
void box_menu(BoxWork& w, int nbox) {
  for (;;) {
    box_menu_body(w, nbox);
    // 99 is offered as the default answer, which leaves the menu.
    int choice = 99, ierr;
    inintegdef(choice, "your choice", 99, ierr);
    auto border = [&ierr](int& value, const std::string& prompt) {
      border_type_list();
      // Border types are limited to 1 to 5, with the current type as the default.
      inintegvindef(value, prompt, value, 1, 5, ierr);
    };
    switch (choice) {
      case 10:
        axis_list();
        inintegvindef(w.ixax, "X axis nb", w.ixax, 1, MAXAXIS, ierr);
        break;
      case 11: edit_box_axis(w.ixax); break;
      case 20:
        axis_list();
        inintegvindef(w.iyax, "Y axis nb", w.iyax, 1, MAXAXIS, ierr);
        break;
      case 21: edit_box_axis(w.iyax); break;
      case 30: border(w.ibl, "left border type"); break;
      case 31: border(w.ibr, "right border type"); break;
      case 32: border(w.ibb, "bottom border type"); break;
      case 33: border(w.ibt, "top border type"); break;
      case 40: inintegvindef(w.iclip, "clipping (0/1)", w.iclip, 0, 1, ierr); break;
      case 50: inintegvindef(w.izero, "draw X=0 & Y=0 lines (0/1)", w.izero, 0, 1, ierr); break;
      case 60: inchardef(w.label, "box label", w.label, ierr); break;
      case 99: return;
      // Any unknown choice only redraws the menu.
      default: break;
    }
  }
}

}  // namespace

void s1bx2d(int& ixax, int& iyax, int& ibl, int& ibr, int& ibb, int& ibt, int& iclip, int& izero,
            std::string& label, int nbox, int inter) {
  if (!box_number_ok(nbox, "trying to set box nb =", kS1bx2d)) return;
  auto& a = axisblk7a;
  BoxWork w{ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label};
  // Codes 2 and 3 start from the stored box, codes 4 and 5 from defaults, and any other code from
  // the caller's values after their axis numbers are checked.
  int code = setter_code(inter);
  if (code == 2 || code == 3) {
    if (!box_set_up(nbox, "trying to get box nb =", kS1bx2d)) return;
    // The stored label is padded or cut to the caller's label length, so the label the caller gets
    // back keeps its size.
    w = {a.IBXAXIS,     a.IBYAXIS, a.IBBORDER(1), a.IBBORDER(2), a.IBBORDER(3), a.IBBORDER(4),
         a.IBCLIP,      a.IBZERO,  padded(axisblk7b.BOXLABEL, label.size())};
  } else if (code == 4 || code == 5) {
    submenuhead(kS1bx2d);
    integer_line("INITIALIZING BOX NB", nbox);
    // Defaults: axis 1 against axis 2, every side fully annotated (type 1), no clipping, no zero
    // lines.
    w = {1, 2, 1, 1, 1, 1, 0, 0, padded("Generic box", label.size())};
  } else {
    check_axis_number(w.ixax, 1);
    check_axis_number(w.iyax, 2);
  }
  // Only an even code opens the menu; an odd code applies the values without dialogue.
  if (code % 2 == 0) box_menu(w, nbox);

  // Every path that passes the checks ends here, so the store and the caller's arguments hold the
  // same settings, except that the stored label is padded to BOX_LABEL_LEN.
  a.IBXAXIS = w.ixax;
  a.IBYAXIS = w.iyax;
  a.IBBORDER(1) = w.ibl;
  a.IBBORDER(2) = w.ibr;
  a.IBBORDER(3) = w.ibb;
  a.IBBORDER(4) = w.ibt;
  a.IBCLIP = w.iclip;
  a.IBZERO = w.izero;
  axisblk7b.BOXLABEL = padded(w.label, BOX_LABEL_LEN);
  ixax = w.ixax;
  iyax = w.iyax;
  ibl = w.ibl;
  ibr = w.ibr;
  ibb = w.ibb;
  ibt = w.ibt;
  iclip = w.iclip;
  izero = w.izero;
  label = w.label;
}

void d1bx2d(int nbox) {
  if (!box_number_ok(nbox, "trying to draw box nb =", kD1bx2d)) return;
  if (!box_set_up(nbox, "trying to draw box nb =", kD1bx2d)) return;
  auto& a = axisblk7a;
  const auto& b = axisblk7b;
  // The indices of the box's axes in the per-axis arrays of the store.
  int ix = a.IBXAXIS;
  int iy = a.IBYAXIS;
  // usbax6 takes the borders as top, bottom, left, right, which are IBBORDER 4, 3, 1 and 2.
  usbax6(a.USA1(ix), a.USA2(ix), a.USA1(iy), a.USA2(iy), a.WAU1(ix), a.WAU2(ix), a.WAUD(ix), b.WALAB(ix),
         a.NAWDIG(ix), a.WALAS(ix), a.NASUBINT(ix), a.NLABINTK(ix), a.WAU1(iy), a.WAU2(iy), a.WAUD(iy), b.WALAB(iy),
         a.NAWDIG(iy), a.WALAS(iy), a.NASUBINT(iy), a.NLABINTK(iy), a.IBZERO, a.IBBORDER(4), a.IBBORDER(3),
         a.IBBORDER(1), a.IBBORDER(2));
}
