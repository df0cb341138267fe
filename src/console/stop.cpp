/*
 * Turns each way of ending a run into a thrown RunStop carrying its exit status and fast_quit
 * flag. Once the files are closed, run_exit_status settles the final status, and report_run_ending
 * writes the reasons to standard error.
 */
#include "console/stop.h"

#include <string>
#include <system_error>

#include "console/interruption.h"
#include "console/units.h"

void stop_run() { throw RunStop{EXIT_STOPPED, false}; }

void keyboard_input_ended() { throw RunStop{EXIT_INPUT_ENDED, true}; }

void console_output_failed() { throw RunStop{EXIT_STOPPED, true}; }

// Ends as keyboard_input_ended does, with the same status and fast_quit.
void run_interrupted() { throw RunStop{EXIT_INPUT_ENDED, true}; }

int run_exit_status(int status) {
  // A failed console output overrides any status, a clean quit included.
  if (console_output_failure()) return EXIT_STOPPED;
  // Only a quit becomes status 2: a run ending with status 3 and incomplete files keeps 3.
  if (status == EXIT_QUIT && !incomplete_files().empty()) return EXIT_FILES_INCOMPLETE;
  return status;
}

void report_run_ending(int status, int signal) {
  if (signal != 0)
    process_error_line("vorandel: the run was interrupted by " + interruption_name(signal) +
                       ": it ended as at the end of its input");
  const std::error_code console = console_output_failure();
  if (console)
    process_error_line("vorandel: the console output could not be written (" + console.message() +
                       "): the run is stopped");
  // The keyboard is unit 5, also while a command file is read.
  if (status == EXIT_INPUT_ENDED && unit_line_too_long(5))
    process_error_line("vorandel: the console input held a line longer than 1 MiB: the run ends there");
  for (const IncompleteFile& file : incomplete_files())
    process_error_line("vorandel: " + file.name + " is incomplete (" + file.why.message() + ")");
}
