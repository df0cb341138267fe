/*
 * Feeds scripted keyboard lines to the question routines for integers, reals, text, file names and
 * yes/no answers. It compares each answer returned and the exact lines printed. At output level 2,
 * a question is framed by dot lines and offers its default. A refused answer brings an error
 * frame, then a pause that reads one Return unless lpause is off, then the question again. Most
 * tests are table-driven and clear the output before each case. lines_in_order and count_line
 * check order and repeats without fixing every line.
 */
#include "console/prompts.h"

#include "console/format.h"
#include "console/textlen.h"

#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

using PromptsTest = ConsoleTest;

// The padded title "  your choice  " is printed trimmed in the prompt.
TEST_F(PromptsTest, InintegdefFullDialogueAtOutputLevelTwo) {
  input("120\n");
  int answer = 0, ierr = -1;
  inintegdef(answer, "  your choice  ", 99, ierr);
  EXPECT_EQ(answer, 120);
  EXPECT_EQ(ierr, 0);
  const std::vector<std::string> expected = {
      kDots, " Enter your choice", " or return for default value", " Default =           99",
      " New value =           120", kDots,
  };
  EXPECT_EQ(lines(), expected);
}

TEST_F(PromptsTest, InintegdefAnswers) {
  struct Case {
    std::string input;
    int answer;
    bool refused;
  };
  // A Return keeps the default 5, and so does an answer that starts with a blank. Reading stops at
  // a blank or a comma. The 23-character row is 18 zeros and 12345; its first 20 characters are 18
  // zeros and 12, which gives 12. Letters, a decimal point, a lone comma and 99999999999, which is
  // beyond int range, are all refused.
  const Case cases[] = {
      {"\n", 5, false},
      {" 12\n", 5, false},
      {"12\n", 12, false},
      {"12 34\n", 12, false},
      {"-7,8\n", -7, false},
      {"00000000000000000012345\n", 12, false},  // only the first 20 characters count
      {"abc\n\n42\n", 42, true},                 // error frame, Return at its pause, a new answer
      {"12.5\n\n3\n", 3, true},
      {",\n\n3\n", 3, true},
      {"99999999999\n\n3\n", 3, true},
  };
  for (const auto& c : cases) {
    input(c.input);
    clear_output();
    int answer = 0, ierr = -1;
    inintegdef(answer, "number", 5, ierr);
    EXPECT_EQ(answer, c.answer) << c.input;
    auto l = lines();
    // refused holds only if the whole frame, its pause line and the repeated question appear in
    // that order.
    bool refused = lines_in_order(l, {error_name_line("inintegdef "), " could not read number", " ==> RETRYING",
                                      " ===> HIT RETURN TO CONTINUE", " " + std::string(50, '*'), kDots,
                                      " Enter number"});
    EXPECT_EQ(refused, c.refused) << c.input;
    // A refused answer makes the question appear exactly twice.
    EXPECT_EQ(count_line(l, " Enter number"), c.refused ? 2 : 1) << c.input;
  }
}

TEST_F(PromptsTest, Ininteg1PassesOverBlankLinesAndDropsTheRestOfItsLine) {
  input("\n   \n7 8\n9\n");
  int first = 0, second = 0, ierr = -1;
  ininteg1(first, "your choice", ierr);
  EXPECT_EQ(first, 7);
  // ininteg1 offers no default, so neither default line is printed.
  const std::vector<std::string> expected = {kDots, " Enter your choice", " New value =             7", kDots};
  EXPECT_EQ(lines(), expected);
  // The 8 left on the line of 7 was discarded, so this call reads the next line.
  ininteg1(second, "your choice", ierr);
  EXPECT_EQ(second, 9);
}

