/*
 * Checks three calls against the shared mapping record plt1blk and the exact console transcript:
 * the subplot selector ssubplot, the scaling initialiser splotscaling and the mapping query
 * splotunits. Each test starts from the plot records cleared by the PlotTest fixture. It selects a
 * subplot, may give it a user-to-centimetre mapping through sus2cm1, and then either reads
 * matrices back or compares the printed lines with boxes rebuilt by the helpers below.
 * User-to-device matrices are only derived while iocom.lplotopen is true, so tests set it before
 * the calls that should derive them. Queued Returns answer the pauses that error and warning
 * frames wait for.
 */
#include "plot_fixture.h"
#include "support/transcript.h"

namespace {

using PlotStateTest = PlotTest;

// Frame rules as printed. Stars close error frames, slashes close notes and at-signs close menus.
const std::string kStars = " " + std::string(50, '*');
const std::string kSlashes = " " + std::string(50, '/');
const std::string kAts = " " + std::string(50, '@');
const std::string kMenuRule = " @" + std::string(49, '=');
const std::string kDashRule = " " + std::string(43, '-');
// A subplot with no name is shown as 20 spaces. This is its state after the records are cleared
// and before splotscaling names the subplots.
const std::string kBlankName(20, ' ');

// Every menu opens with a rule of at-signs, the name line and a rule of equals signs.
std::vector<std::string> menu_head(const std::string& name, const std::string& version, const std::string& date) {
  return {kAts, submenu_line(name, version, date), kMenuRule};
}

// Joins two transcripts. The left side is taken by value so that it can be extended and returned.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Menu names are padded to 20 columns, as submenu_line prints them.
const auto kSsubplotHead = menu_head("ssubplot            ", " v1.4", "2019-09-29");
const auto kSplotscalingHead = menu_head("splotscaling        ", " v1.2", "2024-02-19");

// The subplot box; the numbers as their 3-column fields show them.
std::vector<std::string> subplot_box(const std::string& current, const std::string& current_name,
                                     const std::string& target, const std::string& target_name) {
  // The subplot numbers arrive already formatted in their 3-column field, for example "  7".
  auto number = [](const std::string& field) { return " Subplot nb     : " + field; };
  return kSsubplotHead + std::vector<std::string>{kDashRule,
                                                  "              CHANGING SUBPLOT",
                                                  kDashRule,
                                                  " Maximum nb of subplots :  40",
                                                  kDashRule,
                                                  " CURRENT SUBPLOT:",
                                                  number(current),
                                                  " Subplot name   : " + current_name,
                                                  kDashRule,
                                                  " SWITCHING TO SUBPLOT:",
                                                  number(target),
                                                  " Subplot name   : " + target_name,
                                                  kAts};
}

// Numbers 41, 0 and -3 are refused under every code tried. In the error frame the number takes a
// 4-column field, "  41", unlike the 3-column field of the box. Subplot 7 is reselected each round
// so that the unchanged ISUBCUR proves the refusal.
TEST_F(PlotStateTest, SsubplotRefusesNumbersOutsideOneToForty) {
  struct Case {
    int isub;
    int inter;
    std::string shown;
  };
  const Case cases[] = {{41, 1, "  41"}, {0, 1, "   0"}, {-3, -1, "  -3"}, {41, 0, "  41"}};
  for (const auto& c : cases) {
    select(7);
    clear_output();
    // The Return answers "HIT RETURN TO CONTINUE".
    input("\n");
    int isub = c.isub;
    ssubplot(isub, c.inter);
    EXPECT_EQ(plt1blk.ISUBCUR, 7) << c.isub;
    EXPECT_EQ(isub, c.isub);
    auto l = lines();
    // The error frame is exactly 14 lines, with the name at index 3 and the message at indexes 9
    // to 13.
    ASSERT_EQ(l.size(), 14u) << c.isub;
    EXPECT_EQ(l[3], error_name_line("ssubplot            "));
    EXPECT_EQ(l[9], " trying to set subplot nb =" + c.shown);
    EXPECT_EQ(l[10], " max subpplot nb          =  40");
    EXPECT_EQ(l[11], " ===> NO ACTION");
    EXPECT_EQ(l[12], " ===> HIT RETURN TO CONTINUE");
    EXPECT_EQ(l[13], kStars);
  }
}

// Code 1 switches without printing. Code 3 ignores the number it is given and writes the current
// subplot into it, so -5 becomes 23, the last one selected.
TEST_F(PlotStateTest, SsubplotSelectsSilentlyWithOddCodesAndReturnsWithThree) {
  for (int k : {40, 1, 23}) {
    int isub = k;
    ssubplot(isub, 1);
    EXPECT_EQ(plt1blk.ISUBCUR, k);
  }
  int isub = -5;
  ssubplot(isub, 3);
  EXPECT_EQ(isub, 23);
  EXPECT_EQ(plt1blk.ISUBCUR, 23);
  EXPECT_EQ(output(), "");
}

// Code 0 prints the box and switches from 7 to 12. Code 2 prints the box with the current subplot
// as both current and target, and hands the current number back, so -1 becomes 12.
TEST_F(PlotStateTest, SsubplotBoxShowsCurrentAndTarget) {
  select(7);
  int isub = 12;
  ssubplot(isub, 0);
  EXPECT_EQ(lines(), subplot_box("  7", kBlankName, " 12", kBlankName));
  EXPECT_EQ(plt1blk.ISUBCUR, 12);

  clear_output();
  isub = -1;
  ssubplot(isub, 2);
  EXPECT_EQ(isub, 12);
  EXPECT_EQ(lines(), subplot_box(" 12", kBlankName, " 12", kBlankName));
}

// Codes 4 to 7 ignore the requested 30 and select subplot 1. Only the even codes, 4 and 6, add the
// box going from 9 to 1.
TEST_F(PlotStateTest, SsubplotInitialisingCodesSelectSubplotOne) {
  for (int inter : {4, 5, 6, 7}) {
    select(9);
    clear_output();
    int isub = 30;
    ssubplot(isub, inter);
    EXPECT_EQ(isub, 1);
    EXPECT_EQ(plt1blk.ISUBCUR, 1);
    auto expected = kSsubplotHead + std::vector<std::string>{" INITIALISING SUBPLOT =   1"};
    if (inter % 2 == 0) expected = expected + subplot_box("  9", kBlankName, "  1", kBlankName);
    EXPECT_EQ(lines(), expected) << inter;
  }
}

// Only codes 4, 5 and 7 are accepted. Codes 6 and 0 give a note closed by slashes. Code 7 with the
// file closed gives an error closed by stars. In every case the whole record must match the
// earlier snapshot bit for bit.
TEST_F(PlotStateTest, SplotscalingRefusesOtherCodesAndAClosedPlotFile) {
  struct Case {
    int inter;
    bool error;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {6, false, {" inter =   6", " Accepted values = 4,5,7", " ===> NO ACTION"}},
      {0, false, {" inter =   0", " Accepted values = 4,5,7", " ===> NO ACTION"}},
      {7, true, {" TRYING TO UPDATE PLOT SCALING", " WITH CLOSED PLOT FILE", " ===> NO ACTION"}},
  };
  // Subplot 6 is given a mapping first, so the snapshot also covers values that were set.
  float xcm0 = 3, ycm0 = 4, xx = 2, xy = 0, yx = 1, yy = 5;
  select(6);
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  const Plt1blk before = plt1blk;
  for (const auto& c : cases) {
    clear_output();
    input("\n");
    splotscaling(c.inter);
    EXPECT_TRUE(same_bits(plt1blk, before)) << c.inter;
    auto l = lines();
    // An error frame has 9 lines before the message and a note has 4. Each ends 2 lines after the
    // 3-line message.
    std::size_t head = c.error ? 9 : 4;
    ASSERT_EQ(l.size(), head + 5) << c.inter;
    if (c.error)
      EXPECT_EQ(l[3], error_name_line("splotscaling        "));
    else
      EXPECT_EQ(l[1], " ///          subroutine " + std::string("splotscaling ") + "          ///");
    EXPECT_EQ(std::vector<std::string>(l.begin() + head, l.begin() + head + 3), c.message);
    EXPECT_EQ(l.back(), c.error ? kStars : kSlashes);
  }
}

// Code 7 with the file open derives USTODE from CMTODE and the user mapping. For subplot 3 this is
// 28.35 × diag(2, 4) = diag(56.7, 113.4), with origin 28.35 × (1, 2) = (28.35, 56.7). It also
// selects subplot 1 even though 12 was current.
TEST_F(PlotStateTest, OpeningUpdateDerivesEveryUserToDeviceMappingAndSelectsSubplotOne) {
  float xcm0 = 1, ycm0 = 2, xx = 2, xy = 0, yx = 0, yy = 4;
  select(3);
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  EXPECT_EQ(plt1blk.USTODE(3)(1, 1), 0.0f);  // not derived while the file is closed
  select(12);
  clear_output();
  iocom.lplotopen = true;
  splotscaling(7);

  EXPECT_EQ(plt1blk.ISUBCUR, 1);
  EXPECT_EQ(plt1blk.DEPERCM, 28.35f);
  expect_matrix(plt1blk.CMTODE, rows22(28.35f, 0, 0, 28.35f), "CMTODE");
  expect_matrix(plt1blk.USTODE(3), rows22(56.7f, 0, 0, 113.4f), "USTODE(3)");
  EXPECT_EQ(plt1blk.US0TODE(1, 3), 28.35f);
  EXPECT_EQ(plt1blk.US0TODE(2, 3), 56.7f);
  // Subplot 12 was given no user mapping after the clear, so its derived matrix is all zero.
  expect_matrix(plt1blk.USTODE(12), rows22(0, 0, 0, 0), "USTODE(12)");
  const std::vector<std::string> notes = {" UPDATING SUBPLOT SCALING", "  1: CM <-> DE updating (plot file open)",
                                          "  2: US <-> CM untouched (set before)",
                                          "  3: US <-> DE updating (plot file open)", kAts, kSsubplotHead[1],
                                          kMenuRule, " INITIALISING SUBPLOT =   1"};
  EXPECT_EQ(lines(), kSplotscalingHead + notes);
}

// Code 5 with the file closed leaves the centimetre-to-device mapping at zero. It gives every
// subplot the identity user mapping with offsets of +10 and -10, which undo each other, and names
// subplot k "Subplot_k" padded to 20 columns.
TEST_F(PlotStateTest, SilentInitialisationGivesDefaultMappingsAndNames) {
  select(17);
  clear_output();
  splotscaling(5);
  const std::vector<std::string> notes = {" INITIALIZING SUBPLOT SCALING", "  1: CM <-> DE untouched (plot file closed)",
                                          "  2: US <-> CM initializing", "  3: US <-> DE: untouched (plot file closed)",
                                          kAts, kSsubplotHead[1], kMenuRule, " INITIALISING SUBPLOT =   1"};
  EXPECT_EQ(lines(), kSplotscalingHead + notes);
  EXPECT_EQ(plt1blk.ISUBCUR, 1);
  EXPECT_EQ(plt1blk.DEPERCM, 0.0f);
  for (int k = 1; k <= kMaxSubplots; ++k) {
    std::string at = "subplot " + std::to_string(k);
    expect_matrix(plt1blk.USTOCM(k), rows22(1, 0, 0, 1), at);
    expect_matrix(plt1blk.CMTOUS(k), rows22(1, 0, 0, 1), at);
    expect_matrix(plt1blk.USTODE(k), rows22(0, 0, 0, 0), at);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(plt1blk.US0TOCM(i, k), 10.0f) << at;
      EXPECT_EQ(plt1blk.CM0TOUS(i, k), -10.0f) << at;
    }
  }
  EXPECT_EQ(pltcharblk.SUBPLOTITLE(1), "Subplot_1           ");
  EXPECT_EQ(pltcharblk.SUBPLOTITLE(7), "Subplot_7           ");
  EXPECT_EQ(pltcharblk.SUBPLOTITLE(40), "Subplot_40          ");

