// The number of histograms in use and the x axis of a histogram.
#include <gtest/gtest.h>

#include <string>

#include "histogram_fixture.h"

namespace {

// The routine names as their frames print them, padded with spaces to eleven characters;
// error_shown and menu_count look for them in the output.
const std::string kShstnb = "shstnb     ";
const std::string kShstxind = "shstxind   ";

class InUseTest : public HstSetterTest {};

// Code 1 with 13 in a store of at most 12: the count is clamped to 12 in both n and the store, an
// error frame names the routine, and the dialogue then opens with 3 as current and 12 as new.
TEST_F(InUseTest, CountAboveTheMaximumIsResetAndOpensTheMenu) {
  // One Return answers "Enter your choice" and leaves the menu with the clamped count.
  input("\n");
  int n = 13;
  shstnb(n, 1);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(blkhst8.NBHST0, 12);
  EXPECT_TRUE(error_shown(kShstnb));
  EXPECT_TRUE(lines_in_order(lines(), {" setting nb of histogram =  13", " maximum nb of histogram =  12",
                                       " ==> RESET nb of histogram to max=  12",
                                       submenu_line(kShstnb, " v4.1", "03-09-2009"), " Setting number of histograms",
                                       " Maximum nb of histograms:  12", " Current nb of histograms:   3",
                                       " New     nb of histograms:  12", " Choose nb of histograms ...100",
                                       " EXIT .......................99", " Enter your choice"}));
}

// A negative count is clamped to the maximum just as one above it, and the dialogue still opens
// once.
TEST_F(InUseTest, NegativeCountIsResetToTheMaximumToo) {
  input("\n");
  int n = -1;
  shstnb(n, 1);
  EXPECT_EQ(blkhst8.NBHST0, 12);
  EXPECT_EQ(menu_count(kShstnb), 1);
}

// Code 5 sets the count to 0 with no dialogue, writes it back over the caller's 7, and prints a
// head (a rule of 50 '@'), the note and no tail rule.
TEST_F(InUseTest, InitialisingAnnouncesNoneInUse) {
  int n = 7;
  shstnb(n, 5);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(blkhst8.NBHST0, 0);
  EXPECT_EQ(lines(), (std::vector<std::string>{" " + std::string(50, '@'),
                                               submenu_line(kShstnb, " v4.1", "03-09-2009"),
                                               " @" + std::string(49, '='), " INITIALISING NB OF HISTOGRAMS TO:   0"}));
}

// Code 4 starts the dialogue from 0, below the bounds 1..12: Return takes
// the nearest bound, 1; an answer outside them is refused.
TEST_F(InUseTest, InitialisingWithTheDialogue) {
  struct Case {
    const char* input;
    int n;
    const char* now;
  };
  // After 100 opens the question, "4" is taken; a bare Return takes the default 1, the nearest
  // bound to 0. Each case ends with 99.
  const Case cases[] = {{"100\n4\n99\n", 4, " New     nb of histograms:   4"},
                        {"100\n\n99\n", 1, " New     nb of histograms:   1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    input(c.input);
    clear_output();
    int n = 7;
    // Code 4 announces the count of 0 first and only then opens the dialogue on it.
    shstnb(n, 4);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(blkhst8.NBHST0, c.n);
    EXPECT_TRUE(lines_in_order(lines(), {" INITIALISING NB OF HISTOGRAMS TO:   0", " New     nb of histograms:   0",
                                         " Enter nb of histograms to use", " Default =            1",
                                         c.now}));
  }
}

// Code 3 hands the stored 3 back over the caller's 11 and prints nothing; code 0 with n = 0 stores
// 0 with no error frame and opens the menu once.
TEST_F(InUseTest, StoredCountIsHandedBackAndZeroIsAccepted) {
  int n = 11;
  shstnb(n, 3);
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(output().empty());
  input("\n");
  n = 0;
  shstnb(n, 0);
  EXPECT_EQ(blkhst8.NBHST0, 0);
  EXPECT_FALSE(error_shown(kShstnb));
  EXPECT_EQ(menu_count(kShstnb), 1);
}

// Code 1 with an axis and number in range stores the axis and prints nothing.
TEST_F(InUseTest, AxisIsSetSilently) {
  int ix = 7, nb = 2;
  shstxind(ix, nb, 1);
  EXPECT_EQ(blkhst8.IXHST0(2), 7);
  EXPECT_TRUE(output().empty());
}

// A number above those in use offers one more histogram, then the axis
// dialogue opens for it although the code was odd.
TEST_F(InUseTest, AxisOfANumberNotInUseOffersOneMoreHistogram) {
  // The first Return leaves the nested count dialogue at 4 and the second leaves the axis dialogue
  // keeping 9, so histogram 4 comes into use with axis 9.
  input("\n\n");
  int ix = 9, nb = 4;
  shstxind(ix, nb, 1);
  EXPECT_EQ(nb, 4);
  EXPECT_EQ(blkhst8.NBHST0, 4);
  EXPECT_EQ(blkhst8.IXHST0(4), 9);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kShstxind), " histogram nb =   4",
                                       " current number of histograms =   3", " maximum number of histograms =  12",
                                       " nb is outside [   1 ,   3 ]", submenu_line(kShstnb, " v4.1", "03-09-2009"),
                                       " New     nb of histograms:   4", " ==> RESET histogram nb =   4",
                                       submenu_line(kShstxind, " v1.1", "03-09-2009"), " X axis index setting",
                                       " histogram nb            :   4", " Current X axis index    :   4",
                                       " New     X axis index    :   9"}));
}

