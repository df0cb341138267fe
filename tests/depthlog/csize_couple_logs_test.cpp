// The C-size couple logs: the eleven tracks of command 355, the shared
// "X+S" track and the "S+S" track of command 361, their console blocks and
// markers, and pages of them in a real plot file.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "category_page_fixture.h"
#include "plot/attribute_setters.h"
#include "support/plot_file_fixture.h"

namespace {

// The column of the C-size code, as the depth-log menu passes it.
constexpr int kCsize = 2;

// A line of AzCmax az with C-size code c and 77 in its category column.
CodedLine coded(float az, int c) { return {az, {77, c, 0, 0, 0}}; }

void plot11(int i1, int i2, int cmd) { log_azcm_11cdcat_plot2(kCsize, i1, i2, i2 - i1 + 1, cmd); }

// The couple of code 10 k in row k.
const CategoryLabel kLabels[] = {
    {"R+R", "Cmin < Cmax <BS+cbsmin"},
    {"R+G", "Cmin <BS+cbsmin< Cmax <BS+cbsmax"},
    {"R+E", "Cmin <BS+cbsmin<BS+cbsmax< Cmax <Cmaxsat"},
    {"R+S", "Cmin <BS+cbsmin<BS+cbsmax<Cmaxsat< Cmax"},
    {"G+G", "BS+cbsmin< Cmin < Cmax <BS+cbsmax"},
    {"G+E", "BS+cbsmin< Cmin <BS+cbsmax< Cmax <Cmaxsat"},
    {"G+S", "BS+cbsmin< Cmin <BS+cbsmax<Cmaxsat< Cmax"},
    {"E+E", "BS+cbsmax< Cmin < Cmax <Cmaxsat"},
    {"E+S", "BS+cbsmax< Cmin <Cminsat & Cmaxsat< Cmax"},
    {"S+E", "BS+cbsmax<Cminsat< Cmin < Cmax <Cmaxsat"},
    {"S+S", "Cminsat< Cmin & Cmaxsat< Cmax"},
};

// The console block of the couple of code 10 k with n lines tested and m retained.
std::vector<std::string> block(int k, int n, int m) { return category_block(kLabels[k - 1], n, m); }

std::vector<std::string> blocks(const std::vector<int>& rows, int n, const std::vector<int>& counts) {
  std::vector<std::string> r;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    auto b = block(rows[j], n, counts[j]);
    r.insert(r.end(), b.begin(), b.end());
  }
  return r;
}

class CsizeCoupleTest : public CategoryPage<DrawingTest> {
 protected:
  // The right edge of subplot k on the device.
  static float right_edge(int k) {
    return std::fmax(plt1blk.US0TODE(1, k) + plt1blk.USTODE(k)(1, 1) * plt1blk.USEXTR(1, k),
                     plt1blk.US0TODE(1, k) + plt1blk.USTODE(k)(1, 1) * plt1blk.USEXTR(2, k));
  }
  // The texts drawn, but the AzCmax annotations 0, 90 and 180.
  std::vector<DeviceCall> texts() const {
    std::vector<DeviceCall> r;
    for (const DeviceCall& c : calls())
      if (c.op == DeviceCall::Op::Text && c.text != "0" && c.text != "90" && c.text != "180") r.push_back(c);
    return r;
  }
  // The texts of the depth scale (neither AzCmax annotation nor track
  // label) all lie right of subplot last, and there are some.
  void expect_depth_scale_right_of(int last, const std::vector<std::string>& track_labels) const {
    int found = 0;
    for (const DeviceCall& t : texts()) {
      if (std::find(track_labels.begin(), track_labels.end(), t.text) != track_labels.end()) continue;
      ++found;
      EXPECT_GT(t.x[0], right_edge(last)) << t.text;
    }
    EXPECT_GT(found, 0);
  }
};

// Every code but 10, code 60 three times; the window is lines 2 to 14,
// lines 1 and 15 (codes 110 and 10) lie outside it.
const std::vector<CodedLine> kWindow = {
    coded(95, 110), coded(80, 20),  coded(82, 30),  coded(84, 40), coded(86, 50),
    coded(75, 60),  coded(90, 60),  coded(88, 70),  coded(92, 80), coded(94, 90),
    coded(96, 100), coded(85, 110), coded(105, 60), coded(98, 110), coded(100, 10),
};

// Command 355: eleven tracks in subplots 10 to 20, one per code, each
// marking the window's lines of its code; the retained counts add up to
// the tested count; a code without lines still has its track and block.
TEST_F(CsizeCoupleTest, ElevenTracks) {
  prepare(kWindow);
  plot11(2, 14, 355);
  EXPECT_EQ(lines(), blocks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 13, {0, 1, 1, 1, 1, 3, 1, 1, 1, 1, 2}));
  const std::vector<float> marks[] = {{},   {80}, {82}, {84}, {86}, {75, 90, 105},
                                      {88}, {92}, {94}, {96}, {85, 98}};
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(marked_azcmax(9 + k), marks[k - 1]) << "subplot " << 9 + k;
  EXPECT_EQ(current_subplot(), 20);
  EXPECT_EQ(axisblk7b.WALAB(14), padded("S+S", 30));
  EXPECT_EQ(std::vector<int>({axisblk7a.IBBORDER(1), axisblk7a.IBBORDER(2)}), std::vector<int>({0, 1}));
  // The work columns hold the two picks of code 110; the row after them
  // keeps the third pick of code 60.
  EXPECT_EQ(welldat.RWD1(2, 10), 85.0f);
  EXPECT_EQ(welldat.RWD1(3, 10), 98.0f);
  EXPECT_EQ(welldat.RWD1(3, 11), depth_of(14));
  EXPECT_EQ(welldat.RWD1(4, 10), 105.0f);
  EXPECT_EQ(welldat.IWD1(2, 1), 77);
  // Each track carries its short label, top and bottom; only the right
  // side of the last is annotated with depths.
  std::vector<std::string> labels;
  for (const CategoryLabel& l : kLabels) labels.push_back(l.shrt);
  const std::vector<DeviceCall> drawn_texts = texts();
  for (const std::string& l : labels)
    EXPECT_EQ(std::count_if(drawn_texts.begin(), drawn_texts.end(), [&](const DeviceCall& t) { return t.text == l; }), 2)
        << l;
  expect_depth_scale_right_of(20, labels);
}

