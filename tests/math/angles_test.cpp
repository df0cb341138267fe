/*
 * Checks that trigoset fills the nine single-precision angle constants and prints a four-line
 * announcement, whether the block was cleared or already filled, and that the degree and radian
 * conversions land on those constants exactly. The array forms are run with separate and with
 * shared source and destination, and with counts of 0 and -1, which leave the array as it was.
 */
#include "math_fixture.h"

namespace {

using AnglesTest = MathTest;

TEST_F(AnglesTest, TrigosetFillsTheNineConstantsAndAnnounces) {
  struct Case {
    const char* name;
    // A member pointer lets one loop check each constant against its expected value.
    float Anglerad::*member;
    float value;
  };
  const Case cases[] = {
      {"pi/4", &Anglerad::pio4, 0.78539819f},     {"pi/3", &Anglerad::pio3, 1.0471976f},
      {"pi/2", &Anglerad::pio2, 1.5707964f},      {"3pi/4", &Anglerad::pi3o4, 2.3561945f},
      {"pi", &Anglerad::pi, 3.1415927f},          {"3pi/2", &Anglerad::pi3o2, 4.712389f},
      {"2pi", &Anglerad::twopi, 6.2831855f},      {"pi/180", &Anglerad::degtorad, 0.017453292f},
      {"180/pi", &Anglerad::radtodeg, 57.295776f},
  };
  for (int pass = 1; pass <= 2; ++pass) {
    // Pass 1 starts from a cleared block, pass 2 calls again over filled values; both must give
    // the same constants and output.
    if (pass == 1) anglerad_clear();
    clear_output();
    trigoset();
    for (const auto& c : cases) EXPECT_EQ(anglerad.*c.member, c.value) << c.name << " pass " << pass;
    auto l = lines();
    ASSERT_EQ(l.size(), 4u) << "pass " << pass;
    EXPECT_EQ(l[1], " @ subroutine trigoset              v8.0 2017-03-10");
    EXPECT_EQ(l[3], " Initializing /anglerad/ block");
  }
  // 180 divided by the single-precision pi, one unit below the nearest value.
  EXPECT_NE(anglerad.radtodeg, 57.29578f);
}

TEST_F(AnglesTest, ScalarConversionsHitTheConstantsExactly) {
  EXPECT_EQ(rad(180.0f), anglerad.pi);
  EXPECT_EQ(rad(90.0f), anglerad.pio2);
  EXPECT_EQ(rad(360.0f), anglerad.twopi);
  EXPECT_EQ(deg(anglerad.pi), 180.0f);
  EXPECT_EQ(deg(anglerad.pio2), 90.0f);
  float y = 0.0f;
  deg2rad1(y, 180.0f);
  EXPECT_EQ(y, anglerad.pi);
  EXPECT_EQ(output(), "");
}

TEST_F(AnglesTest, ArrayConversionsWorkInPlaceAndSkipEmptyCounts) {
  float column[] = {180.0f, 90.0f, 360.0f, -180.0f, 7.5f};
  float separate[5];
  deg2rad(separate, column, 5);
  // Source and destination are the same array; the results must match the separate run.
  deg2rad(column, column, 5);
  const float radians[] = {anglerad.pi, anglerad.pio2, anglerad.twopi, -anglerad.pi};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(column[i], radians[i]) << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(column[i], separate[i]) << i;
  // 7.5 degrees has no stored constant, so it is checked against the scalar rad.
  EXPECT_EQ(column[4], rad(7.5f));

  rad2deg(column, column, 4);
  const float degrees[] = {180.0f, 90.0f, 360.0f, -180.0f};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(column[i], degrees[i]) << i;

  float untouched[] = {1.0f, 2.0f};
  deg2rad(untouched, untouched, 0);
  rad2deg(untouched, untouched, -1);
  EXPECT_EQ(untouched[0], 1.0f);
  EXPECT_EQ(untouched[1], 2.0f);
}

}  // namespace
