// Repeated frames within a command: shown and waited for once, counted
// afterwards, and reported in one line a kind when the command ends.
#include <string>
#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/prompts.h"
#include "console/severity.h"
#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

using FrameRepeatsTest = ConsoleTest;

const std::string kPause = " ===> HIT RETURN TO CONTINUE";

// A warning frame of the routine with the given first line, then a
// closing line.
void warning(const std::string& routine, const std::string& first_line) {
  warninghead(routine, " 1.0", "2024-01-01");
  unit_write_line(iocom.iustdout, first_line);
  unit_write_line(iocom.iustdout, " ==> reset");
  warningtail00();
}

// A warning whose first line is the label and the value as g10.3 writes it.
void warning(const std::string& routine, const std::string& label, float value) {
  warning(routine, fmt("(1x,a,1x,g10.3)", {label, value}));
}

// The keyboard lines left unread.
std::vector<std::string> unread() {
  std::vector<std::string> left;
  for (std::string line; unit_read_line(5, line) == IOSTAT_OK;) left.push_back(line);
  return left;
}

TEST_F(FrameRepeatsTest, RepeatsAreCountedAndReportedWhenTheCommandEnds) {
  input("\nfirst answer\n");
  {
    CommandScope command;
    for (float v : {1.0e9f, -2.5e10f, 3.0f}) warning("psmoveto   ", "x in meters =", v);
  }
  auto l = lines();
  EXPECT_EQ(count_line(l, kPause), 1);
  EXPECT_EQ(count_line(l, " ///          subroutine   psmoveto             ///"), 1);
  EXPECT_EQ(count_line(l, " x in meters =  0.100E+10"), 1);
  EXPECT_EQ(count_line(l, " ==> reset"), 1);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), " ==> 2 more: x in meters = (psmoveto)");
  // One pause read one line; the answer after it is still there.
  EXPECT_EQ(unread(), std::vector<std::string>{"first answer"});
}

TEST_F(FrameRepeatsTest, KindsAreTheRoutineAndTheFirstLineWithoutItsNumbers) {
  struct Frame {
    const char* routine;
    const char* first_line;
  };
  // Values as the number edits write them: fixed, exponent, not a number,
  // and the asterisks of a field too narrow.
  const Frame frames[] = {
      {"hstadd     ", " VALUE ABOVE =   3.00    "}, {"hstadd", " VALUE ABOVE = -0.250E+11"},
      {"ghstsize", " VALUE ABOVE =   3.00    "},    {"hstadd", " OTHER LINE =   3.00    "},
      {"hstadd", " VALUE ABOVE =        NaN"},      {"hstadd", " VALUE ABOVE = ***"},
  };
  input("");
  {
    CommandScope command;
    for (const Frame& f : frames) warning(f.routine, f.first_line);
  }
  auto l = lines();
  EXPECT_EQ(count_line(l, kPause), 3);
  ASSERT_GE(l.size(), 1u);
  EXPECT_EQ(l.back(), " ==> 3 more: VALUE ABOVE = (hstadd)");
}

// A frame whose first line only labels a number names the line that says
// why it was shown: its count line quotes that line of the first frame,
// numbers and all, while the kinds stay those of the first lines.
TEST_F(FrameRepeatsTest, ANamedCauseLineIsWhatTheCountLineQuotes) {
  input("");
  {
    CommandScope command;
    for (int nb : {3, 4, 5}) {
      errorhead("hstcompend ", " 2.0", "2013-05-02");
      unit_write_line(iocom.iustdout, " histogram nb           =   " + std::to_string(nb));
      unit_write_line(iocom.iustdout, " nb of retained data    =   0");
      frame_cause(2);
      errortail00();
    }
  }
  auto l = lines();
  EXPECT_EQ(count_line(l, " histogram nb           =   3"), 1);
  EXPECT_EQ(count_line(l, " histogram nb           =   4"), 0);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), " ==> 2 more: nb of retained data = 0 (hstcompend)");
}

TEST_F(FrameRepeatsTest, AnAnswerShowsTheNextFrameAgain) {
  input("\n7\n\n");
  int value = 0, ierr = 0;
  {
    CommandScope command;
    warning("crevin3", "value =", 1.0f);
    inintegdef(value, "a number", 3, ierr);
    warning("crevin3", "value =", 2.0f);
  }
  EXPECT_EQ(value, 7);
  EXPECT_EQ(count_line(lines(), kPause), 2);
  EXPECT_EQ(output().find("more:"), std::string::npos);
}

TEST_F(FrameRepeatsTest, FramesOutsideACommandAreAllShown) {
  input("");
  for (int i = 0; i < 3; ++i) warning("psmoveto", "x in meters =", 1e9f);
  EXPECT_EQ(count_line(lines(), kPause), 3);
  EXPECT_EQ(output().find("more:"), std::string::npos);
}

TEST_F(FrameRepeatsTest, AFrameClosedBySeverityIsAlwaysShown) {
  input("");
  {
    CommandScope command;
    for (int i = 0; i < 2; ++i) {
      errorhead("opef1", " 1.0", "2024-01-01");
      unit_write_line(iocom.iustdout, " FAILED TO OPEN");
      errortailstop(9);  // a severity that closes nothing and returns
    }
  }
  EXPECT_EQ(count_line(lines(), " FAILED TO OPEN"), 2);
  EXPECT_EQ(output().find("more:"), std::string::npos);
}

TEST_F(FrameRepeatsTest, ASubMenuCommandCountsItsOwnFrames) {
  input("");
  {
    CommandScope main_command;
    warning("psmoveto", "x in meters =", 1.0f);
    {
      CommandScope sub_command;
      warning("psmoveto", "x in meters =", 2.0f);
      warning("psmoveto", "x in meters =", 3.0f);
    }
    EXPECT_EQ(lines().back(), " ==> 1 more: x in meters = (psmoveto)");
    warning("psmoveto", "x in meters =", 4.0f);
  }
  auto l = lines();
  EXPECT_EQ(count_line(l, kPause), 2);
  EXPECT_EQ(l.back(), " ==> 1 more: x in meters = (psmoveto)");
}

}  // namespace
