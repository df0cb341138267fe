#pragma once
// The one formatter: lays out items by a Fortran-style edit list such as
// "(1x,a,1x,i12)" or "(5(1x,a,1x,g15.3))". Every number the program prints,
// on the console, in a report or in a plot file, is laid out here.
//
// Edit descriptors: nX, A, Aw, Iw, Iw.m, Fw.d, Ew.d, Ew.dEe, Gw.d, Lw,
// 'text', "text", /, :, Tn, TLn, TRn, repeat counts before descriptors and
// groups, nested groups. When the list ends with items left over, a new
// record starts at the last top-level group (or the whole list), as a
// Fortran write does. A number that does not fit its field fills it with
// asterisks.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One item of an output list.
struct FmtItem {
  enum class Kind { Integer, Real, Text, Logical };
  Kind kind;
  std::int64_t i = 0;
  float r = 0.0f;
  std::string s;
  bool b = false;

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FmtItem(T v) : kind(Kind::Integer), i(static_cast<std::int64_t>(v)) {}
  FmtItem(float v) : kind(Kind::Real), r(v) {}
  FmtItem(double v) : kind(Kind::Real), r(static_cast<float>(v)) {}
  FmtItem(bool v) : kind(Kind::Logical), b(v) {}
  FmtItem(const char* v) : kind(Kind::Text), s(v) {}
  FmtItem(std::string v) : kind(Kind::Text), s(std::move(v)) {}
  FmtItem(std::string_view v) : kind(Kind::Text), s(v) {}
};

using FmtItems = std::vector<FmtItem>;

// Lays out the items; returns one string per record.
std::vector<std::string> format_records(std::string_view format, const FmtItems& items);
// Lays out the items into a single record (records joined with '\n' when the
// list starts new ones).
std::string fmt(std::string_view format, const FmtItems& items = {});
// Lays out the items and writes each record as one line on the unit.
void write_fmt(int unit, std::string_view format, const FmtItems& items = {});

// Single edits, for callers that build a line piece by piece.
std::string fmt_i(std::int64_t value, int w, int m = -1);
std::string fmt_f(float value, int w, int d);
// The w characters of fmt_f(value, w, d), w > 0, written at out.
void fmt_f_into(char* out, float value, int w, int d);
std::string fmt_e(float value, int w, int d, int e = -1);
std::string fmt_g(float value, int w, int d, int e = -1);
