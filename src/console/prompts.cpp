/*
 * Holds the single-value questions. The number prompts fill a NumberQuestion and hand the whole
 * question loop to ask_number. The text prompts with a default share ask_text, which only
 * infilename runs in refusing mode. inchar1 and inlogicdef run their own loops. Every routine
 * re-asks when read_answer_line fails, writes the accepted value back only once it is accepted,
 * and reads its units and output level from iocom.
 */
#include "console/prompts.h"

#include <algorithm>

#include "console/answer_input.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompt_steps.h"
#include "console/textlen.h"
#include "console/units.h"
#include "console/yes_no.h"

namespace {

const RoutineId kInchar1{"inchar1    ", " 1.5", "2024-02-05"};
const RoutineId kInchardef{"inchardef  ", " 1.5", "2024-02-05"};
const RoutineId kIninteg1{"ininteg1   ", " 1.2", "2024-02-05"};
const RoutineId kInintegdef{"inintegdef ", " 1.4", "2024-02-05"};
const RoutineId kInlogicdef{"inlogicdef ", " 1.4", "2024-02-05"};
const RoutineId kInrealdef{"inrealdef  ", " 1.3", "2024-02-05"};

// The characters a text answer keeps.
constexpr std::size_t kTextAnswerLength = 80;

// The echo of a text answer, in all its characters.
void echo_text(const std::string& answer) {
  write_fmt(iocom.iustdout, "(5(1x,a))", {"New value =", answer});
}

// The characters of a typed name, the blanks after it not counted.
std::size_t name_length(const std::string& line) {
  // Example: "ab  " gives 2, and an all-blank or empty line gives 0.
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? 0 : last + 1;
}

// The question of a text with a default. The answer line is read into
// room characters: a longer line is cut there, or, for a file name
// (refuse_longer), refused with an error frame that says the limit and
// asked again, so that a name is opened only as it was typed. A name is
// measured without the blanks that follow it, which are no part of it.
void ask_text(std::string& answer, const std::string& prompt, const std::string& cdefault, std::size_t room,
              bool refuse_longer) {
  int out = iocom.iustdout;
  // The answer's size on entry is its length; every branch below pads or cuts to it.
  std::size_t length = answer.size();
  std::string shown = trimmed(prompt);
  for (;;) {
    prompt_dots();
    prompt_question(shown);
    prompt_default_hint(trimmed(cdefault));
    std::string line;
    // A false return from read_answer_line restarts the question from the dotted line.
    if (!read_answer_line(iocom.iustdin, line, kInchardef)) continue;
    // Padding to at least one character means buffer[0] exists even for room 0, and an empty line
    // becomes blanks, so takes_default picks the default.
    std::string buffer = padded(line, std::max(room, std::size_t{1}));
    if (takes_default(buffer)) {
      write_fmt(out, "(1x,a,1x,i3,1x,a)",
                {"ichar =", static_cast<int>(static_cast<unsigned char>(buffer[0])), "=> use default value"});
      // The default is fitted to the answer's length, not to room.
      answer = padded(cdefault, length);
    } else if (refuse_longer && name_length(line) > room) {
      errorhead(kInchardef);
      write_fmt(out, "(1x,a,1x,i8,1x,a)", {"file name of", static_cast<int>(name_length(line)), "characters"});
      write_fmt(out, "(1x,a,1x,i8,1x,a)", {"a file name holds at most", static_cast<int>(room), "characters"});
      write_fmt(out, "(5(1x,a))", {"==> ASKING AGAIN"});
      errortail00();
      continue;
    } else {
      // The line is cut to room first and then fitted to the answer's length. With room 80 and an
      // answer of 100 characters, line characters from 81 on are lost and the answer ends in
      // blanks.
      answer = padded(buffer, length);
    }
    echo_text(answer);
    prompt_dots();
    return;
  }
}

}  // namespace

void ininteg1(int& answer, const std::string& prompt, int& ierr) {
  ierr = 0;
  // With no fallback, ask_number passes over blank lines instead of taking a default.
  answer = ask_number<int>({.id = kIninteg1, .prompt = prompt, .edit = "i12"});
}

void inintegdef(int& answer, const std::string& prompt, int idefault, int& ierr) {
  ierr = 0;
  answer = ask_number<int>({.id = kInintegdef,
                            .prompt = prompt,
                            .edit = "i12",
                            .fallback = idefault,
                            .default_field = fmt_i(idefault, 12)});
}

void inrealdef(float& answer, const std::string& prompt, float rdefault, int& ierr) {
  ierr = 0;
  answer = ask_number<float>({.id = kInrealdef,
                              .prompt = prompt,
                              .edit = "g12.6",
                              .fallback = rdefault,
                              .default_field = fmt_g(rdefault, 12, 6)});
}

void inchar1(std::string& answer, const std::string& prompt, int& ierr) {
  ierr = 0;
  // There is no default here, so an empty line is accepted and gives an answer of blanks at the
  // entry length.
  std::size_t length = answer.size();
  std::string shown = trimmed(prompt);
  for (;;) {
    prompt_dots();
    prompt_question(shown);
    std::string line;
    if (!read_answer_line(iocom.iustdin, line, kInchar1)) continue;
    answer = padded(line, length);
    echo_text(answer);
    prompt_dots();
    return;
  }
}

void inchardef(std::string& answer, const std::string& prompt, const std::string& cdefault, int& ierr) {
  ierr = 0;
  ask_text(answer, prompt, cdefault, kTextAnswerLength, false);
}

void infilename(std::string& answer, const std::string& prompt, const std::string& cdefault, int& ierr) {
  ierr = 0;
  ask_text(answer, prompt, cdefault, kFileNameLength, true);
}

void inlogicdef(bool& answer, const std::string& prompt, bool ldefault, int& ierr) {
  ierr = 0;
  int out = iocom.iustdout;
  std::string shown = trimmed(prompt);
  for (;;) {
    prompt_dots();
    write_fmt(out, "(5(1x,a))", {shown, "?"});
    if (iocom.LWITO(2)) {
      write_fmt(out, "(5(1x,a))", {"Enter (0/1)(n/y)(N/Y) to answer"});
      write_fmt(out, "(5(1x,a))", {"or return for default value or h for help"});
      write_fmt(out, "(5(1x,a))", {"Default =", yes_no_word(ldefault)});
    }
    std::string line;
    if (!read_answer_line(iocom.iustdin, line, kInlogicdef)) continue;
    // An empty line is classified as a blank first character would be.
    char first = line.empty() ? ' ' : line[0];
    switch (yes_no_answer(first)) {
      case YesNoAnswer::Yes: answer = true; break;
      case YesNoAnswer::No: answer = false; break;
      case YesNoAnswer::Default: answer = ldefault; break;
      // Help shows the table and asks again without an error frame, and answer stays as it was.
      case YesNoAnswer::Help: yes_no_help(kInlogicdef, out); continue;
      case YesNoAnswer::Incorrect:
        errorhead(kInlogicdef);
        write_fmt(out, "(5(1x,a))", {"incorrect answer:", std::string(1, first)});
        write_fmt(out, "(5(1x,a))", {"==> ASKING AGAIN"});
        errortail00();
        // After the error frame, the help table follows before the question is asked again.
        yes_no_help(kInlogicdef, out);
        continue;
    }
    write_fmt(out, "(5(1x,a))", {"New value = ", yes_no_word(answer)});
    prompt_dots();
    return;
  }
}
