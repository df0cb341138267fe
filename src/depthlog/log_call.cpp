/*
 * Fills a LogCall from the well type's flags, taking caliper 1's column only for a usable type and
 * caliper 2's only with calipers; commands 100 to 400 plot.
 */
#include "depthlog/depthlog.h"
#include "well/well.h"
#include "well/welldat.h"

LogCall start_log_call() {
  LogCall call;
  const WellTypeFlags f = well_type_flags();
  call.ltyp = f.usable;
  call.lC12 = f.calipers;
  call.lAz = f.azcmax;
  call.lRB = f.rb;
  if (call.ltyp) call.JC(1) = welldat.JCOL(welldat.IVC1);
  if (call.lC12) call.JC(2) = welldat.JCOL(welldat.IVC2);
  return call;
}

bool type_has_azcmax() { return well_type_flags().azcmax; }

bool is_plot_command(int cmd) { return cmd >= 100 && cmd <= 400; }
