#pragma once
// The steps every prompt shares: the dotted line, the question, the
// default hint and the default rule, and the whole question loop of the
// number prompts, with and without default and bounds.
#include <optional>
#include <string>

#include "console/frames.h"

// The dotted line, while output level 2 is on.
void prompt_dots();
// The question line: " Enter " and the prompt.
void prompt_question(const std::string& prompt);
// The default hint, while output level 2 is on: "or return for default
// value", then " Default = " and the default as laid out by the caller.
void prompt_default_hint(const std::string& default_field);
// The default rule: the answer line begins with a line feed, a carriage
// return or a blank; an empty line counts as blanks.
bool takes_default(const std::string& line);

// The closed interval a bounded number prompt accepts, and its two bounds
// as the range line shows them ("[0,99]").
template <typename T>
struct NumberBounds {
  T lower;
  T upper;
  std::string shown;
};

// One number question: T is int or float.
template <typename T>
struct NumberQuestion {
  RoutineId id;
  std::string prompt;                    // as passed; shown trimmed
  std::string edit;                      // layout of echoed and refused values: "i12" or "g12.6"
  std::optional<T> fallback{};           // the default, for the prompts that have one
  std::string default_field{};           // the default as the hint shows it
  std::optional<NumberBounds<T>> bounds{};
};

// Asks until an answer is read (and lies inside the bounds) and returns it.
template <typename T>
T ask_number(const NumberQuestion<T>& question);
