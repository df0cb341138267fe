// The parameter lines of the plot stamp: the depth window, then the interval
// count of the rotation commands or the borehole parameters of the test and
// category commands.
#include "depthlog/depthlog.h"
#include "depthlog_fixture.h"

namespace {

// Loads type 100 data into welldat so that stamp_parameter_lines can read the depths of the
// window.
class StampLinesTest : public DepthlogTest {
 protected:
  // Depth from 100 m every 0.1 m.
  static void load_depths(int nlines) {
    std::vector<DataLine> data;
    // Each line holds the depth, 0 and two values of 30; only the depth shows in these stamp
    // lines.
    for (int i = 0; i < nlines; ++i) data.push_back({100.0f + 0.1f * static_cast<float>(i), 0, 30, 30});
    load(100, data);
  }
};

// Builds a call over data lines i1 to i2 inclusive, so n counts both ends: window(11, 20, ...)
// gives n = 10.
LogCall window(int i1, int i2, int cmd) {
  LogCall call;
  call.i1 = i1;
  call.i2 = i2;
  call.n = i2 - i1 + 1;
  call.cmd = cmd;
  return call;
}

// Each expected text is blank-padded to 50, the width in which the stamp returns its lines.
std::vector<std::string> padded_lines(const std::vector<std::string>& texts) {
  std::vector<std::string> r;
  for (const std::string& t : texts) r.push_back(padded(t, 50));
  return r;
}

TEST_F(StampLinesTest, DefaultParametersOnATestCommand) {
  load_depths(30);
  EXPECT_EQ(stamp_parameter_lines(window(11, 20, 321), 66, 66),
            padded_lines({"Depth init = 101.00 final = 101.90 inc = 0.10", "BS = 25.08 t1 = 1.00 t2 = 1.00",
                          "C1Sat = 37.00 C2Sat = 37.00", "DCt = 2.90 RBt = 10.00"}));
}

TEST_F(StampLinesTest, LinesByCommand) {
  load_depths(3);
  const std::string depth = "Depth init = 100.00 final = 100.20 inc = 0.10";
  struct Case {
    int cmd;
    std::vector<std::string> lines;
  };
  // 302 and 353 show the forward count passed (12), 303 and 305 the centred count (34), the test
  // and category commands the three borehole lines, and the rest only the depth line.
  const Case cases[] = {
      {101, {depth}},
      {301, {depth}},
      {320, {depth}},
      {362, {depth}},
      {200, {depth}},
      {352, {depth}},
      {302, {depth, "Forward rotation on 12 intervals"}},
      {353, {depth, "Forward rotation on 12 intervals"}},
      {303, {depth, "Centered rotation on 34 intervals"}},
      {305, {depth, "Centered rotation on 34 intervals"}},
      {327, {depth, "BS = 25.08 t1 = 1.00 t2 = 1.00", "C1Sat = 37.00 C2Sat = 37.00", "DCt = 2.90 RBt = 10.00"}},
      {351, {depth, "BS = 25.08 t1 = 1.00 t2 = 1.00", "C1Sat = 37.00 C2Sat = 37.00", "DCt = 2.90 RBt = 10.00"}},
      {354, {depth, "BS = 25.08 t1 = 1.00 t2 = 1.00", "C1Sat = 37.00 C2Sat = 37.00", "DCt = 2.90 RBt = 10.00"}},
      {361, {depth, "BS = 25.08 t1 = 1.00 t2 = 1.00", "C1Sat = 37.00 C2Sat = 37.00", "DCt = 2.90 RBt = 10.00"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stamp_parameter_lines(window(1, 3, c.cmd), 12, 34), padded_lines(c.lines)) << c.cmd;
  }
}

TEST_F(StampLinesTest, SamplingStepNeedsTwoDataLines) {
  load_depths(2);
  welldat.RWD1(2, 1) = 100.5f;
  // With NWD at 1 only one data line counts, so no step can be measured and inc shows 0.00
  // although the second depth is 100.5.
  welldat.NWD = 1;
  EXPECT_EQ(stamp_parameter_lines(window(1, 1, 101), 66, 66),
            padded_lines({"Depth init = 100.00 final = 100.00 inc = 0.00"}));
}

// t1 is the negated lower gauge offset; a line longer than 50 characters
// loses its end.
TEST_F(StampLinesTest, ParametersAsTheyStandCutAt50Characters) {
  load_depths(2);
  wellpara.cbsmin = 0.5f;
  wellpara.cbsmax = -2.25f;
  wellpara.CSAT1(1) = 1.0e15f;  // held as 999999986991104
  wellpara.CSAT1(2) = 1.0e15f;
  std::vector<std::string> lines = stamp_parameter_lines(window(1, 2, 330), 66, 66);
  ASSERT_EQ(lines.size(), 4u);
  // cbsmin of 0.5 shows as t1 = -0.50, while cbsmax appears unchanged as t2.
  EXPECT_EQ(lines[1], padded("BS = 25.08 t1 = -0.50 t2 = -2.25", 50));
  // The line runs to exactly 50 characters once the second value's ".00" is dropped.
  EXPECT_EQ(lines[2], "C1Sat = 999999986991104.00 C2Sat = 999999986991104");
}

}  // namespace
