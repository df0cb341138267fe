/*
 * Tests dat1astatus1, which prints a status block for a well data set and, depending on the
 * listing type ilist, a table of variables and a table of array columns. The fixture clears the
 * routine's saved state around each test and fills the name and column arrays for four variables.
 * status() passes them with type id 100, 1234 data and a capacity of 15000. Each test compares the
 * captured console lines with expected blocks built by joining kBasic and the table pieces below.
 * The code inter selects what happens: 1 checks ilist, 2 reuses the saved listing type, 0 runs a
 * menu, 5 initialises, and 7 prints without a check.
 */
#include "runinfo/data_status.h"

#include <array>

#include "console/textlen.h"
#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

// A blank and 43 dashes, 44 characters in all; the rule used around headings and in the menus.
const std::string kRule = " " + std::string(43, '-');

// A well data set of type 100 in arrays of the well data's capacities.
class DataStatusTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // Clearing in both SetUp and TearDown stops the saved listing type of one test from reaching
    // the next; the tests that set saved_ilist depend on this.
    dat1astatus_clear();
    // Every entry past the fourth stays a 16-blank name, so those columns show a blank name field
    // in the array table.
    namvar.fill(std::string(16, ' '));
    namcol.fill(std::string(16, ' '));
    const char* vars[] = {"Depth", "P1Az", "C1", "C2"};
    for (int k = 0; k < 4; ++k) {
      namvar[k] = padded(vars[k], 16);
      jcol[k] = k + 1;
      namcol[k] = padded(vars[k], 16);
    }
    // This name is exactly 16 characters with no trailing blank. The variable table's 15-character
    // field cuts it to C1_caliper_in_c, while the array table shows it whole.
    namcol[2] = "C1_caliper_in_cm";
  }
  void TearDown() override {
    dat1astatus_clear();
    ConsoleTest::TearDown();
  }
  // ilist goes by reference because the routine may reset it. The 10 and the default mxcol of 15
  // match the capacities of namvar and namcol.
  void status(int& ilist, int inter, int nvar = 4, int mxcol = 15) {
    dat1astatus1("WELL", padded("Depth,P1Az,C1,C2", 36), 100, padded("well7.txt", 80), padded("WELL 7 (caliper)", 80),
                 1234, 15000, namvar, nvar, 10, jcol, namcol, 4, mxcol, ilist, inter);
  }
  std::array<std::string, 10> namvar;
  std::array<int, 10> jcol{};
  std::array<std::string, 15> namcol;
};

// Numbers are right-aligned in seven characters after the colon. The file name and title appear
// without the blanks they were padded with.
const std::vector<std::string> kBasic = {
    kRule,
    " WELL DATA STATUS",
    kRule,
    " type name      : Depth,P1Az,C1,C2",
    " type id        :    100",
    " nb of variables:      4",
    " nb of data     :   1234",
    " max nb of data :  15000",
    " input file name: well7.txt",
    " title          : WELL 7 (caliper)",
};

// Element 1 is the title line that MenuChangesTheListingAndShowsAgain counts to prove the variable
// table was not printed.
const std::vector<std::string> kVariableHead = {
    " |-----------------------------------------|",
    " |              DATA <-> ARRAY LINE        |",
    " |-----------------------------------------|",
    " |Number of data = nb of lines =      1234 |",
    " |-----------------------------------------|",
    " |          VARIABLE <-> ARRAY NB + COLUMN |",
    " |--------------------|--------------------|",
    " |nb|      name       |n|co|    name       |",
    " |--|-----------------|-|--|---------------|",
};

// Each row holds the variable number, its name, array 1, the column from jcol and that column's
// name cut to 15 characters.
const std::vector<std::string> kVariableRows = {
    " | 1| Depth           |1| 1|Depth          |",
    " | 2| P1Az            |1| 2|P1Az           |",
    " | 3| C1              |1| 3|C1_caliper_in_c|",
    " | 4| C2              |1| 4|C2             |",
};

const std::vector<std::string> kArrayHead = {
    " |-----------------------------------------|",
    " |              ARRAY 1 COLUMNS            |",
    " |-----------------------------------------|",
    " |co|      name       |co|      name       |",
    " |--|-----------------|--|-----------------|",
};

