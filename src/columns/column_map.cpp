#include <algorithm>
#include <array>
#include <string>

#include "columns/columns.h"
#include "columns/reader_common.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

const RoutineId kScol2var2{"scol2var2  ", " 4.0", "2024-06-08"};
constexpr int kMaxFileColumn = 99;
const std::string kRule43(43, '-');
constexpr const char* kTableRow = "(1x,3('|',i2,'|',a10),'|',i2)";

// The caller's variables: array column, file column and name of each.
struct Variables {
  std::span<int> JCOLA;
  std::span<int> JFCOLA;
  std::span<std::string> NAMVARA;

  // Variable k reads file column k into array column k, as far as there
  // are such columns, and is called "Variable." and its number.
  void set_default(int k, int mxcol) const {
    item(JFCOLA, k) = std::min(k, kMaxFileColumn);
    item(JCOLA, k) = std::min(k, mxcol);
    std::string& name = item(NAMVARA, k);
    name = padded(numbered_name("Variable.", k), name.size());
  }
};

// The four labels of a column warning: the variable, the column it asks
// for, the bound it passes, the column it gets instead.
using ColumnLabels = std::array<const char*, 4>;
const ColumnLabels kFileAbove = {"            variable nb =", "    file col nb to read =", "max file col nb to read =",
                                 "====> RESET file col nb ="};
const ColumnLabels kFileBelow = {"            variable nb =", "    file col nb to read =", "min file col nb to read =",
                                 "====> RESET file col nb ="};
const ColumnLabels kArrayAbove = {"               variable nb =", "    array col nb to store  =",
                                  "max array col nb available =", "====> RESET array col nb   ="};
const ColumnLabels kArrayBelow = {"               variable nb =", "    array col nb to store  =",
                                  "min array col nb available =", "====> RESET array col nb   ="};

// Replaces a column outside its range, with a warning frame.
void reset_column(int& column, int reset, const ColumnLabels& labels, int k, int bound) {
  int out = iocom.iuerrout;
  warninghead(kScol2var2);
  write_fmt(out, kNumbers, {labels[0], k});
  write_fmt(out, kNumbers, {labels[1], column});
  write_fmt(out, kNumbers, {labels[2], bound});
  column = reset;
  write_fmt(out, kNumbers, {labels[3], column});
  warningtail00();
}

// Puts each variable's file and array columns inside their ranges and
// returns the largest of each: a file column above 99 reads column 1, an
// array column above the array its last column, a column below 1 column 1.
void check_columns(const Variables& v, int nvar, int mxcol, int& nfcol, int& ncol) {
  nfcol = 0;
  for (int k = 1; k <= nvar; ++k) {
    int& column = item(v.JFCOLA, k);
    if (column > kMaxFileColumn) reset_column(column, 1, kFileAbove, k, kMaxFileColumn);
    else if (column < 1) reset_column(column, 1, kFileBelow, k, 1);
    nfcol = std::max(nfcol, column);
  }
  ncol = 0;
  for (int k = 1; k <= nvar; ++k) {
    int& column = item(v.JCOLA, k);
    if (column > mxcol) reset_column(column, mxcol, kArrayAbove, k, mxcol);
    else if (column < 1) reset_column(column, 1, kArrayBelow, k, 1);
    ncol = std::max(ncol, column);
  }
}

// The names of the file columns in use, from the names line of the open
// file or by default; false when the file's line could not be read.
bool read_file_column_names(const std::string& file, int unit, bool open, int inter) {
  ReadRealSetup& rs = readrealsetup;
  std::span<std::string> names(rs.NAMFCOL.v);
  bool read = false, readable = true;
  if (open) {
    int status = 0;
    getfnamcol(status, names, kMaxFileColumn, rs.nfcol, file, unit, rs.iheader, 0);
    read = status == 0;
    if (!read) {
      errorhead(kScol2var2);
      write_fmt(iocom.iuerrout, kMessage, {"COULD NOT READ COLUMN HEADERS"});
      write_fmt(iocom.iuerrout, kMessage, {"IN FILE:", trimmed(file)});
      write_fmt(iocom.iuerrout, kMessage, {"===> setting default header"});
      errortail00();
      readable = false;
    }
  } else if (inter == 4 || inter == 5) {
    submenuhead(kScol2var2);
    write_fmt(iocom.iustdout, kMessage, {"Input file not yet open"});
    write_fmt(iocom.iustdout, kMessage, {"===> initializing header"});
  } else {
    warninghead(kScol2var2);
    write_fmt(iocom.iuerrout, kMessage, {"Input file is not opened"});
    write_fmt(iocom.iuerrout, kMessage, {"===> cannot read header"});
    write_fmt(iocom.iuerrout, kMessage, {"===> setting default header"});
    warningtail00();
  }
  if (!read)
    for (int n = 1; n <= rs.nfcol; ++n) item(names, n) = padded(numbered_name("File.col.", n), item(names, n).size());
  return readable;
}

