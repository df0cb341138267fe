/*
 * Tests s1bx2d, which stores the settings of box 1 (x and y axis numbers, four border types,
 * clipping, zero-line mark and a label) in axisblk7a/axisblk7b, reads them back, resets them or
 * edits them through a console menu, depending on the inter argument. BoxArgs holds the caller's
 * variables and passes them to s1bx2d, which writes back into them, so each test compares both the
 * arguments and the store. Console answers are queued with input() before a call, and lines() and
 * count_line() inspect what was printed. Tests that read or edit a box first store one with inter
 * 1, because a box whose axis numbers are still 0 is refused.
 */
#include <string>
#include <vector>

#include "axes_fixture.h"

namespace {

// Header line printed whenever the box menu or the reset announcement appears; refused calls are
// checked for its absence.
const std::string kBoxHead = submenu_line("s1bx2d     ", " v1.4", "2012-05-09");

// The arguments of s1bx2d.
struct BoxArgs {
  // Borders are passed in the order left, right, bottom, top, which is also the order of
  // IBBORDER(1) to IBBORDER(4) in the store.
  int ixax = 3, iyax = 1, ibl = 1, ibr = 1, ibb = 1, ibt = 1, iclip = 0, izero = 0;
  std::string label = "log plot";

  // s1bx2d takes every argument by reference and may overwrite them: inter 3 copies the store into
  // them, a reset or an out-of-range axis number replaces them, and a refused call leaves them
  // unchanged.
  void set(int nbox, int inter) { s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label, nbox, inter); }
  // Same order as stored_numbers(), so arguments and store compare as whole vectors.
  std::vector<int> numbers() const { return {ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero}; }
};

std::vector<int> stored_numbers() {
  const auto& a = axisblk7a;
  // Reads the store directly, without going through s1bx2d.
  return {a.IBXAXIS, a.IBYAXIS, a.IBBORDER(1), a.IBBORDER(2), a.IBBORDER(3), a.IBBORDER(4), a.IBCLIP, a.IBZERO};
}

class Box2dTest : public AxesTest {
 protected:
  // snaxis(5) runs before each test and its output is cleared, so tests see only the lines of
  // their own calls.
  void SetUp() override {
    AxesTest::SetUp();
    snaxis(5);
    clear_output();
  }
};

TEST_F(Box2dTest, SilentStoreAndReadBack) {
  BoxArgs b;
  b.ixax = 14;
  b.iyax = 2;
  b.ibl = 0;
  b.ibr = 7;
  b.ibb = -3;
  b.ibt = 5;
  b.iclip = 9;
  b.izero = 2;
  // inter 1 stores silently, with no range check on borders or clipping: border -3 and clipping 9
  // are kept as given.
  b.set(1, 1);
  EXPECT_EQ(stored_numbers(), (std::vector<int>{14, 2, 0, 7, -3, 5, 9, 2}));
  // The stored label is fixed at 25 characters: the 8 of "log plot" plus 17 blanks.
  EXPECT_EQ(axisblk7b.BOXLABEL, "log plot" + std::string(17, ' '));
  // Zeroed numbers and a 30-character label show that inter 3 fills every value from the store.
  BoxArgs r{0, 0, 0, 0, 0, 0, 0, 0, std::string(30, '#')};
  r.set(1, 3);
  EXPECT_EQ(r.numbers(), (std::vector<int>{14, 2, 0, 7, -3, 5, 9, 2}));
  // On read-back the label is padded to the length of the caller's string, 8 + 22 = 30, not to 25.
  EXPECT_EQ(r.label, "log plot" + std::string(22, ' '));
  EXPECT_EQ(output(), "");
}

TEST_F(Box2dTest, LabelIsCutOrPaddedToTwentyFive) {
  BoxArgs b;
  b.label = "abcdefghijklmnopqrstuvwxyz0123";
  b.set(1, 1);
  EXPECT_EQ(axisblk7b.BOXLABEL, "abcdefghijklmnopqrstuvwxy");
  b.label = "0123456789";
  b.set(1, 1);
  EXPECT_EQ(axisblk7b.BOXLABEL, "0123456789" + std::string(15, ' '));
}

