#pragma once
// The console fixture with the angle constants filled, as they are from
// start-up on.
#include "math/math.h"
#include "support/console_fixture.h"

class MathTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    trigoset();
    clear_output();
  }
  void TearDown() override {
    anglerad_clear();
    ConsoleTest::TearDown();
  }
};
