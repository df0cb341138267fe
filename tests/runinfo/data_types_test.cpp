/*
 * Tests typestatus1 and typeselect1. typestatus1 prints a data type's name, id, index and highest
 * index at a chosen detail level. typeselect1 looks up a type id in parallel name and id tables
 * and, with inter 0, runs a menu to change the choice. The fixture holds six rows: row 0 is NONE
 * with id 0, and rows 1 to 5 carry ids 100 to 300. select() passes 5 as the highest index and 36
 * as the name length. With inter 1 a known id only sets the index. An unknown id is reported and
 * reset to row 0.
 */
#include "runinfo/data_types.h"

#include <array>

#include "console/iocom.h"
#include "console/textlen.h"
#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

const std::string kRule = " " + std::string(43, '-');
// A blank and 50 at signs; the frame used by detail level 1 and by the menu.
const std::string kAts = " " + std::string(50, '@');
const std::string kHeadEq = " @" + std::string(49, '=');

// The well data type table.
class DataTypesTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    const char* names[] = {"NONE",
                           "Depth,P1Az,C1,C2",
                           "Depth,P1Az,C1,C2,AzCmax",
                           "Depth,P1Az,C1,C2,RB,DEVI,HAZI",
                           "Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax",
                           "Depth,CAL"};
    // Names are padded to the 36 characters passed as the name length. The test for an unknown id
    // expects NONE followed by 32 blanks.
    for (int k = 0; k <= 5; ++k) typnames[k] = padded(names[k], 36);
  }
  void select(int& index, int& id, int ishead, int inter) {
    // The count of 5 is the highest index, so the lookup covers rows 0 to 5.
    typeselect1(index, id, "WELL", typnames, typids, 5, 36, ishead, inter);
  }
  std::array<std::string, 6> typnames;
  std::array<int, 6> typids{0, 100, 110, 200, 210, 300};
};

