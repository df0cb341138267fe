#include "console/units.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "console/interruption.h"
#include "console/waiting_streams.h"

namespace {

struct Unit {
  std::string name;
  std::istream* in = nullptr;
  std::ostream* out = nullptr;
  std::unique_ptr<std::fstream> file;
  std::unique_ptr<PipeStream> pipe;  // a named pipe, whose waits an interruption ends
  std::unique_ptr<std::istringstream> text_in;
  std::unique_ptr<std::ostringstream> capture;
  bool failed = false;       // a write failed: nothing more is written
  bool preferences = false;  // the file holds preferences only: its failure is not the run's
  long lines = 0;            // lines handed to the stream while it was sound
  std::uintmax_t handed = 0;  // every byte handed to the stream, line feeds included
  bool unflushed = false;    // lines handed to the stream since its last flush
  bool holding = false;      // lines are kept in held instead of written
  std::vector<std::string> held{};
  std::error_code why{};     // the system's reason of the first failed write
  FileIdentity identity{};   // the file the name led to when it was opened
  bool overlong = false;     // a read met a line longer than kMaxLineBytes
  bool console = false;      // the process console
};

// Units 5 and 6 as the process starts: its console input and output.
Unit console_unit(int unit) {
  Unit u;
  u.name = unit == 5 ? "stdin" : "stdout";
  if (unit == 5) u.in = &console_input();
  else u.out = &std::cout;
  u.console = true;
  return u;
}

struct UnitTable {
  std::map<int, Unit> units;
  std::vector<IncompleteFile> incomplete;  // output files whose write failed, in the order they failed
  std::vector<char> line_buffer;  // where a line is gathered, kMaxLineBytes + 1 bytes once used
  UnitTable() { reset(); }
  void reset() {
    units.clear();
    incomplete.clear();
    units[5] = console_unit(5);
    units[6] = console_unit(6);
  }
};

UnitTable& table() {
  static UnitTable t;
  return t;
}

Unit* find(int unit) {
  auto it = table().units.find(unit);
  return it == table().units.end() ? nullptr : &it->second;
}

// Marks the unit failed with the system's reason; a file the user gets
// from the run is listed as incomplete.
void fail(Unit& u, std::error_code why) {
  u.failed = true;
  u.why = why;
  if ((u.file || u.pipe) && !u.preferences) table().incomplete.push_back({u.name, why, u.identity});
}

// Whether the unit's output is still sound; the first failure is kept,
// with the system's reason of it.
bool output_sound(Unit& u) {
  if (!u.failed && !u.out->good()) fail(u, std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
  return !u.failed;
}

FileIdentity identity_of(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, static_cast<std::uintmax_t>(st.st_dev), static_cast<std::uintmax_t>(st.st_ino)};
}

// Whether a listed file is the one a name leads to now; a file whose
// identity could not be told is known by its name.
bool same_file(const IncompleteFile& listed, const std::string& path, const FileIdentity& now) {
  if (listed.file.known && now.known)
    return listed.file.device == now.device && listed.file.inode == now.inode;
  return listed.name == path;
}

// The whole lines a file got of the bytes handed to it, after a failed
// write: those within the file's size, which a full disk or a size limit
// cut short. A file that is not a regular one (a device, a pipe) cannot
// tell what reached it; a file of the system that reads as something else
// (under /proc) has the size 0, and got nothing.
long lines_in_file(const std::string& path, std::uintmax_t handed) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return kLinesUnknown;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return kLinesUnknown;
  std::ifstream in(path, std::ios::binary);
  long count = 0;
  char c;
  for (std::uintmax_t k = 0; k < std::min(size, handed) && in.get(c); ++k)
    if (c == '\n') ++count;
  return count;
}

// Writes one line on the unit's stream, counting it while the stream is
// sound.
int write_out(Unit& u, const std::string& line) {
  u.handed += line.size() + 1;
  *u.out << line << '\n';
  if (!output_sound(u)) return IOSTAT_ERROR;
  ++u.lines;
  u.unflushed = true;
  return IOSTAT_OK;
}

// Ends the unit's holding; the held lines are written out or forgotten.
void end_holding(Unit& u, bool write) {
  std::vector<std::string> held = std::move(u.held);
  u.held.clear();
  u.holding = false;
  if (!write || u.failed) return;
  for (const auto& line : held)
    if (write_out(u, line) != IOSTAT_OK) return;
}

// Reads up to the next line feed, as std::getline does, but takes at most
// kMaxLineBytes: a longer line marks the stream bad and is a read error.
// The stream's buffer is searched for the line feed a block at a time and
// the line copied once, so a long file costs little more than its bytes.
int read_bounded_line(Unit& u, std::string& line) {
  std::istream& in = *u.in;
  std::vector<char>& buffer = table().line_buffer;
  if (buffer.empty()) buffer.resize(kMaxLineBytes + 1);
  line.clear();
  in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  const auto taken = static_cast<std::size_t>(in.gcount());
  if (in.bad()) return IOSTAT_ERROR;
  if (in.fail() && !in.eof() && taken == kMaxLineBytes) {
    u.overlong = true;
    in.setstate(std::ios::badbit);
    return IOSTAT_ERROR;
  }
  if (taken == 0) return IOSTAT_END;
  // Without end of file the line feed was taken, and counted.
  line.assign(buffer.data(), in.eof() ? taken : taken - 1);
  return IOSTAT_OK;
}

