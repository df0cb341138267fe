/*
 * Tests drive the well data reader readwell2 through its command menu with scripted console
 * answers, then check the transcript and the welldat block it fills. Each test starts from the
 * fixture's cleared records, with the type table as start-up leaves it and readwell2(5) already
 * run, and with the transcript emptied. read_as scripts a whole read: command 100, the type id, 99
 * to leave the type menu, 1000 to read, the file path, the reader defaults and a final 99. The
 * cases cover each type's columns, a repeated read, leaving without reading, type NONE, an unknown
 * command, a file with no data lines and the line capacity.
 */
#include <vector>

#include "well_fixture.h"

namespace {

// The padded routine name, used both in the header line and in the warning name lines.
const std::string kReadwell = "readwell   ";
const std::string kHead = submenu_line(kReadwell, " v5.1", "2019-07-26");

// Answers that take the reader's defaults after the file name: header
// set-up, column choice, "READ AND EXIT".
const std::string kReaderDefaults = "\n\n\n";

class WellInputTest : public WellTest {
 protected:
  void SetUp() override {
    WellTest::SetUp();
    start_types();
    // Start-up of the reader after the types are set up, so every test begins with the standard
    // header layout in readwell_memory.
    readwell2(5);
    clear_output();
  }
  // The menu answers that choose a type and read the file, then leave.
  static std::string read_as(int id, const std::string& path) {
    // Answers for the type menu and the reader in the order they are asked; the last 99 leaves the
    // main menu.
    return "100\n" + std::to_string(id) + "\n99\n1000\n" + path + "\n" + kReaderDefaults + "99\n";
  }
  // line and var are 1-based; JCOL maps a variable to its storage column in RWD1.
  static float value(int line, int var) { return welldat.RWD1(line, welldat.JCOL(var)); }
};

const std::string kWell100 =
    " 'Well A12 caliper'\n"
    " 'Depth'\t'P1Az'\t'C1'\t'C2'\n"
    " 1200.0000\t15.0000\t25.1000\t25.3000\n"
    " 1200.1524\t350.5000\t27.8000\t25.0000\n"
    " 1200.3048\t-2.2500\t25.0000\t31.2000\n";

TEST_F(WellInputTest, StartUpSetsTheStandardHeaderLayout) {
  // The fixture already ran start-up, so the reader memory is cleared to check what code 4 alone
  // writes and sets.
  readwell_clear();
  readwell2(4);
  EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule, kHead, kAtDoubleRule, " INITIALIZING WELL DATA INPUT"}));
  const ReadwellMemory& m = readwell_memory;
  EXPECT_EQ((std::vector<int>{m.ndisp, m.iskip, m.ititle, m.iheader}), (std::vector<int>{4, 2, 1, 2}));
}

TEST_F(WellInputTest, FirstMenuShowsNoneLoadedAndType200ReadyToRead) {
  input("99\n");
  // With no type loaded, 99 leaves at once; the menu still offers type 200 as the default.
  readwell2(2);
  EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule,
                                               kHead,
                                               kAtDoubleRule,
                                               kDashRule,
                                               " CURRENTLY LOADED WELL DATA TYPE",
                                               kDashRule,
                                               " Type name    : NONE",
                                               " Type ID      :   0",
                                               " Type index   :   0",
                                               " Maximum index:   5",
                                               " Currently stored      0 data",
                                               kDashRule,
                                               " DATA TYPE",
                                               kDashRule,
                                               " CURRENT DEFAULT TYPE:",
                                               " Type name    : Depth,P1Az,C1,C2,RB,DEVI,HAZI",
                                               " Type ID      : 200",
                                               " Type index   :   3",
                                               " Maximum index:   5",
                                               " Can read at most  15000 data lines",
                                               " - - - - - - - - - - - - - - - - - - - - -",
                                               " CHANGE TYPE ..........................100",
                                               kDashRule,
                                               " TYPE OK => READ FILE ................1000",
                                               " EXIT ..................................99",
                                               kAtRule,
                                               kDots,
                                               " Enter command",
                                               " New value =            99",
                                               kDots}));
  // Showing the menu loads nothing: the type index stays 0.
  EXPECT_EQ(welldat.ITYPWD, 0);
}

