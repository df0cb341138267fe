// The x bins of a histogram: the bounds it stores, its checks and resets,
// and its dialogue with the width command.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "console/format.h"
#include "histogram_fixture.h"

namespace {

// Frame and menu name that shstxbin2 prints, held padded to 11 characters.
const std::string kBins = "shstxbin   ";

// The arguments of shstxbin2.
struct BinArgs {
  // Members follow the order of the tests' brace lists, so {xmin, xmax, nbin, nxtic, nxlab, label}
  // leaves nb at histogram 1.
  float xmin = 0.0f, xmax = 10.0f;
  int nbin = 10, nxtic = 5, nxlab = 1;
  std::string label = std::string(35, ' ');
  int nb = 1;
  // Tests read the members after set, because the routine writes corrected or read-back values
  // into them.
  void set(int inter) { shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, nb, inter); }
};

class XBinsTest : public HstSetterTest {
 protected:
  static std::vector<float> bounds(int ix) {
    std::vector<float> b;
    // A histogram of n bins has n + 1 bounds, indexed from 1; 72 bins give 73 values.
    for (int j = 1; j <= blkhst8.NBINHST0(ix) + 1; ++j) b.push_back(blkhst8.XBNDHST0(j, ix));
    return b;
  }
};

TEST_F(XBinsTest, EqualBinsAreStoredSilently) {
  // 360 over 72 bins is a width of 5, and with valid inputs nothing is printed.
  BinArgs a{0.0f, 360.0f, 72, 6, 3, "Angle[360]", 2};
  a.set(1);
  EXPECT_TRUE(output().empty());
  const Blkhst8& h = blkhst8;
  EXPECT_EQ(h.NBINHST0(2), 72);
  EXPECT_EQ(h.NXTICHST0(2), 6);
  EXPECT_EQ(h.NXLABHST0(2), 3);
  EXPECT_EQ(h.LABELHST0(HST_LABEL_X, 2), pad("Angle[360]"));
  std::vector<float> expected{0.0f};
  // Bounds 2 to 72 are built by adding 5 each step, then xmax is appended as bound 73; bound 72
  // sits at index 71 and is 355.
  for (int j = 2; j <= 72; ++j) expected.push_back(expected.back() + 5.0f);
  expected.push_back(360.0f);
  EXPECT_EQ(bounds(2), expected);
  EXPECT_EQ(expected[71], 355.0f);
}

// The last bound is xmax itself, not the sum of the widths.
TEST_F(XBinsTest, LastBoundIsTheMaximumItself) {
  BinArgs a{0.0f, 1.0f, 3, 1, 1, "third"};
  a.set(1);
  // The middle bounds are the sums w and w + w, compared exactly; the last is 1.0 itself and not
  // 3w.
  const float w = 1.0f / 3.0f;
  EXPECT_EQ(bounds(1), (std::vector<float>{0.0f, w, w + w, 1.0f}));
}

TEST_F(XBinsTest, InitialisingGivesTenBinsOfOne) {
  // Code 5 ignores the given ends and counts: it stores ten bins from 0 to 10, 5 bins per tick, 1
  // per label, and writes the default label back in the caller's 35-character length.
  BinArgs a{5.0f, 6.0f, 100, 1, 9, pad("old", 35), 3};
  a.set(5);
  EXPECT_EQ(bounds(3), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(blkhst8.NXTICHST0(3), 5);
  EXPECT_EQ(blkhst8.NXLABHST0(3), 1);
  EXPECT_EQ(a.label, pad("X-undefined", 35));
  EXPECT_TRUE(lines_in_order(lines(), {submenu_line(kBins, " v7.0", "06-10-2009"),
                                       " INITIALISING X AXIS OF HISTOGRAM NB:   3"}));
  EXPECT_EQ(menu_count(kBins), 1);
}

TEST_F(XBinsTest, BinCountOutsideTheLimitIsResetAndOpensTheDialogue) {
  // 0 and 200 both fall outside [1, 180] and both reset to the maximum 180; the one blank line
  // leaves the dialogue the reset opens, whose count line then shows 180.
  for (int nbin : {0, 200}) {
    SCOPED_TRACE(nbin);
    clear_output();
    input("\n");
    BinArgs a{0.0f, 360.0f, nbin, 6, 3, "Angle"};
    a.set(1);
    EXPECT_EQ(a.nbin, 180);
    EXPECT_EQ(blkhst8.NBINHST0(1), 180);
    EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kBins), " nb of intervals = " + fmt_i(nbin, 3),
                                         " is outside [   1 , 180 ]", " ==> RESET nb of intervals to max = 180",
                                         submenu_line(kBins, " v7.0", "06-10-2009"),
                                         " nb of bins .....................400 180"}));
  }
}

