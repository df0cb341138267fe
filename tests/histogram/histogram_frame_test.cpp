// The frame of a histogram: the count ticks chosen from the y extent, the
// x-y box with its count label, and the rose's circles, sectors, radial
// ticks and labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/format.h"
#include "hst_drawing_fixture.h"
#include "plot/attribute_setters.h"

namespace {

using Op = DeviceCall::Op;

const std::string kName = "hstfrmplt  ";

class HstFrameTest : public HstDrawingTest {
 protected:
  // The 2-point lines that start at radius `from` and end at `to`.
  std::vector<UserPoint> ticks_to(float from, float to) const {
    std::vector<UserPoint> ends;
    for (const DeviceCall* c : of(Op::Line, 2)) {
      const auto p = user_points(*c);
      if (std::fabs(radius(p[0]) - from) < 1e-3f && std::fabs(radius(p[1]) - to) < 1e-3f) ends.push_back(p[1]);
    }
    return ends;
  }
  // The radii of the 90-point lines.
  std::vector<float> circle_radii() const {
    std::vector<float> r;
    for (const DeviceCall* c : of(Op::Line, 90)) r.push_back(radius(user_points(*c)[0]));
    return r;
  }
  // Short horizontal lines that leave the left side of the box outwards:
  // the count ticks and sub-ticks of the left axis.
  long left_count_ticks(float left) const {
    long n = 0;
    for (const DeviceCall* c : of(Op::Line, 2)) {
      const auto p = user_points(*c);
      if (std::fabs(p[0].x - left) < 1e-3f && p[1].x < p[0].x && std::fabs(p[0].y - p[1].y) < 1e-4f) ++n;
    }
    return n;
  }
};

// Steps and numbering by the extent; each row's left axis shows the
// sub-intervals as ticks and sub-ticks. 5.99995 counts as 6 (0.0001 is
// added before truncating), 5.9998 as 5.
TEST_F(HstFrameTest, CountTicksFollowTheYExtent) {
  struct Row {
    float ymax;
    int step, per_number;
    long left_ticks;
  };
  const Row rows[] = {{5.0f, 1, 1, 6},    {6.0f, 1, 2, 7},     {11.0f, 5, 1, 12},          {26.0f, 5, 2, 27},
                      {51.0f, 10, 2, 11}, {101.0f, 50, 1, 11}, {600000.0f, 100000, 2, 13}, {5.99995f, 1, 2, 7},
                      {5.9998f, 1, 1, 6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ymax);
    device.calls.clear();
    histogram(1, 0.0f, 10.0f, {1}, 0.0f, r.ymax, 1, 11);
    int nb = 1;
    hstfrmplt(nb);
    EXPECT_EQ(blkhst8.NYTICHST0(1), r.step);
    EXPECT_EQ(blkhst8.NYLABHST0(1), r.per_number);
    EXPECT_EQ(left_count_ticks(0.0f), r.left_ticks);
  }
}

// The x-y box: labels 5 and 8 are the axis labels whatever their switches;
// the count label 6 stands centred 0.1 cm above the box when switched on.
TEST_F(HstFrameTest, BoxCarriesAxisLabelsAndTheCountAbove) {
  histogram(1, 2.0f, 6.0f, {1, 2}, 0.0f, 3.0f, 1, 11);
  Blkhst8& h = blkhst8;
  h.LABELHST0(HST_LABEL_X, 1) = pad("Caliper");
  h.LABELHST0(HST_LABEL_Y, 1) = pad("Count");
  h.ONLABELHST0(HST_LABEL_X, 1) = 0;
  h.ONLABELHST0(HST_LABEL_Y, 1) = 0;
  h.LABELHST0(HST_LABEL_COUNT, 1) = pad("N = 3");
  h.ONLABELHST0(HST_LABEL_COUNT, 1) = 1;
  int nb = 1;
  hstfrmplt(nb);
  std::vector<std::string> texts;
  const DeviceCall* count = nullptr;
  for (const DeviceCall* c : of(Op::Text)) {
    texts.push_back(c->text);
    if (c->text == pad("N = 3")) count = c;
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Caliper"), texts.end());
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Count"), 2);  // left and right
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(near(user_points(*count)[0], {4.0f, 3.1f}));
  EXPECT_EQ(count->justification, -2);
  EXPECT_EQ(count->angle, 0.0f);

  device.calls.clear();
  h.ONLABELHST0(HST_LABEL_COUNT, 1) = 0;
  hstfrmplt(nb);
  for (const DeviceCall* c : of(Op::Text)) EXPECT_NE(c->text, pad("N = 3"));
  EXPECT_TRUE(of(Op::Line, 90).empty());
}

// Circles at every count tick below the y maximum, then at the maximum;
// 90 points each, from +x round to +x again.
TEST_F(HstFrameTest, RoseCirclesAtTheCountTicks) {
  struct Row {
    float ymax;
    std::vector<float> radii;
  };
  const Row rows[] = {{10.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {12.5f, {5, 10, 12.5f}}, {1.5f, {1.5f}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ymax);
    device.calls.clear();
    histogram(1, 0.0f, 360.0f, std::vector<int>(72, 0), 0.0f, r.ymax, 5, 11);
    int nb = 1;
    hstfrmplt(nb);
    const auto radii = circle_radii();
    ASSERT_EQ(radii.size(), r.radii.size());
    for (std::size_t k = 0; k < radii.size(); ++k) EXPECT_NEAR(radii[k], r.radii[k], 1e-3f);
    for (const DeviceCall* c : of(Op::Line, 90)) {
      const auto p = user_points(*c);
      EXPECT_NEAR(p[0].y, 0.0f, 1e-4f);
      EXPECT_GT(p[0].x, 0.0f);
      EXPECT_TRUE(near(p.front(), p.back()));
    }
  }
}

// Bins over half a turn give closed half-disc sectors: 88 arc points, the
// centre, the first point again; the half covered depends on the type.
// Bins over 359.9 degrees or more give full circles.
TEST_F(HstFrameTest, RoseSectorsCoverTheBinsOnly) {
  struct Row {
    int type;
    float span;
    UserPoint start;  // on the circle of radius 1
    UserPoint side;   // the side of the sector's points
  };
  const Row rows[] = {{5, 180.0f, {0, 1}, {1, 0}},
                      {2, 180.0f, {1, 0}, {0, 1}},
                      {3, 180.0f, {1, 0}, {0, -1}},
                      {8, 180.0f, {0, -1}, {1, 0}},
                      {2, 359.9f, {1, 0}, {0, 0}}};
  for (const Row& r : rows) {
    SCOPED_TRACE("type " + std::to_string(r.type));
    device.calls.clear();
    histogram(1, 0.0f, r.span, std::vector<int>(36, 0), 0.0f, 2.0f, r.type, 11);
    int nb = 1;
    hstfrmplt(nb);
    const auto lines = of(Op::Line, 90);
    ASSERT_EQ(lines.size(), 2u);
    const auto p = user_points(*lines[0]);
    EXPECT_TRUE(near(p[0], r.start));
    EXPECT_TRUE(near(p.front(), p.back()));
    if (r.span >= 359.9f) {
      for (const UserPoint& q : p) EXPECT_NEAR(radius(q), 1.0f, 1e-4f);
      continue;
    }
    EXPECT_TRUE(near(p[88], {0.0f, 0.0f}));
    for (int i = 0; i < 88; ++i) {
      EXPECT_NEAR(radius(p[static_cast<std::size_t>(i)]), 1.0f, 1e-4f);
      EXPECT_GE(p[static_cast<std::size_t>(i)].x * r.side.x + p[static_cast<std::size_t>(i)].y * r.side.y, -1e-4f);
    }
    EXPECT_TRUE(near(p[87], {-r.start.x, -r.start.y}));
  }
}

// 72 bins of 5 degrees, 6 bins per major tick: 12 majors every 30 degrees
// to 1.08 R and a last one over the first, 60 minors to 1.05 R, all from
// 1.02 R; turned with the counts (type 5: zero at +y, clockwise).
TEST_F(HstFrameTest, RadialTicksOnTheBinBounds) {
  histogram(1, 0.0f, 360.0f, std::vector<int>(72, 0), 0.0f, 10.0f, 5, 11);
  blkhst8.NXTICHST0(1) = 6;
  int nb = 1;
  hstfrmplt(nb);
  const auto majors = ticks_to(10.2f, 10.8f);
  ASSERT_EQ(majors.size(), 13u);
  for (std::size_t k = 0; k < majors.size(); ++k) {
    const float a = rad(30.0f * static_cast<float>(k));
    EXPECT_TRUE(near(majors[k], {10.8f * std::sin(a), 10.8f * std::cos(a)}, 1e-3f)) << k;
  }
  EXPECT_EQ(ticks_to(10.2f, 10.5f).size(), 60u);
  EXPECT_EQ(of(Op::Line, 2).size(), 73u);
}

// Major ticks at the bounds 1, 1 + step, ... and at the last bound; minor
// ticks on every other bound up to the last one, none beyond.
TEST_F(HstFrameTest, RadialTickCountsByBinsPerTick) {
  struct Row {
    int bins, per_tick;
    std::size_t majors, minors;
  };
  for (const Row& r : {Row{50, 7, 9, 43}, Row{36, 1, 37, 0}, Row{10, 10, 2, 9}}) {
    SCOPED_TRACE(r.bins);
    device.calls.clear();
    histogram(1, 0.0f, 180.0f, std::vector<int>(static_cast<std::size_t>(r.bins), 0), 0.0f, 10.0f, 2, 11);
    blkhst8.NXTICHST0(1) = r.per_tick;
    int nb = 1;
    hstfrmplt(nb);
    EXPECT_EQ(ticks_to(10.2f, 10.8f).size(), r.majors);
    EXPECT_EQ(ticks_to(10.2f, 10.5f).size(), r.minors);
  }
}

// The labels stand at fixed places whatever the type: 1 to 4 whole, 5 to
// 8 their first 10 characters; a label switched off is not written.
TEST_F(HstFrameTest, RoseLabelsAtFixedPlaces) {
  struct Place {
    UserPoint at;
    int align;
    std::string text;
  };
  const std::vector<Place> places{{{11, 0}, -5, pad("East")},   {{0, 11}, -2, pad("North, the top of the page")},
                                  {{-11, 0}, -7, pad("West")},  {{0, -11}, -10, pad("South")},
                                  {{5, -10}, -5, "Angle[360]"}, {{5, 10}, -5, "N = 12    "},
                                  {{-5, 10}, -7, "Upper left"}, {{-5, -10}, -7, "Lower left"}};
  const char* texts[] = {"East",
                         "North, the top of the page",
                         "West",
                         "South",
                         "Angle[360]",
                         "N = 12",
                         "Upper left corner",
                         "Lower left corner"};
  for (int type : {2, 9}) {
    SCOPED_TRACE(type);
    device.calls.clear();
    histogram(1, 0.0f, 360.0f, std::vector<int>(72, 0), 0.0f, 10.0f, type, 11);
    for (int k = 1; k <= MXHSTLAB; ++k) {
      blkhst8.LABELHST0(k, 1) = pad(texts[k - 1]);
      blkhst8.ONLABELHST0(k, 1) = 1;
    }
    int nb = 1;
    hstfrmplt(nb);
    const auto written = of(Op::Text);
    ASSERT_EQ(written.size(), places.size());
    for (std::size_t k = 0; k < places.size(); ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_EQ(written[k]->text, places[k].text);
      EXPECT_TRUE(near(user_points(*written[k])[0], places[k].at));
      EXPECT_EQ(written[k]->justification, places[k].align);
      EXPECT_EQ(written[k]->angle, 0.0f);
    }
  }
  device.calls.clear();
  blkhst8.ONLABELHST0(2, 1) = 0;
  int nb = 1;
  hstfrmplt(nb);
  EXPECT_EQ(of(Op::Text).size(), places.size() - 1);
}

// Whatever the way out, the text angle and alignment are those of before.
TEST_F(HstFrameTest, TextAngleAndAlignmentGivenBack) {
  for (int type : {1, 5, 10}) {
    SCOPED_TRACE(type);
    float angle = 30.0f;
    int align = 6;
    stextangle(angle, 1);
    stextalign(align, 1);
    histogram(1, 0.0f, 360.0f, {2}, 0.0f, 2.0f, type, 11);
    blkhst8.ONLABELHST0(HST_LABEL_COUNT, 1) = 1;
    int nb = 1;
    hstfrmplt(nb);
    EXPECT_EQ(plt2blk.ATEXT, 30.0f);
    EXPECT_EQ(plt2blk.IJUSTTEXT, 6);
  }
}

// A type outside 1..9 draws nothing and stays; its count ticks are chosen.
TEST_F(HstFrameTest, TypeOutsideOneToNineDrawsNothing) {
  for (int type : {0, 10}) {
    SCOPED_TRACE(type);
    clear_output();
    device.calls.clear();
    histogram(1, 0.0f, 10.0f, {1}, 0.0f, 26.0f, type, 11);
    int nb = 1;
    hstfrmplt(nb);
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(blkhst8.IPLTYPEHST0(1), type);
    EXPECT_EQ(blkhst8.NYTICHST0(1), 5);
    EXPECT_TRUE(lines_in_order(lines(), {warning_name_line(kName), " plot type = " + fmt_i(type, 3),
                                         " is outside [   1 ,   9 ]", " ==> NO ACTION"}));
  }
}

TEST_F(HstFrameTest, NumberNotInUseFallsBackOnTheLastHistogram) {
  histogram(5, 0.0f, 360.0f, {1}, 0.0f, 3.0f, 2, 11);
  int nb = 0;
  hstfrmplt(nb);
  EXPECT_EQ(nb, 5);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kName), " histogram nb =   0",
                                       " current number of histograms =   5", " maximum number of histograms =  12",
                                       " nb is outside [   1 ,   5 ]", " ==> RESET histogram nb =   5"}));
  EXPECT_EQ(circle_radii().size(), 3u);

  clear_output();
  device.calls.clear();
  blkhst8.NBHST0 = 0;
  hstfrmplt(nb);
  EXPECT_EQ(nb, 5);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line(kName), " ==> EXITING WITHOUT ACTION"}));
  EXPECT_TRUE(device.calls.empty());
}

