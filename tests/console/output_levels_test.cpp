/*
 * Drives the output-level menu moutputn and the one-level dialogue moutput1 with scripted keyboard
 * answers. It then checks the flags iocom.LWITO(1) to LWITO(3) and the tables printed. The
 * starting state is levels 1 and 2 on and level 3 off, and initsio2(5) restores it. level_table
 * rebuilds the whole menu block for given T/F marks, so that a test can compare complete tables
 * rather than single lines.
 */
#include "console/output_levels.h"

#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

using OutputLevelsTest = ConsoleTest;

// Every console line begins with a blank, the rules included.
const std::string kRule = " " + std::string(43, '-');
const std::string kAts = " " + std::string(50, '@');
const std::string kMenuRule = " @" + std::string(49, '=');

// Builds the 13 lines that moutputn prints for one state of the levels. Each mark is T or F.
std::vector<std::string> level_table(char l1, char l2, char l3) {
  return {
      kAts,
      submenu_line("moutputn            ", " v2.1", "2019-09-20"),
      kMenuRule,
      kRule,
      " STANDARD OUTPUT CONTROLS",
      kRule,
      " |level|enabled|...........command",
      std::string(" |  1  |   ") + l1 + "   |................ 1",
      std::string(" |  2  |   ") + l2 + "   |................ 2",
      std::string(" |  3  |   ") + l3 + "   |................ 3",
      kRule,
      " EXIT THIS SUBROUTINE ..................99",
      kAts,
  };
}

TEST_F(OutputLevelsTest, MenuListsTheLevels) {
  // A bare Return takes the default 99, which leaves the menu after one table and one prompt.
  input("\n");
  moutputn(0);
  auto expected = level_table('T', 'T', 'F');
  expected.insert(expected.end(), {kDots, " Enter your choice", " or return for default value",
                                   " Default =           99", " New value =            99", kDots});
  EXPECT_EQ(lines(), expected);
}

TEST_F(OutputLevelsTest, SwitchingALevelFromTheMenu) {
  struct Case {
    std::string answers;
    bool l1, l2, l3;
    char shown1, shown2, shown3;  // the table after the switch
  };
  // Each script picks a level, enters 10 to modify it, answers yes or no, then enters 99 to leave
  // the level and 99 to leave the menu. In the third row the empty answer keeps level 1 on. In the
  // fourth row neither 7 nor 98 ends a dialogue, so the script goes on to switch level 2 off and
  // then back on.
  const Case cases[] = {
      {"2\n10\nn\n99\n99\n", true, false, false, 'T', 'F', 'F'},
      {"3\n10\ny\n99\n99\n", true, true, true, 'T', 'T', 'T'},
      {"1\n10\n\n99\n99\n", true, true, false, 'T', 'T', 'F'},
      {"7\n2\n10\nn\n98\n10\ny\n99\n99\n", true, true, false, 'T', 'T', 'F'},
  };
  for (const auto& c : cases) {
    // Resets the levels so that each row starts from T, T, F.
    initsio2(5);
    input(c.answers);
    clear_output();
    moutputn(0);
    EXPECT_EQ(iocom.LWITO(1), c.l1) << c.answers;
    EXPECT_EQ(iocom.LWITO(2), c.l2) << c.answers;
    EXPECT_EQ(iocom.LWITO(3), c.l3) << c.answers;
    auto l = lines();
    // The window below skips the menu's final prompt. That prompt is six lines when level 2 ends
    // enabled, but only the question and its echo, two lines, when level 2 is off.
    auto table = level_table(c.shown1, c.shown2, c.shown3);
    // The last table shown is the state on leaving.
    std::vector<std::string> last(l.end() - static_cast<long>(table.size()) - (c.l2 ? 6 : 2), l.end() - (c.l2 ? 6 : 2));
    EXPECT_EQ(last, table) << c.answers;
  }
}

TEST_F(OutputLevelsTest, LevelDialogueShowsThePendingValue) {
  // 10 opens the modify question, n answers No, and 99 sets the value and leaves.
  input("10\nn\n99\n");
  bool enabled = true;
  moutput1(enabled, 2, 2);
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(iocom.LWITO(2));
  // Only the order is checked: the table before the change, the question whose default shows the
  // current Yes, and the table after it.
  EXPECT_TRUE(lines_in_order(
      lines(), {submenu_line("moutput1            ", " v2.1", "2019-09-20"), kMenuRule, kRule,
                " STANDARD OUTPUT CONTROLS", kRule, " Output level =    2", " Enabled      = T", kRule,
                " Modify set up .........................10", " SET & EXIT ............................99", kAts,
                " Enter your choice", " enable level 2 output ?", " Default = Yes", " New value =  No ",
                " Output level =    2", " Enabled      = F"}));
}

TEST_F(OutputLevelsTest, InteractionCodes) {
  struct Case {
    int inter;
    bool stored, given;
    std::string answers;
    bool result;  // the flag and lenabled afterwards
    bool dialogue;
  };
  // In these rows, codes 2 and 3 start from the stored flag and the other codes from the caller's
  // value. The even codes show the dialogue, ended at once by 99. The odd codes read no input.
  const Case cases[] = {
      {2, true, false, "99\n", true, true},   {3, true, false, "", true, false},
      {0, true, false, "99\n", false, true},  {4, false, true, "99\n", true, true},
      {-4, true, false, "99\n", false, true}, {1, true, false, "", false, false},
      {-3, false, true, "", true, false},
  };
  for (const auto& c : cases) {
    iocom.LWITO(3) = c.stored;
    input(c.answers);
    clear_output();
    bool enabled = c.given;
    moutput1(enabled, 3, c.inter);
    EXPECT_EQ(enabled, c.result) << c.inter;
    EXPECT_EQ(iocom.LWITO(3), c.result) << c.inter;
    // No output at all means that no dialogue was shown.
    EXPECT_EQ(output().empty(), !c.dialogue) << c.inter;
  }
}

TEST_F(OutputLevelsTest, LevelOutOfRangeIsReportedAndChangesNothing) {
  // 0 and 4 lie just outside the levels 1 to 3.
  for (int level : {0, 4}) {
    initsio2(5);
    // With pauses off, the error frame waits for no Return, and the script holds none.
    iocom.lpause = false;
    clear_output();
    bool enabled = false;
    // Code 1 would store the given false. The flags staying T, T, F shows that nothing was stored.
    moutput1(enabled, level, 1);
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(iocom.LWITO(1));
    EXPECT_TRUE(iocom.LWITO(2));
    EXPECT_FALSE(iocom.LWITO(3));
    const std::vector<std::string> report = {
        error_name_line("moutput1            "),
        " output level =    " + std::to_string(level),
        " level min    = 1",
        " level max    =     3",
        " OUT OF RANGE",
        " ===> EXITING WITHOUT ACTION",
        " " + std::string(50, '*'),
    };
    EXPECT_TRUE(lines_in_order(lines(), report));
  }
}

}  // namespace