  // The names are now set, so the box shows them instead of blanks.
  clear_output();
  int isub = 40;
  ssubplot(isub, 0);
  EXPECT_EQ(lines(), subplot_box("  1", "Subplot_1           ", " 40", "Subplot_40          "));
}

TEST_F(PlotStateTest, InitialisationWithDialogueAsksForEverySubplot) {
  iocom.lplotopen = true;
  input(std::string(40, '\n'));
  splotscaling(4);
  auto l = lines();
  EXPECT_EQ(count_line(l, submenu_line("mus2cm1             ", " v6.6", "2019-10-02")), 40);
  EXPECT_TRUE(lines_in_order(l, {"  1: CM <-> DE updating (plot file open)", "  3: US <-> DE updating (plot file open)"}));
  EXPECT_EQ(plt1blk.ISUBCUR, 1);
  for (int k : {1, 40}) {
    expect_matrix(plt1blk.USTODE(k), rows22(28.35f, 0, 0, 28.35f), "USTODE");
    EXPECT_EQ(plt1blk.US0TODE(1, k), 283.5f);
    EXPECT_EQ(plt1blk.US0TODE(2, k), 283.5f);
  }
}

TEST_F(PlotStateTest, SplotunitsHandsBackTheCurrentMappingOrWarns) {
  // This marks the file open and lays down the centimetre-to-device mapping before sus2cm1, so
  // that sus2cm1 also derives the device mapping for subplot 5.
  open_plot_file();
  float xcm0 = 1, ycm0 = 2, xx = 2, xy = 0.5f, yx = 0, yy = 4;
  select(5);
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  struct Case {
    int imat;
    int inter;
    bool handed_back;
    Mat22 matrix;
    float x0, y0;
    std::vector<std::string> warning;
  };
  const Case cases[] = {
      {1, 3, true, rows22(2, 0.5f, 0, 4), 1, 2, {}},
      {1, 2, true, rows22(2, 0.5f, 0, 4), 1, 2, {}},
      {3, 3, true, rows22(56.7f, 14.175f, 0, 113.4f), 28.35f, 56.7f, {}},
      {2, 3, false, {}, 0, 0, {" inter =      3", " imat  =      2"}},
      {1, 0, false, {}, 0, 0, {" inter =      0", " imat  =      1"}},
      {3, 7, false, {}, 0, 0, {" inter =      7", " imat  =      3"}},
  };
  for (const auto& c : cases) {
    clear_output();
    input("\n");
    FArray<float, 1, 2> v0;
    // The outputs are filled with -7 beforehand, so a refused call can be seen to leave them
    // untouched.
    v0.fill(-7.0f);
    Mat22 v = rows22(-7, -7, -7, -7);
    splotunits(v0, v, c.imat, c.inter);
    std::string at = "imat " + std::to_string(c.imat) + " inter " + std::to_string(c.inter);
    if (c.handed_back) {
      EXPECT_EQ(output(), "") << at;
      expect_matrix(v, c.matrix, at);
      EXPECT_EQ(v0(1), c.x0) << at;
      EXPECT_EQ(v0(2), c.y0) << at;
    } else {
      expect_matrix(v, rows22(-7, -7, -7, -7), at);
      EXPECT_EQ(v0(1), -7.0f) << at;
      EXPECT_TRUE(lines_in_order(lines(), {" ///          subroutine splotunits             ///", c.warning[0],
                                           c.warning[1], " ===> NO ACTION", kSlashes}))
          << at;
    }
  }
}

}  // namespace
