// The colour table: its default table and menu, the number of colours,
// one colour, and the colour table file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"
#include "plot/attribute_setters.h"
#include "plot/attributes.h"
#include "plot/plot_state.h"
#include "support/file_fixture.h"
#include "support/transcript.h"

namespace {

// Fixture for every colour table test: the file fixture's setup runs first, then iocom.lpause is
// cleared and plt2blk_startup builds the table. TearDown clears both blocks before the file
// fixture's teardown, so a table one test changes does not carry into the next.
class ColourTableTest : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    iocom.lpause = false;
    plt2blk_startup();
  }
  void TearDown() override {
    plt2blk_clear();
    pltcharblk_clear();
    FileTest::TearDown();
  }
};

// A space and 43 dashes: the separator line the colour menus print between their sections.
const std::string kRule = " " + std::string(43, '-');

// With both blocks cleared, scolortable with code 5 alone rebuilds the whole table: NCOLHIGH
// becomes 18, LCOLOR is set, and every entry matches the one plt2blk_startup gives.
TEST_F(ColourTableTest, InitialisationFillsTheDefaultTableWith18Colours) {
  plt2blk_clear();
  pltcharblk_clear();
  scolortable(5);
  EXPECT_EQ(plt2blk.NCOLHIGH, 18);
  EXPECT_TRUE(plt2blk.LCOLOR);
  // Copies are taken so the table that scolortable built can still be compared after
  // plt2blk_startup rebuilds the live blocks.
  Plt2blk table = plt2blk;
  Pltcharblk names = pltcharblk;
  plt2blk_startup();
  // The loop runs to 18 inclusive because NCOLHIGH holds the highest index, so 18 means 19
  // colours, 0 through 18, as the banner says.
  for (int i = 0; i <= 18; ++i) {
    EXPECT_EQ(table.RED(i), plt2blk.RED(i)) << i;
    EXPECT_EQ(table.GREEN(i), plt2blk.GREEN(i)) << i;
    EXPECT_EQ(table.BLUE(i), plt2blk.BLUE(i)) << i;
    EXPECT_EQ(names.COLORNAM(i), pltcharblk.COLORNAM(i)) << i;
  }
  EXPECT_TRUE(lines_in_order(lines(), {submenu_line("scolortable", " v1.6", "2020-10-14"),
                                       " @" + std::string(49, '='), " INITIALIZING COLOR TABLE WITH 19 COLORS",
                                       " 0/1         : BKG,WHITE / FRG,BLACK", " 2/3/4/5/6/7 : R/G/B/C/M/Y",
                                       " 8/9/10/11/12: GREY 20/30/40/50/70 %", " 13/14/15    : Orange/C Green/S Green",
                                       " 16/17/18    : Azure/Violet/Pink"}));
  // Code 5 writes only the banner; the "NB of colors" line comes from the dialogue paths, and it
  // must not appear here.
  EXPECT_EQ(output().find("NB of colors"), std::string::npos);
}

// Code 2 opens the menu, and the single answer 99 leaves it at once, so the transcript holds just
// the table and the menu items.
TEST_F(ColourTableTest, MenuListsTheColoursInUse) {
  input("99\n");
  scolortable(2);
  EXPECT_TRUE(lines_in_order(
      lines(), {" SETTING COLOR TABLE", kRule, " Current nb of colors:   18", kRule,
                " |index|      name|   red% | green% |  blue% |", " |   0 |  White-bk|  100.0 |  100.0 |  100.0 |",
                " |   1 |  Black   |    0.0 |    0.0 |    0.0 |", " |  14 |  Chartreu|   50.0 |  100.0 |    0.0 |",
                " |  15 |  Spring G|    0.0 |  100.0 |   50.0 |", " |  18 |  Rose    |  100.0 |    0.0 |   50.0 |", kRule,
                " change nb of colors ..........100   18", " set 1 rgb color ..............200",
                " read color table from file ...300", kRule, " EXIT ..........................99",
                " Enter your choice"}));
  // Counts the lines that start with " |": the table's header plus one row for each index from 0
  // to 18 gives 20.
  long rows = 0;
  for (const std::string& l : lines())
    if (l.rfind(" |", 0) == 0) ++rows;
  EXPECT_EQ(rows, 20);  // the header and 19 colours
}

