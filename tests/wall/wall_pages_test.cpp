// Wall plot pages of the example log in real plot files: each projection
// draws a page that Ghostscript renders, with no number that is not
// finite; the axonometric page matches a reviewed picture.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "axes/axes.h"
#include "columns/columns.h"
#include "plot/plot.h"
#include "plot/plot_file.h"
#include "support/picture_check.h"
#include "support/plot_file_fixture.h"
#include "wall_fixture.h"
#include "well/well.h"

namespace {

class WallPagesTest : public WallRecordTest<PlotFileTest> {
 protected:
  void SetUp() override {
    WallRecordTest<PlotFileTest>::SetUp();
    axisblk7_clear();
    readwell_clear();
    readrealsetup_clear();
    swellplot(5);
    load_example_log();
    set_up_like_the_example_session();
    clear_output();
  }
  void TearDown() override {
    axisblk7_clear();
    readwell_clear();
    readrealsetup_clear();
    WallRecordTest<PlotFileTest>::TearDown();
  }
  // The example log of type 210, read as main-menu command 100 reads it.
  void load_example_log() {
    read_example_log("well_type210.txt", 210);
    ASSERT_EQ(welldat.NWD, 3001);
  }
  // The wall plot of the example session: 1340 to 1390 m, 0.4 cm per user
  // unit, the origin depth 1322 m, a hole circle every 20 lines.
  static void set_up_like_the_example_session() {
    wellpara.ztop = 1340.0f;
    wellpara.zbot = 1390.0f;
    int isub = 1;
    ssubplot(isub, 1);
    float xcm0 = 15.0f, ycm0 = 17.5f, xu0 = 0.0f, yu0 = 0.0f, xx = 0.4f, xy = 0.0f, yx = 0.0f, yy = 0.4f;
    sus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy, 1);
    wallplot2_memory.zorig = 1322.0f;
    wallplot2_memory.ibsinc = 20;
  }
  // Command 100 into a new plot file on a landscape A4 page.
  void plot_page(const std::string& file) {
    wallplot2_memory.wpfile = padded(file, 40);
    input("n\n3\n\n");
    wall_command(100, true);
    ASSERT_TRUE(iocom.lplotopen);
    input("\n");
    plend();
  }
};

TEST_F(WallPagesTest, EachProjectionDrawsTheExampleWall) {
  for (int type : {1, 2, 3}) {
    projcatype.type = type;
    const std::string file = "wall_" + std::to_string(type) + ".ps";
    plot_page(file);
    std::vector<std::string> page = file_lines(file);
    EXPECT_EQ(std::count_if(page.begin(), page.end(), [](const std::string& l) { return l.starts_with("%%Page:"); }),
              1)
        << file;
    EXPECT_GT(std::count_if(page.begin(), page.end(), [](const std::string& l) { return l.ends_with(" lineto"); }),
              2000)
        << file;
    EXPECT_EQ(non_finite_items(page), 0) << file;
  }
}

// The resolution of the comparison, dots per inch.
constexpr int kDpi = 36;
// The landscape page is rendered turned by a quarter: its top edge is the
// first columns of the image. The stamps there (columns 11 to 34), which
// carry the date and time of the run, are not compared; the wall begins at
// column 46. At most 21 of the 108,618 pixels compared may differ by more
// than 48 grey levels: edges of glyphs and lines that another Ghostscript
// version rounds differently, but not the 28 azimuth ticks drawn 1 mm
// longer (56 pixels).
constexpr PictureMatch kMatch{48, 0.0002, 40};

TEST_F(WallPagesTest, AxonometricPageMatchesTheReviewedReference) {
  plot_page("wall.ps");
  ASSERT_TRUE(render_grey_image("wall.ps", kDpi, "wall.pgm"));
  EXPECT_TRUE(matches_reference("wall.pgm", "wall/data/wall.pgm", "vorandel_wall_actual.pgm", kMatch));
}

}  // namespace
