/*
 * Runs the shared protocol of the plot attribute setters from a SetterTable. run_setter picks the
 * starting value by interaction code, runs the table's check, and shows the dialogue and prompt on
 * even codes. It then re-checks and asks again after a reset, stores the value in the table's
 * plt2blk member, and sends it when the plot file is open; marker tables take the separate
 * run_marker_setter path. The check functors warn, replace a refused value and return true, so the
 * caller can ask again.
 */
#include "plot/setter_protocol.h"

#include <type_traits>

#include "console/format.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/restrict_warning.h"
#include "console/units.h"
#include "plot/plot_state.h"

namespace {

// Every line goes to the standard output unit after one blank.
void line(const std::string& text) { unit_write_line(iocom.iustdout, " " + text); }

// An integer in `width` columns, a real in 8 columns with 3 decimals.
std::string number(int value, int width) { return fmt_i(value, width); }
// The width is ignored for reals so that both overloads can be called alike from value_line and
// write_note.
std::string number(float value, int) { return fmt_f(value, 8, 3); }

// A label, one blank and the number.
template <typename T>
void value_line(const std::string& label, T value, int width = 6) {
  line(label + " " + number(value, width));
}

template <typename T>
void write_note(const SetterTable<T>& s) {
  // Only the first note line gets the value appended: a colour name, a number, or a number with "
  // cm".
  submenuhead(s.id);
  for (std::size_t i = 0; i < s.note.lines.size(); ++i) {
    std::string text = s.note.lines[i];
    if (i == 0) {
      switch (s.note.value) {
        case NoteValue::None: break;
        case NoteValue::ColourName:
          // COLORNAM takes an integer index, so a float table with a ColourName note appends
          // nothing.
          if constexpr (std::is_same_v<T, int>) text += " " + pltcharblk.COLORNAM(s.initial);
          break;
        // GCC 12 wrongly warns of an overlap here (see console/restrict_warning.h).
        BEGIN_NO_WRONG_RESTRICT_WARNING
        case NoteValue::Value: text += " " + number(s.initial, s.int_width); break;
        case NoteValue::ValueInCm: text += " " + number(s.initial, s.int_width) + " cm"; break;
        END_NO_WRONG_RESTRICT_WARNING
      }
    }
    line(text);
  }
}

// Codes 2 and 3 take the stored attribute, 4 and 5 the default (5 after
// its note); the other codes keep the caller's value.
template <typename T>
void take_value(const SetterTable<T>& s, T& value, int inter) {
  // Reads the current attribute through the table's pointer to member of the shared plt2blk
  // record.
  if (inter == 2 || inter == 3) value = plt2blk.*s.member;
  if (inter == 4 || inter == 5) value = s.initial;
  // The note follows the default being taken, so it reports the value now in use.
  if (inter == 5) write_note(s);
}

template <typename T>
void refuse_code(const SetterTable<T>& s, int inter) {
  warninghead(s.id);
  value_line("inter =", inter, s.int_width);
  // Marker setters accept only 0 to 5, so the 0..7 range line is left out for them.
  if (s.kind != SetterKind::Marker) line("Accepted range = [0,7]");
  line("===> NO ACTION");
  warningtail00();
}

void closed_file_warning(const RoutineId& id) {
  warninghead(id);
  line("TRYING TO PROPAGATE PLOT ATTRIBUTE");
  line(" WITH CLOSED PLOT FILE");
  line("===> NO ACTION");
  warningtail00();
}

// The current value is both the prompt's default and where the answer lands; bounded prompts use
// the table's lower limit and the upper limit the caller passes.
void ask(int& value, const SetterPrompt<int>& p, int upper) {
  int ierr = 0;
  if (p.bounded) inintegvindef(value, p.text, value, p.lower, upper, ierr);
  else inintegdef(value, p.text, value, ierr);
}

void ask(float& value, const SetterPrompt<float>& p, float upper) {
  int ierr = 0;
  if (p.bounded) inrealvindef(value, p.text, value, p.lower, upper, ierr);
  else inrealdef(value, p.text, value, ierr);
}

// The colours in use, one line each: name, dots, index.
void colour_list() {
  // At most indices 0 to 18 are listed: with NCOLHIGH 25 there are 19 lines, with NCOLHIGH 4 there
  // are five.
  for (int k = 0; k <= plt2blk.NCOLHIGH && k <= 18; ++k)
    write_fmt(iocom.iustdout, "(1x,a8,17('.'),i3)", {pltcharblk.COLORNAM(k), k});
}

// Shows the dialogue and asks for the value; returns false when the code
// only lists the choices and nothing was asked.
template <typename T>
bool dialogue(const SetterTable<T>& s, T& value, int inter) {
  const SetterDialogue& d = s.dialogue;
  // An empty optional never equals inter, so a table without a list-only code never takes this
  // path.
  const bool list_only = s.list_only_code == inter;
  const bool colour = s.kind == SetterKind::Colour;
  if (!list_only) submenuhead(s.id);
  // With the body hidden, even the list-only code falls through to the prompt, because its early
  // return sits inside this block.
  if (!d.body_at_level_2_only || iocom.LWITO(2)) {
    if (!list_only) {
      for (const std::string& text : d.heading) line(text);
      if (s.ask_only_code == inter) {
        value_line(s.ask_only_label, value, s.int_width);
      } else {
        if (!d.stored_label.empty()) value_line(d.stored_label, plt2blk.*s.member, s.int_width);
        value_line(d.value_label, value, s.int_width);
      }
      for (const std::string& text : d.trailer) line(text);
    }
    if (colour) colour_list();
    for (const std::string& text : d.choices) line(text);
    if (list_only) return false;
    menutail();
  }
  // Colour setters take NCOLHIGH as read now instead of the table's upper limit.
  T upper = s.prompt.upper;
  if constexpr (std::is_same_v<T, int>)
    if (colour) upper = plt2blk.NCOLHIGH;
  ask(value, s.prompt, upper);
  return true;
}

template <typename T>
void run_marker_setter(const SetterTable<T>& s, T& value, int inter) {
  take_value(s, value, inter);
  // Every even code shows the dialogue, including 6 or -2; a list-only code then returns before
  // anything is stored.
  if (inter % 2 == 0 && !dialogue(s, value, inter)) return;
  // Unlike other setters, code 3 stores here. Code 6 asks, then is refused unless it is the
  // ask-only code, which stores nothing and gives no warning.
  if (inter >= 0 && inter <= 5) plt2blk.*s.member = value;
  else if (s.ask_only_code != inter) refuse_code(s, inter);
}

}  // namespace

