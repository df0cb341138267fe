#pragma once
// The console on in-memory text with no pause after frames, and the axis
// store in its start state.
#include <string>
#include <vector>

#include "axes/axes.h"
#include "console/format.h"
#include "console/iocom.h"
#include "support/console_fixture.h"
#include "support/transcript.h"

class AxesTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    iocom.lpause = false;
    axisblk7_clear();
  }
  void TearDown() override {
    axisblk7_clear();
    ConsoleTest::TearDown();
  }
};

// The settings of one axis as the setters take them.
struct AxisArgs {
  float usa1 = 0.0f, usa2 = 10.0f, wau1 = 0.0f, wau2 = 10.0f, waud = 5.0f, walas = 0.5f;
  std::string walab = std::string(30, ' ');
  int nawdig = 0, nasubint = 5, nlabintk = 1;

  void set(int iaxis, int inter) {
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, inter);
  }
};

inline const std::string kRule43 = " " + std::string(43, '-');
inline const std::string kRule35 = " " + std::string(35, '-');
inline const std::string kRule13 = " " + std::string(13, '-');
inline const std::string kMenuRule = " " + std::string(50, '@');
inline const std::string kMenuDouble = " @" + std::string(49, '=');
