#pragma once
// The unit table: every line the program reads or writes goes through a
// numbered unit. Units 5 and 6 are the console (standard input and output);
// other numbers are files opened by name. Tests bind units to in-memory text.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

// I/O status of a unit operation, as iostat: 0 success, negative end of
// input, positive an error.
constexpr int IOSTAT_OK = 0;
constexpr int IOSTAT_END = -1;
constexpr int IOSTAT_ERROR = 1;

enum class FileStatus { Old, New, Unknown };
// ReadAgain: read, and read again from the beginning after a rewind, as
// the data readers do.
enum class FileAction { Read, Write, ReadWrite, ReadAgain };

// Connects a file to a unit. Old: the file must exist; New: it must not;
// Unknown: either. Write without Read truncates the file. A unit already
// connected is closed first. Returns an iostat; when the open fails, why
// holds the system's reason (the file exists for New, it does not for Old,
// it is a folder, permission is denied, ...). A character or block device
// is not opened to be read ("Not a regular file"): it may hand out bytes
// without end. A named pipe is, as a way to feed the program on purpose,
// but not to be read again (ReadAgain): its lines are gone once read. The
// waits of a named pipe for its other end end when the run is interrupted
// (console/interruption.h).
int unit_open(int unit, const std::string& path, FileStatus status, FileAction action, std::error_code& why);
int unit_open(int unit, const std::string& path, FileStatus status, FileAction action);
// Parses the status and action words of the dialogue ("old", "new",
// "unknown"; "read", "write", "readwrite"); an unknown word gives false.
// No word gives ReadAgain.
bool parse_file_status(const std::string& word, FileStatus& status);
bool parse_file_action(const std::string& word, FileAction& action);

// Writes out what the unit holds and disconnects it. Returns an iostat: an
// error when a write on the unit, or this last one, failed.
int unit_close(int unit);
bool unit_connected(int unit);
// The name a unit is connected to ("" when not connected, "stdin"/"stdout"
// for the console).
std::string unit_name(int unit);

// The longest line a read takes, its line feed not counted.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

// Reads one line (without its line feed and one trailing carriage return).
// A line longer than kMaxLineBytes (a file without line feeds, a device
// that never ends a line) is a read error after that many bytes, and the
// unit reads nothing more until it is rewound: a read holds a bounded
// amount of memory and always ends.
// Every line held back on any unit is written out first, so that what was
// written before a question is seen before its answer is read. The process
// console reads nothing once its output has failed or the run has been
// interrupted: its input has ended for the run.
int unit_read_line(int unit, std::string& line);
// Whether the unit's last reads met a line longer than kMaxLineBytes.
bool unit_line_too_long(int unit);
// Writes one line (a line feed is added). A unit remembers a failed write
// (a full disk, a file size limit): it writes nothing more and every later
// write returns the error.
int unit_write_line(int unit, const std::string& line);
// Writes out what the unit holds; returns an iostat, an error when this or
// an earlier write on the unit failed.
int unit_flush(int unit);
// The lines written on the unit since it was connected (a line written
// with line feeds inside, as a plot path is, counts once). After a failed
// write on a file, the whole lines that reached the file, as the file
// holds them, or kLinesUnknown when the file cannot tell (a device, a
// pipe).
long unit_lines_written(int unit);
constexpr long kLinesUnknown = -1;
// The unit's file holds preferences only (the page settings): a failed
// write on it is told where it happens and is not listed as incomplete.
void unit_holds_preferences(int unit);
// Holding back: from unit_hold on, the lines written on an output unit are
// kept instead of written, until unit_end_hold writes them out (write true)
// or forgets them, or a read or unit_close writes them out.
void unit_hold(int unit);
// The lines the unit holds back, in order; nullptr when it is not holding.
const std::vector<std::string>* unit_held_lines(int unit);
void unit_end_hold(int unit, bool write);
// Writes the lines one after the other.
void unit_write_lines(int unit, std::initializer_list<const char*> lines);
// Back to the first line of a file or of bound text.
int unit_rewind(int unit);

// --- Output files that failed ---------------------------------------------
// Which file a name led to: its device and its number there. Names that
// differ (log.ps, ./log.ps, sub/../log.ps) can lead to the same file.
struct FileIdentity {
  bool known = false;
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;
};
// A file whose write failed (a full disk, a file size limit) or whose
// closing failed, by the name it was opened with and the system's reason
// of its first failure. The file opened to be written anew, by whatever
// name, leaves the list.
struct IncompleteFile {
  std::string name;
  std::error_code why;
  FileIdentity file{};
};
// The files of the run that failed, in the order they failed.
const std::vector<IncompleteFile>& incomplete_files();

// --- The process console -----------------------------------------------------
// The first failure of the process's standard output (no space left, a
// closed pipe, an I/O error) in the system's terms; empty while it writes.
std::error_code console_output_failure();
// Writes one line on the process's standard error, in one write, so that
// it is there whole or not at all: the last word of a run whose console
// could not carry it.
void process_error_line(const std::string& line);

// --- Binding, for the driver and for tests ---------------------------------
// Restores the start-up table: 5 and 6 on the process console, nothing else.
void units_reset();
// Unit reads the given text (lines separated by '\n').
void unit_bind_text_input(int unit, const std::string& text);
// Unit writes into a buffer that unit_captured returns.
void unit_bind_capture(int unit);
std::string unit_captured(int unit);
// Empties the capture buffer of a unit.
void unit_clear_capture(int unit);
// Closes every unit but the console, writing out what they hold.
void units_close_all();
