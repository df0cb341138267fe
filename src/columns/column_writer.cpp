#include "columns/column_writer.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>

#include "columns/reader_common.h"
#include "console/file_open.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/lines_written.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"
#include "runinfo/run_stamp.h"

namespace {

constexpr const char* kLines = "(4(1x,a))";
const char kTab = '\t';

// The names of the two layouts in the menus.
const std::string kLayoutNames[2] = {"f15.4,tab   ", "f15.4,space "};

// The text between apostrophes as the file holds it: an apostrophe inside
// is written twice, so that the reader gives the text back unchanged.
std::string doubled_apostrophes(const std::string& text) {
  std::string result;
  for (char c : text) {
    result += c;
    if (c == '\'') result += c;
  }
  return result;
}

// One code of the caller checked against its range: outside it, an error
// frame tells which code was wrong and the value it now holds.
struct CodeCheck {
  const char* problem;
  const char* name;
  int& code;
  int lowest, highest, reset;
};

void check_code(const ColumnWriterKind& kind, const CodeCheck& c) {
  if (c.code >= c.lowest && c.code <= c.highest) return;
  int out = iocom.iustdout;
  errorhead(kind.id);
  write_fmt(out, kLines, {c.problem});
  write_fmt(out, kind.numbers(), {c.name, c.code});
  write_fmt(out, kLines, {"not in [" + fmt_i(c.lowest, 1) + "," + fmt_i(c.highest, 1) + "]"});
  write_fmt(out, kLines, {"==> RESET TO"});
  c.code = c.reset;
  write_fmt(out, kind.numbers(), {c.name, c.code});
  errortail00();
}

// A menu item line: the text, then dots up to the command number, which
// ends in the writer's item column.
void menu_item(const ColumnWriterKind& kind, const std::string& text, int command) {
  std::string dots(static_cast<std::size_t>(kind.item_end - 3) - text.size(), '.');
  write_fmt(iocom.iustdout, "(1x,a,a,i2)", {text, dots, command});
}

// A block heading of the menu: "Format", dots, "Command".
void menu_heading(const ColumnWriterKind& kind, const std::string& text) {
  std::string dots(static_cast<std::size_t>(kind.item_end - 8) - text.size(), '.');
  write_fmt(iocom.iustdout, kLines, {text + dots + "Command"});
}

// One block of the menu: the current choice, then the choices with their
// commands (first + 1, first + 2 ...).
void menu_block(const ColumnWriterKind& kind, const char* current, const char* modify, const char* heading,
                std::span<const std::string> names, int index, int first) {
  int out = iocom.iustdout;
  writer_rule(out);
  write_fmt(out, kLines, {current});
  writer_rule(out);
  write_fmt(out, kLines, {"name :", item(names, index)});
  write_fmt(out, kind.numbers(), {"index:", index});
  write_fmt(out, kLines, {std::string(21, '-')});
  write_fmt(out, kLines, {modify});
  menu_heading(kind, heading);
  for (int k = 1; k <= static_cast<int>(names.size()); ++k) menu_item(kind, item(names, k), first + k);
}

// The writer's menu: file policy and name, layout and header kind, each
// with its commands. Returns false when the user leaves with 99, true when
// the set-up is to be written (90).
bool writer_menu(ColumnWriterCall& c, const ColumnWriterKind& kind) {
  int out = iocom.iustdout;
  const int kinds = static_cast<int>(kind.header_names.size());
  for (;;) {
    submenuhead(kind.id);
    kind.menu_lines(out);
    writer_rule(out);
    write_fmt(out, kLines, {"CURRENT FILE MANAGEMENT"});
    writer_rule(out);
    write_fmt(out, kind.numbers(), {"index:", c.ioca});
    write_fmt(out, kind.numbers(), {"unit :", c.unit});
    write_fmt(out, kLines, {"name :", trimmed(c.outfile)});
    menu_block(kind, "CURRENT FORMAT", "modify format:", "Format", kLayoutNames, c.ifmtouta, 10);
    menu_block(kind, "CURRENT HEADER", "modify header:", "Header", kind.header_names, c.ihdtouta, 20);
    writer_rule(out);
    menu_item(kind, "SET UP IS OK, WRITE & EXIT ", 90);
    menu_item(kind, "EXIT WITHOUT WRITING ", 99);
    menutail();
    int choice = 0, ierr = 0;
    inintegdef(choice, padded("your choice", 35), 90, ierr);
    if (choice == 90) return true;
    if (choice == 99) return false;
    if (choice == 11 || choice == 12) c.ifmtouta = choice - 10;
    if (choice > 20 && choice <= 20 + kinds) c.ihdtouta = choice - 20;
  }
}

// The lines that say which file on which unit the writer is looking at.
void file_status_lines(const ColumnWriterCall& c, const ColumnWriterKind& kind) {
  int out = iocom.iustdout;
  write_fmt(out, kLines, {"output file status:"});
  write_fmt(out, kLines, {"file name:", c.outfile});
  write_fmt(out, kind.numbers(), {"unit     :", c.unit});
}

// A unit found connected: its file's name becomes the output file name.
void take_connected_name(ColumnWriterCall& c) {
  int length = 0;
  path2basename(length, c.outfile, unit_name(c.unit));
}

// A notice in a menu frame: the file's status and what follows.
void notice(const ColumnWriterCall& c, const ColumnWriterKind& kind, std::initializer_list<const char*> lines) {
  submenuhead(kind.id);
  file_status_lines(c, kind);
  for (const char* line : lines) write_fmt(iocom.iustdout, kLines, {line});
  menutail();
}

// Policies 1 and 2: a unit already connected is written after its last
// line, with a warning; otherwise a new file is opened, its name asked in
// dialogue.
void open_output(ColumnWriterCall& c, const ColumnWriterKind& kind, int inter) {
  if (unit_connected(c.unit)) {
    take_connected_name(c);
    warninghead(kind.id);
    file_status_lines(c, kind);
    write_fmt(iocom.iustdout, kLines, {"is already opened"});
    write_fmt(iocom.iustdout, kLines, {"==>  data will be appended to it"});
    warningtail00();
    return;
  }
  opef2(c.outfile, padded(c.label + " data output", 35), c.unit, "new", even_code(inter) ? 0 : 1);
}

// Shows the menu for an even code and makes the output ready by the file
// policy. Returns false when the user left the menu with 99. Policies 0
// and 3 need the unit connected already: while it is not, the menu comes
// back whatever the caller's code.
bool output_ready(ColumnWriterCall& c, const ColumnWriterKind& kind) {
  int inter = c.inter;
  for (;;) {
    if (even_code(inter) && !writer_menu(c, kind)) return false;
    if (c.unit == iocom.iustdout) {
      notice(c, kind, {"==> output to terminal"});
      return true;
    }
    if (c.ioca == 1 || c.ioca == 2) {
      open_output(c, kind, inter);
      return true;
    }
    if (unit_connected(c.unit)) {
      take_connected_name(c);
      notice(c, kind, {"is already opened", "==>  data will be appended to it"});
      return true;
    }
    errorhead(kind.id);
    file_status_lines(c, kind);
    for (const char* line :
         {"is not already opened", "==> it must be opened before writing", "==> back to menu in interactive mode"})
      write_fmt(iocom.iustdout, kLines, {line});
    errortail00();
    inter = 0;
  }
}

// The lines before the title line: for header kind 2 the run stamp (its
// command line hidden) after a rule; for kinds 2 and above the data
// description block between rules and the writer's own lines.
void header(const ColumnWriterCall& c, const ColumnWriterKind& kind) {
  if (c.ihdtouta == 2) {
    writer_rule(c.unit);
    writeruninfo_nocommand(c.unit);
  }
  if (c.ihdtouta >= 2) {
    writer_rule(c.unit);
    writedatainfo0(c.label, c.type, c.id, c.infile, c.outfile, c.title, c.ndata, c.nvar, c.unit, 1);
    writer_rule(c.unit);
    kind.header_lines(c.unit);
  }
}

// The title between apostrophes, and the column names: in the tab layout
// each between apostrophes in full and followed by a tab (the colon ends
// the line after the last tab), in the space layout the first 15
// characters of each after a blank.
void title_and_names(const ColumnWriterCall& c) {
  write_fmt(c.unit, "(1x,'''',a,'''')", {doubled_apostrophes(trimmed(c.title))});
  FmtItems names;
  for (int j = 1; j <= c.nvar; ++j) {
    if (c.ifmtouta == 1) {
      names.emplace_back(doubled_apostrophes(item(c.NAMVAR, j)));
      names.emplace_back(std::string(1, kTab));
    } else {
      names.emplace_back(item(c.NAMVAR, j));
    }
  }
  write_fmt(c.unit, c.ifmtouta == 1 ? "(1x,20('''',a,'''',a1,:))" : "(100(1x,a15))", names);
}

// Writes the values of one record, each in f15.4; returns how many of them
// did not fit the field and were written as asterisks.
int data_line(const ColumnWriterCall& c, int record) {
  FmtItems values;
  int unfit = 0;
  for (int j = 1; j <= c.nvar; ++j) {
    float v = c.RDAT(record, item(c.JCOL, j));
    if (fmt_f(v, 15, 4).front() == '*') ++unfit;
    values.emplace_back(v);
    if (c.ifmtouta == 1) values.emplace_back(std::string(1, kTab));
  }
  write_fmt(c.unit, c.ifmtouta == 1 ? "(1x,20(f15.4,a1))" : "(100(1x,f15.4))", values);
  return unfit;
}

// Values written as asterisks make their lines unreadable: the user is
// told how many there were.
void unfit_warning(const ColumnWriterKind& kind, int unfit) {
  int out = iocom.iustdout;
  warninghead(kind.id);
  write_fmt(out, "(1x,a,1x,i8)", {"VALUES TOO WIDE FOR f15.4 =", unfit});
  write_fmt(out, kLines, {"==> WRITTEN AS", std::string(15, '*')});
  write_fmt(out, kLines, {"==> THEIR LINES CANNOT BE READ BACK"});
  warningtail00();
}

// What was written, and whether the output file stays open: it is closed
// under policies 1 and 3, never when it is the console. A write that
// failed (a full disk, a file size limit) is reported instead, with the
// lines the file got, and nothing counts as saved.
void report(const ColumnWriterCall& c, const ColumnWriterKind& kind, int saved, long lines_before) {
  int out = iocom.iustdout;
  std::string name = trimmed(c.outfile);
  bool sound = unit_flush(c.unit) == IOSTAT_OK;
  // Lines reach the file in order: those counted before this call that
  // did not reach it leave none of this call's.
  const long total = unit_lines_written(c.unit);
  const bool known = total != kLinesUnknown && lines_before != kLinesUnknown;
  const long written = known ? std::max(0L, total - lines_before) : kLinesUnknown;
  bool stays_open = c.ioca == 0 || c.ioca == 2 || c.unit == iocom.iustdout;
  if (!stays_open && unit_close(c.unit) != IOSTAT_OK) sound = false;
  if (sound) {
    submenuhead(kind.id);
    write_fmt(out, kLines, {"WRITING COMPLETED"});
    write_fmt(out, kLines, {"OUTPUT FILE:", name});
    write_fmt(out, kind.numbers(), {"NUMBER OF SAVED COLUMNS =", c.nvar});
    kind.report_lines(out, saved);
  } else {
    warninghead(kind.id);
    write_fmt(out, kLines, {"WRITE FAILED"});
    write_fmt(out, kLines, {"OUTPUT FILE:", name});
    lines_written_line(out, written);
    write_fmt(out, kLines, {"==> THE FILE IS INCOMPLETE"});
    write_fmt(out, kLines, {"==> NO LINE COUNTS AS SAVED"});
  }
  write_fmt(out, kLines, {"OUTPUT FILE", name, stays_open ? "REMAINS OPEN" : "CLOSED"});
  if (sound)
    menutail();
  else
    warningtail00();
}

// Every record of the data set, 1 to ndata.
class WholeDataSet : public ColumnWriterKind {
 public:
  explicit WholeDataSet(int records)
      : ColumnWriterKind({"writereal  ", " 5.0", "2024-06-07"}, 4, 36,
                         {padded("Standard: Title + Col headers", 28), "Full: Prog + data info + Std"}),
        ndata(records) {}
  int first() const override { return 1; }
  int last() const override { return ndata; }
  bool chosen(int) const override { return true; }
  void menu_lines(int) const override {}
  void header_lines(int) const override {}
  void report_lines(int out, int) const override {
    write_fmt(out, numbers(), {"NUMBER OF SAVED LINES   =", ndata});
  }

