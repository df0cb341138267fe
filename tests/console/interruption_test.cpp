// Interruptions: the first SIGINT, SIGTERM or SIGHUP only marks the run
// interrupted and ends every wait, even one that had begun; a second
// Ctrl-C or termination ends the process at once, a hang-up that comes
// again changes nothing; signals pending together when the first is
// handled are one interruption, whatever order they are handled in; once
// the run has read how it ends, a later Ctrl-C or termination ends the
// process by that ending; a signal the process was started to ignore stays
// ignored; the end of the run ends the process by the signal. Each
// case runs in a child process, which the signals cannot outlive.
#include "console/interruption.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <initializer_list>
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
                if (c.second == 0) end_by_interruption(interruption_signal());
                raise(c.second);
                // The run goes on, still interrupted by the first signal.
                return interruption_signal() == c.first && !wait_unless_interrupted(60000) ? 0 : 1;
              }),
              c.status);
  }
}

// Sends the signals while the three are blocked, then unblocks them: they
// are all pending when the first is handled, the hang-up first, as when a
// session that ends sends a termination and a hang-up straight after.
// Where one is to be handled first, it alone is not blocked: it is handled
// as soon as it is sent, after the others, which are pending then, as when
// the kernel hands it over before the others arrive.
void raise_together(std::initializer_list<int> signals, int handled_first) {
  sigset_t blocked, before;
  sigemptyset(&blocked);
  for (int s : {SIGINT, SIGTERM, SIGHUP})
    if (s != handled_first) sigaddset(&blocked, s);
  sigprocmask(SIG_BLOCK, &blocked, &before);
  for (int s : signals) raise(s);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

TEST(Interruption, SignalsPendingTogetherAreOneInterruption) {
  struct Case {
    const char* what;
    std::initializer_list<int> together;  // the one handled first is the last
    int handled_first;                    // 0: the kernel's order, the lowest first
    int ends_by;  // the signal the run ends by
    int later;    // a signal after those: it ends the process at once unless it is a hang-up
  };
  const Case cases[] = {
      {"a termination and a hang-up", {SIGTERM, SIGHUP}, 0, SIGTERM, SIGHUP},
      {"a Ctrl-C and a hang-up", {SIGINT, SIGHUP}, 0, SIGINT, SIGTERM},
      {"a hang-up alone", {SIGHUP}, 0, SIGHUP, SIGINT},
      {"all three", {SIGINT, SIGTERM, SIGHUP}, 0, SIGINT, SIGINT},
      {"a Ctrl-C and a termination", {SIGINT, SIGTERM}, 0, SIGINT, SIGHUP},
      {"a termination handled before a Ctrl-C", {SIGINT, SIGTERM}, SIGTERM, SIGINT, SIGTERM},
      {"a termination handled before a Ctrl-C and a hang-up", {SIGINT, SIGHUP, SIGTERM}, SIGTERM, SIGINT,
       SIGHUP},
      {"a Ctrl-C handled before a termination", {SIGTERM, SIGINT}, SIGINT, SIGINT, SIGINT},
      {"a hang-up handled before a termination", {SIGTERM, SIGHUP}, SIGHUP, SIGTERM, SIGTERM},
      {"a termination handled before a hang-up", {SIGHUP, SIGTERM}, SIGTERM, SIGTERM, SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(in_child([&c] {
                catch_interruptions();
                raise_together(c.together, c.handled_first);
                if (interruption_signal() != c.ends_by || wait_unless_interrupted(60000)) return 1;
                raise(c.later);
                return 0;
              }),
              c.later == SIGHUP ? 0 : 128 + c.later);
  }
}

TEST(Interruption, OnceTheEndingIsReadALaterSignalEndsTheProcessByIt) {
  constexpr int kStatus = 7;  // the status the run was about to exit with
  struct Case {
    const char* what;
    int before;                          // the signal read with the ending; 0: none came
    std::initializer_list<int> after;    // the signals that come after the reading
    int ends;  // 128 + the signal that ends the process, kStatus, or 0 when the run goes on
  };
  const Case cases[] = {
      {"a termination after a Ctrl-C", SIGINT, {SIGTERM}, 128 + SIGINT},
      {"a Ctrl-C after a termination", SIGTERM, {SIGINT}, 128 + SIGTERM},
      {"a Ctrl-C after a hang-up", SIGHUP, {SIGINT}, 128 + SIGHUP},
      {"a termination after a hang-up", SIGHUP, {SIGTERM}, 128 + SIGHUP},
      {"a hang-up that comes again", SIGHUP, {SIGHUP}, 0},
      {"a hang-up after a Ctrl-C", SIGINT, {SIGHUP}, 0},
      {"a first signal after the reading", 0, {SIGINT}, 0},
      {"a termination after a first Ctrl-C", 0, {SIGINT, SIGTERM}, kStatus},
      {"a Ctrl-C after a first hang-up", 0, {SIGHUP, SIGINT}, kStatus},
      {"a hang-up after a first hang-up", 0, {SIGHUP, SIGHUP}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(in_child([&c] {
                catch_interruptions();
                if (c.before != 0) raise(c.before);
                if (read_run_ending(kStatus) != c.before) return 1;
                for (int s : c.after) raise(s);
                return 0;
              }),
              c.ends);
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
