#include "console/listread.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "console/units.h"

// Expected values are those a gfortran list-directed READ gives for the same
// input (reals as bit patterns), except where a case says otherwise.

namespace {

constexpr int kUnit = 17;
constexpr const char* kEnd = "<end>";

enum class Status { Ok, End, Error };

Status status_of(int iostat) {
  if (iostat == 0) return Status::Ok;
  return iostat < 0 ? Status::End : Status::Error;
}

constexpr float bits(std::uint32_t b) { return std::bit_cast<float>(b); }

// Every target starts from a value that no input below gives.
constexpr int kIntStart = -7;
constexpr float kRealStart = -7.0f;
const std::string kTextStart = "zzzzzzzz";
constexpr bool kLogicalStart = false;

ListTarget target(int& v) { return v; }
ListTarget target(float& v) { return v; }
ListTarget target(bool& v) { return v; }
ListTarget target(std::string& v) { return {v, 8}; }

std::string shown(int v) { return std::to_string(v); }
std::string shown(bool v) { return v ? "T" : "F"; }
std::string shown(const std::string& v) { return "[" + v + "]"; }
std::string shown(float v) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08X", std::bit_cast<std::uint32_t>(v));
  return hex;
}

// One read of as many targets as want holds, all of one kind.
template <typename Value>
struct ReadCase {
  std::string input;
  Status status;
  std::vector<Value> want;
  const char* next = kEnd;  // what the next line read gets; nullptr: not checked
};

class ListReadTest : public ::testing::Test {
 protected:
  void SetUp() override { units_reset(); }
  void TearDown() override { units_reset(); }

  // The line after those the read used, or kEnd.
  static std::string following_line() {
    std::string line;
    return unit_read_line(kUnit, line) == IOSTAT_OK ? line : kEnd;
  }

  // Runs each case as a read from a unit holding the input, then checks
  // where the next read starts.
  template <typename Value>
  static void run_unit_reads(const std::vector<ReadCase<Value>>& cases, const Value& start) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::PrintToString(c.input));
      unit_bind_text_input(kUnit, c.input);
      std::deque<Value> got(c.want.size(), start);  // deque: no packed bools
      check(list_read(kUnit, targets_of(got)), got, c);
      if (c.next) {
        EXPECT_EQ(following_line(), c.next);
      }
    }
  }

  // Runs each case as an internal read of the input as one record.
  template <typename Value>
  static void run_text_reads(const std::vector<ReadCase<Value>>& cases, const Value& start) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::PrintToString(c.input));
      std::deque<Value> got(c.want.size(), start);  // deque: no packed bools
      check(list_read_text(c.input, targets_of(got)), got, c);
    }
  }

 private:
  template <typename Value>
  static ListTargets targets_of(std::deque<Value>& values) {
    ListTargets targets;
    for (auto& v : values) targets.push_back(target(v));
    return targets;
  }

  template <typename Value>
  static void check(int iostat, const std::deque<Value>& got, const ReadCase<Value>& c) {
    EXPECT_EQ(status_of(iostat), c.status);
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(shown(got[k]), shown(c.want[k])) << "target " << k + 1;
  }
};

