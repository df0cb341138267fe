/*
 * Tests of the three mapping dialogues, mus2cm1, mus2cm2 and mus2cm3. Each writes a header and a
 * picture of the current mapping, asks whether to alter it, and on yes asks for each value in
 * turn. The helpers cut the transcript at the yes/no prompt and compare pictures line by line,
 * where an empty expected line matches any all-blank line. The cases pin the pictures, that
 * answering no keeps every value's bits, the order of the questions, re-asking for unusable
 * lengths and singular matrices, the bound offered for the scale switch, and the shorter output
 * when LWITO(2) is false.
 */
#include <cmath>
#include <cstring>

#include "plot_fixture.h"
#include "support/transcript.h"

namespace {

using MappingDialoguesTest = PlotTest;

// Separator lines used in the pictures: a space and then 50 at-signs, 42 equals signs or 42
// dashes.
const std::string kAts = " " + std::string(50, '@');
const std::string kEquals = " " + std::string(42, '=');
const std::string kDashes = " " + std::string(42, '-');

// The three lines that come before every picture; only the name and version change between the
// dialogues.
std::vector<std::string> menu_head(const std::string& name, const std::string& version) {
  return {kAts, submenu_line(name, version, "2019-10-02"), " @" + std::string(49, '=')};
}

// The transcript lines up to the yes/no question, which starts with the
// dotted line of the prompt.
std::vector<std::string> before_question(const std::vector<std::string>& l) {
  // std::find gives the end iterator when no line equals kDots, so without a question the whole
  // transcript is returned.
  auto at = std::find(l.begin(), l.end(), kDots);
  return {l.begin(), at};
}

// An empty string also counts as blank.
bool all_blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Compares a picture with blank lines written as "" in the expectation.
void expect_picture(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // ASSERT stops the test on a size mismatch, so the loop below never indexes past actual.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i].empty())
      EXPECT_TRUE(all_blank(actual[i])) << "line " << i + 1 << ": '" << actual[i] << "'";
    else
      EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
  }
}

// The window form's values, the default window fitted into a 15 cm box.
struct WindowDialogue {
  // Defaults match the WindowPicture values; ask passes each field by reference, so answers land
  // back in the struct.
  float xcm0 = 2, ycm0 = 2, xlcm = 15, ylcm = 15, xumin = -10, xumax = 10, yumin = -10, yumax = 10;
  int ixy = 1;
  void ask() { mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy); }
};

TEST_F(MappingDialoguesTest, OffsetAndMatrixPicture) {
  // A bare Return takes the default answer, No, so only the picture is written.
  input("\n");
  float v[6] = {10, 10, 1, 0, 0, 1};
  mus2cm1(v[0], v[1], v[2], v[3], v[4], v[5]);
  auto expected = menu_head("mus2cm1             ", " v6.6");
  std::vector<std::string> picture = {
      kEquals,
      "           CONVERSION SET UP               ",
      kEquals,
      " |  cm  |                   |user units|",
      " |  on  | <---------------- |   used   |",
      " | plot |                   | in calls |",
      "",
      "  |xcm|                         |xu|",
      "  |   | <---------------------- |  |",
      "  |ycm|                         |yu|",
      "",
      "  |xcm|     |xx   xy|   |xu|   |xcm0|",
      "  |   |  =  |       | * |  | + |    |",
      "  |ycm|     |yx   yy|   |yu|   |ycm0|",
      kEquals,
      "             Current set up:",
      kEquals,
      " |xcm|   |  1.000   0.000|   |xu|   | 10.000|",
      " |   | = |               | * |  | + |       |",
      " |ycm|   |  0.000   1.000|   |yu|   | 10.000|",
      kEquals,
  };
  expected.insert(expected.end(), picture.begin(), picture.end());
  expect_picture(before_question(lines()), expected);
  EXPECT_TRUE(lines_in_order(lines(), {" Do you want to alter this ?", " Default = No "}));
}

