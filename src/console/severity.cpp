/*
 * Decides, after an error frame, whether the run goes on. errortailstop writes its verdict on the
 * error output unit. For severities 0 and 1 it asks through inlogicdef2 on the error input unit. A
 * stop goes through stop_run, which throws RunStop and so never returns here. inlogicdef2 follows
 * the yes/no prompt of prompts.cpp, but writes its whole block at every output level and uses the
 * units it is given.
 */
#include "console/severity.h"

#include "console/answer_input.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/restrict_warning.h"
#include "console/stop.h"
#include "console/textlen.h"
#include "console/units.h"
#include "console/yes_no.h"
#include "console/endpictures.h"

namespace {

const RoutineId kInlogicdef2{"inlogicdef2", " 1.0", "08-03-2000"};

// The closing lines of the stops at severities 1 and 2.
const char* const kAuthorLines[] = {
    " Copying the above information",
    " and sending it to the program author",
    " might be helpful",
};

}  // namespace

void inlogicdef2(bool& l, const std::string& prompt, bool ldef, int iuin, int iuout, int& ierr) {
  ierr = 0;
  // The dotted line is written once, before the first question; help and refused answers do not
  // repeat it.
  unit_write_line(iuout, " " + std::string(42, '.'));
  for (;;) {
    // GCC 12 wrongly warns of an overlap here (see console/restrict_warning.h).
    BEGIN_NO_WRONG_RESTRICT_WARNING
    unit_write_line(iuout, " " + trimmed(prompt) + " ?");
    END_NO_WRONG_RESTRICT_WARNING
    unit_write_line(iuout, " Enter (0/1)(n/y)(N/Y)");
    unit_write_line(iuout, " or return for default value or h for help");
    unit_write_line(iuout, std::string(" Default = ") + yes_no_word(ldef));
    std::string line;
    if (!read_answer_line(iuin, line, kInlogicdef2)) continue;
    // An empty line counts as a blank first character.
    char c = line.empty() ? ' ' : line[0];
    switch (yes_no_answer(c)) {
      case YesNoAnswer::Yes: l = true; break;
      case YesNoAnswer::No: l = false; break;
      case YesNoAnswer::Default: l = ldef; break;
      case YesNoAnswer::Help: yes_no_help(kInlogicdef2, iuout); continue;
      case YesNoAnswer::Incorrect:
        errorhead(kInlogicdef2);
        unit_write_line(iuout, std::string(" incorrect answer: ") + c);
        unit_write_line(iuout, " ==> WILL ASK QUESTION AGAIN");
        errortail00();
        yes_no_help(kInlogicdef2, iuout);
        continue;
    }
    unit_write_line(iuout, std::string(" New value =  ") + yes_no_word(l));
    unit_write_line(iuout, " " + std::string(42, '.'));
    return;
  }
}

void errortailstop(int iseverity) {
  frame_show_now();
  int out = iocom.iuerrout;
  int ierr;
  // answer is the default of both questions: for severity 0 an empty reply resumes, and for
  // severity 1 it stops.
  bool answer = true;
  switch (iseverity) {
    case 0:
      unit_write_line(out, " RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
      inlogicdef2(answer, "RESUME", answer, iocom.iuerrin, out, ierr);
      if (answer) {
        unit_write_line(out, " RESUMING EXECUTION");
        errortail00();
        return;
      }
      unit_write_lines(out, {" EXECUTION STOPPED BY USER", " AFTER RECOVERABLE ERROR"});
      errortail00();
      // stop_run throws, so control never falls through into case 1.
      stop_run();
    case 1:
      sorryface();
      unit_write_line(out, " UNRECOVERABLE ERROR ==> QUITTING ADVISED");
      inlogicdef2(answer, "STOP", answer, iocom.iuerrin, out, ierr);
      if (!answer) {
        unit_write_lines(out, {" ENTERING THE TWILIGHT ZONE OF COMPUTING !",
                               " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE", " RESUMING EXECUTION"});
        errortail00();
        return;
      }
      unit_write_lines(out, {" EXECUTION STOPPED BY USER", " AFTER UNRECOVERABLE ERROR"});
      for (const char* line : kAuthorLines) unit_write_line(out, line);
      errortail00();
      stop_run();
    case 2:
      sorryface();
      unit_write_lines(out, {" UNRECOVERABLE ERROR", " EXECUTION STOPPED BY PROGRAM"});
      for (const char* line : kAuthorLines) unit_write_line(out, line);
      errortail00();
      stop_run();
    // A severity below 0 or above 2 returns without writing anything.
    default:
      return;
  }
}
