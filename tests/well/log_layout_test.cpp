/*
 * Tests drive the log-plot layout routine swellplot with integer codes and check both the
 * transcript it writes and the shared blocks it leaves behind: the plt1blk subplot mappings, the
 * wellplot orientation and colours, and the axis blocks. The fixture clears the axis block around
 * each test, and start_up runs code 5 and then empties the transcript, so later checks see only
 * their own output. Menu tests queue the console answers with input() before the call, one line
 * per prompt, and an empty line takes the offered default. Snapshots of plt1blk, compared with
 * same_bits, show which dialogues change the mappings and which leave them unchanged.
 */
#include <sstream>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "console/textlen.h"
#include "support/transcript.h"
#include "well_layout_fixture.h"

namespace {

class LogLayoutTest : public WellLayoutTest {
 protected:
  // The axis block is cleared after the base set-up and again before the base tear-down, so no
  // test sees axis settings left by another.
  void SetUp() override {
    WellLayoutTest::SetUp();
    axisblk7_clear();
  }
  void TearDown() override {
    axisblk7_clear();
    WellLayoutTest::TearDown();
  }
  // Start-up as the main program does it, then a clean transcript.
  void start_up() {
    swellplot(5);
    // Dropping the start-up banner here keeps count_line and lines_in_order checks limited to what
    // the test's own call writes.
    clear_output();
  }
};

// A space and 43 dashes: the rule that frames each section of the menus and dialogues.
const std::string kRule = " " + std::string(43, '-');
// The first line of each swellplot menu display; counting it gives how many times the menu was
// shown.
const std::string kHead = submenu_line("swellplot  ", " v9.0", "2020-10-19");

// std::getline drops each '\n', and a final newline yields no empty last element, so a picture
// text ending in "\n" splits into exactly its lines.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// The 15 axes of the log plots after start-up.
struct AxisSetting {
  // Expected WALAB text before it is padded to 30 characters for the comparison.
  const char* label;
  // from and to are expected in both the USA and the WAU range of the axis, and increment in WAUD.
  float from, to, increment;
  // subticks is checked against NASUBINT, per_label against NLABINTK and link against IUSWDTYP; in
  // the table only axis 9 has link 0.
  int subticks, per_label, link;
};

// Entry i - 1 holds the settings of axis i, so the order of the rows matters.
const AxisSetting kLogAxes[] = {
    {"Depth (m)", 0, 1000, 50, 5, 2, 1},        {"Azimuth [90]", 0, 90, 30, 3, 1, 1},
    {"AzCmax [180]", 0, 180, 30, 3, 3, 1},      {"Diameter (cm)", 10, 40, 5, 5, 2, 1},
    {"DC (cm)", -15, 15, 5, 5, 3, 1},           {"|DC| (cm)", 0, 15, 5, 5, 2, 1},
    {"Azimuth [360]", 0, 360, 30, 3, 3, 1},     {"Rotation (deg/m)", -15, 15, 5, 5, 3, 1},
    {"0 -> 100 inc = 10", 0, 100, 5, 5, 2, 0},  {"HAZI", 0, 360, 30, 3, 3, 1},
    {"DEVI", 0, 5, 0.5f, 5, 2, 1},              {"RB", 0, 360, 30, 3, 3, 1},
    {"RBCmax [180]", 0, 180, 30, 3, 3, 1},      {"AzCmax [180]", 0, 180, 30, 3, 3, 1},
    {"X section (cm)", -20, 20, 5, 5, 2, 1},
};

TEST_F(LogLayoutTest, StartUpSetsLandscapeTheCaliperColoursTheSubplotsAndTheLogAxes) {
  // swellplot(5) is called directly instead of start_up, so the initializing banner stays in the
  // transcript and can be checked.
  swellplot(5);
  EXPECT_TRUE(lines_in_order(lines(), {kHead, " INITIALIZING PLOT SCALING, ATTRIBUTES & AXES"}));
  EXPECT_TRUE(wellplot.LANDWP);
  EXPECT_EQ(wellplot.JCLRWP(1), 2);
  EXPECT_EQ(wellplot.JCLRWP(2), 4);
  // The upper right of log box 2's window (x 50, depth 0) lands at 27.5 by 17.5 cm on the
  // landscape page.
  PagePoint upper_right = on_page(2, 50.0f, 0.0f);
  EXPECT_EQ(upper_right.x, 27.5f);
  EXPECT_EQ(upper_right.y, 17.5f);
  // The layout leaves subplot 28 as the current one.
  EXPECT_EQ(plt1blk.ISUBCUR, 28);
  const Axisblk7a& a = axisblk7a;
  // The axis accessors are 1-based, so i runs from 1 to 15 and the table is read at i - 1.
  for (int i = 1; i <= 15; ++i) {
    const AxisSetting& s = kLogAxes[i - 1];
    std::string at = "axis " + std::to_string(i);
    EXPECT_EQ(axisblk7b.WALAB(i), padded(s.label, 30)) << at;
    EXPECT_EQ(a.USA1(i), s.from) << at;
    EXPECT_EQ(a.USA2(i), s.to) << at;
    EXPECT_EQ(a.WAU1(i), s.from) << at;
    EXPECT_EQ(a.WAU2(i), s.to) << at;
    EXPECT_EQ(a.WAUD(i), s.increment) << at;
    // Label size, WAOUS and digit count are the same for every axis, so they are not in the table.
    EXPECT_EQ(a.WALAS(i), 0.5f) << at;
    EXPECT_EQ(a.WAOUS(i), 1.0f) << at;
    EXPECT_EQ(a.NAWDIG(i), 0) << at;
    EXPECT_EQ(a.NASUBINT(i), s.subticks) << at;
    EXPECT_EQ(a.NLABINTK(i), s.per_label) << at;
    EXPECT_EQ(a.IUSWDTYP(i), s.link) << at;
  }
}

// With 4 every axis setting is offered for review: the link menu and the
// menu of each axis, each left with its default.
TEST_F(LogLayoutTest, InitialisingWithFourOffersEveryAxisSettingForReview) {
  // Thirty empty answers, enough for the 15 link menus and the 15 axis menus each to be left with
  // its default.
  input(std::string(30, '\n'));
  swellplot(4);
  auto l = lines();
  EXPECT_EQ(count_line(l, submenu_line("s1axuswdtyp", " v1.1", "2012-05-09")), 15);
  EXPECT_EQ(count_line(l, submenu_line("s1axis1", " v3.1", "2012-05-09")), 15);
  // The defaults survive the review: axis 1 still ends at 1000 and axis 9 keeps link 0.
  EXPECT_EQ(axisblk7a.WAU2(1), 1000.0f);
  EXPECT_EQ(axisblk7a.IUSWDTYP(9), 0);
}

TEST_F(LogLayoutTest, OddCodesDoNothing) {
  start_up();
  // Snapshot after start-up; each odd code must leave plt1blk exactly as this.
  const Plt1blk before = plt1blk;
  for (int code : {1, 3, 7, -1}) {
    swellplot(code);
    // No output at all, not even the menu header.
    EXPECT_EQ(output(), "") << "code " << code;
    EXPECT_TRUE(same_bits(plt1blk, before)) << "code " << code;
    EXPECT_TRUE(wellplot.LANDWP);
  }
}

TEST_F(LogLayoutTest, EvenCodesShowTheMenuUntil99) {
  start_up();
  // The menu ends its orientation line with T because start-up chose landscape.
  const std::vector<std::string> menu = {
      kHead,
      " @" + std::string(49, '='),
      kRule,
      " MULTIPLE PLOTS LAYOUT",
      kRule,
      " modify scaling ............10",
      " Landscape(T)/Portrait(F)...11 T",
      " modify plot attributes ....15",
      " modify axes params ........20",
      " show subplot layout .......50",
      kRule,
      " EXIT ......................99",
      " " + std::string(50, '@'),
  };
  // 0, 2 and 6 are all even, and each must bring up the same menu.
  for (int code : {0, 2, 6}) {
    clear_output();
    input("12\n\n");
    swellplot(code);
    auto l = lines();
    // The menu is compared from the second transcript line on, so at least one line must come
    // before it.
    ASSERT_GE(l.size(), menu.size() + 1) << "code " << code;
    // The cast turns the size into a signed count for the iterator arithmetic.
    EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.begin() + 1 + static_cast<long>(menu.size())), menu)
        << "code " << code;
    // 12 is no command: the menu again; an empty answer leaves.
    EXPECT_EQ(count_line(l, kHead), 2) << "code " << code;
    // The prompt appears once per menu display: once for the rejected 12 and once for the empty
    // answer that leaves.
    EXPECT_EQ(count_line(l, " Enter your choice"), 2) << "code " << code;
  }
}

