#pragma once
// The pass flags of the caliper test log: each computation writes, into
// the work column of IWD1, 1 for a line of the depth window that passes
// its test and 0 for one that fails; lines outside the window keep what
// they hold.
#include <array>
#include <vector>

#include "console/farray.h"

// The arguments of one call of the test log.
struct TestLogCall {
  int iflag;              // IWD1 column of the pass flags
  int icsize, idc, irb;   // IWD1 columns of the C-size code, the DC flag and the RB flag
  int i1, i2, n;          // first and last line of the depth window, their count
  FArray<int, 1, 2> JCC;  // RWD1 columns of C1 and C2
  bool lrb;               // the data type carries RB
  int cmd;                // the depth-log command
};

// What a line must show to pass. The C-size code is compared with each
// code of the test's set; a DC or RB flag is set when it is not 0. A
// caliper that is not a number reaches no value.
enum class PassRule {
  Codes,        // the C-size code is one of the set
  NotCodes,     // the C-size code is none of the set
  DcCodes,      // DC flag set, and the code one of the set
  DcRbCodes,    // DC flag and RB flag set, and the code one of the set
  NotRbCodes,   // RB flag other than 1, and the code one of the set
  C1Saturated,  // C1 at or above its saturation value
  C2Saturated,  // C2 at or above its saturation value
  DcReaches,    // the threshold not above abs(C1 - C2)
};

struct PassTest {
  PassRule rule;
  std::vector<int> codes;  // C-size codes the rule compares with
  float threshold = 0.0f;  // cm, for DcReaches
};

// The C-size code families of the tests: the smaller caliper close to
// gauge (ASE), both enlarged or saturated but not both saturated (ADE),
// the smaller reduced and the larger enlarged or saturated (ARK).
inline const std::vector<int> kAseCodes{50, 60, 70};
inline const std::vector<int> kAdeCodes{80, 90, 100};
inline const std::vector<int> kArkCodes{30, 40};

// Writes the pass flags of the test for the lines of the call's window.
void set_pass_flags(const PassTest& test, const TestLogCall& call);

// The nine thresholds of the DC ladder: cdiff / 4, then each the one before
// times the square root of 2, up to 4 cdiff, each product rounded to
// single precision in turn.
std::array<float, 9> dc_thresholds(float cdiff);
