#pragma once
// What both fuzz targets share: the console put on in-memory text, so that
// the dialogues read the given answers and write into a buffer that each
// run empties, and no frame waits for Return.
#include <string>

#include "console/iocom.h"
#include "console/units.h"

inline void console_on_text(const std::string& answers) {
  units_reset();
  unit_bind_capture(6);
  unit_bind_text_input(5, answers);
  initsio2(5);
  iocom.lpause = false;
  unit_clear_capture(6);
}
