/*
 * Tests how the mapping routines sus2cm1, sus2cm2 and sus2cm3 set, fetch and refuse a subplot's
 * user-to-centimetre mapping, and how us2cm, cm2us and us2de convert through it. The last argument
 * picks the action, as the tests show: 1 sets, 3 fetches into the arguments, 5 fills the default
 * window, 7 sets every subplot, and even codes open a console dialogue. Each test selects a
 * subplot, calls a routine and then checks the per-subplot tables in plt1blk or the printed lines.
 * Queued console input answers any dialogue or error prompt.
 */
#include "console/stop.h"
#include "plot_fixture.h"
#include "support/transcript.h"

namespace {

using MappingsTest = PlotTest;

// The arguments of sus2cm3, in its order.
struct Window {
  // Paper box corner and lengths in cm, then the user ranges; ixy is the equal-scale switch, whose
  // values 0, 1 and 2 are tried below.
  float xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax;
  int ixy;
};

// Every field goes by reference, so fetching (code 3) and defaulting (code 5) write their results
// back into w.
void set_window(Window& w, int inter) {
  sus2cm3(w.xcm0, w.ycm0, w.xlcm, w.ylcm, w.xumin, w.xumax, w.yumin, w.yumax, w.ixy, inter);
}

// Offsets are stored one column per subplot: row 1 holds x, row 2 holds y.
void expect_offset(const FArray2<float, 2, kMaxSubplots>& offset, int k, float x, float y, const std::string& where) {
  EXPECT_EQ(offset(1, k), x) << where;
  EXPECT_EQ(offset(2, k), y) << where;
}

// The default 15 cm box over 20 user units gives 15 / 20 = 0.75 cm per unit. User 0 then lands at
// 2 + 0.75 * 10 = 9.5 cm, and user 10 at 9.5 + 7.5 = 17.
TEST_F(MappingsTest, WindowDefaultsGiveThreeQuartersOfACentimetrePerUnit) {
  select(4);
  Window w{0, 0, 0, 0, 0, 0, 0, 0, 0};
  set_window(w, 5);
  EXPECT_EQ(w.xcm0, 2.0f);
  EXPECT_EQ(w.ycm0, 2.0f);
  EXPECT_EQ(w.xlcm, 15.0f);
  EXPECT_EQ(w.ylcm, 15.0f);
  EXPECT_EQ(w.xumin, -10.0f);
  EXPECT_EQ(w.xumax, 10.0f);
  EXPECT_EQ(w.yumin, -10.0f);
  EXPECT_EQ(w.yumax, 10.0f);
  EXPECT_EQ(w.ixy, 1);
  expect_matrix(plt1blk.USTOCM(4), rows22(0.75f, 0, 0, 0.75f), "USTOCM");
  expect_offset(plt1blk.US0TOCM, 4, 9.5f, 9.5f, "US0TOCM");
  float x[2] = {0, 10}, y[2] = {0, 10};
  // Converts in place: outputs first, inputs second, here the same arrays.
  us2cm(x, y, x, y, 2);
  EXPECT_EQ(x[0], 9.5f);
  EXPECT_EQ(y[0], 9.5f);
  EXPECT_EQ(x[1], 17.0f);
  EXPECT_EQ(y[1], 17.0f);
  EXPECT_EQ(output(), "");
}

TEST_F(MappingsTest, EqualScalesTakeTheSmallerMagnitudeAndKeepTheirSigns) {
  struct Case {
    float xumin, xumax, yumin, yumax, xlcm, ylcm;
    int ixy;
    float sx, sy;
  };
  // ixy 1 gives both axes the smaller magnitude, keeping each sign. In the first row x is 15 / 10
  // = 1.5 and y is 15 / 40 = 0.375, so both become 0.375. ixy 0 and 2 keep the two scales apart.
  // In the last row x is 2 / 4 = 0.5 and y is 20 / (0 - 10) = -2, which gives 0.5 and -0.5.
  const Case cases[] = {
      {0, 10, 0, 40, 15, 15, 1, 0.375f, 0.375f},
      {10, 0, 0, 20, 10, 10, 1, -0.5f, 0.5f},
      {0, 10, 0, 40, 15, 15, 0, 1.5f, 0.375f},
      {0, 10, 0, 40, 15, 15, 2, 1.5f, 0.375f},
      {10, 0, 0, 20, 10, 10, 2, -1.0f, 0.5f},
      {0, 4, 10, 0, 2, 20, 1, 0.5f, -0.5f},
  };
  select(2);
  for (const auto& c : cases) {
    Window w{1, 3, c.xlcm, c.ylcm, c.xumin, c.xumax, c.yumin, c.yumax, c.ixy};
    set_window(w, 1);
    std::string at = "window [" + std::to_string(c.xumin) + "," + std::to_string(c.xumax) + "] ixy " +
                     std::to_string(c.ixy);
    expect_matrix(plt1blk.USTOCM(2), rows22(c.sx, 0, 0, c.sy), at);
    // The corner (xumin, yumin) lands on (xcm0, ycm0).
    float x = c.xumin, y = c.yumin;
    // In the second case x scales by -0.5, so the offset is 1 + 0.5 * 10 = 6, and xumin 10 maps to
    // 6 - 5 = 1.
    us2cm(&x, &y, &x, &y, 1);
    EXPECT_EQ(x, 1.0f) << at;
    EXPECT_EQ(y, 3.0f) << at;
    // The caller's box and switch are stored, not the reduced scale.
    EXPECT_EQ(plt1blk.CMAXLENGTH(1, 2), c.xlcm) << at;
    EXPECT_EQ(plt1blk.CMAXLENGTH(2, 2), c.ylcm) << at;
    EXPECT_EQ(plt1blk.ISOXY(2), c.ixy) << at;
  }
}

TEST_F(MappingsTest, CodeSevenSetsEverySubplotWithItsOwnInverseAndKeepsTheCurrentOne) {
  open_plot_file();
  // Different mappings beforehand, so that a stale inverse would show.
  for (int k : {1, 17, 40}) {
    // Matrices differ per subplot (yy = k), so any subplot left with an old inverse would fail the
    // cm2us check below.
    select(k);
    float xcm0 = k, ycm0 = 1, xx = 2, xy = 1, yx = 0, yy = k;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  }
  select(17);
  Window w{0, 0, 0, 0, 0, 0, 0, 0, 0};
  set_window(w, 7);
  // Code 7 writes every subplot but leaves the current one at 17.
  EXPECT_EQ(plt1blk.ISUBCUR, 17);
  for (int k = 1; k <= kMaxSubplots; ++k) {
    std::string at = "subplot " + std::to_string(k);
    expect_matrix(plt1blk.USTOCM(k), rows22(0.75f, 0, 0, 0.75f), at);
    expect_offset(plt1blk.US0TOCM, k, 9.5f, 9.5f, at);
    EXPECT_EQ(plt1blk.ISOXY(k), 1) << at;
    // Selects k so that cm2us and us2de below go through subplot k's mapping.
    select(k);
    float x[2] = {9.5f, 17.0f}, y[2] = {9.5f, 17.0f};
    cm2us(x, y, x, y, 2);
    EXPECT_NEAR(x[0], 0.0f, 1e-5f) << at;
    EXPECT_NEAR(y[0], 0.0f, 1e-5f) << at;
    EXPECT_NEAR(x[1], 10.0f, 1e-5f) << at;
    EXPECT_NEAR(y[1], 10.0f, 1e-5f) << at;
    float xd = 0, yd = 0;
    us2de(&xd, &yd, &xd, &yd, 1);
    // User 0 is 9.5 cm, and at 28.35 device units per cm that is 9.5 * 28.35 = 269.325.
    EXPECT_NEAR(xd, 269.325f, 1e-3f) << at;
    EXPECT_NEAR(yd, 269.325f, 1e-3f) << at;
  }
}

TEST_F(MappingsTest, FetchingHandsBackTheStoredSetUpAndChangesNothing) {
  select(8);
  // x scale 12 / (6 + 2) = 1.5 and y scale 6 / (4 - 1) = 2; ixy 0 keeps them apart.
  Window set{3, 4, 12, 6, -2, 6, 1, 4, 0};
  set_window(set, 1);
  const Plt1blk before = plt1blk;

  // ixy starts at 9, so the comparison shows that the fetch overwrote it.
  Window w{0, 0, 0, 0, 0, 0, 0, 0, 9};
  set_window(w, 3);
  EXPECT_EQ(std::memcmp(&w, &set, sizeof w), 0);

  // The same mapping in the form about a reference point.
  float xcm0 = 0, ycm0 = 0, xu0 = 0, yu0 = 0, xx = 0, xy = 9, yx = 9, yy = 0;
  // In this form the reference point is the window's lower-left corner: user (-2, 1) at cm (3, 4).
  sus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy, 3);
  EXPECT_EQ(xu0, -2.0f);
  EXPECT_EQ(yu0, 1.0f);
  EXPECT_EQ(xcm0, 3.0f);
  EXPECT_EQ(ycm0, 4.0f);
  EXPECT_EQ(xx, 1.5f);
  EXPECT_EQ(xy, 0.0f);
  EXPECT_EQ(yx, 0.0f);
  EXPECT_EQ(yy, 2.0f);

