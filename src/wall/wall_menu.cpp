// The "Perspective plots" menu: its settings, their commands and the plot
// file of its pages.
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/numtext.h"
#include "console/prompts.h"
#include "plot/plot.h"
#include "plot/plot_file.h"
#include "runinfo/runinfo.h"
#include "wall/projection.h"
#include "wall/setup_support.h"
#include "wall/wall.h"
#include "well/log_layout.h"
#include "well/well.h"
#include "well/welldat.h"

// The perspective plot settings, one instance for the run: initialise replaces it with a
// default-constructed Wallplot2Memory, show_menu lists it, and own_action and plot_file_step edit
// or read it.
Wallplot2Memory wallplot2_memory;

namespace {

const std::string kRule(43, '-');

void line(const std::string& text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); }

void lines(std::initializer_list<const char*> texts) {
  for (const char* text : texts) line(text);
}

void real_line(const char* text, float value) { write_fmt(iocom.iustdout, "(1x,a,1x,f10.3)", {text, value}); }

void integer_line(const char* text, int value) { write_fmt(iocom.iustdout, "(1x,a,1x,i5,1x,a)", {text, value}); }

void flag_line(const char* text, bool value) { write_fmt(iocom.iustdout, "(1x,a,1x,l1)", {text, value}); }

void section(const char* title) {
  line(kRule);
  line(title);
  line(kRule);
}

void select_subplot_1() {
  int isub = 1;
  ssubplot(isub, 1);
}

// The menu: its frame head at output level 1, its body at level 2.
void show_menu() {
  const Wallplot2Memory& m = wallplot2_memory;
  // Output level 1 gets only the frame head; the body, down to menutail, needs level 2.
  if (iocom.LWITO(1)) submenuhead(kWallplotId);
  if (!iocom.LWITO(2)) return;
  section("PLOT PARAMS                       Command");
  line("Open plot file ........................10");
  flag_line("Landscape(T)/Portrait(F) ..............11", wellplot.LANDWP);
  lines({"Set local scaling .....................12", "Set plot and axes params ..............13",
         "Set projection ........................14", "Close plot file .......................20"});
  show_well_data_status(1);
  // With 10, swellparam only lists the borehole parameters here; it does not open their menu.
  swellparam(10);
  line("Change hole parameters .....50");
  section("PARAMETERS                        Command");
  real_line("Ztop for plot ........................800", m.zorig);
  real_line("depth axis increment .................801", m.dzinc);
  real_line("Zscale ...............................805", m.zscale);
  real_line("Azshift ..............................806", m.azshift);
  integer_line("C1 or C2 .............................850", m.ic12);
  integer_line("Csat activated ? .....................855", m.icsat);
  integer_line("Bit size hole increment ..............860", m.ibsinc);
  flag_line("curve Ci in ..........................901", m.lcin);
  flag_line("curve Ci out .........................902", m.lcout);
  flag_line("Ci vectors ...........................903", m.lcvec);
  flag_line("Ci out points ........................904", m.lcpts);
  flag_line("Drilled hole .........................905", m.lbs);
  flag_line("Azimuth / Depth frame ................907", m.lframe);
  line(kRule);
  lines({"PLOT .................................100", "EXIT ..................................99"});
  menutail();
}

void local_scaling() {
  line("PERSPECTIVE PLOT SCALING");
  select_subplot_1();
  float xcm0, ycm0, xu0, yu0, xx, xy, yx, yy;
  sus2cm2(xcm0, ycm0, xu0, yu0, xx, xy, yx, yy, 2);
}

// The depth tick step must be positive, or the ticks would never end.
void depth_increment() {
  float& dzinc = wallplot2_memory.dzinc;
  float answer;
  int ierr;
  inrealdef(answer, "depth increment", dzinc, ierr);
  // Zero and negative answers are refused and leave the old step in place: an answer of -5 keeps
  // dzinc and reports -5.
  if (answer > 0.0f) {
    dzinc = answer;
  } else {
    refuse_not_positive(kWallplotId, "depth increment =", fmt_g(answer, 12, 5));
  }
}

// The hole circles are drawn every ibsinc-th line: at least 1.
void hole_increment() {
  int& ibsinc = wallplot2_memory.ibsinc;
  int answer, ierr;
  inintegdef(answer, "increment between bit size hole circles", ibsinc, ierr);
  // An answer of 0 is refused and ibsinc keeps its value, so every drawn line index stays
  // reachable with a step of at least 1.
  if (answer > 0) {
    ibsinc = answer;
  } else {
    refuse_not_positive(kWallplotId, "increment between bit size hole circles =", intg2str(answer, 11));
  }
}

void switch_flag(bool& flag, const char* prompt) {
  int ierr;
  // The current flag is offered as the default, so the flag changes only when the answer differs
  // from it.
  inlogicdef(flag, prompt, flag, ierr);
}

