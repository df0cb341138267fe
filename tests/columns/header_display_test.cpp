/*
 * Tests two routines. showfhead1 prints the first ndisp lines of an open column file, each under a
 * mark naming its role, then rewinds the unit. sfheader1 sets the header layout of ndisp, iskip,
 * ititle and iheader from a code, inter. Depending on the code, it takes the given values, the
 * values stored in readrealsetup or defaults, and some codes then run a menu dialogue fed by
 * input(). sfheader1 writes the chosen layout both to its arguments and to readrealsetup. Status 0
 * means success, and 1 means the file ended before the lines to show were read.
 */
#include "column_fixture.h"

namespace {

using HeaderDisplayTest = ColumnTest;

const std::string kSlashRule = " " + std::string(50, '/');
const std::string kAtRule = " " + std::string(50, '@');

// One display line: a leading blank, then n copies of c.
std::string piece(char c, std::size_t n) { return " " + std::string(n, c); }

TEST_F(HeaderDisplayTest, MarksEachLineWithItsRoleAndRewinds) {
  open_file("std.txt", kStandardFile);
  int status = -1;
  // Arguments after the unit are ndisp 4, iskip 2, ititle 1 and iheader 2.
  showfhead1(status, "  std.txt  ", kUnit, 4, 2, 1, 2);
  EXPECT_EQ(status, 0);
  const std::vector<std::string> expected = {
      kAtRule,
      submenu_line("showfhead1 ", " v4.0", "2024-06-08"),
      " @" + std::string(49, '='),
      "          DISPLAYING FILE HEADER            ",
      " OF FILE: std.txt",
      " " + std::string(43, '-'),
      " ==>Line nb:   1 = Header: Title ===========",
      "  'Well A12 caliper'",
      " ==>Line nb:   2 = Header: Column names ====",
      "  'Depth'\t'C1'\t'C2'",
      " ==>Line nb:   3 = Data ====================",
      "       12.5000\t      215.2500\t      216.0000",
      " ==>Line nb:   4 = Data ====================",
      "       13.0000\t      214.7500\t      217.5000",
      " " + std::string(43, '='),
      " ==> FILE std.txt IS REWOUND",
      kAtRule,
  };
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(next_line(), " 'Well A12 caliper'");
}

TEST_F(HeaderDisplayTest, MarksFollowTheLayout) {
  struct Case {
    int iskip, ititle, iheader;
    std::vector<std::string> marks;  // the mark lines of lines 1 and 2, in order
  };
  // Roles follow iskip. Lines above iskip are header lines and the rest are data, whatever ititle
  // and iheader say. A header line named by both ititle and iheader gets both marks, title first.
  // A header line named by neither is marked "to skip".
  const Case cases[] = {
      {2, 1, 1,
       {" ==>Line nb:   1 = Header: Title ===========", " ==>Line nb:   1 = Header: Column names ====",
        " ==>Line nb:   2 = Header to skip =========="}},
      {2, 0, 0, {" ==>Line nb:   1 = Header to skip ==========", " ==>Line nb:   2 = Header to skip =========="}},
      {0, 1, 2, {" ==>Line nb:   1 = Data ====================", " ==>Line nb:   2 = Data ===================="}},
      {1, 0, 1, {" ==>Line nb:   1 = Header: Column names ====", " ==>Line nb:   2 = Data ===================="}},
  };
  open_file("std.txt", kStandardFile);
  for (const auto& c : cases) {
    clear_output();
    int status = -1;
    showfhead1(status, "std.txt", kUnit, 2, c.iskip, c.ititle, c.iheader);
    std::vector<std::string> marks;
    for (const auto& l : lines())
      if (l.starts_with(" ==>Line nb:")) marks.push_back(l);
    EXPECT_EQ(marks, c.marks) << c.iskip << c.ititle << c.iheader;
  }
}

TEST_F(HeaderDisplayTest, LongAndBlankLinesShowInPiecesOfAHundred) {
  struct Case {
    std::string line;
    std::vector<std::string> shown;
  };
  const std::string digits = "0123456789";
  std::string l250, l450;
  for (int i = 0; i < 25; ++i) l250 += digits;
  for (int i = 0; i < 45; ++i) l450 += digits;
  // A line is shown in pieces of 100 characters, each after a blank, and trailing blanks are
  // dropped. At most 4 pieces are shown: the 450-character line loses its last 50, and an empty
  // line shows as four blank pieces of 100.
  const Case cases[] = {
      {"x", {" x"}},
      {std::string(100, 'a'), {piece('a', 100)}},
      {std::string(101, 'a'), {piece('a', 100), " a"}},
      {l250, {" " + l250.substr(0, 100), " " + l250.substr(100, 100), " " + l250.substr(200, 50)}},
      {l450,
       {" " + l450.substr(0, 100), " " + l450.substr(100, 100), " " + l450.substr(200, 100),
        " " + l450.substr(300, 100)}},
      {"", {piece(' ', 100), piece(' ', 100), piece(' ', 100), piece(' ', 100)}},
      {"ab   ", {" ab"}},
  };
  for (const auto& c : cases) {
    open_file("one.txt", c.line + "\n");
    clear_output();
    int status = -1;
    showfhead1(status, "one.txt", kUnit, 1, 0, 0, 0);
    EXPECT_EQ(status, 0);
    auto l = lines();
    auto mark = std::find(l.begin(), l.end(), " ==>Line nb:   1 = Data ====================");
    ASSERT_NE(mark, l.end());
    // The cast to long is for iterator arithmetic. The pieces start right after the line-1 mark.
    std::vector<std::string> shown(mark + 1, mark + 1 + static_cast<long>(c.shown.size()));
    EXPECT_EQ(shown, c.shown) << c.line.size();
    // The closing '=' rule follows directly after the last piece.
    EXPECT_EQ(*(mark + 1 + static_cast<long>(c.shown.size())), " " + std::string(43, '=')) << c.line.size();
  }
}

TEST_F(HeaderDisplayTest, EndOfFileStopsTheDisplayAndRewinds) {
  open_file("three.txt", "'T'\n'a' 'b'\n1 2\n");
  int status = -1;
  showfhead1(status, "three.txt", kUnit, 5, 2, 1, 2);
  EXPECT_EQ(status, 1);
  auto l = lines();
  EXPECT_TRUE(lines_in_order(l, {" ==>Line nb:   3 = Data ====================", " 1 2",
                                 " ==>Line nb:   4 = Data ====================", kSlashRule,
                                 " REACHED END OF FILE", " IN FILE: three.txt", " WHILE READING   4 th LINE",
                                 " ==> FILE three.txt IS REWOUND", kSlashRule}));
  EXPECT_EQ(count_line(l, " ==>Line nb:   5 = Data ===================="), 0);
  EXPECT_EQ(count_line(l, " " + std::string(43, '=')), 0);
  EXPECT_EQ(next_line(), "'T'");
}

TEST_F(HeaderDisplayTest, NoLineToShow) {
  open_file("std.txt", kStandardFile);
  int status = -1;
  showfhead1(status, "std.txt", kUnit, 0, 2, 1, 2);
  EXPECT_EQ(status, 0);
  auto l = lines();
  // The 3 leading lines are the '@' rule, the submenu line and the '=' line, so the remaining 6
  // form the empty frame.
  ASSERT_EQ(l.size(), 9u);
  const std::vector<std::string> after_head(l.begin() + 3, l.end());
  const std::vector<std::string> expected = {"          DISPLAYING FILE HEADER            ", " OF FILE: std.txt",
                                             " " + std::string(43, '-'),
                                             " " + std::string(43, '='),
                                             " ==> FILE std.txt IS REWOUND",
                                             kAtRule};
  EXPECT_EQ(after_head, expected);
}

using HeaderSetupTest = ColumnTest;

// The layout of the record's fields 1 to 4.
std::vector<int> stored_layout() {
  // Same order as sfheader1's layout arguments.
  return {readrealsetup.ndisp, readrealsetup.iskip, readrealsetup.ititle, readrealsetup.iheader};
}

TEST_F(HeaderSetupTest, StartingLayoutByCode) {
  struct Case {
    int inter;
    std::vector<int> given, stored_before, result;
    bool announced;
  };
  // With inter 1, the given values are used and stored. With inter 3, the stored values replace
  // the given ones. With inter 5, both are reset to 3, 2, 1, 2 and the reset is announced. None of
  // these codes prompts.
  const Case cases[] = {
      {1, {4, 2, 1, 2}, {9, 9, 9, 9}, {4, 2, 1, 2}, false},
      {3, {4, 2, 1, 2}, {7, 5, 3, 4}, {7, 5, 3, 4}, false},
      {5, {8, 6, 5, 4}, {7, 5, 3, 4}, {3, 2, 1, 2}, true},
  };
  for (const auto& c : cases) {
    clear_output();
    readrealsetup.ndisp = c.stored_before[0];
    readrealsetup.iskip = c.stored_before[1];
    readrealsetup.ititle = c.stored_before[2];
    readrealsetup.iheader = c.stored_before[3];
    int status = -1, ndisp = c.given[0], iskip = c.given[1], ititle = c.given[2], iheader = c.given[3];
    sfheader1(status, ndisp, iskip, ititle, iheader, "none.txt", kUnit, c.inter);
    EXPECT_EQ(status, 0);
    EXPECT_EQ((std::vector<int>{ndisp, iskip, ititle, iheader}), c.result) << c.inter;
    EXPECT_EQ(stored_layout(), c.result) << c.inter;
    EXPECT_EQ(count_line(lines(), " INITIALIZING INPUT FILE HEADER"), c.announced ? 1 : 0) << c.inter;
    EXPECT_EQ(count_line(lines(), " Enter your choice"), 0) << c.inter;
  }
}

TEST_F(HeaderSetupTest, LineNumbersBelowTheHeaderAreResetWithAWarning) {
  // ititle 3 and iheader 4 both lie above iskip 2. Each is reset to 0 in its own slash-rule block,
  // ititle first.
  int status = -1, ndisp = 3, iskip = 2, ititle = 3, iheader = 4;
  sfheader1(status, ndisp, iskip, ititle, iheader, "none.txt", kUnit, 1);
  EXPECT_EQ(ititle, 0);
  EXPECT_EQ(iheader, 0);
  EXPECT_TRUE(lines_in_order(lines(), {kSlashRule, " ititle =   3 > iskip =   2", " ===> RESET ititle =   0",
                                       kSlashRule, kSlashRule, " iheader =   4 > iskip =   2",
                                       " ===> RESET iheader =   0", kSlashRule}));
}

TEST_F(HeaderSetupTest, CodeOutsideTheRangeIsAnnouncedAndUsedByParity) {
  struct Case {
    int inter;
    std::string warning, same_as;
    bool menu;
  };
  // Out-of-range codes are announced and then act by parity. 7 is odd and acts as 1 with no menu.
  // -2 is even and acts as 0, which prompts; the empty answer leaves the menu.
  const Case cases[] = {{7, " inter =   7 outside [0,5]", " ==> same as inter = 1", false},
                        {-2, " inter =  -2 outside [0,5]", " ==> same as inter = 0", true}};
  for (const auto& c : cases) {
    clear_output();
    input("\n");
    int status = -1, ndisp = 3, iskip = 2, ititle = 1, iheader = 2;
    sfheader1(status, ndisp, iskip, ititle, iheader, "none.txt", kUnit, c.inter);
    auto l = lines();
    EXPECT_TRUE(lines_in_order(l, {c.warning, c.same_as}));
    EXPECT_EQ(count_line(l, " Enter your choice"), c.menu ? 1 : 0) << c.inter;
  }
}

TEST_F(HeaderSetupTest, InitialisingWithTheFileClosedStillOffersTheMenu) {
  input("\n");
  int status = -1, ndisp = 0, iskip = 0, ititle = 0, iheader = 0;
  // No file is open on the unit. The name is shown trimmed, the header cannot be displayed, and
  // the defaults 3, 2, 1, 2 are still stored before the menu.
  sfheader1(status, ndisp, iskip, ititle, iheader, "  well.txt ", kUnit, 4);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(stored_layout(), (std::vector<int>{3, 2, 1, 2}));
  EXPECT_TRUE(lines_in_order(
      lines(), {" INITIALIZING INPUT FILE HEADER", kSlashRule, " Input file well.txt is not opened",
                " ======> cannot display header", kSlashRule, "             FILE HEADER SET UP             ",
                " " + std::string(43, '-'), " nb of lines to display in dialog.100   3",
                " nb of header lines without data .110   2", " line nb to read title ...........120   1",
                " line nb to read column header....130   2", " HELP ............................900",
                " SET UP IS OK, EXIT AND PROCEED ...99", kAtRule, " Enter your choice"}));
}

TEST_F(HeaderSetupTest, DialogueChangesTheLayoutAndShowsTheNewMarks) {
  open_file("std.txt", kStandardFile);
  // 120 answered 5 (outside [0,2]) then 2; 110 lowers iskip to 0; 100 shows 1 line; 900 help; leave.
  input("120\n5\n2\n110\n0\n100\n1\n900\n99\n");
  int status = -1, ndisp = 3, iskip = 2, ititle = 1, iheader = 2;
  sfheader1(status, ndisp, iskip, ititle, iheader, "std.txt", kUnit, 0);
  EXPECT_EQ(status, 0);
  // 120 rejects 5, outside [0,2], and takes 2. 110 sets iskip 0 and 100 sets ndisp 1, giving 1, 0,
  // 2, 2 in both the arguments and readrealsetup.
  EXPECT_EQ((std::vector<int>{ndisp, iskip, ititle, iheader}), (std::vector<int>{1, 0, 2, 2}));
  EXPECT_EQ(stored_layout(), (std::vector<int>{1, 0, 2, 2}));
  auto l = lines();
  EXPECT_TRUE(lines_in_order(
      l, {" Enter line number to read title from", " inside  [0,2]", " outside [0,2]",
          " Enter line number to read title from", " New value =             2",
          " ==>Line nb:   1 = Header to skip ==========", " ==>Line nb:   2 = Header: Title ===========",
          " ==>Line nb:   2 = Header: Column names ====", " Enter Number of dataless lines to skip",
          " ==>Line nb:   1 = Data ====================", " line nb to read title ...........120   2",
          " Enter Number of header lines to display", "           ACCEPTABLE FILE FORMAT           ",
          " 1   'Title of the data set'", " 2   'header1'   'header2'   'header3'",
          " 3       65.3           5         6.3", "  ", "      as above. If not, do not read them."}));
  EXPECT_EQ(count_line(l, " ==>Line nb:   2 = Data ===================="), 1);
}

TEST_F(HeaderSetupTest, ShortFileFailsUntilFewerLinesAreShown) {
  open_file("three.txt", "'T'\n'a' 'b'\n1 2\n");
  struct Case {
    std::string answers;
    int status;
  };
  // ndisp 4 on a 3-line file makes the display fail. Leaving at once returns 1, while lowering
  // ndisp to 3 through 100 returns 0.
  const Case cases[] = {{"\n", 1}, {"100\n3\n\n", 0}};
  for (const auto& c : cases) {
    input(c.answers);
    int status = -1, ndisp = 4, iskip = 2, ititle = 1, iheader = 2;
    sfheader1(status, ndisp, iskip, ititle, iheader, "three.txt", kUnit, 0);
    EXPECT_EQ(status, c.status) << c.answers;
  }
}

}  // namespace
