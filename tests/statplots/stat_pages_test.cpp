// The statistics pages of the example log in real plot files: every page
// command draws a page that Ghostscript renders, with no number that is
// not finite; page 211 matches a reviewed picture.
#include "statplot_fixture.h"
#include "support/picture_check.h"

namespace {

class StatPagesTest : public StatplotTest {
 protected:
  void SetUp() override {
    StatplotTest::SetUp();
    read_example_log("well_type210.txt", 210);
    ASSERT_EQ(welldat.NWD, 3001);
    wellpara.ztop = 1300.0f;
    wellpara.zbot = 1770.0f;
    clear_output();
  }
};

TEST_F(StatPagesTest, EveryPageOfTheExampleLogRenders) {
  run("100\n" + kOpen + "110\n0\n200\n0\n210\n0\n211\n0\n99\n");
  close_plot_file();
  auto p = pages();
  ASSERT_EQ(p.size(), 5u);
  const char* commands[] = {"100", "110", "200", "210", "211"};
  for (std::size_t k = 0; k < p.size(); ++k) {
    EXPECT_TRUE(has(p[k], std::string("(vorandel_12.3 -> statplot_8.1 Command = ") + commands[k] + ")")) << k;
    EXPECT_EQ(std::count_if(p[k].begin(), p[k].end(), [](const std::string& l) { return l.starts_with("(N = 3001)"); }),
              6)
        << k;
  }
  EXPECT_EQ(non_finite_items(file_lines("statplot.1.ps")), 0);
}

// The resolution of the comparison, dots per inch.
constexpr int kDpi = 36;
// The landscape page is rendered turned by a quarter: its top edge is the
// first columns of the image. The stamps there (columns 11 to 30), which
// carry the date and time of the run, are not compared; the count labels
// above the upper panels begin at column 47. At most 0.02 % of the pixels
// compared may differ by more than 48 grey levels: edges of glyphs and
// lines that another Ghostscript version rounds differently, but not a
// panel in another place, a rose turned or a label left out.
constexpr PictureMatch kMatch{48, 0.0002, 40};

TEST_F(StatPagesTest, Page211MatchesTheReviewedReference) {
  run("211\nn\n3\n\n99\n");
  close_plot_file();
  ASSERT_TRUE(render_grey_image("statplot.1.ps", kDpi, "page211.pgm"));
  EXPECT_TRUE(matches_reference("page211.pgm", "statplots/data/page211.pgm", "vorandel_page211_actual.pgm", kMatch));
}

}  // namespace
