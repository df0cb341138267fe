/*
 * Checks the run record `runinfo3com` as the routines fill it. The main program and its
 * subroutines register by level, leaving drops a level, and the command number is stored.
 * `swpinfo` sets the run info code, either silently or through a dialogue. The record is one
 * shared global, so the fixture clears it before and after each test. Each test then starts with
 * the main program at level one. Console output captured by `ConsoleTest` is compared line by line
 * with the expected transcript.
 */
#include "runinfo/runinfo.h"

#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

class RuninfoTest : public ConsoleTest {
 protected:
  // Setting level 1 after clearing means the first `ssubinfo2` of a test registers at level 2.
  void SetUp() override {
    ConsoleTest::SetUp();
    runinfo_clear();
    runinfo3com.ROUTLEVEL = 1;
  }
  // Clearing again keeps this test's levels and codes out of tests that run later in the same
  // process.
  void TearDown() override {
    runinfo_clear();
    ConsoleTest::TearDown();
  }
};

// The border of every warning box: one blank, then 50 slashes.
const std::string kWarningRule = " " + std::string(50, '/');

TEST_F(RuninfoTest, IdentitiesAreCutOrPaddedToTheirFields) {
  struct Case {
    std::string name, vers, date;
    std::string held_name, held_vers, held_date;
  };
  // The held values show the field widths: 11 for names, 4 for versions, 10 for dates. Longer text
  // is cut and shorter text padded with blanks. For example, "log_azcm_tst_plot   " keeps its
  // first 11 characters "log_azcm_ts", "23.0.1" becomes "23.0", and "2020" gains six blanks.
  const Case cases[] = {
      {"log_azcm_tst_plot   ", "10.2", "2019-12-12", "log_azcm_ts", "10.2", "2019-12-12"},
      {"logplot2", "23.0.1", "2020-11-08 late", "logplot2   ", "23.0", "2020-11-08"},
      {"x", "1", "2020", "x          ", "1   ", "2020      "},
  };
  for (const Case& c : cases) {
    // Reset each round so every case enters at level 2 instead of stacking onto the previous one.
    runinfo3com.ROUTLEVEL = 1;
    ssubinfo2(c.name, c.vers, c.date);
    EXPECT_EQ(runinfo3com.ROUTLEVEL, 2);
    EXPECT_EQ(runinfo3com.ROUTNAME(2), c.held_name);
    EXPECT_EQ(runinfo3com.ROUTVERS(2), c.held_vers);
    EXPECT_EQ(runinfo3com.ROUTDATE(2), c.held_date);
  }
}

TEST_F(RuninfoTest, MainProgramRegistersAtLevelOneWithTheStartOfTheRun) {
  // Stale level, command number and code are set first to show that `smaininfo2` sets them back to
  // 1, 0 and 0.
  runinfo3com.ROUTLEVEL = 3;
  runinfo3com.CMNDNB = 302;
  runinfo3com.RUNINFOCODE = 2;
  smaininfo2("vorandel            ", "12.3", "2024-09-14");
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
  EXPECT_EQ(runinfo3com.CMNDNB, 0);
  EXPECT_EQ(runinfo3com.RUNINFOCODE, 0);
  EXPECT_EQ(runinfo3com.ROUTNAME(1), "vorandel   ");
  EXPECT_EQ(runinfo3com.ROUTVERS(1), "12.3");
  EXPECT_EQ(runinfo3com.ROUTDATE(1), "2024-09-14");
  // Registering the main program also runs the run info start-up, seen in `swpinfo`'s header and
  // note.
  EXPECT_TRUE(lines_in_order(lines(), {submenu_line("swpinfo    ", " v1.1", "2021-02-27"),
                                       " INITIALISING RUN INFO"}));
  // The start-up facts fill their fields at their widths.
  EXPECT_EQ(runinfo3com.USERINFO.size(), 10u);
  EXPECT_EQ(runinfo3com.HOSTINFO.size(), 35u);
  EXPECT_EQ(runinfo3com.OSINFO.size(), 13u);
  EXPECT_EQ(runinfo3com.HARDWINFO.size(), 30u);
  EXPECT_EQ(runinfo3com.DATE0.size(), 10u);
  EXPECT_EQ(runinfo3com.TIME0.size(), 8u);
  // The start date must be filled; its value depends on the clock and is not checked.
  EXPECT_NE(runinfo3com.DATE0, std::string(10, ' '));
}

