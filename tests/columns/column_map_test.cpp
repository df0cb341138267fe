/*
 * Tests scol2var2, which ties each of the caller's variables to an array column and a file column
 * and copies that table into the shared readrealsetup block. Each test sets nvar and the
 * per-variable columns with set_variable, may open logs.txt and queue console answers, then calls
 * run and checks the caller's arrays, the readrealsetup copies and the console lines in their
 * order. The inter code picks the path: 0 runs the dialogue, 1 checks and applies the table
 * without prompting, 3 restores the stored table, and 5 sets defaults. imod limits what the
 * dialogue may change.
 */
#include "column_fixture.h"

namespace {

// Opens and closes the frame around the reset-nvar warning.
const std::string kSlashRule = " " + std::string(50, '/');
// Closes the status menu just before "Enter your choice" is asked.
const std::string kAtRule = " " + std::string(50, '@');

// The four-column file the correspondence tests read names from.
const std::string kFourColumns =
    "'Four logs'\n"
    "'Depth' 'C1' 'C2' 'Caliper number 3'\n"
    "1 2 3 4\n";

// A caller's variables and array column names, as the well data holds them.
class ColumnMapTest : public ColumnTest {
 protected:
  // Ten entries each, matching the default mxvar of 10 that run passes.
  std::vector<int> jcol = std::vector<int>(10, 0);
  std::vector<int> jfcol = std::vector<int>(10, 0);
  std::vector<std::string> namvar = texts(10, 16);
  // One 16-character name per array column; 15 covers every mxcol the tests use.
  std::vector<std::string> namrcol = texts(15, 16);
  // ncol and ierr start at -1 so that a result the routine never sets shows up as a failure.
  int nvar = 0, ncol = -1, ierr = -1;

  // The standard layout, as the header set-up leaves it.
  void SetUp() override {
    ColumnTest::SetUp();
    readrealsetup.iskip = 2;
    readrealsetup.ititle = 1;
    readrealsetup.iheader = 2;
  }