// Every array column gets the name of the file column read into it (the
// later variable's where two share one), or "Nodata." and its number.
void name_array_columns(const Variables& v, int nvar, std::span<std::string> NAMRCOL, int mxcol) {
  for (int j = 1; j <= mxcol; ++j) {
    std::string& name = item(NAMRCOL, j);
    name = padded(numbered_name("Nodata.", j), name.size());
  }
  for (int k = 1; k <= nvar; ++k) {
    std::string& name = item(NAMRCOL, item(v.JCOLA, k));
    name = padded(readrealsetup.NAMFCOL(item(v.JFCOLA, k)), name.size());
  }
}

// The title for the status screen, read from the open file.
void read_title(std::string& title, int& ierr, const std::string& file, int unit, bool open, int inter) {
  if (open) {
    int status = 0;
    getftitle1(status, title, file, unit, readrealsetup.ititle, 1);
    if (status != 0) ierr = 1;
    return;
  }
  title = padded("Untitled", title.size());
  if (inter == 4) {
    submenuhead(kScol2var2);
    write_fmt(iocom.iustdout, kMessage, {"Input file not yet open"});
    write_fmt(iocom.iustdout, kMessage, {"===> initializing title =", title});
  } else {
    warninghead(kScol2var2);
    write_fmt(iocom.iuerrout, kMessage, {"Input file is not opened"});
    write_fmt(iocom.iuerrout, kMessage, {"===> cannot read title"});
    write_fmt(iocom.iuerrout, kMessage, {"setting title =", title});
    warningtail00();
  }
}

// What the status screen shows besides the caller's arrays.
struct ScreenState {
  std::string file;
  std::string title;
  int limit;
  int nvar;
  int mxcol;
  int ncol;
  int ilist;
  int imod;
};

bool commands_offered(int imod) { return imod >= 1 && imod <= 4; }

// The status screen: counts and limits, the array columns' names when
// asked for, and the correspondence table, then the menu.
void status_screen(const ScreenState& s, const Variables& v, std::span<std::string> NAMRCOL) {
  int out = iocom.iustdout;
  auto say = [out](const FmtItems& items) { write_fmt(out, kMessage, items); };
  auto count = [out](const char* label, int n) { write_fmt(out, kNumbers, {label, n}); };
  submenuhead(kScol2var2);
  for (const char* line : {"        PROGRAM            <-->  INPUT FILE", "-------------------------------------------",
                           "VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN", "RECORD   <--> ARRAY LINE   <--> FILE LINE",
                           " CAN ALTER THE COLUMN CORRESPONDANCE ONLY ", "-------------------------------------------"})
    say({line});
  say({"    Input file status"});
  say({"Input file name:", trimmed(s.file)});
  say({"Title:", trimmed(s.title)});
  say({"    Number of variable status"});
  count("Could read up to     :", s.limit);
  count("Planning to read     :", s.nvar);
  say({"    Number of array columns status"});
  count("Can use up to        :", s.mxcol);
  count("Planning to use up to:", s.ncol);
  say({"    Number of input file columns status"});
  count("Can read up to       :", kMaxFileColumn);
  count("Planning to read     :", readrealsetup.nfcol);
  say({"    Listing type"});
  count("ilist                :", s.ilist);
  if (s.ilist == 1) {
    for (const char* line : {"|-----------------------------------------|", "|               ARRAY STATUS              |",
                             "|-----------------------------------------|", "|  ARRAY col  |                           |",
                             "|-------------|---------------------------|", "|nb|   name   |                           |",
                             "|--|----------|---------------------------|"})
      say({line});
    for (int j = 1; j <= s.mxcol; ++j) write_fmt(out, kTableRow, {j, item(NAMRCOL, j)});
  }
  for (const char* line : {"|-----------------------------------------|", "|          CORRESPONDANCE STATUS          |",
                           "|-----------------------------------------|", "|   VARIABLE  |  ARRAY col  |  FILE col   |",
                           "|-------------|-------------|-------------|", "|nb|   name   |nb|   name   |nb|   name   |",
                           "|--|----------|--|----------|--|----------|"})
    say({line});
  bool commands = commands_offered(s.imod);
  for (int k = 1; k <= s.nvar; ++k) {
    int jcol = item(v.JCOLA, k), jfcol = item(v.JFCOLA, k);
    FmtItems row = {k, item(v.NAMVARA, k), jcol, item(NAMRCOL, jcol), jfcol, readrealsetup.NAMFCOL(jfcol)};
    if (commands) row.emplace_back(k);
    write_fmt(out, kTableRow, row);
  }
  if (commands) {
    say({"------------------------------------------- |"});
    say({"Command to modify correspondance <----------+"});
  } else {
    say({kRule43});
  }
  if (s.imod == 4) say({"Change nb of variables to read...200"});
  say({"Change listing type .............300"});
  say({"SET UP IS OK, EXIT AND PROCEED ...99"});
  menutail();
}

