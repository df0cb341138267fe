#include "console/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

void hold_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The descriptors below fd are open, so the pipe's reading end takes
    // the number fd itself.
    int ends[2];
    if (::pipe(ends) != 0) return;
    if (ends[0] != fd) {
      ::dup2(ends[0], fd);
      ::close(ends[0]);
    }
    ::close(ends[1]);
  }
}
