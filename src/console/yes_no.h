#pragma once
// What the yes/no questions share: how the first character of an answer
// is taken, the words they show, and their help table.
#include "console/frames.h"

enum class YesNoAnswer { Yes, No, Default, Help, Incorrect };

// "y", "Y", "1" answer yes; "n", "N", "0" no; a line feed, a carriage
// return or a blank take the default; "h", "H" ask for help.
YesNoAnswer yes_no_answer(char first);
// "Yes" or "No " (three characters), as a logical is shown.
const char* yes_no_word(bool value);
// The help table in a menu frame with the asking routine's identity; its
// rows go to the unit.
void yes_no_help(const RoutineId& asker, int unit);
