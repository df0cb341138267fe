#pragma once
// The streams whose reads may wait without end: the console input and
// named pipes. Their waits end when the run is interrupted
// (console/interruption.h), which reads as the end of their input.
#include <array>
#include <cstddef>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <system_error>

// Writes the bytes to the descriptor in one write where it takes them all,
// and writes the rest again where it takes only some; false, with errno
// set, when a write fails.
bool write_whole(int fd, const char* data, std::size_t size);

// Reads and writes a file descriptor; a read first waits until there is
// something to read, or the run is interrupted.
class WaitingBuffer : public std::streambuf {
 public:
  WaitingBuffer(int fd, bool owned);
  ~WaitingBuffer() override;
  WaitingBuffer(const WaitingBuffer&) = delete;
  WaitingBuffer& operator=(const WaitingBuffer&) = delete;
  // Writes out what is held and closes the descriptor; false, with errno
  // set, when a write or the closing failed.
  bool close();

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool write_out();
  int fd_;
  bool owned_;
  std::array<char, 65536> in_;  // what the buffer holds is set by its pointers
  std::array<char, 65536> out_;
};

// A named pipe opened for reading or for writing.
class PipeStream : public std::iostream {
 public:
  explicit PipeStream(int fd) : std::iostream(nullptr), buffer_(fd, true) { rdbuf(&buffer_); }
  bool close() { return buffer_.close(); }

 private:
  WaitingBuffer buffer_;
};

// Opens a named pipe without waiting in the opening: the wait for the
// other end ends when the run is interrupted, which is a failure to open
// ("Interrupted system call"). A pipe read waits for its first line at
// the first read; a pipe written waits here until a reader opens it.
std::unique_ptr<PipeStream> open_named_pipe(const std::string& path, bool write, std::error_code& why);

// The process's console input (standard input).
std::istream& console_input();