// The dialogue's open words, without blanks and in lower case.
std::string open_word(const std::string& word) {
  std::string w;
  for (char c : word)
    if (c != ' ') w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return w;
}

// A device read as a file (a link to /dev/urandom, a terminal) may hand out
// bytes without end: it is refused, as its reason says.
class OpeningCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "opening"; }
  std::string message(int) const override { return "Not a regular file"; }
};

std::error_code not_a_regular_file() {
  static const OpeningCategory category;
  return {1, category};
}

// A named pipe opened to be read or written waits for its other end: it is
// opened so that an interruption ends the wait. Opened for both, it waits
// for nothing.
bool waits_for_other_end(const std::string& path, FileAction action) {
  std::error_code ec;
  return (action == FileAction::Read || action == FileAction::Write) &&
         std::filesystem::status(path, ec).type() == std::filesystem::file_type::fifo;
}

// Whether the file cannot be opened for the action: a device is not read,
// a named pipe not read again.
bool refused_for(const std::string& path, FileAction action) {
  std::error_code ec;
  auto type = std::filesystem::status(path, ec).type();
  if (action == FileAction::Write) return false;
  if (type == std::filesystem::file_type::character || type == std::filesystem::file_type::block) return true;
  return action == FileAction::ReadAgain && type == std::filesystem::file_type::fifo;
}

}  // namespace

bool parse_file_status(const std::string& word, FileStatus& status) {
  std::string w = open_word(word);
  if (w == "old") status = FileStatus::Old;
  else if (w == "new") status = FileStatus::New;
  else if (w == "unknown") status = FileStatus::Unknown;
  else return false;
  return true;
}

bool parse_file_action(const std::string& word, FileAction& action) {
  std::string w = open_word(word);
  if (w == "read") action = FileAction::Read;
  else if (w == "write") action = FileAction::Write;
  else if (w == "readwrite") action = FileAction::ReadWrite;
  else return false;
  return true;
}

int unit_open(int unit, const std::string& path, FileStatus status, FileAction action, std::error_code& why) {
  unit_close(unit);
  why.clear();
  auto refused = [&why](std::errc reason) {
    why = std::make_error_code(reason);
    return IOSTAT_ERROR;
  };
  std::error_code ec;
  bool exists = std::filesystem::exists(path, ec);
  if (path.empty()) return refused(std::errc::no_such_file_or_directory);
  if (std::filesystem::is_directory(path, ec)) return refused(std::errc::is_a_directory);
  if (status == FileStatus::Old && !exists) return refused(std::errc::no_such_file_or_directory);
  if (status == FileStatus::New && exists) return refused(std::errc::file_exists);
  if (refused_for(path, action)) {
    why = not_a_regular_file();
    return IOSTAT_ERROR;
  }
  std::ios::openmode mode{};
  switch (action) {
    case FileAction::Read:
    case FileAction::ReadAgain:
      if (!exists) return refused(std::errc::no_such_file_or_directory);
      mode = std::ios::in;
      break;
    case FileAction::Write:
      mode = std::ios::out | std::ios::trunc;
      break;
    case FileAction::ReadWrite:
      mode = exists ? (std::ios::in | std::ios::out) : (std::ios::in | std::ios::out | std::ios::trunc);
      break;
  }
  Unit u;
  u.name = path;
  std::iostream* stream = nullptr;
  if (waits_for_other_end(path, action)) {
    u.pipe = open_named_pipe(path, action == FileAction::Write, why);
    if (!u.pipe) return IOSTAT_ERROR;
    stream = u.pipe.get();
  } else {
    errno = 0;
    u.file = std::make_unique<std::fstream>(path, mode | std::ios::binary);
    if (!u.file->is_open()) {
      why = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
      return IOSTAT_ERROR;
    }
    stream = u.file.get();
  }
  // A file written anew is no longer the incomplete one.
  u.identity = identity_of(path);
  if (action == FileAction::Write)
    std::erase_if(table().incomplete, [&](const IncompleteFile& f) { return same_file(f, path, u.identity); });
  if (action != FileAction::Write) u.in = stream;
  if (action == FileAction::Write || action == FileAction::ReadWrite) u.out = stream;
  table().units[unit] = std::move(u);
  return IOSTAT_OK;
}

int unit_open(int unit, const std::string& path, FileStatus status, FileAction action) {
  std::error_code why;
  return unit_open(unit, path, status, action, why);
}

