#include "writer_fixture.h"

namespace {

const std::string kName = "writextreal1";
const std::string kMenuHead = submenu_line(kName, " v3.0", "2024-06-07");

// Five records of depth 10 to 14 and caliper 200 to 204; the test values
// mark records 1, 3 and 4.
class ExtractionWriterTest : public WriterTest {
 protected:
  void SetUp() override {
    WriterTest::SetUp();
    variables({"Depth", "C1"}, {1, 2});
    records({{10, 200}, {11, 201}, {12, 202}, {13, 203}, {14, 204}});
  }
  const std::vector<int> kTests = {1, 0, 1, 1, 0};

  // A data line of the tab layout for a depth and a caliper of 3 digits.
  static std::string data_line(const std::string& depth, const std::string& caliper) {
    return std::string(9, ' ') + depth + "\t" + std::string(7, ' ') + caliper + "\t";
  }
};

// Header kind 3: data description and extraction parameters in 19 lines,
// then the records of the interval that pass the test; the file reads back
// with the title on line 20.
TEST_F(ExtractionWriterTest, ExtractionHeaderAndTheRecordsThatPass) {
  ihdt = 3;
  extract(2, 5, kTests, 1, 1);
  const std::vector<std::string> expected = {
      kWriterRule,
      " WELL DATA",
      " type name       : Depth,P1Az,C1,C2",
      " type id         :    100",
      " input file name : A12.txt",
      " output file name: well.all.out.txt",
      " title           : Well A12 caliper",
      " nb of variables :      2",
      " nb of data      :      5",
      kWriterRule,
      " EXTRACTION PARAMETERS",
      kWriterRule,
      " Test value               =      1",
      " 1st  searched line       =      2",
      " last searched line       =      5",
      " Total number of data     =      5",
      " Number of searched data  =      4",
      " Number of extracted data =      2",
      kWriterRule,
      " 'Well A12 caliper'",
      " 'Depth           '\t'C1              '\t",
      data_line("12.0000", "202.0000"),
      data_line("13.0000", "203.0000"),
  };
  EXPECT_EQ(file_lines("well.all.out.txt"), expected);
  EXPECT_TRUE(lines_in_order(
      lines(), {kMenuHead, " WRITING COMPLETED", " OUTPUT FILE: well.all.out.txt", " NUMBER OF SAVED COLUMNS =      2",
                " NUMBER OF LINES:", "   SAVED                 =      2", "   IN SEARCH INTERVAL    =      4",
                "   IN FULL DATA SET      =      5", "   IN ARRAY SIZE         =  15000",
                " OUTPUT FILE well.all.out.txt CLOSED"}));

  ASSERT_EQ(read_back("well.all.out.txt", 21, 20, 21), 0);
  EXPECT_EQ(back_lines, 2);
  EXPECT_EQ(back(1, 1), 12.0f);
  EXPECT_EQ(back(2, 2), 203.0f);
}

// The search interval decides which records are looked at; the block and
// the report count the same records.
TEST_F(ExtractionWriterTest, SearchIntervalAndCounts) {
  struct Case {
    int i1, i2, itest;
    std::string searched, extracted;  // the counts in their 6 columns
    std::vector<std::string> data;
  };
  const Case cases[] = {
      {1, 5, 1, "     5", "     3",
       {data_line("10.0000", "200.0000"), data_line("12.0000", "202.0000"), data_line("13.0000", "203.0000")}},
      {1, 5, 0, "     5", "     2", {data_line("11.0000", "201.0000"), data_line("14.0000", "204.0000")}},
      {4, 2, 1, "    -1", "     0", {}},
      {2, 2, 1, "     1", "     0", {}},
  };
  ihdt = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.i1) + ".." + std::to_string(c.i2) + " test " + std::to_string(c.itest));
    fresh_output();
    clear_output();
    extract(c.i1, c.i2, kTests, c.itest, 1);
    auto file = file_lines("well.all.out.txt");
    ASSERT_EQ(file.size(), 21u + c.data.size());
    EXPECT_EQ(file[16], " Number of searched data  = " + c.searched);
    EXPECT_EQ(file[17], " Number of extracted data = " + c.extracted);
    EXPECT_EQ(std::vector<std::string>(file.begin() + 21, file.end()), c.data);
    EXPECT_TRUE(lines_in_order(lines(), {"   SAVED                 = " + c.extracted,
                                         "   IN SEARCH INTERVAL    = " + c.searched}));
  }
}