TEST_F(WellInputTest, EachTypeReadsItsVariablesFromTheFile) {
  struct Case {
    int id;
    std::string text;
    std::string title;
    std::string prompt;  // the file question, with the type's label
    int nvar;
    std::vector<float> line2;  // the variables of data line 2
    std::vector<std::string> names;
    // Whether the depth and P1Az range report is expected; the single-caliper type expects no
    // count line.
    bool report;
  };
  // Types 200 and 210 expect the same prompt text, so the prompt alone cannot tell those two
  // apart.
  const Case cases[] = {
      {100, kWell100, "Well A12 caliper", " Enter Depth,P1Az,C1,C2 data inp file name", 4,
       {1200.1524f, 350.5f, 27.8f, 25.0f}, {"Depth", "P1Az", "C1", "C2"}, true},
      {110,
       " 'Well A12 with AzCmax'\n 'Depth' 'P1Az' 'C1' 'C2' 'AzCmax'\n 1200.0 15.0 25.1 25.3 105.0\n"
       " 1200.1524 350.5 27.8 25.0 350.5\n 1200.3048 -2.25 25.0 31.2 87.75\n",
       "Well A12 with AzCmax",
       " Enter Depth,P1Az,C1,C2,AzCmax d file name", 5, {1200.1524f, 350.5f, 27.8f, 25.0f, 350.5f},
       {"Depth", "P1Az", "C1", "C2", "AzCmax"}, true},
      {200,
       " 'Deviated well B3'\n 'DEPT' 'P1AZ' 'CAL1' 'CAL2' 'RB' 'DEVI' 'HAZI'\n"
       " 1200.0 15.0 25.1 25.3 40.0 12.5 300.0\n 1200.1524 350.5 27.8 25.0 20.5 12.5 300.25\n"
       " 1200.3048 -2.25 25.0 31.2 15.0 12.75 300.5\n",
       "Deviated well B3",
       " Enter Depth,P1Az,C1,C2,RB,DEVI, file name", 7, {1200.1524f, 350.5f, 27.8f, 25.0f, 20.5f, 12.5f, 300.25f},
       {"DEPT", "P1AZ", "CAL1", "CAL2", "RB", "DEVI", "HAZI"}, true},
      {210,
       " 'Deviated well B3, AzCmax'\n 'Depth' 'P1Az' 'C1' 'C2' 'RB' 'DEVI' 'HAZI' 'AzCmax'\n"
       " 1200.0 15.0 25.1 25.3 40.0 12.5 300.0 105.0\n 1200.1524 350.5 27.8 25.0 20.5 12.5 300.25 350.5\n"
       " 1200.3048 -2.25 25.0 31.2 15.0 12.75 300.5 87.75\n",
       "Deviated well B3, AzCmax",
       " Enter Depth,P1Az,C1,C2,RB,DEVI, file name", 8,
       {1200.1524f, 350.5f, 27.8f, 25.0f, 20.5f, 12.5f, 300.25f, 350.5f},
       {"Depth", "P1Az", "C1", "C2", "RB", "DEVI", "HAZI", "AzCmax"}, true},
      {300, " 'Single caliper'\n 'Depth' 'CAL'\n 812.5 21.6\n 812.75 22.4\n 813.0 21.9\n", "Single caliper",
       " Enter Depth,CAL data input file name", 2, {812.75f, 22.4f}, {"Depth", "CAL"}, false},
  };
  for (const auto& c : cases) {
    // Data and types are reset for each case so that nothing from the previous read carries over.
    welldat_clear();
    start_types();
    // File columns that a previous read left changed.
    for (int k = 1; k <= 10; ++k) welldat.JFCOL(k) = 11 - k;
    clear_output();
    const std::string name = "well" + std::to_string(c.id) + ".txt";
    input(read_as(c.id, write_file(name, c.text)));
    readwell2(2);
    const Welldat& w = welldat;
    auto l = lines();
    // IDTYPWD at index ITYPWD gives the id of the loaded type.
    EXPECT_EQ(w.IDTYPWD(w.ITYPWD), c.id);
    EXPECT_EQ(count_line(l, c.prompt), 1) << c.id;
    // Every case file has three data lines.
    EXPECT_EQ(w.NWD, 3) << c.id;
    EXPECT_EQ(w.NVARWD, c.nvar) << c.id;
    EXPECT_EQ(w.NCOLWD, c.nvar) << c.id;
    EXPECT_EQ(w.FILEWD, text(name, 80)) << c.id;
    EXPECT_EQ(w.TITLEWD, text(c.title, 80)) << c.id;
    for (int k = 1; k <= c.nvar; ++k) {
      // The read sets the file columns back to 1 to n, whatever earlier values JFCOL held.
      EXPECT_EQ(w.JFCOL(k), k) << c.id;
      EXPECT_EQ(value(2, k), c.line2[static_cast<std::size_t>(k - 1)]) << c.id << " variable " << k;
      EXPECT_EQ(w.NAMCOL(k), text(c.names[static_cast<std::size_t>(k - 1)], 16)) << c.id << " column " << k;
    }
    // All reporting cases share the depth and P1Az values, so one expected report serves them all.
    const std::vector<std::string> report = {kDashRule,
                                             " Number of read data =       3",
                                             kDashRule,
                                             " | Variable | Minimum | | Maximum |",
                                             " | Depth    | 1200.00 | | 1200.30 |",
                                             " | P1Az     |   -2.25 | |  350.50 |",
                                             kDashRule};
    if (c.report) {
      EXPECT_TRUE(lines_in_order(l, report)) << c.id;
    } else {
      EXPECT_EQ(count_line(l, " Number of read data =       3"), 0) << c.id;
    }
  }
}