TEST_F(ListReadTest, Integers) {
  using S = Status;
  const int u = kIntStart;
  run_unit_reads<int>(
      {
          {"1 2 3\n", S::Ok, {1, 2, 3}},
          {"+4 -5 -0\n", S::Ok, {4, -5, 0}},
          {"2147483647 -2147483648 007\n", S::Ok, {2147483647, -2147483647 - 1, 7}},
          {"1\t2\t\t3\n", S::Ok, {1, 2, 3}},
          {"1 2 3\r\n4\r\n", S::Ok, {1, 2, 3}, "4"},
          {"1\r2 3\n", S::Ok, {1, 2, 3}},
          // repeat counts and null values
          {"3*5\n", S::Ok, {5, 5, 5}},
          {"5*1\n7\n", S::Ok, {1, 1, 1}, "7"},
          {"3*\n", S::Ok, {u, u, u}},
          {"2*,9\n", S::Ok, {u, u, 9}},
          {"2* 9\n", S::Ok, {u, u, 9}},
          {"2*\n5\n", S::Ok, {u, u, 5}},
          {"1,,3\n", S::Ok, {1, u, 3}},
          {"1, ,3\n", S::Ok, {1, u, 3}},
          {",2,3\n", S::Ok, {u, 2, 3}},
          {"  ,2,3\n", S::Ok, {u, 2, 3}},
          {",\n2 3\n", S::Ok, {u, 2, 3}},
          {"1,,\n3\n", S::Ok, {1, u, 3}},
          // a comma next to a line end is one separator
          {"1,\n2 3\n", S::Ok, {1, 2, 3}},
          {"1\n,2 3\n", S::Ok, {1, 2, 3}},
          // slash
          {"1 /\n8 9\n", S::Ok, {1, u, u}, "8 9"},
          {"1/2 3\n", S::Ok, {1, u, u}},
          {"1,/\n", S::Ok, {1, u, u}},
          {"2*/ 5\n", S::Ok, {u, u, u}},
          {"/\n1 2 3\n", S::Ok, {u, u, u}, "1 2 3"},
          // several lines: empty lines give nothing, the rest of the last is dropped
          {"1 2\n3 4 5\n6\n", S::Ok, {1, 2, 3}, "6"},
          {"1\n\n  \n2 3\n", S::Ok, {1, 2, 3}},
          // errors; after one the next read starts on the next line
          {"abc 2 3\n9\n", S::Error, {u, u, u}, "9"},
          {"1 12.5 3\n9\n", S::Error, {1, u, u}, "9"},
          {"2147483648 1 1\n", S::Error, {u, u, u}, nullptr},
          {"-2147483649 1 1\n", S::Error, {u, u, u}, nullptr},
          {"1e3 2 3\n", S::Error, {u, u, u}},
          {"12abc 1 2\n", S::Error, {u, u, u}},
          {"+ 1 2\n", S::Error, {u, u, u}},
          {"'1' 2 3\n", S::Error, {u, u, u}},
          {"0*5\n", S::Error, {u, u, u}, nullptr},
          {"99999999999*1\n", S::Error, {u, u, u}, nullptr},
          {"+2*5\n", S::Error, {u, u, u}},
          {"*5 1 1\n", S::Error, {u, u, u}},
          {"1\f2 3\n", S::Error, {u, u, u}},
          // a semicolon is no separator here (gfortran 12 takes it for one)
          {"1;2 3\n", S::Error, {u, u, u}},
          // end of input
          {"1 2\n", S::End, {1, 2, u}},
          {"1 2", S::End, {1, 2, u}},
          {"", S::End, {u, u, u}},
          {"1\n   \n", S::End, {1, u, u}},
          {"1,\n", S::End, {1, u, u}},
      },
      u);
}

