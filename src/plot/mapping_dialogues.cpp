#include "plot/mapping_dialogues.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/units.h"
#include "math/math.h"

namespace {

const RoutineId kMus2cm1{"mus2cm1             ", " 6.6", "2019-10-02"};
const RoutineId kMus2cm2{"mus2cm2             ", " 7.6", "2019-10-02"};
const RoutineId kMus2cm3{"mus2cm3             ", " 4.5", "2019-10-02"};

const std::string kEquals(42, '=');
const std::string kDashes(42, '-');

void line(const std::string& text) { unit_write_line(iocom.iustdout, " " + text); }

void lines(std::initializer_list<std::string> texts) {
  for (const std::string& text : texts) line(text);
}

void picture_head() { lines({kEquals, "          CONVERSION SET UP               ", kEquals}); }

void current_setup_head() { lines({kEquals, "            Current set up:", kEquals}); }

// The two systems and the arrow between them, for the forms about a
// reference point and of a window.
void wide_arrows() {
  lines({
      "|  cm  |                     |user units|",
      "|  on  | <------------------ |   used   |",
      "| plot |                     | in calls |",
      " ",
      " |xcm|                           |xu|",
      " |   | <------------------------ |  |",
      " |ycm|                           |yu|",
  });
}

// Whether the user wants to alter the values shown.
bool wants_to_alter() {
  bool alter = false;
  int ierr;
  inlogicdef(alter, "Do you want to alter this", alter, ierr);
  return alter;
}

void ask(float& value, const char* name) {
  int ierr;
  inrealdef(value, name, value, ierr);
}

// The refusal of an answer that would leave the mapping without an inverse
// or with coordinates that are not numbers; the question comes again.
void refuse(const RoutineId& id, std::initializer_list<std::string> texts) {
  warninghead(id);
  lines(texts);
  line("===> PLEASE ENTER IT AGAIN");
  warningtail00();
}

// A paper length: zero, or not a finite number, is refused and asked again,
// the last usable value offered.
void ask_length(float& value, const char* name, const RoutineId& id) {
  for (;;) {
    float previous = value;
    ask(value, name);
    if (std::isfinite(value) && value != 0.0f) return;
    refuse(id, {fmt("(a,1x,a,1x,g13.6)", {name, "=", value}), "PAPER LENGTH MUST BE FINITE AND NOT ZERO"});
    value = previous;
  }
}

// The questions common to the forms with a matrix. A scale matrix without
// an inverse (its determinant 0, or not a finite number) is refused and
// asked again.
void ask_offset_and_matrix(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy,
                           const RoutineId& id) {
  ask(xcm0, "xcm0");
  ask(ycm0, "ycm0");
  for (;;) {
    float previous[4] = {xx, yx, xy, yy};
    ask(xx, "xx");
    ask(xy, "xy");
    ask(yx, "yx");
    ask(yy, "yy");
    float matrix[4] = {xx, yx, xy, yy};  // column by column
    float det;
    m22determt(det, matrix);
    if (std::isfinite(det) && det != 0.0f) return;
    refuse(id, {fmt("(a,1x,g13.6)", {"determinant =", det}), "SCALE MATRIX MUST HAVE AN INVERSE"});
    xx = previous[0], yx = previous[1], xy = previous[2], yy = previous[3];
  }
}

}  // namespace

// Shows and lets the user alter a mapping given as matrix and offset.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
  submenuhead(kMus2cm1);
  if (iocom.LWITO(2)) {
    picture_head();
    lines({
        "|  cm  |                   |user units|",
        "|  on  | <---------------- |   used   |",
        "| plot |                   | in calls |",
        " ",
        " |xcm|                         |xu|",
        " |   | <---------------------- |  |",
        " |ycm|                         |yu|",
        " ",
        " |xcm|     |xx   xy|   |xu|   |xcm0|",
        " |   |  =  |       | * |  | + |    |",
        " |ycm|     |yx   yy|   |yu|   |ycm0|",
    });
    current_setup_head();
    const char* row = "(1x,a,3x,a,f7.3,1x,f7.3,a,3x,a,3x,a,f7.3,a)";
    write_fmt(iocom.iustdout, row, {"|xcm|", "|", xx, xy, "|", "|xu|", "|", xcm0, "|"});
    line("|   | = |" + std::string(15, ' ') + "| * |  | + |" + std::string(7, ' ') + "|");
    write_fmt(iocom.iustdout, row, {"|ycm|", "|", yx, yy, "|", "|yu|", "|", ycm0, "|"});
    line(kEquals);
  }
  if (!wants_to_alter()) return;
  ask_offset_and_matrix(xcm0, ycm0, xx, xy, yx, yy, kMus2cm1);
}

