/*
 * Tests getfreal, which reads a column file on kUnit into a 2-D float array using the
 * variable-to-column map in readrealsetup. Each test checks the error code, the line and column
 * counts, the stored cells, whether the unit is left open and the printed report. use_columns must
 * run before each read, because it writes the map together with the skip and title fields.
 * last_data_line_fit reports the first data line that did not hold exactly one record.
 */
#include <memory>

#include "column_fixture.h"

namespace {

// Closing rule of the error blocks that the reader prints.
const std::string kStarRule = " " + std::string(50, '*');
// Rule that brackets the warning blocks, such as the full-array warning.
const std::string kSlashRule = " " + std::string(50, '/');

class DataLinesTest : public ColumnTest {
 protected:
  // The correspondence as the set-up stores it: variable k reads file column
  // columns[k-1].second into array column columns[k-1].first.
  static void use_columns(const std::vector<std::pair<int, int>>& columns, int iskip = 0, int ititle = 0) {
    readrealsetup.iskip = iskip;
    readrealsetup.ititle = ititle;
    readrealsetup.nvar = static_cast<int>(columns.size());
    // nfcol ends as the largest file column read, and that is how many values each record takes.
    // For example, {{1,1},{2,4}} gives nfcol 4, so a line with 3 values does not fit.
    readrealsetup.nfcol = 0;
    for (int k = 1; k <= readrealsetup.nvar; ++k) {
      readrealsetup.JCOL(k) = columns[k - 1].first;
      readrealsetup.JFCOL(k) = columns[k - 1].second;
      readrealsetup.nfcol = std::max(readrealsetup.nfcol, columns[k - 1].second);
    }
  }
  // Sentinel starting values. nline starts at -5 so that a failed read can be shown to leave it
  // untouched.
  int ierr = -1, nline = -5, ncol = -1;
};

TEST_F(DataLinesTest, StandardFileFillsTheArrayAndReports) {
  open_file("std.txt", kStandardFile);
  use_columns({{1, 1}, {2, 2}, {3, 3}}, 2, 1);
  FArray2<float, 20, 4> rdat;
  // Cells the read does not reach keep -1, which lets the row 4 and column 4 checks below show
  // that nothing was written past the 3×3 block.
  rdat.fill(-1.0f);
  getfreal(ierr, nline, ncol, rdat, "  std.txt ", kUnit, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nline, 3);
  EXPECT_EQ(ncol, 3);
  const float expected[3][3] = {{12.5f, 215.25f, 216.0f}, {13.0f, 214.75f, 217.5f}, {13.5f, 213.0f, 218.25f}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(rdat(i, j), expected[i - 1][j - 1]) << i << "," << j;
  EXPECT_EQ(rdat(1, 4), -1.0f);
  EXPECT_EQ(rdat(4, 1), -1.0f);
  // A successful read closes the unit.
  EXPECT_FALSE(unit_connected(kUnit));
  EXPECT_TRUE(lines_in_order(
      lines(), {" Read title from header: Well A12 caliper", submenu_line("getfreal   ", " v6.0", "2024-06-08"),
                " @" + std::string(49, '='), " Input file name: std.txt", " Title: Well A12 caliper",
                "     Number of variable status", " Could read up to:  99", " Actually read   :   3",
                "         Array status             ", " Could read up to:    20 lines",
                " Actually read   :     3 lines", " Can use up to   :   4 columns", " Actually used   :   3 columns",
                " input file std.txt closed", " " + std::string(50, '@')}));
}

TEST_F(DataLinesTest, RecordsInFreeFormat) {
  struct Case {
    std::string data;
    std::vector<std::vector<float>> records;
    DataLineFit fit;  // the first line that does not hold the 4 values of a record
  };
  const Case cases[] = {
      {"1 2 3 4\n5 6 7 8\n", {{1, 2, 3, 4}, {5, 6, 7, 8}}, {}},
      {"1 2 3\n4 9 9\n5 6 7 8\n", {{1, 2, 3, 4}, {5, 6, 7, 8}}, {1, 3}},
      {"1 2 3 4 5 6 7 8\n9 10 11 12\n", {{1, 2, 3, 4}, {9, 10, 11, 12}}, {1, 8}},
      {"\n1 2 3 4\n   \n\t\n5 6 7 8\n\n", {{1, 2, 3, 4}, {5, 6, 7, 8}}, {}},
      {"1 2 3 4\n5 6\n", {{1, 2, 3, 4}}, {2, 2}},
      {"1 2 3 4\n5 6 /\n", {{1, 2, 3, 4}, {5, 6, 3, 4}}, {2, 2}},
      {"1 2 3 4\n  /\n5 6 7 8\n", {{1, 2, 3, 4}, {1, 2, 3, 4}, {5, 6, 7, 8}}, {2, 0}},
      {"1 2 3 4\n5,,7,8\n", {{1, 2, 3, 4}, {5, 2, 7, 8}}, {}},
      {"4*2.5\n", {{2.5f, 2.5f, 2.5f, 2.5f}}, {}},
      {"1e2 -3.5E-1 +7 .5\n", {{100.0f, -0.35f, 7.0f, 0.5f}}, {}},
      {"1\t2\t3\t4\r\n5\t6\t7\t8\r\n", {{1, 2, 3, 4}, {5, 6, 7, 8}}, {}},
      {"1 2 3 4 'Sandstone, grey'\n", {{1, 2, 3, 4}}, {1, 5}},
      {"1 , 2 ,3, 4\n", {{1, 2, 3, 4}}, {}},
      {"    1.0000\t    2.0000\t    3.0000\t    4.0000\t\n", {{1, 2, 3, 4}}, {}},
  };
  for (const auto& c : cases) {
    open_file("d.txt", c.data);
    use_columns({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    FArray2<float, 10, 4> rdat;
    getfreal(ierr, nline, ncol, rdat, "d.txt", kUnit, 1);
    EXPECT_EQ(ierr, 0) << c.data;
    EXPECT_EQ(last_data_line_fit().line, c.fit.line) << c.data;
    EXPECT_EQ(last_data_line_fit().values, c.fit.values) << c.data;
    ASSERT_EQ(nline, static_cast<int>(c.records.size())) << c.data;
    for (int i = 1; i <= nline; ++i)
      for (int j = 1; j <= 4; ++j) EXPECT_EQ(rdat(i, j), c.records[i - 1][j - 1]) << c.data << i << "," << j;
  }
}

// The line that does not fit is named as the file counts its lines, header
// lines included, against the values a record takes from the largest file
// column read; the next read starts afresh.
TEST_F(DataLinesTest, TheFirstLineThatDoesNotFitIsNamedByItsLineInTheFile) {
  open_file("d.txt", "'Title'\nDepth C1\n1 2 3 4\n\n5 6 7\n8\n9 10 11 12 13\n");
  use_columns({{1, 1}, {2, 4}}, 2, 1);
  FArray2<float, 10, 2> rdat;
  getfreal(ierr, nline, ncol, rdat, "d.txt", kUnit, 1);
  EXPECT_EQ(nline, 3);
  EXPECT_EQ(last_data_line_fit().line, 5);
  EXPECT_EQ(last_data_line_fit().values, 3);
  EXPECT_EQ(last_data_line_fit().per_record, 4);
  open_file("d.txt", "'Title'\nDepth C1\n1 2 3 4\n");
  getfreal(ierr, nline, ncol, rdat, "d.txt", kUnit, 1);
  EXPECT_EQ(last_data_line_fit().line, 0);
}

TEST_F(DataLinesTest, FullArrayIsReported) {
  struct Case {
    int records;
    int nline;
    bool warned;
  };
  // The array holds 3 rows. Two records give no warning. Exactly 3 records fill the array and warn
  // even though all were read. With 5 records, the read stops at 3 and warns.
  const Case cases[] = {{2, 2, false}, {3, 3, true}, {5, 3, true}};
  for (const auto& c : cases) {
    std::string data;
    for (int i = 1; i <= c.records; ++i) data += std::to_string(i) + " " + std::to_string(10 * i) + "\n";
    open_file("d.txt", data);
    clear_output();
    use_columns({{1, 1}, {2, 2}});
    FArray2<float, 3, 2> rdat;
    getfreal(ierr, nline, ncol, rdat, "d.txt", kUnit, 1);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(nline, c.nline) << c.records;
    // The last stored row holds record n's second value, 10*n.
    EXPECT_EQ(rdat(c.nline, 2), 10.0f * static_cast<float>(c.nline));
    EXPECT_EQ(count_line(lines(), " The array size has been reached"), c.warned ? 1 : 0) << c.records;
    if (c.warned) {
      EXPECT_TRUE(lines_in_order(lines(), {kSlashRule, " The array size has been reached",
                                           " ==> the data may not have been fully read", kSlashRule}));
    }
  }
}

TEST_F(DataLinesTest, WordInADataLineStopsTheReadAndKeepsTheLinesBefore) {
  std::string data = " 'Logs'\n 'Depth' 'C1' 'C2'\n";
  for (int i = 1; i <= 11; ++i) data += std::to_string(i) + ".5 2 3\n";
  data += "12.5 2 Sandstone\n13.5 2 3\n";
  open_file("w.txt", data);
  use_columns({{1, 1}, {2, 3}}, 2, 1);
  FArray2<float, 20, 3> rdat;
  rdat.fill(-1.0f);
  getfreal(ierr, nline, ncol, rdat, "w.txt", kUnit, 0);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(nline, -5);
  EXPECT_EQ(rdat(11, 1), 11.5f);
  EXPECT_EQ(rdat(11, 2), 3.0f);
  EXPECT_EQ(rdat(12, 1), -1.0f);
  EXPECT_TRUE(unit_connected(kUnit));
  EXPECT_EQ(next_line(), " 'Logs'");
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("getfreal   "), " WHILE READING    12 th DATA LINE",
                                       " IN FILE: w.txt", " input file w.txt rewound", kStarRule}));
  EXPECT_EQ(count_line(lines(), " input file w.txt closed"), 0);
}

TEST_F(DataLinesTest, FileShorterThanItsHeader) {
  // iskip is 2 but the file has one line, so the second header read hits end of file.
  open_file("one.txt", "'Only a title'\n");
  use_columns({{1, 1}}, 2, 1);
  FArray2<float, 5, 1> rdat;
  getfreal(ierr, nline, ncol, rdat, "one.txt", kUnit, 0);
  EXPECT_EQ(ierr, 1);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("getfreal   "), " WHILE READING   2 th HEADER LINE",
                                       " IN FILE: one.txt", " input file one.txt rewound"}));
}

