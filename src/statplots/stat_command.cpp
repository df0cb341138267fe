// What the "Statistics plots" menu does with a command: the option's own
// action, the plot file, the row range with its console block, the plot
// stamp, then the AzCmax statistics or the panels of a page.
#include <string>
#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/index_search.h"
#include "console/iocom.h"
#include "console/numtext.h"
#include "console/prompts.h"
#include "histogram/histogram.h"
#include "math/math.h"
#include "plot/attribute_setters.h"
#include "plot/plot_file.h"
#include "runinfo/runinfo.h"
#include "statplots/statistics.h"
#include "statplots/statplot.h"
#include "well/log_layout.h"
#include "well/well.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

const std::string kRule(43, '-');

void line(const std::string& text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); }

void count_line(const char* text, int value) { write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {text, value}); }

// The numbers that open the plot file or page it, and draw the stamp.
bool is_page_number(int cmd) { return cmd >= 100 && cmd <= 300; }
// The numbers that form the row range and write the console block.
bool is_range_number(int cmd) { return cmd >= 100 && cmd <= 500; }

void own_action(int cmd) {
  StatplotMemory& m = statplot_memory;
  int ierr;
  switch (cmd) {
    case 11: choose_page_orientation("to use Landscape(1) or Portrait(0) A4"); break;
    case 13: swellplot(2); break;
    case 32: {
      int level = HST_LEVEL_EDIT;
      shstall(level, 2);
      break;
    }
    case 33: inlogicdef(m.lhstlist, "whether to print histogram values on screen", m.lhstlist, ierr); break;
    case 50: swellparam(0); break;
    case 51: inlogicdef(m.lztest, "to test depth", m.lztest, ierr); break;
    default: break;
  }
}

// Closes on 20; a page number pages an open file, or opens one as 10 does.
// An opening, here or through the page question, takes the page of the
// layout when the page settings do not say.
void plot_file_step(int cmd) {
  tell_layout_orientation(wellplot.LANDWP);
  if (cmd == 20) {
    plend();
  } else if (is_page_number(cmd) && iocom.lplotopen) {
    newpage();
  } else if (cmd == 10 || is_page_number(cmd)) {
    plinit(statplot_memory.plotname, 2);
  }
}

void skip_command(const char* reason) {
  warninghead(kStatplotId);
  line(reason);
  line("=> SKIPPING PROCCESS + PLOT");
  warningtail00();
}

// The rows of the depth window, or every data line with the depth test
// off; false, after a warning, when there are none.
bool find_rows(StatCall& call) {
  const Welldat& w = welldat;
  if (!statplot_memory.lztest) {
    if (w.NWD < 1) {
      skip_command("NO DATA");
      return false;
    }
    call.i1 = 1;
    call.i2 = w.NWD;
    call.ndat = w.NWD;
    return true;
  }
  int ierr = 0, imin = 0, imax = 0;
  inval2inind2(ierr, imin, imax, wellpara.ztop, wellpara.zbot, 1, w.NWD, w.RWD1.at(1, w.JCOL(w.IVDEPTH)),
               MXWDLINES, 0);
  if (ierr == 1 || ierr == 2) {
    skip_command(ierr == 1 ? "INDICES PROBLEM OR FAILED SEARCH" : "DATA OUT OF RANGE");
    return false;
  }
  call.i1 = imin;
  call.i2 = imax;
  call.ndat = imax - imin + 1;
  return true;
}

std::string depth_number(float z) { return real2str(z, 2, 9); }

float depth_of_row(int i) { return welldat.RWD1(i, welldat.JCOL(welldat.IVDEPTH)); }

// The first and last depth of the rows and, with the depth test on, the
// sampling step of the first two data lines (left out with fewer than two),
// in 50 characters.
std::string depth_line(const StatCall& call) {
  std::string text = "Depth init = " + depth_number(depth_of_row(call.i1)) + " final = " +
                     depth_number(depth_of_row(call.i2));
  if (statplot_memory.lztest && welldat.NWD >= 2) text += " inc = " + depth_number(depth_of_row(2) - depth_of_row(1));
  return padded(text, 50);
}

void console_block(const StatCall& call, const std::string& depth) {
  line(kRule);
  line(trimmed(depth));
  line(statplot_memory.lztest ? "WITH DEPTH SELECTION" : "WITHOUT DEPTH SELECTION");
  count_line("Number of data = ", call.ndat);
  count_line("Command        = ", call.cmd);
  line(kRule);
}

// The run and data stamps, and the depth line when the rows were formed;
// the text alignment is left at -1 for the panels.
void draw_stamp(const StatCall& call, const std::string& depth) {
  scmndinfo(call.cmd);
  std::vector<std::string> parameter_lines;
  if (call.lall) parameter_lines.push_back(depth);
  draw_page_stamps(parameter_lines);
  int align = -1;
  stextalign(align, 1);
}

}  // namespace

void stat_command(StatCall& call) {
  own_action(call.cmd);
  plot_file_step(call.cmd);
  const bool page = is_page_number(call.cmd);
  if (page && !iocom.lplotopen) return;
  std::string depth;
  if (call.lall && is_range_number(call.cmd)) {
    if (!find_rows(call)) return;
    depth = depth_line(call);
    console_block(call, depth);
  }
  if (page) {
    warn_page_orientation(kStatplotId);
    draw_stamp(call, depth);
  }
  if (call.cmd == 400 && call.lAz) azcmax_statistics(call);
  draw_stat_panels(call);
}

void azcmax_statistics(const StatCall& call) {
  Welldat& w = welldat;
  const int out = iocom.iustdout;
  line(kRule);
  line("AzCmax statistics");
  line(kRule);
  write_fmt(out, "(1x,a,1x,f10.3)", {"Normalising AzCmax with azcmx0 = ", wellpara.azcmx0});
  float* angles = w.RWD1.at(call.i1, kStatAngleColumn);
  modulro(angles, w.RWD1.at(call.i1, w.JCOL(w.IVAZCMAX)), 180.0f, wellpara.azcmx0, call.ndat);
  stat1d0(w.IWD1.at(call.i1, kStatRankColumn), angles, call.ndat, out, 0);
  deg2rad(angles, angles, call.ndat);
  statcirc360k(angles, call.ndat, 1, out, 0);
  statcirc360k(angles, call.ndat, 2, out, 0);
}
