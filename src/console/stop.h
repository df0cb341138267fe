#pragma once
// Ending the run from inside a dialogue. The routine that decides to stop
// throws RunStop; the main program catches it, closes the open files with
// what they hold and exits with the status.
constexpr int EXIT_QUIT = 0;         // QUIT or FAST QUIT
constexpr int EXIT_STOPPED = 1;      // stopped after an error, or the console could not be written
constexpr int EXIT_FILES_INCOMPLETE = 2;  // quit, but an output file could not be written whole
constexpr int EXIT_INPUT_ENDED = 3;  // the keyboard input ended

struct RunStop {
  int status;
  // True when the run ends as FAST QUIT does: the open plot file is closed
  // with its trailer and the end trailer is written before exiting.
  bool fast_quit;
};

// Stops the run after an error: no stop message, no end trailer.
[[noreturn]] void stop_run();
// The keyboard input ended where an answer was needed.
[[noreturn]] void keyboard_input_ended();
// The console output failed: nobody sees the questions any more, so the
// run ends as at the end of the keyboard input, but as a failure.
[[noreturn]] void console_output_failed();
// A signal interrupted the run (console/interruption.h): it takes no
// answer more and ends as at the end of the keyboard input; the process
// then ends by the signal.
[[noreturn]] void run_interrupted();

// The status the run exits with, once its files are closed: a console
// output that failed, even at its last line, makes the run a failure, and
// a quit after an output file failed is not a success either. An
// interrupted run ends by its signal (end_by_interruption), whatever the
// status.
int run_exit_status(int status);
// Says on standard error why a run that exits with the status, or that the
// signal interrupted (0 for none), does not end as it was asked to (an
// interrupted run first), with one line for each output file left
// incomplete, whatever its status.
void report_run_ending(int status, int signal);
