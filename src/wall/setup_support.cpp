/*
 * Shows the warning frame that refuses a non-positive answer, naming the answer and its trimmed
 * value and saying the stored value is kept.
 */
#include "wall/setup_support.h"

#include "console/format.h"
#include "console/iocom.h"
#include "console/textlen.h"

void refuse_not_positive(const RoutineId& id, const std::string& what, const std::string& value) {
  int out = iocom.iustdout;
  warninghead(id);
  write_fmt(out, "(5(1x,a))", {what, trimmed(value)});
  write_fmt(out, "(5(1x,a))", {"MUST BE > 0"});
  write_fmt(out, "(5(1x,a))", {"=> DISCARDING INPUT"});
  write_fmt(out, "(5(1x,a))", {"=> KEEPING OLD STORED VALUE"});
  warningtail00();
}
