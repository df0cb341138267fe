#include "console/number_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// 10**d for the decimals that the short way below takes.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
constexpr int kMostShortDecimals = 12;
constexpr double kExactIntegers = 9007199254740992.0;  // 2**53
// The room the short way writes in: 16 digits of the whole number, the point
// and the decimals.
constexpr int kShortRoomBesidesDecimals = 17;

// The short way for the numbers a plot file and a report are made of: the
// magnitude of a float times 10**d is exact in a double (24 bits of
// mantissa times 5**d fit in 53 bits up to d = 12), so it is rounded to a
// whole number there, ties to even, and written as the digits of its whole
// part, the point and its d last digits (std::to_chars). nullptr, with
// nothing written, for other magnitudes and decimals and too small a room.
char* short_fixed(char* first, char* last, double magnitude, int d) {
  if (d < 0 || d > kMostShortDecimals || last - first < kShortRoomBesidesDecimals + d || std::signbit(magnitude) ||
      !(magnitude <= std::numeric_limits<float>::max()) ||
      static_cast<double>(static_cast<float>(magnitude)) != magnitude)
    return nullptr;
  double scaled = magnitude * kPowersOfTen[d];
  if (scaled >= kExactIntegers) return nullptr;
  auto number = static_cast<std::uint64_t>(scaled);  // the whole part: scaled is not negative
  double rest = scaled - static_cast<double>(number);
  if (rest > 0.5 || (rest == 0.5 && number % 2 == 1)) ++number;
  // The decimals are written after a leading 1 that keeps their zeros, and
  // the point takes its place.
  auto scale = static_cast<std::uint64_t>(kPowersOfTen[d]);
  char* point = std::to_chars(first, last, number / scale).ptr;
  char* end = std::to_chars(point, last, scale + number % scale).ptr;
  *point = '.';
  return end;
}

char* converted(char* first, char* last, double magnitude, std::chars_format form, int precision) {
  auto [end, ec] = std::to_chars(first, last, magnitude, form, precision);
  return ec == std::errc() ? end : nullptr;
}

}  // namespace

char* fixed_digits(char* first, char* last, double magnitude, int d) {
  if (char* end = short_fixed(first, last, magnitude, d)) return end;
  char* end = converted(first, last, magnitude, std::chars_format::fixed, d);
  if (end && d == 0) {
    if (end == last) return nullptr;
    *end++ = '.';
  }
  return end;
}

char* exponent_digits(char* first, char* last, double magnitude, int d) {
  return converted(first, last, magnitude, std::chars_format::scientific, d);
}
