#pragma once
// How the frame heads and tails hold a frame back while a command runs, so
// that a repeated frame can be counted instead of shown (CommandScope in
// console/frames.h).
#include <cstddef>
#include <string>

// A frame head is about to be written: within a command, its lines are held
// back from here on. head_lines is the number of lines of the head.
void frame_hold(const std::string& routine, std::size_t head_lines);
// At the tail: whether the frame held back repeats one already shown since
// the last answer. A repeat is forgotten and counted; any other frame held
// back is written out, to be paused on and closed as usual.
bool frame_repeated();
