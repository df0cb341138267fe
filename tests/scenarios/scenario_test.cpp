// Runs the vorandel binary on scripted console input and checks the
// transcript, the exit status and the files the run leaves behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/process_state.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kScenarioDir = fs::path(VORANDEL_TEST_DATA) / "scenarios";
const fs::path kExampleDir = fs::path(VORANDEL_TEST_DATA) / ".." / "examples";
// No run writes a file larger than this, whatever goes wrong in it.
constexpr rlim_t kFileSizeLimit = 64 << 20;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct RunResult {
  int status = -1;
  bool timed_out = false;
  long peak_kib = 0;  // the peak resident memory of the run
  std::string transcript;
};

// Where the run's standard output goes: with the standard error into the
// transcript, into /dev/full, or into a pipe whose reader takes a number
// of bytes and then closes it. Elsewhere than the transcript, the
// transcript is the standard error alone.
struct Console {
  enum class Out { Transcript, Full, Pipe } out = Out::Transcript;
  long pipe_bytes = 0;
  // The input is fed through a pipe that stays open until the run ends: a
  // keyboard that nobody types on any more.
  bool keyboard_open = false;
  // The signals sent to the run, back to back, once a transcript line
  // holds their text.
  std::vector<int> signals;
  std::string signal_after;
  // How they are sent: back to back to the running program; while it is
  // stopped, so that they are all pending when it runs again (Together);
  // or the first alone, and the others once the kernel hands the first
  // over, so that they are pending when its handler looks (FirstAlone).
  enum class Sending { BackToBack, Together, FirstAlone } sending = Sending::BackToBack;
  // A signal sent again and again once that one has been delivered, about
  // every 0.1 ms, until the run ends: the hang-ups of a closed terminal.
  int signal_again = 0;
};

int signal_number(const std::string& name) {
  return name == "INT" ? SIGINT : name == "TERM" ? SIGTERM : SIGHUP;
}

// "TERM,HUP": the signals of the names, in their order.
std::vector<int> signal_numbers(const std::string& names) {
  std::vector<int> numbers;
  std::istringstream list(names);
  for (std::string name; std::getline(list, name, ',');) numbers.push_back(signal_number(name));
  return numbers;
}

// Sends the signals back to back, or as `sending` says.
void send_signals(pid_t pid, const std::vector<int>& signals, Console::Sending sending) {
  siginfo_t info{};
  if (sending == Console::Sending::FirstAlone) {
    // Traced, the run stops where the kernel hands the first signal over,
    // before its handler runs; it goes on with it, no longer traced, once
    // the others are pending.
    ptrace(PTRACE_SEIZE, pid, nullptr, nullptr);
    kill(pid, signals.front());
    waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WEXITED | WNOWAIT);
    for (auto s = signals.begin() + 1; s != signals.end(); ++s) kill(pid, *s);
    ptrace(PTRACE_DETACH, pid, nullptr, info.si_status);
    return;
  }
  if (sending == Console::Sending::Together) {
    kill(pid, SIGSTOP);
    waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WEXITED | WNOWAIT);
  }
  for (int signal : signals) kill(pid, signal);
  if (sending == Console::Sending::Together) kill(pid, SIGCONT);
}

// Takes what the pipe holds, up to `left` bytes, without waiting; closes
// the pipe once they are taken.
void drain(int& fd, long& left) {
  char buf[4096];
  while (fd >= 0) {
    ssize_t n = read(fd, buf, static_cast<std::size_t>(std::min<long>(left, sizeof buf)));
    if (n <= 0) return;
    left -= n;
    if (left == 0) {
      close(fd);
      fd = -1;
    }
  }
}

// Hands the keyboard pipe what it can take of the input without waiting.
void feed(int fd, const std::string& input, std::size_t& fed) {
  while (fd >= 0 && fed < input.size()) {
    ssize_t n = write(fd, input.data() + fed, input.size() - fed);
    if (n <= 0) return;
    fed += static_cast<std::size_t>(n);
  }
}

// Whether a line of the transcript so far holds the text.
bool transcript_holds(const fs::path& transcript, const std::string& text) {
  for (const std::string& line : split_lines(read_file(transcript)))
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Waits, for at most a second, until the signal sent to the process is no
// longer pending.
void await_delivery(pid_t pid, int signal) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (signal_pending(pid, signal) && std::chrono::steady_clock::now() < limit) {
  }
}

