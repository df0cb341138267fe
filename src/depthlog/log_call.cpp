#include "depthlog/depthlog.h"
#include "well/welldat.h"

namespace {

int current_type_id() { return welldat.IDTYPWD(welldat.ITYPWD); }

}  // namespace

LogCall start_log_call() {
  LogCall call;
  int id = current_type_id();
  call.ltyp = id == 100 || id == 110 || id == 200 || id == 210 || id == 300;
  call.lC12 = id == 100 || id == 110 || id == 200 || id == 210;
  call.lAz = type_has_azcmax();
  call.lRB = id == 200 || id == 210;
  if (call.ltyp) call.JC(1) = welldat.JCOL(welldat.IVC1);
  if (call.lC12) call.JC(2) = welldat.JCOL(welldat.IVC2);
  return call;
}

bool type_has_azcmax() {
  int id = current_type_id();
  return id == 110 || id == 210;
}

bool is_plot_command(int cmd) { return cmd >= 100 && cmd <= 400; }
