// Plot stamps: the run, data and caller's lines drawn at half the text
// height, their wrapping, positions and console reports, and a real page
// carrying them.
#include "runinfo/plot_stamps.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "plot/attribute_setters.h"
#include "plot/plot_file.h"
#include "stamp_fixture.h"
#include "support/drawing_fixture.h"
#include "support/plot_file_fixture.h"
#include "support/transcript.h"

namespace {

using Op = DeviceCall::Op;

// Device points per centimetre of the fixture's mapping, whose origin is
// the page's corner.
constexpr float kPointsPerCm = 28.35f;
// Tolerance on positions, in points.
constexpr float kTol = 1.0e-3f;

// Expected user and system texts; the drawn line must match these exactly.
const std::string kUser = "by jdoe on borehole-lab";
const std::string kSystem = "System : debian_12 Core i7-8700B CPU @ 3.20GHz";
// Names and versions joined by an underscore, with padding trimmed, and levels joined by arrows.
// The chain is 13 + 4 + 13 + 4 + 15 = 49 characters.
const std::string kChain = "vorandel_12.3 -> logplot2_23.0 -> log_azcm_ts_4.3";

// A text as drawn: blank-padded to the 60 characters of the work line.
std::string work(const std::string& text) { return text + std::string(60 - text.size(), ' '); }

// The run line holds the date and time, so it is compared against this mask rather than exactly.
const std::string kRunMask = work("Run on ####-##-## at ##:##:##");

// A routine's name and version as the record holds them.
struct Identity {
  std::string name;
  std::string version;
};

// The names are padded to 11 characters and the third version carries a leading blank; both are
// trimmed in the chain. kFullWidth uses full 11-character names and 4-character versions, giving a
// 56-character chain.
const std::vector<Identity> kDepthLog = {{"vorandel   ", "12.3"}, {"logplot2   ", "23.0"}, {"log_azcm_ts", " 4.3"}};
const std::vector<Identity> kFullWidth = {{"depthlogmen", "12.5"}, {"azimuthplot", "10.0"}, {"azcmtestlog", "4.25"}};

class PlotStampTest : public StampRecordTest<DrawingTest> {
 protected:
  // Registers the routines at levels 1, 2, ... and sets the level, code
  // and command.
  static void run_state(const std::vector<Identity>& routines, int level, int code, int command) {
    // Routine i of the list is registered at level i + 1, so the first is the main program.
    for (std::size_t i = 0; i < routines.size(); ++i) {
      register_at(static_cast<int>(i) + 1, routines[i].name, routines[i].version, "2020-01-01");
    }
    runinfo3com.ROUTLEVEL = level;
    runinfo3com.RUNINFOCODE = code;
    runinfo3com.CMNDNB = command;
  }
  std::vector<DeviceCall> text_calls() const {
    std::vector<DeviceCall> result;
    std::copy_if(calls().begin(), calls().end(), std::back_inserter(result),
                 [](const DeviceCall& c) { return c.op == Op::Text; });
    return result;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const DeviceCall& c : text_calls()) result.push_back(c.text);
    return result;
  }
  // The run lines after the first, which is checked against its mask.
  std::vector<std::string> run_lines_after_date() const {
    std::vector<std::string> result = texts();
    // The early return stops the first line being erased from an empty list after the failure is
    // recorded.
    EXPECT_FALSE(result.empty());
    if (result.empty()) return result;
    EXPECT_TRUE(matches_mask(result.front(), kRunMask)) << result.front();
    result.erase(result.begin());
    return result;
  }
};

