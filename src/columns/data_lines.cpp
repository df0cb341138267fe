/*
 * Reads the data lines of a column file that is already open into the caller's array, following
 * the variable-to-column map stored in readrealsetup. getfreal first clamps array columns that lie
 * beyond the array. It then reads the title, which also rewinds the file, and skips the header
 * lines. After that it reads one record at a time until the file ends or the array is full. It
 * records the first data line whose value count differs from a record's, which last_data_line_fit
 * returns afterwards.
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

// Reset at the start of each getfreal call, so it only describes the latest read.
DataLineFit data_line_fit;

const RoutineId kGetfreal{"getfreal   ", " 6.0", "2024-06-08"};
constexpr const char* kCounts = "(3(1x,a,1x,i5))";

// Ends a failed read: names the file, rewinds it so that the caller can try
// it again, and closes the error frame.
void read_error_ending(int& ierr, const std::string& name, int unit) {
  // Leaves nline as the caller had it; the lines already copied into the array stay there.
  int out = iocom.iustdout;
  write_fmt(out, kMessage, {"IN FILE:", name});
  ierr = 1;
  unit_rewind(unit);
  write_fmt(out, kMessage, {"input file", name, "rewound"});
  errortail00();
}

// The report of a completed read: in full for an even code, one line for
// an odd one.
void read_summary(const std::string& name, const std::string& title, int nline, int ncol, ColumnArray RDAT,
                  int inter) {
  int out = iocom.iustdout;
  int nvar = readrealsetup.nvar;
  submenuhead(kGetfreal);
  if (even_code(inter)) {
    write_fmt(out, kMessage, {"Input file name:", name});
    write_fmt(out, kMessage, {"Title:", trimmed(title)});
    write_fmt(out, kMessage, {"    Number of variable status"});
    write_fmt(out, kNumbers, {"Could read up to:", kRecordVariables});
    write_fmt(out, kNumbers, {"Actually read   :", nvar});
    write_fmt(out, kMessage, {"        Array status             "});
    write_fmt(out, kCounts, {"Could read up to:", RDAT.mxline, "lines"});
    write_fmt(out, kCounts, {"Actually read   :", nline, "lines"});
    write_fmt(out, kNumbers, {"Can use up to   :", RDAT.mxcol, "columns"});
    write_fmt(out, kNumbers, {"Actually used   :", ncol, "columns"});
  } else {
    write_fmt(out, "(1x,a,1x,i3,1x,a,1x,i5,1x,a)", {"Stored", nvar, "variables and", nline, "lines"});
  }
  write_fmt(out, kMessage, {"input file", name, "closed"});
  menutail();
}

}  // namespace

// Reads the data lines of the open file: line i of the data goes to line i
// of the array, the value of each variable's file column to the variable's
// array column, until the file ends or the array is full.
void getfreal(int& ierr, int& nline, int& ncol, ColumnArray RDAT, const std::string& file, int unit, int inter) {
  ReadRealSetup& rs = readrealsetup;
  int out = iocom.iustdout;
  std::string name = trimmed(file);
  ierr = 0;
  ncol = 0;
  data_line_fit = DataLineFit{0, 0, rs.nfcol};

  // A column past the array is clamped to mxcol rather than rejected, so reading goes on with ierr
  // 2 and the user is sent back to the settings.
  for (int k = 1; k <= rs.nvar; ++k) {
    if (rs.JCOL(k) > RDAT.mxcol) {
      errorhead(kGetfreal);
      write_fmt(out, kNumbers, {"         variable nb   =", k});
      write_fmt(out, kNumbers, {"array col nb to fill   =", rs.JCOL(k)});
      write_fmt(out, kNumbers, {"max array col nb       =", RDAT.mxcol});
      rs.JCOL(k) = RDAT.mxcol;
      write_fmt(out, kNumbers, {"==> RESET array col nb =", rs.JCOL(k)});
      write_fmt(out, kMessage, {"==> NEED TO GO BACK TO SETTINGS"});
      write_fmt(out, kMessage, {"==> AND READ THE FILE AGAIN"});
      errortail00();
      ierr = 2;
    }
    ncol = std::max(ncol, rs.JCOL(k));
  }

  std::string title(50, ' ');
  int title_status = 0;
  getftitle1(title_status, title, file, unit, rs.ititle, 0);

  std::string skipped;
  for (int j = 1; j <= rs.iskip; ++j) {
    if (unit_read_line(unit, skipped) != IOSTAT_OK) {
      errorhead(kGetfreal);
      write_fmt(out, kNumbers, {"WHILE READING", j, "th HEADER LINE"});
      read_error_ending(ierr, name, unit);
      return;
    }
  }

  ListTargets values;
  // Each record's nfcol values go into RR through these targets, and the loop below copies them
  // from RR.
  for (int n = 1; n <= rs.nfcol; ++n) values.emplace_back(rs.RR(n));
  int line_number = rs.iskip;
  auto next_line = [&](std::string& line) {
    const int st = unit_read_line(unit, line);
    if (st == IOSTAT_OK) ++line_number;
    return st;
  };
  int stored = 0;
  while (stored < RDAT.mxline) {
    const int before = line_number;
    ListLineFit fit;
    int st = list_read_lines(next_line, values, data_line_fit.line == 0 ? &fit : nullptr);
    if (fit.line > 0) {
      data_line_fit.line = before + fit.line;
      data_line_fit.values = fit.values;
    }
    // A negative status is the end of the file and ends the read normally. A positive status is an
    // unreadable record.
    if (st < 0) break;
    if (st > 0) {
      errorhead(kGetfreal);
      write_fmt(out, kCounts, {"WHILE READING", stored + 1, "th DATA LINE"});
      read_error_ending(ierr, name, unit);
      return;
    }
    ++stored;
    for (int k = 1; k <= rs.nvar; ++k) RDAT(stored, rs.JCOL(k)) = rs.RR(rs.JFCOL(k));
  }
  // This also fires when the file ends exactly at the array's last line, which is why the message
  // only says "may".
  if (stored == RDAT.mxline) {
    warninghead(kGetfreal);
    write_fmt(out, kMessage, {"The array size has been reached"});
    write_fmt(out, kMessage, {"==> the data may not have been fully read"});
    warningtail00();
  }

  nline = stored;
  unit_close(unit);
  read_summary(name, title, nline, ncol, RDAT, inter);
}

DataLineFit last_data_line_fit() { return data_line_fit; }
