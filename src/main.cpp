#include <csignal>

#include "app/main_program.h"
#include "console/stop.h"
#include "console/units.h"

// Runs the main program; a run that ends early still closes its plot file
// with its trailer, and writes the end trailer when it ends as FAST QUIT.
// Every file is closed with what it holds, and the exit status tells how
// the run ended.
int main() {
  // A file that grows past the size limit of the process fails its write,
  // which the writers report, instead of ending the run.
  std::signal(SIGXFSZ, SIG_IGN);
  units_reset();
  int status = EXIT_QUIT;
  try {
    vorandel_main();
  } catch (const RunStop& stop) {
    status = end_stopped_run(stop);
  }
  units_close_all();
  return status;
}
