/*
 * Tests statcirc360k, which takes angles in radians and a factor K, and writes the circular mean,
 * mean module and spread to the report unit; argument errors go to the console instead. Each test
 * calls run, or calls statcirc360k directly, and then compares the captured report or console text
 * with expected lines. Every call appends a whole report to the capture, so a test that makes
 * several calls clears it with unit_clear_capture between them. value_lines and printed pull the
 * "label = value" lines out of a report, so a test can compare only the results or round a single
 * number.
 */
#include <charconv>
#include <cmath>
#include <vector>

#include "statistics_fixture.h"
#include "statplots/statistics.h"

namespace {

using CircularStatisticsTest = StatisticsTest;

// Passes the vector's length as the count and always writes to the fixture's report unit; inter
// defaults to 0, an even code, so a report is written.
void run(const std::vector<float>& angles, int K, int inter = 0) {
  statcirc360k(angles.data(), static_cast<int>(angles.size()), K, StatisticsTest::kReport, inter);
}

// Takes the degrees by value and converts them in place, using the same array as source and
// destination, so the returned copy holds radians; for example, {180} comes back as about {pi}.
std::vector<float> radians(std::vector<float> degrees) {
  deg2rad(degrees.data(), degrees.data(), static_cast<int>(degrees.size()));
  return degrees;
}

// The count and value lines of a report: a label of 31 characters ending
// in " =".
std::vector<std::string> value_lines(const std::vector<std::string>& report) {
  // A line is kept only if a space sits at index 30, "=" at index 31 and at least one character
  // follows; this drops the headers, formula lines, rules and the zero-module block.
  std::vector<std::string> result;
  for (const std::string& line : report)
    if (line.size() > 32 && line[31] == '=' && line[30] == ' ') result.push_back(line);
  return result;
}

// The number a value line of the report shows.
float printed(const std::vector<std::string>& report, const std::string& label) {
  for (const std::string& line : report) {
    // rfind with position 0 acts as a starts-with test on a space plus the label; the first line
    // that matches is the one used.
    if (line.rfind(" " + label, 0) != 0) continue;
    // The number field starts after "= " at index 33 and is right-aligned; the leading blanks are
    // skipped because from_chars does not accept them.
    std::size_t first = line.find_first_not_of(' ', 33);
    // value keeps NAN when from_chars parses nothing.
    float value = NAN;
    std::from_chars(line.data() + first, line.data() + line.size(), value);
    return value;
  }
  // Reached only when no line starts with the label: the test is marked failed and NAN is
  // returned.
  ADD_FAILURE() << "no line " << label;
  return NAN;
}

// The block the report inserts when the mean module is 0, framed by two rules of 32 asterisks;
// tests count its second line to see how many times it was written.
const std::vector<std::string> kZeroModuleBlock = {" " + std::string(32, '*'),         " WARNING:  Module = 0",
                                                   " Mean angle         = +pi/2",      " Standard deviation = 9999.99",
                                                   "   are arbitrary and meaningless", " " + std::string(32, '*')};

// Expected values in this file come from gfortran (g14.8 of the same
// single-precision computation), or from the texts of the report.
TEST_F(CircularStatisticsTest, FullCircleReport) {
  // Unit vectors at 0 and pi/2 average to (0.5, 0.5), so R = sqrt(0.5) ≈ 0.7071, S0 = 1 - R ≈
  // 0.2929 and the mean angle is pi/4, or 45 degrees; with K = 1 there is no final section.
  run({0.0f, anglerad.pio2}, 1);
  auto expected = head("CIRCULAR STATISTICS [360/K]");
  expected.insert(expected.end(), {
                                      " K                             =        1",
                                      " 360/K                         =  360.00000    ",
                                      kRuleDash,
                                      " Computations results modulo [360]",
                                      kRuleDash,
                                      " S0 = 1-R",
                                      " s0 = sqrt (-2.0*log(R))",
                                      " Number of data                =        2",
                                      " Xmean (C)                     = 0.49999997    ",
                                      " Ymean (S)                     = 0.50000000    ",
                                      " Mean module (R)               = 0.70710677    ",
                                      " Variance (S0)                 = 0.29289323    ",
                                      " Mean angle (Am0) (radians)    = 0.78539824    ",
                                      " Mean angle (Am0) (degrees)    =  45.000004    ",
                                      " Standard deviation (s0) (rad) = 0.83255464    ",
                                      " Standard deviation (s0) (deg) =  47.701866    ",
                                      kRuleDash,
                                  });
  EXPECT_EQ(report(), expected);
  // A valid run leaves RUNINFOCODE at 0 and writes nothing to the console.
  EXPECT_EQ(runinfo3com.RUNINFOCODE, 0);
  EXPECT_EQ(output(), "");
}

// One axis given by its two opposite directions: the doubled angles
// coincide. R comes out at 1 and the deviations at 0 (not -0).
TEST_F(CircularStatisticsTest, AxialReportCarriesTheFinalSection) {
  // Doubling 0.3 and 0.3 + pi gives 0.6 and 0.6 + 2pi, so Am0 = 0.6; the final section divides
  // back by K, giving Am1 = 0.3.
  run({0.3f, 0.3f + anglerad.pi}, 2);
  EXPECT_EQ(body(), (std::vector<std::string>{
                        " K                             =        2",
                        " 360/K                         =  180.00000    ",
                        kRuleDash,
                        " 1- Intermediate results modulo [360]",
                        kRuleDash,
                        " S0 = 1-R",
                        " s0 = sqrt (-2.0*log(R))",
                        " Number of data                =        2",
                        " Xmean (C)                     = 0.82533562    ",
                        " Ymean (S)                     = 0.56464255    ",
                        " Mean module (R)               =  1.0000000    ",
                        " Variance (S0)                 =  0.0000000    ",
                        " Mean angle (Am0) (radians)    = 0.60000002    ",
                        " Mean angle (Am0) (degrees)    =  34.377468    ",
                        " Standard deviation (s0) (rad) =  0.0000000    ",
                        " Standard deviation (s0) (deg) =  0.0000000    ",
                        kRuleDash,
                        " 2- Final results modulo [360/K]",
                        kRuleDash,
                        " Am1 = Am0 / K",
                        " S1 = 1-(1-S0)**(1/(K**2))",
                        " s1 = s0/K",
                        " Variance (S1)                 =  0.0000000    ",
                        " Mean angle (Am1) (radians)    = 0.30000001    ",
                        " Mean angle (Am1) (degrees)    =  17.188734    ",
                        " Standard deviation (s1) (rad) =  0.0000000    ",
                        " Standard deviation (s1) (deg) =  0.0000000    ",
                        kRuleDash,
                    }));
}

// Each case is compared on its value lines only, so headings and formula lines are left out of the
// table.
TEST_F(CircularStatisticsTest, FoldedReportsMatchTheFortranReference) {
  struct Case {
    const char* what;
    std::vector<float> angles;
    int K;
    std::vector<std::string> values;
  };
  // First case: K = 7 turns 0.1, 0.2, 0.3 into 0.7, 1.4, 2.1 with mean 1.4, and Am1 = 1.4/7 = 0.2;
  // s1 = 0.58398/7 ≈ 0.083426, and S1 = 1 - 0.84323^(1/49) ≈ 0.003474. Second case: 4.1 degrees
  // doubled gives Am0 = 8.2 degrees.
  const Case cases[] = {
      {"seventh of a circle",
       {0.1f, 0.2f, 0.3f},
       7,
       {" K                             =        7", " 360/K                         =  51.428570    ",
        " Number of data                =        3", " Xmean (C)                     = 0.14332105    ",
        " Ymean (S)                     = 0.83095890    ", " Mean module (R)               = 0.84322810    ",
        " Variance (S0)                 = 0.15677190    ", " Mean angle (Am0) (radians)    =  1.4000000    ",
        " Mean angle (Am0) (degrees)    =  80.214088    ", " Standard deviation (s0) (rad) = 0.58398247    ",
        " Standard deviation (s0) (deg) =  33.459728    ", " Variance (S1)                 = 0.34738779E-02",
        " Mean angle (Am1) (radians)    = 0.20000000    ", " Mean angle (Am1) (degrees)    =  11.459155    ",
        " Standard deviation (s1) (rad) = 0.83426066E-01", " Standard deviation (s1) (deg) =  4.7799611    "}},
      // Three equal angles of 4.1 degrees: the sums give R = 1.0000001,
      // which is shown as 1 with no spread.
      {"equal angles, module above 1 by rounding",
       radians({4.1f, 4.1f, 4.1f}),
       2,
       {" K                             =        2", " 360/K                         =  180.00000    ",
        " Number of data                =        3", " Xmean (C)                     = 0.98977631    ",
        " Ymean (S)                     = 0.14262894    ", " Mean module (R)               =  1.0000000    ",
        " Variance (S0)                 =  0.0000000    ", " Mean angle (Am0) (radians)    = 0.14311700    ",
        " Mean angle (Am0) (degrees)    =  8.1999998    ", " Standard deviation (s0) (rad) =  0.0000000    ",
        " Standard deviation (s0) (deg) =  0.0000000    ", " Variance (S1)                 =  0.0000000    ",
        " Mean angle (Am1) (radians)    = 0.71558498E-01", " Mean angle (Am1) (degrees)    =  4.0999999    ",
        " Standard deviation (s1) (rad) =  0.0000000    ", " Standard deviation (s1) (deg) =  0.0000000    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing before each run keeps earlier cases' reports out of value_lines.
    unit_clear_capture(kReport);
    run(c.angles, c.K);
    EXPECT_EQ(value_lines(report()), c.values);
  }
  EXPECT_EQ(output(), "");
}

// Two pairs of opposite angles whose cosines and sines cancel exactly in
// single precision: no mean direction. With K = 2 the halved angles double
// back to the same pairs.
TEST_F(CircularStatisticsTest, ZeroModuleBlockStandsBeforeTheVariance) {
  const std::vector<float> pairs = {1.00000036f, -1.00000036f, 2.14159226f, -2.14159226f};
  // With K = 1 the sums of cosines and sines are both 0, so R = 0 and the zero-module block is
  // written.
  run(pairs, 1);
  auto lines = body();
  std::vector<std::string> expected{" Xmean (C)                     =  0.0000000    ",
                                    " Ymean (S)                     =  0.0000000    ",
                                    " Mean module (R)               =  0.0000000    "};
  expected.insert(expected.end(), kZeroModuleBlock.begin(), kZeroModuleBlock.end());
  // With R = 0 the mean angle is set to pi/2 and s0 to 9999.99 (printed as 9999.9902 in single
  // precision); S0 = 1 - 0 = 1, and 9999.99 * 180/pi ≈ 572957 degrees.
  expected.insert(expected.end(),
                  {" Variance (S0)                 =  1.0000000    ", " Mean angle (Am0) (radians)    =  1.5707964    ",
                   " Mean angle (Am0) (degrees)    =  90.000000    ", " Standard deviation (s0) (rad) =  9999.9902    ",
                   " Standard deviation (s0) (deg) =  572957.19    ", kRuleDash});
  ASSERT_GE(lines.size(), 8u);
  // Skips the first eight body lines (K, 360/K, rules, heading, the two formula lines and the
  // count), so the comparison starts at Xmean.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.end()), expected);

  unit_clear_capture(kReport);
  std::vector<float> halves = pairs;
  // Halving, then folding with K = 2, gives back the same cancelling pairs: one zero-module block
  // for the intermediate section, with Am1 = (pi/2)/2 = 45 degrees and s1 = 9999.99/2.
  for (float& a : halves) a = a * 0.5f;
  run(halves, 2);
  lines = report();
  EXPECT_EQ(count_line(lines, kZeroModuleBlock[1]), 1);
  EXPECT_TRUE(lines_in_order(
      lines, {" Variance (S1)                 =  1.0000000    ", " Mean angle (Am1) (radians)    = 0.78539819    ",
              " Mean angle (Am1) (degrees)    =  45.000000    ", " Standard deviation (s1) (rad) =  4999.9951    ",
              " Standard deviation (s1) (deg) =  286478.59    "}));
}

// J. H. Zar, Biostatistical Analysis (Prentice Hall), chapter "Circular
// distributions: descriptive statistics", the worked example of the mean
// angle: eight directions 45, 55, 81, 96, 110, 117, 132 and 154 degrees,
// printed with r = 0.82522 and mean angle 99 degrees. As axes (each
// direction halved, every other one reversed) K = 2 must give the same
// figures, with the mean axis at half the mean angle.
TEST_F(CircularStatisticsTest, PublishedMeanAngleToThePrintedDigits) {
  // R rounded to five decimals and the mean angle rounded to the degree must match the printed
  // 0.82522 and 99.
  run(radians({45, 55, 81, 96, 110, 117, 132, 154}), 1);
  auto lines = report();
  EXPECT_EQ(std::lround(printed(lines, "Mean module (R)") * 1e5), 82522);
  EXPECT_EQ(std::lround(printed(lines, "Mean angle (Am0) (degrees)")), 99);

  unit_clear_capture(kReport);
  // Each direction d is listed as d/2 or d/2 + 180, for example 55 as 207.5; doubling gives d +
  // 360, the same direction, so R and Am0 repeat the first run.
  run(radians({22.5f, 207.5f, 40.5f, 228.0f, 55.0f, 238.5f, 66.0f, 257.0f}), 2);
  lines = report();
  EXPECT_EQ(std::lround(printed(lines, "Mean module (R)") * 1e5), 82522);
  EXPECT_EQ(std::lround(printed(lines, "Mean angle (Am0) (degrees)")), 99);
  // Am1 = Am0/2, so twice the printed Am1 rounds to 99 again.
  EXPECT_EQ(std::lround(2.0f * printed(lines, "Mean angle (Am1) (degrees)")), 99);
}

// Single-precision sums of equal angles reach a module just above 1 in
// about a quarter of these sets.
TEST_F(CircularStatisticsTest, EqualAxesNeverPrintNaN) {
  // 39 counts times 3600 tenths of a degree gives 140,400 runs with K = 2; an R above 1 would make
  // -2 log(R) negative, so the text must show neither NaN nor a module of 1.0000001.
  for (int n = 2; n <= 40; ++n) {
    for (int tenths = 0; tenths < 3600; ++tenths) {
      float angle = rad(static_cast<float>(tenths) / 10.0f);
      run(std::vector<float>(static_cast<std::size_t>(n), angle), 2);
      const std::string text = unit_captured(kReport);
      ASSERT_EQ(text.find("NaN"), std::string::npos) << n << " angles of " << tenths << " tenths";
      ASSERT_EQ(text.find("Mean module (R)               =  1.0000001"), std::string::npos);
      // Cleared after each run so that the next search sees only one report.
      unit_clear_capture(kReport);
    }
  }
  EXPECT_EQ(output(), "");
}

// The count is checked first: n = 0 with K = 0 gives the NO DATA frame, not the K message.
TEST_F(CircularStatisticsTest, CountIsCheckedBeforeTheFactor) {
  struct Case {
    int n, K;
    std::vector<std::string> frame;
  };
  const Case cases[] = {
      {0, 0, {" NO DATA:", " Nb of data =        0", " ==> EXITING WITHOUT ACTION"}},
      {-1, 2, {" NO DATA:", " Nb of data =       -1", " ==> EXITING WITHOUT ACTION"}},
      {2, 0, {" K > 0 required for folding in 360/K", " K =        0", " ==> EXITING WITHOUT ACTION"}},
      {2, -3, {" K > 0 required for folding in 360/K", " K =       -3", " ==> EXITING WITHOUT ACTION"}},
  };
  const float angles[2] = {0.5f, 1.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.K));
    clear_output();
    // Called directly so that n can differ from the two values the array actually holds.
    statcirc360k(angles, c.n, c.K, kReport, 0);
    std::vector<std::string> expected{error_name_line("statcirc360")};
    expected.insert(expected.end(), c.frame.begin(), c.frame.end());
    EXPECT_TRUE(lines_in_order(lines(), expected));
    // Each error message is framed by five rules of 50 asterisks.
    EXPECT_EQ(count_line(lines(), " " + std::string(50, '*')), 5);
  }
  // No error case writes anything to the report unit.
  EXPECT_EQ(unit_captured(kReport), "");
}

// Odd codes write nothing, not even the zero-module block; the menu's two
// calls in a row give two whole reports, each with its stamp (doubled, the
// pairs no longer cancel).
TEST_F(CircularStatisticsTest, OddCodeSilentEvenCodeReports) {
  const std::vector<float> pairs = {1.00000036f, -1.00000036f, 2.14159226f, -2.14159226f};
  // Odd codes, including negative ones such as -1, write neither a report nor a console line.
  for (int inter : {1, 3, -1}) run(pairs, 1, inter);
  EXPECT_EQ(unit_captured(kReport), "");
  EXPECT_EQ(output(), "");
  run(pairs, 1, -2);
  // The -2 run cancels and writes the block; with K = 2 the pairs are doubled and no longer
  // cancel, so the block is counted once across the two reports.
  run(pairs, 2, 0);
  auto lines = report();
  EXPECT_EQ(count_line(lines, " CIRCULAR STATISTICS [360/K]"), 2);
  EXPECT_EQ(count_line(lines, kStamp.back()), 2);
  EXPECT_EQ(count_line(lines, kZeroModuleBlock[1]), 1);
}

}  // namespace