TEST_F(ListReadTest, Reals) {
  using S = Status;
  const float u = kRealStart;
  run_unit_reads<float>(
      {
          {"1.5 -2.25e2 3\n", S::Ok, {bits(0x3FC00000), bits(0xC3610000), bits(0x40400000)}},
          {"1.5d3 1.5D-3 +.5\n", S::Ok, {bits(0x44BB8000), bits(0x3AC49BA6), bits(0x3F000000)}},
          {"1.5+3 2.5-1 5.\n", S::Ok, {bits(0x44BB8000), bits(0x3E800000), bits(0x40A00000)}},
          {"1.5q2 1e+02 -.25E1\n", S::Ok, {bits(0x43160000), bits(0x42C80000), bits(0xC0200000)}},
          {"1.e5 .5e1 -0\n", S::Ok, {bits(0x47C35000), bits(0x40A00000), bits(0x80000000)}},
          {"12 -3 +0\n", S::Ok, {bits(0x41400000), bits(0xC0400000), bits(0x00000000)}},
          {"3*2.5\n", S::Ok, {bits(0x40200000), bits(0x40200000), bits(0x40200000)}},
          {"1.5/ 2\n", S::Ok, {bits(0x3FC00000), u, u}},
          // rounding to nearest
          {"0.1 16777217 1.00000006\n", S::Ok, {bits(0x3DCCCCCD), bits(0x4B800000), bits(0x3F800001)}},
          {"0.100000000000000000000000000001 123456789012345678901234567890 1e0000000000000000000001\n",
           S::Ok,
           {bits(0x3DCCCCCD), bits(0x6FC77488), bits(0x41200000)}},
          // beyond the float range: infinity, below it denormals and zero, no error
          {"3.4028235e38 3.40282356e38 3.4028236e38\n", S::Ok, {bits(0x7F7FFFFF), bits(0x7F7FFFFF), bits(0x7F800000)}},
          {"1e39 2 3\n", S::Ok, {bits(0x7F800000), bits(0x40000000), bits(0x40400000)}},
          {"1e-40 1e-50 1e-46\n", S::Ok, {bits(0x000116C2), bits(0x00000000), bits(0x00000000)}},
          {"1e99999999999 1e-99999999999 0e999\n", S::Ok, {bits(0x7F800000), bits(0x00000000), bits(0x00000000)}},
          {"inf -Infinity NaN\n", S::Ok, {bits(0x7F800000), bits(0xFF800000), bits(0x7FC00000)}},
          {"+inf INFINITY -nan\n", S::Ok, {bits(0x7F800000), bits(0x7F800000), bits(0xFFC00000)}},
          {"nan() nan(0x1) infinit\n", S::Error, {bits(0x7FC00000), bits(0x7FC00000), u}},
          // errors
          {"1e 1 2\n", S::Error, {u, u, u}},
          {"e5 1 2\n", S::Error, {u, u, u}},
          {"1.5x 1 2\n", S::Error, {u, u, u}},
          {"1.2.3 1 1\n", S::Error, {u, u, u}},
          {"1e+ 1 1\n", S::Error, {u, u, u}},
          {"1+ 1 1\n", S::Error, {u, u, u}},
          {"1d 1 1\n", S::Error, {u, u, u}},
          {"infx nanx 1\n", S::Error, {u, u, u}},
      },
      u);
}

