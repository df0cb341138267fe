/*
 * Tests readreal6, the reader that opens a column file, sets its header layout, maps variables to
 * columns and fills the well data array. The fixture holds the caller's buffers at the sizes the
 * loading code uses; read blank-pads the path into file and calls with an inter code. Tests queue
 * console answers, then check the title, name, counts, values, layout, unit state and the console
 * lines in order. inter 0 walks through every menu, 1 reads without asking, and 5 initialises
 * without opening anything.
 */
#include <memory>

#include "column_fixture.h"

namespace {

// Closes the retry menu.
const std::string kStarRule = " " + std::string(50, '*');
// Closes each submenu before its prompt.
const std::string kAtRule = " " + std::string(50, '@');

// The reader called as the well-data loading calls it: texts of 80
// characters, a label of 25, unit 12, the layout 4, 2, 1, 2, up to 10
// variables, the well data array.
class ColumnReaderTest : public ColumnTest {
 protected:
  std::string title = std::string(80, ' ');
  // file also serves as the default answer to the file-name prompt, and read overwrites it before
  // each call.
  std::string file = std::string(80, ' ');
  std::string label = blank_padded("CALIPER data input", 25);
  int ndisp = 4, iskip = 2, ititle = 1, iheader = 2;
  // Identity mappings; with nvar 3 only the first three are used.
  std::vector<int> jcol = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<int> jfcol = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<std::string> namvar = texts(10, 16);
  int nvar = 3;
  // 15000 rows by 15 columns is 225,000 floats, held through a pointer rather than inside the
  // fixture object.
  std::unique_ptr<FArray2<float, 15000, 15>> welldata = std::make_unique<FArray2<float, 15000, 15>>();
  std::vector<std::string> namrcol = texts(15, 16);
  // -1 marks an output the call did not set.
  int ierr = -1, nline = -1, ncol = -1;

