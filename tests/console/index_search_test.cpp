// Index searches: a code in an integer table, and the rows of a monotonic
// column that lie inside a value window.
#include "console/index_search.h"

#include <vector>

#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

using IndexSearchTest = ConsoleTest;

// The three 51-column rules close warning, error and menu frames respectively.
const std::string kSlashes = " " + std::string(50, '/');
const std::string kStars = " " + std::string(50, '*');
const std::string kAt = " " + std::string(50, '@');
// The menu head line of the search. Counting it tells whether the result table was shown.
const std::string kHead = submenu_line("inval2inind", " v5.1", "2024-02-13");

// ival2ind1 maps positions imin..imax onto array elements 0 onward and returns the lowest position
// holding ival, with ierr 0. On a failed search it sets idx to 1 and ierr to 1.
TEST(Ival2ind1, LowestMatchingPosition) {
  const int table[] = {5, 7, 7, 9};  // positions 0 to 3
  struct Case {
    int ival, imin, imax, idx, ierr;
  };
  const Case cases[] = {
      {7, 0, 3, 1, 0}, {9, 0, 3, 3, 0}, {5, 0, 3, 0, 0},
      {4, 0, 3, 1, 1},  // no match
      {9, 0, 2, 1, 1},  // the match lies beyond imax
      {5, 3, 2, 1, 1},  // imin > imax
  };
  for (const auto& c : cases) {
    // The -5 starting values show that both outputs are written, whether or not the search
    // matches.
    int idx = -5, ierr = -5;
    ival2ind1(idx, c.ival, table, c.imin, c.imax, ierr);
    EXPECT_EQ(idx, c.idx) << c.ival << " in " << c.imin << ".." << c.imax;
    EXPECT_EQ(ierr, c.ierr) << c.ival << " in " << c.imin << ".." << c.imax;
  }
  // Positions 10 to 12 name elements 0 to 2. The first 4 is element 1, which gives position 11.
  const int positions_10_to_12[] = {3, 4, 4};
  int idx = 0, ierr = 0;
  ival2ind1(idx, 4, positions_10_to_12, 10, 12, ierr);
  EXPECT_EQ(idx, 11);
  EXPECT_EQ(ierr, 0);
  ival2ind1(idx, 8, positions_10_to_12, 10, 12, ierr);
  EXPECT_EQ(idx, 1);  // also when 1 lies outside the range
  EXPECT_EQ(ierr, 1);
}

// One search: a 1-based index range iini..ifin of the column, a value window rmin..rmax, and the
// expected ierr, imin and imax.
struct SearchCase {
  const char* name;
  std::vector<float> data;
  int iini, ifin;
  float rmin, rmax;
  int ierr, imin, imax;
};

TEST_F(IndexSearchTest, ResultTable) {
  // ierr 0 gives the first and last rows inside the window. ierr 1 means the window falls between
  // two data, or the indices were refused, and imin and imax are set to iini. ierr 2 means all
  // data lie on one side, and then the row of the largest or smallest datum is taken, whatever the
  // direction. For example, for {2, 2, 2} with window 3..4 every datum is below, so row 3 is
  // returned. A reversed window or reversed indices are swapped and searched normally.
  const SearchCase cases[] = {
      {"between two data", {1, 2, 3, 4}, 1, 4, 2.5f, 2.7f, 1, 1, 1},
      {"between two data, range from 2", {1, 2, 3, 4, 5}, 2, 4, 2.5f, 2.7f, 1, 2, 2},
      {"between two decreasing data", {4, 3, 2, 1}, 1, 4, 2.5f, 2.7f, 1, 1, 1},
      {"increasing run taken whole", {1, 2, 2, 2, 3}, 1, 5, 2, 2, 0, 2, 4},
      {"decreasing run taken whole", {5, 4, 4, 3}, 1, 4, 4, 4, 0, 2, 3},
      {"bounds on data are inside", {1, 2, 3, 4, 5}, 1, 5, 2, 4, 0, 2, 4},
      {"decreasing, bounds inside", {5, 4, 3, 2, 1}, 1, 5, 1.5f, 4, 0, 2, 4},
      {"window covers everything", {1, 2, 3}, 1, 3, -10, 10, 0, 1, 3},
      {"part of the column", {1, 2, 3, 4, 5, 6, 7, 8}, 3, 6, 0, 100, 0, 3, 6},
      {"all increasing data below", {1, 2, 3}, 1, 3, 5, 6, 2, 3, 3},
      {"all decreasing data below", {3, 2, 1}, 1, 3, 5, 6, 2, 1, 1},
      {"all increasing data above", {4, 5, 6}, 1, 3, 1, 2, 2, 1, 1},
      {"all decreasing data above", {6, 5, 4}, 1, 3, 1, 2, 2, 3, 3},
      {"one position inside", {1, 2, 3, 4}, 3, 3, 2.5f, 3.5f, 0, 3, 3},
      {"one position below", {1, 2, 3, 4}, 2, 2, 3, 4, 2, 2, 2},
      {"constant data inside", {2, 2, 2}, 1, 3, 1, 3, 0, 1, 3},
      {"constant data outside", {2, 2, 2}, 1, 3, 3, 4, 2, 3, 3},
      {"reversed window", {1, 2, 3, 4, 5}, 1, 5, 4, 2, 0, 2, 4},
      {"reversed search indices", {1, 2, 3, 4, 5}, 5, 1, 2, 4, 0, 2, 4},
      {"initial index 0", {1, 2, 3}, 0, 3, 1, 2, 1, 1, 1},
      {"final index beyond the column", {1, 2, 3}, 2, 4, 1, 2, 1, 1, 1},
  };
  for (const auto& c : cases) {
    int ierr = -5, imin = -5, imax = -5;
    // The last argument is inter. With 1 the result table is not shown.
    inval2inind2(ierr, imin, imax, c.rmin, c.rmax, c.iini, c.ifin, c.data.data(), static_cast<int>(c.data.size()),
                 1);
    EXPECT_EQ(ierr, c.ierr) << c.name;
    EXPECT_EQ(imin, c.imin) << c.name;
    EXPECT_EQ(imax, c.imax) << c.name;
  }
}

