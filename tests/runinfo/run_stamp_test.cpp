/*
 * Tests writeruninfo2, writeruninfo_nocommand and writedatainfo0, which write run and data
 * description lines to file unit 20. The fixture captures that unit as text. file_lines() checks
 * the first line, the run date, against a mask and drops it, so the cases compare only the lines
 * that follow. After three_levels(), the expected routine lines name a main program and two
 * subroutines. RUNINFOCODE chooses the user and command lines, and ROUTLEVEL chooses how many
 * routine lines appear. Only the level errors and warnings reach the console.
 */
#include "runinfo/run_stamp.h"

#include <sstream>

#include "console/units.h"
#include "runinfo/runinfo.h"
#include "stamp_fixture.h"
#include "support/transcript.h"

namespace {

constexpr int kFile = 20;
// The date and time vary from run to run, so this line is matched by mask rather than exactly.
const std::string kRunMask = " Run on ####-##-## at ##:##:##";
const std::string kUser = " By jdoe on borehole-lab";
const std::string kSystem = " System : debian_12 Core i7-8700B CPU @ 3.20GHz";
const std::string kMain = " Main program : vorandel v12.3 on 2024-09-14";
const std::string kSub1 = " Subroutine 1 : logplot2 v23.0 on 2020-11-08";
const std::string kSub2 = " Subroutine 2 : log_azcm_ts v4.3 on 2020-01-01";

class RunStampTest : public StampTest {
 protected:
  void SetUp() override {
    StampTest::SetUp();
    // Output to kFile is captured as text instead of going to a real file.
    unit_bind_capture(kFile);
  }
  // The lines written on the file unit; the first, the run line, is checked
  // against its mask and left out.
  std::vector<std::string> file_lines() const {
    std::vector<std::string> result;
    std::istringstream in(unit_captured(kFile));
    for (std::string line; std::getline(in, line);) result.push_back(line);
    EXPECT_FALSE(result.empty());
    if (result.empty()) return result;
    EXPECT_TRUE(matches_mask(result.front(), kRunMask)) << result.front();
    result.erase(result.begin());
    return result;
  }
};

// The lines by run info code and routine level.
TEST_F(RunStampTest, LinesFollowCodeAndLevel) {
  struct Case {
    int code, level, command;
    std::vector<std::string> lines;
  };
  // The code has the same meaning as for the plot stamps: 0 gives user and command, 1 user only, 2
  // command only, and 3 neither. 12345 is too wide for four columns and prints ****, while -999
  // fits.
  const Case cases[] = {
      {0, 1, 0, {kUser, kSystem, kMain, " Command = 0"}},
      {3, 3, 302, {kSystem, kMain, kSub1, kSub2}},
      {2, 2, 302, {kSystem, kMain, kSub1, " Command = 302"}},
      {1, 2, 302, {kUser, kSystem, kMain, kSub1}},
      {0, 3, 12345, {kUser, kSystem, kMain, kSub1, kSub2, " Command = ****"}},
      {2, 1, -999, {kSystem, kMain, " Command = -999"}},
  };
  // Registered once before the loop, since the cases change only the code, level and command.
  three_levels();
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " level " + std::to_string(c.level));
    unit_clear_capture(kFile);
    runinfo3com.RUNINFOCODE = c.code;
    runinfo3com.ROUTLEVEL = c.level;
    runinfo3com.CMNDNB = c.command;
    writeruninfo2(kFile);
    EXPECT_EQ(file_lines(), c.lines);
  }
  EXPECT_EQ(output(), "");  // nothing on the console
}

TEST_F(RunStampTest, BlankUserOrHostLeaveTheirTrimmedBlank) {
  struct Case {
    std::string user, host, line;
  };
  // A blank user leaves an empty name between By and on. A blank host leaves nothing after on.
  const Case cases[] = {
      {std::string(10, ' '), "borehole-lab", " By   on borehole-lab"},
      {"jdoe      ", std::string(35, ' '), " By jdoe on"},
  };
  for (const Case& c : cases) {
    unit_clear_capture(kFile);
    runinfo3com.USERINFO = c.user;
    runinfo3com.HOSTINFO = c.host;
    // Code 1 makes the user line appear without a command line.
    runinfo3com.RUNINFOCODE = 1;
    writeruninfo2(kFile);
    EXPECT_EQ(file_lines().front(), c.line);
  }
}

