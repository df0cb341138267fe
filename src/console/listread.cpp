#include "console/listread.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "console/units.h"

// How the reader treats what the separators leave open:
// - Carriage returns and line feeds count as blanks between values and are
//   dropped inside an enclosed text, so Windows line endings never reach a
//   value.
// - An enclosed text left open at the end of a line goes on with the next
//   line, the two joined without anything between them. Left open at the end
//   of input, the target receives what was read and the read ends with end of
//   input.
// - After the closing mark of an enclosed text only a separator or the line
//   end may follow ('ab'cd is an error).
// - A semicolon is an ordinary character, as are control characters other
//   than tab, carriage return and line feed.
// - A repeated value fills only targets of the kind that took it first
//   (2*7 read into an integer and a real is an error); r* fills any kind.
// - A real beyond the float range reads as an infinity, one below it as zero
//   or a denormal; inf, infinity, nan and nan(...) are accepted.
// - A read with no targets passes over one line.
// - After an error the rest of the line is dropped: the next read starts on
//   the next line, as after any read.

namespace {

// An exponent beyond this is as good as infinite: a float's decimal
// exponent lies within -45..38.
constexpr int kFarBeyondTheRange = 100000;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// An integer value: an optional sign and digits, within the int32 range.
bool parse_integer(std::string_view t, int& value) {
  std::size_t k = 0;
  bool negative = false;
  if (k < t.size() && (t[k] == '+' || t[k] == '-')) negative = t[k++] == '-';
  if (k == t.size()) return false;
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t v = 0;
  for (; k < t.size(); ++k) {
    if (!is_digit(t[k])) return false;
    v = v * 10 + (t[k] - '0');
    if (v > limit) return false;
  }
  value = static_cast<int>(negative ? -v : v);
  return true;
}

// Whether t, without its sign, is inf, infinity, nan or nan(letters and
// digits), in any case.
bool is_special_real(std::string_view t) {
  std::string word;
  for (char c : t.substr(0, 9)) word += lower(c);
  if (word == "inf" || word == "infinity" || word == "nan") return t.size() == word.size();
  if (word.compare(0, 4, "nan(") != 0 || t.back() != ')') return false;
  for (char c : t.substr(4, t.size() - 5))
    if (!is_digit(c) && !(lower(c) >= 'a' && lower(c) <= 'z') && c != '_') return false;
  return true;
}

// A real value that std::from_chars reads as it stands, the usual case:
// [-]digits[.digits][e[+|-]digits] within the float range. False, with the
// value unchanged, for any other text.
bool read_as_it_stands(std::string_view t, float& value) {
  std::size_t k = (!t.empty() && t[0] == '-') ? 1 : 0;
  if (k == t.size() || !(is_digit(t[k]) || t[k] == '.')) return false;
  float read = 0.0f;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), read);
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  value = read;
  return true;
}

// A real value in integer, fixed-point or exponent form. The exponent letter
// may be e, d or q, or left out before a signed exponent (1.5-3). buf is
// scratch space for the value rewritten in the form std::from_chars reads.
// A value beyond the float range gives an infinity or a zero of its sign,
// as the C library's strtof does: which of the two, the decimal place of
// its first digit that is not zero tells.
bool parse_real(std::string_view t, float& value, std::string& buf) {
  if (read_as_it_stands(t, value)) return true;
  buf.clear();
  std::size_t k = 0;
  if (k < t.size() && (t[k] == '+' || t[k] == '-')) {
    if (t[k] == '-') buf += '-';
    ++k;
  }
  int leading_place = 0;  // the power of ten of the first digit that is not zero
  if (k < t.size() && !is_digit(t[k]) && t[k] != '.') {
    if (!is_special_real(t.substr(k))) return false;
    buf += t.substr(k, 3);  // the payload of nan(...) is not kept
  } else {
    int digits = 0, before_point = 0, first_nonzero = -1;
    bool point = false;
    for (; k < t.size() && (is_digit(t[k]) || (t[k] == '.' && !point)); ++k) {
      if (t[k] == '.') {
        point = true;
      } else {
        if (first_nonzero < 0 && t[k] != '0') first_nonzero = digits;
        ++digits;
        if (!point) ++before_point;
      }
      buf += t[k];
    }
    leading_place = before_point - 1 - first_nonzero;
    if (digits == 0) return false;
    if (k < t.size()) {
      char c = lower(t[k]);
      if (c == 'e' || c == 'd' || c == 'q') ++k;
      else if (c != '+' && c != '-') return false;
      buf += 'e';
      bool below = false;
      if (k < t.size() && (t[k] == '+' || t[k] == '-')) {
        below = t[k] == '-';
        buf += t[k++];
      }
      if (k == t.size()) return false;
      int exponent = 0;
      for (; k < t.size(); ++k) {
        if (!is_digit(t[k])) return false;
        exponent = std::min(exponent * 10 + (t[k] - '0'), kFarBeyondTheRange);
        buf += t[k];
      }
      leading_place += below ? -exponent : exponent;
    }
  }
  if (std::from_chars(buf.data(), buf.data() + buf.size(), value).ec == std::errc::result_out_of_range) {
    float far = leading_place > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    value = buf[0] == '-' ? -far : far;
  }
  return true;
}