TEST_F(IndexSearchTest, ShowsTheResultInsideAMenuFrame) {
  const float data[] = {1, 2, 2, 2, 3};
  int ierr, imin, imax;
  // With inter 0 and output levels left as set, the result table is shown.
  inval2inind2(ierr, imin, imax, 2, 2, 1, 5, data, 5, 0);
  // The Initial row holds index 2, its datum and rmin; the Final row holds index 4, its datum and
  // rmax.
  const std::vector<std::string> expected = {
      kAt,
      kHead,
      " @" + std::string(49, '='),
      " CASE 1: INCREASING DATA",
      " +-------+------------------+------------+",
      " |       |  Array Results   |   Search   |",
      " |       +------------------+------------+",
      " |       |index|       value|   bounds   |",
      " |Initial|    2|       2.000|       2.000|",
      " |  Final|    4|       2.000|       2.000|",
      " +-------+------------------+------------+",
      kAt,
  };
  EXPECT_EQ(lines(), expected);
  // Each table row, from the case line down to the closing border, is 42 columns wide.
  for (std::size_t i = 4; i < 11; ++i) EXPECT_EQ(lines()[i].size(), 42u) << i;
}

// The table appears only with output level 1 on and inter 0 or -2. The direction line also needs
// level 2. A successful search without the table writes nothing at all.
TEST_F(IndexSearchTest, DisplayFollowsOutputLevelsAndInter) {
  const float data[] = {5, 4, 4, 3};
  struct Case {
    bool level1, level2;
    int inter;
    bool table, direction;
  };
  const Case cases[] = {
      {true, true, 0, true, true},   {true, true, -2, true, true},  {true, false, 0, true, false},
      {true, true, 1, false, false}, {true, true, -1, false, false}, {false, true, 0, false, false},
  };
  for (const auto& c : cases) {
    clear_output();
    iocom.LWITO(1) = c.level1;
    iocom.LWITO(2) = c.level2;
    int ierr, imin, imax;
    inval2inind2(ierr, imin, imax, 4, 4, 1, 4, data, 4, c.inter);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(count_line(lines(), kHead), c.table ? 1 : 0) << c.inter;
    // For {5, 4, 4, 3} and window 4..4, the first row inside is 2, whose datum is 4.
    EXPECT_EQ(count_line(lines(), " |Initial|    2|       4.000|       4.000|"), c.table ? 1 : 0) << c.inter;
    EXPECT_EQ(count_line(lines(), " CASE 2: DECREASING DATA"), c.direction ? 1 : 0) << c.inter;
    if (!c.table) {
      EXPECT_EQ(output(), "") << c.inter;
    }
  }
}