// The command's own action, before the plot-file step.
void own_action(int cmd) {
  Wallplot2Memory& m = wallplot2_memory;
  int ierr;
  switch (cmd) {
    // An answer that changes the orientation lays out every subplot again, which replaces any
    // scaling set by hand.
    case 11: choose_page_orientation("to use Landscape(1) or Portrait(0) A4"); break;
    case 12: local_scaling(); break;
    // With 2, swellplot neither resets nor initialises: 2 is even, so it runs the layout menu
    // until 99.
    case 13: swellplot(2); break;
    case 14: {
      int iproj = 0;
      sprojxyz(iproj, 2);
      break;
    }
    // With 0, swellparam runs the borehole parameter menu without resetting the values (only 4 and
    // 5 reset).
    case 50: swellparam(0); break;
    case 800: inrealdef(m.zorig, "top plot depth", m.zorig, ierr); break;
    case 801: depth_increment(); break;
    case 805: inrealdef(m.zscale, "relative z scale", m.zscale, ierr); break;
    case 806: inrealdef(m.azshift, "azimuth shift for perspective (deg)", m.azshift, ierr); break;
    // The bounds 1 and 2 are passed with the current choice as its default.
    case 850: inintegvindef(m.ic12, "whether to plot c1 or c2 (1/2)", m.ic12, 1, 2, ierr); break;
    case 855:
      lines({"do not mark saturated calipers ..0", "mark saturated calipers .........1",
             "mark unsaturated calipers .......2"});
      inintegvindef(m.icsat, "your choice", m.icsat, 0, 2, ierr);
      break;
    case 860: hole_increment(); break;
    case 901: switch_flag(m.lcin, "plot Ci in curve"); break;
    case 902: switch_flag(m.lcout, "plot Ci out curve"); break;
    case 903: switch_flag(m.lcvec, "plot Ci spikes"); break;
    case 904: switch_flag(m.lcpts, "plot Ci out points"); break;
    case 905: switch_flag(m.lbs, "plot bit size hole"); break;
    case 907: switch_flag(m.lframe, "plot azimuht & depth frame"); break;
    // Commands 10, 20 and 100 have no action of their own; plot_file_step handles them after this.
    default: break;
  }
}

// Closes on 20; 100 pages an open file; 10, and 100 without an open file,
// open one (10 with a file open keeps it, after the plot library's warning).
// An opening, here or through the page question, takes the page of the
// layout when the page settings do not say.
void plot_file_step(int cmd) {
  tell_layout_orientation(wellplot.LANDWP);
  if (cmd == 20) {
    plend();
  } else if (cmd == 100 && iocom.lplotopen) {
    newpage();
  } else if (cmd == 10 || cmd == 100) {
    plinit(wallplot2_memory.wpfile, 2);
    // Subplot 1, the full page, is made current after an opening, so the drawing that follows uses
    // its mapping.
    select_subplot_1();
  }
}

void initialise() {
  submenuhead(kWallplotId);
  line("INITIALIZING WALL PLOT PARAMETERS");
  wallplot2_memory = Wallplot2Memory{};
}

void run_menu() {
  // With a file left open by an earlier visit, subplot 1 is made current before the first command.
  if (iocom.lplotopen) select_subplot_1();
  // The data type is checked once on entry, so data read while this menu runs does not enable
  // drawing until the menu is entered again.
  bool plotting = wall_plotting_enabled();
  for (;;) {
    show_menu();
    int cmd, ierr;
    ininteg1(cmd, "your choice", ierr);
    // 99 leaves before any CommandScope is created.
    if (cmd == 99) return;
    CommandScope command;
    wall_command(cmd, plotting);
  }
}

}  // namespace

bool wall_plotting_enabled() {
  int id = welldat.IDTYPWD(welldat.ITYPWD);
  // Only these four data type ids can be drawn; 0 means no data was read, and any other id gets
  // the incorrect-type frame.
  if (id == 100 || id == 110 || id == 200 || id == 210) return true;
  errorhead(kWallplotId);
  if (id == 0) {
    lines({"NO DATA !", "===> NEED TO READ DATA FIRST"});
  } else {
    lines({"INCORRECT DATA TYPE", "===> NEED TO READ CORRECT DATA"});
  }
  line("===> DATA PLOTTING DISABLED");
  errortail00();
  return false;
}

void wall_command(int cmd, bool plotting) {
  // Order matters: the setting is changed first, then the file is opened, paged or closed, and 100
  // draws only when the data check passed and a file is open after that step.
  own_action(cmd);
  plot_file_step(cmd);
  if (cmd == 100 && plotting && iocom.lplotopen) draw_wall();
}

void wallplot2(int intera) {
  ssubinfo2(kWallplotId.name, kWallplotId.version, kWallplotId.date);
  // 5 and 6 reset the perspective settings without showing the menu; any other value runs the
  // menu.
  if (intera == 5 || intera == 6) {
    initialise();
  } else {
    run_menu();
  }
  ssubexitinfo(kWallplotId.name, kWallplotId.version, kWallplotId.date);
}
