/*
 * Tests stat1d0, which fills a 1-based rank index of the values and, for an even inter code,
 * writes the count, minimum, hinges, median, maximum, average, range, variance and standard
 * deviation to the report unit. results rebuilds those report lines from their labels and printed
 * values so they can be compared with body(). The index is checked to be a permutation of 1..n
 * that lists the values in non-decreasing order. Warnings and errors go to the console in frames
 * whatever the code, and leave the report empty when stat1d0 exits.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include "statistics_fixture.h"
#include "statplots/statistics.h"

namespace {

using LinearStatisticsTest = StatisticsTest;

// Runs the statistics of the values; returns the rank index.
std::vector<int> run(const std::vector<float>& values, int inter = 0) {
  // Sized at least 1 so that data() points to real storage for an empty vector; prefilled with -7
  // so that slots stat1d0 leaves untouched show up.
  std::vector<int> index(std::max<std::size_t>(values.size(), 1), -7);
  stat1d0(index.data(), values.data(), static_cast<int>(values.size()), StatisticsTest::kReport, inter);
  return index;
}

// The lines from "Number of data" to "Standard deviation" and the closing
// rule, with the values a Fortran program writes for them in single
// precision.
std::vector<std::string> results(int n, const std::vector<std::string>& values) {
  const char* const labels[] = {
      " Minimum                       =", " Lower quartile Q1             =", " Median Q2                     =",
      " Upper quartile Q3             =", " Maximum                       =", " Average                       =",
      " Range                         =", " Variance                      =", " Standard deviation            ="};
  std::string count = std::to_string(n);
  // The count is right-aligned in eight characters, so "2" becomes seven blanks and then 2.
  std::vector<std::string> lines{" Number of data                = " + std::string(8 - count.size(), ' ') + count};
  // values must give at most nine entries, in the order of the labels.
  for (std::size_t k = 0; k < values.size(); ++k) lines.push_back(labels[k] + values[k]);
  lines.push_back(StatisticsTest::kRuleDash);
  return lines;
}

TEST_F(LinearStatisticsTest, TwoValuesGiveTheWholeReport) {
  // Sorted values 1 and 3: mean 2, range 2, variance ((1-2)² + (3-2)²)/(2-1) = 2, deviation
  // sqrt(2) ≈ 1.4142; index {2, 1} holds the 1-based positions of the smaller value, then the
  // larger.
  auto index = run({3.0f, 1.0f});
  auto expected = head("STANDARD STATISTICS:");
  auto lines =
      results(2, {"  1.0000000    ", "  1.0000000    ", "  2.0000000    ", "  3.0000000    ", "  3.0000000    ",
                  "  2.0000000    ", "  2.0000000    ", "  2.0000000    ", "  1.4142135    "});
  expected.insert(expected.end(), lines.begin(), lines.end());
  EXPECT_EQ(report(), expected);
  EXPECT_EQ(index, (std::vector<int>{2, 1}));
  EXPECT_EQ(runinfo3com.RUNINFOCODE, 0);
  EXPECT_EQ(output(), "");
}

// Expected values from gfortran (g14.8 of the same single-precision
// computation). The quartiles are the hinges: both halves hold the median
// of an odd count.
TEST_F(LinearStatisticsTest, ReportsMatchTheFortranReference) {
  struct Case {
    std::vector<float> values;
    std::vector<std::string> printed;
  };
  // For {4, 1, 3, 2} the halves {1, 2} and {3, 4} give Q1 = 1.5 and Q3 = 3.5, and the variance is
  // 5/3; for five values the median 3 joins both halves, {1, 2, 3} and {3, 4, 5}, giving Q1 = 2
  // and Q3 = 4.
  const Case cases[] = {
      {{4, 1, 3, 2},
       {"  1.0000000    ", "  1.5000000    ", "  2.5000000    ", "  3.5000000    ", "  4.0000000    ",
        "  2.5000000    ", "  3.0000000    ", "  1.6666666    ", "  1.2909944    "}},
      {{5, 1, 4, 2, 3},
       {"  1.0000000    ", "  2.0000000    ", "  3.0000000    ", "  4.0000000    ", "  5.0000000    ",
        "  3.0000000    ", "  4.0000000    ", "  2.5000000    ", "  1.5811388    "}},
      {{6, 1, 5, 2, 4, 3},
       {"  1.0000000    ", "  2.0000000    ", "  3.5000000    ", "  5.0000000    ", "  6.0000000    ",
        "  3.5000000    ", "  5.0000000    ", "  3.5000000    ", "  1.8708287    "}},
      {{7, 1, 6, 2, 5, 3, 4},
       {"  1.0000000    ", "  2.5000000    ", "  4.0000000    ", "  5.5000000    ", "  7.0000000    ",
        "  4.0000000    ", "  6.0000000    ", "  4.6666665    ", "  2.1602468    "}},
      {{12.5f, 170.25f, 33.3f, 95.0f, 101.7f, 88.8f, 14.2f, 179.9f, 0.0f, 45.45f, 130.6f, 77.7f},
       {"  0.0000000    ", "  23.750000    ", "  83.250000    ", "  116.15000    ", "  179.89999    ",
        "  79.116676    ", "  179.89999    ", "  3646.8330    ", "  60.389015    "}},
      {{12.5f, 170.25f, 33.3f, 95.0f, 101.7f, 88.8f, 14.2f, 179.9f, 0.0f},
       {"  0.0000000    ", "  14.200000    ", "  88.800003    ", "  101.70000    ", "  179.89999    ",
        "  77.294449    ", "  179.89999    ", "  4537.4126    ", "  67.360321    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.size());
    unit_clear_capture(kReport);
    const auto values = c.values;
    auto index = run(values);
    EXPECT_EQ(body(), results(static_cast<int>(values.size()), c.printed));
    // stat1d0 must leave its input values unchanged.
    EXPECT_EQ(values, c.values);
    auto positions = index;
    std::sort(positions.begin(), positions.end());
    std::vector<int> all(values.size());
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(positions, all);
    // Consecutive index entries must point to values in non-decreasing order.
    for (std::size_t k = 1; k < index.size(); ++k) EXPECT_LE(values[index[k - 1] - 1], values[index[k] - 1]);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(LinearStatisticsTest, SingleValueWarnsThenReportsNoSpread) {
  // One value: a warning sets the variance to 0, and every location statistic equals 42.5.
  auto index = run({42.5f});
  EXPECT_EQ(index, std::vector<int>{1});
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("stat1d0    "), " NOT ENOUGH DATA:", " Nb of data =        1",
                                       " ==> Variance =  0.0000000    "}));
  EXPECT_EQ(body(),
            results(1, {"  42.500000    ", "  42.500000    ", "  42.500000    ", "  42.500000    ", "  42.500000    ",
                        "  42.500000    ", "  0.0000000    ", "  0.0000000    ", "  0.0000000    "}));
}

// Three equal values whose one-pass sum of squared deviations comes out
// below 0 in single precision.
TEST_F(LinearStatisticsTest, NegativeVarianceIsShownWithoutDeviation) {
  run({1.1f, 1.1f, 1.1f});
  // The negative variance is still printed; only the deviation is set to 0.
  EXPECT_TRUE(
      lines_in_order(lines(), {error_name_line("stat1d0    "), " VARIANCE < 0:", " Nb of data =        3",
                               " ==> Variance = -.11920929E-06", " ==> SETTING STD DEVIATION =  0.0000000    "}));
  EXPECT_EQ(body(),
            results(3, {"  1.1000000    ", "  1.1000000    ", "  1.1000000    ", "  1.1000000    ", "  1.1000000    ",
                        "  1.1000000    ", "  0.0000000    ", " -.11920929E-06", "  0.0000000    "}));
}

TEST_F(LinearStatisticsTest, NoDataGivesOnlyTheErrorFrame) {
  for (int n : {0, -3}) {
    SCOPED_TRACE(n);
    clear_output();
    int index[1] = {-7};
    const float value[1] = {5.0f};
    stat1d0(index, value, n, kReport, 0);
    // On NO DATA stat1d0 returns before writing the index, so the -7 stays.
    EXPECT_EQ(index[0], -7);
    std::string count = std::to_string(n);
    EXPECT_TRUE(lines_in_order(lines(), {error_name_line("stat1d0    "),
                                         " NO DATA:", " Nb of data = " + std::string(8 - count.size(), ' ') + count,
                                         " ==> EXITING WITHOUT ACTION"}));
    EXPECT_EQ(count_line(lines(), " " + std::string(50, '*')), 5);
  }
  EXPECT_EQ(unit_captured(kReport), "");
}

// An odd code computes the rank index without a report; the frames appear
// all the same. Any even code writes the report.
TEST_F(LinearStatisticsTest, OddCodeComputesSilently) {
  for (int inter : {1, 3, -1}) {
    SCOPED_TRACE(inter);
    clear_output();
    // -4 is at position 3, 2 at position 1 and 9 at position 2, so the index is {3, 1, 2} even
    // with no report.
    EXPECT_EQ(run({2.0f, 9.0f, -4.0f}, inter), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(output(), "");
    // A single value still sends the NOT ENOUGH DATA warning to the console under an odd code.
    run({8.0f}, inter);
    EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("stat1d0    "), " NOT ENOUGH DATA:"}));
  }
  EXPECT_EQ(unit_captured(kReport), "");
  // -2 is even, so exactly one report is written.
  run({2.0f, 9.0f, -4.0f}, -2);
  EXPECT_EQ(count_line(report(), " STANDARD STATISTICS:"), 1);
}

}  // namespace
