#pragma once
// The pieces that the run stamp of files and the run lines of plots share:
// each line is built in a work line of 60 characters from the run
// information record and the time of writing.
#include <cstddef>
#include <string>

#include "console/frames.h"

// The width of a work line.
constexpr std::size_t kStampLineLength = 60;

// The work line: the text cut at 60 characters and blank-padded to 60.
std::string stamp_work_line(const std::string& text);
// "Run on " date " at " time, at the moment of the call.
std::string stamp_run_line();
// The given word ("By " or "by "), the user and " on " the host.
std::string stamp_user_line(const std::string& by);
// "System : " the system and the processor.
std::string stamp_system_line();
// The command number in four columns, trimmed.
std::string stamp_command_number();

// Which items the run info code shows.
bool stamp_shows_user();
bool stamp_shows_command();

// The console report of a routine level below 1: an error frame.
void stamp_level_error(const RoutineId& id);
// The two lines that tell how deep the routines go and how far they are
// shown, on the unit.
void stamp_level_lines(int unit);
// The console report of a routine level above 3: the same two lines in a
// warning frame.
void stamp_level_warning(const RoutineId& id);

// The line that replaces the routines when the level is below 1.
extern const char* const kStampLevelErrorText;