TEST_F(PromptsTest, Ininteg1RefusesWhatIsNotAnInteger) {
  // With pauses off, each refusal leads straight back to the question. x and / each draw one
  // report before 4 is accepted.
  iocom.lpause = false;
  input("x\n/\n4\n");
  int answer = 0, ierr = -1;
  ininteg1(answer, "n", ierr);
  EXPECT_EQ(answer, 4);
  EXPECT_EQ(count_line(lines(), " could not read n"), 2);
}

TEST_F(PromptsTest, InrealdefAnswersAndLayout) {
  struct Case {
    std::string input;
    float answer;
    std::string echo;
    bool refused;
  };
  // The echo switches to exponent form for 0.05 and 0.01 but not for 2.5 or 1500. NaN and 1e39,
  // which is beyond float range, are refused the same way as letters.
  const Case cases[] = {
      {"\n", 2.5f, " New value =   2.50000    ", false},
      {"0.05\n", 0.05f, " New value =  0.500000E-01", false},
      {"1.5e3\n", 1500.0f, " New value =   1500.00    ", false},
      {"abc\n\n0.01\n", 0.01f, " New value =  0.100000E-01", true},
      {"nan\n\n0.01\n", 0.01f, " New value =  0.100000E-01", true},
      {"1e39\n\n0.01\n", 0.01f, " New value =  0.100000E-01", true},
  };
  for (const auto& c : cases) {
    input(c.input);
    clear_output();
    float answer = 0.0f;
    int ierr = -1;
    inrealdef(answer, "size", 2.5f, ierr);
    EXPECT_EQ(answer, c.answer) << c.input;
    auto l = lines();
    EXPECT_TRUE(lines_in_order(l, {" Default =  2.50000    ", c.echo})) << c.input;
    EXPECT_EQ(count_line(l, " could not read size"), c.refused ? 1 : 0) << c.input;
  }
}

TEST_F(PromptsTest, Inchar1TakesTheWholeLineInTheAnswerLength) {
  struct Case {
    std::string input;
    std::size_t length;
    std::string answer;
  };
  // The whole line is stored with its leading and trailing blanks, then padded with blanks to the
  // answer's length or cut to it. An empty line gives all blanks, because inchar1 has no default.
  const Case cases[] = {
      {"abc\n", 10, "abc       "},
      {"\n", 4, "    "},
      {"  lead and trail  \n", 20, "  lead and trail    "},
      {"longer than six\n", 6, "longer"},
  };
  for (const auto& c : cases) {
    input(c.input);
    clear_output();
    // Filling with # shows that every position gets overwritten.
    std::string answer(c.length, '#');
    int ierr = -1;
    inchar1(answer, "name", ierr);
    EXPECT_EQ(answer, c.answer);
    const std::vector<std::string> expected = {kDots, " Enter name", " New value = " + c.answer, kDots};
    EXPECT_EQ(lines(), expected);
  }
}

TEST_F(PromptsTest, InchardefDefaultRuleAndBuffer) {
  // 100 characters in three runs, so that a cut shows where it fell. Even in a 100-character
  // answer only the first 80 are kept, and the run of c is replaced by blanks.
  const std::string hundred = std::string(60, 'a') + std::string(20, 'b') + std::string(20, 'c');
  struct Case {
    std::string input;
    std::size_t length;
    std::string answer;
    bool by_default;
  };
  // A Return, or an answer that starts with a blank, takes the default. The default is stored with
  // its own blanks and then cut or padded, so "  plot.ps  " in eight characters becomes "
  // plot.p". The printed default is trimmed.
  const Case cases[] = {
      {"\n", 20, "  plot.ps  " + std::string(9, ' '), true},
      {" new.ps\n", 8, "  plot.p", true},
      {"new.ps\n", 8, "new.ps  ", false},
      {hundred + "\n", 100, std::string(60, 'a') + std::string(20, 'b') + std::string(20, ' '), false},
      {hundred + "\n", 20, std::string(20, 'a'), false},
  };
  for (const auto& c : cases) {
    input(c.input);
    clear_output();
    std::string answer(c.length, ' ');
    int ierr = -1;
    inchardef(answer, "file name", "  plot.ps  ", ierr);
    EXPECT_EQ(answer, c.answer);
    std::vector<std::string> expected = {kDots, " Enter file name", " or return for default value",
                                         " Default = plot.ps"};
    // For both the empty line and the leading-blank answer, the notice reports the first character
    // as code 32, a blank.
    if (c.by_default) expected.push_back(" ichar =  32 => use default value");
    expected.push_back(" New value = " + c.answer);
    expected.push_back(kDots);
    EXPECT_EQ(lines(), expected) << c.input;
  }
}