// Runs the binary in dir with input on standard input, every file it
// writes (the transcript too) limited to file_size bytes; kills it after
// the time limit. Its peak memory is what the system counted for it.
RunResult run_binary(const fs::path& dir, const fs::path& input, rlim_t file_size, const Console& console) {
  RunResult r;
  fs::path out = dir / ".transcript";
  int pipe_fds[2] = {-1, -1};
  int keyboard_fds[2] = {-1, -1};
  if (console.out == Console::Out::Pipe && pipe(pipe_fds) != 0) return r;
  if (console.keyboard_open && pipe(keyboard_fds) != 0) return r;
  pid_t pid = fork();
  if (pid == 0) {
    rlimit limit{file_size, file_size};
    if (chdir(dir.c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    FILE* in = freopen(console.keyboard_open ? "/dev/null" : input.c_str(), "r", stdin);
    FILE* o = freopen(out.c_str(), "w", stdout);
    if (!in || !o) _exit(127);
    if (console.keyboard_open) {
      dup2(keyboard_fds[0], fileno(stdin));
      close(keyboard_fds[0]);
      close(keyboard_fds[1]);
    }
    dup2(fileno(stdout), fileno(stderr));
    if (console.out == Console::Out::Full && !freopen("/dev/full", "w", stdout)) _exit(127);
    if (console.out == Console::Out::Pipe) {
      dup2(pipe_fds[1], fileno(stdout));
      close(pipe_fds[0]);
      close(pipe_fds[1]);
    }
    execl(VORANDEL_BINARY, VORANDEL_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  int keyboard = keyboard_fds[1];
  const std::string typed = console.keyboard_open ? read_file(input) : std::string();
  std::size_t fed = 0;
  if (keyboard >= 0) {
    close(keyboard_fds[0]);
    fcntl(keyboard, F_SETFL, O_NONBLOCK);
  }
  bool signalled = console.signals.empty();
  int reader = pipe_fds[0];
  long left = console.pipe_bytes;
  if (reader >= 0) {
    close(pipe_fds[1]);
    fcntl(reader, F_SETFL, O_NONBLOCK);
    if (left == 0) {
      close(reader);
      reader = -1;
    }
  }
  auto start = std::chrono::steady_clock::now();
  int wstatus = 0;
  rusage usage{};
  for (;;) {
    drain(reader, left);
    feed(keyboard, typed, fed);
    if (!signalled && transcript_holds(out, console.signal_after)) {
      send_signals(pid, console.signals, console.sending);
      signalled = true;
      // The second signal follows as soon as the first is delivered, while
      // the run is sure to be still finishing its files.
      if (console.signal_again != 0) await_delivery(pid, console.signals.back());
    }
    const bool again = signalled && console.signal_again != 0;
    if (again && !signal_pending(pid, console.signals.back())) kill(pid, console.signal_again);
    pid_t done = wait4(pid, &wstatus, WNOHANG, &usage);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
      kill(pid, SIGKILL);
      wait4(pid, &wstatus, 0, &usage);
      r.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(again ? std::chrono::microseconds(100) : std::chrono::microseconds(5000));
  }
  if (reader >= 0) close(reader);
  if (keyboard >= 0) close(keyboard);
  r.peak_kib = usage.ru_maxrss;
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  r.transcript = read_file(out);
  return r;
}

bool renders_in_ghostscript(const fs::path& file, std::string& log) {
  std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + file.string() + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return false;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) log += buf;
  int rc = pclose(p);
  return rc == 0 && log.find("Error") == std::string::npos;
}

// Whether every page of a PostScript file marks only inside the sheet its
// %%BoundingBox header gives. Ghostscript's bbox device measures the marks
// with the sheet laid in the middle of a far larger one, so that a mark off
// the sheet is measured where it lies instead of being cut off.
bool marks_inside_sheet(const fs::path& file, std::string& log) {
  constexpr long kShift = 50000;
  long sheet[4] = {0, 0, 0, 0};
  for (const std::string& line : split_lines(read_file(file))) {
    if (line.rfind("%%BoundingBox:", 0) != 0) continue;
    std::istringstream(line.substr(14)) >> sheet[0] >> sheet[1] >> sheet[2] >> sheet[3];
    break;
  }
  std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox -dFIXEDMEDIA -dDEVICEWIDTHPOINTS=" +
                    std::to_string(2 * kShift) + " -dDEVICEHEIGHTPOINTS=" + std::to_string(2 * kShift) +
                    " -c '<< /BeginPage { pop " + std::to_string(kShift) + " dup translate } >> setpagedevice' -f '" +
                    file.string() + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return false;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) log += buf;
  if (pclose(p) != 0 || sheet[2] <= sheet[0]) return false;
  int pages = 0;
  for (const std::string& line : split_lines(log)) {
    if (line.rfind("%%BoundingBox:", 0) != 0) continue;
    ++pages;
    long box[4];
    std::istringstream(line.substr(14)) >> box[0] >> box[1] >> box[2] >> box[3];
    for (int k = 0; k < 4; ++k)
      if (k < 2 ? box[k] - kShift < sheet[k] : box[k] - kShift > sheet[k]) return false;
  }
  return pages > 0;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, Runs) {
  const std::string name = GetParam();
  auto expect = split_lines(read_file(kScenarioDir / (name + ".expect")));
  const TempFolder folder;
  const fs::path& dir = folder.path();

  int want_status = 0;
  long memory_mib = 0;
  rlim_t file_size = kFileSizeLimit;
  Console console;
  fs::path input = kScenarioDir / (name + ".in");
  for (const auto& line : expect) {
    if (line.rfind("fixture ", 0) == 0) {
      std::string f = line.substr(8);
      fs::copy(kScenarioDir / "fixtures" / f, dir / fs::path(f).filename(), fs::copy_options::recursive);
    } else if (line.rfind("example ", 0) == 0) {
      std::string f = line.substr(8);
      fs::copy(kExampleDir / f, dir / f);
    } else if (line.rfind("link ", 0) == 0) {
      // "link NAME TARGET"
      std::istringstream words(line.substr(5));
      std::string name, target;
      words >> name >> target;
      fs::create_symlink(target, dir / name);
    } else if (line.rfind("memory ", 0) == 0) {
      memory_mib = std::stol(line.substr(7));
    } else if (line.rfind("status ", 0) == 0) {
      want_status = std::stoi(line.substr(7));
    } else if (line.rfind("filesize ", 0) == 0) {
      file_size = std::stoul(line.substr(9));
    } else if (line.rfind("fifo ", 0) == 0) {
      ASSERT_EQ(mkfifo((dir / line.substr(5)).c_str(), 0600), 0) << line;
    } else if (line.rfind("longline ", 0) == 0) {
      // "longline NAME N": NAME holds N characters and no line feed.
      std::istringstream words(line.substr(9));
      std::string file;
      std::size_t length = 0;
      words >> file >> length;
      std::ofstream(dir / file, std::ios::binary) << std::string(length, 'x');
    } else if (line.rfind("longinput ", 0) == 0) {
      // "longinput N": the console input ends with a line of N characters.
      input = dir / ".input";
      std::ofstream(input, std::ios::binary)
          << read_file(kScenarioDir / (name + ".in")) << std::string(std::stoul(line.substr(10)), 'x') << '\n';
    } else if (line.rfind("session ", 0) == 0) {
      // "session NAME": the console input is the example session NAME.
      input = kExampleDir / line.substr(8);
    } else if (line == "stdout full") {
      console.out = Console::Out::Full;
    } else if (line.rfind("stdout pipe ", 0) == 0) {
      console.out = Console::Out::Pipe;
      console.pipe_bytes = std::stol(line.substr(12));
    } else if (line == "keyboard open") {
      console.keyboard_open = true;
    } else if (line.rfind("signal again ", 0) == 0) {
      console.signal_again = signal_number(line.substr(13));
    } else if (line == "signals together") {
      console.sending = Console::Sending::Together;
    } else if (line == "signals first alone") {
      console.sending = Console::Sending::FirstAlone;
    } else if (line.rfind("signal ", 0) == 0) {
      // "signal NAMES TEXT": NAMES are INT, TERM or HUP, separated by commas.
      std::string rest = line.substr(7);
      std::size_t blank = rest.find(' ');
      console.signals = signal_numbers(rest.substr(0, blank));
      console.signal_after = blank == std::string::npos ? "" : rest.substr(blank + 1);
    }
  }

  RunResult r = run_binary(dir, input, file_size, console);
  ASSERT_FALSE(r.timed_out) << "the run did not end in time";
  EXPECT_EQ(r.status, want_status);
  if (memory_mib > 0) {
    EXPECT_LT(r.peak_kib, memory_mib * 1024) << "peak memory in KiB";
  }
  auto transcript = split_lines(r.transcript);

  std::size_t next = 0;
  for (const auto& line : expect) {
    if (line.size() < 2) continue;
    std::string arg = line.size() > 2 ? line.substr(2) : "";
    char kind = line[0];
    if (kind == '>' && line[1] == ' ') {
      // The line right after the previous match.
      if (next >= transcript.size() || transcript[next] != arg) {
        ADD_FAILURE() << "expected, on the next line: '" << arg << "'\n--- transcript ---\n" << r.transcript;
        break;
      }
      ++next;
    } else if ((kind == '=' || kind == '~') && line[1] == ' ') {
      bool found = false;
      for (; next < transcript.size(); ++next) {
        if (kind == '=' ? transcript[next] == arg : transcript[next].find(arg) != std::string::npos) {
          found = true;
          ++next;
          break;
        }
      }
      if (!found) {
        ADD_FAILURE() << "expected, in order: '" << arg << "'\n--- transcript ---\n" << r.transcript;
        break;
      }
    } else if (line.rfind("count ", 0) == 0) {
      // "count N TEXT": exactly N transcript lines contain TEXT.
      std::string rest = line.substr(6);
      std::size_t blank = rest.find(' ');
      std::string text = blank == std::string::npos ? "" : rest.substr(blank + 1);
      long n = std::count_if(transcript.begin(), transcript.end(),
                             [&](const std::string& t) { return t.find(text) != std::string::npos; });
      EXPECT_EQ(n, std::stol(rest.substr(0, blank))) << line;
    } else if (kind == '!' && line[1] == ' ') {
      EXPECT_EQ(r.transcript.find(arg), std::string::npos) << "unexpected: '" << arg << "'";
    } else if (line.rfind("file ", 0) == 0) {
      EXPECT_TRUE(fs::exists(dir / line.substr(5))) << line;
    } else if (line.rfind("nofile ", 0) == 0) {
      EXPECT_FALSE(fs::exists(dir / line.substr(7))) << line;
    } else if (line.rfind("first ", 0) == 0 || line.rfind("last ", 0) == 0) {
      // "first NAME TEXT", "last NAME TEXT": the file's first or last line.
      bool first = line[0] == 'f';
      std::string rest = line.substr(first ? 6 : 5);
      std::size_t blank = rest.find(' ');
      std::string want = blank == std::string::npos ? "" : rest.substr(blank + 1);
      auto file_lines = split_lines(read_file(dir / rest.substr(0, blank)));
      std::string got = file_lines.empty() ? "<empty>" : first ? file_lines.front() : file_lines.back();
      EXPECT_EQ(got, want) << line;
    } else if (line.rfind("line ", 0) == 0) {
      // "line NAME N TEXT": line N (from 1) of the file NAME.
      std::istringstream words(line.substr(5));
      std::string file;
      std::size_t n = 0;
      words >> file >> n;
      std::string want;
      if (words.get() == ' ') std::getline(words, want);
      auto file_lines = split_lines(read_file(dir / file));
      std::string got = n >= 1 && n <= file_lines.size() ? file_lines[n - 1] : "<no such line>";
      EXPECT_EQ(got, want) << line;
    } else if (line.rfind("ps ", 0) == 0) {
      fs::path ps = dir / line.substr(3);
      ASSERT_TRUE(fs::exists(ps)) << line;
      std::string log;
      EXPECT_TRUE(renders_in_ghostscript(ps, log)) << line << "\n" << log;
    } else if (line.rfind("inpage ", 0) == 0) {
      fs::path ps = dir / line.substr(7);
      ASSERT_TRUE(fs::exists(ps)) << line;
      std::string log;
      EXPECT_TRUE(marks_inside_sheet(ps, log)) << line << ": a mark off the sheet\n" << log;
    }
  }
}

std::vector<std::string> scenario_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kScenarioDir))
    if (entry.path().extension() == ".expect") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Console, Scenario, ::testing::ValuesIn(scenario_names()),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

}  // namespace
