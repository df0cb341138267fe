#include "console/answer_input.h"

#include "console/command_files.h"
#include "console/file_open.h"
#include "console/interruption.h"
#include "console/iocom.h"
#include "console/stop.h"
#include "console/units.h"

bool read_answer_line(int unit, std::string& line, const RoutineId& asker) {
  const int status = unit_read_line(unit, line);
  // The read has just written out what was due: when the console could
  // not take it, nobody sees the questions any more.
  if (console_output_failure()) console_output_failed();
  // An interrupted run takes no answer more, from the keyboard or from a
  // command file.
  if (interruption_signal() != 0) run_interrupted();
  const bool command_file = iocom.lcmdfopen && unit == iocom.iustdin && unit == iocom.iucmdfile;
  if (status == IOSTAT_OK) {
    // The lines of a command file are not answers of the user's: a frame
    // they bring up again and again is shown once.
    if (!command_file) frame_answer_read();
    return true;
  }
  if (command_file) {
    warninghead(asker);
    unit_write_line(iocom.iustdout, unit_line_too_long(unit) ? " COMMAND FILE LINE LONGER THAN 1 MiB"
                                                             : " COMMAND FILE ENDED BEFORE IT WAS CLOSED");
    unit_write_line(iocom.iustdout, " ==> CONTINUING FROM KEYBOARD");
    warningtail00();
    std::string path = unit_name(unit);
    std::string name = path;
    int lname;
    path2basename(lname, name, path);
    endaltsi2(name, 0);
    return false;
  }
  keyboard_input_ended();
}
