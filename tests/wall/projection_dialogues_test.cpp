// The projection set-up dialogues: the choice of the projection, the
// axonometric presets and free parameters, the natural perspective with
// its distance, the orthogonal direction, and what each leaves stored.
#include <cmath>

#include "projection_fixture.h"

namespace {

// The rule that opens and closes an error report in the transcript: one space, then 50 stars.
const std::string kStarRule = " " + std::string(50, '*');

// Adds two helpers to ProjectionTest, whose SetUp leaves the start-up records in place, so every
// dialogue here starts from isometric axonometry, the start-up perspective and orthogonal
// direction 3.
class ProjectionDialogueTest : public ProjectionTest {
 protected:
  // Main-menu command 14: the menu from the stored type, then the set-up.
  void command_14(const std::string& answers) {
    input(answers);
    int iproj = 0;
    // With code 2 the menu offers the stored type as its default. The choice comes back in iproj,
    // and it must agree with what was stored.
    sprojxyz(iproj, 2);
    EXPECT_EQ(iproj, projcatype.type);
  }
  // Checks both the typed values (AU in degrees, REDU) and the derived records. For example, 30
  // degrees with 0.82 gives COSA = cos(30°)·0.82 ≈ 0.7101 and SINA = 0.41.
  static void expect_axonometric(const float (&au)[3], const float (&redu)[3]) {
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(uaxon.AU(k), au[k - 1]) << k;
      EXPECT_EQ(uaxon.REDU(k), redu[k - 1]) << k;
      // degtorad is set by trigoset in the fixture's SetUp; without it the expected cosines would
      // be of zero.
      float a = au[k - 1] * anglerad.degtorad;
      EXPECT_FLOAT_EQ(axon.COSA(k), std::cos(a) * redu[k - 1]) << k;
      EXPECT_FLOAT_EQ(axon.SINA(k), std::sin(a) * redu[k - 1]) << k;
    }
  }
};

// Two empty answers take the defaults twice: first type 3 in the main menu, then the orthogonal
// menu's own default.
TEST_F(ProjectionDialogueTest, MenuOffersTheThreeProjectionsWithTheStoredDefault) {
  projcatype.type = 3;
  command_14("\n\n");
  EXPECT_TRUE(lines_in_order(lines(), {projection_menu_line("sprojxyz", " v2.6", "2020-06-20"),
                                       " ----------------------------------------",
                                       "  Setting up Projection (X,Y,Z) -> (x,y) ",
                                       "         AVAILABLE PROJECTIONS:          ",
                                       " ----------------------------------------",
                                       "  Axonometric  .........................1",
                                       "  Natural perpective ...................2",
                                       "  Orthogonal projection ................3", " Enter your choice",
                                       " inside  [1,3]", " Default =            3",
                                       projection_menu_line("sorthoproj", " v2.2", "2020-09-02"),
                                       " AVAILABLE ORTHOGONAL PROJECTIONS:       "}));
  // The orthogonal default accepted is the start-up direction 3.
  EXPECT_EQ(orthocom.direction, 3);
}

// Type 7 is outside [1,3], and both dialogue codes 0 and 1 reset it to 1 before the menu.
TEST_F(ProjectionDialogueTest, UnknownTypeOfTheCallerIsResetAndTheMenuShown) {
  for (int inter : {0, 1}) {
    clear_output();
    int iproj = 7;
    input("\n\n\n");  // menu: default 1; presets: default 1; general: 99
    sprojxyz(iproj, inter);
    // The reset is written both back into the caller's iproj and into the stored type.
    EXPECT_EQ(iproj, 1) << inter;
    EXPECT_EQ(projcatype.type, 1) << inter;
    EXPECT_TRUE(lines_in_order(lines(), {kStarRule, error_name_line("sprojxyz            "), "  iproj =   7",
                                         "  NO SUCH PROJECTION AVALAIBLE", "  ==> RESETTING iproj =   1", kStarRule,
                                         "  Axonometric  .........................1", " Default =            1"}))
        << inter;
  }
  // Code 1 runs the set-up silently: the preset menu only after code 0.
  EXPECT_EQ(count_line(lines(), " AVAILABLE AXONOMETRIC PROJECTIONS:        "), 0);
}

// Each preset from 2 to 7 must overwrite all angles and reductions, so two stored values are
// spoiled before every run.
TEST_F(ProjectionDialogueTest, PresetReplacesWhateverWasStored) {
  struct Case {
    int preset;
    float au[3], redu[3];
  };
  const Case cases[] = {{2, {45, 180, 90}, {0.5f, 1, 1}},       {3, {0, 45, 90}, {1, 0.5f, 1}},
                        {4, {30, 150, 90}, {0.82f, 0.82f, 0.82f}}, {5, {30, 165, 90}, {0.65f, 0.86f, 0.92f}},
                        {6, {41.5f, 138.5f, 90}, {0.94f, 0.94f, 0.47f}}, {7, {15, 165, 90}, {0.73f, 0.73f, 0.96f}}};
  for (const Case& c : cases) {
    uaxon.AU(1) = 12.0f;
    uaxon.REDU(3) = 3.0f;
    // Answer 1 picks axonometric in the main menu; the second answer is the preset number.
    command_14("1\n" + std::to_string(c.preset) + "\n");
    expect_axonometric(c.au, c.redu);
  }
  EXPECT_TRUE(lines_in_order(lines(), {" AVAILABLE AXONOMETRIC PROJECTIONS:        ",
                                       " Axonometric general ....................1 ",
                                       " cavaliere fuite x ......................2 ",
                                       " cavaliere fuite y ......................3 ",
                                       " isometric ..............................4 ",
                                       " trimetric ..............................5 ",
                                       " dimetric ...............................6 ",
                                       " dimetric upturned ......................7 ", " Enter projection number"}));
}

