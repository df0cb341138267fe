#include <vector>

#include "depthlog/depthlog.h"

namespace {

bool rotation_command(int cmd) { return (cmd >= 302 && cmd <= 305) || cmd == 353; }

}  // namespace

// The type conditions and a few command numbers decide which routines are
// called; each routine decides which tracks a command gets. The caliper
// tests take every command that is not a category command of data with RB.
std::vector<Track> track_chain(const LogCall& call) {
  int cmd = call.cmd;
  std::vector<Track> chain{Track::Data};
  if (call.lC12) {
    chain.push_back(Track::P1az);
    if (rotation_command(cmd)) chain.push_back(Track::Rotation);
  }
  if (call.lAz) {
    if (cmd == 355 || cmd == 361) chain.push_back(Track::CsizeCouples);
    if (call.lRB && (cmd == 356 || cmd == 357)) {
      chain.push_back(Track::EightCategories);
    } else if (call.lRB && cmd >= 358 && cmd <= 362) {
      chain.push_back(Track::SevenCategories);
    } else {
      chain.push_back(Track::CaliperTests);
    }
    if (cmd == 360 || cmd == 362) chain.push_back(Track::SelectedData);
  }
  return chain;
}

void dispatch_tracks(const LogCall& call, int nfwd, int ncen) {
  int i1 = call.i1, i2 = call.i2, n = call.n, cmd = call.cmd;
  for (Track track : track_chain(call)) {
    switch (track) {
      case Track::Data: log_dat_plot3(i1, i2, call.ltyp, call.lC12, call.lAz, call.lRB, cmd); break;
      case Track::P1az: log_p1az_plot(i1, i2, cmd); break;
      case Track::Rotation: log_rot_plot(i1, i2, nfwd, ncen, cmd); break;
      case Track::CsizeCouples: log_azcm_11cdcat_plot2(kCsizeColumn, i1, i2, n, cmd); break;
      case Track::EightCategories:
        log_azcm_8hgcat_plot(kCategoryColumn, kCsizeColumn, kDcColumn, kRbColumn, i1, i2, n, cmd);
        break;
      case Track::SevenCategories:
        log_azcm_7hgcat_plot(kCategoryColumn, kCsizeColumn, kDcColumn, kRbColumn, i1, i2, n, cmd);
        break;
      case Track::CaliperTests:
        log_azcm_tst_plot(kCategoryColumn, kCsizeColumn, kDcColumn, kRbColumn, i1, i2, n, call.JC, call.lRB, cmd);
        break;
      case Track::SelectedData: log_azcm_select_plot(); break;
    }
  }
}