  // k is 1-based, as in the routine, and is stored at index k-1; the name is blank-padded to the
  // 16 characters the routine compares.
  void set_variable(int k, int array_column, int file_column, const std::string& name) {
    jcol[k - 1] = array_column;
    jfcol[k - 1] = file_column;
    namvar[k - 1] = blank_padded(name, 16);
  }
  // The file name is always "logs.txt" and the unit is kUnit, whichever file the test opened;
  // mxvar may be lowered below the vectors' size to test the limit.
  void run(int mxcol, int imod, int inter, int mxvar = 10) {
    scol2var2(ierr, jcol, jfcol, namvar, nvar, mxvar, namrcol, ncol, mxcol, "logs.txt", kUnit, imod, inter);
  }
};

TEST_F(ColumnMapTest, TooManyVariablesAreCutToTheLimit) {
  // Twelve is above mxvar 10, so both the caller's count and the stored count drop to 10.
  nvar = 12;
  run(15, 1, 1);
  EXPECT_EQ(nvar, 10);
  EXPECT_EQ(readrealsetup.nvar, 10);
  EXPECT_TRUE(lines_in_order(lines(), {kSlashRule, " Trying to set nvar =  12 variables", " Max nb of variables =  10",
                                       " ===> RESET nvar =  10", kSlashRule}));
}

TEST_F(ColumnMapTest, ColumnsOutsideTheirRangesAreReset) {
  struct Case {
    int array_column, file_column;
    int array_after, file_after;
    std::vector<std::string> warning;
  };
  // File columns must lie in [1,99] and array columns in [1,mxcol], here 15. A bad file column
  // always goes back to 1 (120 gives 1, not 99), while a bad array column is clamped to the nearer
  // bound (20 gives 15, 0 gives 1). With both bad, the file warning comes first.
  const Case cases[] = {
      {1, 120, 1, 1,
       {"             variable nb =   1", "     file col nb to read = 120", " max file col nb to read =  99",
        " ====> RESET file col nb =   1"}},
      {1, 0, 1, 1,
       {"             variable nb =   1", "     file col nb to read =   0", " min file col nb to read =   1",
        " ====> RESET file col nb =   1"}},
      {20, 1, 15, 1,
       {"                variable nb =   1", "     array col nb to store  =  20", " max array col nb available =  15",
        " ====> RESET array col nb   =  15"}},
      {0, 1, 1, 1,
       {"                variable nb =   1", "     array col nb to store  =   0", " min array col nb available =   1",
        " ====> RESET array col nb   =   1"}},
      {-3, -7, 1, 1, {"     file col nb to read =  -7", "     array col nb to store  =  -3"}},
  };
  for (const auto& c : cases) {
    // Each case is matched only against its own warning lines.
    clear_output();
    nvar = 1;
    set_variable(1, c.array_column, c.file_column, "Depth");
    run(15, 1, 1);
    EXPECT_EQ(jcol[0], c.array_after) << c.array_column << " " << c.file_column;
    EXPECT_EQ(jfcol[0], c.file_after) << c.array_column << " " << c.file_column;
    EXPECT_EQ(readrealsetup.JCOL(1), c.array_after);
    EXPECT_EQ(readrealsetup.JFCOL(1), c.file_after);
    // With one variable, nfcol is its file column and ncol its array column, the largest of each
    // in use.
    EXPECT_EQ(readrealsetup.nfcol, 1);
    EXPECT_EQ(ncol, c.array_after);
    EXPECT_TRUE(lines_in_order(lines(), c.warning)) << c.array_column << " " << c.file_column;
  }
}

TEST_F(ColumnMapTest, ArrayColumnsTakeTheNamesOfTheFileColumnsReadIntoThem) {
  // Variables 2 and 3 both store into array column 3; the later one, read from file column 2,
  // gives the column its name "C1". Array column 6 takes file column 4's name cut to 11
  // characters, and the unused columns up to mxcol 7 become "Nodata.j". Index 7 lies beyond mxcol,
  // so it stays blank.
  open_file("logs.txt", kFourColumns);
  nvar = 4;
  set_variable(1, 1, 1, "Depth of the log");
  set_variable(2, 3, 4, "C3");
  set_variable(3, 3, 2, "C1");
  set_variable(4, 6, 4, "C3 again");
  run(7, 1, 1);
  EXPECT_EQ(ierr, 0);
  // ncol is the highest array column used (6), and nfcol the highest file column read (4).
  EXPECT_EQ(ncol, 6);
  EXPECT_EQ(readrealsetup.nfcol, 4);
  const std::vector<std::string> names = {"Depth", "Nodata.2", "C1", "Nodata.4", "Nodata.5", "Caliper num", "Nodata.7"};
  for (int j = 0; j < 7; ++j) EXPECT_EQ(namrcol[j], blank_padded(names[j], 16)) << j + 1;
  EXPECT_EQ(namrcol[7], std::string(16, ' '));
  // readrealsetup keeps names at 11 characters, so a 16-character name loses its tail.
  EXPECT_EQ(readrealsetup.NAMVAR(1), "Depth of th");
  EXPECT_EQ(readrealsetup.NAMFCOL(4), "Caliper num");
  // The title being the next line shows that the unit was rewound after the names line was read.
  EXPECT_EQ(next_line(), "'Four logs'");
  EXPECT_TRUE(lines_in_order(lines(), {" Name of column   4 Caliper num", " INPUT FILE logs.txt IS REWOUND"}));
}

// inter 5 with no file open: the counts go to zero and the defaults jcol(k)=k, jfcol(k)=k and
// "Variable.k" are written. The stored table runs past the caller's 10 entries, up to 99 file
// columns, with array columns capped at mxcol (JCOL(20) is 15). Nothing is asked.
TEST_F(ColumnMapTest, InitialisingWithoutAFileSetsTheDefaults) {
  readrealsetup.nvar = 3;
  nvar = 4;
  run(15, 1, 5);
  EXPECT_EQ(nvar, 0);
  EXPECT_EQ(ncol, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(readrealsetup.nvar, 0);
  EXPECT_EQ(readrealsetup.nfcol, 0);
  EXPECT_EQ(jcol[9], 10);
  EXPECT_EQ(jfcol[9], 10);
  EXPECT_EQ(namvar[9], blank_padded("Variable.10", 16));
  EXPECT_EQ(readrealsetup.JCOL(20), 15);
  EXPECT_EQ(readrealsetup.JFCOL(99), 99);
  EXPECT_EQ(readrealsetup.NAMVAR(99), "Variable.99");
  EXPECT_EQ(namrcol[0], blank_padded("Nodata.1", 16));
  EXPECT_EQ(namrcol[14], blank_padded("Nodata.15", 16));
  EXPECT_TRUE(lines_in_order(lines(), {" INITIALIZING VARIABLES<->COLUMNS", " Input file not yet open",
                                       " ===> initializing header"}));
  EXPECT_EQ(count_line(lines(), " Enter your choice"), 0);
}

// inter 3 copies the stored table back. nfcol is the largest stored file column (8) and ncol the
// largest array column (10). With no file, each array column is named "File.col.n" after the file
// column stored into it, so column 10 gets "File.col.1".
TEST_F(ColumnMapTest, StoredCorrespondenceComesBack) {
  readrealsetup.nvar = 2;
  readrealsetup.JCOL(1) = 9;
  readrealsetup.JFCOL(1) = 8;
  readrealsetup.NAMVAR(1) = "AzCmax_BO  ";
  readrealsetup.JCOL(2) = 10;
  readrealsetup.JFCOL(2) = 1;
  readrealsetup.NAMVAR(2) = "Depth      ";
  run(15, 1, 3);
  EXPECT_EQ(nvar, 2);
  EXPECT_EQ((std::vector<int>{jcol[0], jfcol[0], jcol[1], jfcol[1]}), (std::vector<int>{9, 8, 10, 1}));
  EXPECT_EQ(namvar[0], blank_padded("AzCmax_BO", 16));
  EXPECT_EQ(readrealsetup.nfcol, 8);
  EXPECT_EQ(ncol, 10);
  EXPECT_EQ(namrcol[8], blank_padded("File.col.8", 16));
  EXPECT_EQ(namrcol[9], blank_padded("File.col.1", 16));
}

TEST_F(ColumnMapTest, StoredCountAboveTheLimitIsAnError) {
  readrealsetup.nvar = 5;
  for (int k = 1; k <= 5; ++k) {
    readrealsetup.JCOL(k) = k;
    readrealsetup.JFCOL(k) = k;
    readrealsetup.NAMVAR(k) = "v          ";
  }
  // mxvar 2 is below the stored count of 5, which raises an error frame and resets both counts to
  // 2.
  run(15, 1, 3, 2);
  EXPECT_EQ(nvar, 2);
  EXPECT_EQ(readrealsetup.nvar, 2);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("scol2var2  "), " Currently set nvar =   5 variables",
                                       " Max nb of variables =   2", " ===> RESET nvar =   2"}));
}

