#include <span>
#include <string>

#include "columns/columns.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/numtext.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "runinfo/data_types.h"
#include "well/well.h"
#include "well/welldat.h"

ReadwellMemory readwell_memory;

void readwell_clear() { readwell_memory = ReadwellMemory{}; }

namespace {

const RoutineId kReadwell{"readwell   ", " 5.1", "2019-07-26"};
constexpr const char* kMessage = "(5(1x,a))";
const std::string kRule(43, '-');
constexpr int kUnit = 12;
constexpr int kNameLength = 36;
constexpr int kLabelLength = 25;

// The type that the next read will set: its index in the type table and
// its identifier.
struct ChosenType {
  int index = 0;
  int id = 0;
};

std::span<const std::string> type_names() {
  return {welldat.TYPWDNAM.data(), static_cast<std::size_t>(MXWDTYPES + 1)};
}
std::span<const int> type_ids() { return {welldat.IDTYPWD.data(), static_cast<std::size_t>(MXWDTYPES + 1)}; }

void message(std::initializer_list<const char*> lines) {
  for (const char* line : lines) write_fmt(iocom.iustdout, kMessage, {line});
}

void warning(std::initializer_list<const char*> lines) {
  warninghead(kReadwell);
  message(lines);
  warningtail00();
}

// The type in force, or 200 when that is NONE.
ChosenType type_at_entry() {
  const Welldat& w = welldat;
  ChosenType c{w.ITYPWD, w.IDTYPWD(w.ITYPWD)};
  if (c.index == 0) {
    c.id = 200;
    typeselect1(c.index, c.id, "WELL", type_names(), type_ids(), w.NTYPWD, kNameLength, 1, 1);
  }
  return c;
}

void show_menu(const ChosenType& c) {
  const Welldat& w = welldat;
  int out = iocom.iustdout;
  submenuhead(kReadwell);
  if (!iocom.LWITO(2)) return;
  typestatus1("CURRENTLY LOADED", "WELL", w.TYPWDNAM(w.ITYPWD), w.IDTYPWD(w.ITYPWD), w.ITYPWD, w.NTYPWD, out, 3);
  write_fmt(out, "(1x,a,1x,i6,1x,a)", {"Currently stored", w.NWD, "data"});
  write_fmt(out, kMessage, {kRule});
  message({"DATA TYPE"});
  write_fmt(out, kMessage, {kRule});
  message({"CURRENT DEFAULT TYPE:"});
  typestatus1("READY TO READ", "WELL", w.TYPWDNAM(c.index), c.id, c.index, w.NTYPWD, out, 5);
  write_fmt(out, "(1x,a,1x,i6,1x,a)", {"Can read at most", MXWDLINES, "data lines"});
  message({"- - - - - - - - - - - - - - - - - - - - -", "CHANGE TYPE ..........................100"});
  write_fmt(out, kMessage, {kRule});
  message({"TYPE OK => READ FILE ................1000", "EXIT ..................................99"});
  menutail();
}

// The smallest and largest Depth and P1Az of the lines read.
void range_report() {
  const Welldat& w = welldat;
  int out = iocom.iustdout;
  const int vars[2] = {w.IVDEPTH, w.IVP1AZ};
  float vmin[2] = {100000.0f, 100000.0f};
  float vmax[2] = {-100000.0f, -100000.0f};
  for (int v = 0; v < 2; ++v) {
    const int col = w.JCOL(vars[v]);
    for (int i = 1; i <= w.NWD; ++i) {
      const float x = w.RWD1(i, col);
      if (x < vmin[v]) vmin[v] = x;
      if (x > vmax[v]) vmax[v] = x;
    }
  }
  write_fmt(out, kMessage, {kRule});
  write_fmt(out, "(1x,a,1x,i6)", {"Number of read data = ", w.NWD});
  write_fmt(out, kMessage, {kRule});
  write_fmt(out, "(1x,'|',1x,a8,2(1x,'|',1x,a7,1x,'|'))", {"Variable", "Minimum", "Maximum"});
  for (int v = 0; v < 2; ++v) {
    write_fmt(out, "(1x,'|',1x,a8,2(1x,'|',1x,f7.2,1x,'|'))", {w.NAMVAR(vars[v]), vmin[v], vmax[v]});
  }
  write_fmt(out, kMessage, {kRule});
}

// "n value" or "n values".
std::string values(int n) { return intg2str(n, 12) + (n == 1 ? " value" : " values"); }

// One line when a data line of the file just read does not hold the
// values the type reads from each line, so that a type that does not fit
// the file is seen at once: its records were read on over the next lines,
// or the rest of each line was dropped.
void fit_report(int id) {
  const DataLineFit fit = last_data_line_fit();
  if (fit.line == 0) return;
  write_fmt(iocom.iustdout, kMessage,
            {"==> Line " + intg2str(fit.line, 12) + " of the file holds " + values(fit.values) + ": data type " +
             intg2str(id, 12) + " reads " + values(fit.per_record) + " a line"});
}

// Sets the chosen type and reads a well data file of that type into the
// well data set; a read left without reading resets the data set to NONE.
void read_file(const ChosenType& c) {
  Welldat& w = welldat;
  ReadwellMemory& m = readwell_memory;
  if (c.id == 0) {
    // A file read into no variable would leave data without a type.
    warning({"NO VARIABLE TO READ FOR DATA TYPE NONE", "==> BACK TO MENU WITHOUT ACTION"});
    return;
  }
  int id = c.id;
  wdtype(id, 1);
  std::string label = padded(trimmed(w.TYPWDNAM(w.ITYPWD)) + " data input", kLabelLength);
  for (int k = 1; k <= w.NVARWD; ++k) w.JFCOL(k) = k;
  int ierr = 0;
  readreal6(ierr, w.TITLEWD, w.FILEWD, label, kUnit, m.ndisp, m.iskip, m.ititle, m.iheader,
            std::span<int>(w.JCOL.data(), MXWDVARS), std::span<int>(w.JFCOL.data(), MXWDVARS),
            std::span<std::string>(w.NAMVAR.data(), MXWDVARS), w.NVARWD, MXWDVARS, w.RWD1,
            std::span<std::string>(w.NAMCOL.data(), MXWDCOLS), w.NWD, w.NCOLWD, 1, 0);
  if (ierr == 0) {
    id = w.IDTYPWD(w.ITYPWD);
    if (id == 100 || id == 110 || id == 200 || id == 210) range_report();
    fit_report(id);
    return;
  }
  id = 0;
  wdtype(id, 1);
  warning({"INPUT FILE HAS NOT BEEN READ", "====> DATA RESET TO NONE"});
}

}  // namespace

// The well data input: chooses the data type and reads a well data file.
void readwell2(int intera) {
  ReadwellMemory& m = readwell_memory;
  if (intera == 4 || intera == 5) {
    submenuhead(kReadwell);
    message({"INITIALIZING WELL DATA INPUT"});
    m = ReadwellMemory{4, 2, 1, 2};
    return;
  }
  ChosenType chosen = type_at_entry();
  for (;;) {
    show_menu(chosen);
    int command = 0;
    int ierr = 0;
    ininteg1(command, "command", ierr);
    if (command == 99) return;
    if (command == 100) {
      typeselect1(chosen.index, chosen.id, "WELL", type_names(), type_ids(), welldat.NTYPWD, kNameLength, 1, 0);
    } else if (command == 1000) {
      read_file(chosen);
    } else {
      warning({"UNKNOWN ANSWER !", "==> BACK TO MENU WITHOUT ACTION"});
    }
  }
}
