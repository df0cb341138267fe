/*
 * Runs the interactive axis menus on scripted console input and checks what they write and what
 * they leave in the axis store. A menu takes a choice number and then, where it asks, a value. An
 * empty answer at a value prompt keeps the shown value, and an empty answer at the choice prompt
 * leaves the menu. s1axis1 edits one axis, s1axis edits one axis without the ticks-per-number
 * entry, s1axuswdtyp sets the link between user units and annotations, and snaxis lists all axes
 * and opens the other menus. Results are read from axisblk7a (numbers) and axisblk7b (labels).
 */
#include <string>
#include <vector>

#include "axes_fixture.h"

namespace {

class AxisMenusTest : public AxesTest {
 protected:
  // snaxis(5) gives every axis the generic default values. Clearing its output afterwards leaves
  // each test only the text of its own menus.
  void SetUp() override {
    AxesTest::SetUp();
    snaxis(5);
    clear_output();
  }
  // The lines from the first menu head on.
  std::vector<std::string> from_first_head() const {
    auto l = lines();
    auto at = std::find(l.begin(), l.end(), kMenuRule);
    return {at, l.end()};
  }
};

// The head line of each menu; counting these lines in a test tells how many times that menu was
// shown.
const std::string kS1axis1Head = submenu_line("s1axis1", " v3.1", "2012-05-09");
const std::string kS1axisHead = submenu_line("s1axis", " v3.1", "2012-05-09");
const std::string kLinkHead = submenu_line("s1axuswdtyp", " v1.1", "2012-05-09");
const std::string kSnaxisHead = submenu_line("snaxis", " v2.1", "2012-05-09");

TEST_F(AxisMenusTest, MenuOfOneAxis) {
  // A single empty answer leaves the menu at once, so only its first showing is compared.
  input("\n");
  AxisArgs a;
  a.set(3, 2);
  const std::vector<std::string> expected = {
      kMenuRule,
      kS1axis1Head,
      kMenuDouble,
      " Sizes:",
      " max nb of axis    =   15",
      " axis label length =   30",
      kRule43,
      " SETTING UP AXIS #    3",
      kRule13,
      " user space:",
      " initial value ....................1     0.000",
      " final   value ....................2    10.000",
      kRule13,
      " annotation:",
      " initial value ...................20     0.000",
      " final   value ...................21    10.000",
      " increment .......................22     5.000",
      " size in cm ......................23     0.500",
      " nb of digits after dec. point ...24    0",
      " nb of subtics intervals..........25    5",
      " axis label ......................26 Generic 0-10 axis             ",
      " nb of tics intervals for label ..27    1",
      kRule43,
      " EXIT.............................99",
      kMenuRule,
      kDots,
      " Enter your choice",
  };
  auto l = lines();
  ASSERT_GE(l.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(AxisMenusTest, EditedValuesAreStoredOnLeaving) {
  // Each choice is followed by its value. After choice 2, the first 99 is the user final value and
  // the second 99 is the exit choice.
  input("20\n-4\n22\n2\n23\n0.3\n24\n1\n25\n4\n26\nDepth (m)\n27\n2\n1\n-9\n2\n99\n99\n");
  AxisArgs a;
  a.set(7, 2);
  const auto& s = axisblk7a;
  EXPECT_EQ(s.WAU1(7), -4.0f);
  EXPECT_EQ(s.WAUD(7), 2.0f);
  EXPECT_EQ(s.WALAS(7), 0.3f);
  EXPECT_EQ(s.NAWDIG(7), 1);
  EXPECT_EQ(s.NASUBINT(7), 4);
  EXPECT_EQ(s.NLABINTK(7), 2);
  EXPECT_EQ(s.USA1(7), -9.0f);
  EXPECT_EQ(s.USA2(7), 99.0f);
  // The 9-character label is stored padded with 21 blanks to 30 characters, and the same text is
  // written back into the caller's walab.
  EXPECT_EQ(axisblk7b.WALAB(7), "Depth (m)" + std::string(21, ' '));
  EXPECT_EQ(a.walab, axisblk7b.WALAB(7));
  EXPECT_EQ(a.wau1, -4.0f);
  EXPECT_TRUE(lines_in_order(lines(), {" Enter annotation initial value", " Enter annotation increment",
                                       " Enter annotation size in cm", " Enter nb of digits after dec. point",
                                       " Enter nb of intervals between tics", " Enter axis label",
                                       " Enter nb of tics intervals for label", " Enter user initial value",
                                       " Enter user final value"}));
}

TEST_F(AxisMenusTest, EmptyAnswerKeepsTheValueShown) {
  // Choice 21 with an empty value keeps 10. The menu is then shown a second time, and the last
  // empty answer leaves it.
  input("21\n\n\n");
  AxisArgs a;
  a.set(1, 2);
  EXPECT_EQ(axisblk7a.WAU2(1), 10.0f);
  EXPECT_EQ(count_line(lines(), kS1axis1Head), 2);
}

TEST_F(AxisMenusTest, LinkedAxisHidesTheUserSpace) {
  int itype = 1;
  float scale = 1.0f;
  // Link type 1 (annotation = user) is stored for axis 4 with inter 1, silently, before its menu
  // opens.
  s1axuswdtyp(itype, scale, 4, 1);
  // Choices 1 and 2 each only redraw the menu, without a prompt for a user value, so the head
  // appears three times.
  input("1\n2\n\n");
  AxisArgs a;
  a.set(4, 2);
  auto l = lines();
  EXPECT_EQ(count_line(l, kS1axis1Head), 3);
  EXPECT_EQ(count_line(l, " user space = annotation"), 3);
  EXPECT_EQ(count_line(l, " user space:"), 0);
  EXPECT_EQ(count_line(l, " annotation:"), 0);
  EXPECT_EQ(count_line(l, " Enter user initial value"), 0);
  EXPECT_TRUE(lines_in_order(l, {kRule13, " user space = annotation", " initial value ...................20     0.000"}));
}

TEST_F(AxisMenusTest, LevelTwoOffShowsHeadAndPromptOnly) {
  iocom.LWITO(2) = false;
  // An unknown choice 12 redraws the reduced menu once before the empty answer leaves.
  input("12\n\n");
  AxisArgs a;
  a.set(2, 2);
  auto l = lines();
  EXPECT_EQ(count_line(l, kS1axis1Head), 2);
  EXPECT_EQ(count_line(l, " Enter your choice"), 2);
  EXPECT_EQ(count_line(l, " Sizes:"), 0);
  EXPECT_EQ(count_line(l, " EXIT.............................99"), 0);
  EXPECT_EQ(count_line(l, kMenuRule), 2);  // the head's rule, no closing rule
}

TEST_F(AxisMenusTest, InconsistentIncrementReopensTheMenu) {
  // The increment -5 with bounds 0 to 10 is refused on the first 99. It is reset to 5 and the menu
  // is reopened, and the second 99 leaves.
  input("22\n-5\n99\n99\n");
  AxisArgs a;
  a.set(5, 2);
  EXPECT_EQ(axisblk7a.WAUD(5), 5.0f);
  EXPECT_EQ(a.waud, 5.0f);
  auto l = lines();
  EXPECT_EQ(count_line(l, kS1axis1Head), 3);
  EXPECT_EQ(count_line(l, " Inconsistent annotation increment:"), 1);
  EXPECT_TRUE(lines_in_order(l, {" increment .......................22    -5.000", " => RESET increment =     5.000",
                                 kS1axis1Head, " increment .......................22     5.000"}));
}

TEST_F(AxisMenusTest, TicksPerNumberBelowOneIsRefused) {
  struct Case {
    std::string answer;
    int stored;
    bool refused;
  };
  const Case cases[] = {{"0", 1, true}, {"-3", 1, true}, {"1", 1, false}, {"4", 4, false}};
  for (const auto& c : cases) {
    // Each case starts from NLABINTK 1 and clean output, so a refused answer is seen as keeping 1.
    axisblk7a.NLABINTK(6) = 1;
    clear_output();
    input("27\n" + c.answer + "\n\n");
    AxisArgs a;
    a.set(6, 2);
    EXPECT_EQ(axisblk7a.NLABINTK(6), c.stored) << c.answer;
    auto l = lines();
    EXPECT_EQ(count_line(l, " MUST BE 1 OR MORE"), c.refused ? 1 : 0) << c.answer;
    if (c.refused) {
      EXPECT_TRUE(lines_in_order(l, {" trying to set nb of tics intervals for label =" + fmt_i(std::stoi(c.answer), 5),
                                     " MUST BE 1 OR MORE", " ==> KEEPING    1", kS1axis1Head,
                                     " nb of tics intervals for label ..27    1"}));
    }
  }
}

TEST_F(AxisMenusTest, BoxAxisMenuHasNoTicksPerNumber) {
  // s1axis offers no choice 27, so that answer only redraws the menu without a prompt.
  input("27\n\n");
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab(30, ' ');
  int nawdig = 0, nasubint = 0;
  s1axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, 1, 2);
  auto l = lines();
  EXPECT_EQ(count_line(l, kS1axisHead), 2);
  EXPECT_EQ(count_line(l, " nb of tics intervals for label ..27    1"), 0);
  EXPECT_EQ(count_line(l, " Enter nb of tics intervals for label"), 0);
  EXPECT_TRUE(lines_in_order(l, {" axis label ......................26 Generic 0-10 axis             ", kRule43,
                                 " EXIT.............................99"}));
}

TEST_F(AxisMenusTest, LinkMenu) {
  input("20\n2.5\n10\n2\n\n");
  int itype = 0;
  float scale = 0.0f;
  // With inter 0 the caller's scaling of 0 is checked first, reset to 1 and reported. The menu
  // then takes scaling 2.5 (choice 20), type 2 (choice 10, then 2), and the empty answer leaves.
  // The final type and scaling are written back into the caller's arguments.
  s1axuswdtyp(itype, scale, 12, 0);
  EXPECT_EQ(itype, 2);
  EXPECT_EQ(scale, 2.5f);
  EXPECT_EQ(axisblk7a.IUSWDTYP(12), 2);
  EXPECT_EQ(axisblk7a.WAOUS(12), 2.5f);
  const std::vector<std::string> first_showing = {
      " trying to set wd/us scaling =   0.00000    ",
      " ==> RESET SCALING =   1.00000    ",
      " " + std::string(50, '/'),
      kMenuRule,
      kLinkHead,
      kMenuDouble,
      " SETTING UP AXIS #   12",
      " max nb of axis  =   15",
      kRule43,
      " user space and annotations independent",
      " user space versus annotations ...10    0",
      " annotations/user scaling  .......20   1.00000    ",
      kRule43,
      " EXIT.............................99",
      kMenuRule,
  };
  auto l = lines();
  auto at = std::find(l.begin(), l.end(), first_showing.front());
  // Guards the comparison of the subrange against running past the end of the output.
  ASSERT_LE(at + static_cast<long>(first_showing.size()), l.end());
  EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(first_showing.size())), first_showing);
  EXPECT_EQ(count_line(l, " trying to set wd/us scaling =   0.00000    "), 1);
  EXPECT_TRUE(lines_in_order(l, {" link between user units and annotations:", " annotation & user independent ....0",
                                 " annotation = user ................1", " annotation = user * scale ........2",
                                 " Enter your choice (0-2)", " inside  [0,2]", " annotations/user scaling  .......20   2.50000    "}));
}