TEST_F(ListReadTest, Texts) {
  using S = Status;
  const std::string u = kTextStart;
  run_unit_reads<std::string>(
      {
          {"'It''s a log' \"a\"\"b\" 'x'\n", S::Ok, {"It's a l", "a\"b     ", "x       "}},
          {"'' \"\" x\n", S::Ok, {"        ", "        ", "x       "}},
          {"'abcdefghijkl' short x\n", S::Ok, {"abcdefgh", "short   ", "x       "}},
          {"'a\tb' c d\n", S::Ok, {"a\tb     ", "c       ", "d       "}},
          {"'a/b' , c\nx\n", S::Ok, {"a/b     ", "c       ", "x       "}},
          {"12 3.5 -1\n", S::Ok, {"12      ", "3.5     ", "-1      "}},
          // unenclosed texts end at a blank, tab, comma, slash or line end
          {"abc,def ghi\n", S::Ok, {"abc     ", "def     ", "ghi     "}},
          {"abc/def ghi\n", S::Ok, {"abc     ", u, u}},
          {"a\rb c\n", S::Ok, {"a       ", "b       ", "c       "}},
          {"ab'c d\"e f\n", S::Ok, {"ab'c    ", "d\"e     ", "f       "}},
          {"*5 a b\n", S::Ok, {"*5      ", "a       ", "b       "}},
          {"a;b c d\n", S::Ok, {"a;b     ", "c       ", "d       "}},  // gfortran 12: a, b, c
          // repeats
          {"2*'ab c' x\n", S::Ok, {"ab c    ", "ab c    ", "x       "}},
          {"2*ab x\n", S::Ok, {"ab      ", "ab      ", "x       "}},
          {"a*b 2*3*4\n", S::Ok, {"a*b     ", "3*4     ", "3*4     "}},
          {"3x 4* y\n", S::Ok, {"3x      ", u, u}},
          // what may follow an enclosed text
          {"'ab'\tc d\n", S::Ok, {"ab      ", "c       ", "d       "}},
          {"'ab'/\n", S::Ok, {"ab      ", u, u}},
          {"'ab',,'c'\n", S::Ok, {"ab      ", u, "c       "}},
          {"'ab',\n'c'\nd\n", S::Ok, {"ab      ", "c       ", "d       "}},
          {"'ab'\n'cd' e\n", S::Ok, {"ab      ", "cd      ", "e       "}},
          {"'ab'\n,'cd' e\n", S::Ok, {"ab      ", "cd      ", "e       "}},
          {"'ab'cd x y\n", S::Error, {u, u, u}, nullptr},
          // an enclosed text goes on over line ends, carriage returns dropped
          {"'ab\ncd' x y\nnext\n", S::Ok, {"abcd    ", "x       ", "y       "}, "next"},
          {"'ab\r\ncd' x y\r\nnext\r\n", S::Ok, {"abcd    ", "x       ", "y       "}, "next"},
          {"'ab\r\r\ncd' e f\n", S::Ok, {"abcd    ", "e       ", "f       "}},
          {"'a\rb' c d\n", S::Ok, {"ab      ", "c       ", "d       "}},
          {"'ab\n", S::End, {"ab      ", u, u}},
      },
      u);
}

TEST_F(ListReadTest, Logicals) {
  using S = Status;
  const bool T = true, F = false;
  run_unit_reads<bool>(
      {
          {"T .false. .TRUE.\n", S::Ok, {T, F, T}},
          {"t f .t.\n", S::Ok, {T, F, T}},
          {"true fred .tx\n", S::Ok, {T, F, T}},
          {"T\tF\tT\n", S::Ok, {T, F, T}},
          {"2*t f\n", S::Ok, {T, T, F}},
          {",T,\n", S::End, {F, T, F}},
          {"1 T T\n", S::Error, {F, F, F}},
          {". T T\n", S::Error, {F, F, F}},
          {".x T T\n", S::Error, {F, F, F}},
          {"yes T T\n", S::Error, {F, F, F}},
          {"'T' T T\n", S::Error, {F, F, F}},
      },
      kLogicalStart);
}

TEST_F(ListReadTest, MixedTargets) {
  struct Case {
    const char* input;
    Status status;
    std::string text;
    int i;
    float r;
  };
  const Case cases[] = {
      {"'name' 5 2.5\n", Status::Ok, "name    ", 5, 2.5f},
      {"'name'\n5\n\n2.5 9\n", Status::Ok, "name    ", 5, 2.5f},
      {"3*\n", Status::Ok, kTextStart, kIntStart, kRealStart},
      // a repeated value serves one kind of target only
      {"3*7\n", Status::Error, "7       ", kIntStart, kRealStart},
      {"a b c\n", Status::Error, "a       ", kIntStart, kRealStart},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    unit_bind_text_input(kUnit, c.input);
    std::string text = kTextStart;
    int i = kIntStart;
    float r = kRealStart;
    EXPECT_EQ(status_of(list_read(kUnit, {target(text), i, r})), c.status);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(i, c.i);
    EXPECT_EQ(shown(r), shown(c.r));
  }
  unit_bind_text_input(kUnit, "2*7\n");
  int i = kIntStart;
  float r = kRealStart;
  EXPECT_EQ(status_of(list_read(kUnit, {i, r})), Status::Error);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(r, kRealStart);
}

