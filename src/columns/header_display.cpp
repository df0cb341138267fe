#include <algorithm>
#include <string>
#include <vector>

#include "columns/columns.h"
#include "columns/reader_common.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

const RoutineId kShowfhead1{"showfhead1 ", " 4.0", "2024-06-08"};

// The longest part of a line the display reads, and the piece of it shown
// on one console line.
constexpr std::size_t kShownLine = 400;
constexpr std::size_t kPiece = 100;

// The marks of line i under the layout: one, or two when the title and
// the names share the line.
std::vector<const char*> line_marks(int i, int iskip, int ititle, int iheader) {
  if (i > iskip) return {"= Data ===================="};
  std::vector<const char*> marks;
  if (i == ititle) marks.push_back("= Header: Title ===========");
  if (i == iheader) marks.push_back("= Header: Column names ====");
  if (marks.empty()) marks.push_back("= Header to skip ==========");
  return marks;
}

// A line up to its last non-blank character, in pieces of 100 characters;
// an all-blank line shows as four blank pieces.
void show_line(int out, const std::string& line) {
  std::string text = padded(line, kShownLine);
  int first = 0, last = 0;
  textlen(first, last, text);
  for (std::size_t at = 0; at < static_cast<std::size_t>(last); at += kPiece)
    write_fmt(out, kMessage, {text.substr(at, std::min(kPiece, static_cast<std::size_t>(last) - at))});
}

void rewound_line(int out, const std::string& name) {
  write_fmt(out, kMessage, {"==> FILE", name, "IS REWOUND"});
}

}  // namespace

// Shows the first lines of the file, each after the mark of the role the
// layout gives it (header line to skip, title, column names, data).
void showfhead1(int& status, const std::string& file, int unit, int ndisp, int iskip, int ititle, int iheader) {
  status = 0;
  int out = iocom.iustdout;
  std::string name = trimmed(file);
  submenuhead(kShowfhead1);
  write_fmt(out, kMessage, {"         DISPLAYING FILE HEADER            "});
  write_fmt(out, kMessage, {"OF FILE:", name});
  write_fmt(out, kMessage, {std::string(43, '-')});
  for (int i = 1; i <= ndisp; ++i) {
    for (const char* mark : line_marks(i, iskip, ititle, iheader)) write_fmt(out, kNumbers, {"==>Line nb:", i, mark});
    std::string line;
    int st = unit_read_line(unit, line);
    if (st != IOSTAT_OK) {
      if (st == IOSTAT_END) {
        warninghead(kShowfhead1);
        write_fmt(out, kMessage, {"REACHED END OF FILE"});
        write_fmt(out, kMessage, {"IN FILE:", name});
        write_fmt(out, kNumbers, {"WHILE READING", i, "th LINE"});
      } else {
        errorhead(kShowfhead1);
        write_fmt(out, kNumbers, {"WHILE READING", i, "th LINE"});
        write_fmt(out, kMessage, {"IN FILE:", name});
      }
      unit_rewind(unit);
      rewound_line(out, name);
      status = 1;
      if (st == IOSTAT_END) warningtail00();
      else errortail00();
      return;
    }
    show_line(out, line);
  }
  write_fmt(out, kMessage, {std::string(43, '=')});
  unit_rewind(unit);
  rewound_line(out, name);
  menutail();
}
