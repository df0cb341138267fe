#include <string>
#include <vector>

#include "axes/axes.h"
#include "console/numtext.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "well/log_layout.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

std::string real(float x) { return real2str(x, 2, 20); }

float depth_of_line(int i) { return welldat.RWD1(i, welldat.JCOL(welldat.IVDEPTH)); }

// The sampling step, from the first two data lines of the set whatever the
// window; 0 when there are fewer than two.
float sampling_step() { return welldat.NWD >= 2 ? depth_of_line(2) - depth_of_line(1) : 0.0f; }

// The test and category commands, whose stamp gives the borehole parameters.
bool shows_borehole_parameters(int cmd) { return (cmd >= 321 && cmd <= 351) || (cmd >= 354 && cmd <= 361); }

// Axis iaxis runs over [lo, hi] in user units and in its annotation; its
// other settings stay. The label passes through a text of 20 characters, so
// a longer one is cut; a given label replaces it.
void set_axis_bounds(int iaxis, float lo, float hi, const std::string* label = nullptr) {
  float usa1, usa2, wau1, wau2, waud, walas;
  std::string walab(20, ' ');
  int nawdig, nasubint, nlabintk;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 3);
  usa1 = wau1 = lo;
  usa2 = wau2 = hi;
  if (label) walab = padded(*label, 20);
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 1);
}

}  // namespace

// The depth axis takes the depth window and the AzCmax axes its 180-degree
// window, so that every track frame of the page takes its ranges from them;
// the stamps hang in the top margin, 1 cm below the page's top edge: the
// run stamp centred, the data stamp at the left, the parameter lines ending
// at the right. The text alignment is left at -3.
void draw_log_page(const LogCall& call, int nfwd, int ncen) {
  if (!call.ltyp) return;
  const Welldat& w = welldat;
  const Wellpara& p = wellpara;
  set_axis_bounds(1, p.ztop, p.zbot, &w.NAMVAR(w.IVDEPTH));
  if (call.lC12) {
    set_axis_bounds(3, p.azcmx0, p.azcmx0 + 180.0f);
    set_axis_bounds(14, p.azcmx0, p.azcmx0 + 180.0f);
  }
  draw_page_stamps(stamp_parameter_lines(call, nfwd, ncen));
}

std::vector<std::string> stamp_parameter_lines(const LogCall& call, int nfwd, int ncen) {
  const Wellpara& p = wellpara;
  std::vector<std::string> lines;
  lines.push_back("Depth init = " + real(depth_of_line(call.i1)) + " final = " + real(depth_of_line(call.i2)) +
                  " inc = " + real(sampling_step()));
  int cmd = call.cmd;
  if (shows_borehole_parameters(cmd)) {
    lines.push_back("BS = " + real(p.bs) + " t1 = " + real(-p.cbsmin) + " t2 = " + real(p.cbsmax));
    lines.push_back("C1Sat = " + real(p.CSAT1(1)) + " C2Sat = " + real(p.CSAT1(2)));
    lines.push_back("DCt = " + real(p.cdiff) + " RBt = " + real(p.rbcmxthr));
  } else if (cmd >= 303 && cmd <= 305) {
    lines.push_back("Centered rotation on " + intg2str(ncen, 20) + " intervals");
  } else if (cmd == 302 || cmd == 353) {
    lines.push_back("Forward rotation on " + intg2str(nfwd, 20) + " intervals");
  }
  for (std::string& line : lines) line = padded(line, 50);
  return lines;
}
