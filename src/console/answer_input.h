#pragma once
// The one place where the dialogue reads an answer line. Every prompt and
// every keyboard question goes through it, so the end of the input is
// handled alike everywhere and never makes a question loop.
#include <string>

#include "console/frames.h"

// Reads the next answer line for the asking routine from the unit and
// returns true; a line typed at the keyboard shows every frame again once
// (frame_answer_read), a line of a command file does not. When the unit is
// the running command file and it has no line left, or a line longer than
// kMaxLineBytes, the command file is ended as if the user had chosen to
// continue at the keyboard (a warning frame that says which, then
// endaltsi2) and false is returned: the caller asks its question again,
// now at the keyboard. When any other unit (the keyboard) can give no
// line, the run ends with the status of an ended keyboard input.
bool read_answer_line(int unit, std::string& line, const RoutineId& asker);