  // And as offset and matrix.
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 3);
  // The offset is where user (0, 0) lands: 3 - 1.5 * (-2) = 6 and 4 - 2 * 1 = 2.
  EXPECT_EQ(xcm0, 6.0f);
  EXPECT_EQ(ycm0, 2.0f);
  EXPECT_EQ(xx, 1.5f);
  EXPECT_EQ(yy, 2.0f);

  // Fetching must not disturb any byte of the shared block.
  EXPECT_TRUE(same_bits(plt1blk, before));
  EXPECT_EQ(output(), "");
}

TEST_F(MappingsTest, AWindowAfterAReferencePointKeepsWhatTheReferencePointDidNotWrite) {
  select(3);
  Window first{1, 1, 10, 20, 0, 5, 0, 4, 1};
  set_window(first, 1);
  float xcm0 = 7, ycm0 = 8, xu0 = 2, yu0 = 3, xx = 1, xy = 0, yx = 0, yy = 1;
  // The reference user (2, 3) at cm (7, 8) with the identity matrix puts user 0 at (7 - 2, 8 - 3)
  // = (5, 5).
  sus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy, 1);
  expect_offset(plt1blk.US0TOCM, 3, 5.0f, 5.0f, "offset about the reference point");
  Window w{};
  set_window(w, 3);
  // The corner and its cm position come from the reference point. The far limits, box lengths and
  // ixy survive from the first window.
  EXPECT_EQ(w.xumin, 2.0f);
  EXPECT_EQ(w.yumin, 3.0f);
  EXPECT_EQ(w.xcm0, 7.0f);
  EXPECT_EQ(w.ycm0, 8.0f);
  EXPECT_EQ(w.xumax, 5.0f);
  EXPECT_EQ(w.yumax, 4.0f);
  EXPECT_EQ(w.xlcm, 10.0f);
  EXPECT_EQ(w.ylcm, 20.0f);
  EXPECT_EQ(w.ixy, 1);
}

