#pragma once
// The one frame of the histogram setting routines (histogram/histogram.h),
// and the table that tells it what is particular to a routine. In order:
//   1. the histogram number check (none for shstnb): a bad number is
//      refused ("==> NO ACTION"), or one more histogram is offered in use
//      inside the error frame, nb becomes the last one and an odd code is
//      lowered by one;
//   2. the routine's entry step, on every code;
//   3. the value source: 4 and 5 the defaults (with the routine's note after
//      a menu head, when it has one), 2 and 3 the stored values, any other
//      code the caller's values through the routine's check;
//   4. the routine's step after the value source, on every code;
//   5. the dialogue while the working code is even: the menu head, the body
//      and the menu tail while output level 2 is on, "your choice" (default
//      99); 99 leaves, any other answer goes to the routine;
//   6. the store.
// Checks and steps may lower the working code (or set it to 2) so that the
// dialogue opens.
#include <functional>
#include <string>
#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "histogram/histogram.h"
#include "histogram/message_lines.h"

enum class HstBadNumber {
  None,                  // the routine has no histogram number
  Refuse,                // the error frame ends "==> NO ACTION"; nothing changes
  AddHistogram,          // one more histogram in use, nb := the last one
  AddHistogramAndAxis,   // the same, then the x axis of the new histogram
};

// W holds the working values of one call.
template <typename W>
struct HstSetter {
  RoutineId id;
  HstBadNumber bad_number = HstBadNumber::Refuse;
  HstNumberLines number_lines = HstNumberLines::Setter;
  std::function<void(W&, int nb, int& code)> entry{};
  std::function<FmtItems(const W&, int nb)> note{};  // the line announcing the defaults
  std::function<void(W&, int nb)> defaults;
  std::function<void(W&, int nb)> load;
  std::function<void(W&, int nb, int& code)> check{};  // the caller's values
  std::function<void(W&, int nb, int& code)> after_source{};
  std::function<void(const W&, int nb)> body;
  std::function<void(W&, int nb, int choice)> answer;
  std::function<void(W&, int nb)> store;
};

// An odd code lowered by one: 1 to 0, 3 to 2, -1 to -2.
int hst_lowered(int code);

// The error frame of a histogram number not in use that offers one more
// histogram: shstnb with NBHST0 + 1 and code 0, then (with_axis) shstxind
// for the new histogram with axis nb and code 0; nb := NBHST0.
void hst_add_histogram(const RoutineId& id, int& nb, bool with_axis);

// "your choice" with the default 99.
int hst_ask_choice();
// An integer in [lower, upper], the working value as the default.
void hst_ask_bounded(int& value, const char* prompt, int lower, int upper);

// The lines of a menu body that name the histogram: nb after nb_label, the
// number in use, the maximum number.
void hst_histogram_lines(const std::string& nb_label, int nb);

// The menu body of a routine that sets one integer setting of a histogram:
// the title, the histogram lines, the stored and the working value, the
// command lines, "SET & EXIT".
struct HstSettingMenu {
  std::string title;
  std::string stored_label;
  std::string working_label;
  std::vector<std::string> commands;
};
void hst_setting_menu_body(const HstSettingMenu& menu, int stored, int working, int nb);

// A routine that sets one integer member of a histogram, chosen in its menu
// by the value itself.
struct HstIntSetting {
  RoutineId id;
  FArray<int, 1, MXHST> Blkhst8::*member;
  int initial;                  // the default, and what a refused caller's value becomes
  bool (*allowed)(int value);
  std::string value_label;      // the label of a refused value in its warning
  std::string reset_label;      // the label of the value it is reset to
  // The lines after the value line: for a caller's value, and for an answer.
  std::vector<FmtItems> (*caller_range)(int value);
  std::vector<FmtItems> answer_range;
  HstSettingMenu menu;
};
HstSetter<int> hst_int_setting(const HstIntSetting& setting);

// Runs the routine on the working values w; nb may be reset (written back).
// Returns false when the histogram number was refused and nothing was done.
template <typename W>
bool run_hst_setter(const HstSetter<W>& s, W& w, int& nb, int inter) {
  int code = inter;
  if (s.bad_number != HstBadNumber::None && !hst_in_use(nb)) {
    if (s.bad_number == HstBadNumber::Refuse) {
      hst_number_refused(s.id, nb, s.number_lines, "==> NO ACTION");
      return false;
    }
    hst_add_histogram(s.id, nb, s.bad_number == HstBadNumber::AddHistogramAndAxis);
    code = hst_lowered(code);
  }
  if (s.entry) s.entry(w, nb, code);
  if (code == 4 || code == 5) {
    s.defaults(w, nb);
    if (s.note) {
      submenuhead(s.id);
      hst_line(s.note(w, nb));
    }
  } else if (code == 2 || code == 3) {
    s.load(w, nb);
  } else if (s.check) {
    s.check(w, nb, code);
  }
  if (s.after_source) s.after_source(w, nb, code);
  while (code % 2 == 0) {
    submenuhead(s.id);
    if (iocom.LWITO(2)) {
      s.body(w, nb);
      menutail();
    }
    const int choice = hst_ask_choice();
    if (choice == 99) break;
    s.answer(w, nb, choice);
  }
  s.store(w, nb);
  return true;
}
