/*
 * Tests the bounded console prompts: integlen, which counts an integer's printed characters;
 * inintegvindef and inrealvindef, which take a default on Return; and inintegvin1, which has no
 * default. Each test queues keyboard lines with input, calls a prompt and checks the value
 * returned and the transcript lines. A value outside the inclusive bounds brings an error block
 * ending in the star rule and a Return pause, after which the question is asked again. The output
 * level 2 switch decides whether the dotted frame and default hints are shown.
 */
#include <limits>

#include "console/prompts.h"
#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

using BoundedPromptsTest = ConsoleTest;

// Closes the error block printed when a value is refused.
const std::string kStars = " " + std::string(50, '*');

// The minus sign counts, so -1 gives 2 and the lowest int gives 11: ten digits plus the sign.
TEST(Integlen, CharactersOfTheDecimalForm) {
  struct Case {
    int value, n;
  };
  const Case cases[] = {
      {0, 1},       {7, 1},        {10, 2},          {-1, 2},  {999999, 6}, {1000000, 7}, {-999999999, 10},
      {2147483647, 10}, {std::numeric_limits<int>::min(), 11},
  };
  for (const auto& c : cases) {
    int n = -1;
    integlen(n, c.value);
    EXPECT_EQ(n, c.n) << c.value;
  }
}

// A lone Return takes the default of 99, and the whole dialogue sits between two dotted lines.
TEST_F(BoundedPromptsTest, InintegvindefFullDialogue) {
  input("\n");
  int answer = 0, ierr = -1;
  inintegvindef(answer, "your choice", 99, 0, 99, ierr);
  EXPECT_EQ(answer, 99);
  EXPECT_EQ(ierr, 0);
  const std::vector<std::string> expected = {
      kDots, " Enter your choice", " inside  [0,99]", " or return for default value", " Default =           99",
      " New value =            99", kDots,
  };
  EXPECT_EQ(lines(), expected);
}

// Both bounds are accepted. In "100\n\n5\n", 100 is refused, the empty line answers the pause and
// 5 is then taken.
TEST_F(BoundedPromptsTest, InintegvindefBoundsCheck) {
  struct Case {
    std::string input;
    int answer;
    std::string refused;  // the refused value line, or empty
  };
  const Case cases[] = {
      {"0\n", 0, ""},
      {"99\n", 99, ""},
      {"100\n\n5\n", 5, " your choice =          100"},
      {"-1\n\n5\n", 5, " your choice =           -1"},
  };
  for (const auto& c : cases) {
    input(c.input);
    clear_output();
    int answer = -7, ierr = -1;
    inintegvindef(answer, "your choice", 99, 0, 99, ierr);
    EXPECT_EQ(answer, c.answer) << c.input;
    auto l = lines();
    if (c.refused.empty()) {
      EXPECT_EQ(count_line(l, " outside [0,99]"), 0) << c.input;
    } else {
      EXPECT_TRUE(lines_in_order(l, {error_name_line("inintegvindef"), c.refused, " outside [0,99]",
                                     " ===> HIT RETURN TO CONTINUE", kStars, kDots, " Enter your choice",
                                     " inside  [0,99]"}))
          << c.input;
    }
  }
}