TEST_F(Box2dTest, BadBoxNumberChangesNothing) {
  BoxArgs stored;
  stored.set(1, 1);
  // Only box 1 exists (max box nb 1), so 0 and 2 are refused in every inter mode tried, before any
  // header or menu is printed.
  for (int nbox : {0, 2}) {
    for (int inter : {1, 2, 3, 5}) {
      clear_output();
      // Values unlike the stored box, so a write into either the arguments or the store would
      // show.
      BoxArgs b{4, 5, 2, 2, 2, 2, 1, 1, "other"};
      b.set(nbox, inter);
      EXPECT_EQ(b.numbers(), (std::vector<int>{4, 5, 2, 2, 2, 2, 1, 1}));
      EXPECT_EQ(b.label, "other");
      EXPECT_EQ(stored_numbers(), stored.numbers());
      auto l = lines();
      const std::vector<std::string> expected = {error_name_line("s1bx2d     "),
                                                 " trying to set box nb =" + fmt_i(nbox, 5), " max box nb =    1",
                                                 " ===> NO ACTION"};
      EXPECT_TRUE(lines_in_order(l, expected)) << nbox << " " << inter;
      EXPECT_EQ(count_line(l, " Enter your choice"), 0);
      EXPECT_EQ(count_line(l, kBoxHead), 0);
    }
  }
}

TEST_F(Box2dTest, BadAxisNumbersAreReset) {
  BoxArgs b;
  // Out-of-range axis numbers are not refused: 0 becomes 1 and 16 becomes 2, with one error block
  // each, and the new values reach both the argument and the store.
  b.ixax = 0;
  b.iyax = 16;
  b.set(1, 1);
  EXPECT_EQ(b.ixax, 1);
  EXPECT_EQ(b.iyax, 2);
  EXPECT_EQ(axisblk7a.IBXAXIS, 1);
  EXPECT_EQ(axisblk7a.IBYAXIS, 2);
  auto l = lines();
  EXPECT_EQ(count_line(l, error_name_line("s1bx2d     ")), 2);
  EXPECT_TRUE(lines_in_order(l, {" trying to set axis nb =    0", " max axis nb =   15", " ===> RESET axis nb =    1",
                                 " trying to set axis nb =   16", " max axis nb =   15",
                                 " ===> RESET axis nb =    2"}));
}