TEST_F(ProjectionDialogueTest, GeneralPresetChangesAnglesAndReductionsUntilProceeding) {
  // 99 at once keeps the stored values.
  command_14("1\n1\n99\n");
  // Nothing was edited, so these are the isometric start-up values.
  expect_axonometric({30, 150, 90}, {0.82f, 0.82f, 0.82f});
  clear_output();
  // Ox angle 20, 50 changes nothing, Oz reduction 0.5, then proceed.
  command_14("1\n1\n1\n20\n50\n6\n0.5\n99\n");
  expect_axonometric({20, 150, 90}, {0.82f, 0.82f, 0.5f});
  // The clear before this run leaves only the second run's parameter tables, four of them.
  EXPECT_EQ(count_line(lines(), " Current parameters (angles in degrees):"), 4);
  EXPECT_TRUE(lines_in_order(lines(), {"  Ox angle.....................1   30.00", " Enter angle in degrees",
                                       "  Ox angle.....................1   20.00", "  Oz reduction.................6    0.82",
                                       " Enter reduction", "  Oz reduction.................6    0.50",
                                       " PARAMETERS ARE OK, PROCEED...99"}));
}

TEST_F(ProjectionDialogueTest, NaturalPerspectiveDerivesItsRecordsFromTheUserValues) {
  // View point (3, 4, 0), then the 1:1 plane at the origin's distance.
  command_14("2\n3\n3\n4\n4\n5\n0\n7\n1\n90\n2\n0\n99\n");
  EXPECT_EQ(projcatype.type, 2);
  // The eye's distance from the origin: sqrt(3² + 4² + 0²) = 5.
  EXPECT_EQ(unape.distance, 5.0f);
  EXPECT_EQ(nppf.d, 5.0f);
  EXPECT_EQ(unape.azimuth, 90.0f);
  EXPECT_EQ(unape.altitude, 0.0f);
  // Looking along +y from (3, 4, 0): the plane passes 5 further on.
  EXPECT_NEAR(nape.OPE(1), 3.0f, 1e-5f);
  // 4 + 5 = 9 along y, while x and z keep the eye's 3 and 0.
  EXPECT_NEAR(nape.OPE(2), 9.0f, 1e-5f);
  EXPECT_NEAR(nape.OPE(3), 0.0f, 1e-5f);
  EXPECT_TRUE(lines_in_order(lines(), {"  Distance.....................6    5.00", "  Set scale 1:1 at Oe..........7    5.00",
                                       " PARAMETERS ARE OK, PROCEED...99"}));
}

TEST_F(ProjectionDialogueTest, DistanceOfZeroOrLessIsRefused) {
  // 0 and -3 typed, then 7 with the view point at the origin.
  command_14("2\n6\n0\n6\n-3\n3\n0\n4\n0\n5\n0\n7\n99\n");
  // All three answers were refused, so the start-up distance remains: the length of (-10, -10,
  // 10), which is sqrt(300) ≈ 17.3205.
  EXPECT_NEAR(unape.distance, 17.3205f, 1e-4f);
  EXPECT_EQ(nppf.d, unape.distance);
  EXPECT_EQ(count_line(lines(), " MUST BE > 0"), 3);
  EXPECT_TRUE(lines_in_order(lines(), {" distance to 1:1 scale plane = 0.0000", " MUST BE > 0", " => DISCARDING INPUT",
                                       " => KEEPING OLD STORED VALUE", " distance to 1:1 scale plane = -3.0000"}));
}

TEST_F(ProjectionDialogueTest, OnlyTheChosenProjectionChanges) {
  // Moves the direction away from the start-up 3, so that an empty answer shows the stored
  // direction is what the menu offers.
  orthocom.direction = 1;
  // Snapshots of the other two projections, to show that the orthogonal dialogue leaves them
  // alone.
  const float cosa2 = axon.COSA(2), ope1 = nape.OPE(1);
  command_14("3\n\n");
  EXPECT_EQ(projcatype.type, 3);
  EXPECT_EQ(orthocom.direction, 1);
  command_14("3\n2\n");
  EXPECT_EQ(orthocom.direction, 2);
  EXPECT_EQ(axon.COSA(2), cosa2);
  EXPECT_EQ(nape.OPE(1), ope1);
}

}  // namespace
