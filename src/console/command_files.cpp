#include "console/command_files.h"

#include "console/frames.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {
const RoutineId kEndaltsi2{"endaltsi2  ", " 4.0", "2024-06-05"};
}  // namespace

void endaltsi2(const std::string& fname, int /*mode*/) {
  int out = iocom.iustdout;
  if (!iocom.lcmdfopen) {
    warninghead(kEndaltsi2);
    unit_write_line(out, " NO OPEN COMMAND FILE");
    unit_write_line(out, " ==> NO ACTION");
    warningtail00();
    return;
  }
  unit_close(iocom.iucmdfile);
  iocom.iustdin = 5;
  iocom.lcmdfopen = false;
  iocom.LWITO(2) = true;
  if (!iocom.LWITO(1)) return;
  submenuhead(kEndaltsi2);
  unit_write_line(out, " Command file " + trimmed(fname) + " closed");
  unit_write_line(out, " Standard input redirected from keyboard");
  unit_write_line(out, " Level 2 standard output enabled");
}
