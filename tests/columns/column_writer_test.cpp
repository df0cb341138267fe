#include "support/file_size_limit.h"
#include "writer_fixture.h"

namespace {

const std::string kName = "writereal  ";
const std::string kMenuHead = submenu_line(kName, " v5.0", "2024-06-07");

// Blanks, for the fields of the data lines.
std::string blanks(std::size_t n) { return std::string(n, ' '); }

class ColumnWriterTest : public WriterTest {
 protected:
  void SetUp() override {
    WriterTest::SetUp();
    variables({"Depth", "C1"}, {1, 2});
    records({{12.5f, 215.25f}});
  }
  // A file connected to the output unit by its caller, holding one line.
  void caller_file() {
    ASSERT_EQ(unit_open(kOut, path("caller.txt"), FileStatus::New, FileAction::Write), IOSTAT_OK);
    unit_write_line(kOut, " caller header");
  }
};

TEST_F(ColumnWriterTest, StandardHeaderLayouts) {
  struct Case {
    int layout;
    std::string text;
  };
  const Case cases[] = {
      {1, " 'Well A12 caliper'\n"
          " 'Depth           '\t'C1              '\t\n" +
              blanks(9) + "12.5000\t" + blanks(7) + "215.2500\t\n"},
      {2, " 'Well A12 caliper'\n"
          " Depth           C1             \n" +
              blanks(9) + "12.5000" + blanks(8) + "215.2500\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    fresh_output();
    clear_output();
    ifmt = c.layout;
    write_all(1);
    EXPECT_EQ(read_file("well.all.out.txt"), c.text);
    EXPECT_FALSE(unit_connected(kOut));
    EXPECT_EQ(outfile, blank_padded("well.all.out.txt", 80));
    EXPECT_TRUE(lines_in_order(lines(), {" OPENING WELL data output FILE", kMenuHead, " WRITING COMPLETED",
                                         " OUTPUT FILE: well.all.out.txt", " NUMBER OF SAVED COLUMNS =    2",
                                         " NUMBER OF SAVED LINES   =    1", " OUTPUT FILE well.all.out.txt CLOSED"}));
    EXPECT_EQ(count_line(lines(), warning_name_line(kName)), 0);
    EXPECT_EQ(count_line(lines(), " Enter your choice"), 0);
  }
}

// The 21st name and value of a record continue on a line of their own,
// without the leading blank.
TEST_F(ColumnWriterTest, TwentyFirstVariableStartsANewLine) {
  std::vector<std::string> names;
  std::vector<int> columns;
  std::vector<float> row;
  for (int j = 1; j <= 21; ++j) {
    names.push_back("V" + std::to_string(j));
    columns.push_back((j - 1) % 15 + 1);
  }
  for (int k = 1; k <= 15; ++k) row.push_back(static_cast<float>(k));
  variables(names, columns);
  records({row, row});
  write_all(1);
  auto file = file_lines("well.all.out.txt");
  ASSERT_EQ(file.size(), 7u);
  EXPECT_EQ(file[1].substr(0, 20), " 'V1              '\t");
  EXPECT_EQ(file[1].substr(file[1].size() - 19), "'V20             '\t");
  EXPECT_EQ(file[2], "'V21             '\t");
  EXPECT_EQ(file[3].substr(0, 17), blanks(10) + "1.0000\t");
  EXPECT_EQ(file[3].size(), 1u + 20 * 16);
  EXPECT_EQ(file[4], blanks(9) + "6.0000\t");
  EXPECT_EQ(file[6], blanks(9) + "6.0000\t");
}

// The full header: rule, run stamp without its command line, rule, data
// description, rule, then the title on line 12 plus the stamp's lines.
TEST_F(ColumnWriterTest, FullHeaderReadsBackAfterItsLines) {
  records({{12.5f, 215.25f}, {13.0f, 214.75f}});
  ihdt = 2;
  write_all(1);
  auto file = file_lines("well.all.out.txt");
  ASSERT_EQ(file.size(), 19u);
  EXPECT_TRUE(matches_mask(file[1], kRunMask)) << file[1];
  file.erase(file.begin() + 1);
  const std::vector<std::string> expected = {
      kWriterRule,
      " System : debian_12 Core i7-8700B CPU @ 3.20GHz",
      " Main program : vorandel v12.3 on 2024-09-14",
      " Subroutine 1 : logplot2 v23.0 on 2020-11-08",
      kWriterRule,
      " WELL DATA",
      " type name       : Depth,P1Az,C1,C2",
      " type id         :    100",
      " input file name : A12.txt",
      " output file name: well.all.out.txt",
      " title           : Well A12 caliper",
      " nb of variables :      2",
      " nb of data      :      2",
      kWriterRule,
      " 'Well A12 caliper'",
      " 'Depth           '\t'C1              '\t",
      blanks(9) + "12.5000\t" + blanks(7) + "215.2500\t",
      blanks(9) + "13.0000\t" + blanks(7) + "214.7500\t",
  };
  EXPECT_EQ(file, expected);
  EXPECT_EQ(runinfo3com.RUNINFOCODE, 2);

  const int title_line = 12 + kStampLines;
  ASSERT_EQ(read_back("well.all.out.txt", title_line + 1, title_line, title_line + 1), 0);
  EXPECT_EQ(back_title, blank_padded("Well A12 caliper", 80));
  EXPECT_EQ(back_lines, 2);
  EXPECT_EQ(back(2, 1), 13.0f);
  EXPECT_EQ(back(2, 2), 214.75f);
  EXPECT_EQ(back_names[1], blank_padded("C1", 16));
}

// The standard header reads back with the reader's default set-up, values
// to 4 decimals; texts with an apostrophe come back unchanged.
TEST_F(ColumnWriterTest, StandardHeaderReadsBackWithTheDefaultSetUp) {
  struct Case {
    int layout;
    std::vector<std::string> names;
  };
  const Case cases[] = {{1, {"Depth", "O'Hara C1", "C2"}}, {2, {"Depth", "C1", "C2"}}};
  title = blank_padded("O'Hara well 7", 80);
  records({{12.5f, 215.25f, -3.14159f}, {13.0f, 214.75f, 0.5f}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    fresh_output();
    variables(c.names, {1, 2, 3});
    ifmt = c.layout;
    write_all(1);
    EXPECT_EQ(file_lines("well.all.out.txt")[0], " 'O''Hara well 7'");
    ASSERT_EQ(read_back("well.all.out.txt", 2, 1, 2), 0);
    EXPECT_EQ(back_title, blank_padded("O'Hara well 7", 80));
    EXPECT_EQ(back_lines, 2);
    const float expected[2][3] = {{12.5f, 215.25f, -3.1416f}, {13.0f, 214.75f, 0.5f}};
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(back(i, j), expected[i - 1][j - 1]) << i << "," << j;
    EXPECT_EQ(back_names[1], blank_padded(c.names[1], 11) + blanks(5));
  }
}

// Where the lines go and what becomes of the file, by policy and by the
// state of the unit.
TEST_F(ColumnWriterTest, FilePolicies) {
  struct Case {
    int policy;
    bool connected;
    std::string file, frame, end;
  };
  const Case cases[] = {
      {1, false, "well.all.out.txt", " OPENING WELL data output FILE", "CLOSED"},
      {2, false, "well.all.out.txt", " OPENING WELL data output FILE", "REMAINS OPEN"},
      {1, true, "caller.txt", warning_name_line(kName), "CLOSED"},
      {2, true, "caller.txt", warning_name_line(kName), "REMAINS OPEN"},
      {0, true, "caller.txt", kMenuHead, "REMAINS OPEN"},
      {3, true, "caller.txt", kMenuHead, "CLOSED"},
  };
  const std::string table = " 'Well A12 caliper'\n"
                            " 'Depth           '\t'C1              '\t\n" +
                            blanks(9) + "12.5000\t" + blanks(7) + "215.2500\t\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.policy) + (c.connected ? " connected" : ""));
    fresh_output();
    std::filesystem::remove(path("caller.txt"));
    clear_output();
    if (c.connected) caller_file();
    ioca = c.policy;
    write_all(1);
    EXPECT_EQ(outfile, blank_padded(c.file, 80));
    EXPECT_EQ(unit_connected(kOut), c.end == "REMAINS OPEN");
    std::vector<std::string> frame = {c.frame};
    if (c.connected)
      frame = {c.frame, " output file status:", " file name: " + outfile, " unit     :   55", " is already opened",
               " ==>  data will be appended to it"};
    EXPECT_TRUE(lines_in_order(lines(), frame));
    EXPECT_TRUE(lines_in_order(lines(), {" WRITING COMPLETED", " OUTPUT FILE " + c.file + " " + c.end}));
    unit_close(kOut);
    EXPECT_EQ(read_file(c.file), (c.connected ? " caller header\n" : "") + table);
  }
}

// A write that fails (a file size limit, a full device) is reported in a
// warning frame with the file name and the lines the file got (which a
// device cannot tell), instead of the completion and the saved lines; the
// file policy still decides whether the unit is closed.
TEST_F(ColumnWriterTest, FailedWritesAreReported) {
  struct Case {
    const char* what;
    int policy;
    bool full_device;
    std::string end;
  };
  const Case cases[] = {
      {"size limit, new file", 1, false, "CLOSED"},
      {"full device, closed after", 3, true, "CLOSED"},
      {"full device, left open", 0, true, "REMAINS OPEN"},
  };
  std::vector<std::vector<float>> rows(300, {12.5f, 215.25f});
  records(rows);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_output();
    clear_output();
    ioca = c.policy;
    if (c.full_device) {
      ASSERT_EQ(unit_open(kOut, "/dev/full", FileStatus::Unknown, FileAction::Write), IOSTAT_OK);
    }
    {
      FileSizeLimit limit(2000);
      write_all(1);
    }
    std::string name = c.full_device ? "full" : "well.all.out.txt";
    long lines_in_file = 0;
    if (!c.full_device) {
      for (char ch : read_file(name)) lines_in_file += ch == '\n';
      EXPECT_GT(lines_in_file, 10);
    }
    std::string count = std::to_string(lines_in_file);
    EXPECT_TRUE(lines_in_order(lines(), {warning_name_line(kName), " WRITE FAILED", " OUTPUT FILE: " + name,
                                         c.full_device
                                             ? " NUMBER OF LINES WRITTEN = NOT KNOWN (NOT A REGULAR FILE)"
                                             : " NUMBER OF LINES WRITTEN = " + blanks(10 - count.size()) + count,
                                         " ==> THE FILE IS INCOMPLETE", " OUTPUT FILE " + name + " " + c.end,
                                         " " + std::string(50, '/')}))
        << output();
    EXPECT_EQ(count_line(lines(), " WRITING COMPLETED"), 0);
    EXPECT_EQ(count_line(lines(), " NUMBER OF SAVED LINES   =  300"), 0);
    EXPECT_EQ(unit_connected(kOut), c.end == "REMAINS OPEN");
    unit_close(kOut);
  }
}

// The lines a call wrote are those of the file beyond the lines its caller
// had written before: when the caller's lines themselves did not all reach
// the file (a header cut by the limit), the call got none, not a negative
// number of lines.
TEST_F(ColumnWriterTest, ACallerHeaderCutByTheLimitLeavesNoNegativeCount) {
  records(std::vector<std::vector<float>>(300, {12.5f, 215.25f}));
  ASSERT_EQ(unit_open(kOut, path("caller.txt"), FileStatus::New, FileAction::Write), IOSTAT_OK);
  for (int i = 0; i < 30; ++i) unit_write_line(kOut, " caller header line");
  clear_output();
  ioca = 0;
  {
    FileSizeLimit limit(200);
    write_all(1);
  }
  EXPECT_TRUE(lines_in_order(lines(), {" WRITE FAILED", " NUMBER OF LINES WRITTEN =          0"})) << output();
  unit_close(kOut);
}

// Policies 0 and 3 need the unit connected: without it, an error frame and
// the menu, even for an odd code; 90 tests again, only 99 leaves.
TEST_F(ColumnWriterTest, UnconnectedUnitGoesBackToTheMenu) {
  for (int policy : {0, 3}) {
    SCOPED_TRACE(policy);
    clear_output();
    ioca = policy;
    input("90\n99\n");
    write_all(1);
    auto l = lines();
    EXPECT_TRUE(lines_in_order(
        l, {error_name_line(kName), " output file status:", " file name: " + outfile, " unit     :   55",
            " is not already opened", " ==> it must be opened before writing",
            " ==> back to menu in interactive mode", kMenuHead, " Enter your choice", error_name_line(kName),
            kMenuHead, " Enter your choice"}));
    EXPECT_EQ(count_line(l, " WRITING COMPLETED"), 0);
    EXPECT_FALSE(unit_connected(kOut));
    EXPECT_FALSE(std::filesystem::exists(path("well.all.out.txt")));
  }
}

TEST_F(ColumnWriterTest, ConsoleOutputUnitIsNeitherOpenedNorClosed) {
  unit = 6;
  write_all(1);
  EXPECT_TRUE(lines_in_order(
      lines(), {kMenuHead, " output file status:", " unit     :    6", " ==> output to terminal",
                " 'Well A12 caliper'", " 'Depth           '\t'C1              '\t",
                blanks(9) + "12.5000\t" + blanks(7) + "215.2500\t", " WRITING COMPLETED",
                " OUTPUT FILE " + path("well.all.out.txt") + " REMAINS OPEN"}));
  EXPECT_EQ(count_line(lines(), " OPENING WELL data output FILE"), 0);
  EXPECT_FALSE(std::filesystem::exists(path("well.all.out.txt")));
  EXPECT_TRUE(unit_connected(6));
}

// Codes out of range are reset, the header kind to 2 (full), the others to 1.
TEST_F(ColumnWriterTest, CodesOutOfRangeAreReset) {
  struct Case {
    int policy, layout, header;
    std::string policy_line, layout_line, header_line;
  };
  const Case cases[] = {
      {7, 0, 3, " ioca     =    7", " ifmtouta =    0", " ihdtouta =    3"},
      {-1, 3, 0, " ioca     =   -1", " ifmtouta =    3", " ihdtouta =    0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy);
    fresh_output();
    clear_output();
    ioca = c.policy, ifmt = c.layout, ihdt = c.header;
    write_all(1);
    EXPECT_EQ(ioca, 1);
    EXPECT_EQ(ifmt, 1);
    EXPECT_EQ(ihdt, 2);
    EXPECT_TRUE(lines_in_order(
        lines(), {error_name_line(kName), " file managment pb", c.policy_line, " not in [0,3]", " ==> RESET TO",
                  " ioca     =    1", error_name_line(kName), " format pb", c.layout_line, " not in [1,2]",
                  " ==> RESET TO", " ifmtouta =    1", error_name_line(kName), " format pb", c.header_line,
                  " not in [1,2]", " ==> RESET TO", " ihdtouta =    2", " WRITING COMPLETED"}));
    EXPECT_EQ(file_lines("well.all.out.txt").size(), 14u + kStampLines);
  }
}

// The menu shows the set-up and changes it; 99 writes nothing and returns
// the choices made.
TEST_F(ColumnWriterTest, MenuChoicesComeBackWhenLeaving) {
  ihdt = 2;
  input("12\n21\n23\n99\n");
  write_all(0);
  EXPECT_EQ(ifmt, 2);
  EXPECT_EQ(ihdt, 1);
  EXPECT_FALSE(std::filesystem::exists(path("well.all.out.txt")));
  EXPECT_FALSE(unit_connected(kOut));
  auto l = lines();
  EXPECT_EQ(count_line(l, " Enter your choice"), 4);
  EXPECT_EQ(count_line(l, " WRITING COMPLETED"), 0);
  const std::string dashes = " " + std::string(21, '-');
  EXPECT_TRUE(lines_in_order(
      l, {kMenuHead, kWriterRule, " CURRENT FILE MANAGEMENT", kWriterRule, " index:    1", " unit :   55",
          " name : " + path("well.all.out.txt"), kWriterRule, " CURRENT FORMAT", kWriterRule,
          " name : f15.4,tab   ", " index:    1", dashes, " modify format:", " Format......................Command",
          " f15.4,tab   .....................11", " f15.4,space .....................12", kWriterRule,
          " CURRENT HEADER", kWriterRule, " name : Full: Prog + data info + Std", " index:    2", dashes,
          " modify header:", " Header......................Command", " Standard: Title + Col header.....21",
          " Full: Prog + data info + Std.....22", kWriterRule, " SET UP IS OK, WRITE & EXIT ......90",
          " EXIT WITHOUT WRITING ............99", " " + std::string(50, '@'), " Enter your choice",
          " name : f15.4,space ", " index:    2", " Enter your choice", " name : Standard: Title + Col header",
          " index:    1", " Enter your choice", " Enter your choice"}));
}

// Leaving the menu keeps a file its caller opened as it was, open.
TEST_F(ColumnWriterTest, LeavingTheMenuLeavesTheCallersFile) {
  caller_file();
  ioca = 3;
  input("99\n");
  write_all(0);
  EXPECT_TRUE(unit_connected(kOut));
  unit_close(kOut);
  EXPECT_EQ(read_file("caller.txt"), " caller header\n");
}

// A new file never overwrites one that exists: the name is asked again.
TEST_F(ColumnWriterTest, ExistingFileIsNotOverwritten) {
  write_file("well.all.out.txt", "kept\n");
  input("90\n\n" + path("other.txt") + "\n");
  write_all(0);
  EXPECT_EQ(read_file("well.all.out.txt"), "kept\n");
  EXPECT_EQ(outfile, blank_padded("other.txt", 80));
  EXPECT_EQ(file_lines("other.txt").size(), 3u);
  EXPECT_TRUE(lines_in_order(lines(), {" Enter WELL data output file name", " COULD NOT OPEN WELL data output FILE",
                                       " ===> RETRYING", " Enter WELL data output file name",
                                       " OUTPUT FILE other.txt CLOSED"}));
}

// Values too wide for f15.4 fill their field with asterisks, and a warning
// counts them before the report.
TEST_F(ColumnWriterTest, ValuesTooWideAreCountedInAWarning) {
  records({{1e10f, 9999998976.0f}, {-1e9f, -999999936.0f}});
  write_all(1);
  auto file = file_lines("well.all.out.txt");
  ASSERT_EQ(file.size(), 4u);
  EXPECT_EQ(file[2], " " + std::string(15, '*') + "\t9999998976.0000\t");
  EXPECT_EQ(file[3], " " + std::string(15, '*') + "\t-999999936.0000\t");
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line(kName), " VALUES TOO WIDE FOR f15.4 =        2",
                                       " ==> WRITTEN AS ***************", " ==> THEIR LINES CANNOT BE READ BACK",
                                       " " + std::string(50, '/'), kMenuHead, " WRITING COMPLETED"}));
}

// No records: the title and the names only; a blank title is one blank
// between apostrophes.
TEST_F(ColumnWriterTest, EmptyDataSetWithABlankTitle) {
  ndata = 0;
  title = blanks(80);
  write_all(1);
  EXPECT_EQ(read_file("well.all.out.txt"), " ' '\n 'Depth           '\t'C1              '\t\n");
  EXPECT_TRUE(lines_in_order(lines(), {" NUMBER OF SAVED LINES   =    0", " OUTPUT FILE well.all.out.txt CLOSED"}));
}

}  // namespace
