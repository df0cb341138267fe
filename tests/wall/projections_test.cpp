// The projection library: the start-up defaults of its records, the three
// projections and the recovery from a projection type that does not exist.
#include <cmath>
#include <limits>

#include "projection_fixture.h"

namespace {

// The expected derived values are given to four decimals.
constexpr float kTolerance = 2e-4f;

// Each start-up note is framed by a rule of 50 '@' above the routine's heading and a rule of '@'
// followed by 49 '=' below it.
const std::string kAtRule = " " + std::string(50, '@');
const std::string kEqualsRule = " @" + std::string(49, '=');
const std::string kStarRule = " " + std::string(50, '*');

TEST_F(ProjectionTest, StartUpWritesTheDefaultsWithItsNotes) {
  // SetUp has already run start-up and cleared its transcript, so it is run again here to capture
  // the notes.
  projection_records_clear();
  int iproj = 0;
  sprojxyz(iproj, 5);
  EXPECT_EQ(iproj, 1);
  EXPECT_EQ(projcatype.type, 1);
  const std::string head = projection_menu_line("sprojxyz", " v2.6", "2020-06-20");
  EXPECT_EQ(lines(),
            (std::vector<std::string>{
                kAtRule, head, kEqualsRule, "  INITIALIZING ", "  1 - DEFAULT PROJECTION TO: axonometric",  //
                kAtRule, head, kEqualsRule, "  INITIALIZING ", "  2 - ALL PROJECTIONS PARAMETERS",            //
                kAtRule, projection_menu_line("saxono2", " v4.2", "2020-09-03"), kEqualsRule,
                "  INITIALIZING AXONOMETRIC PROJECTION", "  TO: isometric",  //
                kAtRule, projection_menu_line("snatper", " v3.3", "2020-09-03"), kEqualsRule,
                "  INITIALIZING NATURAL PERSPECTIVE",  //
                kAtRule, projection_menu_line("sorthoproj", " v2.2", "2020-09-02"), kEqualsRule,
                "  INITIALIZING ORTHOGONAL PROJECTION", "  TO: // z"}));

  // Isometric: 30° gives (0.7101, 0.41), 150° gives (-0.7101, 0.41) and 90° gives (0, 0.82), each
  // being cos and sin scaled by 0.82.
  const float au[3] = {30, 150, 90}, cosa[3] = {0.7101f, -0.7101f, 0}, sina[3] = {0.41f, 0.41f, 0.82f};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(uaxon.AU(k), au[k - 1]) << k;
    EXPECT_EQ(uaxon.REDU(k), 0.82f) << k;
    EXPECT_NEAR(axon.A(k), au[k - 1] * 3.14159265f / 180.0f, 1e-6f) << k;
    EXPECT_NEAR(axon.COSA(k), cosa[k - 1], kTolerance) << k;
    EXPECT_NEAR(axon.SINA(k), sina[k - 1], kTolerance) << k;
  }
  EXPECT_EQ(unape.azimuth, -45.0f);
  EXPECT_EQ(unape.altitude, -45.0f);
  EXPECT_NEAR(unape.distance, 17.3205f, kTolerance);
  EXPECT_EQ(nppf.d, unape.distance);
  // Row 3 of EP is the view direction. OPE is the eye plus the distance along it: -10 +
  // 17.3205·0.5 ≈ -1.3397, -10 − 8.6603 = -18.6603, and 10 − 17.3205·0.7071 ≈ -2.2474.
  const float eye[3] = {-10, -10, 10}, ope[3] = {-1.3397f, -18.6603f, -2.2474f};
  const float ep[3][3] = {{0.7071f, 0.7071f, 0}, {0.5f, -0.5f, 0.7071f}, {0.5f, -0.5f, -0.7071f}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(unape.UOEPE(k), eye[k - 1]) << k;
    EXPECT_NEAR(nape.OPE(k), ope[k - 1], kTolerance) << k;
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(nape.EP(k, j), ep[k - 1][j - 1], kTolerance) << k << "," << j;
  }
  EXPECT_EQ(orthocom.direction, 3);
}

TEST_F(ProjectionTest, AxonometricDefaultDrawsEachAxisAlongItsScreenDirection) {
  struct Case {
    float X, Y, Z, x, y;
  };
  // A unit axis lands on its (COSA, SINA); (1,1,1) sums them, giving x = 0 and y = 0.41 + 0.41 +
  // 0.82 = 1.64.
  for (const Case& c : {Case{1, 0, 0, 0.7101f, 0.41f}, Case{0, 1, 0, -0.7101f, 0.41f}, Case{0, 0, 1, 0, 0.82f},
                        Case{1, 1, 1, 0, 1.64f}}) {
    auto [x, y] = project(c.X, c.Y, c.Z);
    EXPECT_NEAR(x, c.x, kTolerance) << c.X << c.Y << c.Z;
    EXPECT_NEAR(y, c.y, kTolerance) << c.X << c.Y << c.Z;
  }
}

