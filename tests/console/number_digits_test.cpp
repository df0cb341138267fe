// The guard of the formatter's digits. The program makes them with
// std::to_chars; the C library's printf, which made them before, is kept
// here as the reference: both are fed the same values (random bit patterns
// over every float magnitude, ties, carries into the next decade, the
// limits) with every precision the program uses and more, and must give
// the same text. Widths, signs, NaN and the infinities do not reach the
// digits: the edits lay them out around the digits (their layouts are
// checked against gfortran in format_test.cpp), and the fixed-point edit is
// checked here too against its layout on printf's digits.
#include "console/number_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/format.h"

namespace {

// printf of one double with a precision, whatever the length of the text.
std::string printed(const char* format, int precision, double value) {
  int n = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, precision, value);
  text.pop_back();
  return text;
}

using DigitWriter = char* (*)(char*, char*, double, int);

// The digits as the program writes them, in room for any double.
std::string written(DigitWriter write, double magnitude, int precision) {
  std::string room(static_cast<std::size_t>(precision) + 400, '\0');
  char* end = write(room.data(), room.data() + room.size(), magnitude, precision);
  if (!end) return "<does not fit>";
  room.resize(static_cast<std::size_t>(end - room.data()));
  return room;
}

// Float magnitudes: random bit patterns, exact ties at every precision up
// to 29, numbers a little below and above a rounding carry into the next
// decade, and the limits of the float range and of the short way to the
// digits (a magnitude times 10**d near 2**53).
std::vector<float> float_magnitudes() {
  std::mt19937 random(20240914);
  std::vector<float> values;
  while (values.size() < 20000) {
    float v = std::bit_cast<float>(static_cast<std::uint32_t>(random()) & 0x7fffffffu);
    if (std::isfinite(v)) values.push_back(v);
  }
  std::uniform_int_distribution<std::uint32_t> mantissa(0, (1u << 23) - 1);
  for (int s = 1; s <= 30; ++s)
    for (int k = 0; k < 40; ++k)  // an odd multiple of 2**-s: halfway at s - 1 decimals
      values.push_back(std::ldexp(static_cast<float>(2 * mantissa(random) + 1), -s));
  for (int e = -12; e <= 12; ++e)
    for (int d = 0; d <= 12; ++d) {
      float carry = static_cast<float>(std::pow(10.0, e) * (1.0 - 0.5 * std::pow(10.0, -d)));
      float near = std::nextafter(carry, 0.0f);
      for (int k = 0; k < 5; ++k, near = std::nextafter(near, 1e30f)) values.push_back(near);
    }
  for (int d = 0; d <= 12; ++d) {
    float limit = static_cast<float>(9007199254740992.0 / std::pow(10.0, d));
    float near = std::nextafter(std::nextafter(limit, 0.0f), 0.0f);
    for (int k = 0; k < 5; ++k, near = std::nextafter(near, 1e30f)) values.push_back(near);
  }
  for (float v : {0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                  std::numeric_limits<float>::max(), 0.5f, 0.125f, 2.5f, 1e-5f, 9.995f, 99999.99f, 9.9e7f})
    values.push_back(v);
  return values;
}

// Precisions: all up to 20 (the program uses up to 6, a user's axis
// decimals a few more), and some long ones.
std::vector<int> precisions() {
  std::vector<int> p;
  for (int d = 0; d <= 20; ++d) p.push_back(d);
  for (int d : {24, 30, 45, 60, 112}) p.push_back(d);
  return p;
}

// The two forms of digits and the printf conversion each stands for.
struct DigitForm {
  const char* name;
  DigitWriter write;
  const char* printf_format;
};

const DigitForm kForms[] = {{"fixed point", fixed_digits, "%#.*f"}, {"exponent form", exponent_digits, "%.*e"}};

// Counts the magnitudes whose digits differ from printf's, showing the
// first few.
int differences(const DigitForm& form, const std::vector<double>& magnitudes, const std::vector<int>& precisions) {
  int failures = 0;
  for (int d : precisions)
    for (double m : magnitudes) {
      std::string want = printed(form.printf_format, d, m);
      std::string got = written(form.write, m, d);
      if (got != want && ++failures <= 10)
        ADD_FAILURE() << form.name << " of " << std::hexfloat << m << " with precision " << d << ": " << got
                      << " instead of " << want;
    }
  return failures;
}

TEST(NumberDigits, FloatsAsPrintfWritesThem) {
  std::vector<double> magnitudes;
  for (float v : float_magnitudes()) magnitudes.push_back(v);
  for (const DigitForm& form : kForms) EXPECT_EQ(differences(form, magnitudes, precisions()), 0) << form.name;
}

// Magnitudes that are no float take the general way.
TEST(NumberDigits, DoublesAsPrintfWritesThem) {
  std::mt19937_64 random(12);
  std::vector<double> magnitudes;
  while (magnitudes.size() < 3000) {
    double m = std::bit_cast<double>(random() & 0x7fffffffffffffffu);
    if (std::isfinite(m)) magnitudes.push_back(m);
  }
  for (const DigitForm& form : kForms)
    EXPECT_EQ(differences(form, magnitudes, {0, 1, 2, 3, 6, 12, 17}), 0) << form.name;
}

TEST(NumberDigits, TooSmallARoomGivesNull) {
  char room[4];
  EXPECT_EQ(fixed_digits(room, room + sizeof room, 1234.5, 2), nullptr);
  EXPECT_EQ(exponent_digits(room, room + sizeof room, 1234.5, 2), nullptr);
  EXPECT_EQ(fixed_digits(room, room + sizeof room, 1234.0, 0), nullptr);
}

// The fixed-point edit as it was laid out on printf's digits: the sign, the
// digits without the zero before the point when the field is too narrow
// (or of width 0), right-aligned, asterisks when they do not fit.
std::string printf_fixed_edit(float value, int w, int d) {
  std::string digits = printed("%#.*f", d, std::fabs(static_cast<double>(value)));
  std::string sign = std::signbit(value) ? "-" : "";
  std::string text = sign + digits;
  if (text.size() > static_cast<std::size_t>(w) && d > 0 && digits[0] == '0') text = sign + digits.substr(1);
  if (w == 0) return text;
  if (text.size() > static_cast<std::size_t>(w)) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(w - text.size(), ' ') + text;
}

TEST(NumberDigits, FixedPointEditOfEveryWidthAsOnPrintfDigits) {
  std::vector<float> values = float_magnitudes();
  values.resize(1000);
  for (float v : {0.0f, 0.004f, 0.005f, 0.125f, 0.994f, 0.996f, 9.995f, 12.5f, 123.456f, 1e6f, 3e9f})
    values.push_back(v);
  int failures = 0;
  for (float magnitude : values)
    for (float v : {magnitude, -magnitude})
      for (int w = 0; w <= 30; ++w)
        for (int d = 0; d <= 12; ++d)
          if (fmt_f(v, w, d) != printf_fixed_edit(v, w, d) && ++failures <= 10)
            ADD_FAILURE() << std::hexfloat << v << " in f" << w << "." << d << ": [" << fmt_f(v, w, d)
                          << "] instead of [" << printf_fixed_edit(v, w, d) << "]";
  EXPECT_EQ(failures, 0);
}

}  // namespace
