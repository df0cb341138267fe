#include "runinfo/system_queries.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <map>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/restrict_warning.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

constexpr int kQueryUnit = 99;

// Assigns a text to the caller's text, keeping its length.
void assign(std::string& target, const std::string& value) { target = padded(value, target.size()); }

// What a query reports when it finds no answer, and the answer it then gives.
struct QueryReport {
  const char* routine;      // as in the frame, 9 characters
  const char* not_opened;   // the file could not be opened
  const char* not_found;    // the file holds no answer
  const char* setting;      // the line that announces the fall-back
  const char* fallback;
};

const QueryReport kCpuReport{"hardinfo ", "COULD NOT OPEN CPU INFO FILE", "COULD NOT DETERMINE CPU INFO",
                             "=> SETTING CPU INFO = Macintosh", "Macintosh"};
const QueryReport kSystemReport{"osversion", "COULD NOT OPEN SYSTEM VERSION FILE",
                                "COULD NOT DETERMINE SYSTEM VERSION", "=> SETTING SYSTEM VERSION = MacOSX",
                                "MacOSX"};

// A warning frame on the error output unit that never pauses: the user is
// told, the run goes on with the fall-back text.
void report_no_answer(const QueryReport& r, const std::string& path, bool opened) {
  int out = iocom.iuerrout;
  warninghead(r.routine, "", "");
  write_fmt(out, "(5(1x,a))", {opened ? r.not_found : r.not_opened});
  write_fmt(out, "(5(1x,a))", {"filename =", padded(path, 25)});
  if (!opened) {
    write_fmt(out, "(5(1x,a))", {"status   =", "old"});
    write_fmt(out, "(1x,a,1x,i6)", {"unit     =", kQueryUnit});
  }
  write_fmt(out, "(5(1x,a))", {r.setting});
  write_fmt(out, "(1x,50('/'))");
}

// Reads "key<sep>value" lines of a system file into a table; false when the
// file cannot be opened.
bool read_keyed_file(const std::string& path, char sep, std::map<std::string, std::string>& values) {
  if (unit_open(kQueryUnit, path, FileStatus::Old, FileAction::Read) != IOSTAT_OK) return false;
  for (std::string line; unit_read_line(kQueryUnit, line) == IOSTAT_OK;) {
    auto at = line.find(sep);
    if (at == std::string::npos) continue;
    std::string key = line.substr(0, at);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
    if (!values.contains(key)) values[key] = line.substr(at + 1);
  }
  unit_close(kQueryUnit);
  return true;
}

// A release-file value without its enclosing quotes.
std::string unquoted(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Private memory of the system clock: the moment of its first query.
struct RunClock {
  bool started = false;
  std::chrono::steady_clock::time_point origin;
};
RunClock run_clock;

}  // namespace

void date10_time8(std::string& date, std::string& time) {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  assign(date, fmt("(i4.4,2('-',i2.2))", {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday}));
  assign(time, fmt("(2(i2.2,':'),i2.2)", {t.tm_hour, t.tm_min, t.tm_sec}));
}

void hostname(std::string& host) {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) {
    assign(host, "Macintosh");
    return;
  }
  assign(host, name);
}

void username(std::string& user) {
  char name[LOGIN_NAME_MAX + 1] = {};
  if (getlogin_r(name, sizeof name - 1) == 0 && name[0] != '\0') {
    assign(user, name);
    return;
  }
  const passwd* pw = getpwuid(getuid());
  assign(user, pw && pw->pw_name ? pw->pw_name : "");
}

std::string processor_text(const std::string& brand) {
  const std::string prefix = "Intel(R) Core(TM) ";
  std::string work = padded(brand, 50);
  if (work.compare(0, prefix.size(), prefix) == 0) {
    int first, last;
    textlen(first, last, work);
    return "Core " + work.substr(prefix.size(), static_cast<std::size_t>(last) - prefix.size());
  }
  return trimmed(work);
}

void hardinfo_from(const std::string& cpuinfo_path, std::string& processor) {
  std::map<std::string, std::string> table;
  bool opened = read_keyed_file(cpuinfo_path, ':', table);
  auto model = table.find("model name");
  if (!opened || model == table.end()) {
    report_no_answer(kCpuReport, cpuinfo_path, opened);
    assign(processor, kCpuReport.fallback);
    return;
  }
  // The value follows the colon after one blank.
  std::string brand = model->second;
  if (!brand.empty() && brand.front() == ' ') brand.erase(0, 1);
  assign(processor, processor_text(brand));
}

// The system as "name_version" (debian_12), like the product name and
// version the original query gave; the kernel's own name and release when
// the release file names nothing.
void osversion_from(const std::string& release_path, std::string& system) {
  std::map<std::string, std::string> table;
  bool opened = read_keyed_file(release_path, '=', table);
  std::string name = table.contains("ID") ? unquoted(table["ID"]) : table.contains("NAME") ? unquoted(table["NAME"]) : "";
  if (!name.empty()) {
    // GCC 12 wrongly warns of an overlap here (see console/restrict_warning.h).
    BEGIN_NO_WRONG_RESTRICT_WARNING
    if (table.contains("VERSION_ID")) name += "_" + unquoted(table["VERSION_ID"]);
    END_NO_WRONG_RESTRICT_WARNING
    assign(system, name);
  } else if (utsname u{}; uname(&u) == 0) {
    assign(system, std::string(u.sysname) + "_" + u.release);
  } else {
    report_no_answer(kSystemReport, release_path, opened);
    assign(system, kSystemReport.fallback);
  }
}

void hardinfo(std::string& processor) { hardinfo_from("/proc/cpuinfo", processor); }

void osversion(std::string& system) { osversion_from("/etc/os-release", system); }

void system_clock(int& count, int& rate, int& countmax) {
  auto now = std::chrono::steady_clock::now();
  if (!run_clock.started) {
    run_clock.started = true;
    run_clock.origin = now;
  }
  long long us = std::chrono::duration_cast<std::chrono::microseconds>(now - run_clock.origin).count();
  rate = 1000000;
  countmax = INT_MAX;
  count = static_cast<int>(us % (static_cast<long long>(INT_MAX) + 1));
}

void cpu_time(float& seconds) {
  std::clock_t c = std::clock();
  seconds = c == static_cast<std::clock_t>(-1) ? -1.0f : static_cast<float>(c) / static_cast<float>(CLOCKS_PER_SEC);
}