TEST_F(XBinsTest, RangeThatIsNotIncreasingIsReset) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // An equal, a lower and a NaN maximum each fail the increasing check, reset the range to 0 to 10
  // and open the dialogue once.
  for (float xmax : {5.0f, 1.0f, nan}) {
    SCOPED_TRACE(xmax);
    clear_output();
    input("\n");
    BinArgs a{5.0f, xmax, 10, 5, 1, "x"};
    a.set(1);
    EXPECT_EQ(a.xmin, 0.0f);
    EXPECT_EQ(a.xmax, 10.0f);
    EXPECT_TRUE(lines_in_order(lines(), {" xmin =        5.000", " xmin > xmax", " ==> RESET to:",
                                         " xmin =        0.000", " xmax =       10.000"}));
    EXPECT_EQ(menu_count(kBins), 1);
  }
}

TEST_F(XBinsTest, BinsPerTickOutsideTheBinsBecomeTheBinsSilently) {
  for (int nxtic : {0, 11}) {
    // Tick counts of 0 and 11 against 10 bins both become 10 with a warning; the label count 0 is
    // stored as given and no dialogue opens.
    BinArgs a{0.0f, 10.0f, 10, nxtic, 0, "x"};
    a.set(1);
    EXPECT_EQ(blkhst8.NXTICHST0(1), 10);
    EXPECT_EQ(blkhst8.NXLABHST0(1), 0);
  }
  EXPECT_EQ(menu_count(kBins), 0);
  // Output is not cleared between passes, so these are the first pass's lines, where 0 was reset.
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line(kBins), " nb of intervals             =  10",
                                       " nb of intervals within tics =   0",
                                       " ==> RESET nb of intervals within tics =  10"}));
}

// Code 3 rebuilds the bounds from the stored ends and count and hands the
// label back in the caller's length.
TEST_F(XBinsTest, StoredBinsAreReadBack) {
  BinArgs a{0.0f, 180.0f, 36, 6, 1, "a label longer than twenty-five"};
  a.set(1);
  // The stored label keeps the first 25 characters.
  EXPECT_EQ(blkhst8.LABELHST0(HST_LABEL_X, 1), "a label longer than twent");
  BinArgs b;
  // Code 3 overwrites b's defaults, xmax 10 with 180 and nbin with 36, and hands the label back
  // padded to b's 35 characters; c's 10-character label gets the first 10, and reading prints
  // nothing.
  b.set(3);
  EXPECT_EQ(b.xmax, 180.0f);
  EXPECT_EQ(b.nbin, 36);
  EXPECT_EQ(b.label, pad("a label longer than twent", 35));
  BinArgs c;
  c.label = std::string(10, ' ');
  c.set(3);
  EXPECT_EQ(c.label, "a label lo");
  EXPECT_TRUE(output().empty());
}

// Bins belong to the axis, the label to the histogram.
TEST_F(XBinsTest, HistogramsOnOneAxisShareTheBins) {
  // Histogram 2 is put on axis 1, so setting it writes axis 1's bin count while the label goes to
  // histogram 2 and histogram 1 keeps X.
  blkhst8.IXHST0(2) = 1;
  BinArgs a{0.0f, 20.0f, 20, 5, 1, "second", 2};
  a.set(1);
  EXPECT_EQ(blkhst8.NBINHST0(1), 20);
  EXPECT_EQ(blkhst8.LABELHST0(HST_LABEL_X, 1), pad("X"));
  EXPECT_EQ(blkhst8.LABELHST0(HST_LABEL_X, 2), pad("second"));
}

