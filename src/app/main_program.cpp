#include "app/main_program.h"

#include <string>

#include "console/command_files.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/output_levels.h"
#include "console/prompts.h"
#include "console/stop.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "math/math.h"
#include "plot/attribute_setters.h"
#include "plot/plot_file.h"
#include "runinfo/banner.h"
#include "runinfo/runinfo.h"
#include "statplots/statplot.h"
#include "statplots/well_histograms.h"
#include "wall/projection.h"
#include "wall/wall.h"
#include "well/log_layout.h"
#include "well/well.h"

namespace {

const RoutineId kMain{padded("vorandel", 20), "12.3", "2024-09-14"};

// What the main program keeps for the whole run.
struct MainState {
  int choice = 0;
  std::string plotname;                  // default name of the main plot file, 40 characters
  std::string cmdfname = padded("", 20);  // default name of the command file
  int work = 0;  // results of swpinfo, sprojxyz and wdtype; never read
  int ierr = 0;  // of the prompts; never read
};

// Start-up: console, identity, banner, then every settings owner's defaults.
void start_up(MainState& s) {
  initsio2(5);
  smaininfo2(kMain.name, kMain.version, kMain.date);
  progheadzk2();
  s.work = 2;
  swpinfo(s.work, 1);
  trigoset();
  sprojxyz(s.work, 5);
  s.plotname = padded("well.ps", 40);
  splotattributes(5);
  swellplot(5);
  swellhst(5);
  swellparam(5);
  wallplot2(5);
  logplot2(5);
  statplot(5);
  wdtype(s.work, 5);
  readwell2(5);
}

void section(const char* title) {
  const std::string rule(43, '-');
  write_fmt(iocom.iustdout, "(5(1x,a))", {rule});
  write_fmt(iocom.iustdout, "(5(1x,a))", {title});
  write_fmt(iocom.iustdout, "(5(1x,a))", {rule});
}

void entries(std::initializer_list<const char*> lines) {
  for (const char* line : lines) write_fmt(iocom.iustdout, "(5(1x,a))", {line});
}

// The menu: its frame head always, its body while output level 2 is on.
void main_menu() {
  mainmenuhead(kMain.name, kMain.version, kMain.date);
  if (!iocom.LWITO(2)) return;
  section("GENERAL PARAMETERS");
  entries({"input/output status ................... 1", "Run info set up ........................2"});
  section("PLOT PARAMETERS");
  entries({"open plot file ........................10", "set plot L/P,scaling,attributes,axes ..13",
           "set projection ........................14", "close plot file .......................20"});
  show_well_data_status(0);
  section("WELL DATA COMMANDS");
  entries({"Read data from file ..................100", "Set Borehole Parameters ..............110",
           "Analysis & depth plots ...............120", "Statistics plots .....................130",
           "Perspective plots ....................140"});
  section("GENERAL COMMANDS");
  entries({"Use command file.....................5000", "Output level control ................5100",
           "QUIT..................................999", "FAST QUIT............................9999"});
  menutail();
}

// Settings and set-up dialogues; the command-file menu may change the choice.
void first_group(MainState& s) {
  switch (s.choice) {
    case 1: writesio(iocom.iustdout); break;
    case 2: swpinfo(s.work, 2); break;
    case 13: swellplot(2); break;
    case 14: sprojxyz(s.work, 2); break;
    case 5000: altsio2(s.cmdfname, s.choice, 0); break;
    case 5100: moutputn(0); break;
    default: break;
  }
}

// The main plot file: closed on 20 and before quitting, opened on 10 with
// the page of the layout when the page settings do not say.
void second_group(MainState& s) {
  if (s.choice == 20) {
    plend();
  } else if (iocom.lplotopen && (s.choice == 999 || s.choice == 9999)) {
    plend();
  } else if (s.choice == 10) {
    tell_layout_orientation(wellplot.LANDWP);
    plinit(s.plotname, 2);
  }
}

// The well data menus, and quitting; returns true when the run ends.
bool third_group(MainState& s) {
  switch (s.choice) {
    case 100: readwell2(2); break;
    case 110: swellparam(0); break;
    case 120: logplot2(0); break;
    case 130: statplot(0); break;
    case 140: wallplot2(0); break;
    case 999:
      inintegdef(s.choice, "999 to confirm quit", 999, s.ierr);
      return s.choice == 999;
    case 9999: return true;
    default: break;
  }
  return false;
}

}  // namespace

void vorandel_main() {
  MainState s;
  {
    CommandScope step;
    start_up(s);
  }
  // A command begins at its question: the frames of answers that cannot
  // be read (a command file that holds something else) count in it.
  for (;;) {
    CommandScope command;
    main_menu();
    ininteg1(s.choice, "your choice", s.ierr);
    first_group(s);
    second_group(s);
    if (third_group(s)) break;
  }
  frame_file_run_end();
  progtail2();
}

int end_stopped_run(const RunStop& stop) {
  frame_file_run_end();
  if (iocom.lplotopen) plend();
  if (stop.fast_quit) progtail2();
  return stop.status;
}