TEST_F(MappingDialoguesTest, ReferencePointPictureRows) {
  input("\n");
  // xy 99.9996 is shown rounded as 100.000. xu0 1000 and yu0 -100 appear inside the longer "xu-"
  // and "yu-" fields.
  float xcm0 = 10, ycm0 = -2.5f, xu0 = 1000, yu0 = -100, xx = 0.5f, xy = 99.9996f, yx = -3, yy = 4;
  mus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy);
  auto l = before_question(lines());
  // 24 lines come before the question; the indices below refer to that cut.
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l[1], submenu_line("mus2cm2             ", " v7.6", "2019-10-02"));
  EXPECT_EQ(l[6], " |  cm  |                     |user units|");
  EXPECT_EQ(l[7], " |  on  | <------------------ |   used   |");
  EXPECT_EQ(l[11], "  |   | <------------------------ |  |");
  EXPECT_EQ(l[14], "  |xcm|   |xx   xy|   |xu-xu0|   |xcm0|");
  EXPECT_EQ(l[15], "  |   | = |       | * |      | + |    |");
  EXPECT_EQ(l[16], "  |ycm|   |yx   yy|   |yu-yu0|   |ycm0|");
  // Values beyond the 7-character field show as asterisks.
  EXPECT_EQ(l[20], " |xcm|   |  0.500 100.000|   |xu-*******|   | 10.000|");
  EXPECT_EQ(l[21], " |   | = |               | * |          | + |       |");
  EXPECT_EQ(l[22], " |ycm|   | -3.000   4.000|   |yu-*******|   | -2.500|");
  EXPECT_EQ(l[23], kEquals);
  // Showing the picture and answering no leaves the reference point as it was passed.
  EXPECT_EQ(xu0, 1000.0f);
  EXPECT_EQ(yu0, -100.0f);
}

TEST_F(MappingDialoguesTest, WindowPicture) {
  input("\n");
  float xcm0 = 2, ycm0 = 2, xlcm = 15, ylcm = 15, xumin = -10, xumax = 10, yumin = -10, yumax = 10;
  int ixy = 1;
  mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
  auto expected = menu_head("mus2cm3             ", " v4.5");
  std::vector<std::string> picture = {
      kEquals,
      "           CONVERSION SET UP               ",
      kEquals,
      " |  cm  |                     |user units|",
      " |  on  | <------------------ |   used   |",
      " | plot |                     | in calls |",
      "",
      "  |xcm|                           |xu|",
      "  |   | <------------------------ |  |",
      "  |ycm|                           |yu|",
      kEquals,
      "             Current set up:",
      kEquals,
      kDashes,
      "      1 - USER UNITS IN USER SPACE         ",
      kDashes,
      "    _|_________________|_  yumax =    10.000",
      "     |                 |",
      "     |                 |",
      "    _|_________________|_  yumin =   -10.000",
      "     |                 |",
      "   xumin             xumax",
      "    -10.000            10.000",
      "",
      "  user limits:          xu,yu in user units",
      "  xumin =   -10.000  yumin =   -10.000",
      "  xumax =    10.000  yumax =    10.000",
      kDashes,
      "      2 - CM UNITS ON PLOT                 ",
      kDashes,
      "    _|_________________|_  ",
      "     |                 |  |",
      "     |                 |  | ylcm =    15.000",
      "    _|_________________|_ | _ ycm0 =     2.000",
      "     |                 |",
      "     <---- xlcm -------> ",
      "     |      15.000",
      "   xcm0 =     2.000",
      "",
      "  paper limits:               xcm,ycm in cm",
      "  xlcm  =    15.000  ylcm  =    15.000",
      "  xcm0  =     2.000  ycm0  =     2.000",
      kDashes,
      " X & Y scale imposed equal",
      kDashes,
  };
  expected.insert(expected.end(), picture.begin(), picture.end());
  expect_picture(before_question(lines()), expected);
}