// Answering with the other orientation lays out every subplot again and
// loses a hand-edited scaling; the same answer keeps it.
TEST_F(LogLayoutTest, OrientationQuestionLaysOutAgainOnlyWhenTheAnswerChangesIt) {
  start_up();
  // The landscape mappings of start-up, used at the end to show that switching back restores them.
  const Plt1blk landscape = plt1blk;
  // Subplot 5 edited by hand: its window becomes 0 to 1 by 0 to 1.
  input("10\n5\ny\n0\n1\n0\n1\n\n\n\n\n\n99\n99\n");
  // Command 10 edits subplot 5; the first 99 leaves the scaling dialogue and the second leaves the
  // menu.
  swellplot(0);
  // USEXTR(2, 5) is the window's x maximum, 1 after the edit instead of the default 50.
  EXPECT_EQ(plt1blk.USEXTR(2, 5), 1.0f);
  const Plt1blk edited = plt1blk;

  clear_output();
  // Answering 1 while the page is already landscape shows the warning but lays nothing out again.
  input("11\n1\n99\n");
  swellplot(2);
  EXPECT_TRUE(lines_in_order(lines(), {kRule, " N.B. Exchanging Landscape for Portrait ",
                                       "      will reset all subplots scaling", kRule,
                                       " to use Landscape(1) or Portrait(0) A4 ?"}));
  EXPECT_TRUE(same_bits(plt1blk, edited));

  clear_output();
  // Answering 0 switches to portrait, which lays out every subplot again and restores subplot 5's
  // x maximum to 50.
  input("11\n0\n99\n");
  swellplot(2);
  EXPECT_FALSE(wellplot.LANDWP);
  EXPECT_EQ(plt1blk.USEXTR(2, 5), 50.0f);
  // In portrait the same window corner lands at 18.5 by 26.5 cm.
  PagePoint upper_right = on_page(2, 50.0f, 0.0f);
  EXPECT_EQ(upper_right.x, 18.5f);
  EXPECT_EQ(upper_right.y, 26.5f);
  // The menu is shown once with T before the answer and once with F after it.
  EXPECT_EQ(count_line(lines(), " Landscape(T)/Portrait(F)...11 T"), 1);
  EXPECT_EQ(count_line(lines(), " Landscape(T)/Portrait(F)...11 F"), 1);

  // Back to landscape: the mappings match the start-up ones bit for bit, so the hand edit is gone.
  input("11\n1\n99\n");
  swellplot(2);
  EXPECT_TRUE(same_bits(plt1blk, landscape));
}