TEST_F(PlotStampTest, RunLinesFollowCodeAndLevelAndWrapTheChainAtSixty) {
  struct Case {
    const char* name;
    std::vector<Identity> routines;
    int level, code, command;
    std::vector<std::string> lines;
  };
  // Code 0 draws user and command, code 1 user only, code 2 command only, and code 3 neither. The
  // kChain cases wrap because 49 + 14 for " Command = 302" is 63, which is more than 60. A level
  // above 3 adds " -> x". A command wider than four columns is drawn as ****.
  const Case cases[] = {
      {"main program only, every item", kDepthLog, 1, 0, 0, {kUser, kSystem, "vorandel_12.3 Command = 0"}},
      {"main program only, no user, no command", kDepthLog, 1, 3, 302, {kSystem, "vorandel_12.3"}},
      {"49-character chain, command wraps", kDepthLog, 3, 2, 302, {kSystem, kChain, " Command = 302"}},
      {"no command", kDepthLog, 3, 1, 302, {kUser, kSystem, kChain}},
      {"command too wide for four columns", kDepthLog, 2, 0, 12345,
       {kUser, kSystem, "vorandel_12.3 -> logplot2_23.0 Command = ****"}},
      {"deeper than three levels", kDepthLog, 5, 2, 302, {kSystem, kChain + " -> x", " Command = 302"}},
      {"full-width chain of 56", kFullWidth, 3, 2, 7,
       {kSystem, "depthlogmen_12.5 -> azimuthplot_10.0 -> azcmtestlog_4.25", " Command = 7"}},
      {"full width, level 4: a wrapped line takes the command without its blank", kFullWidth, 4, 2, 7,
       {kSystem, "depthlogmen_12.5 -> azimuthplot_10.0", "-> azcmtestlog_4.25 -> x Command = 7"}},
      {"exactly 60 characters stay on one line", {{"depthlogmen", "12.5"}, {"azimuthplot", "10.0"}, {"ts3", "12.0"}},
       3, 2, 1, {kSystem, "depthlogmen_12.5 -> azimuthplot_10.0 -> ts3_12.0 Command = 1"}},
      {"one character more wraps", {{"depthlogmen", "12.5"}, {"azimuthplot", "10.0"}, {"ts3", "12.0"}}, 3, 2, 10,
       {kSystem, "depthlogmen_12.5 -> azimuthplot_10.0 -> ts3_12.0", " Command = 10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.calls.clear();
    run_state(c.routines, c.level, c.code, c.command);
    // Draws the run lines from 1 cm across and 20 cm up on the page.
    cmplotruninfo2(1.0f, 20.0f);
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) expected.push_back(work(line));
    EXPECT_EQ(run_lines_after_date(), expected);
  }
}

TEST_F(PlotStampTest, LevelBelowOneReportsAndDrawsTheErrorLine) {
  // Level 0 draws the user and system lines and then the error line instead of a chain, and also
  // reports to the console.
  run_state(kDepthLog, 0, 0, 302);
  cmplotruninfo2(1.0f, 20.0f);
  EXPECT_EQ(run_lines_after_date(),
            (std::vector<std::string>{work(kUser), work(kSystem),
                                      work("*** program information ERROR : routine level < 1 ***")}));
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("cmplotrunin"), " Current routine level =    0",
                                       " Can store up to level =    3", " => No program information"}));
}

TEST_F(PlotStampTest, LevelAboveThreeWarnsOnTheConsole) {
  // With level 4 and code 3 the chain ends in " -> x" with no command line. The console gets a
  // warning block.
  run_state(kDepthLog, 4, 3, 302);
  cmplotruninfo2(1.0f, 20.0f);
  EXPECT_EQ(run_lines_after_date(), (std::vector<std::string>{work(kSystem), work(kChain + " -> x")}));
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("cmplotrunin"), " Current subroutine level     =    3",
                                       " Information only up to level =    2", " " + std::string(50, '/')}));
}

// Every block is drawn at half the text height, lines 1.5 stamp heights
// apart from the given point down, and the text height is set back; a
// stamp height too small is reported and drawn at the smallest height.
TEST_F(PlotStampTest, BlocksAreDrawnAtHalfTheTextHeightWhichComesBack) {
  struct Block {
    const char* name;
    std::function<void()> draw;
    int first_line;  // line number of the first text, from 0
    std::size_t count;
  };
  const Block blocks[] = {
      {"run lines", [] { cmplotruninfo2(2.0f, 10.0f); }, 0, 4},
      {"data lines", [] { cmplotdatainfo0("WELL", "NONE", "none", "none", 0, 2.0f, 10.0f); }, 0, 4},
      {"caller's line 1", [] { cmplotcharinfo2("Bit size", 1, 2.0f, 10.0f); }, 0, 1},
      {"caller's line 4", [] { cmplotcharinfo2("Bit size", 4, 2.0f, 10.0f, 9); }, 3, 1},
  };
  struct Height {
    float text, stamp, spacing;
    bool reported;
  };
  // A text height of 0.5 halves to a stamp of 0.25, so lines are 0.375 apart. A height of 0.04
  // halves to 0.02, which sets off the out-of-range report, and gives a spacing of 0.03.
  const Height heights[] = {{0.5f, 0.25f, 0.375f, false}, {0.04f, 0.02f, 0.03f, true}};
  for (const Height& h : heights) {
    for (const Block& b : blocks) {
      SCOPED_TRACE(std::string(b.name) + " at text height " + std::to_string(h.text));
      float height = h.text;
      // Sets the current text height that the stamp halves and must restore afterwards.
      stextsize(height, 1);
      device.calls.clear();
      clear_output();
      b.draw();
      ASSERT_GE(calls().size(), 3u);
      EXPECT_EQ(calls().front().op, Op::TextSize);
      EXPECT_FLOAT_EQ(calls().front().value, h.stamp);
      EXPECT_EQ(calls().back().op, Op::TextSize);
      EXPECT_FLOAT_EQ(calls().back().value, h.text);
      EXPECT_FLOAT_EQ(plt2blk.HTEXT, h.text);
      std::vector<DeviceCall> drawn = text_calls();
      ASSERT_EQ(drawn.size(), b.count);
      // Only two TextSize calls surround the texts; any other device call fails this count.
      ASSERT_EQ(calls().size(), b.count + 2);
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        float y = 10.0f - static_cast<float>(b.first_line + static_cast<int>(i)) * h.spacing;
        // 2 cm across is 56.7 points in the fixture's mapping.
        EXPECT_NEAR(drawn[i].x[0], 2.0f * kPointsPerCm, kTol) << "line " << i;
        EXPECT_NEAR(drawn[i].y[0], y * kPointsPerCm, kTol) << "line " << i;
      }
      EXPECT_EQ(output().find("TEXT HEIGHT (cm) OUT OF RANGE:") != std::string::npos, h.reported);
    }
  }
}

