// The text report of a range of histograms: the run stamp, the limits of the
// store, and per histogram its settings, statistics, labels and the table
// of its bins, tab-separated so that it can be pasted into a spreadsheet.
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "histogram/histogram.h"
#include "histogram/message_lines.h"
#include "histogram/modification_level.h"
#include "histogram/setter_skeleton.h"
#include "runinfo/run_stamp.h"
#include "runinfo/runinfo.h"

namespace {

const RoutineId kHstwrite{"hstwrite   ", " 3.0", "2012-04-27"};

constexpr int kWrite = 100;

// Writes the report's lines on its unit and remembers whether a value did
// not fit its field: a sum of a million or more is common in a well of
// angles, and a reader of the table must not take the asterisks for data.
class Report {
 public:
  explicit Report(int unit) : unit_(unit) {}

  void text(const std::string& line) { write_fmt(unit_, "(1x,a)", {line}); }
  void rule(char c) { text(std::string(30, c)); }
  void integer(const std::string& label, int value, int width) { text(label + " " + field(fmt_i(value, width))); }
  void real(const std::string& label, float value) { text(label + " " + field(fmt_f(value, 10, 3))); }
  void bin(float low, float high, int count) {
    text(field(fmt_f(low, 10, 3)) + '\t' + field(fmt_f(high, 10, 3)) + '\t' + field(fmt_i(count, 8)));
  }
  void raw(const char* format, const FmtItems& items) { write_fmt(unit_, format, items); }
  bool overflowed() const { return overflow_; }

