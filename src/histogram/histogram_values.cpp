// The counts of a histogram panel, drawn in its plot style as an x-y
// histogram or as a rose, through the curve buffer.
#include "histogram/curve_buffer.h"
#include "histogram/histogram.h"
#include "histogram/message_lines.h"
#include "histogram/plot_form.h"
#include "plot/attribute_setters.h"

namespace {

const RoutineId kHstvalplt{"hstvalplt", " 5.0", "06-10-2009"};

bool style_known(int style) { return style == 0 || style == 1 || (style >= 10 && style <= 12); }

// A type outside 1..9 or an unknown style is reported and reset to its
// default through its setting routine, which stores it.
void reset_bad_type_and_style(int nb) {
  int type = blkhst8.IPLTYPEHST0(nb);
  if (type < 1 || type > 9) {
    warninghead(kHstvalplt);
    hst_line({"Plot type =", type});
    hst_line({"is outside [", 1, ",", 9, "]"});
    shstplotype(type, nb, 5);
    hst_line({"==> RESET plot type =", type});
    warningtail00();
  }
  int style = blkhst8.IPLSTYLEHST0(nb);
  if (!style_known(style)) {
    warninghead(kHstvalplt);
    hst_line({"Plot style =", style});
    hst_line({"is outside [", 0, ",", 1, "]U[", 10, ",", 12, "]"});
    shstplotstyle(style, nb, 5);
    hst_line({"==> RESET plot style =", style});
    warningtail00();
  }
}

enum class HstShape { Line, Polygon };

// Draws points 1..np of the buffer; the points 1..NPCURVE given as (angle,
// radius) are first placed on the rose.
void draw_points(const HstPlotForm& form, HstShape shape, int np) {
  if (form.rose) hst_rose_place(form, ptblock.NPCURVE);
  if (shape == HstShape::Line)
    hst_curve_line(form, np);
  else
    hst_curve_polygon(form, np);
}

// A bar from bound `left` to bound `right` and from count lo to count hi,
// closed on its first corner.
void bar(float left, float right, float lo, float hi) {
  hst_curve_restart();
  hst_curve_point(left, lo);
  hst_curve_point(left, hi);
  hst_curve_point(right, hi);
  hst_curve_point(right, lo);
  hst_curve_point(left, lo);
}

// The counts of histogram nb in its style.
void draw_counts(int nb, const HstPlotForm& form, int style) {
  const Blkhst8& h = blkhst8;
  const int ix = h.IXHST0(nb);
  const int n = h.NBINHST0(ix);
  auto bound = [&](int j) { return h.XBNDHST0(j, ix); };
  auto count = [&](int i) { return static_cast<float>(h.NYCTHST0(i, nb)); };
  switch (style) {
    case 0:
    case 10:
      // The top of every bin, down to zero at both ends and closed along zero.
      hst_curve_count(2 * n + 3);
      hst_curve_restart();
      hst_curve_point(bound(1), 0.0f);
      for (int i = 1; i <= n; ++i) {
        hst_curve_point(bound(i), count(i));
        hst_curve_point(bound(i + 1), count(i));
      }
      hst_curve_point(bound(n + 1), 0.0f);
      hst_curve_point(bound(1), 0.0f);
      if (style == 10)
        draw_points(form, HstShape::Polygon, 2 * n + 3);
      else
        draw_points(form, HstShape::Line, 2 * n + 2);
      break;
    case 1:
      // Every bin rises from zero at its lower bound.
      hst_curve_count(3 * n + 1);
      hst_curve_restart();
      for (int i = 1; i <= n; ++i) {
        hst_curve_point(bound(i), 0.0f);
        hst_curve_point(bound(i), count(i));
        hst_curve_point(bound(i + 1), count(i));
      }
      hst_curve_point(bound(n + 1), 0.0f);
      draw_points(form, HstShape::Line, 3 * n + 1);
      break;
    case 11:
      hst_curve_count(5);
      for (int i = 1; i <= n; ++i) {
        bar(bound(i), bound(i + 1), 0.0f, count(i));
        draw_points(form, HstShape::Polygon, 5);
      }
      break;
    default:
      // Style 12: a stack of unit bars, one per datum.
      hst_curve_count(5);
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= h.NYCTHST0(i, nb); ++j) {
          bar(bound(i), bound(i + 1), static_cast<float>(j - 1), static_cast<float>(j));
          draw_points(form, HstShape::Polygon, 5);
        }
      }
      break;
  }
}

}  // namespace

void hstvalplt(int& nb) {
  if (!hst_number_reset(kHstvalplt, nb, HstNumberLines::Setter)) return;
  reset_bad_type_and_style(nb);
  const HstPlotForm form = hst_plot_form(blkhst8.IPLTYPEHST0(nb));
  if (!hst_extent_drawable(kHstvalplt, nb, form, "==> SKIPPING VALUES")) return;

  const int style = blkhst8.IPLSTYLEHST0(nb);
  const bool filled = style >= 10;
  int saved = 0;
  if (filled) {
    sfillcolor(saved, 3);
    sfillcolor(blkhst8.IPLFLCOLHST0(nb), 1);
  }
  draw_counts(nb, form, style);
  if (filled) sfillcolor(saved, 1);
}
