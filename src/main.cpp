#include <csignal>

#include "app/main_program.h"
#include "console/interruption.h"
#include "console/standard_descriptors.h"
#include "console/stop.h"
#include "console/units.h"

// Runs the main program; a run that ends early still closes its plot file
// with its trailer, and writes the end trailer when it ends as FAST QUIT.
// Every file is closed with what it holds, and the exit status tells how
// the run ended: a console that could not be written is a failure, and a
// run interrupted by a signal ends by that signal once its files are
// finished.
int main() {
  // A console descriptor closed at the start stays the console's: no file
  // or pipe of the run may stand in for it.
  hold_standard_descriptors();
  // A file that grows past the size limit of the process fails its write,
  // which the writers report, instead of ending the run.
  std::signal(SIGXFSZ, SIG_IGN);
  // A console piped into a reader that has gone fails its write, which ends
  // the run with the plot file finished, instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);
  catch_interruptions();
  units_reset();
  int status = EXIT_QUIT;
  try {
    vorandel_main();
  } catch (const RunStop& stop) {
    status = end_stopped_run(stop);
  }
  units_close_all();
  // How the run ends is read once, before its lines on standard error are
  // written: a Ctrl-C or a termination while they are written ends the
  // process as they say.
  status = run_exit_status(status);
  const int signal = read_run_ending(status);
  report_run_ending(status, signal);
  if (signal != 0) end_by_interruption(signal);
  return status;
}