TEST_F(ListReadTest, ConsecutiveReadsStartOnNewLines) {
  unit_bind_text_input(kUnit, "'Title of the data set'\n'header1'   'header2'\n  'header3'\n      65.3           5         6.3\n");
  std::string title, h1, h2, h3;
  float a = 0, b = 0;
  EXPECT_EQ(list_read(kUnit, {target(title)}), IOSTAT_OK);
  EXPECT_EQ(list_read(kUnit, {target(h1), target(h2), target(h3)}), IOSTAT_OK);
  EXPECT_EQ(list_read(kUnit, {a, b}), IOSTAT_OK);
  EXPECT_EQ(title, "Title of");
  EXPECT_EQ(h3, "header3 ");
  EXPECT_EQ(a, 65.3f);
  EXPECT_EQ(b, 5.0f);
  EXPECT_EQ(list_read(kUnit, {a}), IOSTAT_END);
}

TEST_F(ListReadTest, NoTargetsPassesOverOneLine) {
  unit_bind_text_input(kUnit, "1 2\n3\n");
  EXPECT_EQ(list_read(kUnit, {}), IOSTAT_OK);
  EXPECT_EQ(following_line(), "3");
  EXPECT_EQ(list_read(kUnit, {}), IOSTAT_END);
}

TEST_F(ListReadTest, UnreadableUnitIsAnError) { EXPECT_GT(list_read(kUnit, {}), 0); }

// Internal reads: the text is the one record, its end the end of input.
TEST_F(ListReadTest, InternalIntegers) {
  using S = Status;
  const int u = kIntStart;
  run_text_reads<int>(
      {
          {"12 34               ", S::Ok, {12, 34}},
          {"12\r 34\r        ", S::Ok, {12, 34}},
          {"12 34\r", S::Ok, {12, 34}},
          {"12 /", S::Ok, {12, u}},
          {"12,,", S::Ok, {12, u}},
          {",5", S::Ok, {u, 5}},
          {"                    ", S::End, {u, u}},
          {"", S::End, {u, u}},
          {"12                  ", S::End, {12, u}},
          {"12,", S::End, {12, u}},
          {"abc", S::Error, {u, u}},
      },
      u);
}

TEST_F(ListReadTest, InternalRealsAndTexts) {
  using S = Status;
  const float u = kRealStart;
  run_text_reads<float>(
      {
          {"2.5", S::Ok, {bits(0x40200000)}},
          {"2.5\r", S::Ok, {bits(0x40200000)}},
          {"1.5d3    ", S::Ok, {bits(0x44BB8000)}},
          {"        ", S::End, {u}},
          {"2.5e", S::Error, {u}},
      },
      u);
  const std::string z = kTextStart;
  run_text_reads<std::string>(
      {
          {"'a b' c", S::Ok, {"a b     ", "c       "}},
          {"ab\r", S::End, {"ab      ", z}},
          {"     ", S::End, {z, z}},
          {"'abc", S::End, {"abc     ", z}},
          {"'ab\rc'", S::End, {"abc     ", z}},
      },
      z);
}

// The guard of reading reals: the reader converts with std::from_chars;
// the C library's strtof, which it called before, is kept here as the
// reference. Values of random bit patterns over the whole float range,
// the exact halfway points between neighbouring floats and numbers just
// beside them, and numbers beyond the range, are written as C writes them
// and in the spellings of the free format (exponent letters d, q, E, D, no
// letter before a signed exponent, a plus sign, leading zeros); each must
// read as strtof reads the C text.

