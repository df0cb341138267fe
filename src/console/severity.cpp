#include "console/severity.h"

#include "console/frames.h"
#include "console/iocom.h"
#include "console/stop.h"
#include "console/textlen.h"
#include "console/units.h"
#include "runinfo/endpictures.h"

namespace {

const RoutineId kInlogicdef2{"inlogicdef2", " 1.0", "08-03-2000"};

const char* const kHelpRows[] = {
    "   To         type           ", "-----------------------------", "get help      h or H         ",
    "answer Yes    y or Y or 1    ", "answer No     n or N or 0    ", "use default   Carriage Return",
};

const char* word(bool l) { return l ? "Yes" : "No "; }

void write_lines(int unit, std::initializer_list<const char*> lines) {
  for (const char* line : lines) unit_write_line(unit, line);
}

void help_table(int iuout) {
  submenuhead(kInlogicdef2);
  for (const char* row : kHelpRows) unit_write_line(iuout, std::string(" ") + row);
  menutail();
}

const char* const kAuthorLines[] = {
    " Copying the above information",
    " and sending it to the program author",
    " might be helpful",
};

}  // namespace

void inlogicdef2(bool& l, const std::string& prompt, bool ldef, int iuin, int iuout, int& ierr) {
  ierr = 0;
  unit_write_line(iuout, " " + std::string(42, '.'));
  for (;;) {
    unit_write_line(iuout, " " + trimmed(prompt) + " ?");
    unit_write_line(iuout, " Enter (0/1)(n/y)(N/Y)");
    unit_write_line(iuout, " or return for default value or h for help");
    unit_write_line(iuout, std::string(" Default = ") + word(ldef));
    std::string line;
    int ios = unit_read_line(iuin, line);
    if (ios == IOSTAT_END) keyboard_input_ended();
    if (ios != IOSTAT_OK) {
      errorhead(kInlogicdef2);
      unit_write_line(iuout, " could not read answer to " + prompt);
      unit_write_line(iuout, " ==> WILL ASK QUESTION AGAIN");
      errortail00();
      continue;
    }
    char c = line.empty() ? ' ' : line[0];
    switch (c) {
      case 'y': case 'Y': case '1': l = true; break;
      case 'n': case 'N': case '0': l = false; break;
      case '\n': case '\r': case ' ': l = ldef; break;
      case 'h': case 'H': help_table(iuout); continue;
      default:
        errorhead(kInlogicdef2);
        unit_write_line(iuout, std::string(" incorrect answer: ") + c);
        unit_write_line(iuout, " ==> WILL ASK QUESTION AGAIN");
        errortail00();
        help_table(iuout);
        continue;
    }
    unit_write_line(iuout, std::string(" New value =  ") + word(l));
    unit_write_line(iuout, " " + std::string(42, '.'));
    return;
  }
}

void errortailstop(int iseverity) {
  int out = iocom.iuerrout;
  int ierr;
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
      write_lines(out, {" EXECUTION STOPPED BY USER", " AFTER RECOVERABLE ERROR"});
      errortail00();
      stop_run();
    case 1:
      sorryface();
      unit_write_line(out, " UNRECOVERABLE ERROR ==> QUITTING ADVISED");
      inlogicdef2(answer, "STOP", answer, iocom.iuerrin, out, ierr);
      if (!answer) {
        write_lines(out, {" ENTERING THE TWILIGHT ZONE OF COMPUTING !",
                          " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE", " RESUMING EXECUTION"});
        errortail00();
        return;
      }
      write_lines(out, {" EXECUTION STOPPED BY USER", " AFTER UNRECOVERABLE ERROR"});
      for (const char* line : kAuthorLines) unit_write_line(out, line);
      errortail00();
      stop_run();
    case 2:
      sorryface();
      write_lines(out, {" UNRECOVERABLE ERROR", " EXECUTION STOPPED BY PROGRAM"});
      for (const char* line : kAuthorLines) unit_write_line(out, line);
      errortail00();
      stop_run();
    default:
      return;
  }
}