template <typename T>
void run_setter(const SetterTable<T>& s, T& value, int inter) {
  if (s.kind == SetterKind::Marker) {
    run_marker_setter(s, value, inter);
    return;
  }
  // Refused before take_value, so nothing is read, checked or sent.
  if (inter < 0 || inter > 7) {
    refuse_code(s, inter);
    return;
  }
  take_value(s, value, inter);
  const bool colour = s.kind == SetterKind::Colour;
  // Runs after take_value: for colour setters it also checks the stored or default value taken by
  // codes 2 to 5.
  if (s.check && (colour || inter <= 1)) s.check(value, s.id);
  // Colour setters ask on 0, 2, 4 and 6, plain setters on 0, 2 and 4.
  const bool asks = inter % 2 == 0 && (colour || inter <= 4);
  for (;;) {
    if (asks) dialogue(s, value, inter);
    // A reset on an asking code repeats the dialogue with the replaced value as default; on an odd
    // code the replaced value is kept without asking.
    const bool reset = inter <= 5 && s.recheck && s.recheck(value, s.id);
    if (!reset || !asks) break;
  }
  // Code 3 only read the stored value, and 6 and 7 leave the record as is.
  if (inter != 3 && inter <= 5) plt2blk.*s.member = value;
  if (iocom.lplotopen) {
    // Codes 6 and 7 send the stored state unchanged, which re-sends it to the device.
    if (s.send && inter != 3) s.send();
  } else if (inter >= 6) {
    closed_file_warning(s.id);
  }
}

// The template is defined in this file, so only these two instantiations can be linked.
template void run_setter<int>(const SetterTable<int>&, int&, int);
template void run_setter<float>(const SetterTable<float>&, float&, int);

bool RealRangeCheck::operator()(float& value, const RoutineId& id) const {
  // The lower limit is open and the upper closed: with limits 0 and 10, 0 becomes reset_below, 10
  // passes and 10.5 becomes reset_above.
  if (value > lowest && value <= highest) return false;
  warninghead(id);
  line(title);
  value_line(value_label, value);
  value_line(lowest_label, lowest);
  value_line(highest_label, highest);
  value = value <= lowest ? reset_below : reset_above;
  value_line(reset_label, value);
  warningtail00();
  return true;
}

bool IntRangeCheck::operator()(int& value, const RoutineId& id) const {
  if (value >= lowest && value <= highest) return false;
  warninghead(id);
  value_line(refused_label, value);
  line(range_line);
  value = reset;
  value_line(reset_label, value);
  warningtail00();
  return true;
}

bool IndexCheck::operator()(int& value, const RoutineId& id) const {
  // highest is called on each check, so the limit follows the state at call time.
  const int top = highest();
  if (value >= 0 && value <= top) return false;
  warninghead(id);
  if (value > top) {
    value_line(above_label, value);
    value_line(highest_label, top);
    // With top 15, 37 becomes 37 % 16 = 5, and 32 becomes 0, or 1 when zero_becomes_one.
    value %= top + 1;
    if (value == 0 && zero_becomes_one) value = 1;
  } else {
    value_line(below_label, value);
    line(lowest_line);
    // A negative index becomes 1, not 0.
    value = 1;
  }
  value_line(reset_label, value);
  warningtail00();
  return true;
}

bool ReplacedValuesCheck::operator()(int& value, const RoutineId& id) const {
  // The first pair whose from matches wins, and the replacement is not checked again.
  for (const auto& [from, to] : replaced) {
    if (value != from) continue;
    warninghead(id);
    value_line(refused_label, value);
    value = to;
    value_line(reset_label, value);
    warningtail00();
    return true;
  }
  return false;
}