// Shows and lets the user alter a mapping given as a matrix about a user
// reference point and the paper place of that point.
void mus2cm2(float& xcm0, float& ycm0, float& xu0, float& yu0, float& xx, float& xy, float& yx, float& yy) {
  submenuhead(kMus2cm2);
  if (iocom.LWITO(2)) {
    picture_head();
    wide_arrows();
    lines({
        " ",
        " |xcm|   |xx   xy|   |xu-xu0|   |xcm0|",
        " |   | = |       | * |      | + |    |",
        " |ycm|   |yx   yy|   |yu-yu0|   |ycm0|",
    });
    current_setup_head();
    const char* row = "(1x,a,a,a,3x,a,f7.3,1x,f7.3,a,3x,a,a,f7.3,a,3x,a,f7.3,a)";
    write_fmt(iocom.iustdout, row, {"|", "xcm", "|", "|", xx, xy, "|", "|", "xu-", xu0, "|", "|", xcm0, "|"});
    line("|   | = |" + std::string(15, ' ') + "| * |" + std::string(10, ' ') + "| + |" + std::string(7, ' ') +
         "|");
    write_fmt(iocom.iustdout, row, {"|", "ycm", "|", "|", yx, yy, "|", "|", "yu-", yu0, "|", "|", ycm0, "|"});
    line(kEquals);
  }
  if (!wants_to_alter()) return;
  ask_offset_and_matrix(xcm0, ycm0, xx, xy, yx, yy, kMus2cm2);
  line("USER COORDINATES xu0, yu0 OF THE POINT ");
  line("THAT WILL BE AT  xcm0,ycm0:");
  ask(xu0, "xu0");
  ask(yu0, "yu0");
}

// Shows and lets the user alter a mapping given as a user window fitted
// into a box on the paper.
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy) {
  submenuhead(kMus2cm3);
  if (iocom.LWITO(2)) {
    int out = iocom.iustdout;
    auto value_line = [out](const char* text, float v) { write_fmt(out, "(1x,a,f9.3)", {text, v}); };
    auto value_pair = [out](const char* t1, float v1, const char* t2, float v2) {
      write_fmt(out, "(2(1x,a,f9.3))", {t1, v1, t2, v2});
    };
    picture_head();
    wide_arrows();
    current_setup_head();
    lines({kDashes, "     1 - USER UNITS IN USER SPACE         ", kDashes});
    value_line("   _|_________________|_  yumax = ", yumax);
    lines({"    |                 |", "    |                 |"});
    value_line("   _|_________________|_  yumin = ", yumin);
    lines({"    |                 |", "  xumin             xumax"});
    write_fmt(out, "(2x,f9.3,9x,f9.3)", {xumin, xumax});
    lines({" ", " user limits:          xu,yu in user units"});
    value_pair(" xumin = ", xumin, " yumin = ", yumin);
    value_pair(" xumax = ", xumax, " yumax = ", yumax);
    lines({kDashes, "     2 - CM UNITS ON PLOT                 ", kDashes});
    lines({"   _|_________________|_  ", "    |                 |  |"});
    value_line("    |                 |  | ylcm = ", ylcm);
    value_line("   _|_________________|_ | _ ycm0 = ", ycm0);
    lines({"    |                 |", "    <---- xlcm -------> "});
    value_line("    |   ", xlcm);
    value_line("  xcm0 = ", xcm0);
    lines({" ", " paper limits:               xcm,ycm in cm"});
    value_pair(" xlcm  = ", xlcm, " ylcm  = ", ylcm);
    value_pair(" xcm0  = ", xcm0, " ycm0  = ", ycm0);
    line(kDashes);
    if (ixy == 1) {
      line("X & Y scale imposed equal");
    } else if (ixy == 0) {
      line("X & Y scale will adjust xlcm & ylcm");
    } else {
      write_fmt(out, "(1x,a,1x,i8,1x,a)", {"WARNING: ixy = ", ixy, " neither 0 nor 1"});
      line("      will have same effect as ixy = 0");
    }
    line(kDashes);
  }
  if (!wants_to_alter()) return;
  ask(xumin, "xumin");
  ask(xumax, "xumax");
  ask(yumin, "yumin");
  ask(yumax, "yumax");
  ask(xcm0, "xcm0");
  ask(ycm0, "ycm0");
  ask_length(xlcm, "xlcm", kMus2cm3);
  ask_length(ylcm, "ylcm", kMus2cm3);
  int ierr;
  inintegvindef(ixy, "Whether X scale = Y scale (0/1) ?", ixy, 0, 1, ierr);
}
