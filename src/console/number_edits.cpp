// The number edits of the formatter: integers, fixed point, exponent form
// and general form, laid out as a Fortran formatted write lays them out.
// Reals are rounded from their exact binary value, ties to even: the
// digits are those of the float widened exactly to a double.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "console/format.h"
#include "console/number_digits.h"

namespace {

// A field of w asterisks: the number does not fit.
std::string stars(int w) { return std::string(static_cast<std::size_t>(std::max(w, 0)), '*'); }

// The text right-aligned in w columns, or asterisks when it is longer.
std::string right_aligned(std::string text, int w) {
  auto width = static_cast<std::size_t>(std::max(w, 0));
  if (text.size() > width) return stars(w);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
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
  return w == 0 ? text : right_aligned(std::move(text), w);
}

// Room for the text of a number: on the stack for the usual widths and
// precisions, on the heap for longer ones.
class TextRoom {
 public:
  explicit TextRoom(std::size_t size) {
    if (size > sizeof local_) {
      large_.resize(size);
      first_ = large_.data();
    }
    last_ = first_ + size;
  }
  TextRoom(const TextRoom&) = delete;
  TextRoom& operator=(const TextRoom&) = delete;
  char* first() { return first_; }
  char* last() { return last_; }

 private:
  char local_[96];
  std::string large_;
  char* first_ = local_;
  char* last_ = nullptr;
};

// Fixed point with d decimals right-aligned in w columns, or in its own
// length when w is 0, as a view into the room; empty when it does not fit.
// The zero before the point is left out when the text would be longer than
// w, or when w is 0 (the shortest form), as long as a digit remains.
std::string_view fixed_view(TextRoom& room, float value, int w, int d) {
  if (w < 0) return {};
  auto width = static_cast<std::size_t>(w);
  char* first = room.first() + width + 1;  // room for the blanks and the sign
  char* last = fixed_digits(first, room.last(), std::fabs(static_cast<double>(value)), d);
  if (!last) return {};
  bool negative = std::signbit(value);
  if (static_cast<std::size_t>(last - first) + (negative ? 1 : 0) > width && d > 0 && *first == '0') ++first;
  if (negative) *--first = '-';
  auto length = static_cast<std::size_t>(last - first);
  if (w == 0) return {first, length};
  if (length > width) return {};
  std::fill(last - width, first, ' ');
  return {last - width, width};
}

// The room fixed_view needs.
std::size_t fixed_room(int w, int d) {
  return static_cast<std::size_t>(std::max(w, 0)) + 1 + static_cast<std::size_t>(d) + kDigitsBesidesDecimals;
}

std::string fixed_field(float value, int w, int d) {
  TextRoom room(fixed_room(w, d));
  return std::string(fixed_view(room, value, w, d));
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
  TextRoom room(static_cast<std::size_t>(d) + kDigitsBesidesDecimals);
  char* end = exponent_digits(room.first(), room.last(), magnitude, d - 1);
  if (!end) return s;  // not for a float: the room holds its digits
  char* e = std::find(room.first(), end, 'e');
  for (char* k = room.first(); k < e; ++k)
    if (*k != '.') s.digits += *k;
  std::from_chars(e + 2, end, s.exponent);
  if (e[1] == '-') s.exponent = -s.exponent;
  s.exponent += 1;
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
  return w == 0 ? text : right_aligned(std::move(text), w);
}

// A real in fixed point with d decimals, right-aligned in w columns; the
// point is always written ('12.' for d = 0); width 0 takes the length of
// the number.
std::string fmt_f(float value, int w, int d) {
  if (!std::isfinite(value)) return non_finite(value, w);
  std::string field = fixed_field(value, w, d);
  if (field.empty()) return stars(w);
  return field;
}

// The w characters of fmt_f(value, w, d) for w > 0, written at out without
// a string of their own: the plot file's coordinates take this way.
void fmt_f_into(char* out, float value, int w, int d) {
  if (!std::isfinite(value)) {
    std::string field = non_finite(value, w);
    std::copy(field.begin(), field.end(), out);
    return;
  }
  TextRoom room(fixed_room(w, d));
  std::string_view field = fixed_view(room, value, w, d);
  if (field.empty())
    std::fill(out, out + w, '*');
  else
    std::copy(field.begin(), field.end(), out);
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
  return right_aligned(std::move(text), w);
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
  std::string field = fixed_width > 0 ? fixed_field(value, fixed_width, decimals) : "";
  if (field.empty()) return stars(w);
  return field + std::string(blanks, ' ');
}
