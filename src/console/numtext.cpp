/*
 * Turns integers and reals into texts of a bounded length for splicing into other text. intg2char
 * and real2charf1 first work out the width nchar the number needs. When it does not fit in
 * maxchar, they open an error frame with errorhead, write the report to iocom.iustdout, close it
 * with errortail00, and fill the text with nines. real2charf1 passes each field it can write to
 * careafmpn, which lays it out through fmt_f_into. The str wrappers cut the result to nchar.
 */
#include "console/numtext.h"

#include <algorithm>
#include <cmath>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"

namespace {

const RoutineId kIntg2char{"intg2char", "3.00", "16-12-98"};
const RoutineId kReal2charf1{"real2charf1", " 1.3", "30-01-2010"};
const RoutineId kCareafmpn{"careafmpn", " 1.2", "16-04-2010"};

// The tail lines shared by both "cannot write" reports.
void report_too_long(int maxchar) {
  // Closes the frame that the caller opened with errorhead and its own "Cannot write" line.
  int out = iocom.iustdout;
  write_fmt(out, "(1x,a,1x,i20,1x,a)", {"with only ", maxchar, "digits"});
  write_fmt(out, "(1x,a)", {"==> NEED LONGER CHARACTER STRING"});
  write_fmt(out, "(1x,a,1x,i20)", {"==> fill with 9 and set nchar =", maxchar});
  errortail00();
}

void fill_nines(std::string& text, int maxchar) {
  // text must already hold maxchar characters; both callers assign it before this.
  for (int i = 0; i < maxchar; ++i) text[static_cast<std::size_t>(i)] = '9';
}

// Number of decimal digits of the integer part of a finite, non-negative v;
// an infinite v has more digits than any field holds.
int integer_digits(float v) {
  if (!std::isfinite(v)) return 40;
  double ip = std::floor(static_cast<double>(v));
  int k = 1;
  // For ip = 100, p takes 10 and 100, both at most ip, so k = 3.
  for (double p = 10.0; p <= ip; p *= 10.0) ++k;
  return k;
}

// Cuts the text to its first n characters (none when n is negative).
void cut(std::string& text, int n) {
  auto count = static_cast<std::size_t>(std::max(n, 0));
  if (count < text.size()) text.resize(count);
}

}  // namespace

void intg2char(std::string& text, int& nchar, int maxchar, int ival) {
  std::string digits = std::to_string(ival);
  text.assign(static_cast<std::size_t>(maxchar), ' ');
  nchar = static_cast<int>(digits.size());
  if (nchar > maxchar) {
    errorhead(kIntg2char);
    write_fmt(iocom.iustdout, "(1x,a,1x,i20)", {"Cannot write integer =", ival});
    report_too_long(maxchar);
    fill_nines(text, maxchar);
    nchar = maxchar;
    return;
  }
  text.replace(0, digits.size(), digits);
}

void real2charf1(std::string& text, int& nchar, int ndec, int maxchar, float x) {
  text.assign(static_cast<std::size_t>(maxchar), ' ');
  float p10 = 1.0f;
  for (int i = 0; i < ndec; ++i) p10 *= 10.0f;
  float h = 1.0f / p10;
  // g adds one unit of the last decimal plus a margin, so a value that rounds into the next decade
  // gets room: x = 9.96 with ndec = 1 gives v ≈ 10.06, k = 2, nchar = 4 for "10.0".
  float g = h + 1.0e-7f;
  float v = std::fabs(x) + g;
  int k;
  // Covers negatives with an integer part, then -1 < x < 0 as "-0.", then 0 up to 1 as "0.", then
  // larger positives; only NaN fails every test and reaches the last branch.
  if (x + g <= -1.0f) {
    k = integer_digits(v);
    nchar = k + ndec + 2;
  } else if (x < 0.0f) {
    k = 1;
    nchar = ndec + 3;
  } else if (x >= 0.0f && x - g < 1.0f) {
    k = 1;
    nchar = ndec + 2;
  } else if (x >= 0.0f) {
    k = integer_digits(v);
    nchar = k + ndec + 1;
  } else {
    k = 4;
    nchar = ndec + 5;
    errorhead(kReal2charf1);
    int out = iocom.iustdout;
    write_fmt(out, "(1x,a,1x,f30.5)", {"Cannot get size of real =", x});
    write_fmt(out, "(1x,a,1x,i20)", {"set n before =", k});
    write_fmt(out, "(1x,a,1x,i20)", {"set nchar =", nchar});
    write_fmt(out, "(1x,a)", {"Watch for NaN or +/-Inf in output ?"});
    errortail00();
  }
  int d = ndec;
  // Fewer decimals leave room for the k digits, the point and a sign.
  if (nchar > maxchar) {
    nchar = maxchar;
    d = maxchar - k - 2;
  }
  // A negative d means not even the integer part fits.
  if (d >= 0) {
    careafmpn(text, nchar, d, x);
    return;
  }
  errorhead(kReal2charf1);
  write_fmt(iocom.iustdout, "(1x,a,1x,f30.5)", {"Cannot write real =", x});
  report_too_long(maxchar);
  fill_nines(text, maxchar);
}

void careafmpn(std::string& text, int m, int n, float x) {
  // m must exceed n, leaving at least one column besides the decimals.
  if (m < 1 || m > 99 || m <= n) {
    errorhead(kCareafmpn);
    int out = iocom.iustdout;
    write_fmt(out, "(1x,a,1x,i10,1x,a,1x,i10)", {"m =", m, "n =", n});
    write_fmt(out, "(1x,a)", {"fm.n is not a valid format"});
    write_fmt(out, "(1x,a)", {" ===> fill with X"});
    errortail00();
    text.assign(text.size(), 'X');
    return;
  }
  // The field takes the first m characters; what the text held beyond them
  // becomes blank.
  std::size_t len = std::max(text.size(), static_cast<std::size_t>(m));
  text.assign(len, ' ');
  fmt_f_into(text.data(), x, m, n);
}

std::string intg2str(int ival, int maxchar) {
  std::string text;
  int nchar;
  intg2char(text, nchar, maxchar, ival);
  cut(text, nchar);
  return text;
}

std::string real2str(float x, int ndec, int maxchar) {
  std::string text;
  int nchar;
  real2charf1(text, nchar, ndec, maxchar, x);
  cut(text, nchar);
  return text;
}

// -2^31 is exact in a float, so the bottom of the range is closed.
bool truncates_to_int(float v) { return v >= -2147483648.0f && v < 2147483648.0f; }

int integer_part(float v) {
  if (std::isnan(v)) return 0;
  // Beyond the range, the nearest end is taken instead of an undefined cast.
  if (!truncates_to_int(v)) return v > 0.0f ? 2147483647 : -2147483647 - 1;
  return static_cast<int>(v);
}