 private:
  int ndata;
};

}  // namespace

std::string ColumnWriterKind::numbers() const { return "(4(1x,a,1x,i" + fmt_i(number_width, 1) + "))"; }

void writer_rule(int unit) { write_fmt(unit, kLines, {std::string(43, '-')}); }

void write_columns(ColumnWriterCall& c, const ColumnWriterKind& kind) {
  const int kinds = static_cast<int>(kind.header_names.size());
  check_code(kind, {"file managment pb", "ioca     =", c.ioca, 0, 3, 1});
  check_code(kind, {"format pb", "ifmtouta =", c.ifmtouta, 1, 2, 1});
  check_code(kind, {"format pb", "ihdtouta =", c.ihdtouta, 1, kinds, 2});
  if (!output_ready(c, kind)) return;

  const long lines_before = unit_lines_written(c.unit);
  header(c, kind);
  title_and_names(c);
  int saved = 0, unfit = 0;
  for (int i = kind.first(); i <= kind.last(); ++i) {
    if (!kind.chosen(i)) continue;
    ++saved;
    unfit += data_line(c, i);
  }
  if (unfit > 0) unfit_warning(kind, unfit);
  report(c, kind, saved, lines_before);
}

// Writes the variables of every record of the data set as a column data
// file, after a menu of layout and header for an even code.
void writereal6(int& ifmtouta, int& ihdtouta, int& ioca, int unit, std::string& outfile, const std::string& infile,
                const std::string& title, const std::string& label, const std::string& type, int id,
                ColumnArray RDAT, int ndata, std::span<const std::string> NAMVAR, std::span<const int> JCOL,
                int nvar, int inter) {
  ColumnWriterCall call{ifmtouta, ihdtouta, ioca, unit,  outfile, infile, title, label,
                        type,     id,       RDAT, ndata, NAMVAR,  JCOL,   nvar,  inter};
  write_columns(call, WholeDataSet(ndata));
}
