// One page drawn through every kind of drawing routine, rendered by
// Ghostscript and compared with a reviewed reference image.
#include <cmath>

#include "plot/drawing.h"
#include "support/picture_check.h"
#include "support/plot_file_fixture.h"

namespace {

// The resolution of the comparison, dots per inch.
constexpr int kDpi = 36;
// At most 25 of the page's 125,458 pixels may differ by more than 48 grey
// levels: a few edges of glyphs and lines that another Ghostscript version
// rounds differently, but not a text moved by its justification (about
// 110 pixels) or a marker row drawn hollow instead of filled (about 600).
constexpr PictureMatch kMatch{48, 0.0002, 0};

using PictureTest = PlotFileTest;

// Makes subplot k current with the user window [xmin, xmax] by [ymin, ymax]
// in the paper box of xl by yl cm whose lower-left corner is (x0, y0).
void user_window(int k, float x0, float y0, float xl, float yl, float xmin, float xmax, float ymin, float ymax) {
  ssubplot(k, 1);
  int ixy = 0;
  sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, ixy, 1);
}

// Small cross at a point in cm: the reference point of a text.
void reference_cross(float x, float y) {
  float hx[2] = {x - 0.2f, x + 0.2f};
  float hy[2] = {y, y};
  float vx[2] = {x, x};
  float vy[2] = {y - 0.2f, y + 0.2f};
  cmline(hx, hy, 2);
  cmline(vx, vy, 2);
}

// The page: a frame and a curve, a filled and a hollow polygon, every
// marker code hollow and filled, and texts justified and turned about
// their reference points.
void draw_page() {
  float width = 0.0f;
  lengthcm2de(width, 0.05f);
  intslinewidth(width);
  intstextsize(0.5f);
  intstextfont(1);

  float fx[5] = {1.0f, 20.0f, 20.0f, 1.0f, 1.0f};
  float fy[5] = {1.0f, 1.0f, 28.7f, 28.7f, 1.0f};
  cmline(fx, fy, 5);

  user_window(2, 2.0f, 20.0f, 17.0f, 7.0f, 0.0f, 10.0f, -1.2f, 1.2f);
  std::vector<float> cx(600), cy(600);
  for (int i = 0; i < 600; ++i) {
    cx[static_cast<std::size_t>(i)] = 10.0f * static_cast<float>(i) / 599.0f;
    float x = cx[static_cast<std::size_t>(i)];
    cy[static_cast<std::size_t>(i)] = std::sin(x * 1.5f) * std::exp(-0.15f * x);
  }
  plt2blk.ICOLLINE = 4;
  usline(cx.data(), cy.data(), 600);
  plt2blk.ICOLLINE = 1;

  float px[4] = {1.0f, 4.0f, 3.0f, 1.0f};
  float py[4] = {-1.0f, -1.0f, 0.8f, 0.5f};
  plt2blk.ICOLFILL = 11;
  plt2blk.IFILLSTYLE = 1;
  uspolygon(px, py, 4);
  float qx[3] = {6.0f, 9.5f, 8.0f};
  float qy[3] = {-1.0f, -0.9f, 1.0f};
  plt2blk.IFILLSTYLE = 0;
  uspolygon(qx, qy, 3);
  plt2blk.IFILLSTYLE = 1;
  plt2blk.ICOLFILL = 12;

  user_window(3, 2.0f, 11.0f, 17.0f, 8.0f, 0.0f, 12.0f, 0.0f, 4.0f);
  const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 40, 41};
  plt2blk.SSYMB = 0.6f;
  for (int i = 0; i < 24; ++i) {
    float x = 0.5f + static_cast<float>(i % 12);
    float y = i < 12 ? 3.3f : 1.3f;
    plt2blk.ITYPSYMB = codes[i];
    ussymbol(&x, &y, 1);
    float yf = y - 0.8f;
    plt2blk.ITYPSYMB = -codes[i];
    ussymbol(&x, &yf, 1);
  }

  struct Placed {
    float x, y;
    int justification;
    float angle;
    const char* text;
  };
  const Placed texts[] = {
      {3.0f, 8.5f, -1, 0.0f, "Start (-1)"},
      {10.5f, 8.5f, 2, 0.0f, "Centre (2)"},
      {19.0f, 8.5f, -3, 0.0f, "End (-3)"},
      {3.0f, 6.5f, -5, 0.0f, "Half down"},
      {10.5f, 6.5f, -10, 0.0f, "Whole down, centre"},
      {19.0f, 6.5f, -11, 0.0f, "a\\b(c)"},
      {4.0f, 2.0f, -1, 90.0f, "Up 90"},
      {8.0f, 2.0f, -6, 45.0f, "Turned 45"},
      {15.0f, 4.0f, -7, -30.0f, "Down -30"},
  };
  for (const Placed& t : texts) {
    reference_cross(t.x, t.y);
    plt2blk.IJUSTTEXT = t.justification;
    plt2blk.ATEXT = t.angle;
    cmtext2(t.x, t.y, t.text);
  }
  plt2blk.ATEXT = 0.0f;
  plt2blk.IJUSTTEXT = -1;
  plt2blk.ICOLTEXT = 2;
  cmtext2(1.0f, 0.3f, " Page one ");
}

TEST_F(PictureTest, PageMatchesTheReviewedReference) {
  plot_name = "picture.ps";
  open_plot();
  iocom.lplotopen = true;
  draw_page();
  iocom.lplotopen = false;
  close_plot();
  ASSERT_TRUE(render_grey_image("picture.ps", kDpi, "picture.pgm"));
  EXPECT_TRUE(matches_reference("picture.pgm", "plot/data/picture.pgm", "vorandel_picture_actual.pgm", kMatch));
}

}  // namespace
