/*
 * Writes histogram messages on the standard output unit: hst_line builds a format from the kinds
 * of its items, and the frame and bad-number routines wrap such lines between a head and a tail.
 * The bad-number head leaves its frame open for the caller or for the two routines here that close
 * it.
 */
#include "histogram/message_lines.h"

#include "console/iocom.h"
#include "histogram/histogram.h"

void hst_line(const FmtItems& items) {
  std::string format = "(";
  for (const FmtItem& item : items) {
    // A comma precedes every item but the first, since the format holds only the opening
    // parenthesis before it; a text and an integer give (1x,a,1x,i3).
    if (format.size() > 1) format += ',';
    switch (item.kind) {
      case FmtItem::Kind::Integer: format += "1x,i3"; break;
      case FmtItem::Kind::Real: format += "1x,f12.3"; break;
      default: format += "1x,a"; break;
    }
  }
  write_fmt(iocom.iustdout, format + ")", items);
}

void hst_rule(int n) { hst_line({std::string(static_cast<std::size_t>(n), '-')}); }

void hst_count_line(const std::string& label, int value) {
  write_fmt(iocom.iustdout, "(1x,a,1x,i8)", {label, value});
}

void hst_warning(const RoutineId& id, const std::vector<FmtItems>& lines) {
  warninghead(id);
  for (const FmtItems& items : lines) hst_line(items);
  warningtail00();
}

void hst_error(const RoutineId& id, const std::vector<FmtItems>& lines, std::size_t cause_line) {
  errorhead(id);
  for (const FmtItems& items : lines) hst_line(items);
  // Zero, the default, marks no cause line.
  if (cause_line > 0) frame_cause(cause_line);
  errortail00();
}

void hst_bad_number_head(const RoutineId& id, int nb, HstNumberLines order) {
  const FmtItems number{"histogram nb =", nb};
  const FmtItems in_use{"current number of histograms =", blkhst8.NBHST0};
  const FmtItems maximum{"maximum number of histograms =", MXHST};
  errorhead(id);
  switch (order) {
    case HstNumberLines::Store:
      for (const FmtItems* items : {&maximum, &in_use, &number}) hst_line(*items);
      break;
    case HstNumberLines::Setter:
      for (const FmtItems* items : {&number, &in_use, &maximum}) hst_line(*items);
      break;
    case HstNumberLines::Label:
      for (const FmtItems* items : {&in_use, &maximum, &number}) hst_line(*items);
      break;
  }
  hst_line({"nb is outside [", 1, ",", blkhst8.NBHST0, "]"});
  // The range line is always the fourth line written, after the three value lines.
  frame_cause(4);
}

bool hst_number_refused(const RoutineId& id, int nb, HstNumberLines order, const std::string& closing) {
  if (hst_in_use(nb)) return false;
  hst_bad_number_head(id, nb, order);
  hst_line({closing});
  errortail00();
  return true;
}

bool hst_number_reset(const RoutineId& id, int& nb, HstNumberLines order) {
  if (hst_in_use(nb)) return true;
  hst_bad_number_head(id, nb, order);
  // With no histogram in use there is none to fall back on.
  if (blkhst8.NBHST0 == 0) {
    hst_line({"==> EXITING WITHOUT ACTION"});
    errortail00();
    return false;
  }
  // Falls back to the last histogram in use: nb 9 with five in use becomes 5.
  nb = blkhst8.NBHST0;
  hst_line({"==> RESET histogram nb =", nb});
  errortail00();
  return true;
}
