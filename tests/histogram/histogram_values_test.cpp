// The counts of a histogram drawn in each plot style, as an x-y histogram
// and as a rose, with the histogram's fill colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hst_drawing_fixture.h"
#include "plot/attribute_setters.h"

namespace {

using Op = DeviceCall::Op;

class HstValuesTest : public HstDrawingTest {
 protected:
  // The drawing calls (lines and polygons) in user units.
  struct Drawn {
    Op op;
    std::vector<UserPoint> points;
  };
  std::vector<Drawn> drawn() const {
    std::vector<Drawn> r;
    for (const DeviceCall& c : device.calls)
      if (c.op == Op::Line || c.op == Op::Polygon) r.push_back({c.op, user_points(c)});
    return r;
  }
  static void expect_drawn(const std::vector<Drawn>& actual, const std::vector<Drawn>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      SCOPED_TRACE("curve " + std::to_string(k + 1));
      EXPECT_EQ(actual[k].op, expected[k].op);
      ASSERT_EQ(actual[k].points.size(), expected[k].points.size());
      for (std::size_t i = 0; i < expected[k].points.size(); ++i)
        EXPECT_TRUE(near(actual[k].points[i], expected[k].points[i]))
            << "point " << i + 1 << ": (" << actual[k].points[i].x << ", " << actual[k].points[i].y << ")";
    }
  }
};

// Three bins on the bounds 0, 1, 2, 3 with the counts 2, 0 and 1.
TEST_F(HstValuesTest, EachStyleDrawsItsPointList) {
  struct Row {
    int style;
    std::vector<Drawn> expected;
  };
  const std::vector<UserPoint> top{{0, 0}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 0}};
  std::vector<UserPoint> closed = top;
  closed.push_back({0, 0});
  const std::vector<Row> rows{
      {0, {{Op::Line, top}}},
      {10, {{Op::Polygon, closed}}},
      {1, {{Op::Line, {{0, 0}, {0, 2}, {1, 2}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 0}}}}},
      {11,
       {{Op::Polygon, {{0, 0}, {0, 2}, {1, 2}, {1, 0}, {0, 0}}},
        {Op::Polygon, {{1, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 0}}},
        {Op::Polygon, {{2, 0}, {2, 1}, {3, 1}, {3, 0}, {2, 0}}}}},
      {12,
       {{Op::Polygon, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
        {Op::Polygon, {{0, 1}, {0, 2}, {1, 2}, {1, 1}, {0, 1}}},
        {Op::Polygon, {{2, 0}, {2, 1}, {3, 1}, {3, 0}, {2, 0}}}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("style " + std::to_string(r.style));
    device.calls.clear();
    histogram(2, 0.0f, 3.0f, {2, 0, 1}, 0.0f, 2.0f, 1, r.style);
    int nb = 2;
    hstvalplt(nb);
    expect_drawn(drawn(), r.expected);
    EXPECT_TRUE(output().empty());
  }
}

// One bin from 0 to 90 degrees with count 4, in style 11, by rose type.
TEST_F(HstValuesTest, RoseTypesTurnTheBin) {
  struct Row {
    int type;
    std::vector<UserPoint> expected;
  };
  const std::vector<Row> rows{
      {5, {{0, 0}, {0, 4}, {4, 0}, {0, 0}, {0, 0}}},   // zero at +y, clockwise
      {2, {{0, 0}, {4, 0}, {0, 4}, {0, 0}, {0, 0}}},   // zero at +x, counter-clockwise
      {7, {{0, 0}, {-4, 0}, {0, 4}, {0, 0}, {0, 0}}},  // zero at -x, clockwise
      {8, {{0, 0}, {0, -4}, {4, 0}, {0, 0}, {0, 0}}},  // zero at -y, counter-clockwise
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("type " + std::to_string(r.type));
    device.calls.clear();
    histogram(1, 0.0f, 90.0f, {4}, 0.0f, 4.0f, r.type, 11);
    int nb = 1;
    hstvalplt(nb);
    expect_drawn(drawn(), {{Op::Polygon, r.expected}});
  }
}

// A rose bin's top is the chord between its corners, in every style.
TEST_F(HstValuesTest, RoseOutlineRunsAlongTheChords) {
  histogram(1, 0.0f, 180.0f, {3, 1}, 0.0f, 3.0f, 2, 0);
  int nb = 1;
  hstvalplt(nb);
  expect_drawn(drawn(), {{Op::Line, {{0, 0}, {3, 0}, {0, 3}, {0, 1}, {-1, 0}, {0, 0}}}});
}

// 180 bins in style 1 make 541 points: the plot buffer takes 501, and the
// rest follows from the last point sent.
TEST_F(HstValuesTest, LongestOutlineGoesInTwoPiecesSharingAPoint) {
  histogram(1, 0.0f, 180.0f, std::vector<int>(180, 1), 0.0f, 1.0f, 1, 1);
  int nb = 1;
  hstvalplt(nb);
  EXPECT_EQ(ptblock.NPCURVE, 541);
  const auto lines = of(Op::Line);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0]->x.size(), 501u);
  ASSERT_EQ(lines[1]->x.size(), 41u);
  EXPECT_EQ(lines[1]->x.front(), lines[0]->x.back());
  EXPECT_EQ(lines[1]->y.front(), lines[0]->y.back());
  EXPECT_TRUE(near(user_points(*lines[1]).back(), {180.0f, 0.0f}));
}

