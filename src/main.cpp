#include "console/stop.h"
#include "console/units.h"

// Every run ends here: a stop from inside the dialogue unwinds to this
// point, the open files are closed with what they hold, and the exit
// status tells how the run ended.
int main() {
  try {
    units_reset();
  } catch (const RunStop& stop) {
    units_close_all();
    return stop.status;
  }
  return EXIT_QUIT;
}
