#include "console/waiting_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/interruption.h"

WaitingBuffer::WaitingBuffer(int fd, bool owned) : fd_(fd), owned_(owned) {
  setp(out_.data(), out_.data() + out_.size());
}

WaitingBuffer::~WaitingBuffer() {
  if (owned_) close();
}

bool WaitingBuffer::close() {
  if (fd_ < 0) return true;
  bool sound = write_out();
  int reason = errno;
  if (::close(fd_) != 0 && sound) {
    sound = false;
    reason = errno;
  }
  fd_ = -1;
  errno = reason;
  return sound;
}

// A read that would wait (a pipe with nothing in it yet) waits in
// wait_to_read, where an interruption ends it as the end of the input.
WaitingBuffer::int_type WaitingBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    if (!wait_to_read(fd_)) return traits_type::eof();
    const ssize_t got = ::read(fd_, in_.data(), in_.size());
    if (got > 0) {
      setg(in_.data(), in_.data(), in_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    if (got == 0 || (errno != EINTR && errno != EAGAIN)) return traits_type::eof();
  }
}

WaitingBuffer::int_type WaitingBuffer::overflow(int_type c) {
  if (!write_out()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int WaitingBuffer::sync() { return write_out() ? 0 : -1; }

// Writes out what is held; what a failed write did not take is dropped.
bool WaitingBuffer::write_out() {
  const bool sound = write_whole(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(out_.data(), out_.data() + out_.size());
  return sound;
}

bool write_whole(int fd, const char* data, std::size_t size) {
  const char* const end = data + size;
  while (data < end) {
    const ssize_t put = ::write(fd, data, static_cast<std::size_t>(end - data));
    if (put > 0) {
      data += put;
    } else if (put < 0 && errno == EINTR) {
      continue;
    } else {
      if (put == 0) errno = EIO;
      return false;
    }
  }
  return true;
}

std::unique_ptr<PipeStream> open_named_pipe(const std::string& path, bool write, std::error_code& why) {
  const int flags = (write ? O_WRONLY : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  for (;;) {
    const int fd = ::open(path.c_str(), flags);
    if (fd >= 0) {
      // A pipe written to blocks its writes, as a file does; a pipe read
      // waits in the reads.
      if (write) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return std::make_unique<PipeStream>(fd);
    }
    // A pipe that nobody reads yet cannot be opened to be written without
    // waiting: it is tried again until a reader comes or the run is
    // interrupted.
    if (!write || errno != ENXIO) {
      why = std::error_code(errno, std::generic_category());
      return nullptr;
    }
    if (!wait_unless_interrupted(50)) {
      why = std::make_error_code(std::errc::interrupted);
      return nullptr;
    }
  }
}

std::istream& console_input() {
  static WaitingBuffer buffer(STDIN_FILENO, false);
  static std::istream in(&buffer);
  return in;
}
