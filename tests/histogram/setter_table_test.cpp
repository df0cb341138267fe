// Every setting routine on a bad argument: which frame it shows, whether its
// dialogue opens, and what it stores.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/textlen.h"
#include "histogram_fixture.h"

namespace {

// Runs one setting routine per table row with a single bad argument and checks three things: the
// kind of frame shown and the routine name in it, whether the named routine's dialogue opened, and
// one stored field read back as text. Each Row carries its call as a closure, so rows built from
// Args change only the field under test and keep the rest at their defaults. A separate test sets
// the histogram count to zero and checks that six routines refuse, while shstyext takes the
// histogram it offers.
enum class Frame { Error, Warning };

// One case of the table; stored is run after call, so it sees whatever the routine left in the
// block.
struct Row {
  const char* what;
  std::function<void()> call;
  Frame frame;
  std::string frame_name;  // the routine named in the frame, as held
  std::string menu_name;   // the routine whose dialogue opens or not, as held
  bool menu;
  // Compared as text so int and float fields share one type; float text comes from std::to_string
  // with six decimals, hence expected values written as text(9.0f) rather than "9".
  std::function<std::string()> stored;
  std::string expected;
};

// gtest picks up this overload for the parameter type and prints only the description, which keeps
// the std::function members out of failure messages.
void PrintTo(const Row& r, std::ostream* os) { *os << r.what; }

std::string text(int v) { return std::to_string(v); }
std::string text(float v) { return std::to_string(v); }

// The settings a call passes; the bad one is changed by the row.
struct Args {
  // Values the calls take unless a row's change replaces one; shstlabel uses label, ion, ilab and
  // nb, shstxbin2 uses the x range, the bin, tick and label counts, label and nb.
  int n = 3, ix = 2, nb = 1, ion = 1, ilab = 5, itype = 2, istyle = 10, icol = 3, method = 1;
  float ymin = 0.0f, ymax = 20.0f, xmin = 0.0f, xmax = 10.0f;
  int nbin = 10, nxtic = 5, nxlab = 1;
  std::string label = std::string(35, ' ');
};

std::function<void()> label_call(Args a, int inter) {
  // The arguments are captured by copy and the closure is mutable so the routine can be handed
  // writable lvalues; anything it writes back stays in the closure's copy, not in the row.
  return [a, inter]() mutable { shstlabel(a.label, a.ion, a.ilab, a.nb, inter); };
}

std::function<void()> bins_call(Args a, int inter) {
  return [a, inter]() mutable { shstxbin2(a.xmin, a.xmax, a.nbin, a.nxtic, a.nxlab, a.label, a.nb, inter); };
}

// Starts from the defaults and applies one change, so a row states only the argument it spoils;
// e.g. setting nbin to 0 keeps xmin 0 and xmax 10.
Args with(std::function<void(Args&)> change) {
  Args a;
  change(a);
  return a;
}

// The shstfillcolor warning row expects its frame to carry this name padded to 20, while its menu
// and its error row use the 11-character shistofillc.
const std::string kSfillcolor = padded("sfillcolor", 20);

// Names are held padded to 11 characters, so the trailing spaces are part of the match; the number
// after a routine's name in each description is the last argument its call passes, e.g.
// "shstplotype 0" calls shstplotype(t, 1, 0).
const Row kRows[] = {
    {"shstnb 1, count 13", [] { int n = 13; shstnb(n, 1); }, Frame::Error, "shstnb     ", "shstnb     ", true,
     [] { return text(blkhst8.NBHST0); }, "12"},
    {"shstnb 1, count -5", [] { int n = -5; shstnb(n, 1); }, Frame::Error, "shstnb     ", "shstnb     ", true,
     [] { return text(blkhst8.NBHST0); }, "12"},
    {"shstxind 1, axis 0", [] { int ix = 0, nb = 2; shstxind(ix, nb, 1); }, Frame::Error, "shstxind   ",
     "shstxind   ", true, [] { return text(blkhst8.IXHST0(2)); }, "2"},
    {"shstxind 1, histogram 0", [] { int ix = 7, nb = 0; shstxind(ix, nb, 1); }, Frame::Error, "shstxind   ",
     "shstxind   ", true, [] { return text(blkhst8.IXHST0(4)); }, "7"},
    {"shstlabel 1, switch 2", label_call(with([](Args& a) { a.ion = 2; }), 1), Frame::Error, "shstlabel  ",
     "shstlabel  ", true, [] { return text(blkhst8.ONLABELHST0(5, 1)); }, "0"},
    {"shstlabel 1, label 9", label_call(with([](Args& a) { a.ilab = 9; }), 1), Frame::Error, "shstlabel  ",
     "shstlabel  ", true, [] { return trimmed(blkhst8.LABELHST0(6, 1)); }, "UR"},
    {"shstlabel 5, label 0", label_call(with([](Args& a) { a.ilab = 0; }), 5), Frame::Error, "shstlabel  ",
     "shstlabel  ", true, [] { return trimmed(blkhst8.LABELHST0(6, 1)); }, "UR"},
    {"shstlabel 1, histogram 4", label_call(with([](Args& a) { a.nb = 4; }), 1), Frame::Error, "shstlabel  ",
     "shstlabel  ", false, [] { return text(blkhst8.ONLABELHST0(5, 4)); }, "1"},
    {"shstplotype 1, type 0", [] { int t = 0; shstplotype(t, 1, 1); }, Frame::Warning, "shistoploty",
     "shistoploty", false, [] { return text(blkhst8.IPLTYPEHST0(1)); }, "1"},
    {"shstplotype 0, type 10", [] { int t = 10; shstplotype(t, 1, 0); }, Frame::Warning, "shistoploty",
     "shistoploty", true, [] { return text(blkhst8.IPLTYPEHST0(1)); }, "1"},
    {"shstplotype 1, histogram 4", [] { int t = 3; shstplotype(t, 4, 1); }, Frame::Error, "shistoploty",
     "shistoploty", false, [] { return text(blkhst8.IPLTYPEHST0(4)); }, "1"},
    {"shstplotstyle 1, style 5", [] { int s = 5; shstplotstyle(s, 1, 1); }, Frame::Warning, "shistoplost",
     "shistoplost", false, [] { return text(blkhst8.IPLSTYLEHST0(1)); }, "11"},
    {"shstplotstyle 0, histogram 0", [] { int s = 1; shstplotstyle(s, 0, 0); }, Frame::Error, "shistoplost",
     "shistoplost", false, [] { return text(blkhst8.IPLSTYLEHST0(1)); }, "11"},
    {"shstfillcolor 1, colour 25", [] { int c = 25; shstfillcolor(c, 1, 1); }, Frame::Warning, kSfillcolor,
     "shistofillc", false, [] { return text(blkhst8.IPLFLCOLHST0(1)); }, "6"},
    {"shstfillcolor 0, histogram 4", [] { int c = 3; shstfillcolor(c, 4, 0); }, Frame::Error, "shistofillc",
     "shistofillc", false, [] { return text(blkhst8.IPLFLCOLHST0(4)); }, "8"},
    {"shstyextype 1, method 4", [] { int m = 4; shstyextype(m, 1, 1); }, Frame::Warning, "shstyextype",
     "shstyextype", false, [] { return text(blkhst8.NYEXTYPHST0(1)); }, "0"},
    {"shstyextype 2, histogram 4", [] { int m = 3; shstyextype(m, 4, 2); }, Frame::Error, "shstyextype",
     "shstyextype", false, [] { return text(blkhst8.NYEXTYPHST0(4)); }, "1"},
    {"shstyext 1, histogram 0", [] { float a = 1, b = 9; int nb = 0; shstyext(a, b, nb, 1); }, Frame::Error,
     "shstyext   ", "shstyext   ", true, [] { return text(blkhst8.YMAXHST0(4)); }, text(9.0f)},
    {"shstyext 1, ymin = ymax", [] { float a = 5, b = 5; int nb = 1; shstyext(a, b, nb, 1); }, Frame::Warning,
     "shstyext   ", "shstyext   ", false, [] { return text(blkhst8.YMINHST0(1)); }, text(5.0f)},
    {"shstxbin2 1, 0 bins", bins_call(with([](Args& a) { a.nbin = 0; }), 1), Frame::Error, "shstxbin   ",
     "shstxbin   ", true, [] { return text(blkhst8.NBINHST0(1)); }, "180"},
    {"shstxbin2 1, xmin = xmax", bins_call(with([](Args& a) { a.xmin = a.xmax = 4.0f; }), 1), Frame::Error,
     "shstxbin   ", "shstxbin   ", true, [] { return text(blkhst8.XBNDHST0(11, 1)); }, text(10.0f)},
    {"shstxbin2 1, 0 bins per tick", bins_call(with([](Args& a) { a.nxtic = 0; }), 1), Frame::Warning,
     "shstxbin   ", "shstxbin   ", false, [] { return text(blkhst8.NXTICHST0(1)); }, "10"},
    {"shstxbin2 3, histogram 5", bins_call(with([](Args& a) { a.nb = 5; }), 3), Frame::Error, "shstxbin   ",
     "shstxbin   ", true, [] { return text(blkhst8.NBHST0); }, "4"},
};

class SetterTableTest : public HstSetterTest, public ::testing::WithParamInterface<Row> {};

TEST_P(SetterTableTest, BadArgument) {
  const Row& r = GetParam();
  input("\n\n\n\n\n\n");  // every dialogue left at once
  r.call();
  // output() is streamed into the failure message so a missing frame shows what was printed
  // instead.
  if (r.frame == Frame::Error) EXPECT_TRUE(error_shown(r.frame_name)) << output();
  else EXPECT_TRUE(warning_shown(r.frame_name)) << output();
  // Comparing the boolean with r.menu checks both ways: a row with false fails if the dialogue
  // opened at all.
  EXPECT_EQ(menu_count(r.menu_name) > 0, r.menu) << output();
  EXPECT_EQ(r.stored(), r.expected);
}

INSTANTIATE_TEST_SUITE_P(Setters, SetterTableTest, ::testing::ValuesIn(kRows));

// With no histogram in use every number is refused and nothing changes,
// but where a routine offers one more histogram, the first one is taken.
TEST_F(HstSetterTest, NoHistogramInUse) {
  // No histogram in use, so the accepted range printed below is [1, 0] and any number falls
  // outside it.
  blkhst8.NBHST0 = 0;
  // A full copy of the block, compared field by field after the refused calls.
  const Blkhst8 before = blkhst8;
  int value = 2, ilab = 5;
  std::string label(35, ' ');
  shstlabel(label, value, ilab, 1, 1);
  shstlabntot(6, 1);
  shstplotype(value, 1, 1);
  shstplotstyle(value, 1, 1);
  shstfillcolor(value, 1, 1);
  shstyextype(value, 1, 1);
  // One range line per refused routine: shstlabel, shstlabntot, shstplotype, shstplotstyle,
  // shstfillcolor and shstyextype make six.
  EXPECT_EQ(count_line(lines(), " nb is outside [   1 ,   0 ]"), 6);
  EXPECT_EQ(count_line(lines(), " ==> NO ACTION"), 6);
  // value went to five routines as their setting; it still holding 2 shows none of them wrote a
  // reset value back into it.
  EXPECT_EQ(value, 2);
  EXPECT_EQ(blkhst8.LABELHST0.v, before.LABELHST0.v);
  EXPECT_EQ(blkhst8.IPLTYPEHST0.v, before.IPLTYPEHST0.v);
  EXPECT_EQ(blkhst8.IPLSTYLEHST0.v, before.IPLSTYLEHST0.v);
  EXPECT_EQ(blkhst8.IPLFLCOLHST0.v, before.IPLFLCOLHST0.v);
  EXPECT_EQ(blkhst8.NYEXTYPHST0.v, before.NYEXTYPHST0.v);

  // Blank answers for shstyext, which offers one more histogram when nb is beyond the count; with
  // none in use that is histogram 1, so nb stays 1 and the count becomes 1.
  input("\n\n");
  float ymin = 0.0f, ymax = 5.0f;
  int nb = 1;
  shstyext(ymin, ymax, nb, 1);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(blkhst8.NBHST0, 1);
  EXPECT_EQ(blkhst8.YMAXHST0(1), 5.0f);
}

}  // namespace
