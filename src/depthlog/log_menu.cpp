/*
 * Runs the interactive depth-log menu: each pass shows the menu, reads a command and runs one
 * cycle, first the command's own action (page, box, marker and parameter edits), then the
 * plot-file step, codes, page and tracks. The stored parameters live in logplot2_memory, which
 * persists between calls to logplot2 and is reset only by initialise. Entering the menu stores box
 * 1 and swaps the caller's marker for the menu's, putting it back on command 99. Parameter edits
 * set call.update, so the next plot command recomputes the sample codes before drawing.
 */
#include <string>

#include "axes/axes.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "plot/attribute_setters.h"
#include "plot/plot_file.h"
#include "runinfo/runinfo.h"
#include "well/log_layout.h"
#include "well/well.h"
#include "well/welldat.h"

// Shared by the menu, the interval prompts and the command cycle; it keeps the plot file, marker
// and interval counts from one logplot2 call to the next.
Logplot2Memory logplot2_memory;

namespace {

const std::string kRule(43, '-');

// Each text goes out after one blank, one text per line.
void line(const std::string& text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); }

void lines(std::initializer_list<const char*> texts) {
  for (const char* text : texts) line(text);
}

void line_with_flag(const char* text, bool flag) { write_fmt(iocom.iustdout, "(1x,a,1x,l1)", {text, flag}); }

void line_with_count(const char* text, int value) { write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {text, value}); }

// The marker the caller had in force, put back when the menu is left.
struct CallerMarker {
  int type = 0;
  float size = 0.0f;
};

// Box 1 frames every track of the page: AzCmax across, depth down, all
// four sides annotated.
void store_log_box() {
  int ixax = 3, iyax = 1, ibl = 1, ibr = 1, ibb = 1, ibt = 1, iclip = 0, izero = 0;
  std::string label = padded("log plot", BOX_LABEL_LEN);
  s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label, 1, 1);
}

void section(const char* title) {
  line(kRule);
  line(title);
  line(kRule);
}

// The menu: its frame head at output level 1, its body at level 2.
void show_menu(const LogCall& call) {
  const Logplot2Memory& m = logplot2_memory;
  if (iocom.LWITO(1)) submenuhead(kLogplot2Id);
  if (!iocom.LWITO(2)) return;
  section("PLOT PARAMS                       Command");
  line("Open plot file ........................10");
  line_with_flag("Landscape(T)/Portrait(F) ..............11", wellplot.LANDWP);
  lines({"Set plot and axes params ..............13", "Boxes set up ..........................15",
         "Local symbol type .....................16", "Local symbol size .....................17",
         "Close plot file .......................20"});
  show_well_data_status(1);
  swellparam(10);
  line("Change hole parameters ................50");
  section("PARAMETERS                        Command");
  // Shows whether the next plot command will recompute the sample codes.
  line_with_flag("Update computations :", call.update);
  line_with_count("Csat activated ?......................855", m.isat);
  line_with_count("Nb intervals for forward rotation ....856", m.nfwd);
  line_with_count("Nb intervals for central rotation ....857", m.ncen);
  section("CROSS PLOT                        Command");
  line("AzCmax[180]-DC .......................101");
  section("MULTIPLE PLOTS (Z)                Command");
  lines({"Xsct,C12,P1Az360,DEV,HAZ,RB360 .......301", "Cex,AzCmx180,P1Az90,P1Az360,Rotf1,2 ..302",
         "Cex,AzCmx180,P1Az90,P1Az360,Rotc1,2 ..303", "C12,P1Az360,DEV,HAZ,RB360,Rotcdif.....304",
         "C12,P1Az360,DEV,HAZ,RB360,Rotclsq.....305", "C12,|DC|,DC,Cmin-BS,ACmx,RBCmx .......320",
         "ASE test < 0 .........................321", "ASE test > 0 .........................322",
         "ADE test < 0 .........................323", "ADE test > 0 .........................324",
         "ARK (KS) test < 0 ....................325", "ARK (KS) test > 0 ....................326",
         "ASE combined tests > 0 ...............332", "ASE combined tests > 0 + W ...........333",
         "ADE combined tests > 0 ...............334", "ADE combined tests > 0 + W ...........335",
         "|DC| test ............................350", "C Saturation test ....................351",
         "P1Az360,Rotf1,Rotf2,test<0,test>0 ....353", "RB,RBCmx,RB test .....................354",
         "C12,11 Csize Couples .................355", "C12,|DC|,RBCmx,8 Elong Categories ....356",
         "C12,|DC|,RBCmx,P1Az360,ASE,ADE .......357", "C12,|DC|,RBCmx,7 Elong Categories ....358",
         "C12,|DC|,RBCmx,P1Az360,ASE,ADE .......359", "C12,|DC|,RBCmx,P1Az360,ASE,ADE,BO,POW.360",
         "C12,|DC|,RBCmx,AzCmax+P1Az180,X+S,S ..361", "C12,|DC|,RBCmx,AzCmax+P1Az180,BO,POW .362"});
  section("OUTPUT TO FILE ...................Command");
  line("FULL OUTPUT ..........................500");
  line(kRule);
  line("EXIT THIS SUBROUTINE ..................99");
  menutail();
}

