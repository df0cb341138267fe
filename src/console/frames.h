#pragma once
// Message frames: an error frame framed with "*" and a warning frame framed
// with "/", both on the error output unit, and a menu frame framed with "@"
// on the standard output unit. A frame is its head, the caller's own lines,
// then its tail.
#include <cstddef>
#include <string>

// The identity a routine shows in its frames: name, version, date, each
// with the length the routine declares (trailing blanks count).
struct RoutineId {
  std::string name;
  std::string version;
  std::string date;
};

void errorhead(const std::string& name, const std::string& version, const std::string& date);
void warninghead(const std::string& name, const std::string& version, const std::string& date);
// Pause (when lpause is set), then the closing rule of "*".
void errortail00();
// Pause (when lpause is set), then the closing rule of "/".
void warningtail00();
// The closing rule of "/" without a pause: for a warning that only informs,
// so that an answer file or a command file keeps its step whether or not
// the warning comes up.
void warningtail_nowait();
void mainmenuhead(const std::string& name, const std::string& version, const std::string& date);
void submenuhead(const std::string& name, const std::string& version, const std::string& date);
void menutail();

inline void errorhead(const RoutineId& id) { errorhead(id.name, id.version, id.date); }
inline void warninghead(const RoutineId& id) { warninghead(id.name, id.version, id.date); }
inline void submenuhead(const RoutineId& id) { submenuhead(id.name, id.version, id.date); }

// One command of a menu, from the choice of the command to the menu shown
// again (in the main menu, from its question on); the main program also
// opens one for its start-up. Within it, an error or warning frame that
// repeats one shown since the last answer typed at the keyboard (the lines
// of a command file are not typed answers) is counted instead of shown and
// waited for: the same routine and the same first line, whatever numbers
// that line holds. When the command ends, one line for each kind of frame
// counted says how many more there were. A frame that ends in a question
// or stops the run is always shown. Scopes nest: a command of a sub-menu
// counts its own frames.
class CommandScope {
 public:
  CommandScope();
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;
};

// An answer has been typed at the keyboard: every frame is shown again once.
void frame_answer_read();
// While a command file runs, a frame that one of its commands showed is
// counted instead of shown in every later command (a file of lines that
// are no answers brings the same frame up in every pass of the menu). The
// command file ends (or the run ends while it is open): one line for each
// kind of frame so counted says how many more there were.
void frame_file_run_end();
// A frame closes by a question or a stop: it is shown, whatever came before.
void frame_show_now();
// Between its head and its tail, a frame whose first line only labels a
// number names the line of its body (from 1) that states its cause: the
// count line of its repeats quotes that line, numbers and all.
void frame_cause(std::size_t line);

// The pause of the error and warning tails: the pause line, then one line
// read at the keyboard (the error input unit). The end of keyboard input
// counts as Return.
void frame_pause();
