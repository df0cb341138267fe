#pragma once
// The statistics reports as command 400 of the statistics menu meets them:
// the angle constants filled, a run record after start-up under run info
// code 0 with command 400 recorded, and the report written on a unit of its
// own, so that it stays apart from the frames on the console.
#include <sstream>
#include <string>
#include <vector>

#include "console/units.h"
#include "math/math_fixture.h"
#include "runinfo/stamp_fixture.h"
#include "support/transcript.h"

class StatisticsTest : public StampRecordTest<MathTest> {
 public:
  static constexpr int kReport = 30;
  // The run stamp at the head of a report: no command line; its first line
  // is compared by its mask.
  inline static const std::vector<std::string> kStamp = {" Run on ####-##-## at ##:##:##", " By jdoe on borehole-lab",
                                                         " System : debian_12 Core i7-8700B CPU @ 3.20GHz",
                                                         " Main program : vorandel v12.3 on 2024-09-14"};
  inline static const std::string kRuleEq = " " + std::string(43, '=');
  inline static const std::string kRuleDash = " " + std::string(43, '-');

 protected:
  void SetUp() override {
    StampRecordTest<MathTest>::SetUp();
    unit_bind_capture(kReport);
    runinfo3com.CMNDNB = 400;
  }

  // The lines written on the report unit, a run line that matches its mask
  // given as the mask.
  std::vector<std::string> report() const {
    std::vector<std::string> result;
    std::istringstream in(unit_captured(kReport));
    for (std::string line; std::getline(in, line);)
      result.push_back(matches_mask(line, kStamp.front()) ? kStamp.front() : line);
    return result;
  }
  // The head every report starts with: rule, stamp, rule, title, rule.
  static std::vector<std::string> head(const std::string& title) {
    std::vector<std::string> lines{kRuleEq};
    lines.insert(lines.end(), kStamp.begin(), kStamp.end());
    lines.insert(lines.end(), {kRuleEq, " " + title, kRuleEq});
    return lines;
  }
  // The report lines after its head.
  std::vector<std::string> body() const {
    auto lines = report();
    std::size_t skip = kStamp.size() + 4;
    if (lines.size() < skip) return {};
    return {lines.begin() + static_cast<long>(skip), lines.end()};
  }
};
