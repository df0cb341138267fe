// The extraction files of commands 333 and 335: their 18 blocks, the rows
// of the passing lines read back through the column reader, the writer's
// menu left without writing, a second export under a name in use, a unit
// already open, and a file that does not take its lines.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "columns/columns.h"
#include "console/units.h"
#include "support/temp_folder.h"
#include "test_log_fixture.h"
#include "testlog/testlog.h"

namespace {

namespace fs = std::filesystem;

const std::string kRule = kRule43;

// The test log's page in a folder of its own, the working folder of the
// test, where the extraction files are created under their default names.
class ExtractionTest : public TestLogPage<DrawingTest> {
 protected:
  void TearDown() override {
    units_close_all();
    TestLogPage<DrawingTest>::TearDown();
  }
  // Five lines of the data file "  abc" (blanks around the name): lines 2
  // and 4 of C-size code c with DC and RB flags set, the others failing
  // the global tests of both families.
  void prepare_abc(int c = 50) {
    prepare({coded(20, 110, 1, 1), coded(40, c, 1, 1), coded(60, 60, 0, 1), coded(80, c, 1, 1), coded(100, 90, 1, 0)});
    welldat.FILEWD = padded("  abc", 80);
    welldat.TITLEWD = padded("Test well", 80);
  }
  static std::vector<std::string> file(const std::string& name) {
    std::vector<std::string> lines;
    std::ifstream in(name, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static bool exists(const std::string& name) { return fs::exists(name); }

  WorkingFolder folder_;
};

// The parameter block of the default borehole parameters.
const std::vector<std::string> kParameters = {
    " Ztop             =      0.000", " Zbot             =   1000.000", " Bit Size         =     25.083",
    " C1sat            =     37.000", " C2sat            =     37.000", " Cdiff            =      2.900",
    " C-BS mini        =     -1.000", " C-BS maxi        =      1.000", " RBCmax threshold =     10.000",
};

// A row of the type 210 fixture line: depth, P1Az 0, C1 25, C2 22, RB 10,
// DEVI 30, HAZI 40 and AzCmax, each in f15.4 followed by a TAB.
std::string row(const char* depth, const char* azcmax) {
  std::string r = " ";
  for (const char* v : {depth, "0.0000", "25.0000", "22.0000", "10.0000", "30.0000", "40.0000", azcmax})
    r += std::string(15 - std::string(v).size(), ' ') + v + "\t";
  return r;
}

const std::string kNames =
    " 'Depth           '\t'P1Az            '\t'C1              '\t'C2              '\t'RB              '\t"
    "'DEVI            '\t'HAZI            '\t'AzCmax          '\t";

// Blocks 3 to 17 of a file of the family (label, file, title) over the
// five lines, extracted lines counted.
std::vector<std::string> blocks_3_to_17(const char* label, const char* file, const char* title, int extracted) {
  std::vector<std::string> b = {kRule, std::string(" ") + label, kRule, " BOREHOLE GEOMETRY PARAMETERS", kRule};
  b.insert(b.end(), kParameters.begin(), kParameters.end());
  const std::vector<std::string> rest = {
      kRule,
      " WELL DATA",
      " type name       : Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax",
      " type id         :    210",
      " input file name : abc",
      std::string(" output file name: ") + file,
      std::string(" title           : ") + title,
      " nb of variables :      8",
      " nb of data      :      5",
      kRule,
      " EXTRACTION PARAMETERS",
      kRule,
      " Test value               =      1",
      " 1st  searched line       =      1",
      " last searched line       =      5",
      " Total number of data     =      5",
      " Number of searched data  =      5",
      " Number of extracted data = " + fmt("(i6)", {extracted}),
      kRule,
      std::string(" '") + title + "'",
      kNames};
  b.insert(b.end(), rest.begin(), rest.end());
  return b;
}

// The file from block 3 on: the run stamp of block 2 lies between the
// first rule and the rule before the family's label.
std::vector<std::string> from_block_3(const std::vector<std::string>& lines, const char* label) {
  auto at = std::find(lines.begin(), lines.end(), std::string(" ") + label);
  if (at == lines.begin() || at == lines.end()) return {"<no label " + std::string(label) + ">"};
  return {at - 1, lines.end()};
}

// 333 and 335 under their default names, written at once (90): every
// block in order, the rows of lines 2 and 4, the name kept in FILEOUTWD.
TEST_F(ExtractionTest, EighteenBlocksOfEachFamily) {
  struct Case {
    int cmd;
    const char *file, *label, *title;
  };
  const Case cases[] = {{333, "abc_extr_ase.txt", "ASE output", "abc_extracted_ASE"},
                        {335, "abc_extr_ade.txt", "ADE output", "abc_extracted_ADE"}};
  for (const Case& c : cases) {
    prepare_abc(c.cmd == 333 ? 60 : 100);
    input("\n90\n");  // the default name, then write
    plot(1, 5, true, c.cmd);
    ASSERT_TRUE(exists(c.file)) << c.cmd;
    std::vector<std::string> lines = file(c.file);
    ASSERT_GE(lines.size(), 3u) << c.cmd;
    EXPECT_EQ(lines[0], kRule) << c.cmd;
    EXPECT_TRUE(lines[1].starts_with(" Run on ")) << c.cmd;
    std::vector<std::string> expected = blocks_3_to_17(c.label, c.file, c.title, 2);
    expected.push_back(row("100.1000", "40.0000"));
    expected.push_back(row("100.3000", "80.0000"));
    EXPECT_EQ(from_block_3(lines, c.label), expected) << c.cmd;
    EXPECT_EQ(welldat.FILEOUTWD, padded(c.file, 80)) << c.cmd;
    EXPECT_FALSE(unit_connected(55)) << c.cmd;
    EXPECT_TRUE(lines_in_order(this->lines(), {" Enter " + std::string(c.label) + " file name",
                                               " Default = " + std::string(c.file), " WRITING COMPLETED"}))
        << output();
    fs::remove(c.file);
  }
}

// The rows read back through the column reader, the lines before them as
// header: depth from file column 1, AzCmax from file column 8.
TEST_F(ExtractionTest, RowsReadBackThroughTheColumnReader) {
  prepare_abc();
  input("\n90\n");
  plot(1, 5, true, 333);
  const std::vector<std::string> lines = file("abc_extr_ase.txt");
  const int rows = 2;
  int iheader = static_cast<int>(lines.size()) - rows, ititle = iheader - 1, iskip = iheader, ndisp = 4;
  auto data = std::make_unique<FArray2<float, 15000, 15>>();
  std::string title(45, ' '), name = padded("abc_extr_ase.txt", 45);
  std::vector<int> jcol = {9, 10}, jfcol = {8, 1};
  std::vector<std::string> names = {padded("AzCmax_BO", 20), padded("Depth", 20)}, colnames(15, std::string(20, ' '));
  int ierr = -1, nvar = 2, nline = 0, ncol = 0;
  readreal6(ierr, title, name, padded("Selected BO", 12), 56, ndisp, iskip, ititle, iheader, jcol, jfcol, names, nvar,
            2, *data, colnames, nline, ncol, 1, 1);
  ASSERT_EQ(ierr, 0) << output();
  EXPECT_EQ(trimmed(title), "abc_extracted_ASE");
  ASSERT_EQ(nline, rows);
  EXPECT_FLOAT_EQ((*data)(1, 10), 100.1f);
  EXPECT_FLOAT_EQ((*data)(1, 9), 40.0f);
  EXPECT_FLOAT_EQ((*data)(2, 10), 100.3f);
  EXPECT_FLOAT_EQ((*data)(2, 9), 80.0f);
}

// No line passes: blocks 1 to 17, no row; a type without RB writes no
// file and asks nothing.
TEST_F(ExtractionTest, NoPassingLineAndNoRb) {
  prepare_abc(80);
  input("\n90\n");
  plot(1, 5, true, 333);
  EXPECT_EQ(from_block_3(file("abc_extr_ase.txt"), "ASE output"),
            blocks_3_to_17("ASE output", "abc_extr_ase.txt", "abc_extracted_ASE", 0));
  EXPECT_TRUE(lines_in_order(lines(), {" Number of retained data =       0", " WRITING COMPLETED"}));

  fs::remove("abc_extr_ase.txt");
  prepare_abc();
  input("");
  plot(1, 5, false, 333);
  EXPECT_TRUE(fs::is_empty(folder_.path()));
  EXPECT_EQ(output().find("file name"), std::string::npos);
  EXPECT_EQ(drawn_frames(calls()), (std::vector<DrawnFrame>{{5, "ASE DC&C OK", false}, {4, "DC>2.9", false}}));
}

// 333 and 335 draw the tracks of 332 and 334, the export between the
// global track and the DC track.
TEST_F(ExtractionTest, TracksAroundTheExport) {
  for (int cmd : {333, 335}) {
    prepare_abc();
    input("\n90\n");
    plot(1, 5, true, cmd);
    const char* family = cmd == 333 ? "ASE" : "ADE";
    const std::string global = std::string(family) + " DC&C&RB OK";
    EXPECT_EQ(drawn_frames(calls()), (std::vector<DrawnFrame>{{5, std::string(family) + " DC&C OK", false},
                                                              {6, global, true},
                                                              {4, "DC>2.9", false}}))
        << cmd;
    EXPECT_TRUE(lines_in_order(lines(), {" " + std::string(family) + " global test 3 OK: DC & CSize & RB",
                                         " WRITING COMPLETED", " |DC| Positive test"}))
        << cmd;
  }
}

// Leaving the writer's menu with 99: the file keeps blocks 1 to 8 and is
// closed, so that the full output that follows goes into a file of its own.
TEST_F(ExtractionTest, WriterLeftWithoutWriting) {
  prepare_abc();
  input("\n99\n");
  plot(1, 5, true, 333);
  EXPECT_FALSE(unit_connected(55));
  std::vector<std::string> header = file("abc_extr_ase.txt");
  std::vector<std::string> expected = {kRule, " ASE output", kRule, " BOREHOLE GEOMETRY PARAMETERS", kRule};
  expected.insert(expected.end(), kParameters.begin(), kParameters.end());
  EXPECT_EQ(from_block_3(header, "ASE output"), expected);
  EXPECT_TRUE(lines_in_order(lines(), {" OUTPUT FILE abc_extr_ase.txt CLOSED WITHOUT DATA", " |DC| Positive test"}));
  EXPECT_EQ(welldat.FILEOUTWD, padded("abc_extr_ase.txt", 80));

  clear_output();
  input("90\n\n");
  write_full_output();
  EXPECT_EQ(file("abc_extr_ase.txt"), header);
  EXPECT_TRUE(exists("abc.all.out.txt"));
  EXPECT_EQ(output().find("is already opened"), std::string::npos);
}

// A second export under the default name: the file exists, so the name is
// asked again; the first file stays as it was.
TEST_F(ExtractionTest, SecondExportUnderANameInUse) {
  prepare_abc();
  input("\n90\n");
  plot(1, 5, true, 333);
  const std::vector<std::string> first = file("abc_extr_ase.txt");
  clear_output();
  input("\nsecond.txt\n90\n");
  plot(1, 5, true, 333);
  EXPECT_TRUE(lines_in_order(lines(), {" COULD NOT OPEN ASE output FILE", " ==> FILE EXISTS", " ===> RETRYING",
                                       " Enter ASE output file name", " WRITING COMPLETED"}))
      << output();
  EXPECT_EQ(file("abc_extr_ase.txt"), first);
  EXPECT_EQ(from_block_3(file("second.txt"), "ASE output").back(), row("100.3000", "80.0000"));
  EXPECT_EQ(welldat.FILEOUTWD, padded("second.txt", 80));
}

// Unit 55 open already: the user is told which file, the blocks follow
// what it holds, and the file is closed after writing.
TEST_F(ExtractionTest, UnitAlreadyOpen) {
  prepare_abc();
  ASSERT_EQ(unit_open(55, "held.txt", FileStatus::New, FileAction::Write), IOSTAT_OK);
  unit_write_line(55, " held line");
  input("90\n");
  plot(1, 5, true, 333);
  EXPECT_TRUE(lines_in_order(lines(), {submenu_line("beginexfile", " v1.0", "2018-12-12"), " output file status:",
                                       " file name: " + padded("held.txt", 80), " unit     :     55",
                                       " is already opened", " ==>  data will be appended to it", kAtRule}))
      << output();
  std::vector<std::string> held = file("held.txt");
  ASSERT_GE(held.size(), 2u);
  EXPECT_EQ(held[0], " held line");
  EXPECT_EQ(held[1], kRule);
  EXPECT_EQ(held.back(), row("100.3000", "80.0000"));
  EXPECT_FALSE(unit_connected(55));
  EXPECT_FALSE(exists("abc_extr_ase.txt"));
}

// A file that does not take its lines (a full device): the failure is
// reported, never a completed writing, and the file is closed.
TEST_F(ExtractionTest, WriteFailureIsReported) {
  if (!exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  prepare_abc();
  ASSERT_EQ(unit_open(55, "/dev/full", FileStatus::Unknown, FileAction::Write), IOSTAT_OK);
  input("90\n");
  plot(1, 5, true, 333);
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("writextreal1"), " WRITE FAILED", " OUTPUT FILE: full",
                                       " ==> THE FILE IS INCOMPLETE", " ==> NO LINE COUNTS AS SAVED",
                                       " OUTPUT FILE full CLOSED"}))
      << output();
  EXPECT_EQ(output().find("WRITING COMPLETED"), std::string::npos);
  EXPECT_FALSE(unit_connected(55));
}

// The example log over the window of the example session: the rows of the
// ASE file are the lines of the window that pass the global ASE test,
// counted from their codes.
TEST_F(ExtractionTest, ExampleLogRowsAreThePassingLines) {
  LogCall call = example_log_page();
  welldat.FILEWD = padded("well_type210.txt", 80);
  std::vector<float> depths;
  for (int i = call.i1; i <= call.i2; ++i) {
    int c = welldat.IWD1(i, kCsize);
    if (welldat.IWD1(i, kDc) != 0 && welldat.IWD1(i, kRb) != 0 && (c == 50 || c == 60 || c == 70))
      depths.push_back(welldat.RWD1(i, 1));
  }
  input("\n90\n");
  log_azcm_tst_plot(kFlag, kCsize, kDc, kRb, call.i1, call.i2, call.n, call.JC, true, 333);
  std::vector<std::string> lines = file("well_type210.txt_extr_ase.txt");
  auto names = std::find(lines.begin(), lines.end(), kNames);
  ASSERT_NE(names, lines.end());
  std::vector<std::string> rows(names + 1, lines.end());
  ASSERT_EQ(rows.size(), depths.size());
  EXPECT_GT(depths.size(), 100u);
  for (std::size_t k = 0; k < rows.size(); ++k)
    EXPECT_EQ(rows[k].substr(0, 16), " " + fmt("(f15.4)", {depths[k]})) << k;
  EXPECT_TRUE(lines_in_order(lines, {" Number of extracted data = " + fmt("(i6)", {static_cast<int>(depths.size())})}));
}

}  // namespace