TEST_F(XBinsTest, DialogueCommandsAndTheirBounds) {
  // 400 refuses 0 and 181; 460 on 36 bins with 6 per tick accepts 1..6.
  input("400\n0\n181\n36\n450\n6\n460\n7\n6\n120\nDepth\n300\n90\n\n");
  // Answers in order: 400 with 0 and 181 refused then 36; 450 with 6; 460 with 7 refused then 6;
  // 120 with Depth; 300 with 90; a blank line leaves.
  BinArgs a{0.0f, 180.0f, 10, 5, 1, pad("x", 35)};
  a.set(0);
  EXPECT_EQ(a.nbin, 36);
  EXPECT_EQ(a.nxtic, 6);
  EXPECT_EQ(a.nxlab, 6);
  EXPECT_EQ(a.xmax, 90.0f);
  EXPECT_EQ(a.label, pad("Depth", 35));
  // 36 bins from 0 to 90 make bound 2 equal 90 / 36 = 2.5; the menu lines below show the values on
  // entry, interval size 180 / 10 = 18.
  EXPECT_EQ(blkhst8.XBNDHST0(2, 1), 2.5f);
  EXPECT_TRUE(lines_in_order(lines(), {" X axis bin setting", " Histogram nb            :   1",
                                       " X axis nb               :   1", " Max nb of x - intervals : 180",
                                       " x-label ........................120 " + pad("x", 35),
                                       " value mini .....................200        0.000",
                                       " interval size ..................500       18.000",
                                       " EXIT ............................99"}));
}

TEST_F(XBinsTest, WidthIsReadjustedToAWholeNumberOfBins) {
  // Command 500 takes a width: -1 is refused and asked again, 0.3 over a range of 1 gives 3 whole
  // bins, so the width becomes 1 / 3, printed as 0.333.
  input("500\n-1\n0.3\n\n");
  BinArgs a{0.0f, 1.0f, 10, 1, 1, "x"};
  a.set(0);
  EXPECT_EQ(a.nbin, 3);
  EXPECT_TRUE(lines_in_order(lines(), {" The interval width you enter below", "   need not be accurate.",
                                       " interval width       -1.000", " REQUIRED interval size > 0",
                                       " ==> ASK AGAIN", " adjusted interval width        0.333",
                                       " nb of bins .....................400   3"}));
}

// A width above the range gives no bin, one far below it a quotient beyond
// any count: both end as 180 bins, without an adjusted width.
TEST_F(XBinsTest, WidthGivingNoBinOrTooManyIsReset) {
  // Width 2 over range 1 gives 0 bins, while 1e-30 and 1e-3 give quotients above 180; each resets
  // to 180 and prints no adjusted width.
  for (const char* width : {"2\n", "1e-30\n", "1e-3\n"}) {
    SCOPED_TRACE(width);
    clear_output();
    input(std::string("500\n") + width + "\n");
    BinArgs a{0.0f, 1.0f, 10, 1, 1, "x"};
    a.set(0);
    EXPECT_EQ(a.nbin, 180);
    EXPECT_EQ(count_line(lines(), " ==> RESET nb of intervals to max = 180"), 1);
    // rfind at position 0 matches only a prefix, so no line may start with the adjusted-width
    // text.
    for (const std::string& line : lines()) EXPECT_NE(line.rfind(" adjusted interval width", 0), 0u);
  }
}

TEST_F(XBinsTest, NumberNotInUseAddsAHistogramWithItsAxis) {
  // Two histograms in use make nb 7 fall outside [1, 2]; the routine offers histogram 3 with a new
  // axis 3, the blank answers accept it and leave the dialogue, and 3 is written back into a.nb.
  blkhst8.NBHST0 = 2;
  input("\n\n\n");
  BinArgs a{0.0f, 30.0f, 30, 5, 1, "Devi[90]", 7};
  a.set(1);
  EXPECT_EQ(a.nb, 3);
  EXPECT_EQ(blkhst8.NBHST0, 3);
  EXPECT_EQ(blkhst8.NBINHST0(3), 30);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kBins), " nb is outside [   1 ,   2 ]",
                                       " New     nb of histograms:   3", " New     X axis index    :   3",
                                       " ==> RESET histogram nb =   3", " X axis bin setting"}));
}

}  // namespace