TEST_F(MappingDialoguesTest, WindowPictureNamesTheScaleSwitch) {
  struct Case {
    int ixy;
    std::vector<std::string> shown;
  };
  // ixy 0 names the adjusting scale; 5 is warned about and treated as 0.
  const Case cases[] = {
      {0, {" X & Y scale will adjust xlcm & ylcm"}},
      {5, {" WARNING: ixy =         5  neither 0 nor 1", "       will have same effect as ixy = 0"}},
  };
  for (const auto& c : cases) {
    clear_output();
    input("\n");
    float xcm0 = 2, ycm0 = 2, xlcm = 15, ylcm = 15, xumin = -10, xumax = 10, yumin = -10, yumax = 10;
    int ixy = c.ixy;
    mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
    auto l = before_question(lines());
    // The last lines: the shown text framed by a dashed line on each side, hence the extra 2.
    std::vector<std::string> tail(l.end() - static_cast<long>(c.shown.size()) - 2, l.end());
    std::vector<std::string> expected = {kDashes};
    expected.insert(expected.end(), c.shown.begin(), c.shown.end());
    expected.push_back(kDashes);
    EXPECT_EQ(tail, expected) << c.ixy;
  }
}

TEST_F(MappingDialoguesTest, AnsweringNoLeavesEveryValueBitIdentical) {
  // The start values include -0, a tiny value, NaN and large values; memcmp compares bits, so NaN
  // and the sign of zero count as unchanged here, which a float EXPECT_EQ could not check.
  const float start[8] = {-0.0f, 1e-30f, std::nanf(""), -3.75f, 1e30f, 0.1f, -100.0f, 7.0f};
  for (const char* answer : {"\n", "n\n", "N\n", "0\n"}) {
    float v[8];
    std::memcpy(v, start, sizeof v);
    // 7 lies outside 0..1, yet answering no must keep it.
    int ixy = 7;
    input(answer);
    mus2cm1(v[0], v[1], v[2], v[3], v[4], v[5]);
    input(answer);
    mus2cm2(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    input(answer);
    mus2cm3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], ixy);
    EXPECT_EQ(std::memcmp(v, start, sizeof v), 0) << answer;
    EXPECT_EQ(ixy, 7);
  }
}

TEST_F(MappingDialoguesTest, AlteringAsksEveryValueInOrder) {
  // mus2cm1: xcm0 ycm0 xx xy yx yy.
  input("y\n1\n2\n3\n4\n5\n6\n");
  float a[6] = {0, 0, 0, 0, 0, 0};
  mus2cm1(a[0], a[1], a[2], a[3], a[4], a[5]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a[i], static_cast<float>(i + 1)) << i;
  EXPECT_TRUE(lines_in_order(lines(), {" Enter xcm0", " Enter ycm0", " Enter xx", " Enter xy", " Enter yx",
                                       " Enter yy"}));

  // mus2cm3: a blank answer keeps the current value.
  clear_output();
  // mus2cm3 asks the user limits first, then the paper values, then the switch. The blank answer
  // keeps xumax at 2, and the last 0 sets ixy, with no "Enter" line for it.
  input("y\n-1\n\n3\n4\n5\n6\n7\n8\n0\n");
  float xcm0 = 0, ycm0 = 0, xlcm = 0, ylcm = 0, xumin = 0, xumax = 2, yumin = 0, yumax = 0;
  int ixy = 1;
  mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
  EXPECT_EQ(xumin, -1.0f);
  EXPECT_EQ(xumax, 2.0f);
  EXPECT_EQ(yumin, 3.0f);
  EXPECT_EQ(yumax, 4.0f);
  EXPECT_EQ(xcm0, 5.0f);
  EXPECT_EQ(ycm0, 6.0f);
  EXPECT_EQ(xlcm, 7.0f);
  EXPECT_EQ(ylcm, 8.0f);
  EXPECT_EQ(ixy, 0);
  EXPECT_TRUE(lines_in_order(lines(), {" Enter xumin", " Enter xumax", " Enter yumin", " Enter yumax",
                                       " Enter xcm0", " Enter ycm0", " Enter xlcm", " Enter ylcm"}));
}

