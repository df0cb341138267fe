/*
 * Shared helpers for the histogram setting routines: odd-code lowering, the error path that adds a
 * histogram, the two prompts, the common menu body, and hst_int_setting. hst_int_setting turns a
 * table describing one integer member into the full set of steps that run_hst_setter calls. Each
 * built step captures the table by value and reaches blkhst8 through its member pointer. Refusals
 * are reported with the table's labels through hst_warning.
 */
#include "histogram/setter_skeleton.h"

#include "console/prompts.h"

// Example: 5 becomes 4 and 4 stays 4; since -3 % 2 is -1 in C++, -3 becomes -4.
int hst_lowered(int code) { return code % 2 != 0 ? code - 1 : code; }

void hst_add_histogram(const RoutineId& id, int& nb, bool with_axis) {
  hst_bad_number_head(id, nb, HstNumberLines::Setter);
  // shstnb is asked, with code 0, for one more histogram than are in use.
  int n = blkhst8.NBHST0 + 1;
  shstnb(n, 0);
  // nb is then read back from NBHST0, so the count shstnb settled on names the new histogram.
  nb = blkhst8.NBHST0;
  if (with_axis) {
    int ix = nb;
    shstxind(ix, nb, 0);
  }
  hst_line({"==> RESET histogram nb =", nb});
  errortail00();
}

int hst_ask_choice() {
  int choice = 99, ierr = 0;
  inintegdef(choice, "your choice", 99, ierr);
  // The ierr result is not inspected; the caller gets whatever inintegdef left in choice.
  return choice;
}

void hst_ask_bounded(int& value, const char* prompt, int lower, int upper) {
  int ierr = 0;
  inintegvindef(value, prompt, value, lower, upper, ierr);
}

void hst_histogram_lines(const std::string& nb_label, int nb) {
  hst_line({nb_label, nb});
  hst_line({"Current nb of histograms:", blkhst8.NBHST0});
  hst_line({"Maximum nb of histograms:", MXHST});
}

void hst_setting_menu_body(const HstSettingMenu& menu, int stored, int working, int nb) {
  hst_rule(43);
  hst_line({menu.title});
  hst_rule(43);
  hst_histogram_lines("Histogram nb            :", nb);
  hst_rule(43);
  hst_line({menu.stored_label, stored});
  hst_line({menu.working_label, working});
  hst_rule(43);
  for (const std::string& command : menu.commands) hst_line({command});
  hst_rule(43);
  hst_line({"SET & EXIT ...................99"});
}

HstSetter<int> hst_int_setting(const HstIntSetting& s) {
  return {.id = s.id,
          .defaults = [s](int& value, int) { value = s.initial; },
          .load = [s](int& value, int nb) { value = (blkhst8.*s.member)(nb); },
          .check =
              [s](int& value, int, int&) {
                if (s.allowed(value)) return;
                std::vector<FmtItems> lines{{s.value_label, value}};
                for (const FmtItems& line : s.caller_range(value)) lines.push_back(line);
                // The reset comes after caller_range has seen the refused value, because that
                // range may depend on it, as it does for plot style.
                value = s.initial;
                lines.push_back({s.reset_label, value});
                hst_warning(s.id, lines);
              },
          .body = [s](const int& value, int nb) { hst_setting_menu_body(s.menu, (blkhst8.*s.member)(nb), value, nb); },
          .answer =
              [s](int& value, int, int choice) {
                // An answer is held to the same allowed test; a refused answer leaves the working
                // value unchanged, and the dialogue loop asks again.
                if (s.allowed(choice)) {
                  value = choice;
                  return;
                }
                std::vector<FmtItems> lines{{s.value_label, choice}};
                for (const FmtItems& line : s.answer_range) lines.push_back(line);
                lines.push_back({"==> NO ACTION"});
                hst_warning(s.id, lines);
              },
          .store = [s](int& value, int nb) { (blkhst8.*s.member)(nb) = value; }};
}
