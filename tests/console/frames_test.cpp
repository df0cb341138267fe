/*
 * Checks the framed banners from console/frames and the trimming rule from console/textlen. It
 * compares the lines the ConsoleTest fixture captures against exact text. The heads come first,
 * then the rules that close frames. The tail tests set iocom flags and the keyboard input first,
 * then read units 5 and 15 afterwards to show which of them the pause consumed.
 */
#include "console/frames.h"

#include "console/textlen.h"
#include "support/console_fixture.h"

namespace {

using FramesTest = ConsoleTest;

// A blank, then 50 stars: 51 columns, the rule of error frames. The error head test expects every
// one of its lines to have this width.
const std::string kStars = " " + std::string(50, '*');
// The same 51-column rule drawn with slashes closes warning frames.
const std::string kSlashes = " " + std::string(50, '/');
// The same 51-column rule drawn with at-signs opens and closes menus.
const std::string kAts = " " + std::string(50, '@');

TEST_F(FramesTest, ErrorHeadNameFieldIsThirteenColumns) {
  struct Case {
    std::string name;
    std::string field;
  };
  // The name takes a 13-column field. The 11-character name gains two leading blanks, the
  // 20-character name is cut to its first 13, and 13 characters pass unchanged.
  const Case cases[] = {
      {"wdtype     ", "  wdtype     "},
      {"a_twenty_char_name__", "a_twenty_char"},
      {"exactly13char", "exactly13char"},
  };
  for (const auto& c : cases) {
    clear_output();
    errorhead(c.name, " 1.0", "2024-01-01");
    auto l = lines();
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0], kStars);
    EXPECT_EQ(l[1], kStars);
    EXPECT_EQ(l[2], " ***" + std::string(44, ' ') + "***");
    // 25 fixed columns, the 13-column field and 13 more make 51.
    EXPECT_EQ(l[3], " ***          subroutine " + c.field + "          ***");
    EXPECT_EQ(l[5], " ***                   ERROR                    ***");
    EXPECT_EQ(l[7], kStars);
    EXPECT_EQ(l[8], kStars);
    for (const auto& line : l) EXPECT_EQ(line.size(), 51u);
  }
}

TEST_F(FramesTest, WarningHead) {
  warninghead("wdtype     ", " 1.0", "2024-01-01");
  auto l = lines();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], kSlashes);
  // The warning head uses the same 13-column name field as the error head: two blanks, then the
  // 11-character name.
  EXPECT_EQ(l[1], " ///          subroutine   wdtype               ///");
  EXPECT_EQ(l[2], " ///                  WARNING                   ///");
  EXPECT_EQ(l[3], kSlashes);
}

TEST_F(FramesTest, MenuHeads) {
  struct Case {
    bool main;
    std::string name, version, date, line;
  };
  // In the twenty-character case the name is followed by a single blank before the v. In the x
  // case, a blank version leaves the v alone before the date.
  const Case cases[] = {
      {true, "vorandel            ", "12.3", "2024-09-14",
       " @ main program vorandel           v12.3 2024-09-14"},
      {false, "initsio2   ", " 4.0", "2012-04-25", " @ subroutine initsio2              v4.0 2012-04-25"},
      {false, "a_twenty_char_name__", "23.0", "2024-06-05", " @ subroutine a_twenty_char_name__ v23.0 2024-06-05"},
      {false, "x", "    ", "1-2", " @ subroutine x                        v        1-2"},
  };
  for (const auto& c : cases) {
    clear_output();
    if (c.main)
      mainmenuhead(c.name, c.version, c.date);
    else
      submenuhead(c.name, c.version, c.date);
    auto l = lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], kAts);
    EXPECT_EQ(l[1], c.line);
    EXPECT_EQ(l[2], " @" + std::string(49, '='));
  }
  clear_output();
  // The menu tail is only the at-sign rule.
  menutail();
  EXPECT_EQ(output(), kAts + "\n");
}

// A command file is open and standard input points at unit 15. The pause still reads its Return
// from unit 5, and its prompt says commands resume.
TEST_F(FramesTest, TailPausesAtTheKeyboardEvenWhileACommandFileRuns) {
  iocom.lcmdfopen = true;
  iocom.iustdin = 15;
  unit_bind_text_input(15, "command\n");
  input("\nnext\n");
  errortail00();
  EXPECT_EQ(output(), " ===> HIT RETURN TO RESUME COMMANDS\n" + kStars + "\n");
  std::string line;
  // Unit 15 still holds its first line, so the pause took nothing from the command file.
  ASSERT_EQ(unit_read_line(15, line), IOSTAT_OK);
  EXPECT_EQ(line, "command");
  // The empty first keyboard line was consumed by the pause, so the next read gets "next".
  ASSERT_EQ(unit_read_line(5, line), IOSTAT_OK);
  EXPECT_EQ(line, "next");
}

// With lpause false there is no prompt and no read: the keyboard line stays unread.
TEST_F(FramesTest, TailWithoutPauseWritesOnlyTheRule) {
  iocom.lpause = false;
  input("untouched\n");
  warningtail00();
  EXPECT_EQ(output(), kSlashes + "\n");
  std::string line;
  ASSERT_EQ(unit_read_line(5, line), IOSTAT_OK);
  EXPECT_EQ(line, "untouched");
}

// With no keyboard input at all, the pause still prints its prompt and returns instead of
// stopping.
TEST_F(FramesTest, PauseAtEndOfKeyboardInputGoesOn) {
  input("");
  errortail00();
  EXPECT_EQ(output(), " ===> HIT RETURN TO CONTINUE\n" + kStars + "\n");
}

// textlen gives the 1-based first and last non-blank positions. All-blank text gives both as the
// length, empty text gives 1 and 0, and a leading tab counts as non-blank.
TEST(Textlen, TrimmingRule) {
  struct Case {
    std::string text;
    int first, last;
  };
  const Case cases[] = {
      {"  ab  ", 3, 4}, {"abc", 1, 3}, {"      ", 6, 6}, {" ", 1, 1}, {"", 1, 0}, {"\tab ", 1, 3},
  };
  for (const auto& c : cases) {
    // The -1 starting values show that both outputs are written in every case.
    int first = -1, last = -1;
    textlen(first, last, c.text);
    EXPECT_EQ(first, c.first) << "'" << c.text << "'";
    EXPECT_EQ(last, c.last) << "'" << c.text << "'";
  }
  // trimmed agrees with textlen: six blanks give positions 6 to 6, so a single blank remains.
  EXPECT_EQ(trimmed("      "), " ");
  EXPECT_EQ(trimmed(""), "");
  EXPECT_EQ(trimmed("\tab "), "\tab");
}

}  // namespace