// A paper length that is zero or not a finite number, and a scale matrix
// without an inverse, would leave the subplot without a usable mapping:
// each is refused with a warning and asked again, the last usable value
// offered as the default.
TEST_F(MappingDialoguesTest, UnusableLengthsAndScalesAreAskedAgain) {
  // The answers refused are xlcm 0 and -0 and ylcm 0e5, three warnings in all; Return after a
  // refusal keeps ylcm at 15.
  iocom.lpause = false;
  // The window kept; xlcm 0, -0, then 12; ylcm 0e5, then Return; ixy 0.
  // (The prompts refuse answers that are not finite numbers themselves.)
  input("y\n\n\n\n\n\n\n0\n-0\n12\n0e5\n\n0\n");
  WindowDialogue w;
  w.ask();
  EXPECT_EQ(w.xlcm, 12.0f);
  EXPECT_EQ(w.ylcm, 15.0f);
  EXPECT_EQ(w.ixy, 0);
  EXPECT_EQ(count_line(lines(), " PAPER LENGTH MUST BE FINITE AND NOT ZERO"), 3);
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("mus2cm3      "), " xlcm =   0.00000    ",
                                       " PAPER LENGTH MUST BE FINITE AND NOT ZERO", " ===> PLEASE ENTER IT AGAIN",
                                       " Enter xlcm", " Enter xlcm", " Enter ylcm", " Enter ylcm"}))
      << output();

  // The matrix 1 2 / 2 4 has no inverse; Return four times then offers the
  // matrix held before.
  clear_output();
  // y, then 5 and 6 for the offset; xx, xy, yx, yy = 1, 2, 2, 4 gives the determinant 1·4 - 2·2 =
  // 0. Only the matrix is asked again, from xx, so xcm0 is asked once; four Returns keep 2 0 0 3,
  // whose determinant is 6.
  input("y\n5\n6\n1\n2\n2\n4\n\n\n\n\n");
  float a[6] = {0, 0, 2, 0, 0, 3};
  mus2cm1(a[0], a[1], a[2], a[3], a[4], a[5]);
  EXPECT_EQ(std::vector<float>(a, a + 6), (std::vector<float>{5, 6, 2, 0, 0, 3}));
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("mus2cm1      "), " determinant =   0.00000    ",
                                       " SCALE MATRIX MUST HAVE AN INVERSE", " ===> PLEASE ENTER IT AGAIN",
                                       " Enter xx"}))
      << output();
  EXPECT_EQ(count_line(lines(), " Enter xcm0"), 1);
}

TEST_F(MappingDialoguesTest, ASwitchOutsideZeroToOneOffersTheNearestBound) {
  // Blank answers keep the window; the stored switch 5 offers 1 as default.
  input("y\n\n\n\n\n\n\n\n\n\n\n\n");
  WindowDialogue w;
  w.ixy = 5;
  w.ask();
  EXPECT_EQ(w.ixy, 1);
  EXPECT_EQ(w.xlcm, 15.0f);
  // An out-of-range stored switch is replaced with its nearest bound without an "outside [0,1]"
  // message.
  EXPECT_EQ(count_line(lines(), " outside [0,1]"), 0);
}

TEST_F(MappingDialoguesTest, WithoutMoreOutputOnlyTheHeadAndTheQuestionShow) {
  // With LWITO(2) false, the picture is left out and only the head and the question are written.
  iocom.LWITO(2) = false;
  input("\n");
  float xcm0 = 1, ycm0 = 2, xx = 1, xy = 0, yx = 0, yy = 1;
  mus2cm1(xcm0, ycm0, xx, xy, yx, yy);
  auto l = lines();
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 3), menu_head("mus2cm1             ", " v6.6"));
  EXPECT_EQ(l[3], " Do you want to alter this ?");

  // The reference point's two lines still appear when altering.
  clear_output();
  // y, then six Returns keep the offset and matrix; 3 and 4 answer the reference point questions.
  input("y\n\n\n\n\n\n\n3\n4\n");
  float xu0 = 0, yu0 = 0;
  mus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy);
  EXPECT_EQ(xu0, 3.0f);
  EXPECT_EQ(yu0, 4.0f);
  EXPECT_TRUE(lines_in_order(lines(), {" Do you want to alter this ?", " Enter yy",
                                       " USER COORDINATES xu0, yu0 OF THE POINT ", " THAT WILL BE AT  xcm0,ycm0:",
                                       " Enter xu0", " Enter yu0"}));
  // No picture separator appears anywhere in this run.
  EXPECT_EQ(count_line(lines(), kEquals), 0);
}

}  // namespace
