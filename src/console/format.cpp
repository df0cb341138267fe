// Lays out output items by a Fortran-style edit list. The list is parsed
// once into a tree of edits (kept by its text, since most lines of a file
// share one list), then walked while the items are taken one by one.
//
// An item that its edit was not made for is laid out as follows: an integer
// under F, E or G is converted to a real; a real under I is rounded to the
// nearest integer, halfway away from zero (asterisks when it is not finite
// or too large); any other pairing fills the field with asterisks (one
// asterisk for a bare A). A malformed edit list is a programming error and
// throws std::invalid_argument.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "console/format.h"
#include "console/units.h"

namespace {

// One edit of a parsed list; a group holds its own list.
struct Edit {
  enum class Kind { Literal, Skip, TabTo, TabLeft, TabRight, NewRecord, Colon, Group, A, I, F, E, G, L };
  Kind kind = Kind::Literal;
  int repeat = 1;
  int w = -1;          // field width or tab column; -1 when not given
  int d = -1;          // decimals, or the minimum digits of I
  int e = -1;          // exponent digits of E and G
  std::string text;    // a literal
  std::vector<Edit> group;
};

bool is_data_edit(const Edit& edit) { return edit.kind >= Edit::Kind::A; }

// A parsed list and where a write starts again when items are left over at
// its end: at the last top-level group, or at the beginning.
struct Format {
  std::vector<Edit> edits;
  std::size_t restart = 0;
  bool restart_takes_items = false;
};

// Whether the edits from `from` on (groups included) take any item.
bool takes_items(const std::vector<Edit>& edits, std::size_t from) {
  for (std::size_t k = from; k < edits.size(); ++k)
    if (is_data_edit(edits[k]) || (edits[k].kind == Edit::Kind::Group && takes_items(edits[k].group, 0)))
      return true;
  return false;
}

// Reads an edit list such as "(1x,a,2(i3,f8.2))". Blanks outside literals
// are ignored, letters may be of either case, commas may be left out.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Format parse() {
    expect('(');
    Format format;
    format.edits = list();
    expect(')');
    if (peek() != '\0') fail("text after the closing parenthesis");
    for (std::size_t k = 0; k < format.edits.size(); ++k)
      if (format.edits[k].kind == Edit::Kind::Group) format.restart = k;
    format.restart_takes_items = takes_items(format.edits, format.restart);
    return format;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw std::invalid_argument("format \"" + std::string(text_) + "\": " + why);
  }

  // The next character that is not a blank, in lower case; '\0' at the end.
  char peek() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return pos_ < text_.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_]))) : '\0';
  }

  char next() {
    char c = peek();
    if (c == '\0') fail("unexpected end");
    ++pos_;
    return c;
  }

  void expect(char c) {
    if (next() != c) fail(std::string("expected '") + c + "'");
  }

  // An unsigned number (blanks between its digits ignored), or -1.
  int number() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return -1;
    int value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      value = value * 10 + (text_[pos_++] - '0');
      if (value > 1000000) fail("number too large");
    }
    return value;
  }

  int required_number(int least) {
    int value = number();
    if (value < least) fail("missing or too small number");
    return value;
  }

  std::vector<Edit> list() {
    std::vector<Edit> edits;
    for (char c = peek(); c != ')'; c = peek()) {
      if (c == '\0') fail("missing ')'");
      if (c == ',') {
        ++pos_;
        continue;
      }
      edits.push_back(one_edit());
    }
    return edits;
  }

  // A literal up to its closing mark; a doubled mark stands for one.
  std::string literal(char mark) {
    std::string text;
    while (true) {
      if (pos_ >= text_.size()) fail("unterminated literal");
      char c = text_[pos_++];
      if (c == mark) {
        if (pos_ >= text_.size() || text_[pos_] != mark) return text;
        ++pos_;
      }
      text += c;
    }
  }

  Edit one_edit() {
    using K = Edit::Kind;
    Edit edit;
    int repeat = number();
    if (repeat == 0) fail("repeat count 0");
    if (repeat > 0) edit.repeat = repeat;
    char c = next();
    switch (c) {
      case '(': edit.kind = K::Group; edit.group = list(); expect(')'); break;
      case '\'': case '"': edit.kind = K::Literal; edit.text = literal(c); break;
      case 'x': edit.kind = K::Skip; break;
      case '/': edit.kind = K::NewRecord; break;
      case ':': edit.kind = K::Colon; break;
      case 't':
        edit.kind = peek() == 'l' ? K::TabLeft : peek() == 'r' ? K::TabRight : K::TabTo;
        if (edit.kind != K::TabTo) ++pos_;
        edit.w = required_number(edit.kind == K::TabTo ? 1 : 0);
        break;
      case 'a': edit.kind = K::A; edit.w = number(); if (edit.w == 0) fail("a0"); break;
      case 'l': edit.kind = K::L; edit.w = required_number(1); break;
      case 'i':
        edit.kind = K::I;
        edit.w = required_number(0);
        if (peek() == '.') { ++pos_; edit.d = required_number(0); }
        break;
      case 'f': case 'e': case 'g':
        edit.kind = c == 'f' ? K::F : c == 'e' ? K::E : K::G;
        edit.w = required_number(c == 'f' ? 0 : 1);
        expect('.');
        edit.d = required_number(0);
        if (c != 'f' && peek() == 'e') { ++pos_; edit.e = required_number(1); }
        break;
      default: fail(std::string("unknown edit '") + c + "'");
    }
    return edit;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Parsed lists by their text. Kept small: the program uses a few hundred
// lists at most, and a full cache simply starts afresh.
struct FormatCache {
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Format, TextHash, std::equal_to<>> parsed;
};

const Format& parsed_format(std::string_view text) {
  static FormatCache cache;
  auto found = cache.parsed.find(text);
  if (found != cache.parsed.end()) return found->second;
  Format format = Parser(text).parse();
  if (cache.parsed.size() >= 1000) cache.parsed.clear();
  return cache.parsed.emplace(std::string(text), std::move(format)).first->second;
}

// One item under one data edit.
std::string laid_out(const Edit& edit, const FmtItem& item) {
  using K = FmtItem::Kind;
  switch (edit.kind) {
    case Edit::Kind::A:
      if (item.kind != K::Text) break;
      if (edit.w < 0) return item.s;
      if (item.s.size() >= static_cast<std::size_t>(edit.w)) return item.s.substr(0, edit.w);
      return std::string(edit.w - item.s.size(), ' ') + item.s;
    case Edit::Kind::L:
      if (item.kind != K::Logical) break;
      return std::string(edit.w - 1, ' ') + (item.b ? 'T' : 'F');
    case Edit::Kind::I:
      if (item.kind == K::Integer) return fmt_i(item.i, edit.w, edit.d);
      if (item.kind == K::Real && std::fabs(item.r) < 9.2233720368547758e18f)
        return fmt_i(std::llround(item.r), edit.w, edit.d);
      break;
    default: {
      if (item.kind != K::Real && item.kind != K::Integer) break;
      float value = item.kind == K::Real ? item.r : static_cast<float>(item.i);
      if (edit.kind == Edit::Kind::F) return fmt_f(value, edit.w, edit.d);
      if (edit.kind == Edit::Kind::E) return fmt_e(value, edit.w, edit.d, edit.e);
      return fmt_g(value, edit.w, edit.d, edit.e);
    }
  }
  // An item that the edit cannot show.
  return std::string(edit.w < 0 ? 1 : edit.w, '*');
}

// Walks an edit list over the items, building the records. A record is a
// line and the column of the next edit; tabs and skips only move the column,
// so blanks appear only before something written.
class RecordWriter {
 public:
  explicit RecordWriter(const FmtItems& items) : items_(items) {}

  // Runs the whole list, starting again at its restart point while items
  // are left; the output ends at the first data edit (or colon) met when
  // the items are used up, or at the end of the list.
  std::vector<std::string> write(const Format& format) {
    bool going_on = walk(format.edits, 0);
    while (going_on && next_item_ < items_.size() && format.restart_takes_items) {
      end_record();
      going_on = walk(format.edits, format.restart);
    }
    records_.push_back(std::move(line_));
    return std::move(records_);
  }

 private:
  bool walk(const std::vector<Edit>& edits, std::size_t from) {
    for (std::size_t k = from; k < edits.size(); ++k)
      for (int r = 0; r < edits[k].repeat; ++r)
        if (!apply(edits[k])) return false;
    return true;
  }

  // Applies one edit; false when the output ends here.
  bool apply(const Edit& edit) {
    using K = Edit::Kind;
    switch (edit.kind) {
      case K::Group: return walk(edit.group, 0);
      case K::Colon: return next_item_ < items_.size();
      case K::Literal: put(edit.text); return true;
      case K::Skip: column_ += 1; return true;
      case K::TabTo: column_ = edit.w - 1; return true;
      case K::TabLeft: column_ -= std::min<std::size_t>(column_, edit.w); return true;
      case K::TabRight: column_ += edit.w; return true;
      case K::NewRecord: end_record(); return true;
      default:
        if (next_item_ >= items_.size()) return false;
        put(laid_out(edit, items_[next_item_++]));
        return true;
    }
  }

  // Writes text at the column, over what is there, blank-filling a gap.
  void put(const std::string& text) {
    if (column_ > line_.size()) line_.resize(column_, ' ');
    line_.replace(column_, text.size(), text);
    column_ += text.size();
  }

  void end_record() {
    records_.push_back(std::move(line_));
    line_.clear();
    column_ = 0;
  }

  const FmtItems& items_;
  std::size_t next_item_ = 0;
  std::vector<std::string> records_;
  std::string line_;
  std::size_t column_ = 0;
};

}  // namespace

// The records that the items give, laid out by the list.
std::vector<std::string> format_records(std::string_view format, const FmtItems& items) {
  return RecordWriter(items).write(parsed_format(format));
}

// The items laid out in one text, records joined by line feeds.
std::string fmt(std::string_view format, const FmtItems& items) {
  std::vector<std::string> records = format_records(format, items);
  std::string text = records[0];
  for (std::size_t k = 1; k < records.size(); ++k) text += '\n' + records[k];
  return text;
}

// The items laid out and written on the unit, one line per record.
void write_fmt(int unit, std::string_view format, const FmtItems& items) {
  for (const std::string& record : format_records(format, items)) unit_write_line(unit, record);
}
