/*
 * Checks the console's end pictures byte for byte. Each drawing routine runs on freshly cleared
 * captured output. That output must equal a two-space line, then every picture row behind that
 * routine's indent, then a closing two-space line. The rows are stored without indent, so the
 * picture helper builds each expected text from a row table and the indent in the case table. The
 * sad face is derived from the happy one, and endfun1 is held only to the shape of its box.
 */
#include "console/endpictures.h"

#include <cctype>
#include <functional>

#include "support/console_fixture.h"

namespace {

using EndPicturesTest = ConsoleTest;

// The rows of the pictures, without their indent.
const std::vector<std::string> kCarmag33 = {
    "-------------",
    "| 8 | 1 | 6 |",
    "|---|---|---|",
    "| 3 | 5 | 7 |",
    "|---|---|---|",
    "| 4 | 9 | 2 |",
    "-------------",
};

const std::vector<std::string> kSator = {
    "S A T O R",
    "A R E P O",
    "T E N E T",
    "O P E R A",
    "R O T A S",
};

const std::vector<std::string> kTetrakis = {
    "      O      ",
    "    O   O    ",
    "  O   O   O  ",
    "O   O   O   O",
};

// Every row is 21 characters, trailing blanks included, and those blanks are compared too, so
// trimming them would fail the test.
const std::vector<std::string> kTetratemple1 = {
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

// Rows are 26 characters wide; with the indent of 13 from the case table, each printed row spans
// 39 columns.
const std::vector<std::string> kTetratemple2 = {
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

// Graben and horst rows are both 40 characters wide and share the indent of 6.
const std::vector<std::string> kGraben = {
    "-+                                    +-",
    "@@\\-----+                      +-----/@@",
    "@@@\\@@@@@\\---+            +---/@@@@@/@@@",
    "====\\@@@@@\\@@@\\----------/@@@/@@@@@/====",
    "#####\\=====\\@@@\\@@@@@@@@/@@@/=====/#####",
    "######\\#####\\===\\@@@@@@/===/#####/######",
    "#######\\#####\\###\\====/###/#####/#######",
    "########\\#####\\###\\##/###/#####/########",
};

const std::vector<std::string> kHorst = {
    "           +----------------+           ",
    "        +---\\@@@@@@@@@@@@@@/---+        ",
    "   +-----\\@@@\\@@@@@@@@@@@@/@@@/-----+   ",
    "----\\@@@@@\\@@@\\==========/@@@/@@@@@/----",
    "@@@@@\\@@@@@\\===\\########/===/@@@@@/@@@@@",
    "@@@@@@\\=====\\###\\######/###/=====/@@@@@@",
    "=======\\#####\\###\\####/###/#####/=======",
    "########\\#####\\###\\##/###/#####/########",
};

const std::vector<std::string> kHappyface = {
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

// The sad face: the happy one with its mouth turned down in rows 12 and 14.
std::vector<std::string> sorry_rows() {
  std::vector<std::string> rows = kHappyface;
  // Index 11 is the twelfth row; both replacements keep the 36-character width, so only the mouth
  // differs from the happy face.
  rows[11] = " &          &&&&&&&&&&&&          & ";
  rows[13] = "  &&   &&                  &&   &&  ";
  return rows;
}

// A blank line, the rows after their indent, a blank line.
std::string picture(int indent, const std::vector<std::string>& rows) {
  // The framing lines are two blanks rather than empty, and every line, the last included, ends in
  // a line feed.
  std::string text = "  \n";
  // The cast is needed because the repeat constructor takes a size; every indent in the case table
  // is positive.
  for (const auto& row : rows) text += std::string(static_cast<std::size_t>(indent), ' ') + row + "\n";
  return text + "  \n";
}

TEST_F(EndPicturesTest, EveryPictureByteForByte) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    int indent;
    std::vector<std::string> rows;
  };
  // Each case pairs a drawing routine with the indent and rows it must print; the sorry face's
  // rows are built here by sorry_rows.
  const Case cases[] = {
      {"carmag33", carmag33, 19, kCarmag33},
      {"sator", sator, 21, kSator},
      {"tetrakis", tetrakis, 19, kTetrakis},
      {"tetratemple1", tetratemple1, 15, kTetratemple1},
      {"tetratemple2", tetratemple2, 13, kTetratemple2},
      {"graben", graben, 6, kGraben},
      {"horst", horst, 6, kHorst},
      {"happyface", happyface, 8, kHappyface},
      {"sorryface", sorryface, 8, sorry_rows()},
  };
  for (const auto& c : cases) {
    // Clearing first makes output() hold exactly one picture, so one case's text cannot spill into
    // the next; the name tags the failing case.
    clear_output();
    c.draw();
    EXPECT_EQ(output(), picture(c.indent, c.rows)) << c.name;
  }
}

// The faces and the farewell of endfun1 are its own; its box is fixed: 8
// rows of 44 characters, the box edges in rows 4 to 8, the farewell in
// capitals centred in row 6.
TEST_F(EndPicturesTest, EndFunBoxGeometry) {
  endfun1();
  auto l = lines();
  // Ten lines: the two-space line, the 8 box rows and the closing two-space line.
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l.front(), "  ");
  EXPECT_EQ(l.back(), "  ");
  std::vector<std::string> rows;
  for (std::size_t i = 1; i <= 8; ++i) {
    // Each row is 48 characters: a 4-blank indent, then the 44-character row kept for the checks
    // below.
    ASSERT_EQ(l[i].size(), 48u) << i;
    EXPECT_EQ(l[i].substr(0, 4), "    ") << i;
    rows.push_back(l[i].substr(4));
  }
  EXPECT_EQ(rows[3].front(), '|');
  EXPECT_EQ(rows[3].back(), '|');
  EXPECT_EQ(rows[4], "|" + std::string(42, ' ') + "|");
  EXPECT_EQ(rows[6], "|" + std::string(42, ' ') + "|");
  EXPECT_EQ(rows[7], "|------------------------------------------|");
  const std::string& farewell = rows[5];
  EXPECT_EQ(farewell.front(), '|');
  EXPECT_EQ(farewell.back(), '|');
  // Searching from index 1, and back from index 42, skips the edge bars at 0 and 43, so first and
  // last bound the farewell text itself.
  std::size_t first = farewell.find_first_not_of(' ', 1);
  std::size_t last = farewell.find_last_not_of(' ', 42);
  // On an all-blank row both searches return npos, which fails here before the arithmetic below
  // uses them.
  ASSERT_LT(first, last);
  // left and right count the blanks on each side. For example, a 10-character farewell at 17..26
  // gives 16 on both sides, and a one-blank difference is allowed for odd lengths.
  long left = static_cast<long>(first) - 1, right = 42 - static_cast<long>(last);
  EXPECT_LE(std::labs(left - right), 1);
  for (std::size_t i = first; i <= last; ++i)
    EXPECT_FALSE(std::islower(static_cast<unsigned char>(farewell[i]))) << farewell;
}

}  // namespace
