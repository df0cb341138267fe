/*
 * Gives the shared warning for an interaction code outside 0..5, which stands for 0 or 1 by its
 * parity, and builds the numbered default names.
 */
#include "columns/reader_common.h"

#include "console/format.h"
#include "console/iocom.h"
#include "console/numtext.h"

void warn_code_outside(const RoutineId& id, int inter) {
  warninghead(id);
  write_fmt(iocom.iuerrout, kNumbers, {"inter =", inter, "outside [0,5]"});
  write_fmt(iocom.iuerrout, kMessage, {even_code(inter) ? "==> same as inter = 0" : "==> same as inter = 1"});
  warningtail00();
}

std::string numbered_name(const std::string& stem, int n) { return stem + intg2str(n, 2); }
