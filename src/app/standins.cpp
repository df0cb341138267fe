#include "app/standins.h"

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"

namespace {

const RoutineId kStatplot{"statplot   ", " 8.1", "2019-07-29"};

// An initialisation note: the menu frame head and its lines, no tail.
void note(const RoutineId& id, std::initializer_list<const char*> lines) {
  submenuhead(id);
  for (const char* line : lines) write_fmt(iocom.iustdout, "(5(1x,a))", {line});
}

}  // namespace

void statplot(int intera) {
  if (intera == 5 || intera == 6) note(kStatplot, {"INITIALIZING STAT PLOT PARAMETERS"});
}