TEST_F(Box2dTest, DefaultsAfterAnnouncement) {
  // inter 5 and inter 4 both announce the box and reset it to the defaults; only inter 4 then
  // shows the menu, once.
  for (int inter : {5, 4}) {
    clear_output();
    input("\n");
    // The 12-character label receives "Generic box" padded to its own length, while the store pads
    // it to 25.
    BoxArgs b{7, 7, 0, 0, 0, 0, 1, 1, std::string(12, '#')};
    b.set(1, inter);
    EXPECT_EQ(b.numbers(), (std::vector<int>{1, 2, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(b.label, "Generic box ");
    EXPECT_EQ(stored_numbers(), b.numbers());
    EXPECT_EQ(axisblk7b.BOXLABEL, "Generic box" + std::string(14, ' '));
    auto l = lines();
    EXPECT_TRUE(lines_in_order(l, {kMenuRule, kBoxHead, kMenuDouble, " INITIALIZING BOX NB    1"}));
    EXPECT_EQ(count_line(l, " SETTING BOX #    1"), inter == 4 ? 1 : 0);
  }
}

TEST_F(Box2dTest, BoxMenu) {
  // Borders left 0, right 2 and zero mark 1 differ from the BoxArgs defaults of m, so the menu can
  // show them only by reading the store.
  BoxArgs b{3, 1, 0, 2, 1, 1, 0, 1, "log plot"};
  b.set(1, 1);
  input("\n");
  BoxArgs m;
  m.label = std::string(27, ' ');
  m.set(1, 2);
  const std::vector<std::string> expected = {
      kMenuRule,
      kBoxHead,
      kMenuDouble,
      " SETTING BOX #    1",
      kRule43,
      " X axis label: Generic 0-10 axis             ",
      " X axis nb........................10    3",
      " X axis params ...................11",
      kRule35,
      " Y axis label: Generic 0-10 axis             ",
      " Y axis nb........................20    1",
      " Y axis params ...................21",
      kRule43,
      " Border types:",
      " left ............................30    0",
      " right ...........................31    2",
      " bottom ..........................32    1",
      " top .............................33    1",
      kRule43,
      " Box label   : log plot                   ",
      " Clipping ........................40    0",
      " X=0 & Y=0 mark line .............50    1",
      " Change box label ................60",
      kRule43,
      " EXIT.............................99",
      kMenuRule,
      kDots,
      " Enter your choice",
  };
  auto l = lines();
  // Asserted first so the prefix copy below cannot run past the end of l.
  ASSERT_GE(l.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(Box2dTest, BoxMenuIsShownAtEveryOutputLevel) {
  BoxArgs b;
  b.set(1, 1);
  // Even with LWITO(2) false the menu is printed once.
  iocom.LWITO(2) = false;
  input("\n");
  b.set(1, 2);
  EXPECT_EQ(count_line(lines(), " Change box label ................60"), 1);
}

TEST_F(Box2dTest, BoxMenuChoices) {
  BoxArgs b;
  b.set(1, 1);
  AxisArgs y;
  // Axis 1 gets its own label so the axis list and the Y axis line can be told apart from the
  // generic axes.
  y.walab = "Depth";
  y.set(1, 1);
  clear_output();
  // x axis: 16 refused, then 5; y axis: empty keeps 1; borders; clipping;
  // zero lines; label; 12 and 0 show the menu again.
  input("10\n16\n5\n20\n\n30\n4\n31\n3\n32\n5\n33\n2\n40\n1\n50\n1\n60\nmy box\n12\n0\n99\n");
  b.set(1, 2);
  // x is 5 after 16 was refused, y keeps 1 on an empty answer, borders 4, 3, 5, 2, clipping and
  // zero mark 1.
  EXPECT_EQ(b.numbers(), (std::vector<int>{5, 1, 4, 3, 5, 2, 1, 1}));
  EXPECT_EQ(stored_numbers(), b.numbers());
  // The new label is cut or padded to the 8 characters of the caller's string.
  EXPECT_EQ(b.label, "my box  ");
  EXPECT_EQ(axisblk7b.BOXLABEL, "my box" + std::string(19, ' '));
  auto l = lines();
  // 12 menus: one at the start and one after each of the 11 choices before 99 (10, 20, 30, 31, 32,
  // 33, 40, 50, 60, 12, 0).
  EXPECT_EQ(count_line(l, " SETTING BOX #    1"), 12);
  // The axis list is shown for the X and the Y choice, the border-type list for each of the four
  // border choices.
  EXPECT_EQ(count_line(l, " Available axes:"), 2);
  EXPECT_EQ(count_line(l, " line+tics+ticmarks+axelabel.......1"), 4);
  EXPECT_TRUE(lines_in_order(l, {kRule43, " Available axes:", " label: nb", kRule43,
                                 " Depth                             1",
                                 " Generic 0-10 axis                 2", " Generic 0-10 axis                15", kRule43,
                                 " Enter X axis nb", " inside  [1,15]", " outside [1,15]", " Enter X axis nb",
                                 " X axis nb........................10    5", " Y axis label: Depth                         "}));
  EXPECT_TRUE(lines_in_order(l, {kRule43, " Border types:", " line+tics+ticmarks+axelabel.......1",
                                 " line+tics+ticmarks................2", " line+tics.........................3",
                                 " line..............................4", " nothing...........................5", kRule43,
                                 " Enter left border type", " Enter clipping (0/1)", " Enter draw X=0 & Y=0 lines (0/1)",
                                 " Enter box label"}));
}

TEST_F(Box2dTest, AxisSettingsFromTheBoxMenuAreStoredAtOnce) {
  BoxArgs b;
  b.ixax = 6;
  b.iyax = 7;
  b.set(1, 1);
  clear_output();
  // Choice 11 opens the s1axis menu for the box's x axis 6 and 21 the one for its y axis 7; each
  // ends with its own 99 and returns to the box menu, which the last 99 leaves.
  input("11\n26\nWidth\n99\n21\n20\n3\n99\n99\n");
  b.ixax = 1;  // the working values come from the record
  b.set(1, 2);
  EXPECT_EQ(axisblk7b.WALAB(6), "Width" + std::string(25, ' '));
  EXPECT_EQ(axisblk7a.WAU1(7), 3.0f);
  EXPECT_EQ(axisblk7a.NLABINTK(7), 1);
  auto l = lines();
  // The box header reappears after each axis menu and the X axis line already shows Width, so the
  // axis change was stored before the box menu returned.
  EXPECT_TRUE(lines_in_order(l, {submenu_line("s1axis", " v3.1", "2012-05-09"), " SETTING UP AXIS #    6", kBoxHead,
                                 " X axis label: Width                         ",
                                 " SETTING UP AXIS #    7", kBoxHead}));
}

TEST_F(Box2dTest, BoxInItsStartStateIsNotRead) {
  // With a cleared store the box's axis numbers are 0; inter 2, 3 and 10 all refuse it, leaving
  // arguments and store unchanged.
  for (int inter : {2, 3, 10}) {
    clear_output();
    BoxArgs b{4, 5, 2, 2, 2, 2, 1, 1, "mine"};
    b.set(1, inter);
    EXPECT_EQ(b.numbers(), (std::vector<int>{4, 5, 2, 2, 2, 2, 1, 1}));
    EXPECT_EQ(stored_numbers(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    auto l = lines();
    EXPECT_TRUE(lines_in_order(l, {error_name_line("s1bx2d     "), " trying to get box nb =    1",
                                   " box x axis nb =    0", " box y axis nb =    0", " BOX NOT SET UP",
                                   " ===> NO ACTION"}))
        << inter;
    EXPECT_EQ(count_line(l, kBoxHead), 0);
  }
}

}  // namespace
