#include "console/file_open.h"

#include <cctype>
#include <system_error>

#include "console/endpictures.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/severity.h"
#include "console/stop.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

const RoutineId kOpef1{"opef1      ", " 1.1", "2024-05-29"};
const RoutineId kOpef2{padded("opef2", 20), " 5.2", "2023-04-25"};

// The name being tried, in its kFileNameLength characters (more for a
// longer name offered), and the question that asks for it ("<label> file
// name", in 40 characters).
struct Opening {
  std::string label;  // trimmed
  std::string name;
  std::string prompt;
};

Opening start_opening(const std::string& fname, const std::string& label) {
  std::string shown = trimmed(label);
  return {shown, padded_whole(fname, kFileNameLength), padded(shown + " file name", 40)};
}

// The box that tells the user which file is being opened.
void opening_box(const RoutineId& id, const Opening& o) {
  submenuhead(id);
  unit_write_line(iocom.iustdout, " OPENING " + o.label + " FILE");
  menutail();
}

// Asks for the name, the name just tried being the default.
void ask_name(Opening& o) {
  std::string offered = o.name;
  int ierr;
  infilename(o.name, o.prompt, offered, ierr);
}

// Opens the name on the unit; the file name loses its trailing blanks, so
// an all-blank name is an empty one, which never opens. why: the reason of
// a failure.
bool open_name(const Opening& o, int unit, FileStatus status, FileAction action, std::error_code& why) {
  std::string path = o.name.substr(0, o.name.find_last_not_of(' ') + 1);
  return unit_open(unit, path, status, action, why) == IOSTAT_OK;
}

// The lines that say which file failed to open on which unit.
void failure_lines(int out, const std::string& what, const Opening& o, int unit) {
  unit_write_line(out, what + o.label + " FILE");
  unit_write_line(out, " File name = " + o.name);
  unit_write_line(out, " for unit = " + fmt_i(unit, 4));
}

// The line of a retry frame that says why the file did not open, in the
// system's words ("==> FILE EXISTS", "==> PERMISSION DENIED"): a name
// that is refused again and again tells the user what to change.
void reason_line(int out, const std::error_code& why) {
  std::string reason = why.message();
  for (char& c : reason) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  unit_write_line(out, " ==> " + reason);
}

}  // namespace

void opef1(std::string& fname, const std::string& label, int unit, const std::string& status,
           const std::string& action, int mode, int iseverity, int& ierr) {
  Opening o = start_opening(fname, label);
  int out = iocom.iuerrout;
  // Status and action words that mean nothing make the open fail.
  FileStatus s;
  FileAction a;
  const bool words = parse_file_status(status, s) && parse_file_action(action, a);
  for (;;) {
    ierr = 0;
    if (mode != 7) opening_box(kOpef1, o);
    if (mode == 0) ask_name(o);
    std::error_code why = std::make_error_code(std::errc::invalid_argument);
    if (words && open_name(o, unit, s, a, why)) {
      int lbase;
      path2basename(lbase, fname, o.name);
      return;
    }
    ierr = 1;
    if (mode != 0) break;
    warninghead(kOpef1);
    failure_lines(out, " COULD NOT OPEN ", o, unit);
    reason_line(out, why);
    unit_write_line(out, " ===> RETRYING TO OPEN THE FILE");
    warningtail00();
    bool retry = true;
    int ierr_question;
    inlogicdef2(retry, "Retry (1) or proceed without retrying (0)", true, iocom.iuerrin, out, ierr_question);
    if (!retry) break;
  }
  if (iseverity < 0) {
    if (mode == 7) return;
    const std::string rule = " " + std::string(43, '-');
    unit_write_line(out, rule);
    unit_write_line(out, " Could not open " + o.label + " file");
    unit_write_line(out, " => Proceeding");
    unit_write_line(out, rule);
    return;
  }
  errorhead(kOpef1);
  failure_lines(out, " FAILED TO OPEN ", o, unit);
  errortailstop(iseverity);
}

// Old files are read, and read again after a rewind (the data readers),
// so a named pipe is refused; new and unknown ones are written from their
// beginning.
void opef2(std::string& fname, const std::string& label, int unit, const std::string& status, int mode) {
  Opening o = start_opening(fname, label);
  int out = iocom.iustdout;
  FileStatus s = FileStatus::Old;
  const bool word = parse_file_status(status, s);
  const FileAction a = s == FileStatus::Old ? FileAction::ReadAgain : FileAction::Write;
  for (;;) {
    if (mode != 7) opening_box(kOpef2, o);
    if (mode == 0) ask_name(o);
    std::error_code why = std::make_error_code(std::errc::invalid_argument);
    if (word && open_name(o, unit, s, a, why)) {
      int lbase;
      path2basename(lbase, fname, o.name);
      return;
    }
    if (mode != 0) break;
    warninghead(kOpef2);
    failure_lines(out, " COULD NOT OPEN ", o, unit);
    reason_line(out, why);
    unit_write_line(out, " ===> RETRYING");
    warningtail00();
  }
  errorhead(kOpef2);
  failure_lines(out, " COULD NOT OPEN ", o, unit);
  unit_write_line(out, " ===> STOPPING EXECUTION");
  errortail00();
  sorryface();
  stop_run();
}

void path2basename(int& lbase, std::string& basename, const std::string& path) {
  int f, t;
  textlen(f, t, path);
  int from = f;
  if (f != t) {
    for (int k = t - 1; k >= f; --k) {
      if (path[static_cast<std::size_t>(k - 1)] == '/') {
        from = k + 1;
        break;
      }
    }
  }
  lbase = t - from + 1;
  std::string base = lbase > 0 ? path.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(lbase)) : "";
  basename = padded_whole(base, basename.size());
}
