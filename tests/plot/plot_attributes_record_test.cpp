// The plot attribute record before and after start-up.
#include <gtest/gtest.h>

#include "plot/attributes.h"
#include "plot/plot_state.h"

namespace {

class PlotAttributesRecordTest : public ::testing::Test {
 protected:
  void TearDown() override {
    plt2blk_clear();
    pltcharblk_clear();
  }
};

// Clearing after start-up must zero every entry that start-up filled, including all 19 colour
// slots 0 to 18, the sizes and the codes, and must leave the colour switch false.
TEST_F(PlotAttributesRecordTest, EveryMemberIsZeroBeforeStartUp) {
  plt2blk_startup();
  plt2blk_clear();
  const Plt2blk& p = plt2blk;
  for (int i = 0; i <= 18; ++i) {
    EXPECT_EQ(p.RED(i), 0.0f);
    EXPECT_EQ(p.GREEN(i), 0.0f);
    EXPECT_EQ(p.BLUE(i), 0.0f);
  }
  for (float v : {p.WLINE, p.HTEXT, p.ATEXT, p.SSYMB}) EXPECT_EQ(v, 0.0f);
  for (int v : {p.NCOLHIGH, p.ICOLLAST, p.ICOLLINE, p.IFILLSTYLE, p.ICOLFILL, p.IJUSTTEXT, p.IFONTTEXT, p.ICOLTEXT,
                p.ITYPSYMB})
    EXPECT_EQ(v, 0);
  EXPECT_FALSE(p.LCOLOR);
}

TEST_F(PlotAttributesRecordTest, StartUpValues) {
  // ICOLLAST is set before start-up so that its surviving value of 7 shows that start-up does not
  // touch it.
  plt2blk.ICOLLAST = 7;
  plt2blk_startup();
  EXPECT_EQ(plt2blk.NCOLHIGH, 18);
  EXPECT_TRUE(plt2blk.LCOLOR);
  EXPECT_EQ(plt2blk.ICOLLAST, 7);
  EXPECT_EQ(plt2blk.WLINE, 0.02f);
  EXPECT_EQ(plt2blk.HTEXT, 0.5f);
  EXPECT_EQ(plt2blk.ATEXT, 0.0f);
  EXPECT_EQ(plt2blk.SSYMB, 0.4f);
  EXPECT_EQ(plt2blk.ICOLLINE, 1);
  EXPECT_EQ(plt2blk.IFILLSTYLE, 1);
  EXPECT_EQ(plt2blk.ICOLFILL, 8);
  EXPECT_EQ(plt2blk.IJUSTTEXT, -1);
  EXPECT_EQ(plt2blk.IFONTTEXT, 1);
  EXPECT_EQ(plt2blk.ICOLTEXT, 1);
  EXPECT_EQ(plt2blk.ITYPSYMB, 1);
}

// Index, stored name, red, green, blue of the default colour table.
struct ColourRow {
  int index;
  const char* name;
  float red, green, blue;
};

TEST_F(PlotAttributesRecordTest, DefaultColourTableWithNamesCutToEightCharacters) {
  // Names shorter than eight characters are padded with spaces to eight. The colour parts run from
  // 0 to 100. In ps_file_test the writer divides them by 100, so Orange's 100 50 0 comes out as
  // "1.000  0.500  0.000".
  const ColourRow rows[] = {
      {0, "White-bk", 100, 100, 100}, {1, "Black   ", 0, 0, 0},       {2, "Red     ", 100, 0, 0},
      {3, "Green   ", 0, 100, 0},     {4, "Blue    ", 0, 0, 100},     {5, "Cyan    ", 0, 100, 100},
      {6, "Magenta ", 100, 0, 100},   {7, "Yellow  ", 100, 100, 0},   {8, "Grey20  ", 80, 80, 80},
      {9, "Grey30  ", 70, 70, 70},    {10, "Grey40  ", 60, 60, 60},   {11, "Grey50  ", 50, 50, 50},
      {12, "Grey70  ", 30, 30, 30},   {13, "Orange  ", 100, 50, 0},   {14, "Chartreu", 50, 100, 0},
      {15, "Spring G", 0, 100, 50},   {16, "Azure   ", 0, 50, 100},   {17, "Violet  ", 50, 0, 100},
      {18, "Rose    ", 100, 0, 50},
  };
  plt2blk_startup();
  for (const ColourRow& r : rows) {
    // Each check carries the colour index, so a failure names the row it came from.
    EXPECT_EQ(pltcharblk.COLORNAM(r.index), r.name) << r.index;
    EXPECT_EQ(plt2blk.RED(r.index), r.red) << r.index;
    EXPECT_EQ(plt2blk.GREEN(r.index), r.green) << r.index;
    EXPECT_EQ(plt2blk.BLUE(r.index), r.blue) << r.index;
  }
}

}  // namespace
