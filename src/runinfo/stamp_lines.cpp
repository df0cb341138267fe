/*
 * Builds the stamp lines that the file stamp and the plot run lines share, each padded or cut to a
 * 60-character work line. It also writes the console frames about routine levels. Every text comes
 * from the global run information record, except the date and time, which are taken at the call.
 */
#include "runinfo/stamp_lines.h"

#include "console/format.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "runinfo/runinfo.h"
#include "runinfo/system_queries.h"

namespace {

// Must equal the three routine slots of the run information record.
constexpr int kMaxStoredLevel = 3;

}  // namespace

const char* const kStampLevelErrorText = "*** program information ERROR : routine level < 1 ***";

std::string stamp_work_line(const std::string& text) { return padded(text, kStampLineLength); }

std::string stamp_run_line() {
  // Built at widths 10 and 8 because date10_time8 keeps the length of the texts it fills.
  std::string date(10, ' ');
  std::string time(8, ' ');
  date10_time8(date, time);
  return stamp_work_line("Run on " + date + " at " + time);
}

std::string stamp_user_line(const std::string& by) {
  const Runinfo3com& r = runinfo3com;
  return stamp_work_line(by + trimmed(r.USERINFO) + " on " + trimmed(r.HOSTINFO));
}

std::string stamp_system_line() {
  const Runinfo3com& r = runinfo3com;
  return stamp_work_line("System : " + trimmed(r.OSINFO) + " " + trimmed(r.HARDWINFO));
}

// A command number 12 is written as "  12" and then trimmed to "12".
std::string stamp_command_number() { return trimmed(fmt_i(runinfo3com.CMNDNB, 4)); }

bool stamp_shows_user() { return runinfo3com.RUNINFOCODE == 0 || runinfo3com.RUNINFOCODE == 1; }

bool stamp_shows_command() { return runinfo3com.RUNINFOCODE == 0 || runinfo3com.RUNINFOCODE == 2; }

void stamp_level_error(const RoutineId& id) {
  int out = iocom.iustdout;
  errorhead(id);
  write_fmt(out, "(1x,a,1x,i4)", {"Current routine level =", runinfo3com.ROUTLEVEL});
  write_fmt(out, "(1x,a,1x,i4)", {"Can store up to level =", kMaxStoredLevel});
  write_fmt(out, "(1x,a)", {"=> No program information"});
  errortail00();
}

void stamp_level_lines(int unit) {
  // Level 1 is the main program, so ROUTLEVEL 5 reports subroutine level 4, with only 2
  // subroutines stored.
  write_fmt(unit, "(1x,a,1x,i4)", {"Current subroutine level     =", runinfo3com.ROUTLEVEL - 1});
  write_fmt(unit, "(1x,a,1x,i4)", {"Information only up to level =", kMaxStoredLevel - 1});
}

void stamp_level_warning(const RoutineId& id) {
  warninghead(id);
  stamp_level_lines(iocom.iustdout);
  warningtail00();
}