// Script: 200 picks "set 1 rgb color", 5 is the index, 20 changes the name to Teal and 99 applies
// it; then 100 opens the count dialogue, 10 enters 6, 99 applies, and the last 99 leaves the menu.
TEST_F(ColourTableTest, MenuSetsOneColourAndTheNumberOfColours) {
  input("200\n5\n20\nTeal\n99\n100\n10\n6\n99\n99\n");
  scolortable(2);
  // Names are kept in eight characters, so "Teal" is stored padded with four spaces.
  EXPECT_EQ(pltcharblk.COLORNAM(5), "Teal    ");
  EXPECT_EQ(plt2blk.NCOLHIGH, 6);
  EXPECT_TRUE(lines_in_order(lines(), {" inside  [0,18]", " MODIFYING SETTING FOR COLOR INDEX =   5",
                                       " NB of colors =   6 ==> Color plot"}));
}

// Code 4 rebuilds the default table before it shows the menu: the count lowered to 4 returns to
// 18, and entry 2's changed red and name return to 100 and "Red", with the initialisation line
// printed before "SETTING COLOR TABLE".
TEST_F(ColourTableTest, InitialValuesRestoreTheDefaultTableBeforeTheMenu) {
  // scolornb takes the count by reference and may write it back, so it needs a named variable.
  int four = 4;
  scolornb(four, 1);
  plt2blk.RED(2) = 7.0f;
  pltcharblk.COLORNAM(2) = "Brick   ";
  input("99\n");
  scolortable(4);
  EXPECT_EQ(plt2blk.NCOLHIGH, 18);
  EXPECT_EQ(plt2blk.RED(2), 100.0f);
  EXPECT_EQ(pltcharblk.COLORNAM(2), "Red     ");
  EXPECT_TRUE(lines_in_order(lines(), {" INITIALIZING COLOR TABLE WITH 19 COLORS", " SETTING COLOR TABLE"}));
}

TEST_F(ColourTableTest, LoweringTheNumberBringsTheCurrentColoursIntoRange) {
  plt2blk.ICOLLINE = 13;
  plt2blk.ICOLFILL = 8;
  plt2blk.ICOLTEXT = 10;
  int n = 4;
  scolornb(n, 1);
  EXPECT_EQ(plt2blk.NCOLHIGH, 4);
  EXPECT_TRUE(plt2blk.LCOLOR);
  EXPECT_EQ(plt2blk.ICOLLINE, 3);
  EXPECT_EQ(plt2blk.ICOLFILL, 3);
  EXPECT_EQ(plt2blk.ICOLTEXT, 1);
  EXPECT_TRUE(lines_in_order(lines(), {" The nb of colors has been reduced",
                                       " ==> checking current set up versus new max",
                                       warning_name_line("slinecolor          "), " trying to set color nb =     13",
                                       warning_name_line("sfillcolor          "), " trying to set color nb =      8",
                                       warning_name_line("stextcolor          "), " trying to set color nb =     10",
                                       " ==> checking done"}));
  EXPECT_EQ(count_line(lines(), " ===> RESET color nb    =      3"), 2);
  EXPECT_EQ(output().find("NB of colors"), std::string::npos);

  // Raising it again touches no colour; the hidden colours come back.
  clear_output();
  // Raising the count back changes no current colour and prints nothing, and entry 14 still has
  // its default name.
  n = 18;
  scolornb(n, 1);
  EXPECT_EQ(plt2blk.ICOLLINE, 3);
  EXPECT_EQ(pltcharblk.COLORNAM(14), "Chartreu");
  EXPECT_EQ(output(), "");
}

