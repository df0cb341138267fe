// The formatter against the layouts a Fortran compiler's formatted write
// gives. The expected texts were produced once by gfortran 12 from a small
// Fortran program writing the same lists and values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/format.h"
#include "console/units.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct NumberCase {
  const char* format;
  FmtItem item;
  const char* expected;
};

const NumberCase kNumberCases[] = {
    // General form: fixed point and 4 blanks from 0.1 to below 10**d once
    // rounded, an exact zero in fixed point, otherwise the exponent form.
    {"(g12.6)", 2.5f, " 2.50000    "},
    {"(g12.6)", 0.05f, "0.500000E-01"},
    {"(g12.6)", 0.0f, " 0.00000    "},
    {"(g12.6)", -0.0f, "-0.00000    "},
    {"(g12.6)", 0.1f, "0.100000    "},
    {"(g12.6)", 999999.5f, "0.100000E+07"},
    {"(g12.6)", 123456.7f, " 123457.    "},
    {"(g12.6)", kNaN, "         NaN"},
    {"(g12.6)", kInf, "    Infinity"},
    {"(g12.6)", -kInf, "   -Infinity"},
    {"(g15.3)", 1e-5f, "      0.100E-04"},
    {"(g15.3)", 123456.0f, "      0.123E+06"},
    {"(g15.3)", 999.96f, "      0.100E+04"},
    {"(g15.3)", 0.09996f, "      0.100    "},
    {"(g15.3)", 999.4f, "       999.    "},
    {"(g15.3)", -5.0f, "      -5.00    "},
    {"(g15.3)", 0.0999f, "      0.999E-01"},
    // 0.95 is stored a little below 0.95, yet meets the decade bound as it
    // is computed in single precision: the next decade's layout.
    {"(g15.1)", 0.95f, "         1.    "},
    {"(g15.1)", 0.94f, "        0.9    "},
    {"(g12.4e1)", 1500.0f, "    1500.   "},
    {"(g12.4e3)", 1.5f, "  1.500     "},
    {"(g8.2)", 0.5f, "0.50    "},
    {"(g7.2)", -0.5f, "*******"},
    {"(g6.2)", 0.0f, ".0    "},
    {"(g4.2)", 0.0f, "****"},
    // Fixed point.
    {"(f7.3)", 1000.0f, "*******"},
    {"(f4.3)", 0.5f, ".500"},
    {"(f5.2)", -0.5f, "-0.50"},
    {"(f4.2)", -0.5f, "-.50"},
    {"(f6.2)", 0.125f, "  0.12"},
    {"(f6.2)", 0.375f, "  0.38"},
    {"(f3.0)", 2.5f, " 2."},
    {"(f3.0)", 3.5f, " 4."},
    {"(f5.0)", 12.0f, "  12."},
    {"(f10.2)", 3e6f, "3000000.00"},
    {"(f12.3)", 123456.789f, "  123456.789"},
    {"(f10.2)", 1e10f, "**********"},
    {"(f45.1)", 3.4e38f, "    339999995214436424907732413799364296704.0"},
    {"(f5.2)", -0.0f, "-0.00"},
    {"(f4.2)", -0.0f, "-.00"},
    {"(f6.2)", -0.001f, " -0.00"},
    {"(f1.0)", 0.0f, "*"},
    {"(f2.0)", -0.4f, "**"},
    {"(f10.2)", kNaN, "       NaN"},
    {"(f10.2)", kInf, "  Infinity"},
    {"(f10.2)", -kInf, " -Infinity"},
    {"(f3.2)", kInf, "Inf"},
    {"(f2.2)", kInf, "**"},
    {"(f2.2)", kNaN, "**"},
    {"(f8.2)", -kInf, "    -Inf"},
    {"(f9.2)", -kInf, "-Infinity"},
    {"(f0.2)", -0.5f, "-.50"},
    // Exponent form.
    {"(e12.4)", 1234.5678f, "  0.1235E+04"},
    {"(e12.4)", -0.000123f, " -0.1230E-03"},
    {"(e12.4)", 0.0f, "  0.0000E+00"},
    {"(e12.4)", -0.0f, " -0.0000E+00"},
    {"(e12.4)", 3.4e38f, "  0.3400E+39"},
    {"(e12.4)", 1.5e-42f, "  0.1499E-41"},
    {"(e12.4)", kNaN, "         NaN"},
    {"(e12.4)", kInf, "    Infinity"},
    {"(e9.4)", 0.5f, ".5000E+00"},
    {"(e9.4)", -0.5f, "*********"},
    {"(e12.4e3)", 1.5e-30f, " 0.1500E-029"},
    {"(e12.4e1)", 1.5e-30f, "************"},
    {"(e10.2)", 0.125f, "  0.12E+00"},
    // Integers.
    {"(i12)", -123456, "     -123456"},
    {"(i3)", 12345, "***"},
    {"(i5.3)", -7, " -007"},
    {"(i3.0)", 0, "   "},
    {"(i0)", -123, "-123"},
    {"(i12)", -2147483647 - 1, " -2147483648"},
    // Logicals and texts.
    {"(l1)", true, "T"},
    {"(l3)", false, "  F"},
    {"(a5)", "abcdefgh", "abcde"},
    {"(a5)", "abc", "  abc"},
    {"(a)", "", ""},
};