// A logical value: T or F, possibly after a period; the rest of the value
// is not looked at (.TRUE., true, fred).
bool parse_logical(std::string_view t, bool& value) {
  std::size_t k = (!t.empty() && t[0] == '.') ? 1 : 0;
  if (k >= t.size()) return false;
  char c = lower(t[k]);
  if (c != 't' && c != 'f') return false;
  value = c == 't';
  return true;
}

// One read in progress: the line being scanned, the position in it, and a
// value that a repeat count still has to hand out. Given a fit to fill, it
// notes the first line of the read that does not hold just the values the
// read takes.
class ListScan {
 public:
  ListScan(const std::function<int(std::string&)>& next_line, ListLineFit* fit) : next_line_(next_line), fit_(fit) {}

  int read(const ListTargets& targets) {
    const int st = read_targets(targets);
    // A slash before the last target, or values after it, on the line the
    // read ended on.
    if (fit_ && st == IOSTAT_OK && (slash_ || values_left())) note_unfitting_line();
    return st;
  }

 private:
  int read_targets(const ListTargets& targets) {
    if (targets.empty()) return next_line_(line_);
    if (int st = fetch_line(); st != IOSTAT_OK) return st;
    for (const ListTarget& target : targets) {
      if (repeat_left_ > 0) {
        --repeat_left_;
        if (repeat_null_) continue;
        if (target.kind != repeat_kind_) return IOSTAT_ERROR;
        if (!store(target, value_)) return IOSTAT_ERROR;
        continue;
      }
      bool null = false;
      if (int st = next_item(null, slash_); st != IOSTAT_OK) return st;
      if (slash_) return IOSTAT_OK;
      if (null) continue;
      if (int st = read_value(target); st != IOSTAT_OK) return st;
    }
    return IOSTAT_OK;
  }

  // Takes the next line. A line left while the read still needs values
  // held too few.
  int fetch_line() {
    if (lines_ > 0) note_unfitting_line();
    const int st = next_line_(line_);
    if (st == IOSTAT_OK) ++lines_;
    return st;
  }

  // Whether the line holds values after the position the read ended at.
  bool values_left() const {
    if (repeat_left_ > 0) return true;
    std::size_t p = pos_;
    while (p < line_.size() && is_blank(line_[p])) ++p;
    if (p < line_.size() && line_[p] == ',' && after_value_) {
      ++p;
      while (p < line_.size() && is_blank(line_[p])) ++p;
    }
    return p < line_.size() && line_[p] != '/';
  }

  // Notes the current line as the first that does not fit, unless one was
  // noted before or the line holds no value and the read passed it (a blank
  // line fits; a lone slash ends a read of none).
  void note_unfitting_line() {
    if (!fit_ || fit_->line != 0) return;
    const int held = list_value_count(line_);
    if (held > 0 || slash_) *fit_ = ListLineFit{lines_, held};
  }

  // Moves to the start of the next value, passing blanks, line ends and the
  // comma that follows a value. Sets null for a comma that stands for an
  // empty value and slash for the slash that ends the read.
  int next_item(bool& null, bool& slash) {
    for (;;) {
      while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
      if (pos_ == line_.size()) {
        if (int st = fetch_line(); st != IOSTAT_OK) return st;
        pos_ = 0;
        continue;
      }
      char c = line_[pos_];
      if (c == '/') {
        slash = true;
        return IOSTAT_OK;
      }
      if (c != ',') return IOSTAT_OK;
      ++pos_;
      if (!after_value_) {
        null = true;
        return IOSTAT_OK;
      }
      after_value_ = false;
    }
  }