// With code 0 and a count of 1, the count dialogue appears with 1 already entered, and 99 applies
// it. One colour turns LCOLOR off and sets all three current colours to 1; only the colour 8 needs
// a reset, so the RESET line appears once.
TEST_F(ColourTableTest, OneColourIsABlackAndWhitePlot) {
  input("99\n");
  int n = 1;
  scolornb(n, 0);
  EXPECT_EQ(plt2blk.NCOLHIGH, 1);
  EXPECT_FALSE(plt2blk.LCOLOR);
  EXPECT_EQ(plt2blk.ICOLFILL, 1);
  EXPECT_EQ(plt2blk.ICOLLINE, 1);
  EXPECT_EQ(plt2blk.ICOLTEXT, 1);
  EXPECT_TRUE(lines_in_order(lines(), {" new nb of colors to apply .....10   1", " Enter your choice",
                                       " NB of colors =   1 ==> Black & White plot",
                                       " trying to set color nb =      8", " ===> RESET color nb    =      1",
                                       " ==> checking done"}));
  EXPECT_EQ(count_line(lines(), " ===> RESET color nb    =      1"), 1);
}

// What scolornb does with a number and a code, and the lines it writes.
struct CountCase {
  // label names the case; in is the count passed and code the mode; answers is the scripted input;
  // returned is what the count argument holds afterwards; stored is NCOLHIGH afterwards; lines
  // must appear in this order.
  const char* label;
  int in;
  int code;
  const char* answers;
  int returned;
  int stored;
  std::vector<std::string> lines;
};

// Lets googletest print the case by its label rather than as raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.label; }

// Same setup and teardown as ColourTableTest, with one CountCase per instance.
class ColourCountTest : public ColourTableTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ColourCountTest, NumberOfColours) {
  const CountCase& c = GetParam();
  input(c.answers);
  int n = c.in;
  scolornb(n, c.code);
  // The count argument is in-out and can differ from NCOLHIGH: a cancelled dialogue returns the
  // typed 5 but leaves 18 stored.
  EXPECT_EQ(n, c.returned);
  EXPECT_EQ(plt2blk.NCOLHIGH, c.stored);
  EXPECT_TRUE(lines_in_order(lines(), c.lines));
}

// Code 1 clamps the count: 25 becomes 18 and 0 becomes 1, each with its message. Code 3 ignores
// the 7 passed and returns the stored 18 without writing anything. Code 2 runs the dialogue: 10
// then 5 enters five, 98 cancels (5 returned, 18 kept) and 99 applies it (5 stored). Code 6 is
// outside [0,5], so n keeps 7 and nothing changes.
INSTANTIATE_TEST_SUITE_P(
    Counts, ColourCountTest,
    ::testing::Values(
        CountCase{"Above18", 25, 1, "", 18, 18,
                  {warning_name_line("scolornb            "), " trying to set nb of color  =  25",
                   " max nb of color  =  18", " ===> RESET nb of color =  18"}},
        CountCase{"Below1", 0, 1, "", 1, 1,
                  {" trying to set nb of color  =   0", " min nb of color  = 1", " ===> RESET nb of color =   1"}},
        CountCase{"StoredNumberRead", 7, 3, "", 18, 18, {}},
        CountCase{"DialogueCancelled", 0, 2, "10\n5\n98\n", 5, 18,
                  {" SETTING THE NUMBER OF COLORS:", kRule, " max nb of colors ................  18",
                   " current nb of colors ............  18", " new nb of colors to apply .....10  18", kRule,
                   " CANCEL AND EXIT ...............98", " UPDATE AND EXIT ...............99", " Enter your choice",
                   " Enter new nb of colors", " new nb of colors to apply .....10   5"}},
        CountCase{"DialogueApplied", 0, 2, "10\n5\n99\n", 5, 5,
                  {" Enter new nb of colors", " NB of colors =   5 ==> Color plot"}},
        CountCase{"CodeOutsideRange", 7, 6, "", 7, 18,
                  {" inter =   6", " Accepted range = [0,5]", " ===> NO ACTION"}}),
    [](const auto& info) { return std::string(info.param.label); });

