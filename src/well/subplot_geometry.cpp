#include "plot/plot.h"
#include "well/log_layout.h"

namespace {

// Margins of the A4 page, in cm.
constexpr float kLeftMargin = 2.5f;
constexpr float kBottomMargin = 2.5f;
constexpr float kTopMargin = 3.5f;

// The page and the widths of the log boxes of one orientation, in cm: a for
// subplots 9, 21 and 22, b for 10 to 20, c for 29 to 32, d for 33 to 36 and
// e for 37 (e is c + 2d, the places of 32 to 34).
struct PageGeometry {
  float width, height;
  float a, b, c, d, e;
};

constexpr PageGeometry kLandscape{30.0f, 21.0f, 3.0f, 2.0f, 4.25f, 2.0f, 8.25f};
constexpr PageGeometry kPortrait{21.0f, 30.0f, 1.8f, 1.2f, 2.5f, 1.25f, 5.0f};

// Makes subplot k current, silently.
void select_subplot(int k) { ssubplot(k, 1); }

// The full page of the perspective plots: 0.8 cm per user unit, the user
// origin on the vertical centre line, one top margin below the top edge.
void full_page(const PageGeometry& g) {
  select_subplot(1);
  float xcm0 = g.width / 2.0f, ycm0 = g.height - kTopMargin;
  float xu0 = 0.0f, yu0 = 0.0f;
  float xx = 0.8f, xy = 0.0f, yx = 0.0f, yy = 0.8f;
  sus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy, 1);
}

// A paper box with its user window, the two scales independent.
void window_box(int k, float xcm0, float ycm0, float xlcm, float ylcm, float xumin, float xumax, float yumin,
                float yumax) {
  select_subplot(k);
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 1);
}

// A depth-log track box from x, xlcm wide, over the common vertical extent
// of the log boxes; depth grows downward in its starting window.
void log_box(const PageGeometry& g, int k, float x, float xlcm) {
  window_box(k, x, kBottomMargin, xlcm, g.height - 6.0f, 0.0f, 50.0f, 1000.0f, 0.0f);
}

// The six statistics boxes of 6 by 6 cm, 8 cm apart: three across and two
// up in landscape, two across and three up in portrait.
void statistics_boxes(bool landscape) {
  for (int k = 23; k <= 28; ++k) {
    float x, y;
    if (landscape) {
      int m = 28 - k;
      x = 4.0f + 8.0f * static_cast<float>(m % 3);
      y = 3.0f + 8.0f * static_cast<float>(m / 3);
    } else {
      int m = k - 23;
      x = 3.5f + 8.0f * static_cast<float>(m / 3);
      y = 3.5f + 8.0f * static_cast<float>(m % 3);
    }
    window_box(k, x, y, 6.0f, 6.0f, 0.0f, 1.0f, 0.0f, 1.0f);
  }
}

// n widths w.
float times(int n, float w) { return static_cast<float>(n) * w; }

}  // namespace

// Lays out the subplots of the borehole plots for the page orientation in
// force, in the order the arrangements are listed; ends in subplot 28.
void swellsubplot() {
  const PageGeometry& g = wellplot.LANDWP ? kLandscape : kPortrait;
  const float x0 = kLeftMargin;
  full_page(g);
  log_box(g, 2, x0, g.width - 5.0f);
  const float w6 = (g.width - 5.0f) / 6.0f;
  for (int k = 3; k <= 8; ++k) log_box(g, k, x0 + times(k - 3, w6), w6);
  log_box(g, 9, x0, g.a);
  for (int k = 21; k <= 22; ++k) log_box(g, k, x0 + times(k - 20, g.a), g.a);
  for (int k = 10; k <= 20; ++k) log_box(g, k, x0 + g.a + times(k - 10, g.b), g.b);
  for (int k = 29; k <= 32; ++k) log_box(g, k, x0 + times(k - 29, g.c), g.c);
  for (int k = 33; k <= 36; ++k) log_box(g, k, x0 + times(4, g.c) + times(k - 33, g.d), g.d);
  log_box(g, 37, x0 + times(3, g.c), g.e);
  statistics_boxes(wellplot.LANDWP);
}
