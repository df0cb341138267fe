// The seven-category logs: how each line of the window is classified, the
// tracks and console blocks of each command, the shared track with its
// legend, and pages of them in a real plot file.
#include <cmath>
#include <string>
#include <vector>

#include "category_page_fixture.h"
#include "plot/attribute_setters.h"
#include "support/plot_file_fixture.h"

namespace {

// The columns the depth-log menu passes: category, C-size code, DC flag, RB flag.
constexpr int kCat = 1, kCsize = 2, kDc = 3, kRb = 5;

// A line of AzCmax az with C-size code c, DC flag d, RB flag r and 77 in
// its category column.
CodedLine coded(float az, int c, int d, int r) { return {az, {77, c, d, 0, r}}; }

void plot7(int i1, int i2, int cmd) { log_azcm_7hgcat_plot(kCat, kCsize, kDc, kRb, i1, i2, i2 - i1 + 1, cmd); }

const CategoryLabel kLabels[] = {
    {"R", "Isotropic restriction"},
    {"G", "Isotropic close to Gauge"},
    {"WO", "Isotropic or undetermined elongation"},
    {"AK", "Anisotropic deformation & Cmax // Top Hole"},
    {"AR", "Anisotropic restriction & Cmax >< Top Hole"},
    {"ASE", "Single elongation & Cmax >< Top Hole"},
    {"ADE", "Double elongation & Cmax >< Top Hole"},
};

// The console block of category row k with n lines tested and m retained.
std::vector<std::string> block(int k, int n, int m) { return category_block(kLabels[k - 1], n, m); }

using SevenCategoryTest = CategoryPage<DrawingTest>;

// The first rule that applies decides; a flag other than 0 counts as 1;
// codes outside the eleven values keep the column unless the line is AK.
TEST_F(SevenCategoryTest, Classification) {
  struct Case {
    int c, d, r, expected;
  };
  const Case cases[] = {
      {10, 0, 0, 10},  {40, 0, 1, 10},  {50, 0, 0, 20},  {70, 0, 1, 20},  {80, 0, 0, 30},   {100, 0, 1, 30},
      {110, 0, 0, 30}, {110, 1, 0, 30}, {110, 1, 1, 30}, {10, 1, 0, 40},  {60, 1, 0, 40},   {100, 1, 0, 40},
      {55, 1, 0, 40},  {0, 1, 0, 40},   {20, 1, 1, 50},  {40, 1, 7, 50},  {50, 1, 1, 60},   {70, -1, 1, 60},
      {80, 1, 1, 70},  {90, 2, -3, 70}, {55, 0, 0, 77},  {0, 1, 1, 77},   {120, 0, 1, 77},  {45, 1, 1, 77},
  };
  std::vector<CodedLine> window = {coded(10, 10, 0, 0)};
  for (const Case& c : cases) window.push_back(coded(20, c.c, c.d, c.r));
  window.push_back(coded(10, 110, 0, 0));
  const int i1 = 2, i2 = static_cast<int>(window.size()) - 1;
  for (int cmd : {357, 358, 359, 360, 361, 362, 363, 100}) {
    prepare(window);
    slogbox(37, 14, 1, 0, "Azimuth [180]");
    restart();
    plot7(i1, i2, cmd);
    bool drawn = cmd >= 358 && cmd <= 362;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
      const Case& c = cases[k];
      EXPECT_EQ(welldat.IWD1(i1 + static_cast<int>(k), kCat), drawn ? c.expected : 77)
          << "command " << cmd << " c " << c.c << " d " << c.d << " r " << c.r;
    }
    EXPECT_EQ(welldat.IWD1(1, kCat), 77) << cmd;
    EXPECT_EQ(welldat.IWD1(i2 + 1, kCat), 77) << cmd;
    EXPECT_EQ(lines().empty(), !drawn) << cmd;
    EXPECT_EQ(calls().empty(), !drawn) << cmd;
  }
}

// One line of each category, and two more ASE lines.
const std::vector<CodedLine> kOneOfEach = {
    coded(50, 30, 0, 1),  coded(60, 60, 0, 0),  coded(70, 110, 1, 0), coded(80, 50, 1, 0), coded(90, 10, 1, 1),
    coded(100, 60, 1, 1), coded(110, 90, 1, 1), coded(120, 70, 1, 1), coded(130, 50, 1, 1),
};

