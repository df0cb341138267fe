#pragma once
// The facts a run takes from the operating system: date and time, host,
// user, processor and system, and the clocks behind the elapsed and
// processor times of the end trailer. Each text result keeps the length of
// the caller's text (blank-padded when shorter, cut when longer); where the
// system gives nothing, a fixed fall-back text takes its place, and the
// caller is never told of a failure.
#include <string>

// The current local date as year-month-day and time as hh:mm:ss; fractions
// of a second are dropped.
void date10_time8(std::string& date, std::string& time);
// The node name of the machine; "Macintosh" when the system gives none.
void hostname(std::string& host);
// The login name of the user; blank when there is none.
void username(std::string& user);
// The processor model from the system's processor table; "Macintosh", with a
// report on the error output unit, when it cannot be read.
void hardinfo(std::string& processor);
// The system's name and version from its release file, else from the kernel
// identification; "MacOSX", with a report, when neither answers.
void osversion(std::string& system);

// The same two queries read from the given files.
void hardinfo_from(const std::string& cpuinfo_path, std::string& processor);
void osversion_from(const std::string& release_path, std::string& system);
// The processor text of a brand text: its first 50 characters, with the
// maker's prefix "Intel(R) Core(TM) " at column 1 shortened to "Core ", and
// trimmed.
std::string processor_text(const std::string& brand);

// The system clock: a count of microseconds since its first query in the
// run, the counts per second and the count after which it starts again at 0.
void system_clock(int& count, int& rate, int& countmax);
// Processor time used by the process, in seconds.
void cpu_time(float& seconds);
