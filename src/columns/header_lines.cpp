/*
 * Reads the title and the column names of a data file from their header lines on an open unit.
 * Both routines pass over the lines before the one asked for with skip_lines_before, read that
 * line with list_read, then rewind the unit, so once they have read they leave the file at its
 * first line for the next reader. Status is 0 when the line was read, 1 when the line itself could
 * not be read, and 2 when a line before it failed.
 */
#include <algorithm>
#include <string>

#include "columns/columns.h"
#include "columns/reader_common.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/listread.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

const RoutineId kGetftitle1{"getftitle1 ", " 2.0", "2024-06-08"};
const RoutineId kGetfnamcol{"getfnamcol ", " 2.0", "2024-06-08"};

// Passes over lines 1..line-1; returns the first line that could not be
// read, or 0.
int skip_lines_before(int unit, int line) {
  std::string text;
  for (int i = 1; i < line; ++i)
    if (unit_read_line(unit, text) != IOSTAT_OK) return i;
  return 0;
}

void untouched_line(int out, const std::string& file) {
  write_fmt(out, kMessage, {"INPUT FILE", file, "UNTOUCHED"});
}

void rewound_line(int out, const std::string& file) {
  write_fmt(out, kMessage, {"INPUT FILE", file, "IS REWOUND"});
}

// One line for each name, "Name of column", its number and the name.
void list_names(int out, std::span<std::string> names, int nfcol) {
  for (int n = 1; n <= nfcol; ++n) write_fmt(out, kNumbers, {"Name of column", n, trimmed(item(names, n))});
}

}  // namespace

// Reads the title of the data set from its line of the file, or gives
// "Untitled" when the file has no title line or it cannot be read.
void getftitle1(int& status, std::string& title, const std::string& file, int unit, int ititle, int inter) {
  int out = iocom.iustdout;
  std::string name = trimmed(file);
  status = 0;
  // The default keeps the length of the caller's title, and list_read below takes that length as
  // the width it may fill.
  title = padded("Untitled", title.size());
  // A line number below 1 means there is no title line: the unit is neither read nor rewound, and
  // status stays 0.
  if (ititle < 1) {
    warninghead(kGetftitle1);
    write_fmt(out, kMessage, {"Input file name  :", name});
    write_fmt(out, kNumbers, {"Title line nb =", ititle});
    write_fmt(out, kMessage, {"==> NOT ATTEMPTING TO READ TITLE"});
    write_fmt(out, kMessage, {"Title set to default:", trimmed(title)});
    untouched_line(out, file);
    warningtail00();
    return;
  }
  if (int failed = skip_lines_before(unit, ititle); failed > 0) {
    errorhead(kGetftitle1);
    write_fmt(out, kNumbers, {"READING ERROR WHILE SKIPPING", failed, "th LINE"});
    status = 2;
  } else if (list_read(unit, {ListTarget(title, title.size())}) != IOSTAT_OK) {
    errorhead(kGetftitle1);
    write_fmt(out, kNumbers, {"WHILE TRYING TO READ TITLE IN", ititle, "th LINE"});
    status = 1;
  }
  unit_rewind(unit);
  if (status != 0) {
    write_fmt(out, kMessage, {"==> COULD NOT READ TITLE"});
    write_fmt(out, kMessage, {"IN INPUT FILE:", name});
    write_fmt(out, kMessage, {"==> SETTING title =", trimmed(title)});
    rewound_line(out, file);
    errortail00();
    return;
  }
  // Only even interaction codes show what was read; odd ones stay silent on success.
  if (even_code(inter)) {
    submenuhead(kGetftitle1);
    write_fmt(out, kMessage, {"Input file name:", name});
    write_fmt(out, kMessage, {"Read title from header:", trimmed(title)});
    rewound_line(out, file);
    menutail();
  }
}

// Reads the names of the file columns from the names line of the file;
// a column without a name read keeps its default "File.col." and number.
void getfnamcol(int& status, std::span<std::string> NAMFCOL, int nmax, int nfcol, const std::string& file, int unit,
                int iheader, int ilist) {
  int out = iocom.iustdout;
  std::string name = trimmed(file);
  status = 0;
  // Only the first nmax names can be used, and a negative nmax leaves none; item then refuses any
  // column number past that limit.
  std::span<std::string> names = NAMFCOL.first(static_cast<std::size_t>(std::max(nmax, 0)));
  // The defaults are set before anything is read, so the warning path and a failure while skipping
  // lines both leave these names in place.
  for (int n = 1; n <= nfcol; ++n) {
    std::string& slot = item(names, n);
    slot = padded(numbered_name("File.col.", n), slot.size());
  }
  if (iheader < 1) {
    warninghead(kGetfnamcol);
    write_fmt(out, kMessage, {"Input file name  :", name});
    write_fmt(out, kNumbers, {"Column headers line nb =", iheader});
    write_fmt(out, kMessage, {"==> NOT ATTEMPTING TO READ HEADERS"});
    write_fmt(out, kMessage, {"==> Headers set to defaults:"});
    if (ilist == 0) list_names(out, names, nfcol);
    warningtail00();
    return;
  }
  if (int failed = skip_lines_before(unit, iheader); failed > 0) {
    errorhead(kGetfnamcol);
    write_fmt(out, kNumbers, {"WHILE SKIPPING", failed, "th LINE"});
    status = 2;
  } else {
    ListTargets targets;
    // Each name is read into its own slot, in column order, with the slot's length as its width.
    for (int n = 1; n <= nfcol; ++n) targets.emplace_back(item(names, n), item(names, n).size());
    if (list_read(unit, targets) != IOSTAT_OK) {
      errorhead(kGetfnamcol);
      write_fmt(out, kNumbers, {"WHILE TRYING TO READ HEADERS IN", iheader, "th LINE"});
      status = 1;
    }
  }
  unit_rewind(unit);
  if (status != 0) {
    write_fmt(out, kMessage, {"IN FILE:", name});
    rewound_line(out, file);
    errortail00();
    return;
  }
  // Unlike getftitle1, this frame is shown on every success; ilist only decides whether the names
  // are listed in it.
  submenuhead(kGetfnamcol);
  if (ilist == 0) {
    write_fmt(out, kMessage, {"Input file name  :", name});
    list_names(out, names, nfcol);
  }
  rewound_line(out, file);
  menutail();
}