// Command 358: seven tracks side by side, subplots 13 to 19, only the
// last with its right side annotated; each marks its own lines.
TEST_F(SevenCategoryTest, SevenTracks) {
  prepare(kOneOfEach);
  plot7(1, 9, 358);
  std::vector<std::string> expected;
  const int counts[] = {1, 1, 1, 1, 1, 3, 1};
  for (int k = 1; k <= 7; ++k) {
    auto b = block(k, 9, counts[k - 1]);
    expected.insert(expected.end(), b.begin(), b.end());
  }
  EXPECT_EQ(lines(), expected);
  const std::vector<float> marks[] = {{50}, {60}, {70}, {80}, {90}, {100, 120, 130}, {110}};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(marked_azcmax(12 + k), marks[k - 1]) << "subplot " << 12 + k;
  EXPECT_EQ(current_subplot(), 19);
  EXPECT_EQ(axisblk7b.WALAB(14), padded("ADE", 30));
  EXPECT_EQ(std::vector<int>({axisblk7a.IBBORDER(1), axisblk7a.IBBORDER(2)}), std::vector<int>({0, 1}));
  // The work columns hold the picks of the last track.
  EXPECT_EQ(welldat.RWD1(1, 10), 110.0f);
  EXPECT_EQ(welldat.RWD1(2, 10), 120.0f);
}

// Commands 359 and 360 classify every line but draw only ASE and ADE, in
// subplots 33 and 34; 359 annotates the right side of the second, 360 none.
TEST_F(SevenCategoryTest, ElongationTracks) {
  for (int cmd : {359, 360}) {
    prepare(kOneOfEach);
    plot7(1, 9, cmd);
    std::vector<std::string> expected = block(6, 9, 3);
    auto b = block(7, 9, 1);
    expected.insert(expected.end(), b.begin(), b.end());
    EXPECT_EQ(lines(), expected) << cmd;
    EXPECT_EQ(marked_azcmax(33), std::vector<float>({100, 120, 130})) << cmd;
    EXPECT_EQ(marked_azcmax(34), std::vector<float>({110})) << cmd;
    EXPECT_EQ(current_subplot(), 34);
    EXPECT_EQ(axisblk7a.IBBORDER(2), cmd == 359 ? 1 : 0) << cmd;
    EXPECT_EQ(welldat.IWD1(1, kCat), 10) << cmd;
    EXPECT_EQ(welldat.IWD1(4, kCat), 40) << cmd;
  }
}

// A window of one line: one category retains it, six retain nothing.
TEST_F(SevenCategoryTest, WindowOfOneLine) {
  for (int cmd : {358, 361, 362}) {
    prepare(kOneOfEach);
    slogbox(37, 14, 1, 0, "Azimuth [180]");
    restart();
    plot7(5, 5, cmd);
    EXPECT_EQ(count_line(lines(), " Number of   tested data =       1"), 7) << cmd;
    EXPECT_EQ(count_line(lines(), " Number of retained data =       1"), 1) << cmd;
    EXPECT_EQ(count_line(lines(), " Number of retained data =       0"), 6) << cmd;
  }
}