TEST_F(AxisMenusTest, LinkTypeListIsWrittenAtEveryLevel) {
  // With level 2 off, the menu shows only its head and prompt. The list of link types is still
  // written when choice 10 asks for a type.
  iocom.LWITO(2) = false;
  input("10\n1\n\n");
  int itype = 0;
  float scale = 1.0f;
  s1axuswdtyp(itype, scale, 3, 2);
  EXPECT_EQ(axisblk7a.IUSWDTYP(3), 1);
  auto l = lines();
  EXPECT_EQ(count_line(l, " user space = annotation"), 0);
  EXPECT_TRUE(lines_in_order(l, {kLinkHead, " Enter your choice", " link between user units and annotations:",
                                 " annotation = user * scale ........2", kLinkHead}));
}

TEST_F(AxisMenusTest, AxisMenuOverAllAxes) {
  AxisArgs a;
  // Code 3 reads axis 2 back into a, and code 1 then stores it silently with a 26-letter label.
  // The overview shows only the first 20 characters of that label.
  a.set(2, 3);
  a.walab = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  a.set(2, 1);
  clear_output();
  input("\n");
  snaxis(0);
  std::vector<std::string> expected = {
      kMenuRule,   kSnaxisHead,      kMenuDouble, " AXIS SET UP", kRule43, " axis label                  axis nb",
      kRule35,     " Generic 0-10 axis    ............ 1",
      " ABCDEFGHIJKLMNOPQRST ............ 2",
  };
  for (int k = 3; k <= 15; ++k) expected.push_back(" Generic 0-10 axis    ............" + fmt_i(k, 2));
  for (const std::string& s : {kRule43, std::string(" Go through all axes.............100"),
                                std::string(" EXIT.............................99"), kMenuRule})
    expected.push_back(s);
  auto l = lines();
  ASSERT_GE(l.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(axisblk7a.WAUD(1), 5.0f);  // code 0 does not initialise
}

TEST_F(AxisMenusTest, SnaxisCodes) {
  struct Case {
    int inter;
    long menus, link_menus, initialised;
  };
  // Answers: edit axis 1 (one 99 for each menu opened), then leave.
  const Case cases[] = {{5, 0, 0, 1}, {4, 2, 0, 1}, {0, 2, 0, 0}, {10, 2, 1, 0}, {3, 0, 0, 0}, {-2, 2, 0, 0}};
  // WAUD(1) is set to 2 before each call, so a value of 5 afterwards shows that the axes were
  // initialised. The initialisation announcement carries its own snaxis head, which is why menus
  // and initialised are added together.
  for (const auto& c : cases) {
    axisblk7a.WAUD(1) = 2.0f;
    clear_output();
    // Answers: 1 opens axis 1, one empty answer leaves each menu it opened, and a last empty
    // answer leaves the overview. Code 10 also opens the link menu, which needs one more answer.
    input(c.link_menus ? "1\n\n\n\n" : "1\n\n\n");
    snaxis(c.inter);
    auto l = lines();
    EXPECT_EQ(count_line(l, kSnaxisHead), c.menus + c.initialised) << c.inter;
    EXPECT_EQ(count_line(l, kLinkHead), c.link_menus) << c.inter;
    EXPECT_EQ(count_line(l, kS1axis1Head), c.menus ? 1 : 0) << c.inter;
    EXPECT_EQ(count_line(l, " INITIALIZING AXES"), c.initialised) << c.inter;
    EXPECT_EQ(axisblk7a.WAUD(1), c.initialised ? 5.0f : 2.0f) << c.inter;
  }
}

TEST_F(AxisMenusTest, GoThroughAllAxesChangesNothing) {
  axisblk7a.USA2(9) = 3.0f;
  axisblk7a.WAUD(14) = -1.0f;  // inconsistent, as a silent caller could not store it
  // Choice 100 opens each of the 15 axis menus in turn, each left by one empty answer. The -1
  // increment on axis 14 over 0 to 10 is flipped to 1 and its menu is reopened, which takes the
  // 16th empty answer. The last empty answer leaves the overview.
  input("100\n" + std::string(15, '\n') + "\n" + "\n");
  snaxis(0);
  auto l = lines();
  EXPECT_EQ(count_line(l, kS1axis1Head), 16);  // axis 14 is shown again after its warning
  EXPECT_TRUE(lines_in_order(l, {" SETTING UP AXIS #    1", " SETTING UP AXIS #   15", kSnaxisHead}));
  EXPECT_EQ(axisblk7a.USA2(9), 3.0f);
  EXPECT_EQ(axisblk7a.WAUD(14), 1.0f);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(axisblk7b.WALAB(k), "Generic 0-10 axis             ");
}

}  // namespace
