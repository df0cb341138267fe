#include <string>
#include <vector>

#include "well_layout_fixture.h"

namespace {

using SubplotGeometryTest = WellLayoutTest;

// The tables give the page positions to four decimals; a width is the
// difference of two of them.
constexpr float kCm = 1e-4f;

// A log box: its left and right edges on the page, in cm.
struct LogBox {
  int k;
  float from, to;
};

const std::vector<LogBox> kLandscapeLogBoxes = {
    {2, 2.5f, 27.5f},         {3, 2.5f, 6.6667f},       {4, 6.6667f, 10.8333f},  {5, 10.8333f, 15.0f},
    {6, 15.0f, 19.1667f},     {7, 19.1667f, 23.3333f},  {8, 23.3333f, 27.5f},    {9, 2.5f, 5.5f},
    {10, 5.5f, 7.5f},         {11, 7.5f, 9.5f},         {12, 9.5f, 11.5f},       {13, 11.5f, 13.5f},
    {14, 13.5f, 15.5f},       {15, 15.5f, 17.5f},       {16, 17.5f, 19.5f},      {17, 19.5f, 21.5f},
    {18, 21.5f, 23.5f},       {19, 23.5f, 25.5f},       {20, 25.5f, 27.5f},      {21, 5.5f, 8.5f},
    {22, 8.5f, 11.5f},        {29, 2.5f, 6.75f},        {30, 6.75f, 11.0f},      {31, 11.0f, 15.25f},
    {32, 15.25f, 19.5f},      {33, 19.5f, 21.5f},       {34, 21.5f, 23.5f},      {35, 23.5f, 25.5f},
    {36, 25.5f, 27.5f},       {37, 15.25f, 23.5f},
};

const std::vector<LogBox> kPortraitLogBoxes = {
    {2, 2.5f, 18.5f},        {3, 2.5f, 5.1667f},      {4, 5.1667f, 7.8333f},   {5, 7.8333f, 10.5f},
    {6, 10.5f, 13.1667f},    {7, 13.1667f, 15.8333f}, {8, 15.8333f, 18.5f},    {9, 2.5f, 4.3f},
    {10, 4.3f, 5.5f},        {11, 5.5f, 6.7f},        {12, 6.7f, 7.9f},        {13, 7.9f, 9.1f},
    {14, 9.1f, 10.3f},       {15, 10.3f, 11.5f},      {16, 11.5f, 12.7f},      {17, 12.7f, 13.9f},
    {18, 13.9f, 15.1f},      {19, 15.1f, 16.3f},      {20, 16.3f, 17.5f},      {21, 4.3f, 6.1f},
    {22, 6.1f, 7.9f},        {29, 2.5f, 5.0f},        {30, 5.0f, 7.5f},        {31, 7.5f, 10.0f},
    {32, 10.0f, 12.5f},      {33, 12.5f, 13.75f},     {34, 13.75f, 15.0f},     {35, 15.0f, 16.25f},
    {36, 16.25f, 17.5f},     {37, 10.0f, 15.0f},
};

// A statistics box: its lower-left corner (each is 6 by 6 cm).
struct StatBox {
  int k;
  float x, y;
};

const std::vector<StatBox> kLandscapeStatBoxes = {{23, 20, 11}, {24, 12, 11}, {25, 4, 11},
                                                  {26, 20, 3},  {27, 12, 3},  {28, 4, 3}};
const std::vector<StatBox> kPortraitStatBoxes = {{23, 3.5f, 3.5f},   {24, 3.5f, 11.5f},  {25, 3.5f, 19.5f},
                                                 {26, 11.5f, 3.5f},  {27, 11.5f, 11.5f}, {28, 11.5f, 19.5f}};

struct Orientation {
  const char* name;
  bool landscape;
  float log_top;  // all log boxes run from y 2.5 to here
  const std::vector<LogBox>* logs;
  const std::vector<StatBox>* stats;
  PagePoint origin;  // where subplot 1 draws the user point (0, 0)
};

const Orientation kOrientations[] = {
    {"landscape", true, 17.5f, &kLandscapeLogBoxes, &kLandscapeStatBoxes, {15.0f, 17.5f}},
    {"portrait", false, 26.5f, &kPortraitLogBoxes, &kPortraitStatBoxes, {10.5f, 26.5f}},
};

// In a log box the window starts as x 0 to 50 and depth 1000 (bottom edge)
// to 0 (top edge); the box stores its paper place and window as given.
TEST_F(SubplotGeometryTest, LogBoxesCoverTheirPlacesWithDepthGrowingDownward) {
  for (const auto& o : kOrientations) {
    lay_out(o.landscape);
    for (const auto& b : *o.logs) {
      std::string at = std::string(o.name) + " subplot " + std::to_string(b.k);
      PagePoint lower_left = on_page(b.k, 0.0f, 1000.0f);
      PagePoint upper_right = on_page(b.k, 50.0f, 0.0f);
      EXPECT_NEAR(lower_left.x, b.from, kCm) << at;
      EXPECT_NEAR(lower_left.y, 2.5f, kCm) << at;
      EXPECT_NEAR(upper_right.x, b.to, kCm) << at;
      EXPECT_NEAR(upper_right.y, o.log_top, kCm) << at;
      EXPECT_NEAR(plt1blk.USMINTOCM(1, b.k), b.from, kCm) << at;
      EXPECT_EQ(plt1blk.USMINTOCM(2, b.k), 2.5f) << at;
      EXPECT_NEAR(plt1blk.CMAXLENGTH(1, b.k), b.to - b.from, kCm) << at;
      EXPECT_EQ(plt1blk.CMAXLENGTH(2, b.k), o.log_top - 2.5f) << at;
      EXPECT_EQ(plt1blk.USEXTR(1, b.k), 0.0f) << at;
      EXPECT_EQ(plt1blk.USEXTR(2, b.k), 50.0f) << at;
      EXPECT_EQ(plt1blk.USEXTR(3, b.k), 1000.0f) << at;
      EXPECT_EQ(plt1blk.USEXTR(4, b.k), 0.0f) << at;
      EXPECT_EQ(plt1blk.ISOXY(b.k), 0) << at;
    }
  }
}

TEST_F(SubplotGeometryTest, StatisticsBoxesAreSixCentimetreSquaresWithAUnitWindow) {
  for (const auto& o : kOrientations) {
    lay_out(o.landscape);
    for (const auto& b : *o.stats) {
      std::string at = std::string(o.name) + " subplot " + std::to_string(b.k);
      PagePoint lower_left = on_page(b.k, 0.0f, 0.0f);
      PagePoint upper_right = on_page(b.k, 1.0f, 1.0f);
      EXPECT_EQ(lower_left.x, b.x) << at;
      EXPECT_EQ(lower_left.y, b.y) << at;
      EXPECT_EQ(upper_right.x, b.x + 6.0f) << at;
      EXPECT_EQ(upper_right.y, b.y + 6.0f) << at;
      EXPECT_EQ(plt1blk.ISOXY(b.k), 0) << at;
    }
  }
}

// The full page: 0.8 cm per user unit, the origin on the vertical centre
// line 3.5 cm below the top edge.
TEST_F(SubplotGeometryTest, FullPageHasItsOriginBelowTheTopCentreAndEightMillimetresPerUnit) {
  for (const auto& o : kOrientations) {
    lay_out(o.landscape);
    PagePoint origin = on_page(1, 0.0f, 0.0f);
    PagePoint ten_right = on_page(1, 10.0f, 0.0f);
    PagePoint ten_up = on_page(1, 0.0f, 10.0f);
    EXPECT_EQ(origin.x, o.origin.x) << o.name;
    EXPECT_EQ(origin.y, o.origin.y) << o.name;
    EXPECT_EQ(ten_right.x, o.origin.x + 8.0f) << o.name;
    EXPECT_EQ(ten_right.y, o.origin.y) << o.name;
    EXPECT_EQ(ten_up.x, o.origin.x) << o.name;
    EXPECT_EQ(ten_up.y, o.origin.y + 8.0f) << o.name;
    expect_matrix(plt1blk.USTOCM(1), rows22(0.8f, 0, 0, 0.8f), o.name);
  }
}

// Subplot 28 is current afterwards, subplots 38 to 40 keep their mappings,
// and nothing is written.
TEST_F(SubplotGeometryTest, EndsInSubplot28AndLeavesTheLastThreeSubplotsAlone) {
  int isub = 39;
  ssubplot(isub, 1);
  for (int k = 38; k <= 40; ++k) {
    plt1blk.USTOCM(k) = rows22(2.0f, 0.5f, 0.25f, 3.0f);
    plt1blk.US0TOCM(1, k) = 7.0f;
    plt1blk.USMINTOCM(2, k) = 9.0f;
  }
  const Plt1blk before = plt1blk;
  lay_out(true);
  EXPECT_EQ(plt1blk.ISUBCUR, 28);
  for (int k = 38; k <= 40; ++k) {
    expect_matrix(plt1blk.USTOCM(k), before.USTOCM(k), "subplot " + std::to_string(k));
    EXPECT_EQ(plt1blk.US0TOCM(1, k), 7.0f);
    EXPECT_EQ(plt1blk.USMINTOCM(2, k), 9.0f);
  }
  EXPECT_EQ(output(), "");
}

// A round trip through the other orientation gives the start-up mappings
// back and loses a scaling set by hand.
TEST_F(SubplotGeometryTest, SwitchingAndSwitchingBackRestoresTheStartUpMappings) {
  open_plot_file();
  lay_out(true);
  const Plt1blk start_up = plt1blk;
  select(5);
  float xcm0 = 1, ycm0 = 1, xlcm = 3, ylcm = 3, xumin = 0, xumax = 1, yumin = 0, yumax = 1;
  int ixy = 1;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 1);
  lay_out(false);
  EXPECT_FALSE(same_bits(plt1blk, start_up));
  lay_out(true);
  EXPECT_TRUE(same_bits(plt1blk, start_up));
}

}  // namespace