void forward_intervals() {
  int ierr;
  lines({kRule.c_str(), "             forward rotation", "       Entering number of intervals",
         " Number of interval = number of points - 1", "         THIS NUMBER MUST BE > 1", kRule.c_str()});
  int& nfwd = logplot2_memory.nfwd;
  // Edited in place within 1 to 1000; log_rot_plot uses it as the backward offset for commands 302
  // and 353, so row k takes rows k to k + nfwd.
  inintegvindef(nfwd, "Number of intervals", nfwd, 1, 1000, ierr);
}

// An odd count is discarded: the centred differences need a middle line.
void centred_intervals() {
  int ierr;
  lines({kRule.c_str(), "           central rotation", "     Entering number of intervals",
         " Number of interval = number of points - 1", "      THIS NUMBER MUST BE EVEN AND > 1", kRule.c_str()});
  int& ncen = logplot2_memory.ncen;
  // Read into a copy so that an odd answer leaves ncen untouched: with ncen 4 and 7 typed, the
  // warning shows 7 and 4 and ncen stays 4.
  int answer = ncen;
  inintegvindef(answer, "EVEN number of intervals", ncen, 2, 1000, ierr);
  // log_rot_plot halves ncen for both offsets, so 6 gives each row three rows above and three
  // below.
  if (answer % 2 == 0) {
    ncen = answer;
    return;
  }
  warninghead(kLogplot2Id);
  line_with_count("Entered nb of intervals =", answer);
  lines({"CENTERED ROTATION", "NB OF INTERVALS MUST BE EVEN", "=> DISCARDING INPUT", "=> KEEPING OLD STORED VALUE"});
  line_with_count("Stored nb of intervals =", ncen);
  warningtail00();
}

// The command's own action, before the plot-file step.
void own_action(LogCall& call) {
  Logplot2Memory& m = logplot2_memory;
  int ierr;
  switch (call.cmd) {
    case 11: choose_page_orientation("Use Landscape(1) or Portrait(0) A4"); break;
    case 13: swellplot(2); break;
    case 15: {
      int ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero;
      std::string label(BOX_LABEL_LEN, ' ');
      s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label, 1, 2);
      break;
    }
    case 16: ssymboltype(m.isymb, 2); break;
    case 17: ssymbolsize(m.symbsize, 2); break;
    // These commands change what the codes are computed from, so they set update and the next plot
    // command recomputes the codes.
    case 50:
      swellparam(0);
      call.update = true;
      break;
    case 855:
      inintegvindef(m.isat, "whether to filter out saturation (0/1)", m.isat, 0, 1, ierr);
      call.update = true;
      break;
    case 856:
      forward_intervals();
      call.update = true;
      break;
    case 857:
      centred_intervals();
      call.update = true;
      break;
    default: break;
  }
}