int unit_close(int unit) {
  Unit* u = find(unit);
  if (!u) return IOSTAT_OK;
  if (u->holding) end_holding(*u, true);
  int status = u->out ? unit_flush(unit) : IOSTAT_OK;
  if (unit == 5 || unit == 6) {
    // The console stays connected; a closed binding falls back to it.
    table().units[unit] = console_unit(unit);
    return status;
  }
  if ((u->file || u->pipe) && u->out) {
    errno = 0;
    bool closed = true;
    if (u->file) {
      u->file->close();
      closed = !u->file->fail();
    } else {
      closed = u->pipe->close();
    }
    if (!closed) {
      if (!u->failed) fail(*u, std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
      status = IOSTAT_ERROR;
    }
  }
  table().units.erase(unit);
  return status;
}

bool unit_connected(int unit) { return find(unit) != nullptr; }

std::string unit_name(int unit) {
  Unit* u = find(unit);
  return u ? u->name : std::string();
}

int unit_read_line(int unit, std::string& line) {
  Unit* u = find(unit);
  if (!u || !u->in) return IOSTAT_ERROR;
  for (auto& [n, other] : table().units)
    if (other.holding) end_holding(other, true);
  if (unit != 6) unit_flush(6);
  // Nobody answers a console that cannot be seen any more, nor a run that
  // was interrupted: the console input has ended for it, unread.
  if (u->console && (console_output_failure() || interruption_signal() != 0)) return IOSTAT_END;
  int status = read_bounded_line(*u, line);
  if (status == IOSTAT_OK && !line.empty() && line.back() == '\r') line.pop_back();
  return status;
}

int unit_write_line(int unit, const std::string& line) {
  Unit* u = find(unit);
  if (!u || !u->out || u->failed) return IOSTAT_ERROR;
  if (u->holding) {
    u->held.push_back(line);
    return IOSTAT_OK;
  }
  return write_out(*u, line);
}

void unit_hold(int unit) {
  Unit* u = find(unit);
  if (u && u->out) u->holding = true;
}

const std::vector<std::string>* unit_held_lines(int unit) {
  Unit* u = find(unit);
  return u && u->holding ? &u->held : nullptr;
}

void unit_end_hold(int unit, bool write) {
  Unit* u = find(unit);
  if (u && u->holding) end_holding(*u, write);
}

int unit_flush(int unit) {
  Unit* u = find(unit);
  if (!u || !u->out) return IOSTAT_ERROR;
  // Every read flushes the console: one with nothing new costs nothing.
  if (!u->failed && u->unflushed) {
    u->out->flush();
    u->unflushed = false;
  }
  return output_sound(*u) ? IOSTAT_OK : IOSTAT_ERROR;
}

long unit_lines_written(int unit) {
  Unit* u = find(unit);
  if (!u) return 0;
  return u->failed && (u->file || u->pipe) ? lines_in_file(u->name, u->handed) : u->lines;
}

void unit_holds_preferences(int unit) {
  if (Unit* u = find(unit)) u->preferences = true;
}

const std::vector<IncompleteFile>& incomplete_files() { return table().incomplete; }

void unit_write_lines(int unit, std::initializer_list<const char*> lines) {
  for (const char* line : lines) unit_write_line(unit, line);
}

int unit_rewind(int unit) {
  Unit* u = find(unit);
  if (!u) return IOSTAT_ERROR;
  if (u->out) u->out->flush();
  if (u->in) {
    u->in->clear();
    u->in->seekg(0);
    u->overlong = false;
  }
  if (u->file) {
    u->file->clear();
    u->file->seekp(0);
  }
  return IOSTAT_OK;
}

void units_reset() {
  if (Unit* out = find(6); out && out->out) out->out->flush();
  table().reset();
}

void unit_bind_text_input(int unit, const std::string& text) {
  Unit u;
  u.name = "text";
  u.text_in = std::make_unique<std::istringstream>(text);
  u.in = u.text_in.get();
  table().units[unit] = std::move(u);
}

void unit_bind_capture(int unit) {
  Unit u;
  u.name = "capture";
  u.capture = std::make_unique<std::ostringstream>();
  u.out = u.capture.get();
  table().units[unit] = std::move(u);
}

std::string unit_captured(int unit) {
  Unit* u = find(unit);
  return u && u->capture ? u->capture->str() : std::string();
}

void unit_clear_capture(int unit) {
  Unit* u = find(unit);
  if (u && u->capture) u->capture->str("");
}

void units_close_all() {
  std::vector<int> open;
  for (auto& [n, u] : table().units)
    if (n != 5 && n != 6) open.push_back(n);
  for (int n : open) unit_close(n);
  unit_flush(6);
}

std::error_code console_output_failure() {
  Unit* out = find(6);
  return out && out->console && out->failed ? out->why : std::error_code{};
}

bool unit_line_too_long(int unit) {
  Unit* u = find(unit);
  return u && u->overlong;
}

void process_error_line(const std::string& line) {
  const std::string whole = line + '\n';
  write_whole(2, whole.data(), whole.size());
}
