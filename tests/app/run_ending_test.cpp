// How a run ends is read once, so that its exit status and its lines on
// standard error always agree. The real program runs with its standard
// error a pipe that is full, so that it is sure to wait in the write of its
// first line while later signals arrive; the test reads the pipe only after
// them. Either a signal interrupts the run while it waits for an answer
// from a keyboard that nobody types on, or its console output is a pipe
// whose reader has gone, as when a terminal closes, and it stops at its
// first pause as a failure.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <thread>

#include "support/process_state.h"
#include "support/temp_folder.h"

namespace {

// Fills the pipe through its writing end until it takes no byte more.
void fill(int write_end) {
  const int flags = fcntl(write_end, F_GETFL);
  fcntl(write_end, F_SETFL, flags | O_NONBLOCK);
  const std::string page(4096, '.');
  while (write(write_end, page.data(), page.size()) > 0) {
  }
  while (write(write_end, ".", 1) > 0) {
  }
  fcntl(write_end, F_SETFL, flags);
}

// Waits, for at most 20 seconds, until the condition holds.
template <class Condition>
bool await(Condition condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The writing end of a pipe whose reader has gone, as a console output
// whose terminal has closed.
int reader_gone() {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  close(fds[0]);
  return fds[1];
}

// Whether the process has handled the signal: it is no longer pending, and
// the process has gone back to its write on standard error, or has ended.
// A signal sent after that cannot come together with this one.
bool handled(pid_t pid, int signal) {
  if (signal_pending(pid, signal)) return false;
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
    return true;
  return waits_writing(pid, 2);
}

// How the process ended: its exit status, or 128 + the signal that ended it.
int ending(int status) { return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status); }

TEST(RunEnding, SignalsWhileTheLastLinesAreWrittenEndTheProcessAsTheySay) {
  const std::string interrupted = "vorandel: the run was interrupted by SIGHUP: it ended as at the end of its input\n";
  const std::string stopped = "vorandel: the console output could not be written (Broken pipe): the run is stopped\n";
  struct Case {
    const char* what;
    int read;                          // the signal that interrupts the run; 0: its console output fails
    std::initializer_list<int> later;  // the signals sent while it waits to write its first line
    int ends;                          // the exit status, or 128 + the signal that ends the process
    std::string lines;                 // what it writes on standard error: nothing, where it ends at once
  };
  const Case cases[] = {
      {"a hang-up after the console failed", 0, {SIGHUP}, 1, stopped},
      {"a Ctrl-C after the console failed", 0, {SIGINT}, 1, stopped},
      {"a termination after a Ctrl-C, after the console failed", 0, {SIGINT, SIGTERM}, 1, ""},
      {"a Ctrl-C after a hang-up, after the console failed", 0, {SIGHUP, SIGINT}, 1, ""},
      {"a termination after a Ctrl-C", SIGINT, {SIGTERM}, 128 + SIGINT, ""},
      {"a Ctrl-C after a termination", SIGTERM, {SIGINT}, 128 + SIGTERM, ""},
      {"a Ctrl-C after a hang-up", SIGHUP, {SIGINT}, 128 + SIGHUP, ""},
      {"a termination after a hang-up", SIGHUP, {SIGTERM}, 128 + SIGHUP, ""},
      {"a hang-up that comes again", SIGHUP, {SIGHUP}, 128 + SIGHUP, interrupted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int keyboard[2], errors[2];
    ASSERT_EQ(pipe(keyboard), 0);
    ASSERT_EQ(pipe(errors), 0);
    const int console = c.read == 0 ? reader_gone() : open("/dev/null", O_WRONLY);
    ASSERT_GE(console, 0);
    fill(errors[1]);
    const TempFolder folder;
    const pid_t pid = fork();
    if (pid == 0) {
      close(keyboard[1]);
      if (dup2(keyboard[0], 0) < 0 || dup2(console, 1) < 0 || dup2(errors[1], 2) < 0) _exit(127);
      if (chdir(folder.path().c_str()) != 0) _exit(127);
      execl(VORANDEL_BINARY, VORANDEL_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(keyboard[0]);
    close(console);
    close(errors[1]);
    if (c.read == 0) close(keyboard[1]);  // the first pause reads the end of the input
    bool waited = c.read == 0 || await([pid] { return waits_polling(pid); });
    if (waited && c.read != 0) kill(pid, c.read);
    waited = waited && await([pid] { return waits_writing(pid, 2); });
    if (!waited) kill(pid, SIGKILL);
    EXPECT_TRUE(waited) << "the program never wrote to its standard error";
    for (int signal : c.later) {
      if (!waited) break;
      kill(pid, signal);
      EXPECT_TRUE(await([pid, signal] { return handled(pid, signal); }));
    }

    std::string errors_written;
    char buf[4096];
    for (ssize_t n; (n = read(errors[0], buf, sizeof buf)) > 0;) errors_written.append(buf, static_cast<std::size_t>(n));
    close(errors[0]);
    if (c.read != 0) close(keyboard[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(ending(status), c.ends);
    const std::size_t filled = errors_written.find_first_not_of('.');
    EXPECT_EQ(filled == std::string::npos ? "" : errors_written.substr(filled), c.lines);
  }
}

}  // namespace