// The polygons are filled with the histogram's colour, and the caller's
// fill colour is in force again afterwards; outlines leave it alone.
TEST_F(HstValuesTest, FillColourSwitchedAndGivenBack) {
  for (int style : {0, 1, 10, 11, 12}) {
    SCOPED_TRACE("style " + std::to_string(style));
    device.calls.clear();
    plt2blk.ICOLFILL = 3;
    histogram(1, 0.0f, 2.0f, {1, 2}, 0.0f, 2.0f, 1, style);
    blkhst8.IPLFLCOLHST0(1) = 6;
    int nb = 1;
    hstvalplt(nb);
    ASSERT_FALSE(drawn().empty());
    for (const DeviceCall* c : of(Op::Polygon)) EXPECT_EQ(c->fill_colour, 6);
    EXPECT_EQ(plt2blk.ICOLFILL, 3);
  }
}

// A fill colour beyond the colour table is corrected by the plot library,
// and the correction is kept in the store.
TEST_F(HstValuesTest, CorrectedFillColourIsStored) {
  histogram(1, 0.0f, 1.0f, {1}, 0.0f, 1.0f, 1, 11);
  blkhst8.IPLFLCOLHST0(1) = 21;
  const int before = plt2blk.ICOLFILL;
  int nb = 1;
  hstvalplt(nb);
  EXPECT_EQ(blkhst8.IPLFLCOLHST0(1), 2);
  ASSERT_EQ(of(Op::Polygon).size(), 1u);
  EXPECT_EQ(of(Op::Polygon)[0]->fill_colour, 2);
  EXPECT_EQ(plt2blk.ICOLFILL, before);
}

TEST_F(HstValuesTest, BadTypeAndStyleAreResetAndStored) {
  histogram(1, 0.0f, 2.0f, {1, 2}, 0.0f, 2.0f, 12, 5);
  int nb = 1;
  hstvalplt(nb);
  EXPECT_EQ(blkhst8.IPLTYPEHST0(1), 1);
  EXPECT_EQ(blkhst8.IPLSTYLEHST0(1), 11);
  EXPECT_TRUE(
      lines_in_order(lines(), {warning_name_line("hstvalplt"), " Plot type =  12", " is outside [   1 ,   9 ]",
                               " ==> RESET plot type =   1", warning_name_line("hstvalplt"), " Plot style =   5",
                               " is outside [   0 ,   1 ]U[  10 ,  12 ]", " ==> RESET plot style =  11"}));
  // Drawn as an x-y histogram, one rectangle per bin.
  expect_drawn(drawn(), {{Op::Polygon, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
                         {Op::Polygon, {{1, 0}, {1, 2}, {2, 2}, {2, 0}, {1, 0}}}});
}

TEST_F(HstValuesTest, NumberNotInUseFallsBackOnTheLastHistogram) {
  histogram(5, 0.0f, 1.0f, {3}, 0.0f, 3.0f, 1, 0);
  int nb = 0;
  hstvalplt(nb);
  EXPECT_EQ(nb, 5);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("hstvalplt"), " histogram nb =   0",
                                       " current number of histograms =   5", " maximum number of histograms =  12",
                                       " nb is outside [   1 ,   5 ]", " ==> RESET histogram nb =   5"}));
  ASSERT_EQ(of(Op::Line).size(), 1u);
  EXPECT_TRUE(near(user_points(*of(Op::Line)[0])[1], {0.0f, 3.0f}));
}

TEST_F(HstValuesTest, NothingInUseDrawsNothing) {
  blkhst8.NBHST0 = 0;
  int nb = 1;
  hstvalplt(nb);
  EXPECT_EQ(nb, 1);
  EXPECT_TRUE(lines_in_order(
      lines(), {error_name_line("hstvalplt"), " nb is outside [   1 ,   0 ]", " ==> EXITING WITHOUT ACTION"}));
  EXPECT_TRUE(device.calls.empty());
}

// An extent without height (an empty histogram completed with its y
// maximum at the mode) would be a panel of no height: nothing is drawn.
TEST_F(HstValuesTest, ExtentWithoutHeightIsSkipped) {
  struct Row {
    int type;
    float ymin, ymax;
  };
  for (const Row& r : {Row{1, 0.0f, 0.0f}, Row{1, 3.0f, 3.0f}, Row{5, -2.0f, 0.0f}, Row{1, 0.0f, INFINITY}}) {
    SCOPED_TRACE(r.type);
    clear_output();
    histogram(1, 0.0f, 2.0f, {0, 0}, r.ymin, r.ymax, r.type, 10);
    int nb = 1;
    hstvalplt(nb);
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("hstvalplt"), " NO ROOM TO DRAW: EMPTY Y EXTENT",
                                         " histogram nb =   1", " ==> SKIPPING VALUES"}));
  }
}

}  // namespace
