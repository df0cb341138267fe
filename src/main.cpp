#include <csignal>

#include "console/iocom.h"
#include "app/main_program.h"
#include "console/stop.h"
#include "console/units.h"
#include "plot/plot_file.h"
#include "runinfo/banner.h"

// Runs the main program; a run that ends early as FAST QUIT does still
// closes its plot file and writes the end trailer. Every file is closed with
// what it holds, and the exit status tells how the run ended.
int main() {
  // A file that grows past the size limit of the process fails its write,
  // which the writers report, instead of ending the run.
  std::signal(SIGXFSZ, SIG_IGN);
  units_reset();
  int status = EXIT_QUIT;
  try {
    vorandel_main();
  } catch (const RunStop& stop) {
    if (stop.fast_quit) {
      if (iocom.lplotopen) plend();
      progtail2();
    }
    status = stop.status;
  }
  units_close_all();
  return status;
}