TEST_F(MappingsTest, UserToDeviceMappingIsDerivedOnlyWhileThePlotFileIsOpen) {
  select(5);
  float xcm0 = 1, ycm0 = 1, xx = 1, xy = 0, yx = 0, yy = 1;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  expect_matrix(plt1blk.CMTOUS(5), rows22(1, 0, 0, 1), "inverse while closed");
  // While iocom.lplotopen is false only the cm mapping and its inverse change, and USTODE stays
  // all zeros.
  expect_matrix(plt1blk.USTODE(5), rows22(0, 0, 0, 0), "while closed");

  open_plot_file();
  xx = 2;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  // Each entry is the cm matrix times 28.35 device units per cm. The offset is 1 cm * 28.35.
  expect_matrix(plt1blk.USTODE(5), rows22(56.7f, 0, 0, 28.35f), "while open");
  expect_offset(plt1blk.US0TODE, 5, 28.35f, 28.35f, "while open");

  // Closing by the flag alone is enough to stop USTODE from being derived again.
  iocom.lplotopen = false;
  xx = 4;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  // The inverse of diag(4, 1) follows the new matrix while the device mapping keeps the earlier
  // value.
  expect_matrix(plt1blk.CMTOUS(5), rows22(0.25f, 0, 0, 1), "inverse after closing");
  expect_matrix(plt1blk.USTODE(5), rows22(56.7f, 0, 0, 28.35f), "kept after closing");
}

