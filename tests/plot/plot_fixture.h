#pragma once
// The console fixture with the plot records in their start state, and
// checks on the mapping record.
#include <cstring>

#include "plot/plot.h"
#include "support/console_fixture.h"

class PlotTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    clear_plot_records();
  }
  void TearDown() override {
    clear_plot_records();
    ConsoleTest::TearDown();
  }
  static void clear_plot_records() {
    plt1blk_clear();
    pltcharblk_clear();
    pltbuff1_clear();
  }
  // Marks the plot file open and lays down its centimetre-to-device mapping,
  // as opening the file does.
  static void open_plot_file() {
    iocom.lplotopen = true;
    scm2de();
  }
  static void select(int k) { ssubplot(k, 1); }
};

// True when two mapping records hold the same bits.
inline bool same_bits(const Plt1blk& a, const Plt1blk& b) { return std::memcmp(&a, &b, sizeof(Plt1blk)) == 0; }

// A 2 by 2 matrix from its rows.
inline Mat22 rows22(float m11, float m12, float m21, float m22) {
  Mat22 m;
  m(1, 1) = m11;
  m(1, 2) = m12;
  m(2, 1) = m21;
  m(2, 2) = m22;
  return m;
}

inline void expect_matrix(const Mat22& actual, const Mat22& expected, const std::string& where) {
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(actual(i, j), expected(i, j)) << where << " (" << i << "," << j << ")";
}
