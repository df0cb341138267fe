/*
 * Tests the program heading and trailer printed on the console: the framed heading built from
 * runinfo3com, the answer line it waits for, the elapsed-time and CPU lines in seconds or minutes,
 * and the choice of end picture. The fixture fills runinfo3com with blank-padded fields before
 * each test and clears it again afterwards. Expected rows are compared as whole console lines.
 */
#include "runinfo/banner.h"

#include "console/endpictures.h"
#include "runinfo/runinfo.h"
#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

class BannerTest : public ConsoleTest {
 protected:
  // The fields carry leading and trailing blanks so the tests show that the heading prints them
  // trimmed.
  void SetUp() override {
    ConsoleTest::SetUp();
    runinfo_clear();
    Runinfo3com& r = runinfo3com;
    r.ROUTLEVEL = 1;
    r.ROUTNAME(1) = "vorandel   ";
    r.ROUTVERS(1) = "12.3";
    r.ROUTDATE(1) = "2024-09-14";
    r.USERINFO = "  jdoe    ";
    r.HOSTINFO = "borehole-lab" + std::string(23, ' ');
    r.OSINFO = "Linux 6.1    ";
    r.HARDWINFO = "Core i7-8700B CPU @ 3.20GHz   ";
    r.DATE0 = "2024-09-14";
    r.TIME0 = "10:00:00";
  }
  void TearDown() override {
    runinfo_clear();
    ConsoleTest::TearDown();
  }
};

const std::string kAts = " " + std::string(50, '@');
const std::string kDashes = " @" + std::string(49, '-');

// Builds the expected heading rows; the User and Host rows are included only when asked for.
std::vector<std::string> banner(bool with_user_and_host) {
  std::vector<std::string> rows = {
      kAts,
      " @",
      " @          MAIN PROGRAM: vorandel",
      " @               Version: 12.3",
      " @                  Date: 2024-09-14",
      " @",
      kDashes,
      " @",
      " @       Starting on 2024-09-14 at 10:00:00",
  };
  if (with_user_and_host) rows.insert(rows.end(), {" @      User: jdoe", " @      Host: borehole-lab"});
  rows.insert(rows.end(), {
                              " @    System: Linux 6.1",
                              " @       CPU: Core i7-8700B CPU @ 3.20GHz",
                              " @",
                              kDashes,
                              " @",
                              " @",
                              " @      Report of any problem is appreciated",
                              " @",
                              kDashes,
                              " @             HIT RETURN TO CONTINUE",
                              kAts,
                          });
  return rows;
}

TEST_F(BannerTest, UserAndHostShowOnlyWithCodesZeroAndOne) {
  // Codes 0 and 1 show the User and Host rows; codes 2 and 3 leave both out.
  for (int code : {0, 1, 2, 3}) {
    runinfo3com.RUNINFOCODE = code;
    clear_output();
    input("\n");
    progheadzk2();
    EXPECT_EQ(lines(), banner(code <= 1)) << "code " << code;
  }
}

TEST_F(BannerTest, TheWholeAnswerLineIsConsumed) {
  input("go on now\nnext\n");
  // The heading reads the whole answer line, so the next read on unit 5 gets "next" and not the
  // rest of "go on now".
  progheadzk2();
  std::string rest;
  unit_read_line(5, rest);
  EXPECT_EQ(rest, "next");
}

TEST_F(BannerTest, EndedInputGoesOn) {
  input("");
  // With no input left, the heading does not wait and still ends with its closing frame line.
  progheadzk2();
  EXPECT_EQ(lines().back(), kAts);
}

