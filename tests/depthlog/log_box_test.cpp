// The log track frame: the track's axis label, box 1, the subplot's user
// window with depth growing downward, and the frame drawn or not.
#include <string>
#include <vector>

#include "axes/axes.h"
#include "depthlog/depthlog.h"
#include "support/drawing_fixture.h"
#include "support/transcript.h"

namespace {

class LogBoxTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    axisblk7_clear();
    snaxis(5);
    set_axis(1, 0.0f, 1000.0f);
    set_axis(3, 0.0f, 180.0f);
    // Tracks 11 and 10: 2 cm wide, 15 cm high, lower-left corners at
    // (7, 2.5) and (5, 2.5) cm; 10 is current.
    for (int k : {11, 10}) {
      ssubplot(k, 1);
      float xcm0 = k == 10 ? 5 : 7, ycm0 = 2.5f, xlcm = 2, ylcm = 15, xumin = 0, xumax = 50, yumin = 1000, yumax = 0;
      int ixy = 0;
      sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 1);
    }
    store_box(7, 1);
    clear_output();
    device.calls.clear();
  }
  void TearDown() override {
    axisblk7_clear();
    DrawingTest::TearDown();
  }
  static void set_axis(int iaxis, float lo, float hi) {
    float usa1 = lo, usa2 = hi, wau1 = lo, wau2 = hi, waud = (hi - lo) / 4, walas = 0.3f;
    std::string walab = "axis";
    int nawdig = 0, nasubint = 2, nlabintk = 1;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 1);
  }
  // Box 1 with the given left and right borders, annotated bottom and top,
  // clipping 0, zero lines 0 and the label "log plot".
  static void store_box(int ibl, int ibr) {
    int ixax = 2, iyax = 2, ibb = 1, ibt = 1, iclip = 0, izero = 0;
    std::string label = "log plot";
    s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label, 1, 1);
  }
  static std::vector<int> box() {
    const auto& a = axisblk7a;
    return {a.IBXAXIS, a.IBYAXIS, a.IBBORDER(1), a.IBBORDER(2), a.IBBORDER(3), a.IBBORDER(4), a.IBCLIP, a.IBZERO};
  }
};

TEST_F(LogBoxTest, DepthGrowsDownwardAcrossTheTrack) {
  slogbox(11, 3, 1, 1, "AzCmax [180]");
  slogbox(10, 3, 1, 1, "AzCmax [180]");
  EXPECT_EQ(current_subplot(), 10);
  float xu[] = {0, 180, 90, 90, 90}, yu[] = {0, 0, 0, 250, 1000};
  float xcm[5], ycm[5];
  us2cm(xcm, ycm, xu, yu, 5);
  const float x_expected[] = {5, 7, 6, 6, 6}, y_expected[] = {17.5f, 17.5f, 17.5f, 13.75f, 2.5f};
  for (int k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(xcm[k], x_expected[k]) << k;
    EXPECT_FLOAT_EQ(ycm[k], y_expected[k]) << k;
  }
}

TEST_F(LogBoxTest, SideCodes) {
  struct Case {
    int before_left, before_right, iside, left, right;
    bool drawn;
  };
  const Case cases[] = {
      {7, 1, 0, 7, 1, false}, {7, 1, 1, 1, 0, true}, {7, 1, 2, 0, 1, true}, {7, 1, 3, 1, 1, true},
      {7, 1, 4, 0, 0, true},  {0, 1, 9, 0, 1, true}, {0, 1, -1, 0, 1, true},
  };
  for (const Case& c : cases) {
    store_box(c.before_left, c.before_right);
    device.calls.clear();
    slogbox(10, 3, 1, c.iside, "RB");
    EXPECT_EQ(box(), (std::vector<int>{3, 1, c.left, c.right, 1, 1, 0, 0})) << c.iside;
    EXPECT_EQ(axisblk7b.BOXLABEL, "log plot" + std::string(17, ' ')) << c.iside;
    EXPECT_EQ(!device.calls.empty(), c.drawn) << c.iside;
    EXPECT_EQ(current_subplot(), 10) << c.iside;
  }
}

// Only the label of the x axis changes: cut at 30 or blank-padded to 30.
TEST_F(LogBoxTest, LabelOfTheTrackAxis) {
  slogbox(10, 3, 1, 0, "P1Az [90]" + std::string(11, ' '));
  EXPECT_EQ(axisblk7b.WALAB(3), "P1Az [90]" + std::string(21, ' '));
  const std::string long_label = "0123456789abcdefghijklmnopqrstuvwxyz-123456789";
  slogbox(10, 3, 1, 0, long_label);
  EXPECT_EQ(axisblk7b.WALAB(3), long_label.substr(0, 30));
  const auto& a = axisblk7a;
  EXPECT_EQ(std::vector<float>({a.USA1(3), a.USA2(3), a.WAU1(3), a.WAU2(3), a.WAUD(3), a.WALAS(3)}),
            std::vector<float>({0, 180, 0, 180, 45, 0.3f}));
  EXPECT_EQ(axisblk7b.WALAB(1), "axis" + std::string(26, ' '));
}

// A subplot number outside 1..40 is refused; the subplot that was current
// stays current.
TEST_F(LogBoxTest, SubplotOutOfRangeKeepsTheCurrentOne) {
  slogbox(11, 3, 1, 0, "RB");
  slogbox(41, 3, 1, 0, "RB");
  EXPECT_EQ(current_subplot(), 11);
  EXPECT_NE(output().find("trying to set subplot nb ="), std::string::npos) << output();
}

}  // namespace