// Header kind 2: the run stamp after a rule, then the lines of kind 3, so
// one rule only between the stamp and the data description.
TEST_F(ExtractionWriterTest, RunStampBeforeTheExtractionHeader) {
  ihdt = 2;
  extract(1, 5, kTests, 1, 1);
  auto file = file_lines("well.all.out.txt");
  ASSERT_EQ(file.size(), 20u + kStampLines + 2 + 3);
  EXPECT_EQ(file[0], kWriterRule);
  EXPECT_TRUE(matches_mask(file[1], kRunMask)) << file[1];
  EXPECT_EQ(file[kStampLines], " Subroutine 1 : logplot2 v23.0 on 2020-11-08");
  EXPECT_EQ(file[kStampLines + 1], kWriterRule);
  EXPECT_EQ(file[kStampLines + 2], " WELL DATA");
  EXPECT_EQ(file[kStampLines + 11], " EXTRACTION PARAMETERS");
  EXPECT_EQ(file[20 + kStampLines], " 'Well A12 caliper'");
  EXPECT_EQ(runinfo3com.RUNINFOCODE, 2);
}

// Header kinds 0 and 4 come back as 2; the messages have 6-column numbers.
TEST_F(ExtractionWriterTest, HeaderKindOutOfRangeIsReset) {
  struct Case {
    int header;
    std::string line;
  };
  for (const Case& c : {Case{0, " ihdtouta =      0"}, Case{4, " ihdtouta =      4"}}) {
    SCOPED_TRACE(c.header);
    fresh_output();
    clear_output();
    ihdt = c.header;
    ioca = 9;
    extract(1, 5, kTests, 1, 1);
    EXPECT_EQ(ihdt, 2);
    EXPECT_EQ(ioca, 1);
    EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kName), " file managment pb", " ioca     =      9",
                                         " not in [0,3]", " ==> RESET TO", " ioca     =      1",
                                         error_name_line(kName), " format pb", c.line, " not in [1,3]",
                                         " ==> RESET TO", " ihdtouta =      2"}));
  }
}

// The menu shows the extraction criteria first; every item line ends in
// column 42, and 23 chooses header kind 3.
TEST_F(ExtractionWriterTest, MenuWithTheExtractionCriteria) {
  ioca = 3;
  input("23\n99\n");
  extract(2, 5, kTests, 1, 0);
  EXPECT_EQ(ihdt, 3);
  const std::string dashes = " " + std::string(21, '-');
  EXPECT_TRUE(lines_in_order(
      lines(),
      {kMenuHead,
       kWriterRule,
       " EXTRACTION CRITERIA",
       kWriterRule,
       " 1st   line:      2",
       " last  line:      5",
       " total line:      5",
       " test value:      1",
       kWriterRule,
       kWriterRule,
       " CURRENT FILE MANAGEMENT",
       kWriterRule,
       " index:      3",
       " unit :     55",
       " name : " + path("well.all.out.txt"),
       kWriterRule,
       " CURRENT FORMAT",
       kWriterRule,
       " name : f15.4,tab   ",
       " index:      1",
       dashes,
       " modify format:",
       " Format............................Command",
       " f15.4,tab   ...........................11",
       " f15.4,space ...........................12",
       kWriterRule,
       " CURRENT HEADER",
       kWriterRule,
       " name : Standard header: Title +Col names ",
       " index:      1",
       dashes,
       " modify header:",
       " Header............................Command",
       " Standard header: Title +Col names .....21",
       " Prog +Data +Extraction +Std header.....22",
       " Data +Extraction +Std header      .....23",
       kWriterRule,
       " SET UP IS OK, WRITE & EXIT ............90",
       " EXIT WITHOUT WRITING ..................99",
       " Enter your choice",
       " name : Data +Extraction +Std header      ",
       " index:      3",
       " Enter your choice"}));
  EXPECT_FALSE(unit_connected(kOut));
}

// As the caliper test log uses it: the caller has opened the extraction
// file and written its own header; the records go after it and the file is
// closed, or, when the user leaves the menu, it stays open with the
// caller's header only.
TEST_F(ExtractionWriterTest, CallersExtractionFile) {
  struct Case {
    std::string answer;
    bool written;
  };
  for (const Case& c : {Case{"\n", true}, Case{"99\n", false}}) {
    SCOPED_TRACE(c.answer);
    std::filesystem::remove(path("A12_extr_ase.txt"));
    clear_output();
    ASSERT_EQ(unit_open(kOut, path("A12_extr_ase.txt"), FileStatus::New, FileAction::Write), IOSTAT_OK);
    unit_write_line(kOut, " ASE output");
    outfile = blank_padded("A12_extr_ase.txt", 80);
    ioca = 3, ifmt = 1, ihdt = 3;
    input(c.answer);
    extract(1, 5, kTests, 1, 0);
    EXPECT_EQ(unit_connected(kOut), !c.written);
    unit_close(kOut);
    auto file = file_lines("A12_extr_ase.txt");
    EXPECT_EQ(file[0], " ASE output");
    EXPECT_EQ(file.size(), c.written ? 1u + 21 + 3 : 1u);
    if (c.written) {
      EXPECT_TRUE(lines_in_order(lines(), {kMenuHead, " is already opened", " ==>  data will be appended to it",
                                           " OUTPUT FILE A12_extr_ase.txt CLOSED"}));
    }
  }
}

}  // namespace
