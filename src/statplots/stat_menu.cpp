// The "Statistics plots" menu: its remembered settings, its entry checks
// and derivations, and its menu loop.
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "runinfo/runinfo.h"
#include "statplots/statplot.h"
#include "well/log_layout.h"
#include "well/well.h"
#include "well/welldat.h"

// The one instance of the settings: initialise restores its defaults, and other entries keep what
// earlier calls set.
StatplotMemory statplot_memory;

namespace {

const std::string kRule(43, '-');

void line(const std::string& text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); }

void lines(std::initializer_list<const char*> texts) {
  for (const char* text : texts) line(text);
}

void flag_line(const char* text, bool flag) { write_fmt(iocom.iustdout, "(1x,a,1x,l1)", {text, flag}); }

// The menu: its frame head at output level 1, its body at level 2.
void show_menu() {
  const StatplotMemory& m = statplot_memory;
  // The head needs only output level 1; below level 2 the body and menutail are skipped.
  if (iocom.LWITO(1)) submenuhead(kStatplotId);
  if (!iocom.LWITO(2)) return;
  lines({kRule.c_str(), "PLOT:"});
  write_fmt(iocom.iustdout, "(1x,a,1x,a)", {"plot file name :", trimmed(m.plotname)});
  line("open plot file ........................10");
  flag_line("Landscape(T)/Portrait(F) ..............11", wellplot.LANDWP);
  lines({"set plot and axes params ..............13", "close plot file .......................20", kRule.c_str(),
         "REPRESENTATION:", "modify histogram  .....................32"});
  flag_line("Histogram list with plot ..............33", m.lhstlist);
  show_well_data_status(1);
  swellparam(10);
  lines({"Change hole parameters ................50", kRule.c_str(), "LOCAL PARAMETERS:"});
  flag_line("z test ................................51", m.lztest);
  lines({kRule.c_str(), "PLOT:", "HISTOGRAMS:", " C1,C2,P1Az,RB,Hazi,Devi .............100",
         " C1,C2,DC,RBCmax,Hazi,AzCmax .........110", "HISTOGRAMS + ROSES(-R):",
         " C1,C2,P1Az-R,RB-R,Hazi-R,Devi-R......200", " C1,C2,DC,RBCmax-R,Hazi-R,AzCmax-R ...210",
         " C1,C2,DC,AzCmax,RBCmax-R,Hazi-R .....211", kRule.c_str(), "SHOW STATISTICS:",
         " AzCmax ..............................400", kRule.c_str(), "EXIT ..................................99"});
  menutail();
}

void initialise() {
  submenuhead(kStatplotId);
  line("INITIALIZING STAT PLOT PARAMETERS");
  // A fresh StatplotMemory brings back the plot name statplot.1.ps padded to 40, lztest true and
  // lhstlist false.
  statplot_memory = StatplotMemory{};
}

void run_menu() {
  // Flags and derived columns are set once per entry; i1, i2 and ndat then carry from one command
  // to the next.
  StatCall call = start_stat_call();
  // With lall false the note is the only effect here; stat_command then skips the row range and
  // the console block.
  if (!call.lall) report_plotting_disabled(kStatplotId);
  derive_stat_columns(call);
  for (;;) {
    show_menu();
    int ierr;
    ininteg1(call.cmd, "your choice", ierr);
    if (call.cmd == 99) return;
    // A fresh CommandScope is made on each pass, so its lifetime spans exactly one stat_command.
    CommandScope command;
    stat_command(call);
  }
}

}  // namespace

StatCall start_stat_call() {
  StatCall call;
  const WellTypeFlags f = well_type_flags();
  call.lall = f.usable;
  call.lC12 = f.calipers;
  call.lAz = f.azcmax;
  call.lRB = f.rb;
  return call;
}

void derive_stat_columns(StatCall& call) {
  // Non-caliper types return before any console output.
  if (!call.lC12) return;
  Welldat& w = welldat;
  // jazcmax stays 0 unless the extension below gives a column; RBCmax goes to column 11 only with
  // RB, and 0 otherwise.
  CmaxColumns out{kStatCmaxColumn, 0, call.lRB ? kStatRbcmaxColumn : 0, kStatDcColumn};
  const bool extending = !call.lAz;
  if (extending) {
    out.jazcmax = extend_type_with_azcmax("AzCmax[180]_cptd");
    // lAz is read again from the extended type, so the AzCmax panels and command 400 become
    // available.
    call.lAz = well_type_flags().azcmax;
  }
  line(kRule);
  write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {"Total number of data = ", w.NWD});
  line("Computing:");
  // The list numbering shifts with the extension: RBCmax is item 4 after it and item 3 without it.
  if (extending) {
    lines({" (1) AzCmax", " (2) Cmax index", " (3) DC"});
    if (call.lRB) line(" (4) RBCmax");
  } else {
    lines({" (1) Cmax index", " (2) DC"});
    if (call.lRB) line(" (3) RBCmax");
  }
  // Names are padded to 16 characters; DC is named for every caliper type, RBCmax only with RB.
  w.NAMCOL(kStatDcColumn) = padded("DC_cptd", 16);
  if (call.lRB) w.NAMCOL(kStatRbcmaxColumn) = padded("RBCmax[180]_cptd", 16);
  derive_cmax_lines(out);
  line(kRule);
}

void statplot(int intera) {
  ssubinfo2(kStatplotId.name, kStatplotId.version, kStatplotId.date);
  // intera 5 or 6 only resets the settings; any other value runs the menu, and both paths sit
  // between the entry and exit information.
  if (intera == 5 || intera == 6) {
    initialise();
  } else {
    run_menu();
  }
  ssubexitinfo(kStatplotId.name, kStatplotId.version, kStatplotId.date);
}
