// The histogram report and its menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console/units.h"
#include "histogram_fixture.h"
#include "runinfo/runinfo.h"
#include "runinfo/stamp_fixture.h"

namespace {

// Routine name padded to 11 characters, as the warning, error and menu-head lines expect it.
const std::string kHstwrite = "hstwrite   ";
// Rules are a leading space and 30 signs; the '=' rule opens each block and also closes the whole
// report.
const std::string kRuleEq = " " + std::string(30, '=');
const std::string kRuleDash = " " + std::string(30, '-');
// Any line that matches this mask is swapped for the mask itself by masked(), so the time of the
// run never enters a comparison.
const std::string kRunMask = " Run on ####-##-## at ##:##:##";

// The report head up to the store's limits, with 5 histograms in use; the
// run line is compared by its mask.
const std::vector<std::string> kHead{kRuleEq,
                                     " SOFTWARE / HARDWARE",
                                     kRunMask,
                                     " By jdoe on borehole-lab",
                                     " System : debian_12 Core i7-8700B CPU @ 3.20GHz",
                                     " Main program : vorandel v12.3 on 2024-09-14",
                                     " Subroutine 1 : hstwrite v3.0 on 2012-04-27",
                                     " Command = 100",
                                     kRuleEq,
                                     " Maximum number of Histograms =  12",
                                     " Current number of Histograms =   5",
                                     " Maximum number of Bins       = 180"};

// Report lines go to a captured unit and are read through report(), while warnings and menus stay
// in lines(), so a test can check each stream apart.
class ReportTest : public StampRecordTest<HistogramTest> {
 protected:
  // The report unit; only CompletedHistogramOnTheConsole writes to unit 6 instead and reads the
  // report from output().
  static constexpr int kUnit = 30;
  // The base SetUp runs first; the unit capture is then bound before any write, and
  // set_up_store(5) puts 5 histograms in use, which the head line and ranges such as [ 1 , 5 ]
  // depend on.
  void SetUp() override {
    StampRecordTest<HistogramTest>::SetUp();
    unit_bind_capture(kUnit);
    set_up_store(5);
  }
  // The lines of a text, the run line given as its mask.
  static std::vector<std::string> masked(const std::string& text) {
    // getline splits on '\n', so a trailing newline adds no empty last line.
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(matches_mask(line, kRunMask) ? kRunMask : line);
    return result;
  }
  // Reads the whole capture again on each call, so it holds everything since the last
  // unit_clear_capture.
  std::vector<std::string> report() const { return masked(unit_captured(kUnit)); }
  // rfind(start, 0) can only match at position 0, so this counts lines that begin with start.
  static long starting(const std::vector<std::string>& lines, const std::string& start) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  }
};

// Written once on the console for a completed histogram of 36 bins, as a
// statistics page asks for it: no menu, no prompt.
TEST_F(ReportTest, CompletedHistogramOnTheConsole) {
  // 36 bins of 5 over [0, 180): 2.5 falls in bin 1, both 7.5 in bin 2 and 179 in bin 36, so the
  // mode is 2, the sum 196.5 and the average 196.5 / 4 = 49.125.
  set_bins(3, 0.0f, 180.0f, 36);
  blkhst8.LABELHST0(HST_LABEL_X, 3) = pad("Angle[180]");
  const float values[] = {2.5f, 7.5f, 7.5f, 179.0f};
  hstclear(3);
  hstadd(values, 4, 3);
  hstcompend(3);
  // A single histogram; code 1 is odd, so no menu or prompt appears.
  int ih1 = 3, ih2 = 3;
  hstwrite(6, ih1, ih2, 1);
  std::vector<std::string> expected = kHead;
  expected.insert(expected.end(), {kRuleEq,
                                   " Histogram number   =   3",
                                   " Histogram type     =   2",
                                   " X axis label       = Angle[180]               ",
                                   " Number of Bins     =  36",
                                   " Y axis label       = N                        ",
                                   " Y axis min         =      0.000",
                                   " Y axis max         =      2.000",
                                   " Number of data     =       4",
                                   " Rejected data      =       0",
                                   " Mode               =       2",
                                   " Minimum            =       0",
                                   " Sum                =    196.500",
                                   " Average            =     49.125",
                                   kRuleDash,
                                   " label #                     label",
                                   "    1    X                        ",
                                   "    2    Y                        ",
                                   "    3    -X                       ",
                                   "    4    -Y                       ",
                                   "    5    Angle[180]               ",
                                   "    6    N = 4                    ",
                                   "    7    UL                       ",
                                   "    8    N                        ",
                                   kRuleDash,
                                   " N STANDARD (NO WEIGHTING)",
                                   kRuleDash,
                                   "       Xmin\t    < Xmax\t       N",
                                   "      0.000\t     5.000\t       1",
                                   "      5.000\t    10.000\t       2",
                                   "     10.000\t    15.000\t       0"});
  // The expected lines stop after bin 3; the 33 remaining bin rows and the closing rule make up
  // the rest.
  const std::vector<std::string> l = masked(output());
  ASSERT_EQ(l.size(), expected.size() + 33 + 1);
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(expected.size())), expected);
  // The last bin row, 175 to 180, holds the value 179.
  EXPECT_EQ(l[l.size() - 2], "    175.000\t   180.000\t       1");
  EXPECT_EQ(l.back(), kRuleEq);
  // The routine level and command number are as before the call.
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
  EXPECT_EQ(runinfo3com.CMNDNB, 100);
}