// Commands 361 and 362: the seven legend entries below the tracks, each
// with the category's marker and short label; the categories' lines as
// their own markers in subplot 37; the attributes given back after.
TEST_F(SevenCategoryTest, SharedTrackWithLegend) {
  struct Entry {
    int colour, paths;
    float width;  // of the marker, as a part of the marker size
    float scale;  // marker size, as a multiple of the size at the start
  };
  const Entry entries[] = {{9, 2, 0.70710677f, 1.5f}, {9, 2, 1.0f, 1.5f}, {9, 3, 0.8660254f, 1.5f}, {13, 1, 0.8660254f, 1.5f},
                           {3, 1, 0.95105654f, 1.5f}, {4, 1, 0.99318f, 3.0f}, {16, 1, 1.0f, 3.0f}};
  for (int cmd : {361, 362}) {
    prepare(kOneOfEach);
    slogbox(37, 14, 1, 0, "Azimuth [180]");
    int colour = 2, type = 5, align = 1;
    float size = 0.2f;
    slinecolor(colour, 1);
    ssymboltype(type, 1);
    ssymbolsize(size, 1);
    stextalign(align, 1);
    const float htext = plt2blk.HTEXT;
    const int text_colour = plt2blk.ICOLTEXT;
    restart();
    plot7(1, 9, cmd);

    std::vector<DrawnMarker> legend, data;
    for (const DrawnMarker& m : drawn_markers(calls())) (std::fabs(m.yc() - 28.35f) < 3.0f ? legend : data).push_back(m);
    std::vector<DeviceCall> texts;
    for (const DeviceCall& c : calls())
      if (c.op == DeviceCall::Op::Text) texts.push_back(c);
    ASSERT_EQ(legend.size(), 7u) << cmd;
    ASSERT_EQ(texts.size(), 7u) << cmd;
    for (int k = 1; k <= 7; ++k) {
      const Entry& e = entries[k - 1];
      const DrawnMarker& m = legend[static_cast<std::size_t>(k - 1)];
      float xcm = 2.5f + 15.0f / 7.0f * static_cast<float>(k - 1);
      EXPECT_EQ(m.colour, e.colour) << k;
      EXPECT_EQ(m.paths, e.paths) << k;
      EXPECT_NEAR(m.xc(), 28.35f * xcm, 0.2f) << k;  // a ring's box is off centre by a little
      EXPECT_NEAR(m.width(), e.width * e.scale * 0.2f * 28.35f, 0.02f) << k;
      const DeviceCall& t = texts[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(t.text, padded(kLabels[k - 1].shrt, 3)) << k;
      EXPECT_NEAR(t.x[0], 28.35f * (xcm + 0.5f), 0.05f) << k;
      EXPECT_NEAR(t.y[0], 28.35f, 0.05f) << k;
      EXPECT_EQ(t.justification, 5) << k;
    }
    // In category order, each line at its AzCmax and depth.
    const struct {
      int colour;
      float az, depth;
    } picks[] = {{9, 50, 100.0f},  {9, 60, 100.1f},  {9, 70, 100.2f},  {13, 80, 100.3f}, {3, 90, 100.4f},
                 {4, 100, 100.5f}, {4, 120, 100.7f}, {4, 130, 100.8f}, {16, 110, 100.6f}};
    ASSERT_EQ(data.size(), std::size(picks)) << cmd;
    for (std::size_t j = 0; j < data.size(); ++j) {
      EXPECT_EQ(data[j].colour, picks[j].colour) << j;
      EXPECT_NEAR(user_x(data[j].xc(), 37), picks[j].az, 0.5f) << j;
      EXPECT_NEAR(user_y(data[j].yc(), 37), picks[j].depth, 0.01f) << j;
    }
    EXPECT_EQ(lines().size(), 42u) << cmd;
    EXPECT_EQ(current_subplot(), 37);
    EXPECT_EQ(plt2blk.ICOLLINE, 2) << cmd;
    EXPECT_EQ(plt2blk.ITYPSYMB, 5) << cmd;
    EXPECT_EQ(plt2blk.SSYMB, 0.2f) << cmd;
    EXPECT_EQ(plt2blk.IJUSTTEXT, 1) << cmd;
    EXPECT_EQ(plt2blk.HTEXT, htext) << cmd;
    EXPECT_EQ(plt2blk.ICOLTEXT, text_colour) << cmd;
  }
}

// Categories without lines keep their legend entry and block.
TEST_F(SevenCategoryTest, EmptyCategoriesKeepTheirLegend) {
  prepare({coded(50, 60, 1, 1), coded(70, 60, 1, 1)});
  slogbox(37, 14, 1, 0, "Azimuth [180]");
  restart();
  plot7(1, 2, 361);
  auto markers = drawn_markers(calls());
  EXPECT_EQ(markers.size(), 9u);
  EXPECT_EQ(count_line(lines(), " Number of retained data =       0"), 6);
  EXPECT_EQ(count_line(lines(), " Number of retained data =       2"), 1);
}

// A window without width or height: the lines are classified, but no
// track is drawn and no block written; a warning tells of each track skipped.
TEST_F(SevenCategoryTest, WindowWithoutScaleSkipsTheTracks) {
  for (int cmd : {358, 359, 361}) {
    prepare(kOneOfEach);
    slogbox(37, 14, 1, 0, "Azimuth [180]");
    set_bounds(1, 100.0f, 100.0f);
    restart();
    plot7(1, 9, cmd);
    EXPECT_TRUE(calls().empty()) << cmd;
    long warnings = cmd == 358 ? 7 : cmd == 359 ? 2 : 1;
    EXPECT_EQ(count_line(lines(), " => SKIPPING TRACK"), warnings) << cmd;
    EXPECT_EQ(count_line(lines(), warning_name_line("log_azcm_7hgcat_plot")), warnings) << cmd;
    EXPECT_EQ(count_line(lines(), kRule43), 0) << cmd;
    EXPECT_EQ(welldat.IWD1(9, kCat), 60) << cmd;
  }
}

// Pages of seven-category logs in a real plot file render in Ghostscript.
class SevenCategoryFileTest : public CategoryPage<PlotFileTest> {};

TEST_F(SevenCategoryFileTest, PagesRender) {
  open_plot();
  iocom.lplotopen = true;
  std::vector<CodedLine> data;
  const int csizes[] = {10, 30, 50, 60, 70, 80, 100, 110};
  for (int i = 0; i < 200; ++i)
    data.push_back(coded(90.0f + 80.0f * std::sin(0.07f * static_cast<float>(i)), csizes[i % 8], (i / 3) % 2, (i / 5) % 2));
  prepare(data);
  wellplot.LANDWP = false;  // the page of the plot file is portrait
  swellsubplot();
  plot7(1, 200, 358);
  intnewpage();
  slogbox(37, 14, 1, 4, "Azimuth [180]");
  plot7(1, 200, 361);
  iocom.lplotopen = false;
  auto body = close_plot();
  EXPECT_EQ(count_line(body, "%%Pages:   2"), 1);
}

}  // namespace