// A file name is taken whole, up to 250 characters whatever the default
// offered; a longer one is refused with the limit and asked again, never
// cut into another name. Blanks after a name are no part of it. The
// default rule is that of every text question.
TEST_F(PromptsTest, InfilenameTakesTheWholeNameOrRefusesIt) {
  // Lengths 100, exactly the limit of 250, and 257: a default longer than any typed name may be.
  const std::string name100 = std::string(91, 'n') + ".ps.bak.1";
  const std::string name250 = std::string(247, 'n') + ".ps";
  const std::string offered257 = std::string(245, 'd') + ".all.out.txt";
  struct Case {
    std::string input;
    std::string offered;
    std::size_t length;
    std::string answer;
    int refused;
    int measured;  // the length the refusal names
  };
  // A refused name is followed by the Return of its frame's pause.
  const Case cases[] = {
      {name100 + "\n", "plot.ps", 250, padded(name100, 250), 0, 0},
      {name250 + "\n", "plot.ps", 250, name250, 0, 0},
      {std::string(300, 'x') + "\n\nsecond.ps\n", "plot.ps", 250, padded("second.ps", 250), 1, 300},
      {" " + std::string(300, 'x') + "\n", "plot.ps", 250, padded("plot.ps", 250), 0, 0},
      // A longer default does not make room for a longer typed name.
      {std::string(255, 'x') + "\n\n\n", offered257, 257, offered257, 1, 255},
      {name250 + "\n", offered257, 257, padded(name250, 257), 0, 0},
      // 200 characters and 60 blanks are a name of 200.
      {std::string(200, 'y') + std::string(60, ' ') + "\n", "plot.ps", 250, padded(std::string(200, 'y'), 250),
       0, 0},
      {std::string(251, 'z') + std::string(9, ' ') + "\n\n\n", "plot.ps", 250, padded("plot.ps", 250), 1, 251},
  };
  for (const auto& c : cases) {
    input(c.input);
    clear_output();
    // The answer's length sets how much is stored. The 257-character default fits whole only in an
    // answer that long.
    std::string answer(c.length, ' ');
    int ierr = -1;
    infilename(answer, "file name", c.offered, ierr);
    EXPECT_EQ(answer, c.answer) << c.input.substr(0, 20);
    const auto l = lines();
    // Each refused row is refused once. The extra Returns in its script answer the pause and then
    // take the default.
    EXPECT_EQ(count_line(l, " ==> ASKING AGAIN"), c.refused) << c.input.substr(0, 20);
    if (c.refused) {
      // The length named counts the name without its trailing blanks, so 251 z's followed by nine
      // blanks report 251.
      EXPECT_TRUE(lines_in_order(l, {" file name of " + fmt_i(c.measured, 8) + " characters",
                                     " a file name holds at most      250 characters"}))
          << c.input.substr(0, 20);
    }
  }
}

