// Histogram panels drawn into real plot files as the statistics pages draw
// them (set up through the setting routines, filled, completed, framed and
// drawn in 6 cm subplots), rendered by Ghostscript; one rose is pinned by a
// reviewed picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "histogram/curve_buffer.h"
#include "histogram/histogram.h"
#include "plot/attribute_setters.h"
#include "support/ghostscript.h"
#include "support/picture_check.h"
#include "support/plot_file_fixture.h"

namespace {

// A histogram as a panel shows it.
struct Panel {
  float xmin, xmax;
  int nbin, nxtic;
  int type, style, colour;
  std::string xlabel;
  std::vector<std::string> directions;  // labels 1 to 4, blank for none
};

class HstPageTest : public PlotFileTest {
 protected:
  void SetUp() override {
    PlotFileTest::SetUp();
    blkhst8_clear();
    ptblock_clear();
    cc2dbuff_clear();
  }
  void TearDown() override {
    blkhst8_clear();
    ptblock_clear();
    cc2dbuff_clear();
    PlotFileTest::TearDown();
  }

  // Histogram nb on its own x axis with the panel's settings, y extent at
  // the mode, the x label and the count label drawn.
  static void set_up(int nb, const Panel& p) {
    int n = std::max(nb, blkhst8.NBHST0);
    shstnb(n, 1);
    int ix = nb;
    shstxind(ix, nb, 1);
    float xmin = p.xmin, xmax = p.xmax;
    int nbin = p.nbin, nxtic = p.nxtic, nxlab = 1;
    std::string xlabel = p.xlabel;
    shstxbin2(xmin, xmax, nbin, nxtic, nxlab, xlabel, nb, 1);
    int method = 1, type = p.type, style = p.style, colour = p.colour;
    shstyextype(method, nb, 1);
    shstplotype(type, nb, 1);
    shstplotstyle(style, nb, 1);
    shstfillcolor(colour, nb, 1);
    for (int k = 1; k <= 8; ++k) {
      std::string text = k <= 4 ? p.directions[static_cast<std::size_t>(k - 1)] : k == 8 ? "Count" : "";
      int on = k == HST_LABEL_X || k == HST_LABEL_COUNT || (k <= 4 && !text.empty()) || k == HST_LABEL_Y ? 1 : 0;
      if (k == HST_LABEL_X) text = p.xlabel;
      int ilab = k;
      shstlabel(text, on, ilab, nb, 1);
    }
  }

  // Counts the values, then draws the panel in subplot isub, a square of
  // `size` cm with its lower-left corner at (x0, y0) cm: an x-y histogram
  // over its bins and y extent, a rose in the square of its y maximum about
  // the centre.
  static void draw_panel(int nb, const std::vector<float>& values, int isub, float x0, float y0, float size = 6.0f) {
    hstclear(nb);
    hstadd(values.data(), static_cast<int>(values.size()), nb);
    hstcompend(nb);
    ssubplot(isub, 1);
    float xmin, xmax, ymin, ymax;
    ghstsize(xmin, xmax, ymin, ymax, nb);
    if (blkhst8.IPLTYPEHST0(nb) != 1) {
      xmin = -ymax;
      xmax = ymax;
      ymin = -ymax;
    }
    float xl = size, yl = size;
    int ixy = 0;
    sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, ixy, 1);
    hstfrmplt(nb);
    hstvalplt(nb);
  }

  void open_page() {
    open_plot();
    iocom.lplotopen = true;
    float height = 0.3f;
    stextsize(height, 1);
  }
  void close_page() {
    iocom.lplotopen = false;
    close_plot();
  }
};

// Directions of a borehole log: two opposite modes, each the sum of two
// evenly spread fractions (a triangle 60 degrees wide), every angle in [0, 360).
std::vector<float> azimuths(int n, float mode) {
  std::vector<float> a;
  for (int k = 0; k < n; ++k) {
    float u1 = std::fmod(static_cast<float>(k) * 0.618034f, 1.0f);
    float u2 = std::fmod(static_cast<float>(k) * 0.4142136f, 1.0f);
    float v = mode + (k % 3 == 0 ? 180.0f : 0.0f) + 30.0f * (u1 + u2 - 1.0f);
    a.push_back(std::fmod(v + 360.0f, 360.0f));
  }
  return a;
}

