#pragma once
// The free-format (list-directed) reader, the one reader behind the prompts,
// the colour table, the settings file and the column files.
//
// Values are separated by blanks, tabs, or one comma with optional blanks
// around it. Texts may be enclosed in apostrophes or quotation marks, the
// enclosing mark written twice standing for one; an unenclosed text ends at
// a blank, tab, comma, slash or line end. n*value repeats a value, n* and an
// empty item between commas leave their targets unchanged, a slash ends the
// read leaving the remaining targets unchanged. A read that needs more values
// than its line holds goes on with the next lines; what is left on its last
// line is ignored.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One target of a read.
struct ListTarget {
  enum class Kind { Integer, Real, Text, Logical };
  Kind kind;
  int* i = nullptr;
  float* r = nullptr;
  std::string* s = nullptr;
  std::size_t len = 0;  // texts are cut or blank-padded to len characters
  bool* b = nullptr;

  ListTarget(int& v) : kind(Kind::Integer), i(&v) {}
  ListTarget(float& v) : kind(Kind::Real), r(&v) {}
  ListTarget(bool& v) : kind(Kind::Logical), b(&v) {}
  ListTarget(std::string& v, std::size_t length) : kind(Kind::Text), s(&v), len(length) {}
};

using ListTargets = std::vector<ListTarget>;

// Reads the targets from the unit, line by line. Returns an iostat: 0 when
// every target was filled (or a slash ended the read), negative when the
// input ended first, positive when a value cannot be read into its target.
int list_read(int unit, const ListTargets& targets);
// Reads the targets from one record held in a text (an internal read): the
// text ending before every target is filled is the end of input.
int list_read_text(const std::string& record, const ListTargets& targets);
// For a reader that checks that each record fills its line: the first line
// of a read (from 1, blank lines counted) that does not hold just the
// values the read takes (too few, the read going on to the next line; too
// many; or a slash before the last target, a lone slash too), and the
// values it holds; line 0 while every line fits. A blank line fits.
struct ListLineFit {
  int line = 0;
  int values = 0;
};

// The same from any source of lines: next_line returns an iostat and fills
// the line. Given a fit, notes the first line of the read that does not
// fit it.
int list_read_lines(const std::function<int(std::string&)>& next_line, const ListTargets& targets,
                    ListLineFit* fit = nullptr);
// The number of values a line holds: each value between separators, an
// enclosed text counting one, r*value and r* counting r, an empty value
// between commas counting one; a slash ends them. A blank line holds none.
int list_value_count(std::string_view line);
