// The number edits of the formatter: integers, fixed point, exponent form
// and general form, laid out as a Fortran formatted write lays them out.
// Reals are rounded from their exact binary value, ties to even, which is
// what printf does with the exact double of a float.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "console/format.h"

namespace {

// A field of w asterisks: the number does not fit.
std::string stars(int w) { return std::string(static_cast<std::size_t>(std::max(w, 0)), '*'); }

// The text right-aligned in w columns, or asterisks when it is longer.
std::string right_aligned(const std::string& text, int w) {
  if (text.size() > static_cast<std::size_t>(std::max(w, 0))) return stars(w);
  return std::string(w - text.size(), ' ') + text;
}

// printf of one double with a precision, whatever the length of the result.
std::string printed(const char* format, int precision, double value) {
  char buffer[128];
  int n = std::snprintf(buffer, sizeof buffer, format, precision, value);
  if (n < static_cast<int>(sizeof buffer)) return std::string(buffer, n);
  std::string text(n, '\0');
  std::snprintf(text.data(), n + 1, format, precision, value);
  return text;
}

std::string sign_of(float value) { return std::signbit(value) ? "-" : ""; }

// NaN and the infinities, right-aligned: "Infinity" when the field has room
// for it, else "Inf"; a NaN with its sign bit set shows a minus sign, as an
// infinity does. Width 0 takes the short form in its own length.
std::string non_finite(float value, int w) {
  int sign = std::signbit(value) ? 1 : 0;
  std::string word = std::isnan(value) ? "NaN" : (w >= sign + 8 ? "Infinity" : "Inf");
  std::string text = sign_of(value) + word;
  return w == 0 ? text : right_aligned(text, w);
}

// Fixed point with d decimals, unpadded; without the zero before the point
// when the text would be longer than w, or when w is 0 (the shortest
// form), as long as a digit remains.
std::string fixed_text(float value, int w, int d) {
  std::string digits = printed("%#.*f", d, std::fabs(static_cast<double>(value)));
  std::string text = sign_of(value) + digits;
  if (text.size() > static_cast<std::size_t>(w) && d > 0 && digits[0] == '0')
    text = sign_of(value) + digits.substr(1);
  return text;
}

// The d significant digits of a magnitude and its exponent X in the form
// 0.ddd times 10**X. Zero has zero digits and exponent 0.
struct Scaled {
  std::string digits;
  int exponent = 0;
};

Scaled scaled(double magnitude, int d) {
  Scaled s;
  if (magnitude == 0.0) {
    s.digits.assign(d, '0');
    return s;
  }
  std::string text = printed("%.*e", d - 1, magnitude);
  std::size_t e = text.find('e');
  for (std::size_t k = 0; k < e; ++k)
    if (text[k] != '.') s.digits += text[k];
  s.exponent = std::atoi(text.c_str() + e + 1) + 1;
  return s;
}

// 10**k in single precision, by repeated products.
float power_of_ten(int k) {
  float p = 1.0f;
  for (int i = 0; i < std::abs(k); ++i) p *= 10.0f;
  return k >= 0 ? p : 1.0f / p;
}

// The decimals of the fixed point that the general form with d digits
// gives a magnitude m > 0, or -1 for the exponent form. The decade bounds
// 10**s * (1 - 0.5 * 10**-d), where rounding to d digits carries into the
// next decade, are computed in single precision as a Fortran run-time
// library computes them; a magnitude equal to a bound goes up.
int general_decimals(float m, int d) {
  float narrowing = 1.0f - 0.5f / power_of_ten(d);
  if (m < static_cast<float>(0.1 * narrowing) || 0.5f >= power_of_ten(d) - m) return -1;
  int s = 0;
  while (s < d && m >= power_of_ten(s) * narrowing) ++s;
  return d - s;
}

}  // namespace

// An integer right-aligned in w columns with at least m digits (m = 0 and a
// zero value give a blank field); width 0 takes the length of the number.
std::string fmt_i(std::int64_t value, int w, int m) {
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  std::string digits = (m == 0 && value == 0) ? "" : std::to_string(magnitude);
  if (m > static_cast<int>(digits.size())) digits.insert(0, m - digits.size(), '0');
  std::string text = (value < 0 ? "-" : "") + digits;
  return w == 0 ? text : right_aligned(text, w);
}

// A real in fixed point with d decimals, right-aligned in w columns; the
// point is always written ('12.' for d = 0); width 0 takes the length of
// the number.
std::string fmt_f(float value, int w, int d) {
  if (!std::isfinite(value)) return non_finite(value, w);
  std::string text = fixed_text(value, w, d);
  return w == 0 ? text : right_aligned(text, w);
}

// A real in the exponent form 0.ddddE+xx in w columns, with e exponent
// digits (2 when e is not given). Without decimals there is no such form:
// the field is asterisks.
std::string fmt_e(float value, int w, int d, int e) {
  if (!std::isfinite(value)) return non_finite(value, w);
  if (d <= 0) return stars(w);
  Scaled s = scaled(std::fabs(static_cast<double>(value)), d);
  int exponent_digits = e < 0 ? 2 : e;
  std::string exponent = std::to_string(std::abs(s.exponent));
  if (static_cast<int>(exponent.size()) > exponent_digits) return stars(w);
  exponent.insert(0, exponent_digits - exponent.size(), '0');
  std::string mantissa = "." + s.digits + "E" + (s.exponent < 0 ? "-" : "+") + exponent;
  std::string text = sign_of(value) + "0" + mantissa;
  if (text.size() > static_cast<std::size_t>(std::max(w, 0))) text = sign_of(value) + mantissa;
  return right_aligned(text, w);
}

// A real in the general form with d significant digits in w columns: when
// it lies from 0.1 to below 10**d once rounded (or is zero), fixed point in
// w-4 columns (w-e-2 with e exponent digits) followed by as many blanks;
// otherwise the exponent form.
std::string fmt_g(float value, int w, int d, int e) {
  if (!std::isfinite(value)) return non_finite(value, w);
  if (d <= 0) return stars(w);
  int decimals = value == 0.0f ? d - 1 : general_decimals(std::fabs(value), d);
  if (decimals < 0) return fmt_e(value, w, d, e);
  int blanks = e < 0 ? 4 : e + 2;
  int fixed_width = w - blanks;
  std::string text = fixed_text(value, fixed_width, decimals);
  if (fixed_width <= 0 || text.size() > static_cast<std::size_t>(fixed_width)) return stars(w);
  return right_aligned(text, fixed_width) + std::string(blanks, ' ');
}
