#pragma once
// The one protocol that every plot attribute setter follows, and the table
// that tells it what is particular to a setter: its identity, the member of
// the attribute record it keeps, its default, its initialising note, its
// value checks, its dialogue and prompt, and whether the attribute is
// device state that is sent to the open plot file. The tables themselves
// are in plot/attribute_setters.cpp.
//
// The interaction codes (see plot/attribute_setters.h): 2 and 3 take the
// stored value, 4 and 5 the default (5 after the note), the others keep
// the caller's; the dialogue opens on 0, 2 and 4 (colour setters also on
// 6); 0, 1, 2, 4 and 5 store; with the plot file open every code but 3
// sends the stored device state, with it closed 6 and 7 give a warning.
// A code outside 0 to 7 is refused. Marker setters take 0 to 5 only, show
// their dialogue on every even code and refuse the others after it.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/frames.h"
#include "plot/attributes.h"

enum class SetterKind {
  // A colour index 0..NCOLHIGH: checked on every code 0 to 7, dialogue on
  // every even code up to 6, the colours listed in it, the prompt's upper
  // limit NCOLHIGH.
  Colour,
  // Checked on codes 0 and 1 only, dialogue on 0, 2 and 4.
  Plain,
  // Codes 0 to 5 only; dialogue on every even code; never sends anything.
  Marker,
};

// What the initialising note of code 5 adds to its first line.
enum class NoteValue { None, ColourName, Value, ValueInCm };

struct SetterNote {
  std::vector<std::string> lines{};
  NoteValue value = NoteValue::None;
};

// The dialogue, after the menu head: the heading lines, the stored
// attribute and the value being set (each after its label), the trailer
// lines, the choices; then the menu tail and the prompt.
struct SetterDialogue {
  std::vector<std::string> heading{};
  std::string stored_label{};  // empty: no line of the stored attribute
  std::string value_label{};
  std::vector<std::string> trailer{};
  std::vector<std::string> choices{};  // colour setters list the colours instead
  // At output level 2 off only the menu head and the prompt are shown.
  bool body_at_level_2_only = false;
};

// The prompt that ends the dialogue; its default is the value being set.
template <typename T>
struct SetterPrompt {
  std::string text{};
  bool bounded = false;  // within [lower, upper], both included
  T lower{};
  T upper{};
};

// A check of a value: reports an unacceptable value in a warning frame of
// the setter, replaces it and returns true; returns false when it passes.
template <typename T>
using ValueCheck = std::function<bool(T& value, const RoutineId& id)>;

template <typename T>
struct SetterTable {
  RoutineId id;
  SetterKind kind;
  T Plt2blk::*member;
  T initial;  // the default of codes 4 and 5
  SetterNote note{};
  ValueCheck<T> check{};    // none when empty
  ValueCheck<T> recheck{};  // on codes 0 to 5 after the dialogue; a reset asks again
  SetterDialogue dialogue{};
  SetterPrompt<T> prompt{};
  void (*send)() = nullptr;  // sends the stored attribute to the plot device
  int int_width = 6;         // columns of the integers in its lines
  std::optional<int> list_only_code{};  // an even code that only lists the choices
  std::optional<int> ask_only_code{};   // an even code that asks and stores nothing
  std::string ask_only_label{};         // its label of the value
};

// Runs the setter's protocol on value with the interaction code.
template <typename T>
void run_setter(const SetterTable<T>& table, T& value, int inter);

// A real at or below `lowest` or above `highest`: the warning shows the
// value and both limits; it becomes reset_below or reset_above.
struct RealRangeCheck {
  std::string title;
  std::string value_label{};
  std::string lowest_label;
  std::string highest_label;
  float lowest;
  float highest;
  float reset_below;
  float reset_above;
  std::string reset_label;
  bool operator()(float& value, const RoutineId& id) const;
};

// An integer outside [lowest, highest]: it becomes reset.
struct IntRangeCheck {
  std::string refused_label;
  std::string range_line;
  int lowest;
  int highest;
  int reset;
  std::string reset_label;
  bool operator()(int& value, const RoutineId& id) const;
};

// An index above the highest one wraps round to the remainder of its
// division by highest + 1 (a remainder 0 becoming 1 when zero_becomes_one);
// a negative index becomes 1.
struct IndexCheck {
  std::string above_label;
  std::string highest_label;
  std::string below_label;
  std::string lowest_line;
  std::string reset_label;
  int (*highest)();
  bool zero_becomes_one;
  bool operator()(int& value, const RoutineId& id) const;
};

// Values that are refused with the value each one becomes.
struct ReplacedValuesCheck {
  std::string refused_label;
  std::string reset_label;
  std::vector<std::pair<int, int>> replaced;
  bool operator()(int& value, const RoutineId& id) const;
};