// The head of the mapping dialogue of each kind.
const std::string kFixedScaleDialogue = submenu_line("mus2cm2             ", " v7.6", "2019-10-02");
// The dialogue used for subplots 2 to 28, while subplot 1 gets the fixed-scale one.
const std::string kWindowDialogue = submenu_line("mus2cm3             ", " v4.5", "2019-10-02");
// Written before each subplot's dialogue, so its count is the sum of both dialogue counts.
const std::string kSubplotChange = " " + std::string(13, ' ') + "CHANGING SUBPLOT";

struct ScalingCase {
  std::string answers;  // after command 10, up to the 99 that leaves
  long fixed_scale;     // dialogues of subplot 1
  long windows;         // dialogues of subplots 2 to 28
  int current;          // the subplot current afterwards
};

// n answers "no" to "Do you want to alter this".
std::string no_times(int n) {
  std::string answers;
  for (int i = 0; i < n; ++i) answers += "n\n";
  return answers;
}

// Each dialogue is left with "no"; the question offers the number last
// entered, so an empty answer repeats it.
const ScalingCase kScalingCases[] = {
    {"0\n-3\n", 0, 0, 28},
    {"28\n" + no_times(1), 0, 1, 28},
    {"1\n" + no_times(1), 1, 0, 1},
    {"29\n" + no_times(28), 1, 27, 28},
    {"7\n" + no_times(1) + "\n" + no_times(1), 0, 2, 7},
    {"1000\n" + no_times(28) + "\n" + no_times(28), 2, 54, 28},
};