TEST_F(ColumnMapTest, StatusScreenAndFileColumnChange) {
  open_file("logs.txt", kFourColumns);
  nvar = 2;
  set_variable(1, 1, 1, "Depth");
  set_variable(2, 2, 2, "C1");
  // "2" picks variable 2, "4" is its new file column, and the empty line leaves the dialogue.
  input("2\n4\n\n");
  run(15, 1, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(jfcol[1], 4);
  EXPECT_EQ(jcol[1], 2);
  EXPECT_EQ(readrealsetup.JFCOL(2), 4);
  EXPECT_EQ(readrealsetup.nfcol, 4);
  // The array column takes the name of its new file column, and nfcol rises to 4.
  EXPECT_EQ(namrcol[1], blank_padded("Caliper num", 16));
  auto l = lines();
  EXPECT_TRUE(lines_in_order(
      l, {submenu_line("scol2var2  ", " v4.0", "2024-06-08"), " " + std::string(8, ' ') + "PROGRAM            <-->  INPUT FILE",
          " -------------------------------------------", " VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN",
          " RECORD   <--> ARRAY LINE   <--> FILE LINE", "  CAN ALTER THE COLUMN CORRESPONDANCE ONLY ",
          " -------------------------------------------", "     Input file status", " Input file name: logs.txt",
          " Title: Four logs", "     Number of variable status", " Could read up to     :  10",
          " Planning to read     :   2", "     Number of array columns status", " Can use up to        :  15",
          " Planning to use up to:   2", "     Number of input file columns status", " Can read up to       :  99",
          " Planning to read     :   2", "     Listing type", " ilist                :   0",
          " |-----------------------------------------|", " |          CORRESPONDANCE STATUS          |",
          " |-----------------------------------------|", " |   VARIABLE  |  ARRAY col  |  FILE col   |",
          " |-------------|-------------|-------------|", " |nb|   name   |nb|   name   |nb|   name   |",
          " |--|----------|--|----------|--|----------|", " | 1|Depth     | 1|Depth     | 1|Depth     | 1",
          " | 2|C1        | 2|C1        | 2|C1        | 2", " ------------------------------------------- |",
          " Command to modify correspondance <----------+", " Change listing type .............300",
          " SET UP IS OK, EXIT AND PROCEED ...99", kAtRule, " Enter your choice", " Modifying correspondance",
          "  Variable name  = C1              ", "  Array col nb   =   2", "  Array col name = C1              ",
          "  File col nb    =   2", "  File col name  = C1         ", " Enter New file column nb", " inside  [1,99]",
          " Planning to read     :   4", " | 2|C1        | 2|Caliper nu| 4|Caliper nu| 2"}));
  // imod 1 allows only the file column to change: no array-column or name prompt, and no command
  // 200.
  EXPECT_EQ(count_line(l, " Enter New array column nb"), 0);
  EXPECT_EQ(count_line(l, " Enter New variable name"), 0);
  EXPECT_EQ(count_line(l, " Change nb of variables to read...200"), 0);
}

TEST_F(ColumnMapTest, WhatEachModificationLevelOffers) {
  struct Case {
    int imod;
    std::string answers;
    std::vector<std::string> asked;  // the questions, in order
    std::string row;                 // the table row of variable 1 at the end
    bool changed;
  };
  // imod 0 lists the table without the command column, so row 1 has no trailing number and choice
  // 1 only asks again. imod 2 asks for the array column and then the file column, and imod 3 asks
  // for the name first. Array column 3 is named "C1" because file column 2 is read into it.
  const Case cases[] = {
      {0, "1\n\n", {" Enter your choice", " Enter your choice"}, " | 1|Depth     | 1|Depth     | 1|Depth     |", false},
      {2, "1\n3\n2\n\n",
       {" Enter your choice", " Enter New array column nb", " Enter New file column nb", " Enter your choice"},
       " | 1|Depth     | 3|C1        | 2|C1        | 1", true},
      {3, "1\nDepth below sea\n3\n2\n\n",
       {" Enter your choice", " Enter New variable name", " Enter New array column nb", " Enter New file column nb",
        " Enter your choice"},
       " | 1|Depth belo| 3|C1        | 2|C1        | 1", true},
  };
  for (const auto& c : cases) {
    clear_output();
    open_file("logs.txt", kFourColumns);
    nvar = 1;
    set_variable(1, 1, 1, "Depth");
    input(c.answers);
    run(15, c.imod, 0);
    std::vector<std::string> asked;
    std::string last_row;
    for (const auto& line : lines()) {
      // Every prompt and the last row of variable 1 are gathered, so that both their order and the
      // final state can be compared.
      if (line.starts_with(" Enter ")) asked.push_back(line);
      if (line.starts_with(" | 1|")) last_row = line;
    }
    EXPECT_EQ(asked, c.asked) << c.imod;
    EXPECT_EQ(last_row, c.row) << c.imod;
    EXPECT_EQ(count_line(lines(), " Modifying correspondance"), c.changed ? 1 : 0) << c.imod;
    EXPECT_EQ(count_line(lines(), " Command to modify correspondance <----------+") > 0, c.imod != 0) << c.imod;
  }
}

TEST_F(ColumnMapTest, ChangingTheNumberOfVariablesResetsFromThePreviousOne) {
  struct Case {
    std::string count;
    int nvar;
    std::vector<int> file_columns;  // of variables 1..6 afterwards
  };
  // The fixture is not reset between cases, and command 200 needs imod 4. The variables from the
  // previous count through the new one take their defaults: going from 4 to 6 resets 4, 5 and 6
  // (file columns 4, 5, 6), 4 to 4 resets only variable 4, and 4 to 2 resets none.
  const Case cases[] = {
      {"6", 6, {7, 7, 7, 4, 5, 6}},
      {"4", 4, {7, 7, 7, 4, 7, 7}},
      {"2", 2, {7, 7, 7, 7, 7, 7}},
  };
  for (const auto& c : cases) {
    nvar = 4;
    for (int k = 1; k <= 6; ++k) set_variable(k, 1, 7, "Changed");
    input("200\n" + c.count + "\n\n");
    run(15, 4, 0);
    EXPECT_EQ(nvar, c.nvar) << c.count;
    EXPECT_EQ(std::vector<int>(jfcol.begin(), jfcol.begin() + 6), c.file_columns) << c.count;
    EXPECT_EQ(readrealsetup.nvar, c.nvar);
    if (c.nvar == 6) {
      EXPECT_EQ(jcol[5], 6);
      EXPECT_EQ(namvar[5], blank_padded("Variable.6", 16));
    }
  }
  // The menu is shown twice per case (before and after the change) and output is never cleared, so
  // three cases give 6.
  EXPECT_EQ(count_line(lines(), " Change nb of variables to read...200"), 6);
}

TEST_F(ColumnMapTest, ArrayStatusListing) {
  open_file("logs.txt", kFourColumns);
  nvar = 1;
  set_variable(1, 2, 3, "C2");
  input("300\n1\n\n");
  // "300" then "1" turns on the array listing (ilist 1), which lists all mxcol 3 array columns,
  // with "Nodata.j" for unused ones, before the correspondence table.
  run(3, 1, 0);
  EXPECT_TRUE(lines_in_order(lines(), {" ilist                :   1", " |               ARRAY STATUS              |",
                                       " |nb|   name   |                           |",
                                       " |--|----------|---------------------------|", " | 1|Nodata.1  |",
                                       " | 2|C2        |", " | 3|Nodata.3  |", " |          CORRESPONDANCE STATUS          |"}));
}

TEST_F(ColumnMapTest, UnreadableNamesLineFailsButTheDialogueGoesOn) {
  // The names line holds one name but two variables need two, so getfnamcol fails. ierr becomes 1,
  // default names are set, and the dialogue still prompts. The message says logs.txt because run
  // always passes that name.
  open_file("short.txt", "'Short'\n'Depth'\n");
  nvar = 2;
  set_variable(1, 1, 1, "Depth");
  set_variable(2, 2, 2, "C1");
  input("\n");
  run(15, 1, 0);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(readrealsetup.NAMFCOL(1), "File.col.1 ");
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("getfnamcol "), error_name_line("scol2var2  "),
                                       " COULD NOT READ COLUMN HEADERS", " IN FILE: logs.txt",
                                       " ===> setting default header", " Enter your choice"}));
}

TEST_F(ColumnMapTest, CodeOutsideTheRangeWorksSilentlyWhenOdd) {
  nvar = 1;
  set_variable(1, 1, 1, "Depth");
  // inter 7 is warned about and then handled as 1. No file is open, so the header falls back to
  // defaults, nothing is asked, and nvar is still stored.
  run(15, 1, 7);
  EXPECT_TRUE(lines_in_order(lines(), {" inter =   7 outside [0,5]", " ==> same as inter = 1", " Input file is not opened",
                                       " ===> cannot read header", " ===> setting default header"}));
  EXPECT_EQ(count_line(lines(), " Enter your choice"), 0);
  EXPECT_EQ(readrealsetup.nvar, 1);
}

}  // namespace
