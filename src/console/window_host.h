#pragma once
// The preferences the program gives a window host that runs it in a text
// window: stack size of the program thread, window mode and sizes, font, and
// how windows behave on closing and when the program finishes. Each answer
// is a constant (a flag is 0 for no, 1 for yes). In a terminal nothing asks
// for them.
#include <cstdint>
#include <string>

std::int32_t AWE_getStackSize();
std::int32_t AWE_getMdiMode();
std::int32_t AWE_getShowMaximized();
std::int32_t AWE_getMainWindowWidth();
std::int32_t AWE_getMainWindowHeight();
std::int32_t AWE_getMdiTextWindowWidth();
std::int32_t AWE_getMdiTextWindowHeight();
std::int32_t AWE_defaultFontSize();
// Fills the host's text with the font family, blank-padded to its length.
void AWE_defaultFontFamily(std::string& family);
std::int32_t AWE_promptSaveOnExit();
std::int32_t AWE_autoSave();
std::int32_t AWE_closeOnProgramFinish();
std::int32_t AWE_showDefaultOutputWindow();