// Worked cases: 0 and -3 open no dialogue and leave 28 current; 29 exceeds the maximum, so it sets
// all, giving subplot 1's fixed-scale dialogue plus 27 window dialogues; "7" followed by an empty
// answer repeats 7, giving two window dialogues on subplot 7; 1000 twice gives 2 fixed-scale and
// 54 window dialogues.
TEST_F(LogLayoutTest, ScalingDialogueEditsOneOrAllOfTheFirst28Subplots) {
  start_up();
  for (const auto& c : kScalingCases) {
    clear_output();
    const Plt1blk before = plt1blk;
    // The first 99 leaves the scaling dialogue and the second leaves the menu.
    input("10\n" + c.answers + "99\n99\n");
    swellplot(0);
    auto l = lines();
    std::string at = "answers " + c.answers;
    EXPECT_EQ(count_line(l, kFixedScaleDialogue), c.fixed_scale) << at;
    EXPECT_EQ(count_line(l, kWindowDialogue), c.windows) << at;
    EXPECT_EQ(count_line(l, kSubplotChange), c.fixed_scale + c.windows) << at;
    EXPECT_EQ(plt1blk.ISUBCUR, c.current) << at;
    // Leaving every dialogue with "no" stores the mappings unchanged.
    Plt1blk after = plt1blk;
    // Choosing a subplot makes it current, so ISUBCUR is excluded before the comparison.
    after.ISUBCUR = before.ISUBCUR;
    EXPECT_TRUE(same_bits(after, before)) << at;
  }
}

TEST_F(LogLayoutTest, ScalingDialogueShowsItsRangeAndOffersTheLastNumberEntered) {
  start_up();
  // After entering 0 the question is asked again, now offering 0 instead of 99 as its default.
  input("10\n0\n99\n99\n");
  swellplot(0);
  EXPECT_TRUE(lines_in_order(lines(), {kRule, " SUBPLOTS LAYOUT", kRule, " subplot nb mini =   1",
                                       " subplot nb maxi =  28", " Enter a value larger than max to set all",
                                       kRule, " EXIT ......................99", kRule,
                                       " Enter subplot nb to modify", " Default =           99",
                                       " Enter subplot nb to modify", " Default =            0"}));
}

// The part of the layout pictures shared by both orientations; only the statistics boxes that
// follow differ.
const char* const kLogPictures = R"( -------------------------------------------
   n  : fixed box size, origin at lower left
  (n) : fixed scale,    origin at center
 -------------------------------------------
 -------------------------------------------
  Full page for perspectives
 -------------------------------------------
 +-----------------------------+
 |                             |
 |                             |
 |                             |
 |                             |
 |                             |
 |              (1)            |
 |                             |
 |                             |
 |                             |
 |                             |
 |                             |
 +-----------------------------+
 -------------------------------------------
  Single box for log
 -------------------------------------------
 +-----------------------------+
 |  -------------------------  |
 |  |                       |  |
 |  |                       |  |
 |  |                       |  |
 |  |                       |  |
 |  |            2          |  |
 |  |                       |  |
 |  |                       |  |
 |  |                       |  |
 |  |                       |  |
 |  -------------------------  |
 +-----------------------------+
 -------------------------------------------
  6 boxes for logs
 -------------------------------------------
 +-----------------------------+
 |  -------------------------  |
 |  |   |   |   |   |   |   |  |
 |  |   |   |   |   |   |   |  |
 |  |   |   |   |   |   |   |  |
 |  |   |   |   |   |   |   |  |
 |  | 3 | 4 | 5 | 6 | 7 | 8 |  |
 |  |   |   |   |   |   |   |  |
 |  |   |   |   |   |   |   |  |
 |  |   |   |   |   |   |   |  |
 |  |   |   |   |   |   |   |  |
 |  -------------------------  |
 +-----------------------------+
 -------------------------------------------
  12 boxes for logs: box 9 larger
 -------------------------------------------
 +------------------------------+
 |  --------------------------  |
 |  |  | | | | | | | | | | | |  |
 |  |  | | | | | | | | | | | |  |
 |  |  | | | | | | | | | | | |  |
 |  |  |1|1|1|1|1|1|1|1|1|1|2|  |
 |  |9 |0|1|2|3|4|5|6|7|8|9|0|  |
 |  |  | | | | | | | | | | | |  |
 |  |  | | | | | | | | | | | |  |
 |  |  | | | | | | | | | | | |  |
 |  |  | | | | | | | | | | | |  |
 |  --------------------------  |
 +------------------------------+
 -------------------------------------------
  11 boxes for logs: boxes 9, 21, 22 larger
 -------------------------------------------
 +------------------------------+
 |  --------------------------  |
 |  |  |  |  | | | | | | | | |  |
 |  |  |  |  | | | | | | | | |  |
 |  |  |  |  | | | | | | | | |  |
 |  |  |2 |2 |1|1|1|1|1|1|1|2|  |
 |  |9 |1 |2 |3|4|5|6|7|8|9|0|  |
 |  |  |  |  | | | | | | | | |  |
 |  |  |  |  | | | | | | | | |  |
 |  |  |  |  | | | | | | | | |  |
 |  |  |  |  | | | | | | | | |  |
 |  --------------------------  |
 +------------------------------+
 -------------------------------------------
  8 boxes for logs: boxes 29, 30, 31, 32 larger
 -------------------------------------------
 +-----------------------------+
 |  -------------------------  |
 |  |   |   |   |   | | | | |  |
 |  |   |   |   |   | | | | |  |
 |  |   |   |   |   | | | | |  |
 |  | 2 | 3 | 3 | 3 |3|3|3|3|  |
 |  | 9 | 0 | 1 | 2 |3|4|5|6|  |
 |  |   |   |   |   | | | | |  |
 |  |   |   |   |   | | | | |  |
 |  |   |   |   |   | | | | |  |
 |  |   |   |   |   | | | | |  |
 |  -------------------------  |
 +-----------------------------+
 -------------------------------------------
  5 boxes for logs: large 37
 -------------------------------------------
 +-----------------------------+
 |  -------------------------  |
 |  |   |   |   |       | | |  |
 |  |   |   |   |       | | |  |
 |  |   |   |   |       | | |  |
 |  | 2 | 3 | 3 |   3   |3|3|  |
 |  | 9 | 0 | 1 |   7   |5|6|  |
 |  |   |   |   |       | | |  |
 |  |   |   |   |       | | |  |
 |  |   |   |   |       | | |  |
 |  |   |   |   |       | | |  |
 |  -------------------------  |
 +-----------------------------+
 -------------------------------------------
  6 boxes for stats
  fixed box size, origin at lower left
 -------------------------------------------
)";

