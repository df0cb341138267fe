#include "console/interruption.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler shares with the waits: the signal that came, and a pipe
// the handler writes a byte into, so that a wait that was about to begin
// when the signal came ends as well. A plain object, set up before main:
// the handler may use nothing that is set up on first use.
struct Interruption {
  volatile sig_atomic_t signal = 0;
  // The signals that were pending when the first one was handled, a bit
  // each: they were all sent before the run could act on any, so each of
  // them, when it is handled in its turn, is part of the same interruption.
  volatile sig_atomic_t together = 0;
  // How the run ends, once the run has read it: a later Ctrl-C or
  // termination ends the process by that ending.
  volatile sig_atomic_t ending_read = 0;
  volatile sig_atomic_t ending_signal = 0;  // 0: none interrupted the run
  volatile sig_atomic_t ending_status = 0;  // the status it exits with otherwise
  int wake_read = -1;
  int wake_write = -1;
};

Interruption interruption;

constexpr sig_atomic_t signal_bit(int signal) { return sig_atomic_t{1} << signal; }

// Among signals that came together, the run ends by a Ctrl-C before a
// termination, and by a termination before a hang-up, whatever order they
// are handled in.
constexpr int precedence(int signal) { return signal == SIGINT ? 2 : signal == SIGTERM ? 1 : 0; }

sigset_t interruption_signals() {
  sigset_t three;
  sigemptyset(&three);
  for (int s : kSignals) sigaddset(&three, s);
  return three;
}

// The first signal: the run is interrupted, and every wait ends.
void begin_interruption(int signal) {
  sigset_t pending;
  sig_atomic_t together = 0;
  if (::sigpending(&pending) == 0)
    for (int s : kSignals)
      if (::sigismember(&pending, s) == 1) together |= signal_bit(s);
  interruption.together = together;
  interruption.signal = signal;
  const char byte = 1;
  if (interruption.wake_write >= 0) {
    const ssize_t written = ::write(interruption.wake_write, &byte, 1);
    static_cast<void>(written);  // a full pipe already wakes every wait
  }
}

// A second Ctrl-C or termination: the user does not wait for the run to
// finish. Before the run has read how it ends, the process ends by this
// signal; after, by that ending, so that the status agrees with the line
// on standard error that names it, or that names none.
[[noreturn]] void end_at_once(int signal) {
  if (interruption.ending_read == 0) end_by_interruption(signal);
  if (interruption.ending_signal != 0) end_by_interruption(interruption.ending_signal);
  ::_exit(interruption.ending_status);
}

extern "C" void on_interruption(int signal) {
  const int saved = errno;
  if (interruption.signal == 0) {
    begin_interruption(signal);
  } else if (interruption.together & signal_bit(signal)) {
    // A session that ends sends a termination and a hang-up straight
    // after; the kernel hands them over in its own order.
    interruption.together = interruption.together & ~signal_bit(signal);
    if (precedence(signal) > precedence(interruption.signal)) interruption.signal = signal;
  } else if (signal != SIGHUP) {
    end_at_once(signal);
  }
  // A closed terminal hangs up twice, from the shell and from the terminal
  // itself: a hang-up that comes again is the same one, and the run goes
  // on finishing its files.
  errno = saved;
}

bool make_wake_pipe() {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  for (int fd : fds) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  interruption.wake_read = fds[0];
  interruption.wake_write = fds[1];
  return true;
}

}  // namespace

void catch_interruptions() {
  if (interruption.wake_read < 0 && !make_wake_pipe()) return;
  struct sigaction action {};
  action.sa_handler = on_interruption;
  // While one is handled the others wait, so that those that came
  // together are still pending when the first is handled.
  action.sa_mask = interruption_signals();
  // Writes and reads that are not waits (a file, the console output) go
  // on after the handler: the run finishes its files.
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) {
    struct sigaction before {};
    if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
  }
}

int interruption_signal() { return interruption.signal; }

int read_run_ending(int status) {
  // No signal is handled between the reading and the record of it.
  const sigset_t three = interruption_signals();
  sigset_t before;
  ::sigprocmask(SIG_BLOCK, &three, &before);
  interruption.ending_signal = interruption.signal;
  interruption.ending_status = status;
  interruption.ending_read = 1;
  const int signal = interruption.ending_signal;
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  return signal;
}

std::string interruption_name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
  }
}

bool wait_to_read(int fd) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {interruption.wake_read, POLLIN, 0}};
  for (;;) {
    if (interruption.signal != 0) return false;
    const int ready = ::poll(fds, 2, -1);
    if (interruption.signal != 0) return false;
    // Data, its end or an error: the read tells which.
    if (ready > 0 && fds[0].revents != 0) return true;
    if (ready < 0 && errno != EINTR) return true;
  }
}

bool wait_unless_interrupted(int milliseconds) {
  if (interruption.signal != 0) return false;
  pollfd wake{interruption.wake_read, POLLIN, 0};
  ::poll(&wake, 1, milliseconds);
  return interruption.signal == 0;
}

void end_by_interruption(int signal) {
  ::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signal);
  std::_Exit(128 + signal);
}
