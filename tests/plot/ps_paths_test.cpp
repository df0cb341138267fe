// Paths, polygons, the coordinate limit and the line attributes in the
// plot file.
#include <cmath>
#include <limits>

#include "console/numtext.h"
#include "plot/drawing.h"
#include "support/plot_file_fixture.h"
#include "support/transcript.h"

namespace {

using PsPathsTest = PlotFileTest;

// The warning frame's "subroutine" line for a routine name of 11 characters.
std::string warning_name_line(const std::string& name) {
  // The name must already be padded with blanks to 11 characters, as in "pslineto   ", because the
  // frame line is built from it as given.
  return " ///          subroutine   " + name + "          ///";
}

// Non-finite values used to check that they break a line and that a polygon skips them.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A single point still gives a stroked path: deline writes a moveto and then a lineto back to the
// same point.
TEST_F(PsPathsTest, OnePointLineIsASegmentOfLengthZero) {
  open_plot();
  float x = 100.0f, y = 200.0f;
  deline(&x, &y, 1);
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{"newpath", "100.00 200.00 moveto", "100.00 200.00 lineto",
                                                         "stroke"}));
}

// Coordinates are written with two decimals, so 0.004 becomes 0.00 and -0.006 becomes -0.01, while
// 1234567 keeps all its digits.
TEST_F(PsPathsTest, LineThroughNPointsHasNMinusOneSegments) {
  open_plot();
  float x[4] = {0.0f, 1.5f, -2.25f, 1234567.0f};
  float y[4] = {0.5f, 0.004f, -0.006f, 3.0f};
  deline(x, y, 4);
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{"newpath", "0.00 0.50 moveto", "1.50 0.00 lineto",
                                                         "-2.25 -0.01 lineto", "1234567.00 3.00 lineto", "stroke"}));
}

// 0.02 cm converts to about 0.567 device units, which the width line rounds to 0.57.
TEST_F(PsPathsTest, DefaultLineWidthIsWrittenWithTwoDecimals) {
  open_plot();
  float width = 0.0f;
  lengthcm2de(width, 0.02f);
  intslinewidth(width);
  EXPECT_EQ(close_plot_body(), std::vector<std::string>{"0.57 setlinewidth"});
}

// The writer keeps the texts of the coordinates it has written; many
// values, each written twice, must still each show their own text.
TEST_F(PsPathsTest, EveryCoordinateKeepsItsOwnText) {
  open_plot();
  // With 200000 points written twice, any mix-up between the texts of earlier and later
  // coordinates would show in the sampled lines.
  constexpr int kCount = 200000;
  std::vector<float> x(kCount), y(kCount);
  for (int i = 0; i < kCount; ++i) {
    x[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.37f - 30000.0f;
    y[static_cast<std::size_t>(i)] = static_cast<float>(kCount - i) * 0.011f;
  }
  deline(x.data(), y.data(), kCount);
  deline(x.data(), y.data(), kCount);
  const std::vector<std::string> body = close_plot_body();
  // Each deline adds a newpath line, one moveto or lineto line per point, and a stroke line, so
  // each pass takes kCount + 2 lines.
  ASSERT_EQ(body.size(), 2u * (kCount + 2));
  for (int pass = 0; pass < 2; ++pass) {
    // Every 997th point is checked; the line index skips the pass's earlier lines and its own
    // newpath line, so point 0 of pass 1 is at 200002 + 1.
    for (int i = 0; i < kCount; i += 997) {
      const auto k = static_cast<std::size_t>(i);
      // The expected text comes from real2str, the same conversion the writer's output is compared
      // with, with the moveto suffix only for the first point.
      const std::string expected =
          real2str(x[k], 2, 10) + " " + real2str(y[k], 2, 10) + (i == 0 ? " moveto" : " lineto");
      ASSERT_EQ(body[static_cast<std::size_t>(pass) * (kCount + 2) + 1 + k], expected) << i;
    }
  }
}

// A width too wide for its field is reported each time it is written.
TEST_F(PsPathsTest, AWidthTooWideIsReportedEachTime) {
  open_plot();
  // 1.0e30 does not fit the width field; each call prints its own warning and fills the field with
  // nines instead of skipping the line.
  intslinewidth(1.0e30f);
  intslinewidth(1.0e30f);
  EXPECT_EQ(count_line(lines(), " ==> NEED LONGER CHARACTER STRING"), 2);
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{"9999999999 setlinewidth", "9999999999 setlinewidth"}));
}

