// The y extent of a histogram: the method completion applies, and the range.
#include <gtest/gtest.h>

#include <string>

#include "histogram_fixture.h"

namespace {

// kMethod is eleven characters unpadded and kExtent is padded to the same width; both must match
// the frame names exactly.
const std::string kMethod = "shstyextype";
const std::string kExtent = "shstyext   ";

class YExtentTest : public HstSetterTest {};

TEST_F(YExtentTest, MethodOutsideZeroToThreeBecomesZero) {
  // 4 is outside [0, 3], so a warning resets the stored method to 0.
  int itype = 4;
  shstyextype(itype, 1, 1);
  EXPECT_EQ(blkhst8.NYEXTYPHST0(1), 0);
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line(kMethod), " y extrema type =   4",
                                       " outside [   0 ,   3 ]", " ==> RESET ihymaxtypea =   0"}));
}

TEST_F(YExtentTest, MethodDefaultsReadingAndRefusedNumbers) {
  int itype = 3;
  // Code 5 stores the default 0 silently, ignoring itype 3.
  shstyextype(itype, 2, 5);
  EXPECT_EQ(blkhst8.NYEXTYPHST0(2), 0);
  EXPECT_TRUE(output().empty());
  blkhst8.NYEXTYPHST0(2) = 2;
  // Code 3 reads the stored method back into itype.
  shstyextype(itype, 2, 3);
  EXPECT_EQ(itype, 2);
  itype = 3;
  // Histogram 4 is refused while three are in use, and itype keeps 3.
  shstyextype(itype, 4, 1);
  EXPECT_EQ(itype, 3);
  EXPECT_TRUE(lines_in_order(lines(), {" histogram nb =   4", " nb is outside [   1 ,   3 ]", " ==> NO ACTION"}));
}

TEST_F(YExtentTest, MethodDialogue) {
  // 2 is accepted, 7 is refused with no change, and 99 leaves; the last New line shows 2.
  input("2\n7\n99\n");
  int itype = 1;
  shstyextype(itype, 1, 0);
  EXPECT_EQ(blkhst8.NYEXTYPHST0(1), 2);
  EXPECT_TRUE(lines_in_order(lines(), {" Y axis extrema method setting", " Current y extrema type  :   1",
                                       " New     y extrema type  :   1", " ymin & ymax = mode & mini......3",
                                       " y extrema type =   7", " ==> NO ACTION", " New     y extrema type  :   2"}));
}

TEST_F(YExtentTest, RangeDefaultsAndCallersValues) {
  float ymin = 4, ymax = 5;
  int nb = 2;
  // Code 5 ignores the caller's 4 and 5 and stores 0 and 10.
  shstyext(ymin, ymax, nb, 5);
  EXPECT_EQ(blkhst8.YMINHST0(2), 0.0f);
  EXPECT_EQ(blkhst8.YMAXHST0(2), 10.0f);
  EXPECT_TRUE(output().empty());
  ymin = 1;
  ymax = 30;
  shstyext(ymin, ymax, nb, 1);
  EXPECT_EQ(blkhst8.YMINHST0(2), 1.0f);
  EXPECT_EQ(blkhst8.YMAXHST0(2), 30.0f);
  EXPECT_TRUE(output().empty());
}

// A reversed or empty range is pointed out and stored as given.
TEST_F(YExtentTest, RangeWithoutHeightIsPointedOut) {
  // 8 over 3 is stored as given, with a warning and no dialogue.
  float ymin = 8, ymax = 3;
  int nb = 1;
  shstyext(ymin, ymax, nb, 1);
  EXPECT_EQ(blkhst8.YMINHST0(1), 8.0f);
  EXPECT_EQ(blkhst8.YMAXHST0(1), 3.0f);
  EXPECT_TRUE(warning_shown(kExtent));
  EXPECT_TRUE(lines_in_order(lines(), {" y axis min value =        8.000", " y axis max value =        3.000"}));
  EXPECT_EQ(menu_count(kExtent), 0);
}

TEST_F(YExtentTest, RangeDialogueShowsTheHistogram) {
  // Mode and data count are preset so the dialogue header shows them.
  blkhst8.MODEHST0(1) = 17;
  blkhst8.NTOTHST0(1) = 123456;
  // 100 with 25 sets ymax; 200 with 30 puts ymin above ymax and warns once; 200 with 2 gives ymin
  // 2; the blank line leaves.
  input("100\n25\n200\n30\n200\n2\n\n");
  float ymin = 0, ymax = 0;
  int nb = 1;
  shstyext(ymin, ymax, nb, 2);
  EXPECT_EQ(ymin, 2.0f);
  EXPECT_EQ(ymax, 25.0f);
  EXPECT_EQ(blkhst8.YMAXHST0(1), 25.0f);
  EXPECT_EQ(count_line(lines(), warning_name_line(kExtent)), 1);  // after ymin 30 only
  // The header shows the stored values on entry, ymax 10 before the dialogue changed it.
  EXPECT_TRUE(lines_in_order(lines(), {" Y axis min-max setting", " histogram nb            :   1",
                                       " X axis    nb              :   1", " Current nb of x intervals :   1",
                                       " Max nb of x intervals     : 180", " current ymax              :       10.000",
                                       " current mode              :       17",
                                       " current number of data    :   123456",
                                       " estimated ymax ..............100       10.000",
                                       " EXIT .........................99"}));
}

TEST_F(YExtentTest, RangeOfANumberNotInUseOffersOneMoreHistogram) {
  // nb 0 with three histograms in use is refused; the blank answers take the offered histogram 4,
  // write 4 back into nb, and store ymax 9 there.
  input("\n\n");
  float ymin = 2, ymax = 9;
  int nb = 0;
  shstyext(ymin, ymax, nb, 1);
  EXPECT_EQ(nb, 4);
  EXPECT_EQ(blkhst8.NBHST0, 4);
  EXPECT_EQ(blkhst8.YMAXHST0(4), 9.0f);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kExtent), " nb is outside [   1 ,   3 ]",
                                       " New     nb of histograms:   4", " ==> RESET histogram nb =   4",
                                       " estimated ymax ..............100        9.000"}));
}

}  // namespace
