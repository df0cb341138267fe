#include "console/window_host.h"

#include "console/textlen.h"

// The program thread needs 32 MiB of stack for its fixed-size records.
std::int32_t AWE_getStackSize() { return 33554432; }

// Every window is a top-level window of its own.
std::int32_t AWE_getMdiMode() { return 0; }

// Windows appear at their set size.
std::int32_t AWE_getShowMaximized() { return 0; }

// Size of the output window, in pixels: tall and narrow for the menus.
std::int32_t AWE_getMainWindowWidth() { return 340; }
std::int32_t AWE_getMainWindowHeight() { return 700; }

// Text windows inside a common area take three quarters of the main
// window's size.
std::int32_t AWE_getMdiTextWindowWidth() {
  return static_cast<std::int32_t>(0.75f * static_cast<float>(AWE_getMainWindowWidth()));
}
std::int32_t AWE_getMdiTextWindowHeight() {
  return static_cast<std::int32_t>(0.75f * static_cast<float>(AWE_getMainWindowHeight()));
}

// A fixed-width font, so that menus and tables line up.
std::int32_t AWE_defaultFontSize() { return 10; }
void AWE_defaultFontFamily(std::string& family) { family = padded("Monaco", family.size()); }

// A modified window asks before it closes; nothing is saved unasked.
std::int32_t AWE_promptSaveOnExit() { return 1; }
std::int32_t AWE_autoSave() { return 0; }

// The windows close when the program finishes.
std::int32_t AWE_closeOnProgramFinish() { return 1; }

// The output window stays shown.
std::int32_t AWE_showDefaultOutputWindow() { return 1; }