TEST_F(RunStampTest, LevelAboveThreeWarnsAndAddsTheLevelLines) {
  three_levels();
  runinfo3com.ROUTLEVEL = 4;
  runinfo3com.RUNINFOCODE = 2;
  runinfo3com.CMNDNB = 302;
  writeruninfo2(kFile);
  const std::string depth = " Current subroutine level     =    3";
  const std::string shown = " Information only up to level =    2";
  // Level 4 writes the two level lines into the file after the routines and before the command.
  // The same lines also appear in the console warning.
  EXPECT_EQ(file_lines(), (std::vector<std::string>{kSystem, kMain, kSub1, kSub2, depth, shown, " Command = 302"}));
  EXPECT_TRUE(lines_in_order(lines(), {" ///          subroutine   writeruninf          ///",
                                       " ///                  WARNING                   ///", depth, shown,
                                       " " + std::string(50, '/')}));
}

TEST_F(RunStampTest, LevelBelowOneEndsWithTheErrorLine) {
  runinfo3com.ROUTLEVEL = 0;
  runinfo3com.RUNINFOCODE = 0;
  writeruninfo2(kFile);
  // Level 0 writes no routine or command lines, even though code 0 asks for the command.
  EXPECT_EQ(file_lines(), (std::vector<std::string>{
                              kUser, kSystem, " *** program information ERROR : routine level < 1 ***"}));
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("writeruninf"), " Current routine level =    0",
                                       " Can store up to level =    3", " => No program information"}));
}

// The wrapper shows the next odd code during the stamp and puts the stored
// code back.
TEST_F(RunStampTest, WrapperHidesTheCommandAndRestoresTheCode) {
  struct Case {
    int stored;
    std::vector<std::string> lines;
  };
  // Codes 0 and 1 keep the user line and codes 2 and 3 drop it. No case writes a command, and the
  // stored code is restored after each call.
  const Case cases[] = {
      {0, {kUser, kSystem, kMain}},
      {1, {kUser, kSystem, kMain}},
      {2, {kSystem, kMain}},
      {3, {kSystem, kMain}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.stored));
    unit_clear_capture(kFile);
    runinfo3com.RUNINFOCODE = c.stored;
    writeruninfo_nocommand(kFile);
    EXPECT_EQ(file_lines(), c.lines);
    EXPECT_EQ(runinfo3com.RUNINFOCODE, c.stored);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(RunStampTest, DataDescriptionValuesStartInColumnTwenty) {
  // The type name is padded to 36 characters and the file name has leading blanks; both are
  // trimmed. A blank title leaves only the blanks after the colon.
  writedatainfo0("WELL", std::string("Depth,P1Az,C1,C2,RB,DEVI,HAZI") + std::string(7, ' '), 200,
                 "  data/well7.txt" + std::string(64, ' '), "well7_out.txt", std::string(80, ' '), 1234, 7, kFile,
                 1);
  std::istringstream in(unit_captured(kFile));
  std::vector<std::string> got;
  for (std::string line; std::getline(in, line);) got.push_back(line);
  // " type name       : " is 19 characters, so every value starts in column 20.
  EXPECT_EQ(got, (std::vector<std::string>{
                     " WELL DATA",
                     " type name       : Depth,P1Az,C1,C2,RB,DEVI,HAZI",
                     " type id         :    200",
                     " input file name : data/well7.txt",
                     " output file name: well7_out.txt",
                     " title           :  ",
                     " nb of variables :      7",
                     " nb of data      :   1234",
                 }));
}

TEST_F(RunStampTest, DataCountTooWideForItsField) {
  writedatainfo0("WELL", "NONE", 0, "none", "NONE", "none", 1000000, 0, kFile);
  // 1000000 has seven digits, one more than the six-column field, so the field is filled with
  // asterisks.
  EXPECT_NE(unit_captured(kFile).find(" nb of data      : ******\n"), std::string::npos);
}

}  // namespace
