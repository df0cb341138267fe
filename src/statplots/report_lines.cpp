/*
 * Writes statistics report lines as fixed-format records on a given unit; rules, the report head
 * and the exit frame are built from the three line shapes, and the exit frame always writes to the
 * standard output unit between error head and tail.
 */
#include "statplots/report_lines.h"

#include "console/format.h"
#include "console/iocom.h"
#include "runinfo/run_stamp.h"

void stat_text(int unit, const std::string& text) { write_fmt(unit, "(1x,a)", {text}); }

void stat_count(int unit, const std::string& label, int value) { write_fmt(unit, "(1x,a,1x,i8)", {label, value}); }

void stat_value(int unit, const std::string& label, float value) { write_fmt(unit, "(1x,a,1x,g14.8)", {label, value}); }

// The leading blank of stat_text makes each rule 44 characters wide.
void stat_rule(int unit, char c) { stat_text(unit, std::string(43, c)); }

void stat_report_head(int unit, const std::string& title) {
  stat_rule(unit, '=');
  writeruninfo_nocommand(unit);
  stat_rule(unit, '=');
  stat_text(unit, title);
  stat_rule(unit, '=');
}

void stat_exit_frame(const RoutineId& id, const std::string& reason, const std::string& label, int value) {
  int out = iocom.iustdout;
  errorhead(id);
  stat_text(out, reason);
  stat_count(out, label, value);
  stat_text(out, "==> EXITING WITHOUT ACTION");
  errortail00();
}
