// The eight-category logs: how each line of the window is classified, the
// tracks and console blocks of each command, and a page of them in a real
// plot file.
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

void plot8(int i1, int i2, int cmd) { log_azcm_8hgcat_plot(kCat, kCsize, kDc, kRb, i1, i2, i2 - i1 + 1, cmd); }

const CategoryLabel kLabels[] = {
    {"R", "Isotropic restriction"},
    {"ARK", "Anisotropic restriction & Cmax // Top Hole"},
    {"AR", "Anisotropic restriction & Cmax >< Top Hole"},
    {"G", "Isotropic close to Gauge"},
    {"ASE", "Anisotropic elongation & Cmax >< Top Hole"},
    {"AEK", "Anisotropic elongation & Cmax // Top Hole"},
    {"ADE", "Anisotropic elongation & Cmax >< Top Hole"},
    {"WO", "Isotropic or undetermined elongation"},
};

// The console block of category row k with n lines tested and m retained.
std::vector<std::string> block(int k, int n, int m) { return category_block(kLabels[k - 1], n, m); }

using EightCategoryTest = CategoryPage<DrawingTest>;

// Every cell of the table, whatever the command; a saturated line is WO
// whatever its flags; a code outside the eleven values, or a flag that is
// neither 0 nor 1 where it is read, keeps the column.
TEST_F(EightCategoryTest, Classification) {
  struct Case {
    int c, d, r, expected;
  };
  const Case cases[] = {
      {10, 0, 0, 10},  {40, 0, 1, 10},  {20, 0, 7, 10},   {30, 1, 0, 20},  {10, 1, 1, 30},  {50, 0, 0, 40},
      {70, 0, 1, 40},  {60, 1, 1, 50},  {50, 1, 0, 60},   {70, 1, 0, 60},  {80, 1, 0, 60},  {100, 1, 0, 60},
      {90, 1, 1, 70},  {80, 0, 0, 80},  {100, 0, 1, 80},  {110, 0, 0, 80}, {110, 1, 0, 80}, {110, 1, 1, 80},
      {110, 5, -2, 80}, {55, 1, 0, 77}, {0, 0, 0, 77},    {120, 1, 1, 77}, {50, 2, 0, 77},  {80, -1, 1, 77},
      {40, 1, 2, 77},  {60, 1, -1, 77},
  };
  std::vector<CodedLine> window = {coded(10, 10, 0, 0)};
  for (const Case& c : cases) window.push_back(coded(20, c.c, c.d, c.r));
  window.push_back(coded(10, 110, 0, 0));
  const int i1 = 2, i2 = static_cast<int>(window.size()) - 1;
  for (int cmd : {356, 357, 358, 100}) {
    prepare(window);
    plot8(i1, i2, cmd);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
      const Case& c = cases[k];
      EXPECT_EQ(welldat.IWD1(i1 + static_cast<int>(k), kCat), c.expected)
          << "command " << cmd << " c " << c.c << " d " << c.d << " r " << c.r;
    }
    EXPECT_EQ(welldat.IWD1(1, kCat), 77) << cmd;
    EXPECT_EQ(welldat.IWD1(i2 + 1, kCat), 77) << cmd;
    bool drawn = cmd == 356 || cmd == 357;
    EXPECT_EQ(lines().empty(), !drawn) << cmd;
    EXPECT_EQ(calls().empty(), !drawn) << cmd;
  }
}

// One line of each category, one more ASE and one more WO line.
const std::vector<CodedLine> kOneOfEach = {
    coded(50, 30, 0, 1),  coded(60, 20, 1, 0),  coded(70, 40, 1, 1),  coded(80, 60, 0, 0),  coded(90, 50, 1, 1),
    coded(100, 90, 1, 0), coded(110, 100, 1, 1), coded(120, 110, 1, 0), coded(130, 70, 1, 1), coded(140, 80, 0, 1),
};

// Command 356: eight tracks side by side, subplots 13 to 20, only the
// last with its right side annotated; each marks its own lines with the
// marker attributes in force, which it leaves as they were.
TEST_F(EightCategoryTest, EightTracks) {
  prepare(kOneOfEach);
  int colour = 3;
  slinecolor(colour, 1);
  const float size = plt2blk.SSYMB;
  device.calls.clear();
  plot8(1, 10, 356);
  std::vector<std::string> expected;
  const int counts[] = {1, 1, 1, 1, 2, 1, 1, 2};
  for (int k = 1; k <= 8; ++k) {
    auto b = block(k, 10, counts[k - 1]);
    expected.insert(expected.end(), b.begin(), b.end());
  }
  EXPECT_EQ(lines(), expected);
  const std::vector<float> marks[] = {{50}, {60}, {70}, {80}, {90, 130}, {100}, {110}, {120, 140}};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(marked_azcmax(12 + k), marks[k - 1]) << "subplot " << 12 + k;
  for (const DrawnMarker& m : markers_inside(drawn_markers(calls()), 15)) {
    EXPECT_EQ(m.colour, 3);
    EXPECT_EQ(m.points, 20);
  }
  EXPECT_EQ(current_subplot(), 20);
  EXPECT_EQ(axisblk7b.WALAB(14), padded("WO", 30));
  EXPECT_EQ(std::vector<int>({axisblk7a.IBBORDER(1), axisblk7a.IBBORDER(2)}), std::vector<int>({0, 1}));
  EXPECT_EQ(plt2blk.ICOLLINE, 3);
  EXPECT_EQ(plt2blk.ITYPSYMB, 1);
  EXPECT_EQ(plt2blk.SSYMB, size);
  // The work columns hold the picks of the last track.
  EXPECT_EQ(welldat.RWD1(1, 10), 120.0f);
  EXPECT_EQ(welldat.RWD1(2, 10), 140.0f);
}

