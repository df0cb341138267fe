// The choice of the projection and the set-up of the orthogonal one.
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "wall/projection.h"
#include "wall/setup_support.h"

namespace {

const RoutineId kSprojxyz{"sprojxyz            ", " 2.6", "2020-06-20"};
const RoutineId kSorthoproj{"sorthoproj          ", " 2.2", "2020-09-02"};

// Writes each text as its own console line in the same layout, so a menu comes out one row per
// entry.
void lines(const char* layout, std::initializer_list<const char*> texts) {
  for (const char* text : texts) write_fmt(iocom.iustdout, layout, {text});
}

// A type the projections cannot use is set to 1 with a report.
void reset_type(int& iproj) {
  int out = iocom.iustdout;
  errorhead(kSprojxyz);
  // The rejected value is printed before it is overwritten, so the report shows what the user
  // gave, then the 1 that replaces it.
  write_fmt(out, "(1x,a,1x,i3,1x,a)", {" iproj =", iproj});
  write_fmt(out, "(5(1x,a))", {" NO SUCH PROJECTION AVALAIBLE"});
  iproj = 1;
  write_fmt(out, "(1x,a,1x,i3,1x,a)", {" ==> RESETTING iproj =", iproj});
  errortail00();
}

void projection_menu(int& iproj) {
  const char* rule = "----------------------------------------";
  submenuhead(kSprojxyz);
  lines("(5(1x,a))", {rule, " Setting up Projection (X,Y,Z) -> (x,y) ", "        AVAILABLE PROJECTIONS:          ", rule,
                      " Axonometric  .........................1", " Natural perpective ...................2",
                      " Orthogonal projection ................3"});
  menutail();
  int ierr;
  // Reads an integer from 1 to 3, offering the current iproj as the default, so an empty answer
  // keeps it.
  inintegvindef(iproj, "your choice", iproj, 1, 3, ierr);
}

// The set-up of one projection, from the records, with the code given.
void set_up(int iproj, int inter) {
  // set_up is only called with codes 2 to 5, which refill these locals from the records or from
  // the defaults, so their starting values are never what gets stored.
  if (iproj == 1) {
    FArray<float, 1, 3> angles, reductions;
    int preset = 1;
    saxono2(angles, reductions, preset, inter);
  } else if (iproj == 2) {
    FArray<float, 1, 3> eye;
    float azimuth = 0.0f, altitude = 0.0f, distance = 0.0f;
    snatper(azimuth, altitude, eye, distance, inter);
  } else {
    int direction = 3;
    sorthoproj(direction, inter);
  }
}

}  // namespace

void sprojxyz(int& iproj, int inter) {
  inter = known_code(inter);
  // Even codes show the menu; odd codes run without asking.
  bool menu = inter % 2 == 0;
  // Codes 0 and 1 take the caller's type, but an invalid one forces the menu even under code 1.
  if (inter <= 1) {
    if (iproj < 1 || iproj > 3) {
      reset_type(iproj);
      menu = true;
    }
  } else if (inter <= 3) {
    iproj = projcatype.type;
  } else {
    iproj = 1;
    submenuhead(kSprojxyz);
    lines("(5(1x,a))", {" INITIALIZING ", " 1 - DEFAULT PROJECTION TO: axonometric"});
  }
  if (menu) projection_menu(iproj);
  projcatype.type = iproj;
  // Codes 4 and 5 initialise all three set-ups whatever type was chosen, passing the same code so
  // each shows or skips its own dialogue.
  if (initialising(inter)) {
    submenuhead(kSprojxyz);
    lines("(5(1x,a))", {" INITIALIZING ", " 2 - ALL PROJECTIONS PARAMETERS"});
    for (int k = 1; k <= 3; ++k) set_up(k, inter);
  } else {
    // Only the chosen set-up runs, from the records: codes 0 and 2 become 2 (dialogue shown), 1
    // and 3 become 3 (silent).
    set_up(iproj, inter == 0 || inter == 2 ? 2 : 3);
  }
}

void sorthoproj(int& direction, int inter) {
  inter = known_code(inter);
  // Codes 2 and 3 take the stored direction; codes 0 and 1 keep the caller's.
  if (inter == 2 || inter == 3) {
    direction = orthocom.direction;
  } else if (initialising(inter)) {
    direction = 3;
    submenuhead(kSorthoproj);
    lines("(1x,a)", {" INITIALIZING ORTHOGONAL PROJECTION", " TO: // z"});
  }
  if (inter % 2 == 0) {
    submenuhead(kSorthoproj);
    lines("(1x,a)", {"AVAILABLE ORTHOGONAL PROJECTIONS:       ", "----------------------------------------",
                     " // x into y,z plane .................1 ", " // y into x,z plane .................2 ",
                     " // z into x,y plane .................3 "});
    menutail();
    int ierr;
    inintegvindef(direction, "your choice", direction, 1, 3, ierr);
  }
  // Every code stores the direction, so even a silent call updates the record.
  orthocom.direction = direction;
}
