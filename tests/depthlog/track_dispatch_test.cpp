// Which track routines a command passes through, and in which order.
#include <map>

#include "depthlog/depthlog.h"
#include "gtest/gtest.h"

namespace {

using enum Track;

// Builds a LogCall from a data-set id: ltyp is set for ids 100, 110, 200, 210 and 300, lC12 and
// lAz only for 110 and 210, lRB only for 210; for example, id 110 gives calipers and azimuth
// without RB, and id 0 sets no flag.
LogCall call_for(int id, int cmd) {
  LogCall call;
  call.ltyp = id == 100 || id == 110 || id == 200 || id == 210 || id == 300;
  call.lC12 = id == 110 || id == 210;
  call.lAz = call.lC12;
  call.lRB = id == 210;
  call.cmd = cmd;
  return call;
}

// Id 210 sets every flag; among the commands listed, only 360 and 362 reach SelectedData, after
// SevenCategories.
TEST(TrackChain, DataWithAzcmaxAndRb) {
  // The test routine is called for every command that is not a category
  // command and draws only its own.
  const std::map<int, std::vector<Track>> chains = {
      {101, {Data, P1az, CaliperTests}},
      {301, {Data, P1az, CaliperTests}},
      {302, {Data, P1az, Rotation, CaliperTests}},
      {305, {Data, P1az, Rotation, CaliperTests}},
      {353, {Data, P1az, Rotation, CaliperTests}},
      {321, {Data, P1az, CaliperTests}},
      {355, {Data, P1az, CsizeCouples, CaliperTests}},
      {356, {Data, P1az, EightCategories}},
      {357, {Data, P1az, EightCategories}},
      {358, {Data, P1az, SevenCategories}},
      {360, {Data, P1az, SevenCategories, SelectedData}},
      {361, {Data, P1az, CsizeCouples, SevenCategories}},
      {362, {Data, P1az, SevenCategories, SelectedData}},
      {365, {Data, P1az, CaliperTests}},
      {16, {Data, P1az, CaliperTests}},
      {500, {Data, P1az, CaliperTests}},
  };
  // The command is streamed into the failure message to tell which map entry failed.
  for (const auto& [cmd, chain] : chains) EXPECT_EQ(track_chain(call_for(210, cmd)), chain) << cmd;
}

// Id 110 lacks RB, so 356 and 359 get CaliperTests instead of a category track, while 360 still
// ends with SelectedData.
TEST(TrackChain, DataWithoutRb) {
  const std::map<int, std::vector<Track>> chains = {
      {356, {Data, P1az, CaliperTests}},
      {359, {Data, P1az, CaliperTests}},
      {360, {Data, P1az, CaliperTests, SelectedData}},
      {361, {Data, P1az, CsizeCouples, CaliperTests}},
      {303, {Data, P1az, Rotation, CaliperTests}},
  };
  for (const auto& [cmd, chain] : chains) EXPECT_EQ(track_chain(call_for(110, cmd)), chain) << cmd;
}

// Id 300 sets only ltyp and id 0 no flag; with either, each command tested yields Data alone.
TEST(TrackChain, DataWithoutCalipersGoToTheDataTracksOnly) {
  for (int id : {300, 0}) {
    for (int cmd : {302, 355, 360, 500}) {
      EXPECT_EQ(track_chain(call_for(id, cmd)), std::vector<Track>{Data}) << id << " " << cmd;
    }
  }
}

}  // namespace
