/*
 * Checks the console host's fixed preference values and its font-family call, which writes the
 * family name into a caller's string without changing its length: the name is padded with spaces
 * when the string is longer and cut when it is shorter.
 */
#include "console/window_host.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowHost, Preferences) {
  const std::pair<std::int32_t (*)(), std::int32_t> answers[] = {
      {AWE_getStackSize, 33554432},        {AWE_getMdiMode, 0},
      {AWE_getShowMaximized, 0},           {AWE_getMainWindowWidth, 340},
      {AWE_getMainWindowHeight, 700},      {AWE_getMdiTextWindowWidth, 255},
      {AWE_getMdiTextWindowHeight, 525},   {AWE_defaultFontSize, 10},
      {AWE_promptSaveOnExit, 1},           {AWE_autoSave, 0},
      {AWE_closeOnProgramFinish, 1},       {AWE_showDefaultOutputWindow, 1},
  };
  for (const auto& [function, answer] : answers) EXPECT_EQ(function(), answer);
}

TEST(WindowHost, FontFamilyFillsTheHostsText) {
  std::string family(30, 'x');
  AWE_defaultFontFamily(family);
  // The 30-character string keeps its length: the six letters of the name plus 24 spaces make 30.
  EXPECT_EQ(family, "Monaco" + std::string(24, ' '));
  std::string short_text(3, 'x');
  AWE_defaultFontFamily(short_text);
  // A 3-character string keeps only the first three letters of the name.
  EXPECT_EQ(short_text, "Mon");
}

}  // namespace