// A histogram that was set up and never filled; a first number below 1 is
// reset to 1.
TEST_F(ReportTest, FirstNumberBelowOneStartsAtTheFirstHistogram) {
  // ih1 is passed by reference, and the call writes the reset value back into it.
  int ih1 = 0, ih2 = 1;
  hstwrite(kUnit, ih1, ih2, 1);
  EXPECT_EQ(ih1, 1);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kHstwrite), " maximum number of histograms =  12",
                                       " current number of histograms =   5", " histogram init nb            =   0",
                                       " nb is outside [   1 ,   5 ]", " ==> RESET init histogram nb =   1"}));
  // Histogram 1 was set up but never filled: type -1, no data, one bin row of 0 to 10 with count
  // 0.
  const auto r = report();
  EXPECT_TRUE(
      lines_in_order(r, {" Histogram number   =   1", " Histogram type     =  -1", " Number of data     =       0",
                         " Sum                =      0.000", "      0.000\t    10.000\t       0", kRuleEq}));
  EXPECT_EQ(starting(r, " Histogram number"), 1);
}

TEST_F(ReportTest, LastNumberAboveTheNumberInUseIsCut) {
  // ih2 = 7 lies beyond the 5 in use; it is cut to 5, so the sections 2 to 5 make 4 in all.
  int ih1 = 2, ih2 = 7;
  hstwrite(kUnit, ih1, ih2, 1);
  EXPECT_EQ(ih2, 5);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kHstwrite), " histogram final nb           =   7",
                                       " nb is outside [   2 ,   5 ]", " ==> RESET final histogram nb =   5"}));
  const auto r = report();
  EXPECT_TRUE(lines_in_order(r, {" Histogram number   =   2", " Histogram number   =   5"}));
  EXPECT_EQ(starting(r, " Histogram number"), 4);
}

TEST_F(ReportTest, LastNumberBelowTheFirstWritesNothing) {
  // First above last: only the warning is written, and the report unit stays empty.
  int ih1 = 4, ih2 = 2;
  hstwrite(kUnit, ih1, ih2, 1);
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line(kHstwrite), " maximum number of histograms =  12",
                                       " current number of histograms =   5", " histogram init nb            =   4",
                                       " histogram final nb           =   2", " Final < Initial ==> NO OUTPUT "}));
  EXPECT_TRUE(unit_captured(kUnit).empty());
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
  // With an even code the menu follows the warning.
  clear_output();
  // Code 2 is even, so the menu follows the warning; the answer 99 leaves without writing.
  input("99\n");
  hstwrite(kUnit, ih1, ih2, 2);
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line(kHstwrite), " READY TO WRITE HISTOGRAMS TO FILE"}));
  EXPECT_TRUE(unit_captured(kUnit).empty());
}

// A sum of a million, a negative sum of 100000 and a count of 100 million do
// not fit their fields: asterisks, and one note for the whole report.
TEST_F(ReportTest, ValuesTooWideShowAsteriskAndOneNote) {
  // 1.0e6 printed with three decimals takes 11 characters, as does -1.0e5 with its sign; both
  // overflow the 10-wide sum field. The count of 100 million has 9 digits and overflows its 8-wide
  // field.
  blkhst8.SUMHST0(1) = 1.0e6f;
  blkhst8.SUMHST0(2) = -1.0e5f;
  blkhst8.NYCTHST0(1, 2) = 100000000;
  int ih1 = 1, ih2 = 3;
  hstwrite(kUnit, ih1, ih2, 1);
  const auto r = report();
  // Two asterisk sums, for histograms 1 and 2; histogram 3 prints normally.
  EXPECT_EQ(count_line(r, " Sum                = **********"), 2);
  EXPECT_EQ(count_line(r, "      0.000\t    10.000\t********"), 1);
  EXPECT_EQ(count_line(r, " NOTE: a field of asterisks holds a value too wide for it"), 1);
  // The one note comes after every section and before the closing rule.
  EXPECT_TRUE(lines_in_order(r, {" NOTE: a field of asterisks holds a value too wide for it", kRuleEq}));
  EXPECT_EQ(r.back(), kRuleEq);
  unit_clear_capture(kUnit);
  // The nearest float to 999999.94 prints as 999999.938, exactly 10 characters, so it fits and no
  // note follows.
  blkhst8.SUMHST0(1) = 999999.94f;  // "999999.938" fits
  ih1 = ih2 = 1;
  hstwrite(kUnit, ih1, ih2, 1);
  EXPECT_EQ(count_line(report(), " Sum                = 999999.938"), 1);
  EXPECT_EQ(starting(report(), " NOTE"), 0);
}