TEST_F(PromptsTest, InlogicdefAnswers) {
  struct Case {
    std::string input;
    bool fallback;
    bool answer;
  };
  // yes, Y and 1 mean Yes; No and 0 mean No. A Return takes the fallback, and so does " y",
  // because it starts with a blank.
  const Case cases[] = {
      {"yes\n", false, true}, {"Y\n", false, true}, {"1\n", false, true},   {"No\n", true, false},
      {"0\n", true, false},   {"\n", false, false}, {" y\n", false, false}, {"\n", true, true},
  };
  for (const auto& c : cases) {
    input(c.input);
    clear_output();
    // Starting from the opposite of the expected answer shows that the routine wrote it.
    bool answer = !c.answer;
    int ierr = -1;
    inlogicdef(answer, "Use default settings", c.fallback, ierr);
    EXPECT_EQ(answer, c.answer) << c.input;
    const std::vector<std::string> expected = {
        kDots,
        " Use default settings ?",
        " Enter (0/1)(n/y)(N/Y) to answer",
        " or return for default value or h for help",
        std::string(" Default = ") + (c.fallback ? "Yes" : "No "),
        std::string(" New value =  ") + (c.answer ? "Yes" : "No "),
        kDots,
    };
    EXPECT_EQ(lines(), expected) << c.input;
  }
}

TEST_F(PromptsTest, InlogicdefHelpAndIncorrectAnswer) {
  const std::vector<std::string> help = {
      " " + std::string(50, '@'),
      submenu_line("inlogicdef ", " v1.4", "2024-02-05"),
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
  // h or H prints the help frame and asks again. x draws an error frame, whose pause takes the
  // Return; the help and the question follow.
  const Case cases[] = {{"h\ny\n", false}, {"H\ny\n", false}, {"x\n\ny\n", true}};
  for (const auto& c : cases) {
    input(c.input);
    clear_output();
    bool answer = false;
    int ierr = -1;
    inlogicdef(answer, "go on", false, ierr);
    EXPECT_TRUE(answer);
    auto l = lines();
    std::vector<std::string> expected;
    if (c.incorrect)
      expected = {error_name_line("inlogicdef "), " incorrect answer: x", " ==> ASKING AGAIN", " " + std::string(50, '*')};
    expected.insert(expected.end(), help.begin(), help.end());
    expected.insert(expected.end(), {kDots, " go on ?", " New value =  Yes"});
    EXPECT_TRUE(lines_in_order(l, expected)) << c.input;
    // The question is printed before the help and again after it.
    EXPECT_EQ(count_line(l, " go on ?"), 2) << c.input;
    EXPECT_EQ(count_line(l, " incorrect answer: x"), c.incorrect ? 1 : 0) << c.input;
  }
}

// While output level 2 is off (as in a command file) only the question, the
// echo, the "ichar =" line and error frames are written.
TEST_F(PromptsTest, OutputLevelTwoOffKeepsOnlyQuestionEchoAndFrames) {
  // With pauses off, the refusal of abc reads no Return, so 120 follows it directly in the script.
  iocom.LWITO(2) = false;
  iocom.lpause = false;
  // abc is refused and 120 answers the integer. The empty line takes the default def, and y
  // answers the yes/no question.
  input("abc\n120\n\ny\n");
  int number = 0, ierr = -1;
  inintegdef(number, "your choice", 99, ierr);
  std::string text(3, ' ');
  inchardef(text, "name", "def", ierr);
  bool yes = false;
  inlogicdef(yes, "sure", false, ierr);
  auto l = lines();
  EXPECT_EQ(count_line(l, kDots), 0);
  for (const auto& line : l) {
    EXPECT_EQ(line.find("Default ="), std::string::npos) << line;
    EXPECT_EQ(line.find("or return"), std::string::npos) << line;
  }
  EXPECT_TRUE(lines_in_order(l, {" Enter your choice", error_name_line("inintegdef "), " could not read your choice",
                                 " ==> RETRYING", " " + std::string(50, '*'), " Enter your choice",
                                 " New value =           120", " Enter name", " ichar =  32 => use default value",
                                 " New value = def", " sure ?", " New value =  Yes"}));
  // The total count pins down that nothing beyond these lines and the frame's head is written.
  EXPECT_EQ(l.size(), 20u);
}

}  // namespace
