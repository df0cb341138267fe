/*
 * Gives each settings routine its start-up behaviour. When its mode code marks initialisation (4
 * or 5, or 5 or 6 for wallplot2 and statplot), a routine writes a note under a menu frame head;
 * with any other code it does nothing. wdtype also fills the well-data type table in welldat and
 * returns the identifier of the current type. sprojxyz also resets the projection number. plinit
 * and plend only write a warning frame.
 */
#include "console/standins.h"

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"
#include "well/welldat.h"

namespace {

const RoutineId kSplotattributes{"splotattributes     ", " 1.0", "2020-10-16"};
const RoutineId kPlinit{"plinit     ", " 7.0", "2020-10-15"};
const RoutineId kPlend{"plend      ", " 6.1", "2017-07-27"};
const RoutineId kWdtype{"wdtype     ", " 2.1", "2019-07-26"};
const RoutineId kReadwell2{"readwell   ", " 5.1", "2019-07-26"};
const RoutineId kSwellparam{"swellparam ", " 2.2", "2019-07-29"};
const RoutineId kSwellplot{"swellplot  ", " 9.0", "2020-10-19"};
const RoutineId kLogplot2{"logplot2   ", "23.0", "2020-11-08"};
const RoutineId kWallplot2{"wallplot   ", "10.2", "2019-12-12"};
const RoutineId kSprojxyz{"sprojxyz            ", " 2.6", "2020-06-20"};
const RoutineId kStatplot{"statplot   ", " 8.1", "2019-07-29"};
const RoutineId kSwellhst{"swellhst   ", " 4.0", "2019-07-29"};

// An initialisation note: the menu frame head and its lines, no tail.
void note(const RoutineId& id, std::initializer_list<const char*> lines) {
  // note writes no tail, so each of several notes, as in sprojxyz, opens its own head.
  submenuhead(id);
  for (const char* line : lines) write_fmt(iocom.iustdout, "(5(1x,a))", {line});
}

// Codes 4 and 5 mark initialisation for all routines here but wallplot2 and statplot.
bool initialising(int code) { return code == 4 || code == 5; }

}  // namespace

void splotattributes(int inter) {
  if (initialising(inter)) note(kSplotattributes, {"INITIALIZING PLOT ATTRIBUTESS"});
}

// The file name and mode are not read, and no file is opened.
void plinit(std::string&, int) {
  warninghead(kPlinit);
  write_fmt(iocom.iustdout, "(5(1x,a))", {"COULD NOT OPEN PostScript plot FILE"});
  write_fmt(iocom.iustdout, "(5(1x,a))", {"=> Proceeding"});
  warningtail00();
}

void plend() {
  warninghead(kPlend);
  write_fmt(iocom.iustdout, "(5(1x,a))", {"The plot window or file is already closed"});
  warningtail00();
}

void wdtype(int& idtype, int intera) {
  if (initialising(intera)) {
    static const char* const kNames[] = {"NONE", "Depth,P1Az,C1,C2", "Depth,P1Az,C1,C2,AzCmax",
                                         "Depth,P1Az,C1,C2,RB,DEVI,HAZI", "Depth,P1Az,C1,C2,RB,DEVI,HAZI,AzCmax",
                                         "Depth,CAL"};
    // kIds and kNames pair by index. The loop reads both from 0 through MXWDTYPES, and each holds
    // six entries, 0 to 5.
    static const int kIds[] = {0, 100, 110, 200, 210, 300};
    note(kWdtype, {"INITIALIZING WELL DATA TYPE"});
    // NTYPWD is set to the highest index filled, not to the count of entries.
    welldat.NTYPWD = MXWDTYPES;
    for (int k = 0; k <= MXWDTYPES; ++k) {
      welldat.IDTYPWD(k) = kIds[k];
      // Names are padded to 36 characters; the title and file names below are padded to 80.
      welldat.TYPWDNAM(k) = padded(kNames[k], 36);
    }
    // Type 0 is selected, so after initialisation idtype is IDTYPWD(0), which is 0, named NONE.
    welldat.ITYPWD = 0;
    welldat.NWD = 0;
    welldat.NVARWD = 0;
    welldat.TITLEWD = padded("none", 80);
    welldat.FILEWD = padded("none", 80);
    welldat.FILEOUTWD = padded("NONE", 80);
  }
  // Outside initialisation the table is only read: idtype is the identifier of the type that
  // ITYPWD selects.
  idtype = welldat.IDTYPWD(welldat.ITYPWD);
}

void readwell2(int intera) {
  if (initialising(intera)) note(kReadwell2, {"INITIALIZING WELL DATA INPUT"});
}

void swellparam(int intera) {
  if (initialising(intera)) note(kSwellparam, {"INITIALIZING BOREHOLE PARAMETERS"});
}

void swellplot(int intera) {
  if (initialising(intera)) note(kSwellplot, {"INITIALIZING PLOT SCALING, ATTRIBUTES & AXES"});
}

void logplot2(int intera) {
  if (initialising(intera)) note(kLogplot2, {"INITIALIZING LOG PLOT PARAMETERS"});
}

void wallplot2(int intera) {
  if (intera == 5 || intera == 6) note(kWallplot2, {"INITIALIZING WALL PLOT PARAMETERS"});
}

void sprojxyz(int& iproj, int inter) {
  if (!initialising(inter)) return;
  // iproj becomes 1 only when initialising; otherwise it keeps the caller's value.
  iproj = 1;
  note(kSprojxyz, {" INITIALIZING ", " 1 - DEFAULT PROJECTION TO: axonometric"});
  note(kSprojxyz, {" INITIALIZING ", " 2 - ALL PROJECTIONS PARAMETERS"});
}

void statplot(int intera) {
  if (intera == 5 || intera == 6) note(kStatplot, {"INITIALIZING STAT PLOT PARAMETERS"});
}

void swellhst(int intera) {
  if (initialising(intera)) note(kSwellhst, {"INITIALIZING VORANDEL HISTOGRAMS"});
}
