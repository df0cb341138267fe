/*
 * Exercises wdtype, which keeps the table of well data types and sets the current one from an
 * identifier, through each call code the tests use. Code 5 fills the table and sets NONE. Code 1
 * sets a type. Code 3 sets the current type again. Code 11 appends AzCmax. Codes 0, 2, 4 and 10
 * run a dialogue, and all other codes are refused. Each case starts from welldat_clear and
 * start_types, picks a type with set_type and fakes a read with load, so the data a call keeps or
 * drops can be checked against known values.
 */
#include <vector>

#include "well_fixture.h"

namespace {

// The routine name as it stands, padded, in its submenu head and in the name line of its error
// frames.
const std::string kWdtype = "wdtype     ";
// The head line wdtype prints; its presence tells whether a start-up or dialogue frame was
// written.
const std::string kHead = submenu_line(kWdtype, " v2.1", "2019-07-26");

class WellTypesTest : public WellTest {
 protected:
  // Pretends that a file of the current type was read.
  static void load(int nwd, int ncol) {
    welldat.NWD = nwd;
    welldat.NCOLWD = ncol;
    welldat.TITLEWD = text("Well A12 caliper", 80);
    welldat.FILEWD = text("a12.txt", 80);
  }
  // Reads NAMVAR through its 1-based accessor for the first NVARWD entries; empty when NVARWD is
  // 0.
  static std::vector<std::string> names() {
    std::vector<std::string> v;
    for (int k = 1; k <= welldat.NVARWD; ++k) v.push_back(welldat.NAMVAR(k));
    return v;
  }
  // Same walk over JCOL, giving the column number stored for each of the first NVARWD variables.
  static std::vector<int> columns() {
    std::vector<int> v;
    for (int k = 1; k <= welldat.NVARWD; ++k) v.push_back(welldat.JCOL(k));
    return v;
  }
  // Pads each name to 16 characters, the width NAMVAR entries are compared at.
  static std::vector<std::string> texts16(std::initializer_list<const char*> list) {
    std::vector<std::string> v;
    for (const char* s : list) v.push_back(text(s, 16));
    return v;
  }
};

TEST_F(WellTypesTest, StartUpFillsTheTableAndLeavesNone) {
  welldat.FILEWD = text("old.txt", 80);
  welldat.NWD = 12;
  welldat.NVARWD = 4;
  // Starts from 210 so the test shows start-up overwrites the identifier with 0, the NONE
  // identifier.
  int id = 210;
  wdtype(id, 5);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule, kHead, kAtDoubleRule, " INITIALIZING WELL DATA TYPE"}));
  const Welldat& w = welldat;
  EXPECT_EQ(w.ITYPWD, 0);
  EXPECT_EQ(w.NTYPWD, 5);
  EXPECT_EQ(w.NWD, 0);
  EXPECT_EQ(w.NVARWD, 0);
  EXPECT_EQ(w.TITLEWD, text("none", 80));
  EXPECT_EQ(w.FILEWD, text("none", 80));
  EXPECT_EQ(w.FILEOUTWD, text("NONE", 80));
  // Index 0 is NONE and five types follow, so NTYPWD is 5 while the loop runs over six entries, 0
  // to 5.
  const int ids[] = {0, 100, 110, 200, 210, 300};
  const char* const type_names[] = {"NONE",
                                    "Depth,P1Az,C1,C2",
                                    "Depth,P1Az,C1,C2,AzCmax",
                                    "Depth,P1Az,C1,C2,RB,DEVI,HAZI",
                                    "Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax",
                                    "Depth,CAL"};
  for (int k = 0; k <= 5; ++k) {
    EXPECT_EQ(w.IDTYPWD(k), ids[k]) << k;
    EXPECT_EQ(w.TYPWDNAM(k), text(type_names[k], 36)) << k;
  }
}