// Shows variable k's correspondence and asks for the changes imod allows.
void modify_variable(const Variables& v, int k, std::span<std::string> NAMRCOL, int mxcol, int imod) {
  int out = iocom.iustdout;
  int ierr = 0;
  int& jcol = item(v.JCOLA, k);
  int& jfcol = item(v.JFCOLA, k);
  std::string& name = item(v.NAMVARA, k);
  write_fmt(out, kMessage, {"Modifying correspondance"});
  write_fmt(out, kMessage, {" Variable name  =", name});
  write_fmt(out, kNumbers, {" Array col nb   =", jcol});
  write_fmt(out, kMessage, {" Array col name =", item(NAMRCOL, jcol)});
  write_fmt(out, kNumbers, {" File col nb    =", jfcol});
  write_fmt(out, kMessage, {" File col name  =", readrealsetup.NAMFCOL(jfcol)});
  if (imod >= 3) inchardef(name, "New variable name", name, ierr);
  if (imod >= 2) inintegvindef(jcol, "New array column nb", jcol, 1, mxcol, ierr);
  inintegvindef(jfcol, "New file column nb", jfcol, 1, kMaxFileColumn, ierr);
}

}  // namespace

// Ties each of the caller's variables to a column of the caller's array and
// a column of the file, checks both, names the array columns after the file
// columns read into them, lets the user change the correspondence as far as
// imod allows, and keeps the result for the data reader.
void scol2var2(int& ierr, std::span<int> JCOLA, std::span<int> JFCOLA, std::span<std::string> NAMVARA, int& nvar,
               int mxvar, std::span<std::string> NAMRCOL, int& ncol, int mxcol, const std::string& file, int unit,
               int imod, int inter) {
  ReadRealSetup& rs = readrealsetup;
  const Variables v{JCOLA, JFCOLA, NAMVARA};
  const int limit = std::min(mxvar, kRecordVariables);
  ierr = 0;
  int ilist = 0;

  if (inter == 2 || inter == 3) {
    if (rs.nvar > limit) {
      errorhead(kScol2var2);
      write_fmt(iocom.iuerrout, kNumbers, {"Currently set nvar =", rs.nvar, "variables"});
      write_fmt(iocom.iuerrout, kNumbers, {"Max nb of variables =", limit});
      rs.nvar = limit;
      write_fmt(iocom.iuerrout, kNumbers, {"===> RESET nvar =", rs.nvar});
      errortail00();
    }
    nvar = rs.nvar;
    for (int k = 1; k <= nvar; ++k) {
      item(JCOLA, k) = rs.JCOL(k);
      item(JFCOLA, k) = rs.JFCOL(k);
      item(NAMVARA, k) = padded(rs.NAMVAR(k), item(NAMVARA, k).size());
    }
  } else if (inter == 4 || inter == 5) {
    submenuhead(kScol2var2);
    write_fmt(iocom.iustdout, kMessage, {"INITIALIZING VARIABLES<->COLUMNS"});
    nvar = 0;
    for (int k = 1; k <= mxvar; ++k) v.set_default(k, mxcol);
    rs.nvar = 0;
    for (int k = 1; k <= kRecordVariables; ++k) {
      rs.JCOL(k) = std::min(k, mxcol);
      rs.JFCOL(k) = k;
      rs.NAMVAR(k) = padded(numbered_name("Variable.", k), 11);
    }
  } else {
    if (inter != 0 && inter != 1) warn_code_outside(kScol2var2, inter);
    if (nvar > limit) {
      warninghead(kScol2var2);
      write_fmt(iocom.iuerrout, kNumbers, {"Trying to set nvar =", nvar, "variables"});
      write_fmt(iocom.iuerrout, kNumbers, {"Max nb of variables =", limit});
      nvar = limit;
      write_fmt(iocom.iuerrout, kNumbers, {"===> RESET nvar =", nvar});
      warningtail00();
    }
  }

  const bool open = unit_connected(unit);
  std::string title(50, ' ');
  if (even_code(inter)) read_title(title, ierr, file, unit, open, inter);

  for (;;) {
    check_columns(v, nvar, mxcol, rs.nfcol, ncol);
    if (!read_file_column_names(file, unit, open, inter)) ierr = 1;
    name_array_columns(v, nvar, NAMRCOL, mxcol);
    if (!even_code(inter)) break;

    status_screen({file, title, limit, nvar, mxcol, ncol, ilist, imod}, v, NAMRCOL);
    int choice = 0, err = 0;
    inintegdef(choice, "your choice", 99, err);
    if (choice == 99) break;
    if (choice == 200 && imod == 4) {
      int previous = nvar;
      inintegvindef(nvar, "total nb of variables to store", nvar, 0, limit, err);
      for (int k = std::max(1, previous); k <= nvar; ++k) v.set_default(k, mxcol);
    } else if (choice == 300) {
      inintegvindef(ilist, "Show array status ? (0/1)", ilist, 0, 1, err);
    } else if (choice >= 1 && choice <= nvar && commands_offered(imod)) {
      modify_variable(v, choice, NAMRCOL, mxcol, imod);
    }
  }

  rs.nvar = nvar;
  for (int k = 1; k <= nvar; ++k) {
    rs.JCOL(k) = item(JCOLA, k);
    rs.JFCOL(k) = item(JFCOLA, k);
    rs.NAMVAR(k) = padded(item(NAMVARA, k), 11);
  }
}