TEST_F(MappingsTest, AWindowWithoutWidthOrHeightIsRefusedAndTheMappingKept) {
  struct Case {
    Window w;
    std::vector<std::string> limits;
  };
  const Case cases[] = {
      {{2, 2, 15, 15, 5, 5, -10, 10, 1},
       {" xumin =   5.00000     xumax =   5.00000    ", " yumin =  -10.0000     yumax =   10.0000    ",
        " xlcm  =   15.0000     ylcm  =   15.0000    "}},
      {{2, 2, 15, 15, -10, 10, 3, 3, 0},
       {" xumin =  -10.0000     xumax =   10.0000    ", " yumin =   3.00000     yumax =   3.00000    ",
        " xlcm  =   15.0000     ylcm  =   15.0000    "}},
      // A scale too large for a real.
      {{2, 2, 1e30f, 15, 0, 1e-10f, 0, 1, 0},
       {" xumin =   0.00000     xumax =  0.100000E-09", " yumin =   0.00000     yumax =   1.00000    ",
        " xlcm  =  0.100000E+31 ylcm  =   15.0000    "}},
      // A zero box length, and a scale too small for a real: no inverse.
      {{2, 2, 0, 15, -10, 10, -10, 10, 0},
       {" xumin =  -10.0000     xumax =   10.0000    ", " yumin =  -10.0000     yumax =   10.0000    ",
        " xlcm  =   0.00000     ylcm  =   15.0000    "}},
      {{2, 2, 15, 1e-30f, -10, 10, 0, 1e30f, 0},
       {" xumin =  -10.0000     xumax =   10.0000    ", " yumin =   0.00000     yumax =  0.100000E+31",
        " xlcm  =   15.0000     ylcm  =  0.100000E-29"}},
  };
  open_plot_file();
  select(9);
  Window good{2, 2, 15, 15, -10, 10, -10, 10, 1};
  set_window(good, 1);
  // Every refused case is compared against this snapshot, so none may touch plt1blk.
  const Plt1blk before = plt1blk;
  for (const auto& c : cases) {
    clear_output();
    input("\n");
    Window w = c.w;
    set_window(w, 1);
    EXPECT_TRUE(same_bits(plt1blk, before)) << c.limits[0];
    auto expected = std::vector<std::string>{" ///          subroutine " + std::string("sus2cm3      ") + "          ///",
                                             " USER WINDOW WITHOUT A USABLE SCALE"};
    expected.insert(expected.end(), c.limits.begin(), c.limits.end());
    // The subplot number in the message is the selected one, 9.
    expected.push_back(" ===> SUBPLOT  9 KEEPS ITS MAPPING");
    expected.push_back(" " + std::string(50, '/'));
    EXPECT_TRUE(lines_in_order(lines(), expected));
  }
}

