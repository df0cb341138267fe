#include <span>
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/index_search.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "runinfo/data_types.h"
#include "well/well.h"
#include "well/welldat.h"

namespace {

const RoutineId kWdtype{"wdtype     ", " 2.1", "2019-07-26"};
constexpr const char* kMessage = "(5(1x,a))";
constexpr const char* kNumber = "(1x,a,1x,i4)";
constexpr int kNameLength = 36;

// The six data types: identifier and name, the name listing the variables
// in their variable-number order.
struct TypeRow {
  int id;
  const char* name;
};
constexpr TypeRow kTypes[MXWDTYPES + 1] = {
    {0, "NONE"},
    {100, "Depth,P1Az,C1,C2"},
    {110, "Depth,P1Az,C1,C2,AzCmax"},
    {200, "Depth,P1Az,C1,C2,RB,DEVI,HAZI"},
    {210, "Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax"},
    {300, "Depth,CAL"},
};

std::string text16(const char* name) { return padded(name, 16); }
std::string text80(const char* text) { return padded(text, 80); }

void unexpected_code(int intera) {
  errorhead(kWdtype);
  write_fmt(iocom.iustdout, kMessage, {"UNEXPECTED ARGUMENT:"});
  write_fmt(iocom.iustdout, kNumber, {"intera =", intera});
  write_fmt(iocom.iustdout, kMessage, {"===> NO ACTION"});
  errortail00();
}

// The index of the identifier in the type table; an identifier that is not
// there is reported and gives NONE.
int type_index(int idtype) {
  Welldat& w = welldat;
  int index = 0;
  int ierr = 0;
  ival2ind1(index, idtype, w.IDTYPWD.data(), 0, w.NTYPWD, ierr);
  if (ierr == 0) return index;
  int out = iocom.iustdout;
  errorhead(kWdtype);
  write_fmt(out, kNumber, {"WELL data id =", idtype});
  write_fmt(out, kMessage, {"NO SUCH DATA TYPE AVALAIBLE"});
  write_fmt(out, kMessage, {"==> RESETTING TO:"});
  write_fmt(out, kNumber, {"    index =", 0});
  write_fmt(out, kNumber, {"    id    =", w.IDTYPWD(0)});
  write_fmt(out, kMessage, {"    name  =", w.TYPWDNAM(0)});
  errortail00();
  return 0;
}

// Fills the type table and announces it; the current type becomes NONE.
void initialise_types() {
  Welldat& w = welldat;
  submenuhead(kWdtype);
  write_fmt(iocom.iustdout, kMessage, {"INITIALIZING WELL DATA TYPE"});
  w.ITYPWD = 0;
  w.FILEWD = text80("NONE");
  w.FILEOUTWD = text80("NONE");
  w.NTYPWD = MXWDTYPES;
  for (int k = 0; k <= MXWDTYPES; ++k) {
    w.IDTYPWD(k) = kTypes[k].id;
    w.TYPWDNAM(k) = padded(kTypes[k].name, kNameLength);
  }
}

// The dialogue: the current type, then the selection menu started from the
// given index; returns the index picked last (the given one when none).
int chosen_in_dialogue(int start) {
  Welldat& w = welldat;
  submenuhead(kWdtype);
  if (iocom.LWITO(2)) {
    typestatus1("CURRENT", "WELL", w.TYPWDNAM(w.ITYPWD), w.IDTYPWD(w.ITYPWD), w.ITYPWD, w.NTYPWD, iocom.iustdout, 3);
  }
  int index = start;
  int id = w.IDTYPWD(start);
  const auto count = static_cast<std::size_t>(MXWDTYPES + 1);
  typeselect1(index, id, "WELL", std::span<const std::string>(w.TYPWDNAM.data(), count),
              std::span<const int>(w.IDTYPWD.data(), count), w.NTYPWD, kNameLength, 2, 0);
  return index;
}

void drop_data() {
  Welldat& w = welldat;
  w.TITLEWD = text80("none");
  w.FILEWD = text80("none");
  w.NWD = 0;
}

void store_variable(int number, int& ivar, const char* name) {
  Welldat& w = welldat;
  ivar = number;
  w.NAMVAR(number) = text16(name);
}

// Makes the type at the index the current one with its variables. The type
// in force set again keeps its data, unless it is NONE or the table was
// just initialised.
void set_type(int index, bool initialising) {
  Welldat& w = welldat;
  int old = w.ITYPWD;
  w.ITYPWD = index;
  if (index == old && !initialising && index != 0) return;
  if (index != old) drop_data();
  int id = w.IDTYPWD(index);
  if (id == 0) {
    drop_data();
    w.NVARWD = 0;
    return;
  }
  if (id == 100 || id == 110 || id == 200 || id == 210) {
    w.NVARWD = 4;
    store_variable(1, w.IVDEPTH, "Depth");
    store_variable(2, w.IVP1AZ, "P1Az");
    store_variable(3, w.IVC1, "C1");
    store_variable(4, w.IVC2, "C2");
  }
  if (id == 110) {
    w.NVARWD = 5;
    store_variable(5, w.IVAZCMAX, "AzCmax");
  }
  if (id == 200 || id == 210) {
    w.NVARWD = 7;
    store_variable(5, w.IVRB, "RB");
    store_variable(6, w.IVDEVI, "DEVI");
    store_variable(7, w.IVHAZI, "HAZI");
  }
  if (id == 210) {
    w.NVARWD = 8;
    store_variable(8, w.IVAZCMAX, "AzCmax");
  }
  if (id == 300) {
    w.NVARWD = 2;
    store_variable(1, w.IVDEPTH, "Depth");
    store_variable(2, w.IVC1, "CAL");
  }
  for (int k = 1; k <= w.NVARWD; ++k) w.JCOL(k) = k;
}

// Adds AzCmax as the next variable and data column when the type at the
// index is the current one with AzCmax (100 to 110, 200 to 210); any other
// pair is refused and the type stays.
void extend_type(int index) {
  Welldat& w = welldat;
  int old = w.ITYPWD;
  w.ITYPWD = index;
  int from = w.IDTYPWD(old);
  int to = w.IDTYPWD(index);
  if ((from == 100 && to == 110) || (from == 200 && to == 210)) {
    w.NVARWD += 1;
    store_variable(w.NVARWD, w.IVAZCMAX, "AzCmax");
    w.JCOL(w.NVARWD) = w.NVARWD;
    return;
  }
  int out = iocom.iustdout;
  errorhead(kWdtype);
  write_fmt(out, kMessage, {"DATA EXTENSION FAILURE:"});
  write_fmt(out, kMessage, {"INITIAL DATA TYPE =", w.TYPWDNAM(old)});
  write_fmt(out, kMessage, {"FINAL   DATA TYPE =", w.TYPWDNAM(index)});
  write_fmt(out, kMessage, {"===> NO ACTION"});
  errortail00();
  w.ITYPWD = old;
}

}  // namespace

// Sets, chooses or extends the data type of the well data set.
void wdtype(int& idtype, int intera) {
  Welldat& w = welldat;
  const bool known = (intera >= 0 && intera <= 5) || intera == 10 || intera == 11;
  if (!known) {
    unexpected_code(intera);
  } else {
    const bool initialising = intera == 4 || intera == 5;
    int index = 0;
    if (initialising) {
      initialise_types();
    } else if (intera == 2 || intera == 3) {
      index = w.ITYPWD;
    } else {
      index = type_index(idtype);
    }
    if (intera % 2 == 0) index = chosen_in_dialogue(index);
    if (intera >= 10) {
      extend_type(index);
    } else {
      set_type(index, initialising);
    }
  }
  idtype = w.IDTYPWD(w.ITYPWD);
}

WellTypeFlags well_type_flags() {
  const int id = welldat.IDTYPWD(welldat.ITYPWD);
  WellTypeFlags f;
  f.calipers = id == 100 || id == 110 || id == 200 || id == 210;
  f.usable = f.calipers || id == 300;
  f.azcmax = id == 110 || id == 210;
  f.rb = id == 200 || id == 210;
  return f;
}
