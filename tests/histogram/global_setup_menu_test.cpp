// The store-wide defaults and the menu of the histograms in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "histogram_fixture.h"

namespace {

// The routine names as the frame heads hold them, padded to 11 characters.
const std::string kShstall = "shstall    ";
const std::string kShst1 = "shst1      ";
const std::string kShstnb = "shstnb     ";
const std::string kRule = " " + std::string(43, '-');

// Starts from a store that blkhst8_clear zeroed, with no histogram in use.
class GlobalSetupTest : public HistogramTest {};

// The start-up defaults of every histogram, written into a store whose
// histograms held other settings and data before.
TEST_F(GlobalSetupTest, InitialisationGivesAllTwelveTheStartUpSet) {
  // Every one of the twelve histograms is given other settings and data. Code 5 must then give all
  // twelve the start-up settings and set the number in use to 0 through shstnb's note, while it
  // keeps the counts, sums and the bounds past the second.
  Blkhst8& h = blkhst8;
  h.NBHST0 = 7;
  for (int nb = 1; nb <= MXHST; ++nb) {
    h.IXHST0(nb) = 13 - nb;
    h.NYCTHST0(1, nb) = 40 + nb;
    h.NTOTHST0(nb) = 40 + nb;
    h.SUMHST0(nb) = 2.5f;
    h.IPLFLCOLHST0(nb) = 3;
    h.LABELHST0(6, nb) = pad("N = 41");
    h.ONLABELHST0(1, nb) = 1;
  }
  h.XBNDHST0(3, 4) = 20.0f;
  int level = 3;
  shstall(level, 5);
  EXPECT_EQ(lines(), joined({menu_head(kShstall, " v7.1", "2012-05-15"),
                             {" HISTOGRAMS INITIALIZATION"},
                             menu_head(kShstnb, " v4.1", "03-09-2009"),
                             {" INITIALISING NB OF HISTOGRAMS TO:   0"}}));
  EXPECT_EQ(level, 3);
  EXPECT_EQ(h.NBHST0, 0);
  const std::vector<std::string> labels{"X", "Y", "-X", "-Y", "X", "UR", "UL", "N"};
  for (int nb = 1; nb <= MXHST; ++nb) {
    SCOPED_TRACE(nb);
    EXPECT_EQ(h.ITYPEHST0(nb), HST_SET_UP);
    EXPECT_EQ(h.IXHST0(nb), nb);
    EXPECT_EQ(h.NBINHST0(nb), 1);
    EXPECT_EQ(h.XBNDHST0(1, nb), 0.0f);
    EXPECT_EQ(h.XBNDHST0(2, nb), 10.0f);
    EXPECT_EQ(h.NXTICHST0(nb), 1);
    EXPECT_EQ(h.NXLABHST0(nb), 1);
    EXPECT_EQ(h.NYEXTYPHST0(nb), 1);
    EXPECT_EQ(h.YMINHST0(nb), 0.0f);
    EXPECT_EQ(h.YMAXHST0(nb), 10.0f);
    EXPECT_EQ(h.NYTICHST0(nb), 1);
    EXPECT_EQ(h.NYLABHST0(nb), 1);
    EXPECT_EQ(h.IPLTYPEHST0(nb), 1);
    EXPECT_EQ(h.IPLSTYLEHST0(nb), 11);
    EXPECT_EQ(h.IPLFLCOLHST0(nb), 8);
    for (int k = 1; k <= MXHSTLAB; ++k) {
      EXPECT_EQ(h.LABELHST0(k, nb), pad(labels[static_cast<std::size_t>(k - 1)]));
      EXPECT_EQ(h.ONLABELHST0(k, nb), k == 5 || k == 8 ? 1 : 0);
    }
    // The data stay.
    EXPECT_EQ(h.NYCTHST0(1, nb), 40 + nb);
    EXPECT_EQ(h.NTOTHST0(nb), 40 + nb);
    EXPECT_EQ(h.SUMHST0(nb), 2.5f);
  }
  EXPECT_EQ(h.XBNDHST0(3, 4), 20.0f);
}

// At level 1 each histogram in use has a row with its number, its x label cut to 23 characters and
// a command equal to its number. Return takes the default 99 and exits.
TEST_F(GlobalSetupTest, MenuListsTheHistogramsInUseWithTheirCommands) {
  set_up_store(3);
  blkhst8.LABELHST0(HST_LABEL_X, 2) = pad("CALIPER (cm)");
  blkhst8.LABELHST0(HST_LABEL_X, 3) = pad("A label that is long enough");
  input("\n");
  int level = 1;
  shstall(level, 2);
  EXPECT_EQ(
      lines(),
      joined({menu_head(kShstall, " v7.1", "2012-05-15"),
              {kRule, "       Global Histogram set up", kRule, " maximum number of histograms ..:  12",
               " nb of histograms to use .......:   3", kRule, " |histo nb|        X label        |command|", kRule,
               " |    1   |X                      |    1  |", " |    2   |CALIPER (cm)           |    2  |",
               " |    3   |A label that is long en|    3  |", kRule, " EXIT .........................99"},
              tail_and_default_choice()}));
}

// Level 0 lists without the command column, and a listed number still opens
// the settings of that histogram, where nothing can be changed.
TEST_F(GlobalSetupTest, LookOnlyListStillOpensAHistogram) {
  // At level 0, answer 2 opens histogram 2's shst1 menu, and the Returns leave it and then
  // shstall, so shstall's menu is shown twice.
  set_up_store(2);
  input("2\n\n\n");
  int level = 0;
  shstall(level, 2);
  EXPECT_TRUE(
      lines_in_order(lines(), {" |histo nb|    X label            |", kRule, " |    1   |X                      |",
                               " |    2   |X                      |", submenu_line(kShst1, " v1.2", "04-09-2009"),
                               " Histogram nb             :   2", " Type ..........................:   1"}));
  EXPECT_EQ(menu_count(kShst1), 1);
  EXPECT_EQ(menu_count(kShstall), 2);
}

// At level 3 only, 100 opens the number in use; numbers not in use, 0 and
// 100 below level 3 only show the menu again.
TEST_F(GlobalSetupTest, AnswersThatDoNothing) {
  // At level 2, the answers 100, 4, 0, -1 and 13 each show the menu again, six menus counting the
  // one at the end. At level 3, 100 opens shstnb, where the number becomes 5, and the list then
  // has a fifth row.
  set_up_store(3);
  input("100\n4\n0\n-1\n13\n\n");
  int level = 2;
  shstall(level, 2);
  EXPECT_EQ(menu_count(kShstall), 6);
  EXPECT_EQ(menu_count(kShstnb), 0);
  EXPECT_EQ(menu_count(kShst1), 0);
  EXPECT_FALSE(error_shown(kShstall));

  clear_output();
  input("100\n100\n5\n\n\n");
  level = 3;
  shstall(level, 2);
  EXPECT_EQ(blkhst8.NBHST0, 5);
  EXPECT_TRUE(
      lines_in_order(lines(), {" nb of histograms to use .....100   3", submenu_line(kShstnb, " v4.1", "03-09-2009"),
                               " Current nb of histograms:   3", " nb of histograms to use .....100   5",
                               " |    5   |X                      |    5  |"}));
}

// Level 7 gives an error frame and becomes 1, and the code 2 menu follows. Level -1 with code 1
// also becomes 1 but shows no menu. Code 3 at level 1 writes nothing.
TEST_F(GlobalSetupTest, LevelOutsideZeroToThreeIsReportedAndBecomesOne) {
  set_up_store(2);
  input("\n");
  int level = 7;
  shstall(level, 2);
  EXPECT_EQ(level, 1);
  EXPECT_TRUE(lines_in_order(
      lines(), {error_name_line(kShstall), " maximum number of histograms =  12", " current number of histograms =   2",
                " modification switch min      =   0", " modification switch max      =   3",
                " modification switch          =   7", " is outside [   0 ,   3 ]",
                " ==> RESET switch             =   1", " " + std::string(50, '*'),
                " nb of histograms to use .......:   2", " |histo nb|        X label        |command|"}));
  clear_output();
  level = -1;
  shstall(level, 1);
  EXPECT_EQ(level, 1);
  EXPECT_TRUE(error_shown(kShstall));
  EXPECT_EQ(menu_count(kShstall), 0);
  clear_output();
  shstall(level, 3);
  EXPECT_TRUE(output().empty());
}

TEST_F(GlobalSetupTest, WithoutOutputLevelTwoOnlyTheHeadAndThePrompt) {
  set_up_store(2);
  // With output level 2 off, each menu shows only its head, the prompt and the answer: 2 opens
  // shst1, and Return then gives 99 in both menus.
  iocom.LWITO(2) = false;
  input("2\n\n\n");
  int level = 1;
  shstall(level, 2);
  EXPECT_EQ(lines(), joined({menu_head(kShstall, " v7.1", "2012-05-15"),
                             {" Enter your choice", " New value =             2"},
                             menu_head(kShst1, " v1.2", "04-09-2009"),
                             {" Enter your choice", " New value =            99"},
                             menu_head(kShstall, " v7.1", "2012-05-15"),
                             {" Enter your choice", " New value =            99"}}));
}

// Code 4: the defaults, the dialogue of the number in use, then the menu,
// whose choices hand code 4 on: a histogram is initialised again with every
// setting routine's dialogue before its own menu.
TEST_F(GlobalSetupTest, CodeFourAsksAtEveryStep) {
  // The answers set two histograms in use, choose histogram 1 and take every later default by
  // Return. Only histogram 1 gets the setting routines' own defaults; histogram 2 keeps its
  // start-up "X".
  input("100\n2\n\n1\n" + std::string(15, '\n') + "\n\n");
  int level = 3;
  shstall(level, 4);
  EXPECT_EQ(blkhst8.NBHST0, 2);
  EXPECT_TRUE(
      lines_in_order(lines(), {" HISTOGRAMS INITIALIZATION", " INITIALISING NB OF HISTOGRAMS TO:   0",
                               " Setting number of histograms", " Enter nb of histograms to use",
                               "       Global Histogram set up", " |    2   |X                      |    2  |",
                               " INITIALISING HISTOGRAM NB:   1", " X axis index setting", " Histogram settings"}));
  EXPECT_EQ(menu_count(kShst1), 2);  // the initialisation note and the menu
  // The settings routines' own defaults, which label 5 "X-Axis" shows.
  EXPECT_EQ(blkhst8.LABELHST0(HST_LABEL_X, 1), pad("X-Axis"));
  EXPECT_EQ(blkhst8.NBINHST0(1), 10);
  EXPECT_EQ(blkhst8.LABELHST0(HST_LABEL_X, 2), pad("X"));
}

}  // namespace
