#pragma once
// The pieces the statistics reports are built of: three line shapes, used
// by the reports and by the message lines of their frames alike, the rules
// between sections, the report head with the run stamp, and the error frame
// of a call that cannot go on.
#include <string>

#include "console/frames.h"

// One blank, then the text.
void stat_text(int unit, const std::string& text);
// One blank, the label, one blank, the integer right-aligned in 8 columns.
void stat_count(int unit, const std::string& label, int value);
// One blank, the label, one blank, the real with 8 significant digits in a
// general field of 14 columns.
void stat_value(int unit, const std::string& label, float value);
// A rule of 43 characters c.
void stat_rule(int unit, char c);
// The head of a report: a rule of "=", the run stamp without its command
// line, a rule, the title, a rule.
void stat_report_head(int unit, const std::string& title);
// The error frame of a call that returns without result: the reason, the
// offending count or factor and "==> EXITING WITHOUT ACTION".
void stat_exit_frame(const RoutineId& id, const std::string& reason, const std::string& label, int value);
