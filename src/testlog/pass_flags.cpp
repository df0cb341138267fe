#include "testlog/pass_flags.h"

#include <algorithm>

#include "well/welldat.h"

namespace {

bool one_of(int code, const std::vector<int>& codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool passes(const PassTest& t, int i, const TestLogCall& c) {
  const auto& codes = welldat.IWD1;
  int csize = codes(i, c.icsize);
  switch (t.rule) {
    case PassRule::Codes: return one_of(csize, t.codes);
    case PassRule::DcCodes: return codes(i, c.idc) != 0 && one_of(csize, t.codes);
    case PassRule::DcRbCodes: return codes(i, c.idc) != 0 && codes(i, c.irb) != 0 && one_of(csize, t.codes);
    case PassRule::NotRbCodes: return codes(i, c.irb) != 1 && one_of(csize, t.codes);
  }
  return false;
}

}  // namespace

void set_pass_flags(const PassTest& test, const TestLogCall& call) {
  for (int i = call.i1; i <= call.i2; ++i) welldat.IWD1(i, call.iflag) = passes(test, i, call) ? 1 : 0;
}
