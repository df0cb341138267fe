// The settings menu of one histogram.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/format.h"
#include "histogram_fixture.h"

namespace {

// The menu routine's name as its frames print it.
const std::string kShst1 = "shst1      ";
// Rules of 43 and 32 dashes that frame the menu and each of its sections.
const std::string kRule43 = " " + std::string(43, '-');
const std::string kRule32 = " " + std::string(32, '-');

// Every setting routine the menu can open, by the name its frames show.
const std::vector<std::string> kSetters{"shstxind   ", "shistoploty", "shstxbin   ", "shstyextype",
                                        "shstlabel  ", "shstyext   ", "shistoplost", "shistofillc"};

// Covers the single-histogram menu: what it shows at each level, which setter each command opens,
// initialisation and refusals.
class OneHistogramMenuTest : public HistogramTest {
 protected:
  // Histogram 2 of 3 as the caliper histogram leaves it after a page.
  void SetUp() override {
    HistogramTest::SetUp();
    set_up_store(3);
    Blkhst8& h = blkhst8;
    // Axis 2 with 50 bins from 0 to 50; with 5 bins within major tics and labels every 2
    // intervals.
    set_bins(2, 0.0f, 50.0f, 50);
    h.NXTICHST0(2) = 5;
    h.NXLABHST0(2) = 2;
    // Labels are stored padded to their fixed width, so comparisons use pad as well.
    h.LABELHST0(HST_LABEL_X, 2) = pad("CALIPER (cm)");
    h.LABELHST0(HST_LABEL_COUNT, 2) = pad("N = 1234");
    h.ONLABELHST0(HST_LABEL_COUNT, 2) = 1;
    // A completed histogram of 1234 retained and 2 rejected data, whose mode of 87 sits in bin 7
    // and sets the y maximum.
    h.ITYPEHST0(2) = HST_COMPLETED;
    h.MODEHST0(2) = 87;
    h.NTOTHST0(2) = 1234;
    h.NREJHST0(2) = 2;
    h.NYCTHST0(7, 2) = 87;
    h.YMAXHST0(2) = 87.0f;
    h.IPLFLCOLHST0(2) = 3;
  }
  // How many heads of each setting routine the output holds.
  std::vector<long> setter_heads() const {
    std::vector<long> n;
    for (const std::string& name : kSetters) n.push_back(menu_count(name));
    return n;
  }
};

// Level 1 shows every value. The axis number and plot type appear with ':' and no command; the
// other settings carry the command that edits them (110 the x axis, 200 to 220 the y axis, 310 and
// 320 the plot, 331 to 338 the labels), and the y-label line repeats label 8.
TEST_F(OneHistogramMenuTest, MenuAtLevelOneShowsEverySettingWithItsCommand) {
  input("\n");
  int level = 1;
  // The arguments are the histogram number, the level (passed by reference so a bad one can be
  // reset) and the code; code 2 opens the menu on the stored values.
  shst1(2, level, 2);
  EXPECT_EQ(lines(), joined({menu_head(kShst1, " v1.2", "04-09-2009"),
                             {kRule43,
                              " Histogram settings",
                              kRule43,
                              " Maximum nb of histograms :  12",
                              " Current nb of histograms :   3",
                              " Histogram nb             :   2",
                              " Histogram type           :   2",
                              " Mode                     :       87",
                              " Min                      :        0",
                              " Number of retained data  :     1234",
                              " Number of rejected data  :        2",
                              kRule32,
                              " X axis and bins",
                              kRule32,
                              " Max nb of x - axes       :  12",
                              " Max nb of bins           : 180",
                              " X axis nb .....................:   2",
                              " x-label .....................110 CALIPER (cm)             ",
                              " Mini ........................110        0.000",
                              " Maxi ........................110       50.000",
                              " nb of bins ..................110  50",
                              " nb of bins within major tics 110   5",
                              " major interv. between labels 110   2",
                              kRule32,
                              " Y axis",
                              kRule32,
                              " y extrema type...............200   1",
                              " y-label .....................210 N                        ",
                              " Max .........................220       87.000",
                              " Min .........................220        0.000",
                              kRule32,
                              " Plot",
                              kRule32,
                              " Type ..........................:   1",
                              " Style .......................310  11",
                              " Fill color ..................320   3",
                              kRule32,
                              " |nb|on|        label        .com",
                              kRule32,
                              " | 1| 0|X                    .331",
                              " | 2| 0|Y                    .332",
                              " | 3| 0|-X                   .333",
                              " | 4| 0|-Y                   .334",
                              " | 5| 1|CALIPER (cm)         .335",
                              " | 6| 1|N = 1234             .336",
                              " | 7| 0|UL                   .337",
                              " | 8| 1|N                    .338",
                              kRule43,
                              " EXIT .........................99"},
                             tail_and_default_choice()}));
}

// At level 0 no line carries a command. The x-label line shows all 25 characters, while the label
// table's column cuts them to 24, dropping the '!'.
TEST_F(OneHistogramMenuTest, LookOnlyLevelShowsTextsWithoutCommands) {
  blkhst8.LABELHST0(HST_LABEL_X, 2) = "A label of 25 characters!";
  input("\n");
  int level = 0;
  shst1(2, level, 2);
  EXPECT_TRUE(lines_in_order(
      lines(), {" X axis nb .....................:   2", " x-label .......................: A label of 25 characters!",
                " nb of bins within major tics...:   5", " y extrema type.................:   1",
                " Min ...........................:        0.000", " Type ..........................:   1",
                " Fill color ....................:   3", kRule32, " |nb|on|        label            ", kRule32,
                " | 1| 0|X                       ", " | 5| 1|A label of 25 characters",
                " | 8| 1|N                       ", kRule43}));
}

// Level 3 adds command 100 for the axis number and 300 for the plot type, both of which level 1
// only displays.
TEST_F(OneHistogramMenuTest, HigherLevelsOfferThePlotTypeAndTheAxis) {
  input("\n");
  int level = 3;
  shst1(2, level, 2);
  EXPECT_TRUE(lines_in_order(lines(), {" X axis nb ...................100   2", " Type ........................300   1",
                                       " | 1| 0|X                    .331"}));
}

// Each command hands code 2, so the routine's dialogue opens on the stored
// values; a command above the level, or no command at all, only shows the
// menu again.
TEST_F(OneHistogramMenuTest, CommandsByLevel) {
  struct Row {
    int level;
    int answer;
    int setter;  // index into kSetters, -1 none
  };
  // Refusals: 100 at levels 1 and 2, 300 at level 1, 110 and 331 at level 0, and 330 and 339
  // beside the label range. The others each open one setter, with both 331 and 338 going to the
  // label routine.
  const Row rows[] = {{1, 100, -1}, {1, 300, -1}, {2, 100, -1}, {0, 110, -1}, {0, 331, -1}, {1, 330, -1},
                      {1, 339, -1}, {3, 100, 0},  {2, 300, 1},  {1, 110, 2},  {1, 200, 3},  {1, 210, 4},
                      {1, 220, 5},  {1, 310, 6},  {1, 320, 7},  {1, 331, 4},  {1, 338, 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.level) + " " + std::to_string(r.answer));
    clear_output();
    // The answer is followed by Returns enough to leave any opened dialogue and the menu shown
    // again; the menu head is expected exactly twice.
    input(std::to_string(r.answer) + "\n\n\n");
    int level = r.level;
    shst1(2, level, 2);
    std::vector<long> expected(kSetters.size(), 0);
    if (r.setter >= 0) expected[static_cast<std::size_t>(r.setter)] = 1;
    EXPECT_EQ(setter_heads(), expected);
    EXPECT_EQ(menu_count(kShst1), 2);
  }
}