TEST_F(DataLinesTest, ArrayColumnBeyondTheArrayIsResetAndTheDataRead) {
  open_file("d.txt", "1 2\n3 4\n");
  // Array column 20 exceeds the array's 4 columns. The map entry is reset to 4, ierr becomes 2 and
  // the data is still stored there.
  use_columns({{1, 1}, {20, 2}});
  FArray2<float, 5, 4> rdat;
  getfreal(ierr, nline, ncol, rdat, "d.txt", kUnit, 1);
  EXPECT_EQ(ierr, 2);
  EXPECT_EQ(nline, 2);
  EXPECT_EQ(ncol, 4);
  EXPECT_EQ(readrealsetup.JCOL(2), 4);
  EXPECT_EQ(rdat(2, 4), 4.0f);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("getfreal   "), "          variable nb   =   2",
                                       " array col nb to fill   =  20", " max array col nb       =   4",
                                       " ==> RESET array col nb =   4", " ==> NEED TO GO BACK TO SETTINGS",
                                       " ==> AND READ THE FILE AGAIN", kStarRule, " Stored   2 variables and     2 lines"}));
}

TEST_F(DataLinesTest, SelectedDataColumnsGoWhereTheyAreAsked) {
  std::string data;
  for (int i = 1; i <= 3; ++i) {
    for (int n = 1; n <= 10; ++n) data += std::to_string(100 * i + n) + " ";
    data += "\n";
  }
  open_file("sel.txt", data);
  // File column 8 goes to array column 9 and file column 1 to array column 10. ncol reports 10,
  // the highest array column filled.
  use_columns({{9, 8}, {10, 1}});
  // 15000×15 floats is about 900 KB, so the array is kept on the heap.
  auto welldata = std::make_unique<FArray2<float, 15000, 15>>();
  auto& rdat = *welldata;
  getfreal(ierr, nline, ncol, rdat, "sel.txt", kUnit, 1);
  EXPECT_EQ(nline, 3);
  EXPECT_EQ(ncol, 10);
  EXPECT_EQ(rdat(3, 9), 308.0f);
  EXPECT_EQ(rdat(3, 10), 301.0f);
  // RR(8) holds the last value read from file column 8, which comes from record 3.
  EXPECT_EQ(readrealsetup.RR(8), 308.0f);
  EXPECT_TRUE(lines_in_order(lines(), {" Stored   2 variables and     3 lines", " input file sel.txt closed"}));
}

}  // namespace