TEST_F(PlotStampTest, DataLinesAreCutAtSixtyCharacters) {
  struct Case {
    const char* name;
    std::string label, type, file, title;
    int ndata;
    std::vector<std::string> lines;
  };
  // The prefix is 45 characters and 35 x's follow, making the 80 that the assertions below
  // require.
  const std::string long_file = "/data/boreholes/field_campaign_2020/K-7/run2/" + std::string(35, 'x');
  const std::string long_title = "Caliper log of borehole K-7, four-arm tool, second run " + std::string(25, 'y');
  // Leading and trailing blanks are trimmed. An 80-character file name keeps 49 characters after
  // the 11 of "File name: ", and a title keeps 53 after the 7 of "Title: ", so both lines reach
  // 60.
  const Case cases[] = {
      {"values trimmed",
       "WELL",
       "Depth,P1Az,C1,C2,RB,DEVI,HAZI       ",
       "  data/well7.txt" + std::string(64, ' '),
       "Borehole K-7 (run 2)" + std::string(60, ' '),
       1234,
       {"WELL data type: Depth,P1Az,C1,C2,RB,DEVI,HAZI", "File name: data/well7.txt", "Title: Borehole K-7 (run 2)",
        "Number of data: 1234"}},
      {"file name and title of 80 characters, no data",
       "CAL ",
       "NONE",
       long_file,
       long_title,
       0,
       {"CAL data type: NONE", "File name: " + long_file.substr(0, 49), "Title: " + long_title.substr(0, 53),
        "Number of data: 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.file.size(), 80u);
    ASSERT_EQ(c.title.size(), 80u);
    device.calls.clear();
    cmplotdatainfo0(c.label, c.type, c.file, c.title, c.ndata, 1.0f, 5.0f);
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) expected.push_back(work(line));
    EXPECT_EQ(texts(), expected);
  }
  // Cutting the lines produces no console message.
  EXPECT_EQ(output(), "");
}

TEST_F(PlotStampTest, NumberOfDataTooWideIsReportedAndDrawnAsNines) {
  // 1234567 needs seven digits. The field takes six, so the line shows 999999 and intg2char
  // reports an error.
  cmplotdatainfo0("WELL", "NONE", "none", "none", 1234567, 1.0f, 5.0f);
  ASSERT_EQ(texts().size(), 4u);
  EXPECT_EQ(texts().back(), work("Number of data: 999999"));
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("intg2char")}));
}

TEST_F(PlotStampTest, CallersTextIsDrawnWholeWithItsOwnLength) {
  // A padded text, a 70-character text and an empty text are each drawn exactly as given, with no
  // trimming, cutting or padding.
  const std::string texts_given[] = {"Bit size (in):  8.5" + std::string(31, ' '), std::string(70, 'z'), ""};
  for (const std::string& text : texts_given) {
    device.calls.clear();
    cmplotcharinfo2(text, 2, 1.0f, 5.0f);
    EXPECT_EQ(texts(), std::vector<std::string>{text});
  }
}

// A page carrying the three kinds of stamps, with a title that needs
// escapes in PostScript; the fixture has Ghostscript render the file.
class PlotStampPageTest : public StampRecordTest<PlotFileTest> {};

TEST_F(PlotStampPageTest, PageWithBothStampsRenders) {
  // Queued answer for a console prompt during plinit; another is queued before plend.
  input("\n");
  std::string name = plot_name;
  plinit(name, 3);
  ASSERT_TRUE(iocom.lplotopen);
  three_levels();
  runinfo3com.CMNDNB = 302;
  cmplotruninfo2(1.0f, 28.0f);
  cmplotdatainfo0("WELL", "Depth,P1Az,C1,C2", "data/well7.txt", "Caliper (arm 2) test \\ K-7)", 1234, 11.0f, 28.0f);
  cmplotcharinfo2("Bit size (in):  8.5", 1, 1.0f, 3.0f);
  // After all three stamps the text height is back at 0.5 cm.
  EXPECT_FLOAT_EQ(plt2blk.HTEXT, 0.5f);
  input("\n");
  plend();
  // The stamp height of 0.25 cm is 7.09 points, written whole.
  const std::string font = "7 /Helvetica findfont exch scalefont setfont";
  // Parentheses and backslashes in the texts appear escaped inside the PostScript strings. The
  // font line appears again for the caller's line.
  EXPECT_TRUE(lines_in_order(file_lines(plot_name),
                             {font, "(" + kUser + ") show", "(" + kSystem + ") show", "(" + kChain + ") show",
                              "(Command = 302) show", "(WELL data type: Depth,P1Az,C1,C2) show",
                              "(Title: Caliper \\(arm 2\\) test \\\\ K-7\\)) show", "(Number of data: 1234) show",
                              font, "(Bit size \\(in\\):  8.5) show"}));
}

}  // namespace