TEST_F(MappingsTest, ASingularMatrixIsReportedAndTheInverseKept) {
  select(6);
  float xcm0 = 1, ycm0 = 1, xx = 2, xy = 0, yx = 0, yy = 2;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  const Mat22 inverse = plt1blk.CMTOUS(6);
  const float x0 = plt1blk.CM0TOUS(1, 6);

  // No to STOP, then Return at the pause.
  input("n\n\n");
  // Its determinant is 1 * 4 - 2 * 2 = 0.
  xx = 1, xy = 2, yx = 2, yy = 4;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("m22invert  "), " => Cannot Invert B", " STOP ?",
                                       " RESUMING EXECUTION"}));
  // The singular matrix is still stored, but its inverse and CM0TOUS keep the values of diag(2,
  // 2).
  expect_matrix(plt1blk.USTOCM(6), rows22(1, 2, 2, 4), "stored");
  expect_matrix(plt1blk.CMTOUS(6), inverse, "inverse kept");
  EXPECT_EQ(plt1blk.CM0TOUS(1, 6), x0);
}

TEST_F(MappingsTest, EvenCodesOpenTheDialogueAndItsAnswersAreStored) {
  select(11);
  // Yes, then xcm0 ycm0 xx xy yx yy, then xu0 yu0.
  input("y\n5\n6\n2\n1\n0\n3\n1\n2\n");
  float xcm0 = 0, ycm0 = 0, xu0 = 0, yu0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
  sus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy, 0);
  // The rows are (xx, xy) and (yx, yy).
  expect_matrix(plt1blk.USTOCM(11), rows22(2, 1, 0, 3), "USTOCM");
  // The user origin lies at (5, 6) minus M times (1, 2): 5 - (2 + 2) = 1 and 6 - (0 + 6) = 0.
  expect_offset(plt1blk.US0TOCM, 11, 1.0f, 0.0f, "US0TOCM");
  expect_offset(plt1blk.USMINTOCM, 11, 5.0f, 6.0f, "USMINTOCM");
  // The reference point typed in is stored as the window's lower corner, USEXTR 1 and 3.
  EXPECT_EQ(plt1blk.USEXTR(1, 11), 1.0f);
  EXPECT_EQ(plt1blk.USEXTR(3, 11), 2.0f);
  EXPECT_EQ(xu0, 1.0f);
  EXPECT_EQ(yu0, 2.0f);
}

TEST_F(MappingsTest, EachCodeOpensTheDialogueOnlyWhenEven) {
  struct Case {
    int inter;
    long dialogues;
  };
  // Only even codes, negative ones included, show the dialogue header. Code 6 shows it 40 times,
  // which the 40 queued Returns are enough for.
  const Case cases[] = {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 0}, {6, 40}, {7, 0}, {-2, 1}, {9, 0}};
  const std::string head = submenu_line("mus2cm3             ", " v4.5", "2019-10-02");
  select(21);
  for (const auto& c : cases) {
    Window start{2, 2, 15, 15, -10, 10, -10, 10, 1};
    // Resets the mapping each time so that every code starts from the same state.
    set_window(start, 1);
    clear_output();
    input(std::string(40, '\n'));
    Window w = start;
    set_window(w, c.inter);
    EXPECT_EQ(count_line(lines(), head), c.dialogues) << c.inter;
    EXPECT_EQ(plt1blk.ISUBCUR, 21) << c.inter;
  }
}

TEST_F(MappingsTest, SetUpsBeforeAnySelectionWorkOnSubplotOne) {
  float xcm0 = 4, ycm0 = 5, xx = 2, xy = 0, yx = 0, yy = 2;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  // With no subplot selected ISUBCUR stays 0, yet the set-up goes into subplot 1.
  EXPECT_EQ(plt1blk.ISUBCUR, 0);
  expect_matrix(plt1blk.USTOCM(1), rows22(2, 0, 0, 2), "subplot 1");
  // The inverse offset is -diag(0.5, 0.5) times (4, 5) = (-2, -2.5).
  expect_offset(plt1blk.CM0TOUS, 1, -2.0f, -2.5f, "subplot 1");
}

}  // namespace
