/*
 * Feeds tables of inputs to the number-to-text routines intg2char, real2charf1 and careafmpn. Each
 * case clears the captured console output, calls the routine, and compares three things: the
 * characters written, the length returned, and whether an error frame reached unit 6. Two further
 * tests read single lines of an error frame by their position. They check the detail lines from
 * the tenth line on.
 */
#include "console/numtext.h"

#include <cmath>
#include <limits>

#include "support/console_fixture.h"

namespace {

using NumtextTest = ConsoleTest;

// True when unit 6's captured text holds the word ERROR, which is how these cases tell that an
// error frame was written.
bool reported_error() { return unit_captured(6).find("ERROR") != std::string::npos; }

TEST_F(NumtextTest, Intg2char) {
  struct Case {
    int ival, maxchar;
    std::string text;
    int nchar;
    bool error;
  };
  // A field too narrow for the number is filled with 9s and flagged. For example, 123 in two
  // characters gives "99", and -5 in one gives "9". INT_MIN fits exactly in 11 characters: the
  // sign and ten digits.
  const Case cases[] = {
      {0, 10, "0", 1, false},
      {-7, 10, "-7", 2, false},
      {999999, 10, "999999", 6, false},
      {1000000, 10, "1000000", 7, false},
      {std::numeric_limits<int>::min(), 11, "-2147483648", 11, false},
      {123, 2, "99", 2, true},
      {-5, 1, "9", 1, true},
  };
  for (const auto& c : cases) {
    clear_output();
    std::string text;
    // Starting at -1 shows that nchar is set in every row, the failing ones included.
    int nchar = -1;
    intg2char(text, nchar, c.maxchar, c.ival);
    EXPECT_EQ(nchar, c.nchar) << c.ival;
    // Only the first nchar characters are compared. What lies beyond them is not checked here.
    EXPECT_EQ(text.substr(0, static_cast<std::size_t>(nchar)), c.text) << c.ival;
    EXPECT_EQ(reported_error(), c.error) << c.ival;
  }
}

TEST_F(NumtextTest, Intg2charReportLines) {
  std::string text;
  int nchar;
  // Takes the failing row from the table above, 123 in two digits, so that its frame can be read
  // line by line.
  intg2char(text, nchar, 2, 123);
  auto l = lines();
  ASSERT_GE(l.size(), 13u);
  EXPECT_EQ(l[3], " ***          subroutine     intg2char          ***");
  EXPECT_EQ(l[9], " Cannot write integer =                  123");
  EXPECT_EQ(l[10], " with only                     2 digits");
  EXPECT_EQ(l[11], " ==> NEED LONGER CHARACTER STRING");
  EXPECT_EQ(l[12], " ==> fill with 9 and set nchar =                    2");
}

TEST_F(NumtextTest, Real2charf1) {
  struct Case {
    float x;
    int ndec, maxchar;
    std::string text;
    bool error;
  };
  // Rounding carries into the integer part: 0.999 becomes 1.00 and 9.996 becomes 10.00. A tiny
  // negative keeps its sign as -0.00. When the decimals no longer fit, they are dropped and the
  // point stays: 1e7 in ten characters gives " 10000000." and 5 in three gives " 5.". Two
  // characters are too few even for that, so they give "99" with an error. NaN is written as seven
  // characters and reported.
  const Case cases[] = {
      {0.0f, 2, 10, "0.00", false},
      {0.994f, 2, 10, "0.99", false},
      {0.999f, 2, 10, "1.00", false},
      {9.99f, 2, 10, " 9.99", false},
      {9.996f, 2, 10, "10.00", false},
      {-0.001f, 2, 10, "-0.00", false},
      {-0.999f, 2, 10, "-1.00", false},
      {123.456f, 2, 10, "123.46", false},
      {-123.456f, 2, 10, "-123.46", false},
      {99999.99f, 2, 10, " 99999.99", false},
      {3000000.0f, 2, 10, "3000000.00", false},
      {10000000.0f, 2, 10, " 10000000.", false},
      {5.0f, 2, 3, " 5.", false},
      {5.0f, 2, 2, "99", true},
      {std::nanf(""), 2, 10, "    NaN", true},
      {0.567f, 2, 10, "0.57", false},
  };
  for (const auto& c : cases) {
    clear_output();
    std::string text;
    int nchar = -1;
    real2charf1(text, nchar, c.ndec, c.maxchar, c.x);
    // nchar must equal the full expected length, leading blanks included.
    EXPECT_EQ(nchar, static_cast<int>(c.text.size())) << c.x;
    EXPECT_EQ(text.substr(0, static_cast<std::size_t>(nchar)), c.text) << c.x;
    // The text is sized to maxchar in every row, whatever nchar comes out as.
    EXPECT_EQ(text.size(), static_cast<std::size_t>(c.maxchar));
    EXPECT_EQ(reported_error(), c.error) << c.x;
  }
}

TEST_F(NumtextTest, Real2charf1NaNReport) {
  std::string text;
  int nchar;
  // The frame shows both lengths it set, 4 and then 7. The 7 is the nchar of the NaN row in the
  // table above.
  real2charf1(text, nchar, 2, 10, std::nanf(""));
  auto l = lines();
  ASSERT_GE(l.size(), 13u);
  EXPECT_EQ(l[9], " Cannot get size of real =                            NaN");
  EXPECT_EQ(l[10], " set n before =                    4");
  EXPECT_EQ(l[11], " set nchar =                    7");
  EXPECT_EQ(l[12], " Watch for NaN or +/-Inf in output ?");
}

TEST_F(NumtextTest, CareafmpnRefusesInvalidPairs) {
  // Each pair is refused. The whole six-character text is filled with X, and the frame says the
  // format is not valid.
  const int pairs[][2] = {{100, 2}, {0, 0}, {3, 3}, {2, 5}};
  for (const auto& p : pairs) {
    clear_output();
    std::string text(6, ' ');
    careafmpn(text, p[0], p[1], 1.5f);
    EXPECT_EQ(text, "XXXXXX");
    EXPECT_NE(output().find(" fm.n is not a valid format"), std::string::npos);
    EXPECT_NE(output().find("  ===> fill with X"), std::string::npos);
  }
  // A valid 6.2 format writes " -1.00" into the first six characters of eight, and the last two
  // stay blank.
  std::string text(8, ' ');
  careafmpn(text, 6, 2, -1.005f);
  EXPECT_EQ(text, " -1.00  ");
}

}  // namespace