// Closes on 20; a plot command pages an open file, or opens one as 10 does.
// An opening, here or through the page question, takes the page of the
// layout when the page settings do not say.
void plot_file_step(int cmd) {
  bool plot = is_plot_command(cmd);
  // Told first so that an opening or a new page takes the current landscape setting.
  tell_layout_orientation(wellplot.LANDWP);
  if (cmd == 20) {
    plend();
  } else if (plot && iocom.lplotopen) {
    // A plot command with the file open starts a new page; with it closed, it opens one just as
    // command 10 does.
    newpage();
  } else if (cmd == 10 || plot) {
    plinit(logplot2_memory.plotfile, 2);
  }
}

// Plot-file step, codes, page and tracks. A plot command whose file could
// not be opened, or whose depth window gives no rows, draws nothing.
void after_command(LogCall& call) {
  const Logplot2Memory& m = logplot2_memory;
  bool plot = is_plot_command(call.cmd);
  plot_file_step(call.cmd);
  // For a plot command the rest of the cycle needs an open file; other commands, 500 included, go
  // on regardless.
  if (plot && !iocom.lplotopen) return;
  // Codes are recomputed only after a parameter change, and a failure stops the cycle before any
  // page is drawn.
  if (plot && call.update && !compute_sample_codes(call)) return;
  if (plot && call.ltyp) warn_page_orientation(kLogplot2Id);
  if (plot) draw_log_page(call, m.nfwd, m.ncen);
  // Called for every command that reaches here, after draw_log_page has set the axis bounds and
  // stamps that the track frames take their ranges from.
  dispatch_tracks(call, m.nfwd, m.ncen);
  // The full output is written only for a usable well type.
  if (call.cmd == 500 && call.ltyp) write_full_output();
}

void initialise() {
  submenuhead(kLogplot2Id);
  line("INITIALIZING LOG PLOT PARAMETERS");
  // Back to the defaults of Logplot2Memory, dropping every value kept from earlier calls.
  logplot2_memory = Logplot2Memory{};
}

void run_menu() {
  Logplot2Memory& m = logplot2_memory;
  // Stored on every entry, so command 15 and slogbox start from the box as set here.
  store_log_box();
  CallerMarker caller;
  // Mode 3 reads the caller's marker into caller, mode 1 installs the menu's stored one; the
  // caller's is put back only when command 99 ends the loop.
  ssymboltype(caller.type, 3);
  ssymbolsize(caller.size, 3);
  ssymboltype(m.isymb, 1);
  ssymbolsize(m.symbsize, 1);
  LogCall call = start_log_call();
  if (!call.ltyp) report_plotting_disabled(kLogplot2Id);
  derive_larger_caliper(call);
  for (;;) {
    show_menu(call);
    int ierr;
    // Commands 100 to 500 get their information line before they run.
    ininteg1(call.cmd, "your choice", ierr);
    if (call.cmd >= 100 && call.cmd <= 500) scmndinfo(call.cmd);
    if (call.cmd == 99) break;
    // A fresh CommandScope spans one command's cycle and ends before the menu is shown again.
    CommandScope command;
    log_command_cycle(call);
  }
  ssymboltype(caller.type, 1);
  ssymbolsize(caller.size, 1);
}

}  // namespace

void log_command_cycle(LogCall& call) {
  own_action(call);
  after_command(call);
}

void logplot2(int intera) {
  ssubinfo2(kLogplot2Id.name, kLogplot2Id.version, kLogplot2Id.date);
  // Codes 4 and 5 only reset the stored parameters and show no menu; any other code runs the menu.
  if (intera == 4 || intera == 5) {
    initialise();
  } else {
    run_menu();
  }
  ssubexitinfo(kLogplot2Id.name, kLogplot2Id.version, kLogplot2Id.date);
}
