/*
 * Writes the run stamp and the data description block to an output unit. Each stamp line comes
 * from the shared 60-character work lines of stamp_lines, which read the global run information
 * record. Each line is trimmed before it is written.
 */
#include "runinfo/run_stamp.h"

#include <algorithm>

#include "console/format.h"
#include "console/textlen.h"
#include "runinfo/runinfo.h"
#include "runinfo/stamp_lines.h"

namespace {

const RoutineId kWriteruninfo2{"writeruninf", " 2.3", "2021-02-28"};

// A work line written without its leading and trailing blanks.
void write_trimmed(int unit, const std::string& work_line) {
  write_fmt(unit, "(1x,a)", {trimmed(work_line)});
}

// The identity line of the routine at a level: its name, version and date.
std::string identity(int level) {
  const Runinfo3com& r = runinfo3com;
  // The name and version are trimmed, but the date is kept whole. For example, the name
  // "writeruninf" and the version " 2.3" give "writeruninf v2.3 on " followed by the date.
  return trimmed(r.ROUTNAME(level)) + " v" + trimmed(r.ROUTVERS(level)) + " on " + r.ROUTDATE(level);
}

}  // namespace

void writeruninfo2(int unit) {
  const Runinfo3com& r = runinfo3com;
  write_trimmed(unit, stamp_run_line());
  if (stamp_shows_user()) write_trimmed(unit, stamp_user_line("By "));
  write_trimmed(unit, stamp_system_line());
  // Below level 1, as before smaininfo2 runs, no routine can be named. The console gets an error
  // frame, and the unit gets one error line instead of the routine chain.
  if (r.ROUTLEVEL < 1) {
    stamp_level_error(kWriteruninfo2);
    write_trimmed(unit, stamp_work_line(kStampLevelErrorText));
    return;
  }
  write_trimmed(unit, stamp_work_line("Main program : " + identity(1)));
  // Only levels 2 and 3 are stored, and they are written as Subroutine 1 and 2. At ROUTLEVEL 5 the
  // loop stops at 3, and the level lines below report 4 and 2.
  for (int k = 2; k <= std::min(r.ROUTLEVEL, 3); ++k) {
    write_trimmed(unit, stamp_work_line("Subroutine " + fmt_i(k - 1, 1) + " : " + identity(k)));
  }
  if (r.ROUTLEVEL > 3) {
    stamp_level_warning(kWriteruninfo2);
    stamp_level_lines(unit);
  }
  if (stamp_shows_command()) write_trimmed(unit, stamp_work_line(" Command = " + stamp_command_number()));
}

void writeruninfo_nocommand(int unit) {
  int code = 0;
  swpinfo(code, 3);
  // Only even codes show the command line. Raising 0 to 1, or 2 to 3, hides it while keeping the
  // user's choice about the user line.
  if (code % 2 == 0) {
    int odd = code + 1;
    swpinfo(odd, 1);
  }
  writeruninfo2(unit);
  swpinfo(code, 1);
}

void writedatainfo0(const std::string& label, const std::string& type, int id, const std::string& infile,
                    const std::string& outfile, const std::string& title, int ndata, int nvar, int unit, int) {
  write_fmt(unit, "(5(1x,a))", {trimmed(label) + " DATA"});
  write_fmt(unit, "(5(1x,a))", {"type name       :", trimmed(type)});
  write_fmt(unit, "(1x,a,1x,i6)", {"type id         :", id});
  write_fmt(unit, "(5(1x,a))", {"input file name :", trimmed(infile)});
  write_fmt(unit, "(5(1x,a))", {"output file name:", trimmed(outfile)});
  write_fmt(unit, "(5(1x,a))", {"title           :", trimmed(title)});
  write_fmt(unit, "(1x,a,1x,i6)", {"nb of variables :", nvar});
  write_fmt(unit, "(1x,a,1x,i6)", {"nb of data      :", ndata});
}