TEST_F(PsPathsTest, HollowPolygonIsClosedAndStroked) {
  // Fill style 0 makes the polygon hollow: the path is closed and stroked with no gsave, fill or
  // grestore lines.
  plt2blk.IFILLSTYLE = 0;
  open_plot();
  float x[3] = {10.0f, 20.0f, 10.0f};
  float y[3] = {10.0f, 10.0f, 20.0f};
  depolygon(x, y, 3);
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{"newpath", "10.00 10.00 moveto", "20.00 10.00 lineto",
                                                         "10.00 20.00 lineto", "closepath", "stroke"}));
}

// The lines of a path wait for its stroke and go into the file with the
// colour and stroke lines in one piece.
TEST_F(PsPathsTest, APathGoesIntoTheFileWhenItIsStroked) {
  // Line colour 2 appears as the red setrgbcolor line written just before the stroke.
  plt2blk.ICOLLINE = 2;
  open_plot();
  float x[2] = {1.0f, 3.0f};
  float y[2] = {2.0f, 4.0f};
  psmoveto(x[0], y[0], 1);
  pslineto(&x[1], &y[1], 1);
  // Until the stroke, the path's lines are only collected in path_lines, each ending in a newline;
  // the file gets nothing yet.
  EXPECT_EQ(psparams_90.path_lines, "newpath\n1.00 2.00 moveto\n3.00 4.00 lineto\n");
  psstrokepath();
  // Stroking empties the collected lines, so a later path starts from nothing.
  EXPECT_EQ(psparams_90.path_lines, "");
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{"newpath", "1.00 2.00 moveto", "3.00 4.00 lineto",
                                                         " 1.000  0.000  0.000 setrgbcolor", "stroke"}));
}

TEST_F(PsPathsTest, FilledPolygonAlwaysWritesItsFillColour) {
  plt2blk.ICOLFILL = 1;  // the same as the line colour and the last colour sent
  open_plot();
  float x[3] = {10.0f, 20.0f, 10.0f};
  float y[3] = {10.0f, 10.0f, 20.0f};
  depolygon(x, y, 3);
  // A one-point polygon still writes newpath, its moveto, the closed fill and the stroke, with no
  // lineto; the fill colour line is written again even though it matches the last colour sent.
  depolygon(x, y, 1);
  EXPECT_EQ(close_plot_body(),
            (std::vector<std::string>{"newpath", "10.00 10.00 moveto", "20.00 10.00 lineto", "10.00 20.00 lineto",
                                      "closepath gsave", " 0.000  0.000  0.000 setrgbcolor fill grestore", "stroke",
                                      "newpath", "10.00 10.00 moveto", "closepath gsave",
                                      " 0.000  0.000  0.000 setrgbcolor fill grestore", "stroke"}));
  EXPECT_EQ(plt2blk.ICOLLAST, 1);
}

TEST_F(PsPathsTest, FilledPolygonKeepsTheLastColourSent) {
  // The fill uses the default fill colour (0.8 grey in RGB) inside gsave and grestore, and the red
  // line colour is sent afterwards for the stroke, so ICOLLAST ends at 2.
  plt2blk.ICOLLINE = 2;
  open_plot();
  float x[3] = {10.0f, 20.0f, 10.0f};
  float y[3] = {10.0f, 10.0f, 20.0f};
  depolygon(x, y, 3);
  std::vector<std::string> body = close_plot_body();
  EXPECT_TRUE(lines_in_order(body, {"closepath gsave", " 0.800  0.800  0.800 setrgbcolor fill grestore",
                                    " 1.000  0.000  0.000 setrgbcolor", "stroke"}));
  EXPECT_EQ(plt2blk.ICOLLAST, 2);
}