TEST_F(ProjectionTest, NaturalPerspectiveScalesByDistanceFromTheViewPoint) {
  projcatype.type = 2;
  // The origin lies at (10, 10, -10) from the eye. Along EP that is (14.142, -7.071) across and
  // 7.071 deep, and scaling by 17.3205 / 7.071 ≈ 2.449 gives (34.641, -17.321).
  auto [x0, y0] = project(0, 0, 0);
  EXPECT_NEAR(x0, 34.641f, 2e-3f);
  EXPECT_NEAR(y0, -17.321f, 2e-3f);
  // The point where the view axis pierces the 1:1 plane, and one beside it
  // in that plane: both keep their size.
  auto [xa, ya] = project(nape.OPE(1), nape.OPE(2), nape.OPE(3));
  EXPECT_NEAR(xa, 0.0f, 1e-5f);
  EXPECT_NEAR(ya, 0.0f, 1e-5f);
  auto [xb, yb] = project(nape.OPE(1) + 3.0f * nape.EP(1, 1), nape.OPE(2) + 3.0f * nape.EP(1, 2), nape.OPE(3));
  EXPECT_NEAR(xb, 3.0f, 1e-4f);
  EXPECT_NEAR(yb, 0.0f, 1e-4f);
  // Halfway between the eye and the plane: twice the size.
  float half = 0.5f * nppf.d;
  auto [xh, yh] = project(unape.UOEPE(1) + half * nape.EP(3, 1) + nape.EP(1, 1),
                          unape.UOEPE(2) + half * nape.EP(3, 2) + nape.EP(1, 2),
                          unape.UOEPE(3) + half * nape.EP(3, 3) + nape.EP(1, 3));
  EXPECT_NEAR(xh, 2.0f, 1e-4f);
  EXPECT_NEAR(yh, 0.0f, 1e-4f);
}

TEST_F(ProjectionTest, NaturalPerspectiveGivesNoImageAtOrBehindTheEye) {
  projcatype.type = 2;
  const float behind = -2.0f;
  // Depth 0 at the eye and depth -2 behind it must both give NaN in x and y.
  for (float along : {0.0f, behind}) {
    auto [x, y] = project(unape.UOEPE(1) + along * nape.EP(3, 1) + nape.EP(1, 1),
                          unape.UOEPE(2) + along * nape.EP(3, 2) + nape.EP(1, 2),
                          unape.UOEPE(3) + along * nape.EP(3, 3) + nape.EP(1, 3));
    EXPECT_TRUE(std::isnan(x) && std::isnan(y)) << along << ": " << x << " " << y;
  }
  // A hundredth of the distance in front of the eye: a hundred times the size.
  float near = 0.01f * nppf.d;
  auto [x, y] = project(unape.UOEPE(1) + near * nape.EP(3, 1) + nape.EP(1, 1),
                        unape.UOEPE(2) + near * nape.EP(3, 2) + nape.EP(1, 2),
                        unape.UOEPE(3) + near * nape.EP(3, 3) + nape.EP(1, 3));
  EXPECT_NEAR(x, 100.0f, 0.05f);
  EXPECT_NEAR(y, 0.0f, 0.05f);
}

TEST_F(ProjectionTest, OrthogonalDropsTheChosenCoordinate) {
  projcatype.type = 3;
  const float X = 1.5f, Y = -2.5f, Z = 4.0f;
  struct Case {
    int direction;
    float x, y;
  };
  // Direction k drops coordinate k and keeps the other two in order.
  for (const Case& c : {Case{1, Y, Z}, Case{2, X, Z}, Case{3, X, Y}}) {
    orthocom.direction = c.direction;
    auto [x, y] = project(X, Y, Z);
    EXPECT_EQ(x, c.x) << c.direction;
    EXPECT_EQ(y, c.y) << c.direction;
  }
}

TEST_F(ProjectionTest, NoPointLeavesTheOutputsUntouched) {
  for (int type : {1, 2, 3}) {
    projcatype.type = type;
    float x = 7.0f, y = 8.0f, X = 1.0f, Y = 2.0f, Z = 3.0f;
    projxyzn(&x, &y, &X, &Y, &Z, 0);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 8.0f);
  }
}

TEST_F(ProjectionTest, UnknownTypeIsReportedAndChosenAgainBeforeProjecting) {
  projcatype.type = 7;
  // The projection menu (default 1): orthogonal; its own menu: the default.
  input("3\n\n");
  float x[2], y[2];
  const float X[2] = {1, 2}, Y[2] = {3, 4}, Z[2] = {5, 6};
  // The report and the menu come once before the first point, and the two points are then
  // projected orthogonally along z, giving (X, Y).
  projxyzn(x, y, X, Y, Z, 2);
  EXPECT_EQ(projcatype.type, 3);
  EXPECT_EQ(x[1], 2.0f);
  EXPECT_EQ(y[1], 4.0f);
  EXPECT_TRUE(lines_in_order(lines(), {kStarRule, error_name_line("projxyzn            "), "  iproj =   7",
                                       "  NO SUCH PROJECTION AVALAIBLE ", "  WILL TRY TO RESET PROJECTION BELOW ",
                                       kStarRule, "  Orthogonal projection ................3", " Default =            1",
                                       "  // z into x,y plane .................3 ", " Default =            3"}));
  EXPECT_EQ(count_line(lines(), "  NO SUCH PROJECTION AVALAIBLE "), 1);
}

}  // namespace
