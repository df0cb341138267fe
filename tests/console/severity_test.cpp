/*
 * Tests errortailstop, which closes an error frame opened by errorhead according to a severity.
 * Severity 0 asks whether to resume. Severity 1 asks whether to stop. Severity 2 stops without
 * asking. Severities 1 and 2 first draw a sad face, and other values write and read nothing. A
 * stop is thrown as RunStop carrying the exit status, which close_with turns into a return value.
 * The file also covers inlogicdef2, the yes/no question these frames ask, which prints in full
 * even with output level 2 off.
 */
#include "console/severity.h"

#include "console/frames.h"
#include "console/stop.h"
#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

using SeverityTest = ConsoleTest;

// Closes every error frame shown here.
const std::string kStars = " " + std::string(50, '*');
// Row 12 of the sad face, the one that turns its mouth down, after its indent.
const std::string kSadMouth = "         &          &&&&&&&&&&&&          & ";

// Closes an error frame with the severity; returns the exit status of the
// stop, or -1 when the caller goes on.
int close_with(int severity) {
  // The head this writes takes nine lines, as the unknown-severity case shows. The tails below are
  // compared after those nine lines.
  errorhead("caller     ", " 1.0", "2024-01-01");
  try {
    // Stopping throws instead of ending the process, so the status can be read here.
    errortailstop(severity);
  } catch (const RunStop& stop) {
    return stop.status;
  }
  return -1;
}

TEST_F(SeverityTest, SeveritiesAndTheirAnswers) {
  const std::vector<std::string> resume = {kDots, " RESUME ?", " Enter (0/1)(n/y)(N/Y)",
                                           " or return for default value or h for help", " Default = Yes"};
  const std::vector<std::string> stop = {kDots, " STOP ?", " Enter (0/1)(n/y)(N/Y)",
                                         " or return for default value or h for help", " Default = Yes"};
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> author = {" Copying the above information", " and sending it to the program author",
                                           " might be helpful"};
  struct Case {
    int severity;
    std::string answers;
    int status;
    std::vector<std::string> tail;  // the lines after the caller's frame head
    bool sad_face;
  };
  // Severity 0 defaults to resuming, and n stops with EXIT_STOPPED. Severity 1 defaults to
  // stopping, and 0 resumes after the twilight warning. Severity 2 asks nothing. The last Return
  // of each script answers the pause before the closing stars.
  const Case cases[] = {
      {0, "\n\n", -1,
       join(join({" RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED"}, resume),
            {" New value =  Yes", kDots, " RESUMING EXECUTION", " ===> HIT RETURN TO CONTINUE", kStars}),
       false},
      {0, "n\n\n", EXIT_STOPPED,
       join(join({" RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED"}, resume),
            {" New value =  No ", kDots, " EXECUTION STOPPED BY USER", " AFTER RECOVERABLE ERROR",
             " ===> HIT RETURN TO CONTINUE", kStars}),
       false},
      {1, "\n\n", EXIT_STOPPED,
       join(join(join({" UNRECOVERABLE ERROR ==> QUITTING ADVISED"}, stop),
                 {" New value =  Yes", kDots, " EXECUTION STOPPED BY USER", " AFTER UNRECOVERABLE ERROR"}),
            join(author, {" ===> HIT RETURN TO CONTINUE", kStars})),
       true},
      {1, "0\n\n", -1,
       join(join({" UNRECOVERABLE ERROR ==> QUITTING ADVISED"}, stop),
            {" New value =  No ", kDots, " ENTERING THE TWILIGHT ZONE OF COMPUTING !",
             " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE", " RESUMING EXECUTION", " ===> HIT RETURN TO CONTINUE",
             kStars}),
       true},
      {2, "\n", EXIT_STOPPED,
       join(join({" UNRECOVERABLE ERROR", " EXECUTION STOPPED BY PROGRAM"}, author),
            {" ===> HIT RETURN TO CONTINUE", kStars}),
       true},
  };
  for (const auto& c : cases) {
    input(c.answers);
    clear_output();
    EXPECT_EQ(close_with(c.severity), c.status) << c.severity << " '" << c.answers << "'";
    auto l = lines();
    ASSERT_GE(l.size(), 9u + c.tail.size());
    std::vector<std::string> after_head(l.begin() + 9, l.end());
    if (c.sad_face) {
      // The picture: a blank line, 18 rows, a blank line, before anything else.
      ASSERT_GE(after_head.size(), 20u);
      // The picture's blank lines are two spaces, not empty strings.
      EXPECT_EQ(after_head[0], "  ");
      EXPECT_EQ(after_head[12], kSadMouth);
      EXPECT_EQ(after_head[19], "  ");
      // With the picture removed, only the tail remains to compare.
      after_head.erase(after_head.begin(), after_head.begin() + 20);
    }
    EXPECT_EQ(after_head, c.tail) << c.severity << " '" << c.answers << "'";
  }
}