 private:
  std::string field(std::string laid_out) {
    if (laid_out.find_first_not_of('*') == std::string::npos) overflow_ = true;
    return laid_out;
  }
  int unit_;
  bool overflow_ = false;
};

void histogram_section(Report& r, int nb) {
  const Blkhst8& h = blkhst8;
  const int ix = h.IXHST0(nb);
  r.rule('=');
  r.integer("Histogram number   =", nb, 3);
  r.integer("Histogram type     =", h.ITYPEHST0(nb), 3);
  r.text("X axis label       = " + h.LABELHST0(HST_LABEL_X, nb));
  r.integer("Number of Bins     =", h.NBINHST0(ix), 3);
  r.text("Y axis label       = " + h.LABELHST0(HST_LABEL_Y, nb));
  r.real("Y axis min         =", h.YMINHST0(nb));
  r.real("Y axis max         =", h.YMAXHST0(nb));
  r.integer("Number of data     =", h.NTOTHST0(nb), 7);
  r.integer("Rejected data      =", h.NREJHST0(nb), 7);
  r.integer("Mode               =", h.MODEHST0(nb), 7);
  r.integer("Minimum            =", h.MINIHST0(nb), 7);
  r.real("Sum                =", h.SUMHST0(nb));
  r.real("Average            =", h.AVGHST0(nb));
  r.rule('-');
  r.raw("(1x,a7,1x,a25)", {"label #", "label"});
  for (int k = 1; k <= MXHSTLAB; ++k) r.raw("(4x,i1,4x,a)", {k, h.LABELHST0(k, nb)});
  r.rule('-');
  r.text("N STANDARD (NO WEIGHTING)");
  r.rule('-');
  r.raw("(1x,a10,a1,a10,a1,a8)", {"Xmin", "\t", "< Xmax", "\t", "N"});
  for (int j = 1; j <= h.NBINHST0(ix); ++j) r.bin(h.XBNDHST0(j, ix), h.XBNDHST0(j + 1, ix), h.NYCTHST0(j, nb));
}

// The report names itself as command 100 of the routines active in the run
// stamp.
void write_report(int iunit, int ih1, int ih2) {
  Report r(iunit);
  r.rule('=');
  r.text("SOFTWARE / HARDWARE");
  scmndinfo(kWrite);
  writeruninfo2(iunit);
  r.rule('=');
  r.integer("Maximum number of Histograms =", MXHST, 3);
  r.integer("Current number of Histograms =", blkhst8.NBHST0, 3);
  r.integer("Maximum number of Bins       =", MXHSTBIN, 3);
  for (int nb = ih1; nb <= ih2; ++nb) histogram_section(r, nb);
  if (r.overflowed()) r.text("NOTE: a field of asterisks holds a value too wide for it");
  r.rule('=');
}

const FmtItems kMaximumLine{"maximum number of histograms =", MXHST};
FmtItems in_use_line() { return {"current number of histograms =", blkhst8.NBHST0}; }
FmtItems first_line(int ih1) { return {"histogram init nb            =", ih1}; }

// The entry checks of the first and the last number; false when the last
// number lies below the first, so that there is nothing to write.
bool check_range(int& ih1, int& ih2) {
  const int n = blkhst8.NBHST0;
  if (ih1 < 1 || ih1 > n) {
    const int given = ih1;
    ih1 = 1;
    hst_error(kHstwrite, {kMaximumLine,
                          in_use_line(),
                          first_line(given),
                          {"nb is outside [", 1, ",", n, "]"},
                          {"==> RESET init histogram nb =", ih1}});
  }
  if (ih2 < ih1) {
    hst_warning(kHstwrite, {kMaximumLine,
                            in_use_line(),
                            first_line(ih1),
                            {"histogram final nb           =", ih2},
                            {"Final < Initial ==> NO OUTPUT "}});
    return false;
  }
  if (ih2 > n) {
    const int given = ih2;
    ih2 = n;
    hst_error(kHstwrite, {kMaximumLine,
                          in_use_line(),
                          {"histogram final nb           =", given},
                          {"nb is outside [", ih1, ",", n, "]"},
                          {"==> RESET final histogram nb =", ih2}});
  }
  return true;
}

// A histogram number in [lower, upper]; with no number there to choose (no
// histogram in use) the question is not asked, since no answer could end it.
void ask_number(int& value, const char* prompt, int lower, int upper) {
  if (lower > upper) {
    hst_warning(kHstwrite, {in_use_line(), {"no histogram to choose in [", lower, ",", upper, "]"}, {"==> NO ACTION"}});
    return;
  }
  hst_ask_bounded(value, prompt, lower, upper);
}

void menu_body(int ih1, int ih2) {
  hst_rule(43);
  hst_line({"READY TO WRITE HISTOGRAMS TO FILE"});
  hst_line({"Current histogram set up ..10"});
  hst_line({"initial histogram .........11", ih1});
  hst_line({"final   histogram .........12", ih2});
  hst_rule(43);
  hst_line({"WRITE ....................100"});
  hst_line({"EXIT ......................99"});
  menutail();
}

void menu(int iunit, int& ih1, int& ih2) {
  int choice = kWrite;
  for (;;) {
    submenuhead(kHstwrite);
    menu_body(ih1, ih2);
    int ierr = 0;
    inintegdef(choice, "your choice", choice, ierr);
    CommandScope command;
    switch (choice) {
      case 99: return;
      case 10: {
        int look = HST_LEVEL_LOOK;
        shstall(look, 2);
        break;
      }
      case 11: ask_number(ih1, "initial histogram to write", 1, blkhst8.NBHST0); break;
      case 12: ask_number(ih2, "final histogram to write", ih1, blkhst8.NBHST0); break;
      case kWrite:
        write_report(iunit, ih1, ih2);
        choice = 99;
        break;
      default: break;
    }
  }
}

}  // namespace

void hstwrite(int iunit, int& ih1, int& ih2, int inter) {
  ssubinfo2(kHstwrite.name, kHstwrite.version, kHstwrite.date);
  const bool in_order = check_range(ih1, ih2);
  if (inter % 2 != 0) {
    if (in_order) write_report(iunit, ih1, ih2);
  } else {
    menu(iunit, ih1, ih2);
  }
  ssubexitinfo(kHstwrite.name, kHstwrite.version, kHstwrite.date);
}