TEST_F(WellInputTest, ReadingTheTypeInForceAgainReplacesItsData) {
  input(read_as(100, write_file("a.txt", kWell100)));
  readwell2(2);
  ASSERT_EQ(welldat.NWD, 3);
  clear_output();
  const std::string b = write_file("b.txt", " 'Well B'\n 'Depth' 'P1Az' 'C1' 'C2'\n 5 6 7 8\n 9 10 11 12\n");
  // Command 1000 directly, without 100: the type in force is read again from the new file.
  input("1000\n" + b + "\n" + kReaderDefaults + "99\n");
  readwell2(2);
  EXPECT_EQ(welldat.NWD, 2);
  EXPECT_EQ(value(2, 4), 12.0f);
  EXPECT_EQ(welldat.FILEWD, text("b.txt", 80));
  // The data type menu was not shown: the type in force is the one read.
  EXPECT_EQ(count_line(lines(), " SELECT DATA TYPE:"), 0);
  EXPECT_TRUE(lines_in_order(lines(), {" Type ID      : 100", " CURRENT DEFAULT TYPE:", " Type ID      : 100",
                                       " Enter Depth,P1Az,C1,C2 data inp file name"}));
}

TEST_F(WellInputTest, LeavingTheReaderResetsTheDataToNone) {
  input(read_as(100, write_file("a.txt", kWell100)));
  readwell2(2);
  ASSERT_EQ(welldat.NWD, 3);
  clear_output();
  // 110 chosen, then the reader's "EXIT WITHOUT READING".
  input("100\n110\n99\n1000\n" + path("a.txt") + "\n\n\n99\n99\n");
  readwell2(2);
  const Welldat& w = welldat;
  // Leaving the reader without reading resets everything to NONE, including the file name and the
  // title.
  EXPECT_EQ(w.ITYPWD, 0);
  EXPECT_EQ(w.NWD, 0);
  EXPECT_EQ(w.NVARWD, 0);
  EXPECT_EQ(w.FILEWD, text("none", 80));
  EXPECT_EQ(w.TITLEWD, text("none", 80));
  EXPECT_TRUE(lines_in_order(lines(), {" EXITING WITHOUT READING DATA FILE", kSlashRule,
                                       warning_name_line(kReadwell), " INPUT FILE HAS NOT BEEN READ",
                                       " ====> DATA RESET TO NONE", kSlashRule, kHead, " Type name    : NONE",
                                       " Currently stored      0 data", " CURRENT DEFAULT TYPE:",
                                       " Type name    : Depth,P1Az,C1,C2,AzCmax", " Type ID      : 110"}));
}

