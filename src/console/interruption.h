#pragma once
// Interruptions of the run: Ctrl-C (SIGINT), a termination (SIGTERM) or a
// hang-up (SIGHUP, a closed terminal or a dropped connection). The signal
// only marks the run interrupted: the command under way finishes, every
// wait for the console or a named pipe ends at once, the next answer ends
// the run as the end of the console input does, and the process ends by
// the same signal once its files are finished. A second Ctrl-C or
// termination ends the process at once: by itself before the run has read
// how it ends, by that ending after. A hang-up that comes again (a closed
// terminal sends two) changes nothing. Signals that are pending together
// when the first of them is handled, as a session that ends sends a
// termination and a hang-up straight after, are one interruption: the run
// finishes its files and ends by the Ctrl-C among them, else by the
// termination, by the hang-up where hang-ups came alone, whatever order
// they are handled in.
#include <string>

// Installs the handlers of the three signals; a signal that the process
// was started to ignore (a run under nohup) stays ignored.
void catch_interruptions();
// The signal that interrupted the run; 0 while none came.
int interruption_signal();
// Reads, once, how the run ends: returns the signal that interrupted it,
// 0 for none, for a run that otherwise exits with the given status. From
// then on a second Ctrl-C or termination ends the process at once by that
// ending: by the signal read, or with that status where none was read. A
// first signal after the reading changes nothing.
int read_run_ending(int status);
// The signal's name: "SIGINT", "SIGTERM", "SIGHUP".
std::string interruption_name(int signal);
// Waits until the file descriptor can be read (or has come to its end);
// false when the run is interrupted first, or has been.
bool wait_to_read(int fd);
// Waits the given time; false when the run is interrupted first, or has
// been.
bool wait_unless_interrupted(int milliseconds);
// Ends the process by the signal that interrupted the run, as read by
// read_run_ending, as that signal's own action would have ended it, so
// that the shell sees it.
[[noreturn]] void end_by_interruption(int signal);