TEST_F(SeverityTest, UnknownSeverityWritesAndReadsNothing) {
  // 3 and -1 fall outside the severities 0 to 2.
  for (int severity : {3, -1}) {
    input("untouched\n");
    clear_output();
    EXPECT_EQ(close_with(severity), -1);
    EXPECT_EQ(lines().size(), 9u);
    std::string line;
    // The line is still the next on unit 5, so nothing was read from it.
    ASSERT_EQ(unit_read_line(5, line), IOSTAT_OK);
    EXPECT_EQ(line, "untouched");
  }
}

TEST_F(SeverityTest, StoppingUnwindsWithStatusOne) {
  // y confirms the stop at severity 1, and the Return answers the pause.
  input("y\n\n");
  errorhead("caller     ", " 1.0", "2024-01-01");
  try {
    errortailstop(1);
    FAIL() << "the run was not stopped";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.status, 1);
    EXPECT_FALSE(stop.fast_quit);
  }
}

TEST_F(SeverityTest, QuestionsAreAnsweredAtTheKeyboardWhileACommandFileRuns) {
  // Unit 15 plays the open command file. Its line must still be there after the questions, which
  // are answered from the keyboard script.
  unit_bind_text_input(15, "5\n");
  iocom.iucmdfile = 15;
  iocom.iustdin = 15;
  iocom.lcmdfopen = true;
  iocom.LWITO(2) = false;
  input("n\n\n");
  // Answering n stops, and the pause line then speaks of resuming commands rather than continuing.
  EXPECT_EQ(close_with(0), EXIT_STOPPED);
  auto l = lines();
  EXPECT_TRUE(lines_in_order(l, {kDots, " RESUME ?", " Default = Yes", " New value =  No ", kDots,
                                 " EXECUTION STOPPED BY USER", " ===> HIT RETURN TO RESUME COMMANDS", kStars}));
  std::string line;
  ASSERT_EQ(unit_read_line(15, line), IOSTAT_OK);
  EXPECT_EQ(line, "5");
}

TEST_F(SeverityTest, Inlogicdef2HelpAndIncorrectAnswer) {
  const std::vector<std::string> help = {
      " " + std::string(50, '@'),
      submenu_line("inlogicdef2", " v1.0", "08-03-2000"),
      " @" + std::string(49, '='),
      "    To         type           ",
      " -----------------------------",
      " get help      h or H         ",
      " answer Yes    y or Y or 1    ",
      " answer No     n or N or 0    ",
      " use default   Carriage Return",
      " " + std::string(50, '@'),
  };
  struct Case {
    std::string input;
    bool incorrect;
  };
  // H prints the help. x draws an error frame, whose pause takes the Return. In both rows, 0
  // finally answers No.
  const Case cases[] = {{"H\n0\n", false}, {"x\n\n0\n", true}};
  for (const auto& c : cases) {
    input(c.input);
    clear_output();
    bool answer = true;
    int ierr = -1;
    // The default passed is the answer's own starting value, true.
    inlogicdef2(answer, "  RESUME  ", answer, 5, 6, ierr);
    EXPECT_FALSE(answer);
    EXPECT_EQ(ierr, 0);
    auto l = lines();
    // After the help, the question is printed again without a new dot line.
    std::vector<std::string> expected = {kDots, " RESUME ?"};
    if (c.incorrect)
      expected.insert(expected.end(), {error_name_line("inlogicdef2"), " incorrect answer: x",
                                       " ==> WILL ASK QUESTION AGAIN", kStars});
    expected.insert(expected.end(), help.begin(), help.end());
    expected.insert(expected.end(), {" RESUME ?", " New value =  No ", kDots});
    EXPECT_TRUE(lines_in_order(l, expected)) << c.input;
    // The opening dots are not repeated with the question.
    EXPECT_EQ(count_line(l, kDots), 2) << c.input;
    EXPECT_EQ(count_line(l, " incorrect answer: x"), c.incorrect ? 1 : 0) << c.input;
  }
}

TEST_F(SeverityTest, Inlogicdef2IgnoresOutputLevels) {
  // Level 2 off would strip the dots and default lines from inlogicdef, but inlogicdef2 still
  // prints them.
  iocom.LWITO(2) = false;
  input("\n");
  bool answer = false;
  int ierr = -1;
  // A Return takes the default No.
  inlogicdef2(answer, "STOP", false, 5, 6, ierr);
  EXPECT_FALSE(answer);
  const std::vector<std::string> expected = {
      kDots, " STOP ?", " Enter (0/1)(n/y)(N/Y)", " or return for default value or h for help",
      " Default = No ", " New value =  No ", kDots,
  };
  EXPECT_EQ(lines(), expected);
}

}  // namespace