TEST(Format, NumberLogicalAndTextEdits) {
  for (const NumberCase& c : kNumberCases)
    EXPECT_EQ(fmt(c.format, {c.item}), c.expected) << c.format;
}

// A NaN with its sign bit set shows a minus sign, which gfortran leaves out.
TEST(Format, NegativeNaNKeepsItsSign) {
  const float negative_nan = std::copysign(kNaN, -1.0f);
  EXPECT_EQ(fmt("(f30.5)", {negative_nan}), std::string(26, ' ') + "-NaN");
  EXPECT_EQ(fmt("(g12.6)", {negative_nan}), "        -NaN");
  EXPECT_EQ(fmt("(f3.2)", {negative_nan}), "***");
}

TEST(Format, SingleEditsMatchTheirDescriptors) {
  EXPECT_EQ(fmt_i(-7, 5, 3), " -007");
  EXPECT_EQ(fmt_i(42, 4), "  42");
  EXPECT_EQ(fmt_f(0.5f, 4, 3), ".500");
  EXPECT_EQ(fmt_e(1.5e-30f, 12, 4, 3), " 0.1500E-029");
  EXPECT_EQ(fmt_e(1234.5678f, 12, 4), "  0.1235E+04");
  EXPECT_EQ(fmt_g(1500.0f, 12, 4, 1), "    1500.   ");
  EXPECT_EQ(fmt_g(0.05f, 12, 6), "0.500000E-01");
}

struct RecordCase {
  const char* format;
  FmtItems items;
  std::vector<std::string> expected;
};