// 210 and 338 both edit label 8, the y label; the menu shows the change at
// once.
TEST_F(OneHistogramMenuTest, LabelCommandsEditTheirLabel) {
  for (const char* answer : {"210", "338"}) {
    SCOPED_TRACE(answer);
    clear_output();
    // After the command, the label dialogue's answers put "Counts" into label 8, and the menu
    // shown again reflects it in both the y-label line and the table.
    input(std::string(answer) + "\n2\nCounts\n3\n1\n\n\n");
    int level = 1;
    shst1(2, level, 2);
    EXPECT_EQ(blkhst8.LABELHST0(HST_LABEL_Y, 2), pad("Counts"));
    EXPECT_TRUE(
        lines_in_order(lines(), {" label index...........1   8", " y-label .....................210 " + pad("Counts"),
                                 " | 8| 1|Counts               .338"}));
    // Label 8 is put back so the second command starts from the same text.
    blkhst8.LABELHST0(HST_LABEL_Y, 2) = pad("N");
  }
  clear_output();
  // 333 opens the label routine on label 3, as its index line shows.
  input("333\n\n\n");
  int level = 1;
  shst1(2, level, 2);
  EXPECT_TRUE(lines_in_order(lines(), {" label index...........1   3"}));
}

// The setting routines' own defaults, announced one by one; the state and
// the counts stay.
TEST_F(OneHistogramMenuTest, InitialisationTakesTheSettersDefaults) {
  int level = 3;
  // Code 5 takes every setter's default in turn, each announcing itself, and shows no menu.
  shst1(2, level, 5);
  const Blkhst8& h = blkhst8;
  // Defaults: the axis index equals the histogram number, 10 bins from 0 to 10, and y extent 0 to
  // 10; plot type 1, style 11 and fill colour 8.
  EXPECT_EQ(h.IXHST0(2), 2);
  EXPECT_EQ(h.NBINHST0(2), 10);
  EXPECT_EQ(h.XBNDHST0(1, 2), 0.0f);
  EXPECT_EQ(h.XBNDHST0(11, 2), 10.0f);
  EXPECT_EQ(h.NXTICHST0(2), 5);
  EXPECT_EQ(h.NXLABHST0(2), 1);
  EXPECT_EQ(h.NYEXTYPHST0(2), 0);
  EXPECT_EQ(h.YMINHST0(2), 0.0f);
  EXPECT_EQ(h.YMAXHST0(2), 10.0f);
  EXPECT_EQ(h.IPLTYPEHST0(2), 1);
  EXPECT_EQ(h.IPLSTYLEHST0(2), 11);
  EXPECT_EQ(h.IPLFLCOLHST0(2), 8);
  const std::vector<std::string> texts{"East", "North", "---", "---", "X-Axis", "---", "---", "N"};
  // Default label texts, with only labels 1, 2 and 5 switched on.
  for (int k = 1; k <= MXHSTLAB; ++k) {
    EXPECT_EQ(h.LABELHST0(k, 2), pad(texts[static_cast<std::size_t>(k - 1)]));
    EXPECT_EQ(h.ONLABELHST0(k, 2), k == 1 || k == 2 || k == 5 ? 1 : 0);
  }
  // Initialisation touches only the settings, not the completed state, the totals, the counts or
  // the mode.
  EXPECT_EQ(h.ITYPEHST0(2), HST_COMPLETED);
  EXPECT_EQ(h.NTOTHST0(2), 1234);
  EXPECT_EQ(h.NYCTHST0(7, 2), 87);
  EXPECT_EQ(h.MODEHST0(2), 87);
  EXPECT_TRUE(
      lines_in_order(lines(), {" INITIALISING HISTOGRAM NB:   2", " INITIALISING X AXIS INDEX OF HISTOGRAM NB:   2",
                               " INITIALISING X AXIS OF HISTOGRAM NB:   2"}));
  // The label routine's note comes once for each of the 8 labels.
  EXPECT_EQ(count_line(lines(), " INITIALIZING HISTOGRAM FRAME: label"), 8);
  EXPECT_EQ(menu_count(kShst1), 1);  // the note; no menu for code 5
}

