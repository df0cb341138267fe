// How a histogram is drawn: plot type, plot style and fill colour.
#include <gtest/gtest.h>

#include <string>

#include "console/format.h"
#include "histogram_fixture.h"
#include "plot/attribute_setters.h"

namespace {

// The setter names as their frames print them.
const std::string kType = "shistoploty";
const std::string kStyle = "shistoplost";
const std::string kFill = "shistofillc";

class PlotSettersTest : public HstSetterTest {};

// Code 1 with type 0: the type becomes 1 in both argument and store, and a warning frame of 50 '/'
// rules is printed with no dialogue.
TEST_F(PlotSettersTest, TypeOutsideOneToNineBecomesOneSilently) {
  int itype = 0;
  shstplotype(itype, 2, 1);
  EXPECT_EQ(itype, 1);
  EXPECT_EQ(blkhst8.IPLTYPEHST0(2), 1);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         " " + std::string(50, '/'), warning_name_line(kType),
                         " ///                  WARNING                   ///", " " + std::string(50, '/'),
                         " plot type =   0", " outside", " [   1 ,   9 ]", " ==> RESET plot type =   1",
                         " " + std::string(50, '/')}));
}

TEST_F(PlotSettersTest, StyleRangeLineByTheRefusedStyle) {
  struct Row {
    int style;
    const char* range;
  };
  // 5 lies within 0 to 12 but is not a style, so the range line lists the two style ranges; 13 and
  // -1 lie outside 0 to 12 and get the plain range.
  for (const Row& r : {Row{5, " [   0 ,   1 ]U[  10 ,  12 ]"}, Row{13, " [   0 ,  12 ]"}, Row{-1, " [   0 ,  12 ]"}}) {
    SCOPED_TRACE(r.style);
    clear_output();
    int istyle = r.style;
    shstplotstyle(istyle, 1, 1);
    EXPECT_EQ(istyle, 11);
    EXPECT_EQ(blkhst8.IPLSTYLEHST0(1), 11);
    EXPECT_TRUE(lines_in_order(lines(), {" plot style = " + fmt_i(r.style, 3), " outside", r.range,
                                         " ==> RESET plot style =  11"}));
    EXPECT_EQ(menu_count(kStyle), 0);
  }
}

// The stored value is trusted and stored back by code 3; codes 6 and -2 act
// as 0 and 7 and -1 as 1.
TEST_F(PlotSettersTest, CodesReadTheStoreOrTakeTheCaller) {
  // Code 3 hands back the stored 42 with no range check or message and stores it again.
  blkhst8.IPLTYPEHST0(1) = 42;
  int itype = 3;
  shstplotype(itype, 1, 3);
  EXPECT_EQ(itype, 42);
  EXPECT_EQ(blkhst8.IPLTYPEHST0(1), 42);
  EXPECT_TRUE(output().empty());
  // Codes 7 and -1 store the caller's 4 silently, as code 1 would.
  for (int code : {7, -1}) {
    itype = 4;
    shstplotype(itype, 1, code);
    EXPECT_EQ(blkhst8.IPLTYPEHST0(1), 4);
  }
  EXPECT_TRUE(output().empty());
  input("\n\n");
  // Codes 6 and -2 open the dialogue as code 0 does; one Return each leaves it keeping 5.
  for (int code : {6, -2}) {
    itype = 5;
    shstplotype(itype, 1, code);
    EXPECT_EQ(blkhst8.IPLTYPEHST0(1), 5);
  }
  EXPECT_EQ(menu_count(kType), 2);
}

TEST_F(PlotSettersTest, TypeDialogueRefusesAnswersOutsideTheTypes) {
  // 5 is taken, 15 is refused with NO ACTION and leaves 5 as the new type, and 99 sets it and
  // exits.
  input("5\n15\n99\n");
  int itype = 1;
  shstplotype(itype, 1, 2);
  EXPECT_EQ(itype, 5);
  EXPECT_EQ(blkhst8.IPLTYPEHST0(1), 5);
  EXPECT_TRUE(lines_in_order(lines(), {" Plot type setting", " Histogram nb            :   1",
                                       " Current plot type       :   1", " New     plot type       :   1",
                                       " Type of plot ..............command", "   -Y    retrograde ............9",
                                       " SET & EXIT ...................99", " plot type =  15", " outside",
                                       " [   1 ,   9 ]", " ==> NO ACTION", " New     plot type       :   5"}));
}