// The menu: written with the default 100, left with the default 99 that
// follows a report.
TEST_F(ReportTest, MenuWritesAndLeavesOnTheDefaults) {
  // Two empty answers: the first takes the default 100 and writes, the second takes 99, the
  // default after a report, and leaves.
  input("\n\n");
  int ih1 = 1, ih2 = 2;
  hstwrite(kUnit, ih1, ih2, 2);
  const std::string rule = " " + std::string(43, '-');
  const std::vector<std::string> menu{rule,
                                      " READY TO WRITE HISTOGRAMS TO FILE",
                                      " Current histogram set up ..10",
                                      " initial histogram .........11   1",
                                      " final   histogram .........12   2",
                                      rule,
                                      " WRITE ....................100",
                                      " EXIT ......................99"};
  const auto head = menu_head(kHstwrite, " v3.0", "2012-04-27");
  // The whole console output is compared, so the menu must appear exactly twice, each time with
  // its head and default line.
  EXPECT_EQ(lines(), joined({head, menu, tail_and_default_choice(100), head, menu, tail_and_default_choice(99)}));
  // One section for each of histograms 1 and 2.
  EXPECT_EQ(starting(report(), " Histogram number"), 2);
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 1);
}

// The numbers chosen in the menu are handed back; a first number above the
// last gives a report without sections.
TEST_F(ReportTest, MenuChoosesTheRange) {
  // 12 asks for the final number; 1 lies outside [2,5] and 4 is then taken; 11 with 5 sets the
  // first; 100 writes and 99 leaves.
  input("12\n1\n4\n11\n5\n100\n99\n");
  int ih1 = 2, ih2 = 3;
  hstwrite(kUnit, ih1, ih2, 2);
  // The chosen numbers come back through the references even though the first is above the last.
  EXPECT_EQ(ih1, 5);
  EXPECT_EQ(ih2, 4);
  EXPECT_TRUE(lines_in_order(
      lines(), {" Enter final histogram to write", " inside  [2,5]", " final histogram to write =            1",
                " Enter initial histogram to write", " inside  [1,5]", " initial histogram .........11   5",
                " final   histogram .........12   4"}));
  std::vector<std::string> expected = kHead;
  expected.push_back(kRuleEq);
  // With 5 above 4, the report is only the head and one rule.
  EXPECT_EQ(report(), expected);
}

// With no histogram in use there is no number to choose: the menu refuses
// the question instead of asking it without end.
TEST_F(ReportTest, NoHistogramInUseRefusesTheRangeQuestions) {
  // With no histogram in use, the range [1, 0] is empty, so both 11 and 12 warn and take no
  // action.
  blkhst8.NBHST0 = 0;
  input("11\n12\n99\n");
  int ih1 = 1, ih2 = 1;
  hstwrite(kUnit, ih1, ih2, 2);
  EXPECT_EQ(ih1, 1);
  EXPECT_EQ(ih2, 0);
  EXPECT_TRUE(lines_in_order(lines(), {" no histogram to choose in [   1 ,   0 ]", " ==> NO ACTION",
                                       " no histogram to choose in [   1 ,   0 ]", " ==> NO ACTION"}));
  EXPECT_EQ(count_line(lines(), warning_name_line(kHstwrite)), 2);
  // The question for the first number is never asked.
  EXPECT_EQ(starting(lines(), " Enter initial"), 0);
}

// Command 10 shows the settings of the histograms in use without letting
// them change; the answer default is then 10.
TEST_F(ReportTest, SettingsAreShownLookOnly) {
  // 10 shows the settings, the empty answer takes the new default 10, and 99 leaves; nothing
  // reaches the report unit.
  input("10\n\n99\n");
  int ih1 = 1, ih2 = 1;
  hstwrite(kUnit, ih1, ih2, 2);
  EXPECT_TRUE(lines_in_order(
      lines(), {submenu_line("shstall    ", " v7.1", "2012-05-15"), " nb of histograms to use .......:   5",
                " |histo nb|    X label            |", " Default =           10"}));
  EXPECT_TRUE(unit_captured(kUnit).empty());
}

}  // namespace