// After the count is lowered to 4, index 12 lies outside [0,4], so scolorrgb refuses it and entry
// 12 keeps its default values and name.
TEST_F(ColourTableTest, OneColourOutsideTheColoursInUseIsRefused) {
  int n = 4;
  scolornb(n, 1);
  clear_output();
  std::string name = "Grape";
  float red = 50.0f, green = 0.0f, blue = 50.0f;
  // Code 1 applies the values given without a dialogue, as the next test shows.
  scolorrgb(12, name, red, green, blue, 1);
  EXPECT_EQ(plt2blk.RED(12), 30.0f);
  EXPECT_EQ(pltcharblk.COLORNAM(12), "Grey70  ");
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("scolorgb            "), " trying to set color nb =  12",
                                       " When color index range = [0,  4]", " ===> NO ACTION"}));
}

// Whether a line of the transcript begins with the text.
bool has_line_starting(const std::vector<std::string>& transcript, const std::string& start) {
  // rfind with position 0 only matches at the start, so this tests for a prefix, not for the text
  // anywhere in the line.
  for (const std::string& l : transcript)
    if (l.rfind(start, 0) == 0) return true;
  return false;
}

// Code 1 clamps each component to [0,100]: red 120 becomes 100 and green -5 becomes 0, each
// writing a crevin3 warning and a "Problem in subroutine" line, two of each in all, while blue 50
// is kept and gets no RESET line.
TEST_F(ColourTableTest, ComponentsOutsidePercentagesAreSetToTheBound) {
  // The name is passed padded to 25 characters, the width the dialogue uses for it; the table
  // keeps only the first eight, "Chartreu".
  std::string name = padded("Chartreuse green", 25);
  float red = 120.0f, green = -5.0f, blue = 50.0f;
  scolorrgb(2, name, red, green, blue, 1);
  EXPECT_EQ(plt2blk.RED(2), 100.0f);
  EXPECT_EQ(plt2blk.GREEN(2), 0.0f);
  EXPECT_EQ(plt2blk.BLUE(2), 50.0f);
  EXPECT_EQ(pltcharblk.COLORNAM(2), "Chartreu");
  EXPECT_EQ(count_line(lines(), warning_name_line("crevin3    ")), 2);
  EXPECT_EQ(count_line(lines(), " Problem in subroutine: scolorgb"), 2);
  EXPECT_TRUE(has_line_starting(lines(), " ==> RESET red (%) ="));
  EXPECT_TRUE(has_line_starting(lines(), " ==> RESET green (%) ="));
  EXPECT_FALSE(has_line_starting(lines(), " ==> RESET blue (%) ="));
}

// Dialogue code 2 shows entry 5's stored values (Cyan, 0/100/100), not the zeros passed in. 20
// asks for a name, 30 asks red, green and blue (0, 75, 100), and 99 applies them. The name
// argument receives the full new name padded to 25, while the table keeps eight characters.
TEST_F(ColourTableTest, OneColourDialogue) {
  input("20\nDeep Sky Blue\n30\n0\n75\n100\n99\n");
  std::string name(25, ' ');
  float red = 0.0f, green = 0.0f, blue = 0.0f;
  scolorrgb(5, name, red, green, blue, 2);
  EXPECT_EQ(pltcharblk.COLORNAM(5), "Deep Sky");
  EXPECT_EQ(plt2blk.RED(5), 0.0f);
  EXPECT_EQ(plt2blk.GREEN(5), 75.0f);
  EXPECT_EQ(plt2blk.BLUE(5), 100.0f);
  EXPECT_EQ(name, padded("Deep Sky Blue", 25));
  EXPECT_TRUE(lines_in_order(
      lines(), {submenu_line("scolorgb", " v3.1", "2024-02-13"), " @" + std::string(49, '='),
                "                SETTING COLOR               ", kRule, " max nb of colors ... =  18",
                " current nb of colors =  18", kRule, " MODIFYING SETTING FOR COLOR INDEX =   5", kRule,
                " Color name:", " current = Cyan    ", " new     = Cyan                     ",
                " change new name........................20", " " + std::string(41, '-'), " RGB components:",
                "        |   red% | green% |  blue% |", " current|    0.0 |  100.0 |  100.0 |",
                "     new|    0.0 |  100.0 |  100.0 |", " change new rgb setting ................30", kRule,
                " DO NOT APPLY NEW SETTINGS AND EXIT ....98", " APPLY NEW SETTINGS AND EXIT ...........99",
                " Enter your choice", " Enter new color name", " new     = Deep Sky Blue            ",
                " Enter red component (%)", " Enter green component (%)", " Enter blue component (%)",
                "     new|    0.0 |   75.0 |  100.0 |"}));
}