TEST_F(WellTypesTest, EachTypeSetsItsVariables) {
  struct Case {
    int id;
    std::vector<std::string> names;
    // IVDEPTH, IVP1AZ, IVC1, IVC2, IVRB, IVDEVI, IVHAZI, IVAZCMAX; 0 where
    // the type has no such variable (and none was set before).
    std::vector<int> numbers;
  };
  // For 300, CAL gets variable number 2 and IVC1 is 2, while IVP1AZ and IVC2 stay 0.
  const Case cases[] = {
      {100, texts16({"Depth", "P1Az", "C1", "C2"}), {1, 2, 3, 4, 0, 0, 0, 0}},
      {110, texts16({"Depth", "P1Az", "C1", "C2", "AzCmax"}), {1, 2, 3, 4, 0, 0, 0, 5}},
      {200, texts16({"Depth", "P1Az", "C1", "C2", "RB", "DEVI", "HAZI"}), {1, 2, 3, 4, 5, 6, 7, 0}},
      {210, texts16({"Depth", "P1Az", "C1", "C2", "RB", "DEVI", "HAZI", "AzCmax"}), {1, 2, 3, 4, 5, 6, 7, 8}},
      {300, texts16({"Depth", "CAL"}), {1, 0, 2, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    welldat_clear();
    start_types();
    // With every JCOL set to -1 first, seeing 1..NVARWD proves wdtype wrote each column and did
    // not leave old values.
    welldat.JCOL.fill(-1);
    int id = c.id;
    wdtype(id, 1);
    const Welldat& w = welldat;
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(w.IDTYPWD(w.ITYPWD), c.id);
    EXPECT_EQ(w.NVARWD, static_cast<int>(c.names.size())) << c.id;
    EXPECT_EQ(names(), c.names) << c.id;
    std::vector<int> in_order;
    for (int k = 1; k <= w.NVARWD; ++k) in_order.push_back(k);
    EXPECT_EQ(columns(), in_order) << c.id;
    EXPECT_EQ((std::vector<int>{w.IVDEPTH, w.IVP1AZ, w.IVC1, w.IVC2, w.IVRB, w.IVDEVI, w.IVHAZI, w.IVAZCMAX}),
              c.numbers)
        << c.id;
    // Setting a known type with code 1 prints nothing.
    EXPECT_EQ(output(), "") << c.id;
  }
}

// Setting the type already in force keeps the loaded data. Code 3 with id 0 hands back 100 and
// keeps the data as well. Changing to 200 resets NWD, the title and the file name.
TEST_F(WellTypesTest, TheTypeInForceKeepsItsDataAnotherDropsThem) {
  start_types();
  set_type(100);
  load(500, 4);
  int id = 100;
  wdtype(id, 1);
  EXPECT_EQ(welldat.NWD, 500);
  EXPECT_EQ(welldat.FILEWD, text("a12.txt", 80));
  id = 0;
  wdtype(id, 3);
  EXPECT_EQ(id, 100);
  EXPECT_EQ(welldat.NWD, 500);
  EXPECT_EQ(welldat.TITLEWD, text("Well A12 caliper", 80));

  id = 200;
  wdtype(id, 1);
  EXPECT_EQ(welldat.NWD, 0);
  EXPECT_EQ(welldat.TITLEWD, text("none", 80));
  EXPECT_EQ(welldat.FILEWD, text("none", 80));
  // NCOLWD is not part of the reset and keeps the 4 set by load.
  EXPECT_EQ(welldat.NCOLWD, 4);
  EXPECT_EQ(output(), "");
}

TEST_F(WellTypesTest, NoneDropsTheDataAndKeepsTheVariableNumbers) {
  start_types();
  // Setting 210 and then 100 leaves IVRB at 5 and IVAZCMAX at 8 from 210, since type 100 does not
  // clear variable numbers it lacks.
  set_type(210);
  set_type(100);
  EXPECT_EQ(welldat.IVRB, 5);
  EXPECT_EQ(welldat.IVAZCMAX, 8);
  load(300, 4);
  int id = 0;
  wdtype(id, 1);
  const Welldat& w = welldat;
  EXPECT_EQ(w.ITYPWD, 0);
  EXPECT_EQ(w.NWD, 0);
  EXPECT_EQ(w.NVARWD, 0);
  EXPECT_EQ(w.FILEWD, text("none", 80));
  // NONE drops the data and sets NVARWD to 0, but the variable numbers and names stay as they
  // were.
  EXPECT_EQ(w.IVC2, 4);
  EXPECT_EQ(w.IVAZCMAX, 8);
  EXPECT_EQ(w.NAMVAR(8), text("AzCmax", 16));
  // NONE set again clears again.
  welldat.NWD = 7;
  // Code 3 applies the current type, NONE, again, so NWD is cleared a second time.
  wdtype(id, 3);
  EXPECT_EQ(w.NWD, 0);
}

// Identifier 120 is not in the table. The identifier and ITYPWD fall back to 0, the data are
// dropped, and the frame shows the reset target as index 0, id 0 and NONE padded to 36.
TEST_F(WellTypesTest, AnUnknownIdentifierIsReportedAndGivesNone) {
  start_types();
  set_type(200);
  load(40, 7);
  int id = 120;
  wdtype(id, 1);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(welldat.ITYPWD, 0);
  EXPECT_EQ(welldat.NWD, 0);
  EXPECT_EQ(welldat.NVARWD, 0);
  EXPECT_TRUE(lines_in_order(lines(), {kStarRule, error_name_line(kWdtype), " WELL data id =  120",
                                       " NO SUCH DATA TYPE AVALAIBLE", " ==> RESETTING TO:", "     index =    0",
                                       "     id    =    0", "     name  = " + text("NONE", 36), kStarRule}));
}

// Code 11 is accepted only from 100 to 110 and from 200 to 210. AzCmax then becomes the last
// variable, number 5 (4+1) or 8 (7+1), with JCOL and IVAZCMAX equal to that number. The loaded
// data survive whether the call is accepted or refused.
TEST_F(WellTypesTest, ExtensionWithAzCmax) {
  struct Case {
    int from, to;
    bool accepted;
    int nvar;  // NVARWD after the call
    std::vector<std::string> frame;
  };
  const Case cases[] = {
      {100, 110, true, 5, {}},
      {200, 210, true, 8, {}},
      {100, 210, false, 4,
       {" DATA EXTENSION FAILURE:", " INITIAL DATA TYPE = " + text("Depth,P1Az,C1,C2", 36),
        " FINAL   DATA TYPE = " + text("Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax", 36), " ===> NO ACTION"}},
      {110, 110, false, 5,
       {" DATA EXTENSION FAILURE:", " INITIAL DATA TYPE = " + text("Depth,P1Az,C1,C2,AzCmax", 36),
        " FINAL   DATA TYPE = " + text("Depth,P1Az,C1,C2,AzCmax", 36), " ===> NO ACTION"}},
      {300, 110, false, 2, {" DATA EXTENSION FAILURE:", " ===> NO ACTION"}},
      {100, 120, false, 4,
       {" NO SUCH DATA TYPE AVALAIBLE", " DATA EXTENSION FAILURE:", " FINAL   DATA TYPE = " + text("NONE", 36),
        " ===> NO ACTION"}},
  };
  for (const auto& c : cases) {
    welldat_clear();
    start_types();
    set_type(c.from);
    // Type 200 is loaded with 7 columns to match its seven variables.
    load(500, c.from == 200 ? 7 : 4);
    // Marking file column 5 shows the extension does not overwrite column names.
    welldat.NAMCOL(5) = text("File col 5", 16);
    int id = c.to;
    wdtype(id, 11);
    const Welldat& w = welldat;
    const std::string label = std::to_string(c.from) + " to " + std::to_string(c.to);
    EXPECT_EQ(id, c.accepted ? c.to : c.from) << label;
    EXPECT_EQ(w.NVARWD, c.nvar) << label;
    EXPECT_EQ(w.NWD, 500) << label;
    EXPECT_EQ(w.NCOLWD, c.from == 200 ? 7 : 4) << label;
    EXPECT_EQ(w.FILEWD, text("a12.txt", 80)) << label;
    EXPECT_EQ(w.NAMCOL(5), text("File col 5", 16)) << label;
    if (c.accepted) {
      EXPECT_EQ(w.IVAZCMAX, c.nvar) << label;
      EXPECT_EQ(w.JCOL(c.nvar), c.nvar) << label;
      EXPECT_EQ(w.NAMVAR(c.nvar), text("AzCmax", 16)) << label;
      EXPECT_EQ(output(), "") << label;
    } else {
      EXPECT_TRUE(lines_in_order(lines(), c.frame)) << label;
      // An unknown target gives two error frames, one from the lookup and one from the failed
      // extension; every other refusal gives one.
      EXPECT_EQ(count_line(lines(), error_name_line(kWdtype)), c.to == 120 ? 2 : 1) << label;
    }
  }
}

// A refused code changes neither the identifier, nor the type, nor the data. For example, 300 with
// code 12 still returns 110.
TEST_F(WellTypesTest, CodesThatNoCallerUsesAreRefused) {
  struct Case {
    int code;
    const char* line;
  };
  const Case cases[] = {{12, " intera =   12"}, {13, " intera =   13"}, {6, " intera =    6"},
                        {9, " intera =    9"}, {-1, " intera =   -1"}};
  for (const auto& [code, line] : cases) {
    welldat_clear();
    start_types();
    set_type(110);
    load(20, 5);
    int id = 300;
    wdtype(id, code);
    EXPECT_EQ(id, 110) << code;
    EXPECT_EQ(welldat.NWD, 20) << code;
    EXPECT_EQ(welldat.NVARWD, 5) << code;
    // The refusal frame is a boxed ERROR banner carrying the routine name, followed by the
    // offending code and NO ACTION.
    EXPECT_EQ(lines(), (std::vector<std::string>{kStarRule, kStarRule, " ***" + std::string(44, ' ') + "***",
                                                 error_name_line(kWdtype), " ***" + std::string(44, ' ') + "***",
                                                 " ***                   ERROR                    ***",
                                                 " ***" + std::string(44, ' ') + "***", kStarRule, kStarRule,
                                                 " UNEXPECTED ARGUMENT:", line, " ===> NO ACTION",
                                                 kStarRule}))
        << code;
  }
}

// Each dialogue case prints a status block naming the type in force, then a selection menu. An
// empty answer keeps the current type and its data. A 99 after a pick leaves that pick in place.
TEST_F(WellTypesTest, TheDialogueShowsTheCurrentTypeAndSetsThePick) {
  struct Case {
    int code;
    int current;
    int id_in;
    std::string answers;
    int id_out;
    int nwd;                   // NWD after the call; 500 were loaded
    std::string shown;         // the type the status block shows as current
  };
  const Case cases[] = {
      {2, 100, 0, "200\n99\n", 200, 0, "Depth,P1Az,C1,C2"},          // another type picked
      {2, 100, 0, "\n", 100, 500, "Depth,P1Az,C1,C2"},                // nothing picked: it stays loaded
      {0, 100, 300, "99\n", 300, 0, "Depth,P1Az,C1,C2"},              // started from idtype
      {4, 200, 0, "110\n\n", 110, 0, "NONE"},                         // initialised first
      {10, 100, 0, "110\n99\n", 110, 500, "Depth,P1Az,C1,C2"},        // extended
  };
  for (const auto& c : cases) {
    welldat_clear();
    start_types();
    set_type(c.current);
    load(500, 4);
    input(c.answers);
    int id = c.id_in;
    wdtype(id, c.code);
    const std::string label = "code " + std::to_string(c.code) + " answers " + c.answers;
    EXPECT_EQ(id, c.id_out) << label;
    EXPECT_EQ(welldat.NWD, c.nwd) << label;
    std::vector<std::string> expected;
    // Only code 4 prints the start-up lines ahead of the status block.
    if (c.code == 4) expected = {kHead, " INITIALIZING WELL DATA TYPE"};
    for (const std::string& s : {kHead, kAtDoubleRule, kDashRule, std::string(" CURRENT WELL DATA TYPE"), kDashRule,
                                 " Type name    : " + c.shown, std::string(" SELECT DATA TYPE:"),
                                 std::string(" Enter your choice")}) {
      expected.push_back(s);
    }
    auto l = lines();
    EXPECT_TRUE(lines_in_order(l, expected)) << label;
    // The selection menu comes without a frame head of its own.
    EXPECT_EQ(count_line(l, submenu_line("typeselect1", " v1.3", "2019-07-26")), 0) << label;
  }
}

// With LWITO(2) false, the status block and menu text are skipped. Only the prompts and the echoed
// values remain, and 99 is echoed as read yet the result stays 100.
TEST_F(WellTypesTest, WithoutMoreOutputTheDialogueShowsNoStatus) {
  start_types();
  set_type(300);
  iocom.LWITO(2) = false;
  input("100\n99\n");
  int id = 0;
  wdtype(id, 2);
  EXPECT_EQ(id, 100);
  EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule, kHead, kAtDoubleRule, " Enter your choice",
                                               " New value =           100", " Enter your choice",
                                               " New value =            99"}));
}

}  // namespace
