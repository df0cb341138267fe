// The thresholds of the DC ladder, as the chain of single-precision
// products gives them.
#include <array>

#include "gtest/gtest.h"
#include "testlog/pass_flags.h"

namespace {

TEST(DcThresholds, ChainOfSinglePrecisionProducts) {
  const std::array<float, 9> one = {0.25f,      0.35355338f, 0.49999997f, 0.7071067f, 0.9999999f,
                                    1.4142134f, 1.9999998f,  2.8284268f,  3.9999995f};
  EXPECT_EQ(dc_thresholds(1.0f), one);
  EXPECT_EQ(dc_thresholds(0.0f), (std::array<float, 9>{}));
}

}  // namespace