// 98 exits without applying, so entry 5 keeps red 0, yet the red argument comes back as the typed
// 10: the dialogue edits the arguments before it applies or drops them. Code 7 is then outside
// [0,5] and does nothing.
TEST_F(ColourTableTest, OneColourDialogueCancelledOrCodeRefused) {
  input("30\n10\n10\n10\n98\n");
  std::string name(25, ' ');
  float red = 0.0f, green = 0.0f, blue = 0.0f;
  scolorrgb(5, name, red, green, blue, 2);
  EXPECT_EQ(plt2blk.RED(5), 0.0f);
  EXPECT_EQ(red, 10.0f);
  clear_output();
  scolorrgb(5, name, red, green, blue, 7);
  EXPECT_EQ(plt2blk.RED(5), 0.0f);
  EXPECT_TRUE(lines_in_order(lines(), {" inter =   7", " Accepted range = [0,5]", " ===> NO ACTION"}));
}

// A colour table file read through item 300 of the menu: its content, the
// lines of the report, and the colours stored.
struct StoredColour {
  // One entry the table must hold after the file is read.
  int index;
  const char* name;
  float red, green, blue;
};

struct ColourFileCase {
  // The file's text, the count expected afterwards, report lines that must appear in order, and
  // the entries to check.
  const char* label;
  const char* content;
  int count;  // the number of colours in use afterwards
  std::vector<std::string> lines;
  std::vector<StoredColour> colours;
};

void PrintTo(const ColourFileCase& c, std::ostream* os) { *os << c.label; }

class ColourFileTest : public ColourTableTest, public ::testing::WithParamInterface<ColourFileCase> {};

// Writes the file, then scripts menu item 300, the file's path and 99 to leave the menu.
TEST_P(ColourFileTest, Reading) {
  const ColourFileCase& c = GetParam();
  std::string file = write_file("colors.txt", c.content);
  input("300\n" + file + "\n99\n");
  scolortable(2);
  EXPECT_EQ(plt2blk.NCOLHIGH, c.count);
  EXPECT_TRUE(lines_in_order(lines(), c.lines));
  for (const StoredColour& s : c.colours) {
    EXPECT_EQ(pltcharblk.COLORNAM(s.index), s.name) << s.index;
    EXPECT_EQ(plt2blk.RED(s.index), s.red) << s.index;
    EXPECT_EQ(plt2blk.GREEN(s.index), s.green) << s.index;
    EXPECT_EQ(plt2blk.BLUE(s.index), s.blue) << s.index;
  }
  // Unit 20 must not stay connected after any case, including the ones that stop on a read error.
  EXPECT_FALSE(unit_connected(20));
}

// The report for a file read in full that sets three colours; the file has four records, indices 0
// to 3.
const std::vector<std::string> kReadComplete3 = {submenu_line("scolortable", " v1.6", "2020-10-14"),
                                                 " @" + std::string(49, '='), " Input file colors.txt is closed",
                                                 " Could read up to:   18 DATA", " Actually read   :    3 DATA"};

