#include <string>

#include "columns/columns.h"
#include "columns/reader_common.h"
#include "console/file_open.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

const RoutineId kReadreal6{"readreal6  ", " 4.0", "2024-06-06"};

// What the user chooses after a step has failed.
enum class Retry { SameFile, NewFile, GiveUp };

// The retry menu: names the failed stage (none when the user came from the
// last menu), offers the same file again, another file or leaving, and
// acts on the file accordingly.
Retry retry_menu(const char* stage, const std::string& name, int unit) {
  int err = iocom.iuerrout, out = iocom.iustdout;
  if (stage) {
    errorhead(kReadreal6);
    write_fmt(err, kMessage, {stage});
  }
  write_fmt(err, kMessage, {"IN FILE:", name});
  write_fmt(err, kMessage, {std::string(30, '-')});
  write_fmt(err, kMessage, {"Try again on same file ......1"});
  write_fmt(err, kMessage, {"New file ....................0"});
  write_fmt(err, kMessage, {"Exit .......................99"});
  errortail00();
  int choice = 0, ierr = 0;
  inintegdef(choice, "your choice", 0, ierr);
  if (choice == 1) {
    unit_rewind(unit);
    write_fmt(out, kMessage, {"input file", name, "rewound"});
    return Retry::SameFile;
  }
  unit_close(unit);
  write_fmt(out, kMessage, {"input file", name, "closed"});
  return choice == 0 ? Retry::NewFile : Retry::GiveUp;
}

// The last menu before the data lines: 1000 reads them, 99 leaves.
int last_menu() {
  submenuhead(kReadreal6);
  write_fmt(iocom.iustdout, kMessage, {"READ AND EXIT ..................1000"});
  write_fmt(iocom.iustdout, kMessage, {"EXIT WITHOUT READING .............99"});
  menutail();
  int choice = 0, ierr = 0;
  inintegdef(choice, "your choice", 1000, ierr);
  return choice;
}

}  // namespace

// Reads a column data file into the caller's array: opens it, lets the user
// set its header layout and the columns to read, reads title, names and
// data, and when a step fails offers to try the file again, to take another
// file, or to leave without reading.
void readreal6(int& ierr, std::string& title, std::string& file, const std::string& label, int unit, int& ndisp,
               int& iskip, int& ititle, int& iheader, std::span<int> JCOLA, std::span<int> JFCOLA,
               std::span<std::string> NAMVARA, int& nvar, int mxvar, ColumnArray RDAT,
               std::span<std::string> NAMRCOL, int& nline, int& ncol, int imod, int inter) {
  ierr = 0;
  int status = 0;
  if (inter == 4 || inter == 5) {
    submenuhead(kReadreal6);
    write_fmt(iocom.iustdout, kMessage, {"INITIALIZING INPUT FILE TYPE"});
    sfheader1(status, ndisp, iskip, ititle, iheader, file, unit, inter);
    scol2var2(status, JCOLA, JFCOLA, NAMVARA, nvar, mxvar, NAMRCOL, ncol, RDAT.mxcol, file, unit, 1, inter);
    return;
  }
  if (inter < 0 || inter > 5) warn_code_outside(kReadreal6, inter);
  const bool dialogue = even_code(inter);

  for (;;) {
    opef2(file, label, unit, "old", dialogue ? 0 : 1);
    Retry retry = Retry::SameFile;
    while (retry == Retry::SameFile) {
      const char* stage = nullptr;
      sfheader1(status, ndisp, iskip, ititle, iheader, file, unit, inter);
      if (status == 1) stage = "WHILE READING HEADER LINES";
      if (!stage) {
        getftitle1(status, title, file, unit, readrealsetup.ititle, 0);
        if (status == 1) stage = "WHILE READING TITLE";
      }
      if (!stage) {
        scol2var2(status, JCOLA, JFCOLA, NAMVARA, nvar, mxvar, NAMRCOL, ncol, RDAT.mxcol, file, unit, imod, inter);
        if (status == 1) stage = "WHILE READING COLUMN HEADERS";
      }
      std::string name = trimmed(file);
      if (!stage) {
        int choice = dialogue ? last_menu() : 1000;
        if (choice == 99) {
          unit_close(unit);
          submenuhead(kReadreal6);
          write_fmt(iocom.iustdout, kMessage, {"EXITING WITHOUT READING DATA FILE"});
          write_fmt(iocom.iustdout, kMessage, {"input file", name, "closed"});
          menutail();
          ierr = 1;
          return;
        }
        if (choice == 1000) {
          getfreal(status, nline, ncol, RDAT, file, unit, inter);
          if (status != 1) return;
          stage = "WHILE READING DATA";
        }
      }
      retry = retry_menu(stage, name, unit);
    }
    if (retry == Retry::GiveUp) {
      ierr = 1;
      return;
    }
  }
}