// With all 12 in use, the offer of one more asks for 13. The count dialogue clamps that to 12, and
// nb becomes 12 rather than staying 0.
TEST_F(InUseTest, OfferWhenAllTwelveAreInUseStaysAtTwelve) {
  blkhst8.NBHST0 = 12;
  input("\n\n");
  int ix = 1, nb = 0;
  shstxind(ix, nb, 1);
  EXPECT_EQ(nb, 12);
  EXPECT_EQ(blkhst8.NBHST0, 12);
  EXPECT_TRUE(lines_in_order(lines(), {" setting nb of histogram =  13", " ==> RESET histogram nb =  12"}));
}

// The axis is checked on every code, even one that reads the stored axis.
TEST_F(InUseTest, BadAxisIsReportedOnEveryCodeAndOpensTheDialogue) {
  // Axis 0 is refused and reset to the histogram number 2; code 3 then reads the stored 5 over it,
  // and the dialogue shows 5 as both current and new.
  blkhst8.IXHST0(2) = 5;
  input("\n");
  int ix = 0, nb = 2;
  shstxind(ix, nb, 3);
  EXPECT_EQ(ix, 5);
  EXPECT_TRUE(lines_in_order(lines(), {" X axis nb    =   0", " maximum number of X axis     =  12",
                                       " axis nb is outside [   1 ,  12 ]", " ==> RESET axis nb =   2",
                                       " Current X axis index    :   5", " New     X axis index    :   5"}));
}

// Code 5 gives histogram 3 axis 3 whatever was stored (9 here).
TEST_F(InUseTest, InitialisingGivesTheHistogramItsOwnAxis) {
  blkhst8.IXHST0(3) = 9;
  int ix = 1, nb = 3;
  shstxind(ix, nb, 5);
  EXPECT_EQ(blkhst8.IXHST0(3), 3);
  EXPECT_TRUE(lines_in_order(lines(), {" INITIALISING X AXIS INDEX OF HISTOGRAM NB:   3"}));
  EXPECT_EQ(count_line(lines(), " " + std::string(50, '@')), 1);  // a head, no tail
}

TEST_F(InUseTest, AxisDialogueAsksWithinTheAxes) {
  // 100 opens the question, 13 is refused because there are 12 axes, and 6 is taken; the menu is
  // then shown a second time and Return leaves it, hence two heads.
  input("100\n13\n6\n\n");
  int ix = 2, nb = 2;
  shstxind(ix, nb, 0);
  EXPECT_EQ(blkhst8.IXHST0(2), 6);
  EXPECT_EQ(menu_count(kShstxind), 2);
}

}  // namespace
