// Interruptions: the first SIGINT, SIGTERM or SIGHUP only marks the run
// interrupted and ends every wait, even one that had begun; a second
// Ctrl-C or termination ends the process at once, a hang-up that comes
// again changes nothing; a signal the process was started to ignore
// stays ignored; the end of the run ends the process by the signal. Each
// case runs in a child process, which the signals cannot outlive.
#include "console/interruption.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

namespace {

// Runs the body in a child process; returns how the child ended: its exit
// status, or 128 + the signal that ended it.
int in_child(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// A pipe that nobody writes: a read of it would wait for ever.
int silent_pipe() {
  static int fds[2];
  if (pipe(fds) != 0) _exit(90);
  return fds[0];
}

TEST(Interruption, TheFirstSignalMarksTheRunAndEndsEveryWait) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(interruption_name(signal));
    EXPECT_EQ(in_child([signal] {
                catch_interruptions();
                if (interruption_signal() != 0 || !wait_unless_interrupted(1)) return 1;
                raise(signal);
                if (interruption_signal() != signal) return 2;
                if (wait_to_read(silent_pipe()) || wait_unless_interrupted(60000)) return 3;
                return 0;
              }),
              0);
  }
}

TEST(Interruption, ASignalEndsAWaitThatHadBegun) {
  EXPECT_EQ(in_child([] {
              catch_interruptions();
              const int fd = silent_pipe();
              std::thread later([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                kill(getpid(), SIGINT);
              });
              const bool read = wait_to_read(fd);
              later.join();
              return read || interruption_signal() != SIGINT ? 1 : 0;
            }),
            0);
}

TEST(Interruption, TheProcessEndsByTheSignal) {
  struct Case {
    const char* what;
    int first, second;  // second 0: the run ends by itself
    int status;         // 128 + the signal that ends the process; 0 when the run goes on
  };
  const Case cases[] = {
      {"the end of an interrupted run", SIGINT, 0, 128 + SIGINT},
      {"a second signal while the run finishes", SIGINT, SIGINT, 128 + SIGINT},
      {"a second signal of another kind", SIGHUP, SIGTERM, 128 + SIGTERM},
      {"a hang-up that comes again", SIGHUP, SIGHUP, 0},
      {"a hang-up after Ctrl-C", SIGINT, SIGHUP, 0},
      {"a hang-up after a termination", SIGTERM, SIGHUP, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(in_child([&c] {
                catch_interruptions();
                raise(c.first);
                if (c.second == 0) end_by_interruption();
                raise(c.second);
                // The run goes on, still interrupted by the first signal.
                return interruption_signal() == c.first && !wait_unless_interrupted(60000) ? 0 : 1;
              }),
              c.status);
  }
}

TEST(Interruption, ASignalIgnoredFromTheStartStaysIgnored) {
  EXPECT_EQ(in_child([] {
              std::signal(SIGHUP, SIG_IGN);
              catch_interruptions();
              raise(SIGHUP);
              return interruption_signal() == 0 && wait_unless_interrupted(1) ? 0 : 1;
            }),
            0);
}

}  // namespace
