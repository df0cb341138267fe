/*
 * Tests ranind, which fills ind with the 1-based positions of x in ascending order of value and
 * leaves x untouched. In the tables, equal values keep their original order. A fixture captures
 * console output, and most tests require it to stay empty. The last two tests feed values whose
 * sort needs one stack entry per value: 40 values still sort, while 41 stop the run with status 1
 * after a note.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include "console/stop.h"
#include "math_fixture.h"

namespace {

using RankIndexTest = MathTest;

std::vector<int> rank(const std::vector<float>& x) {
  // The sentinel -7 makes any entry ranind fails to write show up in the comparison.
  std::vector<int> ind(x.size(), -7);
  ranind(static_cast<int>(x.size()), x.data(), ind.data());
  return ind;
}

TEST_F(RankIndexTest, KnownPermutations) {
  struct Case {
    std::vector<float> x;
    std::vector<int> ind;
  };
  const Case cases[] = {
      {{3, 1, 2}, {2, 3, 1}},
      {{5, 5, 5, 5}, {1, 2, 3, 4}},
      {{4.5f}, {1}},
      {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
      {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
      {{2, -1}, {2, 1}},
  };
  for (const auto& c : cases) {
    auto x = c.x;
    EXPECT_EQ(rank(x), c.ind);
    EXPECT_EQ(x, c.x);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(RankIndexTest, SortsWithTiesAndLeavesTheValues) {
  std::vector<float> x;
  // Residues of 101, shifted by -50, plus a quarter step from i mod 3. Values whose i differ by
  // 303 are equal, so the sort must handle many ties.
  for (int i = 0; i < 500; ++i) x.push_back(static_cast<float>((i * 7919) % 101) - 50.0f + (i % 3) * 0.25f);
  const auto before = x;
  auto ind = rank(x);
  EXPECT_EQ(x, before);
  auto sorted_positions = ind;
  std::sort(sorted_positions.begin(), sorted_positions.end());
  std::vector<int> all(x.size());
  std::iota(all.begin(), all.end(), 1);
  // Checking that ind is a permutation of 1..n comes first, and as an ASSERT, because the loop
  // below indexes x with its entries.
  ASSERT_EQ(sorted_positions, all);
  // The -1 turns the 1-based ranks into vector indices; consecutive ranks must never point to a
  // decreasing value.
  for (std::size_t k = 1; k < ind.size(); ++k) EXPECT_LE(x[ind[k - 1] - 1], x[ind[k] - 1]) << k;
}

TEST_F(RankIndexTest, EmptyCountWritesNothing) {
  int ind[1] = {-7};
  const float x[1] = {1.0f};
  ranind(0, x, ind);
  EXPECT_EQ(ind[0], -7);
}

// Values growing like the factorials: the largest value alone lies above
// the mean, so every segment leaves its left part, one value shorter, for
// the stack. 40 values fill the stack exactly; 41 need one entry more.
std::vector<float> factorial_values_descending(int n) {
  std::vector<float> x;
  float v = 1e-12f;
  for (int k = 1; k <= n; ++k) {
    // Starting at 1e-12 keeps even 41! times the start within float range.
    v = v * static_cast<float>(k);
    x.push_back(v);
  }
  std::reverse(x.begin(), x.end());
  return x;
}

TEST_F(RankIndexTest, DeepestSortStillFitsTheStack) {
  auto ind = rank(factorial_values_descending(40));
  std::vector<int> expected(40);
  // Descending input gives the ranks n, n-1, ..., 1.
  for (int k = 0; k < 40; ++k) expected[k] = 40 - k;
  EXPECT_EQ(ind, expected);
  EXPECT_EQ(output(), "");
}

TEST_F(RankIndexTest, StackOverflowStopsTheRun) {
  auto x = factorial_values_descending(41);
  std::vector<int> ind(x.size());
  try {
    ranind(41, x.data(), ind.data());
    FAIL() << "the run was not stopped";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.status, 1);
  }
  // Before stopping, ranind prints its note with 40 in both columns.
  EXPECT_EQ(output(), " kx gt dim. de nx \n      40    40\n");
}

}  // namespace