TEST_F(PlotSettersTest, StyleDialogueTakesOnlyTheFiveStyles) {
  // 1 and then 10 are taken, 2 is refused, and Return leaves with 10.
  input("1\n10\n2\n\n");
  int istyle = 0;
  shstplotstyle(istyle, 1, 0);
  EXPECT_EQ(blkhst8.IPLSTYLEHST0(1), 10);
  EXPECT_TRUE(
      lines_in_order(lines(), {" plot style =   2", " outside", " [   0 ,   1 ]U[  10 ,  12 ]", " ==> NO ACTION"}));
}

// Output level 2 off: only the menu head before each question.
TEST_F(PlotSettersTest, MenuBodyOnlyAtOutputLevelTwo) {
  // With output level 2 off, each of the two questions (12, then Return) is preceded only by a
  // head, with no body and no tail.
  iocom.LWITO(2) = false;
  input("12\n\n");
  int istyle = 11;
  shstplotstyle(istyle, 1, 2);
  EXPECT_EQ(blkhst8.IPLSTYLEHST0(1), 12);
  EXPECT_EQ(menu_count(kStyle), 2);
  EXPECT_EQ(count_line(lines(), " Plot style setting"), 0);
  EXPECT_EQ(count_line(lines(), " " + std::string(50, '@')), 2);  // the heads' first rules, no tails
}

// Whatever the path, the plot library's fill colour is what it was on entry.
TEST_F(PlotSettersTest, FillColourLeavesThePlotFillColourAsItFoundIt) {
  struct Row {
    int code;
    int icol;
    const char* answers;
    int stored;
  };
  // Code 0 sets 5 through the dialogue; code 1 stores the caller's 4; code 2 refuses 7 and keeps
  // the stored 8; codes 3, 4 and 5 end on 8; and 25 comes back corrected to 6.
  const Row rows[] = {
      {0, 3, "100\n5\n99\n", 5}, {1, 4, "", 4}, {2, 0, "7\n\n", 8}, {3, 0, "", 8},
      {4, 2, "100\n\n\n", 8},    {5, 2, "", 8}, {1, 25, "", 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // Every row starts from fill colour 12 and must end on 12, whatever path the routine took.
    plt2blk.ICOLFILL = 12;
    blkhst8.IPLFLCOLHST0(2) = 8;
    input(r.answers);
    int icol = r.icol;
    shstfillcolor(icol, 2, r.code);
    EXPECT_EQ(icol, r.stored);
    EXPECT_EQ(blkhst8.IPLFLCOLHST0(2), r.stored);
    EXPECT_EQ(plt2blk.ICOLFILL, 12);
  }
  int icol = 3;
  // Histogram 4 is not in use, so the colour is neither changed nor stored.
  shstfillcolor(icol, 4, 1);
  EXPECT_EQ(icol, 3);
  EXPECT_EQ(plt2blk.ICOLFILL, 12);
}

TEST_F(PlotSettersTest, FillColourDialogue) {
  // 7 is an unexpected answer and does nothing; 100 opens the colour question, 5 is taken, and 99
  // exits. The stored 8 shows as current and the caller's 3 as new.
  input("7\n100\n5\n99\n");
  int icol = 3;
  shstfillcolor(icol, 1, 0);
  EXPECT_EQ(blkhst8.IPLFLCOLHST0(1), 5);
  EXPECT_TRUE(lines_in_order(lines(), {" Plot fill color setting", " Current fill color      :   8",
                                       " New     fill color      :   3", " Change new fill color .......100",
                                       " Unexpected answer ==> NO ACTION", "      FILL COLOR",
                                       " New     fill color      :   5"}));
}

// The plot library corrects a colour outside its table, also a stored one.
TEST_F(PlotSettersTest, FillColourOutsideASmallerColourTableIsCorrected) {
  // With the colour table cut to colour 1, the code 5 default of 8 is reported and corrected to 1.
  // A stored 5, read back by code 3, is corrected to 1 as well.
  plt2blk.NCOLHIGH = 1;
  plt2blk.ICOLFILL = 1;
  int icol = 0;
  shstfillcolor(icol, 1, 5);
  EXPECT_EQ(icol, 1);
  EXPECT_EQ(blkhst8.IPLFLCOLHST0(1), 1);
  EXPECT_TRUE(lines_in_order(lines(), {" trying to set color nb =      8"}));
  blkhst8.IPLFLCOLHST0(2) = 5;
  shstfillcolor(icol, 2, 3);
  EXPECT_EQ(blkhst8.IPLFLCOLHST0(2), 1);
  EXPECT_EQ(plt2blk.ICOLFILL, 1);
}

}  // namespace
