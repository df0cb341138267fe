/*
 * Keeps the borehole geometry and plot parameters held in wellpara, and lets the user reset, list
 * or edit them. A table of fourteen rows ties each command, its two labels and its prompt to a
 * reference into wellpara, so the listing, the menu and the editing loop all read and write the
 * stored values through the same rows. The first nine rows make the geometry group and the rest
 * the plot group, with the heading between them placed by kGeometryCount. swellparam picks the
 * action from intera, and the menu runs until command 99.
 */
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "well/well.h"
#include "well/wellpara.h"

namespace {

const RoutineId kSwellparam{"swellparam ", " 2.2", "2019-07-29"};
constexpr const char* kMessage = "(5(1x,a))";
constexpr const char* kValue = "(1x,a,1x,f10.3)";
const std::string kRule(43, '-');
constexpr int kExit = 99;
// Rows 0 to 8 (commands 101 to 109) are the geometry group; the plot heading is printed before row
// 9.
constexpr int kGeometryCount = 9;

// One parameter: its menu command and label, its label in the listing, the
// prompt that asks for it, and where it is stored.
struct Parameter {
  int command;
  const char* menu_label;
  const char* list_label;
  const char* prompt;
  // A reference into wellpara, so reading a row reads the stored parameter and editing a row
  // changes it directly.
  float& value;
};

// The fourteen parameters in their stored order: the borehole geometry
// group, then the plot parameter group.
struct ParameterTable {
  Parameter rows[14];
};

// The rows hold references, so a table built once, as in menu, still shows values edited after it
// was built.
ParameterTable parameters() {
  Wellpara& p = wellpara;
  return {{
      {101, "Ztop .................................101", "Ztop             =", "top depth", p.ztop},
      {102, "Zbot .................................102", "Zbot             =", "bottom depth", p.zbot},
      {103, "Bit size .............................103", "Bit Size         =", "drill bit diameter", p.bs},
      {104, "C1sat ................................104", "C1sat            =", "C1 saturation", p.CSAT1(1)},
      {105, "C2sat ................................105", "C2sat            =", "C2 saturation", p.CSAT1(2)},
      {106, "Cdiff ................................106", "Cdiff            =", "cdiff for filtering", p.cdiff},
      {107, "C-BS mini ............................107", "C-BS mini        =", "C-BS min", p.cbsmin},
      {108, "C-BS maxi ............................108", "C-BS maxi        =", "C-BS max", p.cbsmax},
      {109, "RBCmax threshold .....................109", "RBCmax threshold =", "RBCmax theshold", p.rbcmxthr},
      {201, "Azimuth origin .......................201", "Azimuth origin   =", "Azimuth origin (deg)", p.az0},
      {202, "AzCmax origin ........................202", "AzCmax origin    =", "Azimuth Cmax origin (deg)",
       p.azcmx0},
      {203, "HAZI origin ..........................203", "HAZI origin      =", "HAZI origin", p.hazi0},
      {204, "RB origin ............................204", "RB origin        =", "RB origin", p.rb0},
      {205, "RBCmax origin ........................205", "RBCmax origin    =", "RB Cmax origin", p.rbcmx0},
  }};
}

void text(const std::string& line) { write_fmt(iocom.iustdout, kMessage, {line}); }

void initialise() {
  submenuhead(kSwellparam);
  text("INITIALIZING BOREHOLE PARAMETERS");
  wellpara_reset();
}

// The values under their two group headings, one a line.
void listing() {
  const ParameterTable t = parameters();
  text(kRule);
  text("BOREHOLE PARAMETERS:");
  text(kRule);
  text("BOREHOLE GEOMETRY:");
  for (int k = 0; k < 14; ++k) {
    if (k == kGeometryCount) text("PLOT PARAMETERS:");
    write_fmt(iocom.iustdout, kValue, {t.rows[k].list_label, t.rows[k].value});
  }
  text(std::string(41, '-'));
}

void show_menu(const ParameterTable& t) {
  submenuhead(kSwellparam);
  // Below output level 2 only the frame head appears, but menu still asks for a command.
  if (!iocom.LWITO(2)) return;
  text(kRule);
  text("BOREHOLE PARAMETERS               Command");
  text(kRule);
  text("BOREHOLE GEOMETRY:");
  for (int k = 0; k < 14; ++k) {
    if (k == kGeometryCount) text("PLOT PARAMETERS:");
    write_fmt(iocom.iustdout, kValue, {t.rows[k].menu_label, t.rows[k].value});
  }
  text(kRule);
  text("EXIT ..................................99");
  menutail();
}

// The menu: each command asks for its parameter, the current value being
// the default, until 99.
void menu() {
  const ParameterTable t = parameters();
  for (;;) {
    show_menu(t);
    // kExit is both the starting value and the offered default, so accepting the default leaves
    // the menu.
    int command = kExit;
    int ierr = 0;
    inintegdef(command, "command", kExit, ierr);
    if (command == kExit) return;
    // Commands in the table are distinct, so a known command prompts once; an unknown one matches
    // no row and the menu is shown again.
    for (const Parameter& row : t.rows) {
      if (row.command == command) inrealdef(row.value, row.prompt, row.value, ierr);
    }
  }
}

}  // namespace

// Sets, lists or edits the borehole parameters.
void swellparam(int intera) {
  // 4 resets the values and then, being even, also opens the menu; 5 only resets; 10 lists without
  // resetting; other odd values do nothing.
  if (intera == 4 || intera == 5) initialise();
  if (intera == 10) {
    listing();
  } else if (intera % 2 == 0) {
    menu();
  }
}
