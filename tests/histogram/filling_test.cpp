// Filling, completing and the extent of a histogram: where each value goes
// (with the edge tolerances), the refused histogram numbers, completion and
// its y extent, and the extent with its reset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/frames.h"
#include "histogram_fixture.h"

namespace {

// Five histograms are in use. Axis 1 has 50 bins of width 1 from 0 to 50, and histogram 1 carries
// the x label that the messages later show. Axis 2 has 72 bins of width 5 from 0 to 360. The
// set-up output is cleared, so each test sees only its own lines.
class FillingTest : public HistogramTest {
 protected:
  void SetUp() override {
    HistogramTest::SetUp();
    set_up_store(5);
    blkhst8.LABELHST0(HST_LABEL_X, 1) = pad("CALIPER (cm)");
    set_bins(1, 0.0f, 50.0f, 50);
    set_bins(2, 0.0f, 360.0f, 72);
    clear_output();
  }
  // Hands one value by address to hstadd, with a count of 1, for histogram nb.
  void add(float v, int nb = 1) { hstadd(&v, 1, nb); }
};

// A NaN fails every comparison with the bounds; the table expects it to be rejected with the
// "above" message.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Which frame a placement expects: none, a warning that the value was kept as close enough, or an
// error that it was discarded.
enum class Message { None, CloseEnough, Rejected };

// One row of the parameterised placement test: the histogram, the value, the bin that must count
// it and the message expected.
struct Placement {
  const char* what;
  int nb;      // 1: 0 to 50 in 50 bins; 2: 0 to 360 in 72 bins
  float v;
  int bin;     // 0 when rejected
  Message message;
  const char* first_line;  // of the message
};

// Lets gtest name each parameter by its "what" text in test names and failures.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.what; }

// Held as a float so that std::nextafter below takes floats: one step above 50 is the next
// representable float.
const float k50 = 50.0f;
// The rows trace the edge tolerances. Below 0, -1e-6 goes silently into bin 1, -5e-6 is warned
// into bin 1 and -2e-5 is rejected. Above 50, one float step is kept silently, two steps are
// warned into bin 50 and 50.0001 is rejected. A bound value goes to the bin above it (1.0 to bin
// 2), and the top bound goes to the last bin. On axis 2, a single step above 360 is already
// rejected.
const Placement kPlacements[] = {
    {"far below", 1, -2e-5f, 0, Message::Rejected, " VALUE BELOW LOWEST HISTOGRAM BIN"},
    {"just below, warned", 1, -5e-6f, 1, Message::CloseEnough, " Value below lowest histogram bin"},
    {"just below, silent", 1, -1e-6f, 1, Message::None, ""},
    {"lowest bound", 1, 0.0f, 1, Message::None, ""},
    {"inner bound", 1, 1.0f, 2, Message::None, ""},
    {"inside last bin", 1, 49.5f, 50, Message::None, ""},
    {"highest bound", 1, 50.0f, 50, Message::None, ""},
    {"one step above", 1, std::nextafter(k50, 100.0f), 50, Message::None, ""},
    {"two steps above", 1, std::nextafter(std::nextafter(k50, 100.0f), 100.0f), 50, Message::CloseEnough,
     " Value above highest histogram bin"},
    {"far above", 1, 50.0001f, 0, Message::Rejected, " VALUE ABOVE HIGHEST HISTOGRAM BIN"},
    {"not a number", 1, kNaN, 0, Message::Rejected, " VALUE ABOVE HIGHEST HISTOGRAM BIN"},
    {"360 on 0-360", 2, 360.0f, 72, Message::None, ""},
    {"above 360", 2, std::nextafter(360.0f, 400.0f), 0, Message::Rejected, " VALUE ABOVE HIGHEST HISTOGRAM BIN"},
};

// Runs the filling fixture once for each row of kPlacements.
class PlacementTest : public FillingTest, public ::testing::WithParamInterface<Placement> {};

// Clearing first makes every count start at zero. A kept value counts in one bin, in the total and
// in the sum; a rejected one counts only as rejected. Either way the state becomes HST_FILLED.
TEST_P(PlacementTest, ValueGoesToItsBinOrIsRejected) {
  const Placement& p = GetParam();
  hstclear(p.nb);
  add(p.v, p.nb);
  const Blkhst8& h = blkhst8;
  if (p.bin > 0) {
    EXPECT_EQ(h.NYCTHST0(p.bin, p.nb), 1);
    EXPECT_EQ(h.NTOTHST0(p.nb), 1);
    EXPECT_EQ(h.NREJHST0(p.nb), 0);
    // The sum receives the raw value even when it was moved into an edge bin, so -5e-6 adds -5e-6
    // although it is counted in bin 1.
    EXPECT_EQ(h.SUMHST0(p.nb), p.v);
  } else {
    EXPECT_EQ(h.NTOTHST0(p.nb), 0);
    EXPECT_EQ(h.NREJHST0(p.nb), 1);
    EXPECT_EQ(h.SUMHST0(p.nb), 0.0f);
  }
  EXPECT_EQ(h.ITYPEHST0(p.nb), HST_FILLED);
  const std::vector<std::string> out = lines();
  // None means no output at all; the other two cases check the routine named in the frame head,
  // then the first message line followed by its conclusion.
  switch (p.message) {
    case Message::None: EXPECT_TRUE(out.empty()) << output(); break;
    case Message::CloseEnough:
      EXPECT_TRUE(warning_shown("hstadd     "));
      EXPECT_TRUE(lines_in_order(out, {p.first_line, "  but close enough"}));
      break;
    case Message::Rejected:
      EXPECT_TRUE(error_shown("hstadd     "));
      EXPECT_TRUE(lines_in_order(out, {p.first_line, " ==> Value is discarded"}));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, PlacementTest, ::testing::ValuesIn(kPlacements));

// Three values give three frames in order: rejected below, warned below and rejected above. The
// values are printed with three decimals, so -2e-5 and -5e-6 both show as -0.000 and 50.0001 as
// 50.000.
TEST_F(FillingTest, MessagesNameTheHistogramItsLabelTheBoundAndTheValue) {
  hstclear(1);
  add(-2e-5f);
  add(-5e-6f);
  add(50.0001f);
  // Layouts as gfortran writes (1x,a,1x,i3), (1x,a,1x,a) and (1x,a,1x,f12.3).
  EXPECT_TRUE(lines_in_order(lines(), {" VALUE BELOW LOWEST HISTOGRAM BIN", " Histogram number =   1",
                                       " X axis label     = CALIPER (cm)             ",
                                       " Lowest bin value =        0.000", " Value            =       -0.000",
                                       " ==> Value is discarded", " Value below lowest histogram bin",
                                       "  but close enough", " Histogram number =   1",
                                       " X axis label     = CALIPER (cm)             ",
                                       " lowest bin value =        0.000", " Value            =       -0.000",
                                       " ==> Value added to first bin", " VALUE ABOVE HIGHEST HISTOGRAM BIN",
                                       " highest bin value =       50.000", " Value            =       50.000",
                                       " ==> Value is discarded"}));
}

// 0.5 and 0.7 fall in bin 1 (0 to 1), and 10.0 and 10.2 in bin 11 (10 to 11), while -1 and 99 are
// rejected. The second call adds to what the first one counted: 4 kept, 2 rejected.
TEST_F(FillingTest, ManyValuesAccumulateOverCalls) {
  hstclear(1);
  const float first[] = {0.5f, 0.7f, 10.0f, -1.0f};
  const float second[] = {10.2f, 99.0f};
  hstadd(first, 4, 1);
  hstadd(second, 2, 1);
  const Blkhst8& h = blkhst8;
  EXPECT_EQ(h.NYCTHST0(1, 1), 2);
  EXPECT_EQ(h.NYCTHST0(11, 1), 2);
  EXPECT_EQ(h.NTOTHST0(1), 4);
  EXPECT_EQ(h.NREJHST0(1), 2);
  // The expected sum is built in the order the values were added, so its float rounding matches.
  EXPECT_EQ(h.SUMHST0(1), ((0.5f + 0.7f) + 10.0f) + 10.2f);
}

// A call with zero values and no array still marks the histogram filled, but counts nothing and
// writes nothing.
TEST_F(FillingTest, NoValuesChangeOnlyTheState) {
  hstclear(1);
  hstadd(nullptr, 0, 1);
  EXPECT_EQ(blkhst8.ITYPEHST0(1), HST_FILLED);
  EXPECT_EQ(blkhst8.NTOTHST0(1), 0);
  EXPECT_TRUE(output().empty());
}

// hstclear zeroes only the 50 bins of axis 1, so bin 51 keeps its 4. It also zeroes the total, the
// rejected count, the sum and the mode, while the y maximum and the labels stay.
TEST_F(FillingTest, ClearEmptiesTheBinsOfItsAxisAndKeepsTheSettings) {
  blkhst8.NYCTHST0(50, 1) = 3;
  blkhst8.NYCTHST0(51, 1) = 4;  // above the bins of axis 1
  blkhst8.NTOTHST0(1) = 3;
  blkhst8.NREJHST0(1) = 1;
  blkhst8.SUMHST0(1) = 7.0f;
  blkhst8.MODEHST0(1) = 3;
  blkhst8.YMAXHST0(1) = 25.0f;
  hstclear(1);
  const Blkhst8& h = blkhst8;
  EXPECT_EQ(h.NYCTHST0(50, 1), 0);
  EXPECT_EQ(h.NYCTHST0(51, 1), 4);
  EXPECT_EQ(h.NTOTHST0(1) + h.NREJHST0(1) + h.MODEHST0(1), 0);
  EXPECT_EQ(h.SUMHST0(1), 0.0f);
  EXPECT_EQ(h.YMAXHST0(1), 25.0f);
  EXPECT_EQ(h.LABELHST0(HST_LABEL_X, 1), pad("CALIPER (cm)"));
  EXPECT_EQ(h.ITYPEHST0(1), HST_CLEARED);
}

// Every operation refuses a number outside 1..NBHST0 and changes nothing.
TEST_F(FillingTest, NumbersNotInUseAreRefused) {
  // The start-up sets up all twelve slots, so slot 6 is HST_SET_UP but still outside the five in
  // use. The refusal leaves that state as it was.
  hstclear(6);  // 5 in use: 6 is refused although its slot is set up
  EXPECT_TRUE(error_shown("hstclear   "));
  EXPECT_TRUE(lines_in_order(lines(), {" maximum number of histograms =  12", " current number of histograms =   5",
                                       " histogram nb =   6", " nb is outside [   1 ,   5 ]",
                                       " ==> EXITING WITHOUT ACTION"}));
  EXPECT_EQ(blkhst8.ITYPEHST0(6), HST_SET_UP);

  // With no histogram in use every number is refused, and each routine reports the range 1 to 0.
  // Histogram 1 stays set up and empty.
  blkhst8.NBHST0 = 0;
  clear_output();
  add(1.0f, 1);
  hstcompend(1);
  EXPECT_TRUE(error_shown("hstadd     "));
  EXPECT_TRUE(error_shown("hstcompend "));
  EXPECT_EQ(count_line(lines(), " nb is outside [   1 ,   0 ]"), 2);
  EXPECT_EQ(blkhst8.ITYPEHST0(1), HST_SET_UP);
  EXPECT_EQ(blkhst8.NTOTHST0(1), 0);
}

// Within a command, the repeats of these frames are counted under the line
// that says what is wrong, not under the histogram number they open with.
TEST_F(FillingTest, RepeatedRefusalsAndEmptyCompletionsAreCountedByTheirCause) {
  {
    // Within one command, three refusals of 6 give one frame and a "2 more" line, and two empty
    // completions give one frame and a "1 more" line. The summary shows the range with single
    // spaces, unlike the frame.
    CommandScope command;
    for (int i = 0; i < 3; ++i) hstclear(6);
    // Leaves histogram 1 cleared and empty, so both completions find no retained data.
    hstclear(1);
    for (int i = 0; i < 2; ++i) hstcompend(1);
  }
  auto l = lines();
  EXPECT_EQ(count_line(l, " ==> 2 more: nb is outside [ 1 , 5 ] (hstclear)"), 1);
  EXPECT_EQ(count_line(l, " ==> 1 more: nb of retained data = 0 (hstcompend)"), 1);
}

// The frame shows zero counts and an average of 0. Mode, minimum and both y limits become 0 even
// though method 3 was chosen, and the count label reads "N = 0" with its switch left at 0.
TEST_F(FillingTest, CompletingAnEmptyHistogram) {
  blkhst8.NYEXTYPHST0(1) = 3;
  hstclear(1);
  hstcompend(1);
  const Blkhst8& h = blkhst8;
  EXPECT_TRUE(error_shown("hstcompend "));
  EXPECT_TRUE(lines_in_order(lines(), {" histogram nb           =   1", " nb of retained data    =   0",
                                       " nb of rejected data    =   0", " ==> SETTING AVERAGE    =        0.000"}));
  EXPECT_EQ(h.AVGHST0(1), 0.0f);
  EXPECT_EQ(h.MODEHST0(1), 0);
  EXPECT_EQ(h.MINIHST0(1), 0);
  EXPECT_EQ(h.YMINHST0(1), 0.0f);
  EXPECT_EQ(h.YMAXHST0(1), 0.0f);
  EXPECT_EQ(h.LABELHST0(HST_LABEL_COUNT, 1), pad("N = 0"));
  EXPECT_EQ(h.ONLABELHST0(HST_LABEL_COUNT, 1), 0);
  EXPECT_EQ(h.ITYPEHST0(1), HST_COMPLETED);
}

// The y extent after completion by its method, on counts 2, 1 and 0 in the
// bins: mode 2, minimum 0.
TEST_F(FillingTest, CompletionSetsTheYExtentByItsMethod) {
  struct Row {
    int method;
    float ymin, ymax;
  };
  // Starting from a y range of -1 to 25: method 0 keeps both limits, 1 replaces only the maximum
  // by the mode 2, 2 replaces only the minimum by the minimum count 0, 3 replaces both, and 7
  // keeps both as 0 does.
  for (const Row& r : {Row{0, -1.0f, 25.0f}, Row{1, -1.0f, 2.0f}, Row{2, 0.0f, 25.0f}, Row{3, 0.0f, 2.0f},
                       Row{7, -1.0f, 25.0f}}) {
    SCOPED_TRACE(r.method);
    blkhst8.NYEXTYPHST0(3) = r.method;
    blkhst8.YMINHST0(3) = -1.0f;
    blkhst8.YMAXHST0(3) = 25.0f;
    // Three bins of width 1 from 0 to 3: 0.5 and 0.2 fall in bin 1 and 1.5 in bin 2, leaving bin 3
    // empty, which gives counts 2, 1 and 0.
    set_bins(3, 0.0f, 3.0f, 3);
    hstclear(3);
    const float values[] = {0.5f, 0.2f, 1.5f};
    hstadd(values, 3, 3);
    hstcompend(3);
    EXPECT_EQ(blkhst8.YMINHST0(3), r.ymin);
    EXPECT_EQ(blkhst8.YMAXHST0(3), r.ymax);
    EXPECT_EQ(blkhst8.MODEHST0(3), 2);
    EXPECT_EQ(blkhst8.MINIHST0(3), 0);
  }
  // None of the five completions writes anything.
  EXPECT_TRUE(output().empty());
}

// Adding after a completion puts the histogram back to filled. The second average uses every value
// since the clear: (1+2+10+20+30)/5 = 63/5 = 12.6. The count label becomes "N = 5", and the switch
// set before the clear survives both the clear and the completion.
TEST_F(FillingTest, SecondCompletionAveragesEveryValueSinceTheClear) {
  blkhst8.ONLABELHST0(HST_LABEL_COUNT, 1) = 1;
  hstclear(1);
  const float first[] = {1.0f, 2.0f};
  hstadd(first, 2, 1);
  hstcompend(1);
  EXPECT_EQ(blkhst8.AVGHST0(1), 1.5f);
  const float second[] = {10.0f, 20.0f, 30.0f};
  hstadd(second, 3, 1);
  EXPECT_EQ(blkhst8.ITYPEHST0(1), HST_FILLED);
  hstcompend(1);
  EXPECT_EQ(blkhst8.AVGHST0(1), 63.0f / 5.0f);
  EXPECT_EQ(blkhst8.LABELHST0(HST_LABEL_COUNT, 1), pad("N = 5"));
  EXPECT_EQ(blkhst8.ONLABELHST0(HST_LABEL_COUNT, 1), 1);
}

// The x range comes from the bounds of axis 2 (histogram 2's own axis after the start-up) and the
// y range from the stored limits. nb is unchanged and nothing is written.
TEST_F(FillingTest, ExtentOfAHistogram) {
  blkhst8.YMINHST0(2) = 1.0f;
  blkhst8.YMAXHST0(2) = 42.0f;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int nb = 2;
  ghstsize(xmin, xmax, ymin, ymax, nb);
  EXPECT_EQ(std::vector<float>({xmin, xmax, ymin, ymax}), std::vector<float>({0.0f, 360.0f, 1.0f, 42.0f}));
  EXPECT_EQ(nb, 2);
  EXPECT_TRUE(output().empty());
}

// 13 is above the five in use, so nb becomes 5 and the extent is histogram 5's: axis 5 runs from
// -5 to 5, and y keeps the start-up 0 to 10.
TEST_F(FillingTest, ExtentOfANumberNotInUseIsThatOfTheLastInUse) {
  set_bins(5, -5.0f, 5.0f, 10);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int nb = 13;
  ghstsize(xmin, xmax, ymin, ymax, nb);
  EXPECT_EQ(nb, 5);
  EXPECT_EQ(std::vector<float>({xmin, xmax, ymin, ymax}), std::vector<float>({-5.0f, 5.0f, 0.0f, 10.0f}));
  EXPECT_TRUE(error_shown("ghstsize   "));
  EXPECT_TRUE(lines_in_order(lines(), {" histogram nb =  13", " nb is outside [   1 ,   5 ]",
                                       " ==> RESET histogram nb =   5"}));
}

// With no histogram in use there is nothing to fall back on: refused.
TEST_F(FillingTest, ExtentWithNoHistogramInUseIsRefused) {
  // The outputs keep the values passed in and nb stays 1; only the refusal is written.
  blkhst8.NBHST0 = 0;
  float xmin = 1, xmax = 2, ymin = 3, ymax = 4;
  int nb = 1;
  ghstsize(xmin, xmax, ymin, ymax, nb);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(std::vector<float>({xmin, xmax, ymin, ymax}), std::vector<float>({1, 2, 3, 4}));
  EXPECT_TRUE(lines_in_order(lines(), {" nb is outside [   1 ,   0 ]", " ==> EXITING WITHOUT ACTION"}));
}

// Whatever the set-up and the clear left behind, blkhst8_clear zeroes the counts, indices, states
// and statistics and blanks every label to 25 spaces.
TEST_F(FillingTest, StartStateIsZeroWithBlankLabels) {
  set_up_store(12);
  hstclear(1);
  blkhst8_clear();
  const Blkhst8& h = blkhst8;
  EXPECT_EQ(h.NBHST0, 0);
  for (int nb = 1; nb <= MXHST; ++nb) {
    EXPECT_EQ(h.IXHST0(nb), 0);
    EXPECT_EQ(h.ITYPEHST0(nb), 0);
    EXPECT_EQ(h.STDHST0(nb), 0.0f);
    for (int k = 1; k <= MXHSTLAB; ++k) EXPECT_EQ(h.LABELHST0(k, nb), std::string(25, ' '));
  }
  EXPECT_EQ(h.WEIGHT1(1), 0.0f);
}

}  // namespace
