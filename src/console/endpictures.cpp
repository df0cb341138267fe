/*
 * Prints small text pictures on the standard output unit, each with blank lines around it and
 * shifted right by its own indent. Every picture routine hands its rows to write_picture, which
 * builds one edit format per row from the indent. The happy and sorry faces share one table of 18
 * rows; sorryface works on a copy and replaces two rows, so the table itself never changes.
 */
#include "console/endpictures.h"

#include <array>
#include <span>
#include <string>

#include "console/format.h"
#include "console/iocom.h"
#include "console/restrict_warning.h"

namespace {

// A blank line, each row after its indent, a blank line.
void write_picture(int indent, std::span<const char* const> rows) {
  // Each row is written with the format (Nx,a) built from the indent: N blanks, then the row
  // unchanged.
  int out = iocom.iustdout;
  // A blank followed by a blank item gives an empty-looking line, written again after the last
  // row.
  write_fmt(out, "(1x,a)", {" "});
  // GCC 12 wrongly warns of an overlap here (see console/restrict_warning.h).
  BEGIN_NO_WRONG_RESTRICT_WARNING
  for (const char* row : rows) write_fmt(out, "(" + std::to_string(indent) + "x,a)", {row});
  END_NO_WRONG_RESTRICT_WARNING
  write_fmt(out, "(1x,a)", {" "});
}

const std::array<const char*, 18> kHappyRows = {
      "            &&&&&&&&&&&&            ",
      "        &&                &&        ",
      "     &&                      &&     ",
      "   &&                          &&   ",
      "  &&                            &&  ",
      " &&                              && ",
      " &        &&&          &&&        & ",
      "&&        &&&          &&&        &&",
      "&&                                &&",
      "&&                                &&",
      "&&                                &&",
      " &     &&                  &&     & ",
      " &&      &&&            &&&      && ",
      "  &&        &&&&&&&&&&&&        &&  ",
      "   &&                          &&   ",
      "     &&                      &&     ",
      "        &&                &&        ",
      "            &&&&&&&&&&&&            ",
};

}  // namespace

void carmag33() {
  // A 3 by 3 square of 1 to 9 in which each row, column and diagonal sums to 15, for example
  // 8+1+6, 8+3+4 and 8+5+2.
  static const char* const rows[] = {
      "-------------",
      "| 8 | 1 | 6 |",
      "|---|---|---|",
      "| 3 | 5 | 7 |",
      "|---|---|---|",
      "| 4 | 9 | 2 |",
      "-------------",
  };
  // Indent 19 for a picture 13 wide puts its middle at 19 + 6.5 = 25.5; the other indents follow
  // the same rule, for example 8 for the 36-wide faces gives 26.
  write_picture(19, rows);
}

void endfun1() {
  static const char* const rows[] = {
      "    ___             ___             ___     ",
      "   (o o)           (o o)           (o o)    ",
      "    \\-/             \\-/             \\-/     ",
      "|--m-o-m-----------m-o-m-----------m-o-m---|",
      "|                                          |",
      "|          THANK YOU AND GOODBYE           |",
      "|                                          |",
      "|------------------------------------------|",
  };
  write_picture(4, rows);
}

void graben() {
  // Layers that step down toward the middle, where horst draws them stepping up; both pictures are
  // 40 wide at indent 6.
  static const char* const rows[] = {
      "-+                                    +-",
      "@@\\-----+                      +-----/@@",
      "@@@\\@@@@@\\---+            +---/@@@@@/@@@",
      "====\\@@@@@\\@@@\\----------/@@@/@@@@@/====",
      "#####\\=====\\@@@\\@@@@@@@@/@@@/=====/#####",
      "######\\#####\\===\\@@@@@@/===/#####/######",
      "#######\\#####\\###\\====/###/#####/#######",
      "########\\#####\\###\\##/###/#####/########",
  };
  write_picture(6, rows);
}

void happyface() { write_picture(8, kHappyRows); }

void horst() {
  static const char* const rows[] = {
      "           +----------------+           ",
      "        +---\\@@@@@@@@@@@@@@/---+        ",
      "   +-----\\@@@\\@@@@@@@@@@@@/@@@/-----+   ",
      "----\\@@@@@\\@@@\\==========/@@@/@@@@@/----",
      "@@@@@\\@@@@@\\===\\########/===/@@@@@/@@@@@",
      "@@@@@@\\=====\\###\\######/###/=====/@@@@@@",
      "=======\\#####\\###\\####/###/#####/=======",
      "########\\#####\\###\\##/###/#####/########",
  };
  write_picture(6, rows);
}

void sator() {
  // Five words that read the same across and down, and the same again from the last letter
  // backward.
  static const char* const rows[] = {
      "S A T O R",
      "A R E P O",
      "T E N E T",
      "O P E R A",
      "R O T A S",
  };
  write_picture(21, rows);
}

// The happy face with the mouth turned down (rows 12 and 14).
void sorryface() {
  // Copied so that happyface keeps its smile: the new twelfth row is a flat line of mouth and the
  // new fourteenth row drops the corners, which turns the curve down.
  std::array<const char*, 18> rows = kHappyRows;
  rows[11] = " &          &&&&&&&&&&&&          & ";
  rows[13] = "  &&   &&                  &&   &&  ";
  write_picture(8, rows);
}

void tetrakis() {
  // Ten points in rows of 1, 2, 3 and 4: the triangle that tetratemple1 sets on a base of columns
  // and tetratemple2 draws in depth.
  static const char* const rows[] = {
      "      O      ",
      "    O   O    ",
      "  O   O   O  ",
      "O   O   O   O",
  };
  write_picture(19, rows);
}

void tetratemple1() {
  static const char* const rows[] = {
      "          O          ",
      "       O     O       ",
      "    O     O     O    ",
      " O     O     O     O ",
      " =================== ",
      "   | |   | |   | |   ",
      "   | |   | |   | |   ",
      "   | |   | |   | |   ",
      "   | |   | |   | |   ",
      "   | |   | |   | |   ",
      " =================== ",
      "=====================",
  };
  write_picture(15, rows);
}

void tetratemple2() {
  static const char* const rows[] = {
      "               O          ",
      "            O /   O       ",
      "         O   /       O    ",
      "      O     /           O ",
      "     /     O           / /",
      "    /   O     O       / / ",
      "   / O     O     O   / /  ",
      "  O     O     O     O /   ",
      "  ===================/    ",
      "    | |   | |   | | ||    ",
      "    | |   | |   | | ||===/",
      "    | |   | |   | |     / ",
      "   /| |   | |   | |    /  ",
      "  / | |   | |   | |   /   ",
      " /===================/    ",
      "=====================     ",
  };
  write_picture(13, rows);
}