// Command 361 on a window in which, of the five saturated couples, only
// codes 40 and 100 occur: their lines alike in subplot 35, labelled "X+S",
// in code order; four blocks for the shared track, one for "S+S" in
// subplot 36, which marks nothing.
TEST_F(CsizeCoupleTest, SaturatedTracks) {
  prepare({coded(84, 40), coded(96, 100), coded(86, 50), coded(100, 40), coded(80, 10)});
  plot11(1, 5, 361);
  EXPECT_EQ(lines(), blocks({4, 7, 9, 10, 11}, 5, {2, 0, 0, 1, 0}));
  EXPECT_EQ(marked_azcmax(35), std::vector<float>({84, 100, 96}));
  EXPECT_EQ(marked_azcmax(36), std::vector<float>{});
  std::vector<int> colours;
  for (const DrawnMarker& m : markers_inside(drawn_markers(calls()), 35)) colours.push_back(m.colour);
  EXPECT_EQ(colours, std::vector<int>(3, plt2blk.ICOLLINE));
  EXPECT_EQ(current_subplot(), 36);
  EXPECT_EQ(axisblk7b.WALAB(14), padded("S+S", 30));
  EXPECT_EQ(std::vector<int>({axisblk7a.IBBORDER(1), axisblk7a.IBBORDER(2)}), std::vector<int>({0, 1}));
  std::vector<std::string> track_labels;
  for (const DeviceCall& t : texts())
    if (t.x[0] < right_edge(36)) track_labels.push_back(t.text);
  EXPECT_EQ(track_labels, std::vector<std::string>({"X+S", "X+S", "S+S", "S+S"}));
  expect_depth_scale_right_of(36, {"X+S", "S+S"});
  // Code 110 picks nothing: the work columns keep the pick of code 100,
  // then the second of code 40.
  EXPECT_EQ(welldat.RWD1(1, 10), 96.0f);
  EXPECT_EQ(welldat.RWD1(2, 10), 100.0f);
  EXPECT_EQ(welldat.RWD1(2, 11), depth_of(4));
}

// A window of one line: every block tests one line, the one code it
// carries retains it.
TEST_F(CsizeCoupleTest, WindowOfOneLine) {
  for (int cmd : {355, 361}) {
    prepare(kWindow);
    plot11(10, 10, cmd);
    EXPECT_EQ(count_line(lines(), " Number of   tested data =       1"), cmd == 355 ? 11 : 5) << cmd;
    EXPECT_EQ(count_line(lines(), " Number of retained data =       1"), 1) << cmd;
    EXPECT_EQ(marked_azcmax(cmd == 355 ? 18 : 35), std::vector<float>({94})) << cmd;
  }
}

// Any other command draws and writes nothing and leaves the work columns.
TEST_F(CsizeCoupleTest, OtherCommandsDoNothing) {
  for (int cmd : {0, 354, 356, 358, 360, 362, 1355}) {
    prepare(kWindow);
    welldat.RWD1(2, 10) = -1.0f;
    plot11(2, 14, cmd);
    EXPECT_TRUE(lines().empty()) << cmd;
    EXPECT_TRUE(calls().empty()) << cmd;
    EXPECT_EQ(welldat.RWD1(2, 10), -1.0f) << cmd;
  }
}

// A window without width or height: no track is drawn and no block
// written; a warning tells of each track skipped, the shared one once.
TEST_F(CsizeCoupleTest, WindowWithoutScaleSkipsTheTracks) {
  for (int cmd : {355, 361}) {
    prepare(kWindow);
    set_bounds(14, 90.0f, 90.0f);
    clear_output();
    device.calls.clear();
    plot11(2, 14, cmd);
    EXPECT_TRUE(calls().empty()) << cmd;
    long warnings = cmd == 355 ? 11 : 2;
    EXPECT_EQ(count_line(lines(), " => SKIPPING TRACK"), warnings) << cmd;
    EXPECT_EQ(count_line(lines(), warning_name_line("log_azcm_11cdcat_plot2")), warnings) << cmd;
    EXPECT_EQ(count_line(lines(), kRule43), 0) << cmd;
  }
}

// Pages of C-size couple logs in a real plot file render in Ghostscript.
class CsizeCoupleFileTest : public CategoryPage<PlotFileTest> {};

TEST_F(CsizeCoupleFileTest, PagesRender) {
  open_plot();
  iocom.lplotopen = true;
  std::vector<CodedLine> data;
  for (int i = 0; i < 200; ++i) data.push_back(coded(90.0f + 80.0f * std::sin(0.07f * static_cast<float>(i)), 10 * (1 + i % 11)));
  prepare(data);
  wellplot.LANDWP = false;  // the page of the plot file is portrait
  swellsubplot();
  plot11(1, 200, 355);
  intnewpage();
  plot11(1, 200, 361);
  iocom.lplotopen = false;
  auto body = close_plot();
  EXPECT_EQ(count_line(body, "%%Pages:   2"), 1);
}

}  // namespace
