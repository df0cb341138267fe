#include "console/stop.h"

#include <string>
#include <system_error>

#include "console/units.h"

void stop_run() { throw RunStop{EXIT_STOPPED, false}; }

void keyboard_input_ended() { throw RunStop{EXIT_INPUT_ENDED, true}; }

void console_output_failed() { throw RunStop{EXIT_STOPPED, true}; }

int run_exit_status(int status) {
  if (std::error_code why = console_output_failure()) {
    process_error_line("vorandel: the console output could not be written (" + why.message() +
                       "): the run is stopped");
    return EXIT_STOPPED;
  }
  // The keyboard is unit 5, also while a command file is read.
  if (status == EXIT_INPUT_ENDED && unit_line_too_long(5))
    process_error_line("vorandel: the console input held a line longer than 1 MiB: the run ends there");
  return status;
}
