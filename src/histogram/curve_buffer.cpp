// The curve point count with its menu, and the filling of the curve buffer.
#include "histogram/curve_buffer.h"

#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "histogram/setter_skeleton.h"

Ptblock ptblock;
Cc2dbuff cc2dbuff;

namespace {

const RoutineId kScptnp{"scptnp", " 1.2", "2015-11-16"};

constexpr int kDefaultPoints = 11;

// Every line of scptnp: texts after one blank, each integer in 7 columns.
void cpt_line(const FmtItems& items) {
  std::string format = "(";
  for (const FmtItem& item : items) {
    if (format.size() > 1) format += ',';
    format += item.kind == FmtItem::Kind::Integer ? "1x,i7" : "1x,a";
  }
  write_fmt(iocom.iustdout, format + ")", items);
}

void cpt_rule() { cpt_line({std::string(43, '-')}); }

// The menu, shown at every output level, until 99; command 10 asks for the count.
void points_menu(int& np) {
  for (;;) {
    submenuhead(kScptnp);
    cpt_rule();
    cpt_line({padded("RUNNING POINT PARAMETERS:", 43)});
    cpt_rule();
    cpt_line({"max nb of points ................", MXCURVEPT});
    cpt_line({"nb of points ..................10", np});
    cpt_line({"nb of segments ..................", np - 1});
    cpt_rule();
    cpt_line({"EXIT ..........................99"});
    menutail();
    const int choice = hst_ask_choice();
    if (choice == 99) return;
    if (choice == 10) hst_ask_bounded(np, "nb of pts per curve", 1, MXCURVEPT);
  }
}

// A count that the buffer cannot hold is cut or raised into 1..1000; a
// single point is only pointed out, except with codes 6 and 7.
void check_points(int& np, int code) {
  if (np > MXCURVEPT) {
    warninghead(kScptnp);
    cpt_line({"nb of points =", np, "> curve buffer size =", MXCURVEPT});
    np = MXCURVEPT;
    cpt_line({"===> reset nb of points =", np});
    cpt_line({"===> WILL NOT PLOT ALL THE DATA"});
    warningtail00();
  } else if (np == 1 && code != 6 && code != 7) {
    warninghead(kScptnp);
    cpt_line({"nb of points =", np});
    cpt_line({"===> WILL PLOT ONLY ONE POINT"});
    warningtail00();
  } else if (np < 1) {
    errorhead(kScptnp);
    cpt_line({"nb of points np =", np});
    cpt_line({"===> UPSTREAM PROBLEM ?"});
    cpt_line({"Increment inconsistent with bounds ?"});
    np = 1;
    cpt_line({"===> RESETTING np =", np});
    errortail00();
  }
}

}  // namespace

void ptblock_clear() { ptblock = Ptblock{}; }

void cc2dbuff_clear() { cc2dbuff = Cc2dbuff{}; }

void scptnp(int& np, int inter) {
  int n = np;
  if (inter == 2 || inter == 3) {
    n = ptblock.NPCURVE;
  } else if (inter == 4 || inter == 5) {
    n = kDefaultPoints;
    submenuhead(kScptnp);
    cpt_line({"INITIALIZING NUMBER OF POINTS TO:", n});
  }
  if (inter % 2 == 0) points_menu(n);
  check_points(n, inter);
  ptblock.NPCURVE = n;
  np = n;
}

void hst_curve_count(int np) { scptnp(np, 1); }

void hst_curve_restart() { ptblock.IPCURVE = 0; }

void hst_curve_point(float x, float y) {
  ptblock.IPCURVE += 1;
  cc2dbuff.XP(ptblock.IPCURVE) = x;
  cc2dbuff.YP(ptblock.IPCURVE) = y;
}
