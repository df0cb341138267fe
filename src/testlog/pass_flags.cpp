/*
 * Turns the per-line data of the depth window into 0/1 pass flags. set_pass_flags walks lines
 * i1..i2 and stores, in column iflag of IWD1, what passes decides for each line. passes picks its
 * check by the test's rule, reading the line's C-size, DC and RB columns of IWD1 or its calipers
 * in RWD1. dc_thresholds builds the threshold list on its own.
 */
#include "testlog/pass_flags.h"

#include <algorithm>
#include <cmath>

#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

bool one_of(int code, const std::vector<int>& codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool saturated(int i, int caliper, const TestLogCall& c) {
  return welldat.RWD1(i, c.JCC(caliper)) >= wellpara.CSAT1(caliper);
}

// The difference of the calipers is taken in single precision, then its
// magnitude; a difference that is not a number is not below the threshold.
bool reaches(int i, float threshold, const TestLogCall& c) {
  float d = std::fabs(welldat.RWD1(i, c.JCC(1)) - welldat.RWD1(i, c.JCC(2)));
  return !(threshold > d);
}

bool passes(const PassTest& t, int i, const TestLogCall& c) {
  const auto& codes = welldat.IWD1;
  int csize = codes(i, c.icsize);
  switch (t.rule) {
    case PassRule::Codes: return one_of(csize, t.codes);
    case PassRule::NotCodes: return !one_of(csize, t.codes);
    case PassRule::DcCodes: return codes(i, c.idc) != 0 && one_of(csize, t.codes);
    case PassRule::DcRbCodes: return codes(i, c.idc) != 0 && codes(i, c.irb) != 0 && one_of(csize, t.codes);
    case PassRule::NotRbCodes: return codes(i, c.irb) != 1 && one_of(csize, t.codes);
    case PassRule::C1Saturated: return saturated(i, 1, c);
    case PassRule::C2Saturated: return saturated(i, 2, c);
    case PassRule::DcReaches: return reaches(i, t.threshold, c);
  }
  // Reached only for a rule value outside the enumerators; such a line fails.
  return false;
}

}  // namespace

void set_pass_flags(const PassTest& test, const TestLogCall& call) {
  for (int i = call.i1; i <= call.i2; ++i) welldat.IWD1(i, call.iflag) = passes(test, i, call) ? 1 : 0;
}

std::array<float, 9> dc_thresholds(float cdiff) {
  const float r = std::sqrt(2.0f);
  std::array<float, 9> dct0{};
  dct0[0] = 0.25f * cdiff;
  // With cdiff 2 the ladder runs 0.5, 0.707, 1.0 and so on; eight steps of the root of 2 make a
  // factor 16, so the last is close to 8.
  for (std::size_t j = 1; j < dct0.size(); ++j) dct0[j] = r * dct0[j - 1];
  return dct0;
}
