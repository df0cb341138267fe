// The real program started with some of its console descriptors 0, 1 and 2
// closed, as some launchers start it. A closed input is the end of the
// input, as /dev/null is: the run ends at once with status 3; a closed
// output is a console that cannot be written: status 1. No pipe or file of
// the run may take a closed number, which would leave the run waiting on
// its own pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace {

constexpr int kTimedOut = -1;

// Runs the program in the folder with the descriptors of the mask closed
// (bit k for descriptor k) and the others on /dev/null; its exit status,
// or kTimedOut when it has not ended after 20 seconds.
int run_with_closed(const TempFolder& folder, int closed) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.path().c_str()) != 0) _exit(127);
    for (int fd = 0; fd <= 2; ++fd) {
      const int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
      if (null < 0 || dup2(null, fd) < 0) _exit(127);
      if (null != fd) close(null);
    }
    for (int fd = 0; fd <= 2; ++fd)
      if (closed & (1 << fd)) close(fd);
    execl(VORANDEL_BINARY, VORANDEL_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return kTimedOut;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ClosedConsole, EveryCombinationOfClosedDescriptorsEndsAsBefore) {
  for (int closed = 0; closed < 8; ++closed) {
    SCOPED_TRACE("closed descriptors (bit k for k): " + std::to_string(closed));
    const TempFolder folder;
    const bool output_closed = closed & 2;
    EXPECT_EQ(run_with_closed(folder, closed), output_closed ? 1 : 3);
  }
}

}  // namespace
