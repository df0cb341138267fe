// Texts placed in centimetres and in user units.
#include "plot/drawing.h"
#include "support/drawing_fixture.h"

namespace {

using TextPlacementTest = DrawingTest;

// A text in centimetres maps 1 cm to 28.35 points whatever subplot is selected, while a text in
// user units follows the mapping set by sus2cm1.
TEST_F(TextPlacementTest, CentimetresAreTheSameInEverySubplotUserUnitsAreNot) {
  cmtext2(1.0f, 2.0f, " Depth (m) ");
  ustext2(1.0f, 2.0f, "x ");
  select_subplot_with_default_mapping(12);
  float xcm0 = 1.0f, ycm0 = 1.0f, xx = 2.0f, xy = 0.0f, yx = 0.0f, yy = 0.5f;
  // Origin at (1, 1) cm, 2 cm per x unit and 0.5 cm per y unit, so user point (1, 2) lands at (3,
  // 2) cm, which is 85.05 and 56.7 points.
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  // An empty text is still passed on as a text call.
  cmtext2(1.0f, 2.0f, "");
  ustext2(1.0f, 2.0f, "y");
  ASSERT_EQ(calls().size(), 4u);
  const float expected[4][2] = {{28.35f, 56.7f}, {311.85f, 340.2f}, {28.35f, 56.7f}, {85.05f, 56.7f}};
  const char* texts[4] = {" Depth (m) ", "x ", "", "y"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(calls()[i].op, DeviceCall::Op::Text);
    EXPECT_EQ(calls()[i].text, texts[i]);
    EXPECT_FLOAT_EQ(calls()[i].x[0], expected[i][0]) << i;
    EXPECT_FLOAT_EQ(calls()[i].y[0], expected[i][1]) << i;
  }
  EXPECT_TRUE(output().empty());
}

}  // namespace