// Calipers about a bit size of 25 cm.
std::vector<float> calipers(int n) {
  std::vector<float> c;
  for (int k = 0; k < n; ++k) {
    float u1 = std::fmod(static_cast<float>(k) * 0.618034f, 1.0f);
    float u2 = std::fmod(static_cast<float>(k) * 0.7320508f, 1.0f);
    c.push_back(25.0f + 6.0f * u1 * u2);
  }
  return c;
}

const std::vector<std::string> kCompass{"East", "North", "West", "South"};
const std::vector<std::string> kBearings{"Right", "Up", "Left", "Down"};
const std::vector<std::string> kNoDirections{"", "", "", ""};

// Every style of the x-y histogram, and a panel with no value counted,
// whose window the mapping refuses and whose frame and counts are skipped.
TEST_F(HstPageTest, XyPageRendersWithNothingUnbounded) {
  open_page();
  const int styles[] = {0, 1, 10, 11, 12};
  for (int k = 0; k < 5; ++k) {
    const int nb = k + 1;
    set_up(nb, {20.0f, 35.0f, 15, 5, 1, styles[k], 3 + k, "CALIPER (cm)", kNoDirections});
    draw_panel(nb, calipers(k == 4 ? 40 : 300), 23 + k, 3.5f + 8.0f * static_cast<float>(k / 3),
               3.5f + 8.0f * static_cast<float>(k % 3));
  }
  set_up(6, {0.0f, 20.0f, 20, 5, 1, 11, 8, "DC", kNoDirections});
  draw_panel(6, {}, 28, 11.5f, 19.5f);
  close_page();
  EXPECT_TRUE(output().find(" ==> SKIPPING FRAME") != std::string::npos);
  EXPECT_TRUE(output().find(" ==> SKIPPING VALUES") != std::string::npos);
  const std::string file = [&] {
    std::string all;
    for (const std::string& line : file_lines(plot_name)) all += line + "\n";
    return all;
  }();
  EXPECT_EQ(file.find("nan"), std::string::npos);
  EXPECT_EQ(file.find("inf"), std::string::npos);
}

// Roses of full and half turns in every sense and style.
TEST_F(HstPageTest, RosePageRenders) {
  open_page();
  set_up(1, {0.0f, 360.0f, 72, 6, 5, 11, 8, "Angle[360]", kCompass});
  draw_panel(1, azimuths(400, 60.0f), 23, 3.5f, 3.5f);
  set_up(2, {0.0f, 180.0f, 36, 6, 5, 10, 4, "Angle[180]", kCompass});
  draw_panel(2, azimuths(400, 60.0f), 24, 3.5f, 11.5f);
  set_up(3, {0.0f, 30.0f, 30, 5, 8, 1, 8, "Devi[90]", {"Horizontal", "", "", "Vertical"}});
  std::vector<float> devi;
  for (int k = 0; k < 200; ++k) devi.push_back(std::fmod(static_cast<float>(k) * 0.618034f, 1.0f) * 25.0f);
  draw_panel(3, devi, 25, 3.5f, 19.5f);
  set_up(4, {0.0f, 360.0f, 36, 3, 2, 12, 6, "RB", kBearings});
  draw_panel(4, azimuths(60, 120.0f), 26, 11.5f, 3.5f);
  set_up(5, {0.0f, 360.0f, 72, 6, 9, 0, 8, "HAZI", kCompass});
  draw_panel(5, azimuths(300, 200.0f), 27, 11.5f, 11.5f);
  set_up(6, {0.0f, 180.0f, 36, 3, 3, 11, 2, "RBCmax", kBearings});
  draw_panel(6, azimuths(300, 30.0f), 28, 11.5f, 19.5f);
  close_page();
}

// One rose of azimuths, zero at the top and clockwise, one rectangle per
// bin, as the statistics rose pages draw it: reviewed once and pinned.
TEST_F(HstPageTest, RoseMatchesTheReviewedReference) {
  plot_name = "rose.ps";
  open_page();
  set_up(1, {0.0f, 360.0f, 72, 6, 5, 11, 8, "Angle[360]", kCompass});
  draw_panel(1, azimuths(400, 60.0f), 23, 3.5f, 8.0f, 14.0f);
  close_page();
  ASSERT_TRUE(render_grey_image("rose.ps", 50, "rose.pgm"));
  EXPECT_TRUE(matches_reference("rose.pgm", "histogram/data/rose.pgm", "vorandel_rose_actual.pgm", {48, 0.0002, 0}));
}

}  // namespace
