/*
 * Tests getftitle1, which reads a title from a chosen line of a column file, and getfnamcol, which
 * reads column names from a chosen header line. Each case writes a file through the fixture and
 * calls the reader. It then checks the status, the blank-padded results and that the next line
 * read is the file's first, so the reader left the file rewound. With a final argument of 1,
 * getftitle1 writes nothing. With 0, both readers write a framed report, compared here line by
 * line. A line number of 0 makes both skip reading, and any read failure falls back to defaults.
 */
#include "column_fixture.h"

namespace {

using TitleTest = ColumnTest;

// Warnings are framed by the slash rule and errors are closed by the star rule; each is a blank
// followed by 50 characters, as in the reports.
const std::string kStarRule = " " + std::string(50, '*');
const std::string kSlashRule = " " + std::string(50, '/');

// A quoted title is taken whole and its leading blank dropped, while an unquoted line gives only
// its first word. Double quotes let an apostrophe through, and a doubled '' gives one. Tabs and
// carriage returns around the title are ignored. In the seventh case the empty second line is
// passed over, so ititle 2 yields the third physical line. The buffer's length decides the rest:
// at 12 the long title is cut to "A title long", and at 45 "T" is padded.
TEST_F(TitleTest, TitleValueFromItsLine) {
  struct Case {
    std::string file;
    int ititle;
    std::size_t length;
    std::string title;
  };
  const Case cases[] = {
      {" 'Well A12 caliper'\n'Depth'\n", 1, 80, "Well A12 caliper"},
      {"Well A12 caliper\n", 1, 80, "Well"},
      {"'first' 'second'\n", 1, 80, "first"},
      {"\"Rock's edge\"\n", 1, 80, "Rock's edge"},
      {"'Rock''s edge'\n", 1, 80, "Rock's edge"},
      {"\t'tabbed title'\t\r\n'Depth'\r\n", 1, 80, "tabbed title"},
      {"exported by hand\n\n  'second line title'\n", 2, 80, "second line title"},
      {"'A title longer than the text that receives it'\n", 1, 12, "A title long"},
      {"'T'\n", 1, 45, "T"},
  };
  for (const auto& c : cases) {
    open_file("t.txt", c.file);
    int status = -1;
    // The title's incoming length is the width the reader fills, so it is built at the case's
    // length.
    std::string title(c.length, ' ');
    getftitle1(status, title, "t.txt", kUnit, c.ititle, 1);
    EXPECT_EQ(status, 0) << c.file;
    EXPECT_EQ(title, blank_padded(c.title, c.length)) << c.file;
    // Only the first three characters are compared, which is enough to show the next read starts
    // at the file's first line again.
    EXPECT_EQ(next_line().substr(0, 3), c.file.substr(0, 3)) << "rewound: " << c.file;
  }
  EXPECT_EQ(output(), "");
}

// With the last argument 0, the title read is listed between @ rules under a line naming the
// routine, its version and its date.
TEST_F(TitleTest, EvenCodeShowsTheTitle) {
  open_file("t.txt", kStandardFile);
  int status = -1;
  std::string title(50, ' ');
  getftitle1(status, title, "t.txt", kUnit, 1, 0);
  const std::vector<std::string> expected = {
      " " + std::string(50, '@'),
      submenu_line("getftitle1 ", " v2.0", "2024-06-08"),
      " @" + std::string(49, '='),
      " Input file name: t.txt",
      " Read title from header: Well A12 caliper",
      " INPUT FILE t.txt IS REWOUND",
      " " + std::string(50, '@'),
  };
  EXPECT_EQ(lines(), expected);
}

// Reading one line first moves the file position. With ititle 0 the title becomes "Untitled" over
// the whole 'x'-filled buffer, and the next line read is the second one, so nothing was rewound.
TEST_F(TitleTest, NoTitleLineLeavesTheFileUntouched) {
  open_file("t.txt", kStandardFile);
  next_line();
  int status = -1;
  std::string title(80, 'x');
  getftitle1(status, title, "t.txt", kUnit, 0, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(title, blank_padded("Untitled", 80));
  EXPECT_EQ(next_line(), " 'Depth'\t'C1'\t'C2'");
  const std::vector<std::string> expected = {
      kSlashRule,
      " ///          subroutine   getftitle1           ///",
      " ///                  WARNING                   ///",
      kSlashRule,
      " Input file name  : t.txt",
      " Title line nb =   0",
      " ==> NOT ATTEMPTING TO READ TITLE",
      " Title set to default: Untitled",
      " INPUT FILE t.txt UNTOUCHED",
      kSlashRule,
  };
  EXPECT_EQ(lines(), expected);
}

TEST_F(TitleTest, UnreadableLinesGiveTheDefaultAndRewind) {
  struct Case {
    int ititle;
    int status;
    std::string report;
  };
  const Case cases[] = {
      {5, 2, " READING ERROR WHILE SKIPPING   4 th LINE"},
      {4, 1, " WHILE TRYING TO READ TITLE IN   4 th LINE"},
  };
  for (const auto& c : cases) {
    open_file("three.txt", "'T'\n'a' 'b'\n1 2\n");
    clear_output();
    int status = -1;
    std::string title(80, ' ');
    getftitle1(status, title, "three.txt", kUnit, c.ititle, 0);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(title, blank_padded("Untitled", 80));
    EXPECT_EQ(next_line(), "'T'");
    EXPECT_TRUE(lines_in_order(lines(), {error_name_line("getftitle1 "), c.report, " ==> COULD NOT READ TITLE",
                                         " IN INPUT FILE: three.txt", " ==> SETTING title = Untitled",
                                         " INPUT FILE three.txt IS REWOUND", kStarRule}))
        << c.ititle;
  }
}

using NamesTest = ColumnTest;

TEST_F(NamesTest, NamesFromTheNamesLine) {
  struct Case {
    std::string file;
    int iheader, nfcol;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"'T'\n'Depth' 'C1' 'C2'\n", 2, 3, {"Depth", "C1", "C2"}},
      {"'T'\n'Depth' 'C1' 'C2'\n", 2, 2, {"Depth", "C1"}},
      {"'T'\n 'Depth           '\t'Caliper 1 (mm)  '\t\n", 2, 2, {"Depth", "Caliper 1 ("}},
      {"'T'\r\n'Depth'\t'C1'\t\r\n1 2\r\n", 2, 2, {"Depth", "C1"}},
      {"Depth C1 C2\n", 1, 3, {"Depth", "C1", "C2"}},
      {"'Depth' 'C1'\n'C2' 'C3'\n'C4'\n", 1, 3, {"Depth", "C1", "C2"}},
      {"'T'\n\n'Depth' 'C1'\n", 2, 2, {"Depth", "C1"}},
      {"'T'\n'Depth', 'C1',, 'C3'\n", 2, 4, {"Depth", "C1", "File.col.3", "C3"}},
  };
  for (const auto& c : cases) {
    open_file("n.txt", c.file);
    clear_output();
    int status = -1;
    auto names = texts(99, 11);
    getfnamcol(status, names, 99, c.nfcol, "n.txt", kUnit, c.iheader, 1);
    EXPECT_EQ(status, 0) << c.file;
    for (int n = 0; n < c.nfcol; ++n) EXPECT_EQ(names[n], blank_padded(c.names[n], 11)) << c.file << n;
    EXPECT_EQ(names[c.nfcol], std::string(11, ' ')) << c.file;
    EXPECT_EQ(next_line().substr(0, 2), c.file.substr(0, 2)) << "rewound: " << c.file;
    // Even with the final argument 1, the rewind line is written, exactly once per call; clearing
    // the output at each case keeps that count per file.
    EXPECT_EQ(count_line(lines(), " INPUT FILE n.txt IS REWOUND"), 1);
  }
}

TEST_F(NamesTest, ListingOfTheNamesRead) {
  open_file("n.txt", kStandardFile);
  int status = -1;
  auto names = texts(99, 11);
  getfnamcol(status, names, 99, 3, "n.txt", kUnit, 2, 0);
  const std::vector<std::string> expected = {
      " " + std::string(50, '@'),
      submenu_line("getfnamcol ", " v2.0", "2024-06-08"),
      " @" + std::string(49, '='),
      " Input file name  : n.txt",
      " Name of column   1 Depth",
      " Name of column   2 C1",
      " Name of column   3 C2",
      " INPUT FILE n.txt IS REWOUND",
      " " + std::string(50, '@'),
  };
  EXPECT_EQ(lines(), expected);
}

// With iheader 0, defaults are listed for all 12 columns. "File.col.12" fills the 11-character
// width exactly, while "File.col.1" gets one blank of padding.
TEST_F(NamesTest, NoNamesLineListsTheDefaults) {
  open_file("n.txt", kStandardFile);
  next_line();
  int status = -1;
  auto names = texts(99, 11);
  getfnamcol(status, names, 99, 12, "n.txt", kUnit, 0, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(names[0], "File.col.1 ");
  EXPECT_EQ(names[11], "File.col.12");
  EXPECT_EQ(next_line(), " 'Depth'\t'C1'\t'C2'");
  EXPECT_TRUE(lines_in_order(lines(), {" Input file name  : n.txt", " Column headers line nb =   0",
                                       " ==> NOT ATTEMPTING TO READ HEADERS", " ==> Headers set to defaults:",
                                       " Name of column   1 File.col.1", " Name of column  12 File.col.12",
                                       kSlashRule}));
}

TEST_F(NamesTest, UnreadableNamesLineKeepsWhatWasRead) {
  struct Case {
    std::string file;
    int iheader, status;
    std::string report;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"'T'\n'Depth' 'C1'\n", 2, 1, " WHILE TRYING TO READ HEADERS IN   2 th LINE", {"Depth", "C1", "File.col.3"}},
      {"'T'\n", 3, 2, " WHILE SKIPPING   2 th LINE", {"File.col.1", "File.col.2", "File.col.3"}},
      {"'T'\n'Depth' 'C1'x 'C2'\n", 2, 1, " WHILE TRYING TO READ HEADERS IN   2 th LINE",
       {"Depth", "File.col.2", "File.col.3"}},
  };
  for (const auto& c : cases) {
    open_file("n.txt", c.file);
    clear_output();
    int status = -1;
    auto names = texts(99, 11);
    getfnamcol(status, names, 99, 3, "n.txt", kUnit, c.iheader, 0);
    EXPECT_EQ(status, c.status) << c.file;
    for (int n = 0; n < 3; ++n) EXPECT_EQ(names[n], blank_padded(c.names[n], 11)) << c.file << n;
    EXPECT_EQ(next_line(), "'T'");
    EXPECT_TRUE(lines_in_order(lines(), {error_name_line("getfnamcol "), c.report, " IN FILE: n.txt",
                                         " INPUT FILE n.txt IS REWOUND", kStarRule}))
        << c.file;
  }
}

}  // namespace