TEST_F(WellInputTest, NoneIsNotRead) {
  input(read_as(100, write_file("a.txt", kWell100)));
  readwell2(2);
  clear_output();
  // 0 is accepted in the type menu although it is not listed.
  input("100\n0\n99\n1000\n99\n");
  readwell2(2);
  // The earlier type 100 data stay in place because NONE has no variable to read.
  EXPECT_EQ(welldat.IDTYPWD(welldat.ITYPWD), 100);
  EXPECT_EQ(welldat.NWD, 3);
  auto l = lines();
  // The reader is never opened for NONE.
  EXPECT_EQ(count_line(l, " OPENING NONE data input FILE"), 0);
  EXPECT_TRUE(lines_in_order(l, {" Type name    : NONE", " Enter command", " New value =          1000", kSlashRule,
                                 warning_name_line(kReadwell), " NO VARIABLE TO READ FOR DATA TYPE NONE",
                                 " ==> BACK TO MENU WITHOUT ACTION", kSlashRule, kHead}));
}

TEST_F(WellInputTest, AnUnknownCommandShowsTheMenuAgain) {
  input("5\n99\n");
  // Command 5 is unknown, so the warning is followed by a second menu display, and 99 then leaves.
  readwell2(0);
  auto l = lines();
  EXPECT_EQ(count_line(l, kHead), 2);
  EXPECT_TRUE(lines_in_order(l, {" New value =             5", kSlashRule, warning_name_line(kReadwell),
                                 " UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION", kSlashRule, kHead}));
  // No type is loaded by the rejected command.
  EXPECT_EQ(welldat.ITYPWD, 0);
}

TEST_F(WellInputTest, AFileWithoutDataLinesGivesEmptyRanges) {
  // Two lines only: the header display must show no more than two.
  readwell_memory.ndisp = 2;
  input(read_as(100, write_file("empty.txt", " 'No data'\n 'Depth' 'P1Az' 'C1' 'C2'\n")));
  readwell2(2);
  // No data lines are read, but the type is still recorded as loaded.
  EXPECT_EQ(welldat.NWD, 0);
  EXPECT_EQ(welldat.IDTYPWD(welldat.ITYPWD), 100);
  // With no data the ranges have no values and are printed as asterisks.
  EXPECT_TRUE(lines_in_order(lines(), {" Number of read data =       0", " | Variable | Minimum | | Maximum |",
                                       " | Depth    | ******* | | ******* |", " | P1Az     | ******* | | ******* |"}));
  // Reading does not change the header display count that was set before.
  EXPECT_EQ(readwell_memory.ndisp, 2);
}

TEST_F(WellInputTest, ReadingStopsAtTheCapacity) {
  std::string text = " 'Long log'\n 'Depth' 'P1Az' 'C1' 'C2'\n";
  // One line more than the 15000 the type can hold; each line's depth is its line number.
  for (int i = 1; i <= 15001; ++i) text += std::to_string(i) + " 45 25.5 26.5\n";
  input(read_as(100, write_file("long.txt", text)));
  readwell2(2);
  EXPECT_EQ(welldat.NWD, 15000);
  // The last stored line is the 15000th of the file, so the extra line was dropped.
  EXPECT_EQ(value(15000, 1), 15000.0f);
  // The range field is seven characters wide, as "   1.00" shows, so a maximum of 15000.00 does
  // not fit and prints as asterisks.
  EXPECT_TRUE(lines_in_order(lines(), {" The array size has been reached", " ==> the data may not have been fully read",
                                       " Number of read data =   15000", " | Depth    |    1.00 | | ******* |"}));
}

}  // namespace