// Only three levels are stored, but `ROUTLEVEL` still counts to 4, so the matching exit brings it
// back to 3.
TEST_F(RuninfoTest, LevelsBeyondThreeAreCountedButNotStored) {
  ssubinfo2("logplot2", "23.0", "2020-11-08");
  ssubinfo2("log_azcm_tst_plot", " 1.0", "2020-01-01");
  // Only the fourth entry's output is compared.
  clear_output();
  ssubinfo2("deeper", " 9.9", "2099-09-09");
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 4);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         kWarningRule,
                         " ///          subroutine        deeper          ///",
                         " ///                  WARNING                   ///",
                         kWarningRule,
                         " Current routine level =    4",
                         " Can store up to level =    3",
                         " => Subroutine information not registered",
                         " ===> HIT RETURN TO CONTINUE",
                         kWarningRule,
                     }));
  clear_output();
  // Leaving the unstored level prints nothing and leaves levels 2 and 3 as they were.
  ssubexitinfo("deeper", " 9.9", "2099-09-09");
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 3);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(runinfo3com.ROUTNAME(2), "logplot2   ");
  EXPECT_EQ(runinfo3com.ROUTNAME(3), "log_azcm_ts");
}

TEST_F(RuninfoTest, LeavingKeepsTheIdentityAndLevelOneCannotBeLeft) {
  ssubinfo2("statplot", " 8.1", "2019-07-29");
  // Leaving lowers the level but keeps the name at level 2; it is replaced only by the next entry
  // at that level.
  ssubexitinfo("statplot", " 8.1", "2019-07-29");
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
  EXPECT_EQ(runinfo3com.ROUTNAME(2), "statplot   ");
  clear_output();
  // A second exit from level 1 is refused with an error box, and the level stays 1.
  ssubexitinfo("statplot", " 8.1", "2019-07-29");
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("statplot"), " Current routine level =    1",
                                       " Cannot decrease subroutine level"}));
  ssubinfo2("wallplot", "10.2", "2019-12-12");
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 2);
  EXPECT_EQ(runinfo3com.ROUTNAME(2), "wallplot   ");
}

TEST_F(RuninfoTest, CommandNumberIsStoredAsGiven) {
  // Negative, zero and large numbers are all stored unchanged, with no range check.
  for (int cmd : {302, -5, 123456, 0}) {
    scmndinfo(cmd);
    EXPECT_EQ(runinfo3com.CMNDNB, cmd);
  }
}

