// The C-size couple logs: the eleven tracks of command 355, the shared
// "X+S" track and the "S+S" track of command 361, their console blocks and
// markers, and pages of them in a real plot file.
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

struct Label {
  const char *shrt, *lng;
};
// The couple of code 10 k in row k.
const Label kLabels[] = {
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
std::vector<std::string> block(int k, int n, int m) {
  const Label& l = kLabels[k - 1];
  return {kRule43, " " + padded(l.shrt, 3), " " + padded(l.lng, 45), " Number of   tested data = " + fmt("(i7)", {n}),
          " Number of retained data = " + fmt("(i7)", {m}), kRule43};
}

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
  void prepare(const std::vector<CodedLine>& lines) {
    CategoryPage<DrawingTest>::prepare(lines);
    int type = 1;  // circles: one path of 20 points per marker
    ssymboltype(type, 1);
    device.calls.clear();
  }
  // The AzCmax values of the markers inside subplot k, in drawing order.
  std::vector<float> marked_azcmax(int k) const {
    std::vector<float> r;
    for (const DrawnMarker& m : markers_inside(drawn_markers(calls()), k)) r.push_back(std::round(user_x(m.xc(), k)));
    return r;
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
}

}  // namespace