TEST_F(PsPathsTest, BlackAndWhitePolygonIsFilledInGrey) {
  // With colour off, the fill is written as a setgray line instead of a setrgbcolor line.
  plt2blk.LCOLOR = false;
  open_plot();
  float x[3] = {10.0f, 20.0f, 10.0f};
  float y[3] = {10.0f, 10.0f, 20.0f};
  depolygon(x, y, 3);
  std::vector<std::string> body = close_plot_body();
  EXPECT_TRUE(lines_in_order(body, {"closepath gsave", " 0.500 setgray fill grestore", "stroke"}));
}

// One coordinate beyond the limit: the warning lines, the limit as
// written, and the value the caller's variable holds afterwards.
struct ClampCase {
  // The point drawn after the origin; only one of x and y lies beyond the limit in each case.
  float x;
  float y;
  // The warning line that gives the coordinate in meters.
  const char* shown;
  // The warning line that gives the limit it was reset to.
  const char* reset;
  // The lineto line written: a held value is written as " 99000000." with no decimals, so a
  // positive one starts with a blank, which is why the y case shows two blanks.
  const char* line;
  // The value deline leaves in the caller's array element, the limit of plus or minus 9.9e7.
  float held;
};

TEST_F(PsPathsTest, CoordinatesBeyondTheLimitAreHeldWithAWarning) {
  const ClampCase cases[] = {
      {1.0e8f, 5.0f, " x in meters =  0.353E+05", " ==> reset to xmax =  0.349E+05", " 99000000. 5.00 lineto",
       9.9e7f},
      {-1.0e8f, 5.0f, " x in meters = -0.353E+05", " ==> reset to xmin = -0.349E+05", "-99000000. 5.00 lineto",
       -9.9e7f},
      {5.0f, 2.0e9f, " y in meters =  0.706E+06", " ==> reset to ymax =  0.349E+05", "5.00  99000000. lineto",
       9.9e7f},
      {5.0f, -1.0e8f, " y in meters = -0.353E+05", " ==> reset to ymin = -0.349E+05", "5.00 -99000000. lineto",
       -9.9e7f},
  };
  open_plot();
  std::vector<std::string> expected;
  for (const ClampCase& c : cases) {
    // Output is cleared for each case so the counts below see only this case's warning.
    clear_output();
    float x[2] = {0.0f, c.x};
    float y[2] = {0.0f, c.y};
    deline(x, y, 2);
    EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("pslineto   "),
                                         c.shown, c.reset}))
        << c.line;
    // The coordinate line appears exactly once per held point.
    EXPECT_EQ(count_line(lines(), c.shown), 1);
    // The cases with x equal to 5 are the ones where y is held, so the caller's y element is
    // checked for them and x for the others.
    EXPECT_EQ(c.x == 5.0f ? y[1] : x[1], c.held);
    expected.insert(expected.end(), {"newpath", "0.00 0.00 moveto", c.line, "stroke"});
  }
  EXPECT_EQ(close_plot_body(), expected);
}

// A drawing with many points beyond the limit gives one warning, with the
// first held coordinate and the number of points held: a polyline of 1200
// points (three chunks of the plot buffer, which share their end points),
// then a polyline of 3 points.
TEST_F(PsPathsTest, PointsBeyondTheLimitGiveOneWarningPerDrawing) {
  open_plot();
  clear_output();
  std::vector<float> x(1200, 1.0e7f), y(1200);  // x 1e7 cm: 2.8e8 points
  for (std::size_t i = 0; i < y.size(); ++i) y[i] = 0.01f * static_cast<float>(i);
  // Because chunks share their end points, the two shared points are counted twice: 1200 + 2 gives
  // the 1202 held points shown below.
  cmline(x.data(), y.data(), 1200);
  cmline(x.data(), y.data(), 3);
  // The warning names psmoveto here because the very first point of each drawing is already beyond
  // the limit.
  EXPECT_EQ(count_line(lines(), warning_name_line("psmoveto   ")), 2);
  // Only the first held coordinate of each drawing is printed, so the meters line appears twice in
  // all, not once per point.
  EXPECT_EQ(count_line(lines(), " x in meters =  0.100E+06"), 2);
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("psmoveto   "), " x in meters =  0.100E+06",
                                       " ==> reset to xmax =  0.349E+05", " points held at the limits =       1202",
                                       warning_name_line("psmoveto   "), " points held at the limits =          3"}))
      << output();
  close_plot();
}