// C texts of the value: shortest, exponent and fixed forms, the exact
// halfway point to the next float away from zero, numbers a hair above
// and below it (closer than any double) and one double away from it.
std::vector<std::string> c_texts(float v) {
  auto printed = [](const char* format, double value) {
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text);
  };
  std::vector<std::string> texts = {printed("%.9g", v), printed("%.0e", v), printed("%.3e", v), printed("%.8e", v),
                                    printed("%.12e", v)};
  if (std::fabs(v) < 1e15f) {
    texts.push_back(printed("%.0f", v));
    texts.push_back(printed("%.2f", v));
    texts.push_back(printed("%.6f", v));
  }
  float next = std::nextafter(v, v < 0.0f ? -INFINITY : INFINITY);
  if (std::isfinite(next)) {
    double halfway = (static_cast<double>(v) + static_cast<double>(next)) / 2.0;
    std::string exact = printed("%.200e", halfway);  // ends in zeros before the exponent
    std::size_t e = exact.find('e');
    std::string above = exact, below = exact;
    above[e - 1] = '1';
    std::size_t last = below.find_last_not_of("0.", e - 1);
    below[last] = static_cast<char>(below[last] - 1);
    for (std::size_t k = last + 1; k < e; ++k)
      if (below[k] != '.') below[k] = '9';
    texts.insert(texts.end(), {exact, above, below, printed("%.200e", std::nextafter(halfway, 0.0)),
                               printed("%.200e", std::nextafter(halfway, 1e300))});
  }
  return texts;
}

// The free-format spellings of a C text.
std::vector<std::string> spellings(const std::string& c) {
  std::vector<std::string> all = {c};
  std::size_t e = c.find('e');
  if (e != std::string::npos) {
    for (char letter : {'d', 'D', 'q', 'E'}) all.push_back(c.substr(0, e) + letter + c.substr(e + 1));
    if (c[e + 1] == '+' || c[e + 1] == '-') all.push_back(c.substr(0, e) + c.substr(e + 1));  // no letter
  }
  bool negative = c[0] == '-';
  all.push_back((negative ? "-00" : "+00") + c.substr(negative ? 1 : 0));
  return all;
}

TEST_F(ListReadTest, RealsReadAsTheCLibraryReadsThem) {
  std::mt19937 random(20240914);
  std::vector<std::string> texts = {"1e39",         "-1e39",   "1e-50",    "-1e-50",         "5e-46",
                                    "-7.006e-46",   "1e400",   "-1e-400",  "3.4028236e38",   "3.40282356e38",
                                    "1.4e-45",      "7.1e-46", "1e999999", "1e-999999999999", "0.00000000001e-40",
                                    "123456789012345678901234567890123456789012345678901234567890e-25"};
  for (int k = 0; k < 4000; ++k) {
    float v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(v)) continue;
    for (std::string& text : c_texts(v)) texts.push_back(std::move(text));
  }
  int failures = 0;
  for (const std::string& c : texts) {
    const std::uint32_t want = std::bit_cast<std::uint32_t>(std::strtof(c.c_str(), nullptr));
    for (const std::string& spelling : spellings(c)) {
      float got = kRealStart;
      int iostat = list_read_text(spelling, {got});
      if ((iostat != IOSTAT_OK || std::bit_cast<std::uint32_t>(got) != want) && ++failures <= 10)
        ADD_FAILURE() << spelling << " reads as " << shown(got) << " (iostat " << iostat << "), strtof gives "
                      << shown(std::bit_cast<float>(want));
    }
  }
  EXPECT_EQ(failures, 0);
}

// The values a data line holds, counted as the reader takes them.
TEST(ListValueCount, CountsTheValuesOfALine) {
  const std::pair<const char*, int> cases[] = {
      {"1500.00  119.7  21.70  21.63", 4},
      {"1\t2\t3\t4\t5\t6\t7\t8\t\r", 8},
      {"1 , 2 ,3, 4", 4},
      {"1, 2, 3,", 3},
      {"5,,7,8", 4},
      {",5", 2},
      {"3*0.5 1", 4},
      {"2* 7", 3},
      {"1 2 / 3 4", 2},
      {"1 2 3 4 'Sandstone, grey'", 5},
      {"'it''s' 2", 2},
      {"", 0},
      {" \t\r", 0},
      {"/", 0},
  };
  for (const auto& [line, count] : cases) EXPECT_EQ(list_value_count(line), count) << '"' << line << '"';
}

}  // namespace