TEST_F(BannerTest, ClockLines) {
  struct Case {
    int count, clock0, rate, countmax;
    std::vector<std::string> rows;
  };
  // At 1000000 counts per second, 120 seconds stays in seconds and 120.5 becomes 120.5 / 60 =
  // 2.008 mn; the modulo line is 2147483647 / 1000000 s, or 35.791 mn.
  const Case cases[] = {
      {75500000, 0, 1000000, 2147483647,
       {" @ ELAPSED TIME =      75.500 seconds", " @       modulo        35.791 mn"}},
      {120000000, 0, 1000000, 2147483647,
       {" @ ELAPSED TIME =     120.000 seconds", " @       modulo        35.791 mn"}},
      {120500000, 0, 1000000, 2147483647,
       {" @ ELAPSED TIME =       2.008 mn", " @       modulo        35.791 mn"}},
      // equal counts: one full wrap
      {5000, 5000, 1000000, 2147483647,
       {" @ ELAPSED TIME =      35.791 mn", " @       modulo        35.791 mn"}},
      // the count wrapped: 1 second before the maximum, 2 seconds after 0
      {2000000, 2146483647, 1000000, 2147483647,
       {" @ ELAPSED TIME =       3.000 seconds", " @       modulo        35.791 mn"}},
      {10, 3, 0, 0, {" @ Could not compute elapsed system clock time"}},
  };
  for (const Case& c : cases) {
    clear_output();
    // In the wrapped case, 1000000 counts to the maximum plus 2000000 after zero give 3 seconds; a
    // rate of 0 prints only the failure line.
    trailer_clock_lines(c.count, c.clock0, c.rate, c.countmax);
    EXPECT_EQ(lines(), c.rows) << c.count;
  }
}

TEST_F(BannerTest, CpuLineHasItsOwnUnit) {
  struct Case {
    float seconds;
    std::string row;
  };
  const Case cases[] = {
      {0.25f, " @ CPU TIME     =       0.250 seconds"},
      {120.0f, " @ CPU TIME     =     120.000 seconds"},
      {120.5f, " @ CPU TIME     =       2.008 mn"},
  };
  for (const Case& c : cases) {
    clear_output();
    // The CPU line switches from seconds to minutes at the same point, just above 120 seconds.
    trailer_cpu_line(c.seconds);
    EXPECT_EQ(lines(), std::vector<std::string>{c.row});
  }
}

TEST(EndPicture, ChosenByTheLastDigitOfTheEndTime) {
  // Digits 4 and 9 both give tetrakis; a blank or a colon gives endfun1.
  const std::pair<char, EndPicture> table[] = {
      {'0', happyface}, {'1', sator},        {'2', carmag33},     {'3', endfun1}, {'4', tetrakis},
      {'5', tetratemple1}, {'6', tetratemple2}, {'7', graben}, {'8', horst},   {'9', tetrakis},
      {' ', endfun1},   {':', endfun1},
  };
  for (const auto& [digit, picture] : table) EXPECT_EQ(end_picture(digit), picture) << digit;
}

TEST_F(BannerTest, TrailerFrame) {
  progtail2();
  auto l = lines();
  ASSERT_GE(l.size(), 10u);
  EXPECT_EQ(l[0], kAts);
  EXPECT_EQ(l[1], " @ PROGRAM vorandel");
  EXPECT_EQ(l[2], " @ Version: 12.3");
  EXPECT_EQ(l[3], " @ STARTED    ON: 2024-09-14 AT 10:00:00");
  // The terminating time and the measured times change from run to run, so those lines are matched
  // against masks rather than compared.
  const std::string field(11, '?');
  auto timed = [&](const std::string& line, const std::string& label) {
    return matches_mask(line, label + field + " seconds") || matches_mask(line, label + field + " mn");
  };
  EXPECT_TRUE(matches_mask(l[4], " @ TERMINATED ON: ####-##-## AT ##:##:##")) << l[4];
  EXPECT_TRUE(timed(l[5], " @ ELAPSED TIME = ")) << l[5];
  EXPECT_TRUE(matches_mask(l[6], " @       modulo   " + field + " mn")) << l[6];
  EXPECT_TRUE(timed(l[7], " @ CPU TIME     = ")) << l[7];
  EXPECT_EQ(l[8], kDashes);
  EXPECT_EQ(l[9], "  ");  // the picture opens with a blank line
  EXPECT_EQ(l.back(), kAts);
}

}  // namespace
