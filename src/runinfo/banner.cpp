/*
 * Prints the run's opening banner and closing trailer as "@" boxes on the standard output unit
 * from the fields of runinfo3com. The banner ends by reading one line from standard input. The
 * trailer takes the current date, time, system clock count and processor time, and reports elapsed
 * and processor time against the start values held in runinfo3com. It closes with a picture chosen
 * from the last character of the end time.
 */
#include "runinfo/banner.h"

#include <cstdint>
#include <string>

#include "console/format.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"
#include "console/endpictures.h"
#include "runinfo/runinfo.h"
#include "runinfo/system_queries.h"

namespace {

// Takes up to five text items, each written after one blank.
void row(std::initializer_list<FmtItem> items) { write_fmt(iocom.iustdout, "(5(1x,a))", FmtItems(items)); }

void at_rule() { write_fmt(iocom.iustdout, "(1x,50('@'))"); }

void dash_rule() { write_fmt(iocom.iustdout, "(1x,'@',49('-'))"); }

// A time in seconds, or in minutes above 120 seconds, with its unit.
void time_line(const char* label, float seconds) {
  const char* unit = "seconds";
  // 120 seconds stay in seconds; 150 seconds become 2.500 mn.
  if (seconds > 120.0f) {
    seconds = seconds / 60.0f;
    unit = "mn";
  }
  write_fmt(iocom.iustdout, "(1x,a,1x,f11.3,1x,a)", {label, seconds, unit});
}

}  // namespace

void progheadzk2() {
  const Runinfo3com& r = runinfo3com;
  at_rule();
  row({"@"});
  row({"@          MAIN PROGRAM:", trimmed(r.ROUTNAME(1))});
  row({"@               Version:", trimmed(r.ROUTVERS(1))});
  row({"@                  Date:", r.ROUTDATE(1)});
  row({"@"});
  dash_rule();
  row({"@"});
  row({"@       Starting on", r.DATE0, "at", r.TIME0});
  // User and host are shown only for these two run info codes.
  if (r.RUNINFOCODE == 0 || r.RUNINFOCODE == 1) {
    row({"@      User:", trimmed(r.USERINFO)});
    row({"@      Host:", trimmed(r.HOSTINFO)});
  }
  row({"@    System:", trimmed(r.OSINFO)});
  row({"@       CPU:", trimmed(r.HARDWINFO)});
  row({"@"});
  dash_rule();
  row({"@"});
  row({"@"});
  row({"@      Report of any problem is appreciated"});
  row({"@"});
  dash_rule();
  row({"@             HIT RETURN TO CONTINUE"});
  at_rule();
  // The whole line is consumed; an input that has ended counts as Return.
  std::string answer;
  unit_read_line(iocom.iustdin, answer);
}

void trailer_clock_lines(int count, int clock0, int rate, int countmax) {
  // A zero rate means there is no clock, and it also keeps the division below from running.
  if (rate == 0) {
    row({"@ Could not compute elapsed system clock time"});
    return;
  }
  std::int64_t now = count;
  // A count not above the start one is taken as one wrap: start 900, maximum 1000, now 100 gives
  // 1100 − 900 = 200 counts. Equal counts count as a full wrap, and the 64-bit sum cannot
  // overflow.
  if (now <= clock0) now += countmax;
  float elapsed = static_cast<float>(now - clock0) / static_cast<float>(rate);
  time_line("@ ELAPSED TIME =", elapsed);
  // The wrap period in minutes: countmax counts at rate per second, divided by 60.
  float period = static_cast<float>(countmax) / (60.0f * static_cast<float>(rate));
  write_fmt(iocom.iustdout, "(1x,a,1x,f11.3,1x,a)", {"@       modulo  ", period, "mn"});
}

void trailer_cpu_line(float seconds) { time_line("@ CPU TIME     =", seconds); }

EndPicture end_picture(char last_digit) {
  switch (last_digit) {
    case '0': return happyface;
    case '1': return sator;
    case '2': return carmag33;
    case '3': return endfun1;
    case '4': return tetrakis;
    case '5': return tetratemple1;
    case '6': return tetratemple2;
    case '7': return graben;
    case '8': return horst;
    case '9': return tetrakis;
    default: return endfun1;
  }
}

void progtail2() {
  const Runinfo3com& r = runinfo3com;
  at_rule();
  row({"@ PROGRAM", trimmed(r.ROUTNAME(1))});
  row({"@ Version:", trimmed(r.ROUTVERS(1))});
  row({"@ STARTED    ON:", r.DATE0, "AT", r.TIME0});
  // Sized 10 and 8 so that time[7], read for the end picture, exists.
  std::string date(10, ' '), time(8, ' ');
  date10_time8(date, time);
  row({"@ TERMINATED ON:", date, "AT", time});
  int count, rate, countmax;
  system_clock(count, rate, countmax);
  trailer_clock_lines(count, r.CLOCK0, rate, countmax);
  float cpu;
  cpu_time(cpu);
  trailer_cpu_line(cpu - r.CPUTIME0);
  write_fmt(iocom.iustdout, "(1x,1('@'),49('-'))");
  // The returned picture routine is called at once; a character that is not a digit gives endfun1.
  end_picture(time[7])();
  at_rule();
}