// The array table rows of columns 1 to mxcol (14 or 15); columns 5 on have
// no name.
std::vector<std::string> array_rows(int mxcol) {
  const std::string b = std::string(17, ' ');
  std::vector<std::string> rows = {
      " | 1| Depth           | 2| P1Az            |",
      " | 3| C1_caliper_in_cm| 4| C2              |",
      " | 5|" + b + "| 6|" + b + "|",
      " | 7|" + b + "| 8|" + b + "|",
      " | 9|" + b + "|10|" + b + "|",
      " |11|" + b + "|12|" + b + "|",
      " |13|" + b + "|14|" + b + "|",
  };
  if (mxcol == 15) rows.push_back(" |15|" + b + "|");
  return rows;
}

// Concatenates the blocks in the given order into one expected transcript.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Code 1 writes the block of the listing type and nothing else.
TEST_F(DataStatusTest, ListingTypesChooseTheTables) {
  struct Case {
    int ilist;
    std::vector<std::string> lines;
  };
  // Listing types 0 to 3 add, in turn, nothing, the variable table, the array table, or both
  // tables in that order.
  const Case cases[] = {
      {0, kBasic},
      {1, joined({kBasic, kVariableHead, kVariableRows})},
      {2, joined({kBasic, kArrayHead, array_rows(15)})},
      {3, joined({kBasic, kVariableHead, kVariableRows, kArrayHead, array_rows(15)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ilist " + std::to_string(c.ilist));
    clear_output();
    int ilist = c.ilist;
    // With inter 1 a valid ilist is printed, left unchanged and stored as saved_ilist.
    status(ilist, 1);
    EXPECT_EQ(lines(), c.lines);
    EXPECT_EQ(ilist, c.ilist);
    EXPECT_EQ(dat1astatus_memory.saved_ilist, c.ilist);
  }
}

TEST_F(DataStatusTest, ArrayTableEndsWithAPairOrASingleColumn) {
  // 15 columns end with column 15 alone (23 characters), 14 with the pair.
  EXPECT_EQ(array_rows(15).back(), " |15|                 |");
  EXPECT_EQ(array_rows(14).back(), " |13|                 |14|                 |");
  for (int mxcol : {15, 14}) {
    clear_output();
    int ilist = 2;
    status(ilist, 1, 4, mxcol);
    EXPECT_EQ(lines(), joined({kBasic, kArrayHead, array_rows(mxcol)}));
  }
}

TEST_F(DataStatusTest, NoVariablesGiveTheFixedRowsOnly) {
  int ilist = 1;
  // nvar 0 still prints the variable table's fixed head but no rows.
  status(ilist, 1, 0);
  std::vector<std::string> basic = kBasic;
  // Index 5 of kBasic is the nb of variables line, the only line that changes when nvar is 0.
  basic[5] = " nb of variables:      0";
  EXPECT_EQ(lines(), joined({basic, kVariableHead}));
}

// Arguments the callers never pass: nothing is read outside the arrays.
TEST_F(DataStatusTest, ColumnOutsideTheArrayOrTooManyVariables) {
  // Column 20 is past the 15 column names, so the row shows the number with a blank name.
  jcol[3] = 20;
  int ilist = 1;
  status(ilist, 1);
  EXPECT_EQ(lines().back(), " | 4| C2              |1|20|               |");
  clear_output();
  // nvar 12 is more than the 10 passed as namvar's capacity. The last row is variable 10, with a
  // blank name and column 0 from the zero-initialised jcol.
  status(ilist, 1, 12);
  EXPECT_EQ(lines().back(), " |10|                 |1| 0|               |");
}

TEST_F(DataStatusTest, WrongListingTypeFallsBackToTheLastOne) {
  struct Case {
    int saved, given;
    std::string given_row, reset_row;
    std::vector<std::string> block;
  };
  // In each case the out-of-range ilist is reported and then replaced by the saved value, whose
  // listing is printed.
  const Case cases[] = {
      {0, 7, " Wrong values of ilist      7", " ===> RESET to last value: ilist =      0", kBasic},
      {2, -1, " Wrong values of ilist     -1", " ===> RESET to last value: ilist =      2",
       joined({kBasic, kArrayHead, array_rows(15)})},
  };
  for (const Case& c : cases) {
    clear_output();
    dat1astatus_memory.saved_ilist = c.saved;
    int ilist = c.given;
    status(ilist, 1);
    EXPECT_EQ(ilist, c.saved);
    std::vector<std::string> expected = {" ///          subroutine   dat1astatus          ///", c.given_row,
                                         c.reset_row, " " + std::string(50, '/')};
    expected.insert(expected.end(), c.block.begin(), c.block.end());
    EXPECT_TRUE(lines_in_order(lines(), expected));
    // The saved type's block must be the last output, so nothing follows the listing.
    EXPECT_EQ(lines().back(), c.block.back());
  }
}

TEST_F(DataStatusTest, InitialisingShowsOnlyItsNote) {
  dat1astatus_memory.saved_ilist = 3;
  int ilist = 2;
  // With inter 5 both ilist and saved_ilist become 0. Only the six-line initialising note is
  // printed, with no status block.
  status(ilist, 5);
  EXPECT_EQ(ilist, 0);
  EXPECT_EQ(dat1astatus_memory.saved_ilist, 0);
  auto l = lines();
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[1], submenu_line("dat1astatus", " v3.1", "2013-02-26"));
  EXPECT_EQ(l[3], " INITIALIZING DATA STATUS DISPLAY");
  EXPECT_EQ(l[4], " ilist =      0");
}

// Code 2 takes the listing type of the last call; Return leaves its menu.
TEST_F(DataStatusTest, CodeTwoShowsTheLastListingType) {
  int ilist = 3;
  // This first call stores 3 as the saved listing type.
  status(ilist, 1);
  clear_output();
  // Queues the empty answer that the Return prompt after the listing reads.
  input("\n");
  ilist = 0;
  // inter 2 ignores the 0 passed in, writes the saved 3 back into ilist and prints the full
  // listing.
  status(ilist, 2);
  EXPECT_EQ(ilist, 3);
  EXPECT_TRUE(lines_in_order(lines(), joined({{submenu_line("dat1astatus", " v3.1", "2013-02-26")}, kBasic,
                                              kVariableHead, kVariableRows, kArrayHead, array_rows(15)})));
}

TEST_F(DataStatusTest, MenuChangesTheListingAndShowsAgain) {
  // The answers open the set-up with 100, choose listing 2, and then leave with 99.
  input("100\n2\n99\n");
  int ilist = 0;
  status(ilist, 0);
  EXPECT_EQ(ilist, 2);
  EXPECT_EQ(dat1astatus_memory.saved_ilist, 2);
  const std::vector<std::string> menu = {kRule, " Change display and show again....100",
                                         " EXIT AND PROCEED .................99"};
  const std::vector<std::string> setup = {
      kRule,
      "            DISPLAY SET UP",
      " current =      0",
      kRule,
      " Format......................Command",
      " Basic.............................0",
      " Basic + Variables list ...........1",
      " Basic + Array list ...............2",
      " Basic + Variables + Array list ...3",
      kRule,
  };
  const std::string head = submenu_line("dat1astatus", " v3.1", "2013-02-26");
  auto l = lines();
  // The transcript must show the menu, the set-up showing current 0, and then the block printed
  // again with the array table before the menu returns.
  EXPECT_TRUE(lines_in_order(l, joined({{head}, kBasic, menu, setup, {head}, kBasic, kArrayHead, array_rows(15), menu})));
  EXPECT_EQ(count_line(l, head), 2);
  EXPECT_EQ(count_line(l, " WELL DATA STATUS"), 2);
  // Zero variable-table titles shows that listing 2 was applied to the second display.
  EXPECT_EQ(count_line(l, kVariableHead[1]), 0);
}

// Any other code shows ilist unchecked and keeps it.
TEST_F(DataStatusTest, OtherCodesShowIlistUnchecked) {
  int ilist = 9;
  status(ilist, 7);
  EXPECT_EQ(lines(), kBasic);
  EXPECT_EQ(ilist, 9);
  EXPECT_EQ(dat1astatus_memory.saved_ilist, 9);
}

}  // namespace