// A y extent of no height (an empty histogram completed with its maximum
// at the mode) would need a window of no height: nothing is drawn.
TEST_F(HstFrameTest, ExtentWithoutHeightIsSkipped) {
  for (int type : {1, 5}) {
    SCOPED_TRACE(type);
    clear_output();
    histogram(1, 0.0f, 10.0f, {0}, 0.0f, 10.0f, type, 11);
    blkhst8.NYEXTYPHST0(1) = 1;
    hstclear(1);
    hstcompend(1);
    int nb = 1;
    hstfrmplt(nb);
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(lines_in_order(lines(), {warning_name_line(kName), " NO ROOM TO DRAW: EMPTY Y EXTENT",
                                         " histogram nb =   1", " ==> SKIPPING FRAME"}));
  }
  // A maximum typed as "nan" counts as 0 for the ticks and is no extent.
  clear_output();
  blkhst8.YMAXHST0(1) = NAN;
  int nb = 1;
  hstfrmplt(nb);
  EXPECT_EQ(blkhst8.NYTICHST0(1), 1);
  EXPECT_TRUE(device.calls.empty());
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line(kName), " ==> SKIPPING FRAME"}));
}

// A y maximum beyond the integers is taken as the largest count that fits
// before it is truncated: the widest tick step, and a bounded number of
// circles before the outer one.
TEST_F(HstFrameTest, HugeYMaximumIsClampedBeforeCounting) {
  histogram(1, 0.0f, 360.0f, {1}, 0.0f, 1e30f, 2, 11);
  int nb = 1;
  hstfrmplt(nb);
  EXPECT_EQ(blkhst8.NYTICHST0(1), 100000);
  EXPECT_EQ(of(Op::Line, 90).size(), 21475u);
}

}  // namespace
