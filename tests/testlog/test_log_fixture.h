#pragma once
// A depth-log page as the menu prepares it before the caliper test log:
// data of type 210 whose lines carry a chosen AzCmax and per-line codes,
// the main program and the menu registered, the depth axis on a window
// around the lines and the AzCmax axes 3 and 14 on the AzCmax window; and
// the track frames that reach the recording device, read back in order.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "depthlog/category_page_fixture.h"
#include "runinfo/stamp_fixture.h"

// The columns the depth-log menu passes: pass flags, C-size code, DC flag, RB flag.
constexpr int kFlag = 1, kCsize = 2, kDc = 3, kRb = 5;

// A line of AzCmax az with C-size code c, DC flag d, RB flag r and 7 in
// its pass-flag column.
inline CodedLine coded(float az, int c, int d, int r) { return {az, {7, c, d, 1, r}}; }

// The console block of a test track with n lines tested and m retained.
inline std::vector<std::string> test_block(const std::string& title, int n, int m) {
  return {kRule43, " " + title, " Number of   tested data = " + fmt("(i7)", {n}),
          " Number of retained data = " + fmt("(i7)", {m}), kRule43};
}

// A track frame as drawn: its subplot, the label of its AzCmax axis and
// whether its depth scale is annotated on the right.
struct DrawnFrame {
  int isub;
  std::string label;
  bool right_scale;
  bool operator==(const DrawnFrame&) const = default;
};

template <class Base>
class TestLogPage : public CategoryPage<StampRecordTest<Base>> {
 protected:
  void SetUp() override {
    CategoryPage<StampRecordTest<Base>>::SetUp();
    this->register_at(2, "logplot2   ", "23.0", "2020-11-08");
    runinfo3com.ROUTLEVEL = 2;
  }
  void prepare(const std::vector<CodedLine>& lines) {
    CategoryPage<StampRecordTest<Base>>::prepare(lines);
    this->set_bounds(3, wellpara.azcmx0, wellpara.azcmx0 + 180.0f);
  }
  // The example log of type 210 on the page, its codes computed over the
  // window of the example session.
  LogCall example_log_page() {
    this->lay_out_log_page();
    this->load(210, example_lines());
    wellpara.ztop = 1300.0f;
    wellpara.zbot = 1770.0f;
    LogCall call = this->entered_call();
    EXPECT_TRUE(compute_sample_codes(call));
    this->set_bounds(1, wellpara.ztop, wellpara.zbot);
    this->set_bounds(3, wellpara.azcmx0, wellpara.azcmx0 + 180.0f);
    this->set_bounds(14, wellpara.azcmx0, wellpara.azcmx0 + 180.0f);
    this->clear_output();
    return call;
  }
  // The data lines of the example file, after its title and names lines.
  static std::vector<DataLine> example_lines() {
    std::ifstream in(std::string(VORANDEL_TEST_DATA) + "/../examples/well_type210.txt");
    std::vector<DataLine> data;
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      DataLine values(8);
      for (float& v : values) fields >> v;
      if (fields) data.push_back(values);
    }
    return data;
  }
  // The test log over lines i1..i2 with the caliper columns of type 210.
  static void plot(int i1, int i2, bool lrb, int cmd) {
    FArray<int, 1, 2> jcc;
    jcc(1) = 3, jcc(2) = 4;
    log_azcm_tst_plot(kFlag, kCsize, kDc, kRb, i1, i2, i2 - i1 + 1, jcc, lrb, cmd);
  }
};

// The subplot of the depth-log page (3 to 20) whose frame is centred
// across at device x, or 0.
inline int subplot_centred_at(float x) {
  for (int k = 3; k <= 20; ++k) {
    float centre = (plt1blk.USMINTOCM(1, k) + 0.5f * plt1blk.CMAXLENGTH(1, k)) * plt1blk.DEPERCM;
    if (std::fabs(centre - x) < 1.0f) return k;
  }
  return 0;
}

// The frames in drawing order, read from the texts of the device calls:
// a frame draws its axis label at its centre below and above the track,
// the annotations of its AzCmax axis, and on an annotated side the depth
// values and the depth label written upright.
inline std::vector<DrawnFrame> drawn_frames(const std::vector<DeviceCall>& calls) {
  std::vector<DrawnFrame> frames;
  float right = 0.0f;
  for (const DeviceCall& c : calls) {
    if (c.op != DeviceCall::Op::Text) continue;
    if (c.angle != 0.0f) {
      if (!frames.empty() && c.x[0] > right) frames.back().right_scale = true;
      continue;
    }
    int k = subplot_centred_at(c.x[0]);
    bool number = c.text.find_first_not_of("0123456789.- ") == std::string::npos;
    if (k == 0 || number) continue;
    if (!frames.empty() && frames.back().isub == k && frames.back().label == c.text) continue;
    frames.push_back({k, c.text, false});
    right = (plt1blk.USMINTOCM(1, k) + plt1blk.CMAXLENGTH(1, k)) * plt1blk.DEPERCM;
  }
  return frames;
}
