/*
 * Prints a data set's status on the standard output unit: basic rows and, by the listing type
 * ilist, a variable table and an array column table. dat1astatus1 picks ilist from the interaction
 * code and from the listing type kept in dat1astatus_memory. It wraps the arguments in a DataSet
 * whose spans stop at the arrays' sizes, then repeats display passes while an even code's menu
 * asks to show again. The listing type last used is saved for the next call.
 */
#include "runinfo/data_status.h"

#include <algorithm>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"

namespace {

const RoutineId kDat1astatus{"dat1astatus", " 3.1", "2013-02-26"};
const std::string kRule(43, '-');
constexpr std::size_t kNameLength = 16;

// The data set as the caller passes it.
struct DataSet {
  // References into the caller's arguments, so a DataSet must not outlive the call that built it.
  const std::string& label;
  const std::string& typname;
  int typid;
  const std::string& filename;
  const std::string& title;
  int ndata;
  int mxdata;
  std::span<const std::string> NAMVAR;
  int nvar;
  std::span<const int> JCOL;
  std::span<const std::string> NAMCOL1;
  int mxcol;
};

void text_row(const std::string& text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); }

void number_row(const std::string& text, int value) {
  write_fmt(iocom.iustdout, "(1x,a,1x,i6,1x,a)", {text, value});
}

// Variables and columns that have a row: those inside the arrays passed.
int listed_variables(const DataSet& d) {
  // Rows stop at the shortest of nvar and both arrays: nvar 12 with 10 names and 8 columns gives 8
  // rows; a negative nvar gives none.
  return std::max(0, std::min({d.nvar, static_cast<int>(d.NAMVAR.size()), static_cast<int>(d.JCOL.size())}));
}

int listed_columns(const DataSet& d) { return std::max(0, std::min(d.mxcol, static_cast<int>(d.NAMCOL1.size()))); }

// The name of an array column at its 16 characters; blank for a column
// that is not there.
std::string column_name(const DataSet& d, int column) {
  // Columns count from 1, so column 0, a negative one or one past the listed columns shows 16
  // blanks.
  if (column < 1 || column > listed_columns(d)) return std::string(kNameLength, ' ');
  return padded(d.NAMCOL1[static_cast<std::size_t>(column - 1)], kNameLength);
}

void basic_rows(const DataSet& d) {
  text_row(kRule);
  text_row(trimmed(d.label) + " DATA STATUS");
  text_row(kRule);
  write_fmt(iocom.iustdout, "(5(1x,a))", {"type name      :", trimmed(d.typname)});
  number_row("type id        :", d.typid);
  number_row("nb of variables:", d.nvar);
  number_row("nb of data     :", d.ndata);
  number_row("max nb of data :", d.mxdata);
  write_fmt(iocom.iustdout, "(5(1x,a))", {"input file name:", trimmed(d.filename)});
  write_fmt(iocom.iustdout, "(5(1x,a))", {"title          :", trimmed(d.title)});
}

void variable_table(const DataSet& d) {
  text_row("|-----------------------------------------|");
  text_row("|              DATA <-> ARRAY LINE        |");
  text_row("|-----------------------------------------|");
  write_fmt(iocom.iustdout, "(1x,a32,i9,1x,'|')", {"|Number of data = nb of lines = ", d.ndata});
  text_row("|-----------------------------------------|");
  text_row("|          VARIABLE <-> ARRAY NB + COLUMN |");
  text_row("|--------------------|--------------------|");
  text_row("|nb|      name       |n|co|    name       |");
  text_row("|--|-----------------|-|--|---------------|");
  for (int k = 1; k <= listed_variables(d); ++k) {
    std::size_t i = static_cast<std::size_t>(k - 1);
    int column = d.JCOL[i];
    // Every variable shows array 1, since NAMCOL1 is the only array passed.
    write_fmt(iocom.iustdout, "(1x,'|',i2,'|',a17,'|',i1,'|',i2,'|',a15,'|')",
              {k, padded(d.NAMVAR[i], kNameLength), 1, column, column_name(d, column)});
  }
}