TEST_F(DataTypesTest, StatusRowsByDetailLevel) {
  const std::string head = submenu_line("typestatus1", " v2.0", "12-06-2007");
  const std::string c = " CURRENT WELL DATA TYPE";
  const std::string e = " Type name    : Depth,P1Az,C1,C2,RB,DEVI,HAZI";
  const std::string f = " Type ID      : 200";
  const std::string g = " Type index   :   3";
  const std::string h = " Maximum index:   5";
  struct Case {
    int level;
    std::vector<std::string> rows;
  };
  // Level 1 frames the block with at-sign rules and the routine head. Levels 0 and 2 give the same
  // plain block. Each higher level drops more lines, and level 8 prints nothing.
  const Case cases[] = {
      {1, {kAts, head, kHeadEq, c, kRule, e, f, g, h, kAts}},
      {2, {kRule, c, kRule, e, f, g, h, kRule}},
      {0, {kRule, c, kRule, e, f, g, h, kRule}},
      {3, {kRule, c, kRule, e, f, g, h}},
      {4, {kRule, e, f, g, h}},
      {5, {e, f, g, h}},
      {6, {e, f, g}},
      {7, {e}},
      {8, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("level " + std::to_string(k.level));
    clear_output();
    // Only the detail level changes between cases; the type is row 3 of 5 with id 200.
    typestatus1("CURRENT", "WELL", padded("Depth,P1Az,C1,C2,RB,DEVI,HAZI", 36), 200, 3, 5, iocom.iustdout, k.level);
    EXPECT_EQ(lines(), k.rows);
  }
}

TEST_F(DataTypesTest, UnknownIdentifierIsResetToRowZero) {
  int index = 4;
  int id = 250;
  // Id 250 is not in the table, so both index and id fall back to row 0.
  select(index, id, 1, 1);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(lines_in_order(lines(), {
                                          error_name_line("typeselect1"),
                                          " WELL data id =  250",
                                          " NO SUCH DATA TYPE AVALAIBLE",
                                          " ==> RESETTING TO:",
                                          "  index =    0",
                                          "  id    =    0",
                                          "  name  = NONE" + std::string(32, ' '),
                                          " " + std::string(50, '*'),
                                      }));
  // With inter 1 the reset happens without a prompt.
  EXPECT_EQ(count_line(lines(), " Enter your choice"), 0);
}

TEST_F(DataTypesTest, KnownIdentifierWithOddCodeIsSilent) {
  int index = 0;
  int id = 200;
  // Id 200 is found at row 3; a successful lookup with inter 1 prints nothing.
  select(index, id, 1, 1);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(id, 200);
  EXPECT_EQ(output(), "");
}

TEST_F(DataTypesTest, MenuListsTheTypesByIdentifier) {
  // The empty answer leaves the menu at the first prompt.
  input("\n");
  int index = 0;
  int id = 100;
  select(index, id, 1, 0);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(id, 100);
  EXPECT_TRUE(lines_in_order(lines(), {
                                          submenu_line("typeselect1", " v1.3", "2019-07-26"),
                                          kHeadEq,
                                          kRule,
                                          " SELECTED WELL DATA TYPE",
                                          kRule,
                                          " Type name    : Depth,P1Az,C1,C2",
                                          " Type ID      : 100",
                                          " Type index   :   1",
                                          " Maximum index:   5",
                                          kRule,
                                          " SELECT DATA TYPE:",
                                          " Name                         ID = Command",
                                          " Depth,P1Az,C1,C2 .....................100",
                                          " Depth,P1Az,C1,C2,AzCmax ..............110",
                                          " Depth,P1Az,C1,C2,RB,DEVI,HAZI ........200",
                                          " Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax .210",
                                          " Depth,CAL ............................300",
                                          kRule,
                                          " EXIT ..................................99",
                                          kAts,
                                          " Enter your choice",
                                      }));
  // Row 0, NONE, is not offered as a menu choice.
  EXPECT_EQ(count_line(lines(), " NONE"), 0);
}

// Answers in the menu, the selection they leave and what the transcript
// must show.
TEST_F(DataTypesTest, AnswersChangeTheSelectionUntil99) {
  struct Case {
    std::string answers;
    int index, id;
    std::vector<std::string> shown;
  };
  // An answer of 110 selects row 2 and shows it. An answer of 0 selects NONE, and the empty answer
  // that follows ends the menu. An answer of 555 matches no id and leaves the selection at row 1.
  // Each case reaches the prompt twice.
  const Case cases[] = {
      {"110\n99\n", 2, 110, {" SELECTED WELL DATA TYPE", " Type name    : Depth,P1Az,C1,C2,AzCmax"}},
      {"0\n\n", 0, 0, {" Type name    : NONE", " Type ID      :   0"}},
      {"555\n99\n", 1, 100, {" UNKNOWN TYPE ID =  555", " ==> BACK TO MENU WITHOUT ACTION", " Type name    : Depth,P1Az,C1,C2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    clear_output();
    input(c.answers);
    int index = 0;
    int id = 100;
    select(index, id, 2, 0);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(id, c.id);
    auto l = lines();
    EXPECT_TRUE(lines_in_order(l, c.shown));
    EXPECT_EQ(count_line(l, " Enter your choice"), 2);
    // With ishead 2 the routine head line is never printed.
    EXPECT_EQ(count_line(l, submenu_line("typeselect1", " v1.3", "2019-07-26")), 0);  // ishead 2
  }
}

TEST_F(DataTypesTest, WithoutMoreOutputOnlyHeadAndPrompt) {
  // With LWITO(2) false the status block and menu list are not printed; the expected transcript
  // has only the head, the prompt and the echoed answer.
  iocom.LWITO(2) = false;
  input("99\n");
  int index = 0;
  int id = 200;
  select(index, id, 1, 0);
  EXPECT_EQ(lines(), (std::vector<std::string>{kAts, submenu_line("typeselect1", " v1.3", "2019-07-26"), kHeadEq,
                                               " Enter your choice", " New value =            99"}));
}

}  // namespace
