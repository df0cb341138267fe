/*
 * Writes the count line of a failed output file, or a not-known line for kLinesUnknown.
 */
#include "console/lines_written.h"

#include "console/format.h"
#include "console/units.h"

void lines_written_line(int out, long written) {
  if (written == kLinesUnknown) {
    write_fmt(out, "(1x,a)", {"NUMBER OF LINES WRITTEN = NOT KNOWN (NOT A REGULAR FILE)"});
  } else {
    write_fmt(out, "(1x,a,1x,i10)", {"NUMBER OF LINES WRITTEN =", written});
  }
}