void array_table(const DataSet& d) {
  text_row("|-----------------------------------------|");
  text_row("|              ARRAY 1 COLUMNS            |");
  text_row("|-----------------------------------------|");
  text_row("|co|      name       |co|      name       |");
  text_row("|--|-----------------|--|-----------------|");
  int n = listed_columns(d);
  // Two columns a row, the last row holding one when the count is odd: 5 columns give rows 1–2,
  // 3–4 and 5.
  for (int k = 1; k <= n; k += 2) {
    FmtItems items{k, column_name(d, k)};
    if (k < n) {
      items.emplace_back(k + 1);
      items.emplace_back(column_name(d, k + 1));
    }
    write_fmt(iocom.iustdout, "(1x,2('|',i2,'|',a17),'|')", items);
  }
}

void display_pass(const DataSet& d, int ilist, int inter) {
  // Odd codes draw no menu frame head.
  if (inter % 2 == 0) submenuhead(kDat1astatus);
  basic_rows(d);
  if (ilist == 1 || ilist == 3) variable_table(d);
  if (ilist == 2 || ilist == 3) array_table(d);
}

// The change-display menu after a pass; true when the user asks to show
// the status again, ilist then holding the listing type chosen.
bool change_display(int& ilist) {
  int ierr = 0;
  // Bounds 99 and 100 accept only the two commands, and the default 99 proceeds.
  int choice = 99;
  text_row(kRule);
  text_row("Change display and show again....100");
  text_row("EXIT AND PROCEED .................99");
  menutail();
  inintegvindef(choice, "your choice", 99, 99, 100, ierr);
  if (choice == 99) return false;
  text_row(kRule);
  text_row("           DISPLAY SET UP");
  number_row("current =", ilist);
  text_row(kRule);
  text_row("Format......................Command");
  text_row("Basic.............................0");
  text_row("Basic + Variables list ...........1");
  text_row("Basic + Array list ...............2");
  text_row("Basic + Variables + Array list ...3");
  text_row(kRule);
  // The current listing type is the default, and the answer must lie in 0 to 3.
  inintegvindef(ilist, "your choice", ilist, 0, 3, ierr);
  return true;
}

void wrong_ilist(int& ilist) {
  warninghead(kDat1astatus);
  number_row("Wrong values of ilist", ilist);
  // The replacement is the listing type saved by the last call, 0 after start or clear.
  ilist = dat1astatus_memory.saved_ilist;
  number_row("===> RESET to last value: ilist =", ilist);
  warningtail00();
}

void initialise(int& ilist) {
  submenuhead(kDat1astatus);
  text_row("INITIALIZING DATA STATUS DISPLAY");
  ilist = 0;
  number_row("ilist =", ilist);
  menutail();
  dat1astatus_memory.saved_ilist = 0;
}

}  // namespace

Dat1astatusMemory dat1astatus_memory;

// Restores the start state, a saved listing type of 0.
void dat1astatus_clear() { dat1astatus_memory = Dat1astatusMemory{}; }

void dat1astatus1(const std::string& label, const std::string& typname, int typid, const std::string& filename,
                  const std::string& title, int ndata, int mxdata, std::span<const std::string> NAMVAR, int nvar,
                  int mxvar, std::span<const int> JCOL, std::span<const std::string> NAMCOL1, int, int mxcol,
                  int& ilist, int inter) {
  // Codes 0 and 1 check ilist, 2 and 3 take the saved one, and 4 and 5 initialise and return. Any
  // other code uses ilist unchecked: code 6 with ilist 7 shows only the basic rows and saves 7.
  if (inter == 0 || inter == 1) {
    if (ilist < 0 || ilist > 3) wrong_ilist(ilist);
  } else if (inter == 2 || inter == 3) {
    ilist = dat1astatus_memory.saved_ilist;
  } else if (inter == 4 || inter == 5) {
    initialise(ilist);
    return;
  }
  // NAMVAR and JCOL are cut to mxvar entries (none for a negative mxvar), so listed_variables
  // cannot pass mxvar.
  const DataSet d{label, typname, typid, filename, title, ndata, mxdata,
                  NAMVAR.first(std::min(NAMVAR.size(), static_cast<std::size_t>(std::max(mxvar, 0)))),
                  nvar, JCOL.first(std::min(JCOL.size(), static_cast<std::size_t>(std::max(mxvar, 0)))),
                  NAMCOL1, mxcol};
  // One pass is always shown; only even codes offer the menu that repeats it.
  do {
    display_pass(d, ilist, inter);
  } while (inter % 2 == 0 && change_display(ilist));
  // Saved for every code that reaches here, unchecked values included.
  dat1astatus_memory.saved_ilist = ilist;
}