// The first value is the count, then records of index, red, green, blue and name in any order,
// read until count+1 records (indices 0 to count) have been read; commas and quotes are accepted
// and a record may span lines. A quoted name keeps its spaces, an unquoted name keeps one word,
// and the text after it is ignored. Components are clamped (120 to 100, -5 to 0), and entries
// above the count, such as 4 "Blue", are left as they are.
INSTANTIATE_TEST_SUITE_P(
    Files, ColourFileTest,
    ::testing::Values(
        ColourFileCase{"CompleteInAnyOrder",
                       "3\n2 120 -5 50 Brick\n0, 100, 100, 100, 'Paper white'\n"
                       "3 0 0\n 100 \"Deep Sky Blue\" ignored\n1 10 20 30 Ink\n",
                       3,
                       kReadComplete3,
                       {{0, "Paper wh", 100, 100, 100},
                        {1, "Ink     ", 10, 20, 30},
                        {2, "Brick   ", 100, 0, 50},
                        {3, "Deep Sky", 0, 0, 100},
                        {4, "Blue    ", 0, 0, 100}}},
        ColourFileCase{"UnquotedNameKeepsItsFirstWord",
                       "1\n0 100 100 100 Paper white\n1 0 0 0 Ink\n",
                       1,
                       {" The nb of colors has been reduced", " Actually read   :    1 DATA"},
                       {{0, "Paper   ", 100, 100, 100}}},
        ColourFileCase{"TooManyColours",
                       "25\n0 1 1 1 c0\n1 1 1 1 c1\n2 1 1 1 c2\n3 1 1 1 c3\n4 1 1 1 c4\n5 1 1 1 c5\n6 1 1 1 c6\n"
                       "7 1 1 1 c7\n8 1 1 1 c8\n9 1 1 1 c9\n10 1 1 1 c10\n11 1 1 1 c11\n12 1 1 1 c12\n"
                       "13 1 1 1 c13\n14 1 1 1 c14\n15 1 1 1 c15\n16 1 1 1 c16\n17 1 1 1 c17\n18 2 2 2 c18\n"
                       "19 3 3 3 never\n",
                       18,
                       {" trying to set nb of color  =  25", " ===> RESET nb of color =  18",
                        " Actually read   :   18 DATA"},
                       {{18, "c18     ", 2, 2, 2}}},
        ColourFileCase{"EndsEarly",
                       "3\n0 100 100 100 Paper\n1 0 0 0 Ink\n",
                       3,
                       {error_name_line("scolortable"), " END OF FILE REACHED UNEXPECTEDLY",
                        " WHILE READING LINE NUMBER     4", " Input file colors.txt is closed", " SETTING COLOR TABLE"},
                       {{0, "Paper   ", 100, 100, 100}, {1, "Ink     ", 0, 0, 0}, {2, "Red     ", 100, 0, 0}}},
        ColourFileCase{"UnreadableValue",
                       "3\n0 100 100 100 Paper\n1 zero 0 0 Ink\n",
                       3,
                       {error_name_line("scolortable"), " WHILE READING LINE NUMBER     3",
                        " Input file colors.txt is closed"},
                       {{0, "Paper   ", 100, 100, 100}, {1, "Black   ", 0, 0, 0}}},
        ColourFileCase{"IndexBeyondTheNumberCountsAsARecord",
                       "2\n0 100 100 100 Paper\n5 0 0 0 Ink\n1 0 0 0 Ink\n",
                       2,
                       {error_name_line("scolorgb            "), " trying to set color nb =   5",
                        " When color index range = [0,  2]", " Actually read   :    2 DATA"},
                       {{1, "Ink     ", 0, 0, 0}, {5, "Cyan    ", 0, 100, 100}}}),
    [](const auto& info) { return std::string(info.param.label); });

// A path that cannot be opened prints an error and the name is asked for again; the second path
// opens, and its count of 1 is applied.
TEST_F(ColourTableTest, ColourFileNameIsAskedAgainUntilItOpens) {
  std::string file = write_file("colors.txt", "1\n0 100 100 100 Paper\n1 0 0 0 Ink\n");
  input("300\n" + path("missing.txt") + "\n" + file + "\n99\n");
  scolortable(2);
  EXPECT_EQ(plt2blk.NCOLHIGH, 1);
  EXPECT_TRUE(lines_in_order(lines(), {" COULD NOT OPEN color table input FILE", " Input file colors.txt is closed"}));
}

}  // namespace