// Landscape: two rows of three statistics boxes, 25 24 23 above 28 27 26.
const char* const kLandscapeStats = R"( +-----------------------------+
 |  -------  -------  -------  |
 |  |     |  |     |  |     |  |
 |  | 25  |  | 24  |  | 23  |  |
 |  |     |  |     |  |     |  |
 |  -------  -------  -------  |
 |  -------  -------  -------  |
 |  |     |  |     |  |     |  |
 |  | 28  |  | 27  |  | 26  |  |
 |  |     |  |     |  |     |  |
 |  -------  -------  -------  |
 +-----------------------------+
 -------------------------------------------
)";

// Portrait: three rows of two statistics boxes.
const char* const kPortraitStats = R"( +--------------------+
 |  -------  -------  |
 |  |     |  |     |  |
 |  | 25  |  | 28  |  |
 |  |     |  |     |  |
 |  -------  -------  |
 |  -------  -------  |
 |  |     |  |     |  |
 |  | 24  |  | 27  |  |
 |  |     |  |     |  |
 |  -------  -------  |
 |  -------  -------  |
 |  |     |  |     |  |
 |  | 23  |  | 26  |  |
 |  |     |  |     |  |
 |  -------  -------  |
 +--------------------+
 -------------------------------------------
)";

TEST_F(LogLayoutTest, LayoutPicturesFollowTheOrientationOnlyForTheStatisticsBoxes) {
  const struct {
    bool landscape;
    const char* stats;
  } cases[] = {{true, kLandscapeStats}, {false, kPortraitStats}};
  for (const auto& c : cases) {
    clear_output();
    // LANDWP is set directly, with no start-up, because the picture depends only on the
    // orientation flag.
    wellplot.LANDWP = c.landscape;
    show_subplot_layout();
    // The whole transcript must equal the shared pictures followed by the orientation's statistics
    // boxes, line for line.
    EXPECT_EQ(lines(), split(std::string(kLogPictures) + c.stats)) << (c.landscape ? "landscape" : "portrait");
  }
}

TEST_F(LogLayoutTest, MenuCommandsReachTheirDialogues) {
  start_up();
  // 50 shows the layout; 15 and 20 each open their dialogue, which an empty answer leaves; each
  // command returns to the menu, and 99 exits.
  input("50\n15\n\n20\n\n99\n");
  swellplot(0);
  EXPECT_TRUE(lines_in_order(lines(), {" Enter your choice", "  Full page for perspectives",
                                       "  5 boxes for logs: large 37", kHead, " Enter your choice",
                                       submenu_line("splotattributes", " v1.0", "2020-10-16"), kHead,
                                       " Enter your choice", submenu_line("snaxis", " v2.1", "2012-05-09"),
                                       kHead}));
}

}  // namespace
