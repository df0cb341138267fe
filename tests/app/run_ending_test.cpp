// How a run ends is read once, so that its exit status and its lines on
// standard error always agree. The real program runs with its console
// output a pipe whose reader has gone, as when a terminal closes: it stops
// at its first pause as a failure. Its standard error is a pipe that is
// full, so that the program is sure to wait in the write of its first line
// while a hang-up arrives; the test reads the pipe only after that.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

TEST(RunEnding, AHangUpWhileTheLastLinesAreWrittenChangesNeitherThemNorTheStatus) {
  int output[2], errors[2];
  ASSERT_EQ(pipe(output), 0);
  ASSERT_EQ(pipe(errors), 0);
  close(output[0]);  // the console's reader has gone
  fill(errors[1]);
  const TempFolder folder;
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    if (null < 0 || dup2(null, 0) < 0 || dup2(output[1], 1) < 0 || dup2(errors[1], 2) < 0) _exit(127);
    if (chdir(folder.path().c_str()) != 0) _exit(127);
    execl(VORANDEL_BINARY, VORANDEL_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(output[1]);
  close(errors[1]);
  const bool waited = await([pid] { return waits_writing(pid, 2); });
  kill(pid, waited ? SIGHUP : SIGKILL);
  ASSERT_TRUE(waited) << "the program never wrote to its standard error";
  EXPECT_TRUE(await([pid] { return !signal_pending(pid, SIGHUP); }));

  std::string errors_written;
  char buf[4096];
  for (ssize_t n; (n = read(errors[0], buf, sizeof buf)) > 0;) errors_written.append(buf, static_cast<std::size_t>(n));
  close(errors[0]);
  int status = 0;
  waitpid(pid, &status, 0);

  // The console failure ended the run before the hang-up came: status 1,
  // and no line names the signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
      << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "exited");
  EXPECT_NE(errors_written.find("vorandel: the console output could not be written (Broken pipe): the run is stopped"),
            std::string::npos);
  EXPECT_EQ(errors_written.find("interrupted"), std::string::npos);
}

}  // namespace