// The reports come whatever the display switches say.
TEST_F(IndexSearchTest, Reports) {
  // Output level 1 is off, yet every report below still appears.
  iocom.LWITO(1) = false;
  struct Case {
    SearchCase search;
    std::vector<std::string> expected;
  };
  // The expected lists are partial, matched in order among the captured lines. In the first case
  // the data 2 and 3 straddle the window, and the reported indices cross at 3 and 2. The
  // refused-indices case lists cinvin3 checking each search bound against 1..4 before the error of
  // inval2inind.
  const Case cases[] = {
      {{"failed", {1, 2, 3, 4}, 1, 4, 2.5f, 2.7f, 1, 1, 1},
       {kStars, error_name_line("inval2inind"), kStars, " INDICES SEARCH FAILED:", " Index Mini =      3",
        " Index Maxi =      2", " With increasing data", " => SET INDEX MINI AND MAXI = initial",
        " ===> HIT RETURN TO CONTINUE", kStars}},
      {{"failed, decreasing", {4, 3, 2, 1}, 1, 4, 2.5f, 2.7f, 1, 1, 1},
       {" INDICES SEARCH FAILED:", " Index Mini =      2", " Index Maxi =      3", " With decreasing data"}},
      {{"below", {1, 2, 3}, 1, 3, 5, 6, 2, 3, 3},
       {kSlashes, warning_name_line("inval2inind"), kSlashes, " ALL DATA < Rmin", " SEARCH INTERVAL = [Rmin, Rmax]",
        " => selecting largest data only", " ===> HIT RETURN TO CONTINUE", kSlashes}},
      {{"above", {4, 5, 6}, 1, 3, 1, 2, 2, 1, 1},
       {kSlashes, warning_name_line("inval2inind"), kSlashes, " ALL DATA > Rmax", " SEARCH INTERVAL = [Rmin, Rmax]",
        " => selecting smallest data only", " ===> HIT RETURN TO CONTINUE", kSlashes}},
      {{"reversed indices", {1, 2, 3, 4, 5}, 5, 1, 2, 4, 0, 2, 4},
       {kSlashes, warning_name_line("inval2inind"), kSlashes, " INCORRECT INDEX SEARCH RANGE",
        " ARRAY INDEX SEARCH RANGE = [Imin, Imax]", " Imin =      5", " Imax =      1", "  Imin < Imax is REQUIRED",
        " => switching Imin, Imax", " Imin =      1", " Imax =      5", " ===> HIT RETURN TO CONTINUE", kSlashes}},
      {{"reversed window", {1, 2, 3, 4, 5}, 1, 5, 4, 2, 0, 2, 4},
       {kStars, error_name_line("inval2inind"), kStars, " INCORRECT VALUE SEARCH RANGE",
        " SEARCH INTERVAL = [Rmin, Rmax]", " Rmin =      4.000", " Rmax =      2.000", "  Rmin < Rmax is REQUIRED",
        " => switching Rmin < Rmax", " ===> HIT RETURN TO CONTINUE", kStars}},
      {{"refused indices", {1, 2, 3, 4}, 0, 5, 1, 2, 1, 1, 1},
       {error_name_line("cinvin3    "), " Problem in subroutine: inval2inind",
        " initial search index =        0 outside [        1 ,        4 ]", error_name_line("cinvin3    "),
        " final search index =        5 outside [        1 ,        4 ]", error_name_line("inval2inind"),
        " SEARCH INDEX BOUNDS ARE OUT OF ARRAY BOUNDS", "  => SET SEARCH INDEX RANGE= [1,1]",
        " ===> HIT RETURN TO CONTINUE", kStars}},
  };
  for (const auto& c : cases) {
    clear_output();
    const SearchCase& s = c.search;
    int ierr, imin, imax;
    inval2inind2(ierr, imin, imax, s.rmin, s.rmax, s.iini, s.ifin, s.data.data(), static_cast<int>(s.data.size()), 0);
    EXPECT_EQ(ierr, s.ierr) << s.name;
    EXPECT_EQ(imin, s.imin) << s.name;
    EXPECT_EQ(imax, s.imax) << s.name;
    EXPECT_TRUE(lines_in_order(lines(), c.expected)) << s.name;
  }
}

// Refused search indices read no datum and show no table.
TEST_F(IndexSearchTest, RefusedIndicesShowNoTable) {
  const float data[] = {1, 2};
  int ierr, imin, imax;
  // The final index 3 lies past the two data, so the search is refused with ierr 1 before any
  // datum is read.
  inval2inind2(ierr, imin, imax, 0, 5, 1, 3, data, 2, 0);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(count_line(lines(), kHead), 0);
  EXPECT_EQ(count_line(lines(), " +-------+------------------+------------+"), 0);
  // The error frame still closes with its star rule.
  EXPECT_EQ(lines().back(), kStars);
}

}  // namespace