// A number not in use is refused before anything else, even one below 12.
TEST_F(OneHistogramMenuTest, NumberNotInUseIsRefused) {
  // With 3 in use, 0, 4 and 5 are each refused before the level is looked at, so the level 9 stays
  // unchanged. The frame ends with the range [1, 3] and a rule of 50 '*', and there is no menu.
  for (int nb : {0, 4, 5}) {
    SCOPED_TRACE(nb);
    clear_output();
    int level = 9;
    shst1(nb, level, 4);
    EXPECT_EQ(level, 9);
    EXPECT_TRUE(error_shown(kShst1));
    const std::vector<std::string> l = lines();
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(
        std::vector<std::string>(l.end() - 6, l.end()),
        (std::vector<std::string>{" maximum number of histograms =  12", " current number of histograms =   3",
                                  " histogram nb                 = " + fmt_i(nb, 3), " nb is outside [   1 ,   3 ]",
                                  " ==> EXITING WITHOUT ACTION", " " + std::string(50, '*')}));
    EXPECT_EQ(count_line(l, error_name_line(kShst1)), 1);
    EXPECT_EQ(menu_count(kShst1), 0);
  }
}

// A level outside 0 to 3 is written back as 1 after an error frame, and the menu then shows at
// level 1 with no command on the axis number or the plot type.
TEST_F(OneHistogramMenuTest, LevelOutsideZeroToThreeBecomesOne) {
  input("\n");
  int level = 4;
  shst1(2, level, 2);
  EXPECT_EQ(level, 1);
  EXPECT_TRUE(lines_in_order(
      lines(),
      {error_name_line(kShst1), " maximum number of histograms =  12", " current number of histograms =   3",
       " histogram nb                 =   2", " histogram nb =   2", " modification switch min      =   0",
       " modification switch max      =   3", " modification switch          =   4", " is outside [   0 ,   3 ]",
       " ==> RESET switch             =   1", " X axis nb .....................:   2",
       " Type ..........................:   1", " | 1| 0|X                    .331"}));
}

}  // namespace
