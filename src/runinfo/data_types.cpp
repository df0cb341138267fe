/*
 * Lists one data type with typestatus1 and lets the user choose one with typeselect1, over a type
 * table the caller passes as name and identifier spans wrapped in TypeTable. typeselect1 first
 * checks that ntype fits both spans, then looks up the identifier, falling back to row 0 when it
 * is absent. On an even code it loops a menu whose answers are identifiers: each one found becomes
 * the selection, and 99 ends the loop.
 */
#include "runinfo/data_types.h"

#include <algorithm>

#include "console/farray.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/index_search.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"

namespace {

const RoutineId kTypestatus1{"typestatus1", " 2.0", "12-06-2007"};
const RoutineId kTypeselect1{"typeselect1", " 1.3", "2019-07-26"};
const std::string kRule(43, '-');
constexpr int kExit = 99;

// The type table as the caller passes it.
struct TypeTable {
  std::span<const std::string> names;
  std::span<const int> ids;
  int ntype;
  int lname;

  // Names are padded to lname characters before use.
  std::string name(int k) const { return padded(names[static_cast<std::size_t>(k)], static_cast<std::size_t>(lname)); }
  int id(int k) const { return ids[static_cast<std::size_t>(k)]; }
  // The index of the first row with the identifier; false when none has it.
  bool find(int typid, int& index) const {
    int ierr = 0;
    // The search covers rows 0 to ntype, so row 0's identifier is found too.
    ival2ind1(index, typid, ids.data(), 0, ntype, ierr);
    return ierr == 0;
  }
};

void text_row(int unit, const std::string& text) { write_fmt(unit, "(5(1x,a))", {text}); }

void unknown_on_entry(const TypeTable& t, const std::string& label, int& typindex, int& typid) {
  int out = iocom.iustdout;
  errorhead(kTypeselect1);
  write_fmt(out, "(1x,a,1x,i4)", {label + " data id =", typid});
  text_row(out, "NO SUCH DATA TYPE AVALAIBLE");
  typindex = 0;
  typid = t.id(0);
  write_fmt(out, "(1x,a,1x,i4)", {"==> RESETTING TO:"});
  write_fmt(out, "(1x,a,1x,i4)", {" index =", typindex});
  write_fmt(out, "(1x,a,1x,i4)", {" id    =", t.id(0)});
  write_fmt(out, "(5(1x,a))", {" name  =", t.name(0)});
  errortail00();
}

// The menu line of row k: its trimmed name and its identifier joined by
// dots, 42 characters in all.
void menu_line(int unit, const TypeTable& t, int k) {
  std::string name = trimmed(t.name(k));
  // Dots fill up to 37 characters: a 7-character name gets 30 dots, and a name of 37 or more gets
  // none.
  std::string dots(static_cast<std::size_t>(std::max(0, 37 - static_cast<int>(name.size()))), '.');
  write_fmt(unit, "(1x,a,1x,a,i3)", {name, dots, t.id(k)});
}

void menu_body(const TypeTable& t, const std::string& label, int typindex) {
  int out = iocom.iustdout;
  // The selection is shown at level 2, between rules, with ntype as the highest index.
  typestatus1("SELECTED", label, t.name(typindex), t.id(typindex), typindex, t.ntype, out, 2);
  text_row(out, "SELECT DATA TYPE:");
  write_fmt(out, "(1x,a4,25x,a12)", {"Name", "ID = Command"});
  // Row 0 is not listed, though its identifier is still accepted by find.
  for (int k = 1; k <= t.ntype; ++k) menu_line(out, t, k);
  text_row(out, kRule);
  text_row(out, "EXIT ..................................99");
  menutail();
}

}  // namespace

void typestatus1(const std::string& qualifier, const std::string& label, const std::string& typname, int typid,
                 int typindex, int maxindex, int unit, int level) {
  if (level == 1) submenuhead(kTypestatus1);
  // Every level but 1 up to 4 opens with a rule; level 1 has the menu frame instead.
  if (level != 1 && level <= 4) text_row(unit, kRule);
  if (level <= 3) {
    text_row(unit, trimmed(qualifier) + " " + trimmed(label) + " DATA TYPE");
    text_row(unit, kRule);
  }
  if (level <= 7) write_fmt(unit, "(5(1x,a))", {"Type name    :", trimmed(typname)});
  if (level <= 6) {
    write_fmt(unit, "(1x,a,1x,i3)", {"Type ID      :", typid});
    write_fmt(unit, "(1x,a,1x,i3)", {"Type index   :", typindex});
  }
  if (level <= 5) write_fmt(unit, "(1x,a,1x,i3)", {"Maximum index:", maxindex});
  if (level == 1) menutail();
  if (level != 1 && level <= 2) text_row(unit, kRule);
}

void typeselect1(int& typindex, int& typid, const std::string& label, std::span<const std::string> NAMETYPE,
                 std::span<const int> IDTYPE, int ntype, int lname, int ishead, int inter) {
  // Rows 0 to ntype are read from both spans, so ntype must lie below the smaller size: sizes 5
  // and 6 allow 0 to 4.
  if (ntype < 0 || static_cast<std::size_t>(ntype) >= std::min(NAMETYPE.size(), IDTYPE.size())) {
    farray_index_fault(ntype, 0, static_cast<long>(std::min(NAMETYPE.size(), IDTYPE.size())) - 1);
  }
  const TypeTable t{NAMETYPE, IDTYPE, ntype, lname};
  if (!t.find(typid, typindex)) unknown_on_entry(t, label, typindex, typid);
  // Odd codes stop after the check, with no menu.
  if (inter % 2 != 0) return;
  int out = iocom.iustdout;
  for (;;) {
    if (ishead == 1) submenuhead(kTypeselect1);
    // With output level 2 off, a pass shows only the head (when ishead is 1) and the prompt.
    if (iocom.LWITO(2)) menu_body(t, label, typindex);
    int choice = kExit;
    int ierr = 0;
    inintegdef(choice, "your choice", kExit, ierr);
    // 99 is checked before the table, so a type whose identifier is 99 cannot be selected.
    if (choice == kExit) return;
    int found = 0;
    if (t.find(choice, found)) {
      typindex = found;
      typid = t.id(found);
    } else {
      // An unknown identifier keeps the current selection and shows the menu again.
      write_fmt(out, "(1x,a,1x,i4)", {"UNKNOWN TYPE ID =", choice});
      text_row(out, "==> BACK TO MENU WITHOUT ACTION");
    }
  }
}