// Command 357 classifies every line but draws only ASE and ADE, in
// subplots 33 and 34, annotating the right side of the second; the two
// blocks share their long label.
TEST_F(EightCategoryTest, ElongationTracks) {
  prepare(kOneOfEach);
  plot8(1, 10, 357);
  std::vector<std::string> expected = block(5, 10, 2);
  auto b = block(7, 10, 1);
  expected.insert(expected.end(), b.begin(), b.end());
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(marked_azcmax(33), std::vector<float>({90, 130}));
  EXPECT_EQ(marked_azcmax(34), std::vector<float>({110}));
  EXPECT_EQ(current_subplot(), 34);
  EXPECT_EQ(axisblk7b.WALAB(14), padded("ADE", 30));
  EXPECT_EQ(axisblk7a.IBBORDER(2), 1);
  const int codes[] = {10, 20, 30, 40, 50, 60, 70, 80, 50, 80};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(welldat.IWD1(i, kCat), codes[i - 1]) << i;
  EXPECT_EQ(welldat.RWD1(1, 10), 110.0f);
}

// A window of one line: every track tests 1; the line's own track, if the
// command draws it, retains it and marks it, every other retains nothing.
TEST_F(EightCategoryTest, WindowOfOneLine) {
  struct Case {
    int cmd, line;
    long tracks, retained;
    int subplot;  // of the track that marks the line, 0 for none
    float az;
  };
  const Case cases[] = {{356, 2, 8, 1, 14, 60}, {357, 7, 2, 1, 34, 110}, {357, 2, 2, 0, 0, 0}};
  for (const Case& c : cases) {
    prepare(kOneOfEach);
    plot8(c.line, c.line, c.cmd);
    EXPECT_EQ(count_line(lines(), " Number of   tested data =       1"), c.tracks) << c.cmd;
    EXPECT_EQ(count_line(lines(), " Number of retained data =       1"), c.retained) << c.cmd;
    EXPECT_EQ(count_line(lines(), " Number of retained data =       0"), c.tracks - c.retained) << c.cmd;
    const int first = c.cmd == 356 ? 13 : 33, last = c.cmd == 356 ? 20 : 34;
    for (int k = first; k <= last; ++k)
      EXPECT_EQ(marked_azcmax(k), k == c.subplot ? std::vector<float>({c.az}) : std::vector<float>()) << c.cmd << " " << k;
  }
}

// A window without width or height: the lines are classified, but no
// track is drawn and no block written; a warning tells of each track skipped.
TEST_F(EightCategoryTest, WindowWithoutScaleSkipsTheTracks) {
  for (int cmd : {356, 357}) {
    prepare(kOneOfEach);
    set_bounds(1, 100.0f, 100.0f);
    clear_output();
    plot8(1, 10, cmd);
    EXPECT_TRUE(calls().empty()) << cmd;
    long warnings = cmd == 356 ? 8 : 2;
    EXPECT_EQ(count_line(lines(), " => SKIPPING TRACK"), warnings) << cmd;
    EXPECT_EQ(count_line(lines(), warning_name_line("log_azcm_8hgcat_plot")), warnings) << cmd;
    EXPECT_EQ(count_line(lines(), kRule43), 0) << cmd;
    EXPECT_EQ(welldat.IWD1(10, kCat), 80) << cmd;
  }
}

// A page of eight-category logs in a real plot file renders in Ghostscript.
class EightCategoryFileTest : public CategoryPage<PlotFileTest> {};

TEST_F(EightCategoryFileTest, PageRenders) {
  open_plot();
  iocom.lplotopen = true;
  std::vector<CodedLine> data;
  const int csizes[] = {10, 30, 50, 60, 70, 80, 100, 110};
  for (int i = 0; i < 200; ++i)
    data.push_back(coded(90.0f + 80.0f * std::sin(0.07f * static_cast<float>(i)), csizes[i % 8], (i / 3) % 2, (i / 5) % 2));
  prepare(data);
  wellplot.LANDWP = false;  // the page of the plot file is portrait
  swellsubplot();
  plot8(1, 200, 356);
  iocom.lplotopen = false;
  auto body = close_plot();
  EXPECT_EQ(count_line(body, "%%Pages:   1"), 1);
}

}  // namespace
