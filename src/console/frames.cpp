#include "console/frames.h"

#include "console/format.h"
#include "console/frame_repeats.h"
#include "console/iocom.h"
#include "console/restrict_warning.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

std::string rule(char c) { return " " + std::string(50, c); }

// The routine name in 13 columns: right-justified when shorter, its first 13
// characters when longer.
std::string name_field(const std::string& name) {
  if (name.size() >= 13) return name.substr(0, 13);
  return std::string(13 - name.size(), ' ') + name;
}

// "v" and the trimmed version, right-justified in 5 columns or cut to 5.
std::string version_field(const std::string& version) {
  std::string v = "v" + trimmed(version);
  if (v.back() == ' ') v.pop_back();  // an all-blank version shows as "v" alone
  if (v.size() >= 5) return v.substr(0, 5);
  return std::string(5 - v.size(), ' ') + v;
}

std::string date_field(const std::string& date) {
  if (date.size() >= 10) return date.substr(0, 10);
  return std::string(10 - date.size(), ' ') + date;
}

void menuhead(const std::string& heading, const std::string& version, const std::string& date) {
  int out = iocom.iustdout;
  unit_write_line(out, rule('@'));
  // GCC 12 wrongly warns of an overlap here (see console/restrict_warning.h).
  BEGIN_NO_WRONG_RESTRICT_WARNING
  unit_write_line(out, " " + padded(heading, 33) + " " + version_field(version) + " " + date_field(date));
  END_NO_WRONG_RESTRICT_WARNING
  unit_write_line(out, " @" + std::string(49, '='));
}

// The head of an error or warning frame, held back while a command runs.
void frame_head(const std::string& name, std::initializer_list<std::string> lines) {
  frame_hold(name, lines.size());
  for (const std::string& line : lines) unit_write_line(iocom.iuerrout, line);
}

void frame_tail(char c, bool wait) {
  if (frame_repeated()) return;
  if (wait && iocom.lpause) frame_pause();
  unit_write_line(iocom.iuerrout, rule(c));
}

}  // namespace

// A keyboard that has ended or fails to read counts as Return: a read error
// on the console does not go away by asking again.
void frame_pause() {
  unit_write_line(iocom.iuerrout, iocom.lcmdfopen ? " ===> HIT RETURN TO RESUME COMMANDS"
                                                  : " ===> HIT RETURN TO CONTINUE");
  std::string answer;
  unit_read_line(iocom.iuerrin, answer);
}

void errorhead(const std::string& name, const std::string&, const std::string&) {
  const std::string framed = " ***" + std::string(44, ' ') + "***";
  frame_head(name, {rule('*'), rule('*'), framed,
                    " ***" + std::string(10, ' ') + "subroutine " + name_field(name) + std::string(10, ' ') + "***",
                    framed, " ***" + std::string(19, ' ') + "ERROR " + std::string(19, ' ') + "***", framed,
                    rule('*'), rule('*')});
}

void warninghead(const std::string& name, const std::string&, const std::string&) {
  frame_head(name, {rule('/'),
                    " ///" + std::string(10, ' ') + "subroutine " + name_field(name) + std::string(10, ' ') + "///",
                    " ///" + std::string(18, ' ') + "WARNING " + std::string(18, ' ') + "///", rule('/')});
}

void errortail00() { frame_tail('*', true); }

void warningtail00() { frame_tail('/', true); }

void warningtail_nowait() { frame_tail('/', false); }

void mainmenuhead(const std::string& name, const std::string& version, const std::string& date) {
  menuhead("@ main program " + name, version, date);
}

void submenuhead(const std::string& name, const std::string& version, const std::string& date) {
  menuhead("@ subroutine " + name, version, date);
}

void menutail() { unit_write_line(iocom.iustdout, rule('@')); }
