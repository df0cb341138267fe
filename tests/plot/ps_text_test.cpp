// Texts in the plot file: justification, rotation, font line, colour and
// escaping.
#include <limits>

#include "support/plot_file_fixture.h"

namespace {

using PsTextTest = PlotFileTest;

// A text at (100, 200) with the text size 16 points, and the lines it
// writes.
struct TextCase {
  // Used as the generated test's name through PrintTo and the name generator below.
  const char* label;
  // Justification code passed through IJUSTTEXT.
  int justification;
  float angle;
  int font;
  std::string text;
  // The plot file body the text is expected to produce, in order.
  std::vector<std::string> lines;
};

// Lets gtest print a case by its label instead of dumping its fields.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.label; }

const std::string kFont16 = "16 /Helvetica findfont exch scalefont setfont";

// In these cases a negative code trims the text's blanks, while 0 and above keep them; codes -10
// and 8 lower the start by the whole size, 16, and -5 by half of it, across the baseline.
const TextCase kTextCases[] = {
    {"TrimmedAtTheBaseline", -1, 0.0f, 1, "  Depth  ", {"100.00 200.00 moveto", kFont16, "(Depth) show"}},
    {"WholeTextCentredWithItsBlanks",
     2,
     0.0f,
     1,
     "ab  ",
     {"100.00 200.00 moveto", kFont16, "(ab  )", "dup stringwidth pop -2 div 0 rmoveto", "show"}},
    {"RightJustified",
     -3,
     0.0f,
     1,
     " km ",
     {"100.00 200.00 moveto", kFont16, "(km)", "dup stringwidth pop -1 div 0 rmoveto", "show"}},
    {"LoweredByTheWholeSizeAndCentred",
     -10,
     0.0f,
     1,
     " x ",
     {"100.00 184.00 moveto", kFont16, "(x)", "dup stringwidth pop -2 div 0 rmoveto", "show"}},
    {"LoweredByHalfTheSizeAcrossARotatedBaseline",
     -5,
     90.0f,
     1,
     "x",
     {"108.00 200.00 moveto", "  90.00 rotate", kFont16, "(x) show", " -90.00 rotate"}},
    {"CodeZeroStartsAtThePoint", 0, 0.0f, 1, "a ", {"100.00 200.00 moveto", kFont16, "(a ) show"}},
    {"CodeEightLowersByTheWholeSize", 8, 0.0f, 1, "a", {"100.00 184.00 moveto", kFont16, "(a) show"}},
    {"RotatedRightJustified",
     11,
     -30.5f,
     1,
     "y",
     {"91.88 186.21 moveto", " -30.50 rotate", kFont16, "(y)", "dup stringwidth pop -1 div 0 rmoveto", "show",
      "  30.50 rotate"}},
    {"FontByNumber",
     -1,
     0.0f,
     12,
     "c",
     {"100.00 200.00 moveto", "16 /Courier-BoldOblique findfont exch scalefont setfont", "(c) show"}},
    {"ParenthesesAndBackslashesAreEscaped",
     -1,
     0.0f,
     1,
     "a(b\\c",
     {"100.00 200.00 moveto", kFont16, "(a\\(b\\\\c) show"}},
    {"UnmatchedParenthesisInAFileName",
     -1,
     0.0f,
     1,
     "run(2.ps",
     {"100.00 200.00 moveto", kFont16, "(run\\(2.ps) show"}},
    {"Latin1AndControlBytesBecomeOctalEscapes",
     -1,
     0.0f,
     1,
     "D\xe9pth\t\x7f",
     {"100.00 200.00 moveto", kFont16, "(D\\351pth\\011\\177) show"}},
    {"AllBlankTextTrimsToOneBlank", -1, 0.0f, 1, "    ", {"100.00 200.00 moveto", kFont16, "( ) show"}},
    {"EmptyText", 1, 0.0f, 1, "", {"100.00 200.00 moveto", kFont16, "() show"}},
};

class TextLinesTest : public PlotFileTest, public ::testing::WithParamInterface<TextCase> {};

// TEXTSIZE is set directly in points, so the font line shows 16, and the font is chosen before the
// justification and angle are set.
TEST_P(TextLinesTest, LinesWritten) {
  const TextCase& c = GetParam();
  open_plot();
  psparams_90.TEXTSIZE = 16.0f;
  intstextfont(c.font);
  plt2blk.IJUSTTEXT = c.justification;
  plt2blk.ATEXT = c.angle;
  // For the -30.5 degree case, lowering 16 points across the baseline moves the start by 16 sin
  // 30.5 = 8.12 left and 16 cos 30.5 = 13.79 down, giving 91.88 186.21.
  detext2(100.0f, 200.0f, c.text);
  EXPECT_EQ(close_plot_body(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextLinesTest, ::testing::ValuesIn(kTextCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });

TEST_F(PsTextTest, DefaultAttributesGiveHelveticaOfFourteenPoints) {
  open_plot();
  intstextfont(1);
  // 0.5 cm becomes 14.175 points, and the font line writes the size as 14.
  intstextsize(0.5f);
  detext2(10.0f, 20.0f, " Well A ");
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{"10.00 20.00 moveto",
                                                         "14 /Helvetica findfont exch scalefont setfont",
                                                         "(Well A) show"}));
}

TEST_F(PsTextTest, TextColourIsSentWhenItDiffers) {
  open_plot();
  psparams_90.TEXTSIZE = 16.0f;
  plt2blk.ICOLTEXT = 2;
  detext2(10.0f, 20.0f, "r");
  // The colour line comes only with the first text; the second matches the last colour sent and
  // writes none.
  detext2(10.0f, 20.0f, "r");
  EXPECT_EQ(close_plot_body(),
            (std::vector<std::string>{"10.00 20.00 moveto", kFont16, " 1.000  0.000  0.000 setrgbcolor", "(r) show",
                                      "10.00 20.00 moveto", kFont16, "(r) show"}));
}

TEST_F(PsTextTest, TextStrokesAnOpenPathAndLeavesNoneOpen) {
  open_plot();
  psparams_90.TEXTSIZE = 16.0f;
  float x = 1.0f, y = 2.0f;
  psmoveto(x, y, 1);
  // Writing a text strokes the open path before its own moveto.
  detext2(10.0f, 20.0f, "t");
  EXPECT_FALSE(psparams_90.LPATHOPEN);
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{"newpath", "1.00 2.00 moveto", "stroke",
                                                         "10.00 20.00 moveto", kFont16, "(t) show"}));
}

TEST_F(PsTextTest, TextAtAPointOrAngleThatIsNotFiniteIsLeftOut) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  open_plot();
  psparams_90.TEXTSIZE = 16.0f;
  detext2(nan, 20.0f, "a");
  detext2(10.0f, inf, "b");
  plt2blk.ATEXT = nan;
  detext2(10.0f, 20.0f, "c");
  plt2blk.ATEXT = 0.0f;
  psparams_90.TEXTSIZE = inf;
  detext2(10.0f, 20.0f, "d");
  // A non-finite x, y, angle or text size drops the whole text, so the body stays empty.
  EXPECT_TRUE(close_plot_body().empty());
}

TEST_F(PsTextTest, AnAngleTooLargeForTheRotateLineTurnsByItsRemainder) {
  open_plot();
  psparams_90.TEXTSIZE = 16.0f;
  // 36090 is 100 full turns plus 90, so the rotate lines turn by 90 and back.
  plt2blk.ATEXT = 36090.0f;
  detext2(10.0f, 20.0f, "a");
  EXPECT_EQ(close_plot_body(), (std::vector<std::string>{"10.00 20.00 moveto", "  90.00 rotate", kFont16,
                                                         "(a) show", " -90.00 rotate"}));
}

}  // namespace