const RecordCase kRecordCases[] = {
    {"(5(1x,a))", {"a", "b", "c"}, {" a b c"}},
    {"(5(1x,a))", {"a", "b", "c", "d", "e", "f", "g"}, {" a b c d e", " f g"}},
    {"(1x,a,1x,i20)", {"Depth", 42}, {" Depth                   42"}},
    {"(2(1x,a,1x,i6))", {"n", 1, "m", -2}, {" n      1 m     -2"}},
    {"(1x,a,1x,f8.3,1x,a)", {"x =", 2.5f, "m"}, {" x =    2.500 m"}},
    {"(1x,a,1x,l1,1x,l3)", {"ok", true, false}, {" ok T   F"}},
    {"(1x,a5,a5,\"|\",a)", {"abcdefgh", "abc", ""}, {" abcde  abc|"}},
    {"(1x,5(a,1x,f7.2))", {"a", 1.0f, "b", -2.5f}, {" a    1.00b   -2.50"}},
    // Records: slash, and reversion at the last top-level group.
    {"(a,/,a)", {"r1", "r2"}, {"r1", "r2"}},
    {"(/)", {}, {"", ""}},
    {"(a,/)", {"r1"}, {"r1", ""}},
    {"(i3)", {1, 2, 3}, {"  1", "  2", "  3"}},
    {"(1x,a,3(1x,i4))", {"v", 1, 2, 3, 4, 5}, {" v    1    2    3", "    4    5"}},
    {"(a,\"|\",2(a,\"|\"),3(\"<\",i2,\">\"))",
     {"x", "y", "z", 1, 2, 3, 4, 5, 6, 7},
     {"x|y|z|< 1>< 2>< 3>", "< 4>< 5>< 6>", "< 7><"}},
    {"(1x,2(a,1x,2(i2)),a)", {"x", 1, 2, "y", 3, 4, "z", "w", 5, 6}, {" x  1 2y  3 4z", "w  5 6"}},
    // The end of the items: output stops at the next data edit, or at a colon.
    {"(2(a,:,\",\"))", {"x", "y"}, {"x,y"}},
    {"(2(a,\",\"))", {"x", "y"}, {"x,y,"}},
    {"(i3,i3)", {5}, {"  5"}},
    {"(2x,i3,\"x\")", {}, {""}},
    {"()", {}, {""}},
    // Tabs and skips move the column; blanks appear only before a write.
    {"(a,t5,a,tl3,a,tr2,a)", {"abcdef", "X", "Y", "Z"}, {"abYdXZ"}},
    {"(1x,a,tl20,a)", {"abcd", "X"}, {"Xabcd"}},
    {"(1x,a,t20,a)", {"a", "b"}, {" a                 b"}},
    {"(1x,a,3x,tr2,t30)", {"a"}, {" a"}},
    {"(\"abc\",tl2,\"X\")", {}, {"aXc"}},
    // Literals with doubled marks, blanks and capitals in the list.
    {"(\"It's\",1x,a,1x,\"say \"\"hi\"\"\")", {"x"}, {"It's x say \"hi\""}},
    {"(1x,20('''',a,'''',a1))", {"ab", ",", "cd", ","}, {" 'ab','cd','"}},
    {"(1X, A ,  I 5, F 8 . 2)", {"x", 12, 1.5f}, {" x   12    1.50"}},
};

TEST(Format, RecordsOfAList) {
  for (const RecordCase& c : kRecordCases)
    EXPECT_EQ(format_records(c.format, c.items), c.expected) << c.format;
}

TEST(Format, FmtJoinsRecordsWithLineFeeds) {
  EXPECT_EQ(fmt("(5(1x,a))", {"a", "b", "c", "d", "e", "f"}), " a b c d e\n f");
}

TEST(Format, WriteFmtWritesOneLinePerRecord) {
  unit_bind_capture(55);
  write_fmt(55, "(1x,a,1x,i3)", {"n", 1, "m", 2});
  EXPECT_EQ(unit_captured(55), " n   1\n m   2\n");
  units_reset();
}

// Items that their edit was not made for: integers and reals convert (a
// real under I rounds to the nearest, halfway away from zero); other
// pairings fill the field with asterisks.
TEST(Format, MismatchedItemsAreConvertedOrStarred) {
  const NumberCase cases[] = {
      {"(f6.2)", 7, "  7.00"},
      {"(e10.3)", -25, "-0.250E+02"},
      {"(i3)", 2.5f, "  3"},
      {"(i3)", -2.5f, " -3"},
      {"(i4)", 2.4f, "   2"},
      {"(i3)", kNaN, "***"},
      {"(i3)", 1e30f, "***"},
      {"(i3)", "x", "***"},
      {"(f5.1)", true, "*****"},
      {"(l2)", 1, "**"},
      {"(a3)", 1.0f, "***"},
      {"(a)", 1, "*"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(fmt(c.format, {c.item}), c.expected) << c.format;
}

// A list without data edits writes itself once, whatever the items.
TEST(Format, ListWithoutDataEditsIgnoresLeftoverItems) {
  EXPECT_EQ(format_records("(\"abc\")", {1, 2}), std::vector<std::string>{"abc"});
  EXPECT_EQ(format_records("(i2,(1x))", {1, 2}), std::vector<std::string>{" 1"});
}

TEST(Format, MalformedListsThrow) {
  for (const char* bad : {"1x,a", "(1x,a", "(1x,a))", "(q5)", "(f5)", "(e12)", "(i)", "(t0)", "(0x)", "(a0)",
                          "('abc)", "(l)", "(2(a)"})
    EXPECT_THROW(fmt(bad, {"x"}), std::invalid_argument) << bad;
}

}  // namespace
