// The selected-data logs of commands 360 and 362: two narrow tracks of
// AzCmax against depth, read from two column data files that the user
// names while the page is drawn ("Selected BO", then "Selected POW"). The
// selected data pass through two work columns of the well data block only;
// the well data themselves stay as they were.
#include <initializer_list>
#include <string>

#include "columns/columns.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/index_search.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "math/math.h"
#include "plot/drawing.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

const RoutineId kLogAzcmSelectPlotId{"log_azcm_select_plot", " 2.1", "2019-02-26"};

constexpr int kUnit = 56;
constexpr int kDepthAxis = 1;
constexpr int kAzcmaxAxis = 14;
// Work columns of RWD1 that receive AzCmax and depth of the selected file.
constexpr int kWorkAzcmax = 9;
constexpr int kWorkDepth = 10;
constexpr int kMaxVariables = 2;
constexpr std::size_t kNameLength = 20;
constexpr std::size_t kTextLength = 45;

const std::string kRule(43, '-');

// What differs between the two files: the label that names the file in the
// reader's prompts and heads the console table, the code that labels the
// track and ends the AzCmax variable's name, the subplot and its sides.
struct Pass {
  const char* label;  // 12 characters
  const char* code;   // 3 characters
  int isub;
  int iside;
};

const Pass kPasses[] = {
    {"Selected BO ", "BO ", 35, 4},
    {"Selected POW", "POW", 36, 2},
};

// The reader's set-up for one call: the header layout, the two variables
// and what the reader gives back. A change made in the dialogue of the
// first file holds for the second.
struct SelectedReading {
  int ndisp = 4, iskip = 2, ititle = 1, iheader = 2;
  int JCOL[kMaxVariables] = {kWorkAzcmax, kWorkDepth};
  int JFCOL[kMaxVariables] = {8, 1};  // AzCmax and Depth of a data set of type 210
  std::string NAMVAR[kMaxVariables] = {padded("", kNameLength), padded("Depth", kNameLength)};
  int nvar = 2;
  std::string title = padded("", kTextLength);
  std::string file = padded("", kTextLength);
  std::string NAMRCOL[MXWDCOLS];
  int nline = 0, ncol = 0;

  SelectedReading() {
    for (std::string& name : NAMRCOL) name = padded("", kNameLength);
  }
};

void text_line(const std::string& text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); }

// A pass that cannot draw tells why in a warning frame, one message a line.
void skip_warning(std::initializer_list<const char*> messages) {
  warninghead(kLogAzcmSelectPlotId);
  for (const char* m : messages) text_line(m);
  warningtail00();
}

float depth(int i) { return welldat.RWD1(i, kWorkDepth); }

// What was read, which of it lies in the depth window and the window its
// AzCmax values are reduced into, on the console whatever the output levels.
void selected_table(const Pass& pass, const SelectedReading& r, int imin, int imax) {
  const Wellpara& p = wellpara;
  constexpr const char* kCount = "(1x,a,1x,i6,1x,a)";
  constexpr const char* kBound = "(1x,'|',a15,'|',5x,'|',f12.3,'|')";
  constexpr const char* kLine = "(1x,'|',a15,'|',i5,'|',f12.3,'|')";
  text_line(kRule);
  text_line(pass.label);
  write_fmt(iocom.iustdout, "(5(1x,a))", {"input file name =", r.file});
  write_fmt(iocom.iustdout, "(5(1x,a))", {"Title =", r.title});
  write_fmt(iocom.iustdout, kCount, {"Total Number of data   =", r.nline});
  write_fmt(iocom.iustdout, kCount, {"Number of data to plot =", imax - imin + 1});
  text_line(kRule);
  write_fmt(iocom.iustdout, "(1x,'|',a15,'|',a5,'|',a12,'|')", {" ", "index", "depth"});
  write_fmt(iocom.iustdout, kBound, {"Interval top   ", p.ztop});
  write_fmt(iocom.iustdout, kBound, {"Interval bottom", p.zbot});
  write_fmt(iocom.iustdout, kLine, {"First data", imin, depth(imin)});
  write_fmt(iocom.iustdout, kLine, {"Last data", imax, depth(imax)});
  text_line("AzCmax normalized in [ azcmx0 , azcmx0 + 180 [");
  write_fmt(iocom.iustdout, "(2(1x,a,1x,f10.3))", {"with azcmx0 = ", p.azcmx0});
  text_line(kRule);
}

// One file: read it, find the lines of the depth window, report them and
// draw their AzCmax markers in the pass's track.
void selected_track(const Pass& pass, SelectedReading& r) {
  r.NAMVAR[0] = padded(std::string("AzCmax_") + pass.code, kNameLength);
  int ierr = 0;
  readreal6(ierr, r.title, r.file, pass.label, kUnit, r.ndisp, r.iskip, r.ititle, r.iheader, r.JCOL, r.JFCOL,
            r.NAMVAR, r.nvar, kMaxVariables, welldat.RWD1, r.NAMRCOL, r.nline, r.ncol, 1, 0);
  if (ierr != 0) {
    skip_warning({"PROBLEM IN INPUT FILE", "INPUT FILE HAS NOT BEEN READ", "====> SKIPPING PLOT"});
    return;
  }
  int imin = 0, imax = 0;
  inval2inind2(ierr, imin, imax, wellpara.ztop, wellpara.zbot, 1, r.nline, welldat.RWD1.at(1, kWorkDepth),
               MXWDLINES, 0);
  if (ierr == 1) {
    skip_warning({"INDICES PROBLEM OR FAILED SEARCH", "=> SKIPPING PLOT"});
    return;
  }
  if (ierr == 2) {
    skip_warning({"DATA OUT OF RANGE", "=> SKIPPING PLOT"});
    return;
  }
  selected_table(pass, r, imin, imax);
  if (!track_window_usable(kLogAzcmSelectPlotId, pass.label, kAzcmaxAxis, kDepthAxis)) return;
  slogbox(pass.isub, kAzcmaxAxis, kDepthAxis, pass.iside, pass.code);
  // AzCmax reduced into the track's window, as the well data are: a pick
  // of 200 degrees would otherwise land in the neighbouring track.
  float* azcmax = welldat.RWD1.at(imin, kWorkAzcmax);
  modulro(azcmax, azcmax, 180.0f, wellpara.azcmx0, imax - imin + 1);
  ussymbol(welldat.RWD1.at(imin, kWorkAzcmax), welldat.RWD1.at(imin, kWorkDepth), imax - imin + 1);
}

}  // namespace

// Both files in turn, each whatever became of the other; every question
// comes from the column reader.
void log_azcm_select_plot() {
  SelectedReading reading;
  for (const Pass& pass : kPasses) selected_track(pass, reading);
}