// The silent interaction codes: the value returned, the value stored and
// whether the range warning came.
TEST_F(RuninfoTest, SilentCodesStoreReturnOrRefuse) {
  // Per case: the code stored beforehand, the code passed, the mode, the code handed back through
  // the reference, the stored code afterwards, and which warning must appear.
  struct Case {
    int stored, code, inter;
    int returned, stored_after;
    bool range_warning, inter_warning;
  };
  const Case cases[] = {
      {2, 3, 1, 3, 3, false, false},   // stored silently
      {2, 7, 1, 0, 0, true, false},    // out of range: reset to 0 and stored
      {2, -1, 1, 0, 0, true, false},
      {2, 7, 3, 2, 2, false, false},   // 3 returns the stored code untested
      {3, 1, 5, 0, 0, false, false},   // 5 stores 0 with its note
      {2, 1, 6, 1, 2, false, true},    // outside 0..5: nothing changes
      {2, 1, -1, 1, 2, false, true},
  };
  for (const Case& c : cases) {
    runinfo3com.RUNINFOCODE = c.stored;
    clear_output();
    int code = c.code;
    swpinfo(code, c.inter);
    // All cases share one test, so the trace names the failing one.
    SCOPED_TRACE("code " + std::to_string(c.code) + " inter " + std::to_string(c.inter));
    EXPECT_EQ(code, c.returned);
    EXPECT_EQ(runinfo3com.RUNINFOCODE, c.stored_after);
    auto l = lines();
    if (c.range_warning) {
      // The range warning echoes the bad code and the range 0 to 3, then resets the code to 0.
      EXPECT_TRUE(lines_in_order(l, {" ///          subroutine   swpinfo              ///",
                                     " RUN INFO CODE OUT OF RANGE:",
                                     "  run info code =" + std::string(c.code < 0 ? "    -1" : "     7"),
                                     "  min =     0", "  max =     3", " ==> RESET run info code =     0"}));
    } else if (c.inter_warning) {
      // An unknown mode leaves both the caller's code and the record unchanged.
      EXPECT_TRUE(lines_in_order(l, {" ///          subroutine   swpinfo              ///",
                                     " inter =" + std::string(c.inter < 0 ? "    -1" : "     6"),
                                     " ===> NO ACTION"}));
    } else if (c.inter == 5) {
      // Mode 5 prints only the header and the initialising note.
      EXPECT_TRUE(lines_in_order(l, {submenu_line("swpinfo    ", " v1.1", "2021-02-27"), " INITIALISING RUN INFO"}));
      EXPECT_EQ(l.size(), 4u);  // a note: no menu tail
    } else {
      // The silent modes print nothing.
      EXPECT_TRUE(l.empty());
    }
  }
}

// The dialogue codes: the default offered and the code kept on Return.
TEST_F(RuninfoTest, DialogueOffersItsDefault) {
  // The value offered is both what the menu shows as current and default, and what Return keeps.
  struct Case {
    int stored, code, inter, offered;
  };
  const Case cases[] = {
      {1, 3, 2, 1},  // 2: the stored code, the caller's value unread
      {3, 1, 4, 0},  // 4: 0 whatever was stored
      {3, 2, 0, 2},  // 0: the caller's code
      {3, 9, 0, 0},  // 0 with a code out of range: reset to 0, then asked
  };
  for (const Case& c : cases) {
    runinfo3com.RUNINFOCODE = c.stored;
    clear_output();
    // Blank lines answer the prompt, so each case takes the default.
    input("\n\n");
    int code = c.code;
    swpinfo(code, c.inter);
    SCOPED_TRACE("inter " + std::to_string(c.inter));
    EXPECT_TRUE(lines_in_order(lines(), {
                                            submenu_line("swpinfo    ", " v1.1", "2021-02-27"),
                                            " " + std::string(43, '-'),
                                            "    RUN INFORMATION TO WRITE AND PLOT",
                                            " " + std::string(43, '-'),
                                            " run info code current value =     " + std::to_string(c.offered),
                                            " date+user+host+os+hardw+main+subr+cmnd...0",
                                            " date+user+host+os+hardw+main+subr     ...1",
                                            " date          +os+hardw+main+subr+cmnd...2",
                                            " date          +os+hardw+main+subr     ...3",
                                            " Enter run info code",
                                            " Default =            " + std::to_string(c.offered),
                                        }));
    // Return stores the default and hands it back to the caller.
    EXPECT_EQ(code, c.offered);
    EXPECT_EQ(runinfo3com.RUNINFOCODE, c.offered);
  }
}

TEST_F(RuninfoTest, DialogueStoresTheAnswer) {
  runinfo3com.RUNINFOCODE = 2;
  // The answer 3 replaces the default 2; mode 2 offers the stored code and ignores the caller's 0.
  input("3\n");
  int code = 0;
  swpinfo(code, 2);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(runinfo3com.RUNINFOCODE, 3);
}

}  // namespace
