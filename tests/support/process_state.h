#pragma once
// What another process of the test is doing, as /proc shows it: the
// signals waiting to be delivered to it, the system call it waits in.
#include <sys/syscall.h>
#include <sys/types.h>

#include <fstream>
#include <sstream>
#include <string>

// Whether the signal is still waiting to be delivered to the process, as
// its /proc status shows: a signal sent after it is then sure to come
// second.
inline bool signal_pending(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigPnd:", 0) != 0 && line.rfind("ShdPnd:", 0) != 0) continue;
    if ((std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1) return true;
  }
  return false;
}

// The system call the process waits in, -1 for none, and its first
// argument as /proc shows it ("0x2").
inline long waiting_call(pid_t pid, std::string& first_argument) {
  std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  if (!(syscall >> number >> first_argument)) return -1;
  return number;
}

// Whether the process waits in a write to the file descriptor.
inline bool waits_writing(pid_t pid, int fd) {
  std::string first_argument;
  const long number = waiting_call(pid, first_argument);
  std::ostringstream want;
  want << "0x" << std::hex << fd;
  return number == SYS_write && first_argument == want.str();
}

// Whether the process waits in a poll: for an answer, where its console
// input has none yet.
inline bool waits_polling(pid_t pid) {
  std::string first_argument;
  const long number = waiting_call(pid, first_argument);
#ifdef SYS_poll
  if (number == SYS_poll) return true;
#endif
  return number == SYS_ppoll;
}
