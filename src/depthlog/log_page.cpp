#include <string>
#include <vector>

#include "console/numtext.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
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

}  // namespace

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