  // Reads the value at the scan position into the target, after an optional
  // repeat count r*: r* alone leaves this and the next r-1 targets unchanged,
  // r*value gives them all the value.
  int read_value(const ListTarget& target) {
    after_value_ = true;
    std::size_t k = pos_;
    while (k < line_.size() && is_digit(line_[k])) ++k;
    if (k > pos_ && k < line_.size() && line_[k] == '*') {
      int count = 0;
      if (!parse_integer(std::string_view(line_).substr(pos_, k - pos_), count) || count == 0)
        return IOSTAT_ERROR;
      pos_ = k + 1;
      repeat_left_ = count - 1;
      repeat_kind_ = target.kind;
      repeat_null_ = pos_ == line_.size() || ends_value(line_[pos_]);
      if (repeat_null_) return IOSTAT_OK;
    }
    if (target.kind == ListTarget::Kind::Text && (line_[pos_] == '\'' || line_[pos_] == '"')) {
      if (int st = read_enclosed(); st != IOSTAT_OK) {
        if (st == IOSTAT_END) store(target, text_);
        return st;
      }
      value_ = text_;
    } else {
      std::size_t end = pos_;
      while (end < line_.size() && !ends_value(line_[end])) ++end;
      value_ = std::string_view(line_).substr(pos_, end - pos_);
      pos_ = end;
    }
    return store(target, value_) ? IOSTAT_OK : IOSTAT_ERROR;
  }

  // Collects an enclosed text into text_, the doubled mark standing for one,
  // going on over line ends. A separator or the line end must follow it.
  int read_enclosed() {
    const char mark = line_[pos_++];
    text_.clear();
    for (;;) {
      if (pos_ == line_.size()) {
        if (int st = fetch_line(); st != IOSTAT_OK) return st;
        pos_ = 0;
        continue;
      }
      char c = line_[pos_++];
      if (c == mark) {
        if (pos_ == line_.size() || line_[pos_] != mark) break;
        ++pos_;
      } else if (c == '\r' || c == '\n') {
        continue;
      }
      text_ += c;
    }
    return (pos_ == line_.size() || ends_value(line_[pos_])) ? IOSTAT_OK : IOSTAT_ERROR;
  }

  // Converts the value to the target's kind and stores it; false when the
  // value cannot be read as that kind (the target is then unchanged).
  bool store(const ListTarget& target, std::string_view value) {
    switch (target.kind) {
      case ListTarget::Kind::Integer:
        return parse_integer(value, *target.i);
      case ListTarget::Kind::Real:
        return parse_real(value, *target.r, number_);
      case ListTarget::Kind::Logical:
        return parse_logical(value, *target.b);
      case ListTarget::Kind::Text:
        target.s->assign(value.substr(0, target.len));
        target.s->resize(target.len, ' ');
        return true;
    }
    return false;
  }

  const std::function<int(std::string&)>& next_line_;
  ListLineFit* fit_;
  int lines_ = 0;      // the lines taken so far
  bool slash_ = false;  // a slash ended the read
  std::string line_;
  std::size_t pos_ = 0;
  bool after_value_ = false;  // a value was read and no comma has followed it yet
  int repeat_left_ = 0;
  bool repeat_null_ = false;
  ListTarget::Kind repeat_kind_ = ListTarget::Kind::Integer;
  std::string_view value_;  // the value being repeated, in line_ or text_
  std::string text_;        // the last enclosed text
  std::string number_;      // scratch space for reals
};

}  // namespace

int list_read_lines(const std::function<int(std::string&)>& next_line, const ListTargets& targets,
                    ListLineFit* fit) {
  return ListScan(next_line, fit).read(targets);
}

int list_read(int unit, const ListTargets& targets) {
  return list_read_lines([unit](std::string& line) { return unit_read_line(unit, line); }, targets);
}

int list_read_text(const std::string& record, const ListTargets& targets) {
  bool given = false;
  return list_read_lines(
      [&](std::string& line) {
        if (given) return IOSTAT_END;
        given = true;
        line = record;
        return IOSTAT_OK;
      },
      targets);
}

int list_value_count(std::string_view line) {
  constexpr long long kMost = std::numeric_limits<int>::max();
  long long count = 0;
  bool after_value = false;  // a value was counted and no comma has followed it yet
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    if (pos == line.size() || line[pos] == '/') return static_cast<int>(std::min(count, kMost));
    if (line[pos] == ',') {
      ++pos;
      if (!after_value) ++count;
      after_value = false;
      continue;
    }
    std::size_t end = pos;
    if (line[end] == '\'' || line[end] == '"') {
      // An enclosed text is one value, whatever it holds.
      const char mark = line[end++];
      while (end < line.size() && (line[end] != mark || (end + 1 < line.size() && line[end + 1] == mark)))
        end += line[end] == mark ? 2 : 1;
      if (end < line.size()) ++end;
    }
    while (end < line.size() && !ends_value(line[end])) ++end;
    std::size_t digits = pos;
    while (digits < end && is_digit(line[digits])) ++digits;
    int repeat = 1;
    if (digits == pos || digits == end || line[digits] != '*' ||
        !parse_integer(line.substr(pos, digits - pos), repeat) || repeat < 1)
      repeat = 1;
    count += repeat;
    after_value = true;
    pos = end;
  }
}
