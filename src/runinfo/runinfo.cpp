/*
 * Keeps the global run information record. smaininfo2 fills it once at start-up with the main
 * program and the system facts. ssubinfo2 and ssubexitinfo move the routine level up and down
 * around each registered routine, scmndinfo records the command, and swpinfo checks, asks for or
 * stores the run info code. Levels beyond the three stored slots are counted but not stored, and
 * faults are reported in frames on the console while the run goes on.
 */
#include "runinfo/runinfo.h"

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "console/textlen.h"
#include "console/units.h"
#include "runinfo/system_queries.h"

namespace {

const RoutineId kSwpinfo{"swpinfo    ", " 1.1", "2021-02-27"};
// Must match the bounds 1 to 3 of the ROUTNAME, ROUTVERS and ROUTDATE arrays of the record.
constexpr int kMaxStoredLevel = 3;

const char* const kCodeLines[] = {
    "date+user+host+os+hardw+main+subr+cmnd...0",
    "date+user+host+os+hardw+main+subr     ...1",
    "date          +os+hardw+main+subr+cmnd...2",
    "date          +os+hardw+main+subr     ...3",
};

void store_identity(int level, const std::string& name, const std::string& vers, const std::string& date) {
  runinfo3com.ROUTNAME(level) = padded(name, 11);
  runinfo3com.ROUTVERS(level) = padded(vers, 4);
  runinfo3com.ROUTDATE(level) = padded(date, 10);
}

void code_out_of_range(int code) {
  int out = iocom.iustdout;
  warninghead(kSwpinfo);
  write_fmt(out, "(1x,a)", {"RUN INFO CODE OUT OF RANGE:"});
  write_fmt(out, "(1x,a,1x,i5)", {" run info code =", code});
  write_fmt(out, "(1x,a,1x,i5)", {" min =", 0});
  write_fmt(out, "(1x,a,1x,i5)", {" max =", 3});
  write_fmt(out, "(1x,a,1x,i5)", {"==> RESET run info code =", 0});
  warningtail00();
}

void code_dialogue(int& code) {
  int out = iocom.iustdout;
  const std::string rule(43, '-');
  submenuhead(kSwpinfo);
  write_fmt(out, "(1x,a)", {rule});
  write_fmt(out, "(1x,a)", {"   RUN INFORMATION TO WRITE AND PLOT"});
  write_fmt(out, "(1x,a)", {rule});
  write_fmt(out, "(1x,a,1x,i5)", {"run info code current value =", code});
  for (const char* line : kCodeLines) write_fmt(out, "(1x,a)", {line});
  menutail();
  int ierr;
  // inintegvindef gets the current code and the bounds 0 and 3. Its error flag ierr is not read.
  inintegvindef(code, padded("run info code", 35), code, 0, 3, ierr);
}

// The record before start-up: numbers 0, every text blank at its width.
Runinfo3com blank_record() {
  Runinfo3com r;
  for (int level = 1; level <= kMaxStoredLevel; ++level) {
    r.ROUTNAME(level) = std::string(11, ' ');
    r.ROUTVERS(level) = std::string(4, ' ');
    r.ROUTDATE(level) = std::string(10, ' ');
  }
  r.OSINFO = std::string(13, ' ');
  r.HARDWINFO = std::string(30, ' ');
  r.HOSTINFO = std::string(35, ' ');
  r.USERINFO = std::string(10, ' ');
  r.DATE0 = std::string(10, ' ');
  r.TIME0 = std::string(8, ' ');
  return r;
}

}  // namespace

// Starting from the blank record matters because the system queries keep the length of the text
// they fill. These widths therefore decide how much of the user, host, system and processor text
// is kept.
Runinfo3com runinfo3com = blank_record();

void runinfo_clear() { runinfo3com = blank_record(); }

void smaininfo2(const std::string& name, const std::string& vers, const std::string& date) {
  runinfo3com.ROUTLEVEL = 1;
  store_identity(1, name, vers, date);
  runinfo3com.CMNDNB = 0;
  int code = 0;
  // Starts each run with code 0, so all items are shown, and prints the initialising note.
  swpinfo(code, 5);
  username(runinfo3com.USERINFO);
  hostname(runinfo3com.HOSTINFO);
  osversion(runinfo3com.OSINFO);
  hardinfo(runinfo3com.HARDWINFO);
  date10_time8(runinfo3com.DATE0, runinfo3com.TIME0);
  cpu_time(runinfo3com.CPUTIME0);
  int rate, countmax;
  system_clock(runinfo3com.CLOCK0, rate, countmax);
}

void ssubinfo2(const std::string& name, const std::string& vers, const std::string& date) {
  // The level rises even when it cannot be stored, so that each ssubexitinfo still brings it back
  // down. From level 3, entering a fourth routine gives level 4 and a warning frame naming the
  // caller.
  ++runinfo3com.ROUTLEVEL;
  if (runinfo3com.ROUTLEVEL >= 1 && runinfo3com.ROUTLEVEL <= kMaxStoredLevel) {
    store_identity(runinfo3com.ROUTLEVEL, name, vers, date);
    return;
  }
  int out = iocom.iustdout;
  warninghead(name, vers, date);
  write_fmt(out, "(1x,a,1x,i4)", {"Current routine level =", runinfo3com.ROUTLEVEL});
  write_fmt(out, "(1x,a,1x,i4)", {"Can store up to level =", kMaxStoredLevel});
  write_fmt(out, "(1x,a)", {"=> Subroutine information not registered"});
  warningtail00();
}

void ssubexitinfo(const std::string& name, const std::string& vers, const std::string& date) {
  // The level never goes below 1, the main program. An exit at level 1 or lower leaves it
  // unchanged and reports an error.
  if (runinfo3com.ROUTLEVEL >= 2) {
    --runinfo3com.ROUTLEVEL;
    return;
  }
  int out = iocom.iustdout;
  errorhead(name, vers, date);
  write_fmt(out, "(1x,a,1x,i4)", {"Current routine level =", runinfo3com.ROUTLEVEL});
  write_fmt(out, "(1x,a)", {"Cannot decrease subroutine level"});
  errortail00();
}

void scmndinfo(int cmd) { runinfo3com.CMNDNB = cmd; }

void swpinfo(int& code, int inter) {
  // Interaction codes 0 and 1 check the caller's code. A code of 7, for example, is reported and
  // replaced by 0, which is then asked about (0) or stored (1).
  if ((inter == 0 || inter == 1) && (code < 0 || code > 3)) {
    code_out_of_range(code);
    code = 0;
  } else if (inter == 2 || inter == 3) {
    code = runinfo3com.RUNINFOCODE;
  } else if (inter == 4 || inter == 5) {
    code = 0;
    if (inter == 5) {
      submenuhead(kSwpinfo);
      write_fmt(iocom.iustdout, "(1x,a)", {"INITIALISING RUN INFO"});
    }
  }
  // The even interaction codes 0, 2 and 4 ask the user, starting from the code chosen above.
  if (inter == 0 || inter == 2 || inter == 4) code_dialogue(code);
  if (inter >= 0 && inter <= 5) {
    runinfo3com.RUNINFOCODE = code;
    return;
  }
  // Any other interaction code leaves both the caller's code and the stored one unchanged.
  warninghead(kSwpinfo);
  write_fmt(iocom.iustdout, "(1x,a,1x,i5)", {"inter =", inter});
  write_fmt(iocom.iustdout, "(1x,a)", {"===> NO ACTION"});
  warningtail00();
}