  void read(const std::string& path, int inter) {
    file = blank_padded(path, 80);
    // The literal 10 is the variable limit, which matches the size of jcol, jfcol and namvar.
    readreal6(ierr, title, file, label, kUnit, ndisp, iskip, ititle, iheader, jcol, jfcol, namvar, nvar, 10,
              *welldata, namrcol, nline, ncol, 1, inter);
  }
  // Both indices are 1-based, as the reader writes them.
  float value(int i, int j) const { return (*welldata)(i, j); }
  std::vector<int> layout() const { return {ndisp, iskip, ititle, iheader}; }
};

TEST_F(ColumnReaderTest, StandardFileReadsWithTheDefaultSetUp) {
  std::string path = write_file("std.txt", kStandardFile);
  // Four empty answers accept the defaults at the file-name prompt, the header set-up, the
  // correspondence and the final menu.
  input("\n\n\n\n");
  read(path, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(title, blank_padded("Well A12 caliper", 80));
  EXPECT_EQ(file, blank_padded("std.txt", 80));
  EXPECT_EQ(nline, 3);
  EXPECT_EQ(ncol, 3);
  EXPECT_EQ(value(3, 3), 218.25f);
  EXPECT_EQ(namrcol[1], blank_padded("C1", 16));
  EXPECT_EQ(layout(), (std::vector<int>{4, 2, 1, 2}));
  EXPECT_FALSE(unit_connected(kUnit));
  EXPECT_TRUE(lines_in_order(
      lines(), {" OPENING CALIPER data input FILE", " Enter CALIPER data input file name", " OF FILE: std.txt",
                " ==>Line nb:   4 = Data ====================", "             FILE HEADER SET UP             ",
                " Read title from header: Well A12 caliper", " Name of column   3 C2",
                " VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN", submenu_line("readreal6  ", " v4.0", "2024-06-06"),
                " @" + std::string(49, '='), " READ AND EXIT ..................1000",
                " EXIT WITHOUT READING .............99", kAtRule, " Enter your choice",
                " Actually read   :     3 lines", " input file std.txt closed"}));
}

TEST_F(ColumnReaderTest, ExportedFilesReadLikeThePlainFile) {
  struct Case {
    std::string name, text;
    std::vector<int> layout;
  };
  std::string long_header;
  for (int i = 1; i <= 15; ++i) long_header += "# exported by logging unit, header line " + std::to_string(i) + "\n";
  const Case cases[] = {
      {"plain.txt", "'Well A12 caliper'\n'Depth' 'C1' 'C2'\n12.5 215.25 216\n13 214.75 217.5\n", {4, 2, 1, 2}},
      {"windows.txt", "'Well A12 caliper'\r\n'Depth' 'C1' 'C2'\r\n12.5 215.25 216\r\n13 214.75 217.5\r\n",
       {4, 2, 1, 2}},
      {"tabs.txt",
       " 'Well A12 caliper'\n 'Depth'\t'C1'\t'C2'\t\n\t12.5000\t215.2500\t216.0000\t\n\t13.0000\t214.7500\t217.5000\t\n",
       {4, 2, 1, 2}},
      {"quoted.txt", "\"Well A12 caliper\"\n\"Depth\", \"C1\", \"C2\"\n12.5, 215.25, 216\n13, 214.75, 217.5\n",
       {4, 2, 1, 2}},
      {"long.txt",
       long_header + "'Well A12 caliper'\r\n'Depth'\t'C1'\t'C2'\r\n12.5\t215.25\t216\r\n\r\n13\t214.75\t217.5\r\n",
       {4, 17, 16, 17}},
  };
  for (const auto& c : cases) {
    readrealsetup_clear();
    clear_output();
    (*welldata).fill(0.0f);
    ndisp = c.layout[0], iskip = c.layout[1], ititle = c.layout[2], iheader = c.layout[3];
    read(write_file(c.name, c.text), 1);
    EXPECT_EQ(ierr, 0) << c.name;
    EXPECT_EQ(title, blank_padded("Well A12 caliper", 80)) << c.name;
    EXPECT_EQ(file, blank_padded(c.name, 80));
    ASSERT_EQ(nline, 2) << c.name;
    const float expected[2][3] = {{12.5f, 215.25f, 216.0f}, {13.0f, 214.75f, 217.5f}};
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(value(i, j), expected[i - 1][j - 1]) << c.name << i << "," << j;
    EXPECT_EQ(namrcol[0], blank_padded("Depth", 16)) << c.name;
    EXPECT_EQ(namrcol[2], blank_padded("C2", 16)) << c.name;
    EXPECT_EQ(count_line(lines(), " Enter your choice"), 0) << c.name;
  }
}

TEST_F(ColumnReaderTest, LeavingAtTheLastMenuReadsNothing) {
  std::string path = write_file("std.txt", kStandardFile);
  // "99" at the final menu reads nothing: ierr is 1, nline keeps its -1 and the unit is closed.
  input("\n\n\n99\n");
  read(path, 0);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(nline, -1);
  EXPECT_FALSE(unit_connected(kUnit));
  EXPECT_TRUE(lines_in_order(lines(), {" EXIT WITHOUT READING .............99", " Enter your choice",
                                       submenu_line("readreal6  ", " v4.0", "2024-06-06"),
                                       " @" + std::string(49, '='), " EXITING WITHOUT READING DATA FILE",
                                       " input file std.txt closed", kAtRule}));
}

TEST_F(ColumnReaderTest, RetryMenuAfterAnUnknownChoice) {
  struct Case {
    std::string answers;
    int ierr;
    std::string after;   // the line that tells what became of the file
    long set_ups;        // how often the header set-up menu was shown
  };
  // Choice 5 is unknown and opens the retry menu without an error frame. "1" rewinds the same file
  // and shows the header set-up a second time; "99" closes it with ierr 1. The file name is asked
  // only once in either case.
  const Case cases[] = {
      {"\n\n\n5\n1\n\n\n\n", 0, " input file std.txt rewound", 2},
      {"\n\n\n5\n99\n", 1, " input file std.txt closed", 1},
  };
  for (const auto& c : cases) {
    readrealsetup_clear();
    clear_output();
    input(c.answers);
    read(write_file("std.txt", kStandardFile), 0);
    EXPECT_EQ(ierr, c.ierr) << c.answers;
    auto l = lines();
    EXPECT_EQ(count_line(l, error_name_line("readreal6  ")), 0) << c.answers;
    EXPECT_TRUE(lines_in_order(l, {" READ AND EXIT ..................1000", " IN FILE: std.txt",
                                   " " + std::string(30, '-'), " Try again on same file ......1",
                                   " New file ....................0", " Exit .......................99", kStarRule,
                                   " Enter your choice", c.after}))
        << c.answers;
    EXPECT_EQ(count_line(l, "             FILE HEADER SET UP             "), c.set_ups) << c.answers;
    EXPECT_EQ(count_line(l, " Enter CALIPER data input file name"), 1) << c.answers;
  }
  EXPECT_EQ(file, blank_padded("std.txt", 80));
}

TEST_F(ColumnReaderTest, ANewFileIsAskedWithThePreviousNameAsDefault) {
  std::string other = write_file("other.txt", "'Other well'\n'Depth' 'C1' 'C2'\n1 2 3\n4 5 6\n");
  // 5 in the last menu, then an empty answer (0) in the retry menu.
  input("\n\n\n5\n\n" + other + "\n\n\n\n");
  read(write_file("std.txt", kStandardFile), 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(file, blank_padded("other.txt", 80));
  EXPECT_EQ(title, blank_padded("Other well", 80));
  EXPECT_EQ(nline, 2);
  EXPECT_EQ(value(2, 3), 6.0f);
  EXPECT_TRUE(lines_in_order(lines(), {" input file std.txt closed", " Enter CALIPER data input file name",
                                       " Default = std.txt", " Read title from header: Other well"}));
  EXPECT_EQ(count_line(lines(), "             FILE HEADER SET UP             "), 2);
}

TEST_F(ColumnReaderTest, FailedStepsAreNamedInTheRetryMenu) {
  struct Case {
    std::string name, text;
    int inter;
    std::string stage;
  };
  // Each failing step is named in the retry menu. three.txt has three lines, but four are to be
  // shown; the others fail at the title, at the names (two for three variables) and at the word
  // "five".
  const Case cases[] = {
      {"three.txt", "'T'\n'Depth' 'C1' 'C2'\n1 2 3\n", 0, " WHILE READING HEADER LINES"},
      {"notitle.txt", "\n", 1, " WHILE READING TITLE"},
      {"fewnames.txt", "'T'\n'Depth' 'C1'\n", 1, " WHILE READING COLUMN HEADERS"},
      {"word.txt", "'T'\n'Depth' 'C1' 'C2'\n1 2 3\n4 five 6\n", 1, " WHILE READING DATA"},
  };
  for (const auto& c : cases) {
    readrealsetup_clear();
    clear_output();
    // With inter 0, one answer takes the default name and one leaves the failed set-up before
    // "99"; a silent read reaches the retry menu directly.
    input(c.inter == 0 ? "\n\n99\n" : "99\n");
    read(write_file(c.name, c.text), c.inter);
    EXPECT_EQ(ierr, 1) << c.name;
    EXPECT_FALSE(unit_connected(kUnit)) << c.name;
    EXPECT_TRUE(lines_in_order(lines(), {error_name_line("readreal6  "), c.stage, " IN FILE: " + c.name,
                                         " Exit .......................99", kStarRule, " Enter your choice",
                                         " input file " + c.name + " closed"}))
        << c.name;
  }
}

TEST_F(ColumnReaderTest, ShortFileReadsOnceFewerLinesAreShown) {
  std::string path = write_file("three.txt", "'T'\n'Depth' 'C1' 'C2'\n1 2 3\n");
  // Leave the set-up after the failed display, try the same file again,
  // show 3 lines, then accept everything.
  input("\n\n1\n100\n3\n\n\n\n");
  read(path, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nline, 1);
  EXPECT_EQ(layout(), (std::vector<int>{3, 2, 1, 2}));
  EXPECT_TRUE(lines_in_order(lines(), {" REACHED END OF FILE", " WHILE READING   4 th LINE",
                                       " WHILE READING HEADER LINES", " input file three.txt rewound",
                                       " ==>Line nb:   3 = Data ====================", " Actually read   :     1 lines"}));
}

TEST_F(ColumnReaderTest, InitialisingOpensNothing) {
  nvar = 4;
  read("std.txt", 5);
  EXPECT_EQ(ierr, 0);
  // inter 5 puts the layout back to its defaults, which lowers ndisp to 3, and clears nvar without
  // opening the file.
  EXPECT_EQ(layout(), (std::vector<int>{3, 2, 1, 2}));
  EXPECT_EQ(nvar, 0);
  EXPECT_EQ(readrealsetup.nvar, 0);
  EXPECT_FALSE(unit_connected(kUnit));
  EXPECT_TRUE(lines_in_order(lines(), {" INITIALIZING INPUT FILE TYPE", " INITIALIZING INPUT FILE HEADER",
                                       " INITIALIZING VARIABLES<->COLUMNS", " Input file not yet open",
                                       " ===> initializing header"}));
  EXPECT_EQ(count_line(lines(), " Enter your choice"), 0);
}

TEST_F(ColumnReaderTest, CodeOutsideTheRangeReadsSilentlyButShowsTheTitle) {
  // inter 7 is treated as 1, yet the title and the stored counts are still printed.
  read(write_file("std.txt", kStandardFile), 7);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nline, 3);
  EXPECT_TRUE(lines_in_order(lines(), {" inter =   7 outside [0,5]", " ==> same as inter = 1",
                                       " Read title from header: Well A12 caliper",
                                       " Stored   3 variables and     3 lines"}));
  EXPECT_EQ(count_line(lines(), " Enter your choice"), 0);
}

}  // namespace
