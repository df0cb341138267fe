#include <algorithm>
#include <vector>

#include "columns/columns.h"
#include "columns/reader_common.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"

ReadRealSetup readrealsetup;

void readrealsetup_clear() { readrealsetup = ReadRealSetup{}; }

namespace {

const RoutineId kSfheader1{"sfheader1  ", " 3.0", "2024-06-08"};
const std::string kRule43(43, '-');

// A title or names line below the header cannot be read as such: the line
// number is set to 0 with a warning.
void reset_above_header(int& line, const char* name, int iskip) {
  if (iskip >= line) return;
  int out = iocom.iuerrout;
  warninghead(kSfheader1);
  write_fmt(out, kNumbers, {std::string(name) + " =", line, "> iskip =", iskip});
  line = 0;
  write_fmt(out, kNumbers, {std::string("===> RESET ") + name + " =", line});
  warningtail00();
}

// The menu of the header layout.
void layout_menu(int ndisp, int iskip, int ititle, int iheader) {
  int out = iocom.iustdout;
  submenuhead(kSfheader1);
  write_fmt(out, kMessage, {"            FILE HEADER SET UP             "});
  write_fmt(out, kMessage, {kRule43});
  write_fmt(out, kNumbers, {"nb of lines to display in dialog.100", ndisp});
  write_fmt(out, kNumbers, {"nb of header lines without data .110", iskip});
  write_fmt(out, kNumbers, {"line nb to read title ...........120", ititle});
  write_fmt(out, kNumbers, {"line nb to read column header....130", iheader});
  write_fmt(out, kMessage, {"HELP ............................900"});
  write_fmt(out, kMessage, {"SET UP IS OK, EXIT AND PROCEED ...99"});
  menutail();
}

// What a file the reader accepts looks like.
void format_help() {
  int out = iocom.iustdout;
  submenuhead(kSfheader1);
  const std::vector<FmtItems> lines = {
      {"          ACCEPTABLE FILE FORMAT           "},
      {kRule43},
      {"Default file header"},
      {"line nb", "content"},
      {kRule43},
      {"1", "  'Title of the data set'"},
      {"2", "  'header1'   'header2'   'header3'"},
      {"3", "      65.3           5         6.3"},
      {kRule43},
      {"line nb for title  = 0 => do not read title"},
      {"line nb for header = 0 => do not read header"},
      {kRule43},
      {"numerical data are read in"},
      {"  free format"},
      {"  => they can be separated by tabs or spaces"},
      {" "},
      {"character strings are read in"},
      {"  free format"},
      {"  => they must be enclosed within quotes"},
      {"     as above. If not, do not read them."},
  };
  for (const FmtItems& line : lines) write_fmt(out, kMessage, line);
  menutail();
}

}  // namespace

// Lets the user see the first lines of the file with their roles and set
// how many header lines it has and where its title and column names stand.
void sfheader1(int& status, int& ndisp, int& iskip, int& ititle, int& iheader, const std::string& file, int unit,
               int inter) {
  status = 0;
  if (inter == 2 || inter == 3) {
    ndisp = readrealsetup.ndisp;
    iskip = readrealsetup.iskip;
    ititle = readrealsetup.ititle;
    iheader = readrealsetup.iheader;
  } else if (inter == 4 || inter == 5) {
    submenuhead(kSfheader1);
    write_fmt(iocom.iustdout, kMessage, {"INITIALIZING INPUT FILE HEADER"});
    ndisp = 3;
    iskip = 2;
    ititle = 1;
    iheader = 2;
  } else if (inter != 0 && inter != 1) {
    warn_code_outside(kSfheader1, inter);
  }
  reset_above_header(ititle, "ititle", iskip);
  reset_above_header(iheader, "iheader", iskip);

  if (even_code(inter)) {
    for (;;) {
      if (unit_connected(unit)) {
        showfhead1(status, file, unit, ndisp, iskip, ititle, iheader);
      } else {
        warninghead(kSfheader1);
        write_fmt(iocom.iuerrout, kMessage, {"Input file", trimmed(file), "is not opened"});
        write_fmt(iocom.iuerrout, kMessage, {"======> cannot display header"});
        warningtail00();
      }
      layout_menu(ndisp, iskip, ititle, iheader);
      int choice = 0, ierr = 0;
      inintegdef(choice, "your choice", 99, ierr);
      // A negative number of header lines leaves 0 as the only line number
      // to offer, so that the question can always be answered.
      int last_header_line = std::max(iskip, 0);
      if (choice == 99) break;
      if (choice == 100) inintegdef(ndisp, "Number of header lines to display", ndisp, ierr);
      if (choice == 110) inintegdef(iskip, "Number of dataless lines to skip", iskip, ierr);
      if (choice == 120)
        inintegvindef(ititle, "line number to read title from", ititle, 0, last_header_line, ierr);
      if (choice == 130)
        inintegvindef(iheader, "line number to read column headers from", iheader, 0, last_header_line, ierr);
      if (choice == 900) format_help();
    }
  }

  readrealsetup.ndisp = ndisp;
  readrealsetup.iskip = iskip;
  readrealsetup.ititle = ititle;
  readrealsetup.iheader = iheader;
}