TEST_F(PsPathsTest, ValuesOnTheLimitPassWithoutWarning) {
  open_plot();
  // Values exactly at the limit are not held, yet they still use the no-decimal form.
  float x = 9.9e7f, y = -9.9e7f;
  // With 0 as its last argument psmoveto writes no newpath line, and no stroke follows in the
  // body.
  psmoveto(x, y, 0);
  EXPECT_EQ(output().find("WARNING"), std::string::npos);
  EXPECT_EQ(close_plot_body(), std::vector<std::string>{" 99000000. -99000000. moveto"});
}

TEST_F(PsPathsTest, SegmentsAfterATextWarnThatThePathBeginsWithDraw) {
  open_plot();
  psparams_90.TEXTSIZE = 10.0f;
  // After a text the current point comes from the text's moveto, with no path open.
  detext2(50.0f, 60.0f, "a");
  clear_output();
  float x = 70.0f, y = 80.0f;
  // The lineto is still written after the warning, directly after the text's lines and with no
  // newpath.
  pslineto(&x, &y, 1);
  EXPECT_TRUE(lines_in_order(lines(), {" Path begins with Draw instead of Move"}));
  psstrokepath();
  EXPECT_EQ(close_plot_body(),
            (std::vector<std::string>{"50.00 60.00 moveto", "10 /Helvetica findfont exch scalefont setfont", "(a) show",
                                      "70.00 80.00 lineto", "stroke"}));
}

TEST_F(PsPathsTest, FontAndWidthChangesStrokeTheOpenPathFirstTextSizeDoesNot) {
  open_plot();
  float x = 1.0f, y = 2.0f;
  psmoveto(x, y, 1);
  // 0.5 cm gives 14.175 points; changing the text size leaves the open path as it is.
  intstextsize(0.5f);
  EXPECT_TRUE(psparams_90.LPATHOPEN);
  EXPECT_FLOAT_EQ(psparams_90.TEXTSIZE, 14.175f);
  // A font change strokes the open path first and closes it.
  intstextfont(5);
  EXPECT_FALSE(psparams_90.LPATHOPEN);
  EXPECT_EQ(psparams_90.IFONT, 5);
  psmoveto(x, y, 1);
  // A width change also strokes the second path, and the setlinewidth line follows its stroke.
  intslinewidth(1.0f);
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{"newpath", "1.00 2.00 moveto", "stroke", "newpath",
                                                         "1.00 2.00 moveto", "stroke", "1.00 setlinewidth"}));
}

TEST_F(PsPathsTest, PointsThatAreNotFiniteBreakTheLine) {
  open_plot();
  float x[6] = {1.0f, 2.0f, kNaN, 4.0f, kInf, 6.0f};
  float y[6] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, -kInf};
  // NaN ends the first run after two points; 4 stands alone and gets a lineto to itself; the
  // infinite values drop 5 and 6.
  deline(x, y, 6);
  float nx[2] = {kNaN, 1.0f};
  float ny[2] = {1.0f, kNaN};
  // No point here has both coordinates finite, so this call writes nothing.
  deline(nx, ny, 2);
  EXPECT_EQ(close_plot_body(),
            (std::vector<std::string>{"newpath", "1.00 1.00 moveto", "2.00 2.00 lineto", "stroke", "newpath",
                                      "4.00 4.00 moveto", "4.00 4.00 lineto", "stroke"}));
}

TEST_F(PsPathsTest, PolygonPassesOverVerticesThatAreNotFinite) {
  plt2blk.IFILLSTYLE = 0;
  open_plot();
  float x[4] = {kNaN, 10.0f, kInf, 20.0f};
  float y[4] = {0.0f, 10.0f, 0.0f, 30.0f};
  // The polygon keeps only its two finite vertices, (10, 10) and (20, 30), and is closed over
  // them.
  depolygon(x, y, 4);
  float nx[1] = {kNaN};
  // A polygon with no finite vertex writes no lines at all.
  depolygon(nx, nx, 1);
  EXPECT_EQ(close_plot_body(),
            (std::vector<std::string>{"newpath", "10.00 10.00 moveto", "20.00 30.00 lineto", "closepath", "stroke"}));
}

}  // namespace
