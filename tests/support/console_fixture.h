#pragma once
// A fixture that puts the console on in-memory text: unit 5 reads the given
// answers, unit 6 is captured, and the console record holds its start-up
// values.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/iocom.h"
#include "console/units.h"

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    units_reset();
    unit_bind_capture(6);
    unit_bind_text_input(5, "");
    initsio2(5);
    unit_clear_capture(6);
  }
  void TearDown() override {
    units_reset();
    iocom_clear();
  }
  // The keyboard answers, one per line.
  void input(const std::string& text) { unit_bind_text_input(5, text); }
  std::string output() const { return unit_captured(6); }
  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream in(output());
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }
  void clear_output() { unit_clear_capture(6); }
};
