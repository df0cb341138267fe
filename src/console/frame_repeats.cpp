// Repeated frames within a command: the first is shown and waited for, the
// others are counted, and the command ends with one line per kind counted.
#include "console/frame_repeats.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

// One kind of frame met in a command: its routine and the words of its
// first line that are not numbers.
struct FrameKind {
  std::string routine;
  std::string message;
  std::string cause;   // what its count line quotes
  bool shown = false;  // shown since the last answer
  long more = 0;       // frames counted instead of shown
};

struct CommandFrames {
  std::vector<FrameKind> kinds;
};

// The commands under way, innermost last, the frames of the command file
// that runs (iocom.lcmdfopen), and the frame held back, if any: the console
// output unit holds its lines until the tail decides, or until a read lets
// them out.
struct FrameRepeats {
  std::vector<CommandFrames> commands;
  CommandFrames file_run;  // the kinds its commands showed, and their repeats in later commands
  int unit = 0;  // the unit of the last frame held back
  std::string routine;
  std::size_t head_lines = 0;
  std::size_t cause_line = 0;  // the line of its body that states its cause, from 1; 0: none named
};

FrameRepeats& frame_repeats() {
  static FrameRepeats repeats;
  return repeats;
}

// A word that a number edit writes: a value, or the asterisks of a value
// too wide for its field.
bool is_number(std::string_view word) {
  if (word.find_first_not_of('*') == std::string_view::npos) return true;
  if (word.front() == '+') word.remove_prefix(1);
  float value;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec != std::errc::invalid_argument && end == word.data() + word.size();
}

// The words of a line, or those that are not numbers, one blank apart.
std::string words_of(const std::string& line, bool numbers) {
  std::string words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
    std::size_t end = std::min(line.find(' ', at), line.size());
    std::string_view word(line.data() + at, end - at);
    if (numbers || !is_number(word)) {
      if (!words.empty()) words += ' ';
      words += word;
    }
    at = end;
  }
  return words;
}

// Ends the holding of the frame held back, if any: written out, or forgotten.
void end_hold(bool write) { unit_end_hold(frame_repeats().unit, write); }

// One line for each kind of frame counted instead of shown.
void count_lines(const CommandFrames& frames) {
  for (const FrameKind& kind : frames.kinds) {
    if (kind.more == 0) continue;
    unit_write_line(iocom.iuerrout, " ==> " + trimmed(fmt_i(kind.more, 20)) + " more: " + kind.cause + " (" +
                                        kind.routine + ")");
  }
}

}  // namespace

void frame_hold(const std::string& routine, std::size_t head_lines) {
  FrameRepeats& r = frame_repeats();
  end_hold(true);
  // Frames are held back only while they reach the console in one piece.
  if (r.commands.empty() || iocom.iuerrout != iocom.iustdout) return;
  unit_hold(iocom.iuerrout);
  r.unit = iocom.iuerrout;
  r.routine = trimmed(routine);
  r.head_lines = head_lines;
  r.cause_line = 0;
}

void frame_cause(std::size_t line) { frame_repeats().cause_line = line; }

bool frame_repeated() {
  FrameRepeats& r = frame_repeats();
  const std::vector<std::string>* held = unit_held_lines(r.unit);
  if (!held) return false;
  auto line = [&](std::size_t k) { return r.head_lines + k <= held->size() ? (*held)[r.head_lines + k - 1] : ""; };
  const std::string message = words_of(line(1), false);
  auto same = [&](const FrameKind& k) { return k.routine == r.routine && k.message == message; };
  std::vector<FrameKind>& kinds = r.commands.back().kinds;
  auto kind = std::find_if(kinds.begin(), kinds.end(), same);
  std::vector<FrameKind>& file_kinds = r.file_run.kinds;
  auto in_file = std::find_if(file_kinds.begin(), file_kinds.end(), same);
  if (kind == kinds.end()) {
    // A frame that an earlier command of the running command file showed
    // is counted for the file: its lines may bring the same frame up in
    // every pass of a menu.
    if (iocom.lcmdfopen && in_file != file_kinds.end() && in_file->shown) {
      ++in_file->more;
      end_hold(false);
      return true;
    }
    const std::string cause = r.cause_line > 0 ? words_of(line(r.cause_line), true) : "";
    kind = kinds.insert(kinds.end(), FrameKind{r.routine, message, cause.empty() ? message : cause});
  }
  const bool repeated = kind->shown;
  kind->shown = true;
  if (repeated) ++kind->more;
  if (!repeated && iocom.lcmdfopen) {
    if (in_file == file_kinds.end()) in_file = file_kinds.insert(file_kinds.end(), FrameKind{*kind});
    in_file->shown = true;
  }
  end_hold(!repeated);
  return repeated;
}

void frame_answer_read() {
  FrameRepeats& r = frame_repeats();
  for (CommandFrames& command : r.commands)
    for (FrameKind& kind : command.kinds) kind.shown = false;
  for (FrameKind& kind : r.file_run.kinds) kind.shown = false;
}

void frame_file_run_end() {
  FrameRepeats& r = frame_repeats();
  if (r.file_run.kinds.empty()) return;
  end_hold(true);
  count_lines(r.file_run);
  r.file_run = CommandFrames{};
}

void frame_show_now() { end_hold(true); }

CommandScope::CommandScope() {
  end_hold(true);
  frame_repeats().commands.emplace_back();
}

CommandScope::~CommandScope() {
  FrameRepeats& r = frame_repeats();
  end_hold(true);
  count_lines(r.commands.back());
  r.commands.pop_back();
}