// A stored value that has fallen outside its bounds (a bin count lowered
// below it) is no default that Return could take: the nearest bound is.
TEST_F(BoundedPromptsTest, DefaultOutsideTheBoundsIsTheNearestBound) {
  // A fallback of 2 on [1,1] becomes 1, 99 on [1,10] becomes 10, and -5 becomes 1, while 5 is
  // kept. No star rule appears, so the clamp raises no error. The real prompt does the same,
  // turning 7.5 on [0,5] into 5.0.
  struct Case {
    int fallback, lower, upper, taken;
    std::string hint;
  };
  const Case cases[] = {
      {2, 1, 1, 1, " Default =            1"},
      {99, 1, 10, 10, " Default =           10"},
      {-5, 1, 10, 1, " Default =            1"},
      {5, 1, 10, 5, " Default =            5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fallback);
    input("\n");
    clear_output();
    int answer = 0, ierr = -1;
    inintegvindef(answer, "count", c.fallback, c.lower, c.upper, ierr);
    EXPECT_EQ(answer, c.taken);
    EXPECT_EQ(count_line(lines(), c.hint), 1);
    EXPECT_EQ(count_line(lines(), kStars), 0);
  }
  input("\n");
  clear_output();
  float x = 0.0f;
  int ierr = -1;
  inrealvindef(x, "value", 7.5f, 0.0f, 5.0f, ierr);
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(count_line(lines(), " Default =  5.000"), 1);
}

// Entering the lower bound itself ends the dialogue at once. Index 2 is the range line after the
// dots and the question, and integers print there without padding.
TEST_F(BoundedPromptsTest, IntegerRangeLineHasNoBlankInsideTheBrackets) {
  struct Case {
    int lower, upper;
    std::string line;
  };
  const Case cases[] = {
      {0, 99, " inside  [0,99]"},
      {-11, 11, " inside  [-11,11]"},
      {1, 1000, " inside  [1,1000]"},
      {0, 999999, " inside  [0,999999]"},
  };
  for (const auto& c : cases) {
    input(std::to_string(c.lower) + "\n");
    clear_output();
    int answer = 0, ierr = -1;
    inintegvindef(answer, "n", c.lower, c.lower, c.upper, ierr);
    EXPECT_EQ(lines().at(2), c.line);
  }
}

// With no default, the first empty line is passed over. 25 is refused, the next Return answers the
// pause, another empty line is passed over, and 3 is taken. No default hint is ever shown.
TEST_F(BoundedPromptsTest, Inintegvin1PassesOverBlankLinesAndChecksBounds) {
  input("\n25\n\n\n3\n");
  int answer = 0, ierr = -1;
  inintegvin1(answer, "index of color to modify", 1, 18, ierr);
  EXPECT_EQ(answer, 3);
  EXPECT_TRUE(lines_in_order(lines(), {kDots, " Enter index of color to modify", " inside  [1,18]",
                                       error_name_line("inintegvin1"), " index of color to modify =           25",
                                       " outside [1,18]", kStars, kDots, " Enter index of color to modify",
                                       " inside  [1,18]", " New value =             3", kDots}));
  EXPECT_EQ(count_line(lines(), " Default =           99"), 0);
}

// The bounds' size picks the layout: three decimals up to 5, two up to 100, one up to 5000 and
// wider fields at 1e7. At 1e10 the range goes to exponent form. The fourth case differs from the
// second only in the 5000 answer holds on entry, and that alone turns the default line into
// "0.5E+02".
TEST_F(BoundedPromptsTest, InrealvindefRangeAndDefaultLayout) {
  struct Case {
    float entry, fallback, lower, upper;
    std::string range, hint;
  };
  const Case cases[] = {
      {0.0f, 2.5f, 0.0f, 5.0f, " inside  [ 0.000, 5.000]", " Default =  2.500"},
      {0.0f, 50.0f, 0.0f, 100.0f, " inside  [   0.00, 100.00]", " Default =   50.00"},
      {0.0f, 0.5f, 0.01f, 1000.0f, " inside  [      0.0,   1000.0]",
       " Default = " + std::string(13, ' ') + "0.5    "},
      {5000.0f, 50.0f, 0.0f, 100.0f, " inside  [   0.00, 100.00]",
       " Default = " + std::string(13, ' ') + "0.5E+02"},
      {0.0f, 3.0f, 0.0f, 5000.0f, " inside  [      0.0,   5000.0]",
       " Default = " + std::string(14, ' ') + "3.    "},
      {0.0f, 3.0f, 0.0f, 1.0e7f, " inside  [          0.0,   10000000.0]",
       " Default = " + std::string(14, ' ') + "3.    "},
      {0.0f, 3.0f, 0.0f, 1.0e10f, " inside  [              0.    ,             0.1E+11]",
       " Default = " + std::string(14, ' ') + "3.    "},
  };
  for (const auto& c : cases) {
    input("\n");
    clear_output();
    float answer = c.entry;
    int ierr = -1;
    inrealvindef(answer, "value", c.fallback, c.lower, c.upper, ierr);
    EXPECT_EQ(answer, c.fallback);
    auto l = lines();
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[2], c.range);
    EXPECT_EQ(l[4], c.hint);
  }
}

// 0.005 is below the 0.01 bound and is refused. The refused and the accepted values are both
// printed in exponent form.
TEST_F(BoundedPromptsTest, InrealvindefRefusesBelowTheLowerBound) {
  input("0.005\n\n0.01\n");
  float answer = 1.0f;
  int ierr = -1;
  inrealvindef(answer, "line width", 0.5f, 0.01f, 1000.0f, ierr);
  EXPECT_EQ(answer, 0.01f);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("inrealvindef"), " line width = 0.500000E-02",
                                       " outside [      0.0,   1000.0]", kStars, " Enter line width",
                                       " New value =  0.100000E-01"}));
}

// With level 2 off, the dots and the default hint are dropped, leaving only the question, the
// range and the new value.
TEST_F(BoundedPromptsTest, OutputLevelTwoOffKeepsQuestionAndRange) {
  iocom.LWITO(2) = false;
  input("\n");
  int answer = 0, ierr = -1;
  inintegvindef(answer, "your choice", 99, 0, 99, ierr);
  const std::vector<std::string> expected = {" Enter your choice", " inside  [0,99]", " New value =            99"};
  EXPECT_EQ(lines(), expected);
}

}  // namespace
