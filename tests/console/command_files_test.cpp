// Command files: the command-file menu, starting a command file and
// ending it, and what the console record holds in each state.
#include "console/command_files.h"

#include "console/prompts.h"
#include "console/stop.h"
#include "console/textlen.h"
#include "console/units.h"
#include "support/file_fixture.h"
#include "support/transcript.h"

namespace {

// Adds checks of the console record iocom in its keyboard and command-file states, and a helper
// that starts a command file through the altsio2 menu.
class CommandFilesTest : public FileTest {
 protected:
  // The console record in the keyboard state, level 2 as given.
  void expect_keyboard_state(bool level2) {
    // Keyboard state means no command file is open and standard input is unit 5. Level 2 is passed
    // in because some tests turn it off first, and ending without a file leaves it that way.
    EXPECT_FALSE(iocom.lcmdfopen);
    EXPECT_EQ(iocom.iustdin, 5);
    EXPECT_EQ(iocom.LWITO(2), level2);
  }
  void expect_command_file_state() {
    // While a command file runs, both standard input and the command file are unit 15, connected,
    // at index 0, with level 2 output off.
    EXPECT_TRUE(iocom.lcmdfopen);
    EXPECT_EQ(iocom.iustdin, 15);
    EXPECT_EQ(iocom.iucmdfile, 15);
    EXPECT_EQ(iocom.icmdfindex, 0);
    EXPECT_FALSE(iocom.LWITO(2));
    EXPECT_TRUE(unit_connected(15));
  }
  // Starts the command file from the menu, typing its name.
  void start(std::string& fname, const std::string& file) {
    // The first line picks 5001 from the menu and the second answers the file-name question. The
    // asserts stop the test if the file did not open.
    input("5001\n" + file + "\n");
    int irep = 0;
    altsio2(fname, irep, 0);
    ASSERT_EQ(irep, 5001);
    ASSERT_TRUE(iocom.lcmdfopen);
  }
};

const std::string kSlashes = " " + std::string(50, '/');
const std::string kStars = " " + std::string(50, '*');
const std::string kAt = " " + std::string(50, '@');
const std::string kRule = " " + std::string(43, '-');
const std::string kAltsio2Head = submenu_line("altsio2    ", " v2.0", "2024-06-03");
const std::string kBeginHead = submenu_line("beginaltsi2", " v4.0", "2024-06-03");
const std::string kEndHead = submenu_line("endaltsi2  ", " v4.0", "2024-06-05");

// 99 leaves the menu at once. The transcript starts with the menu and a prompt whose default is
// 99.
TEST_F(CommandFilesTest, MenuAndLeaving) {
  input("99\n");
  std::string fname = padded("", 20);
  int irep = 0;
  altsio2(fname, irep, 0);
  EXPECT_EQ(irep, 99);
  const std::vector<std::string> menu = {
      kAt,
      kAltsio2Head,
      " @" + std::string(49, '='),
      kRule,
      " ALTERNATE STANDARD INPUT",
      kRule,
      " START COMMAND FILE ..................5001",
      " EXIT COMMAND FILE AND CONTINUE.......5002",
      " EXIT COMMAND FILE AND QUIT ..........5003",
      " EXIT THIS SUBROUTINE ..................99",
      kAt,
      kDots,
      " Enter your choice",
      " or return for default value",
      " Default =           99",
  };
  auto all = lines();
  ASSERT_GE(all.size(), menu.size());
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(menu.size())), menu);
  expect_keyboard_state(true);
}

// The file holds 5100 and then 5002. With no keyboard input left, ininteg1 gets 5100 from the
// file, and the next menu call reads 5002 from it too. That ends the file, closes unit 15 and
// restores the keyboard and level 2. The default hint is missing because level 2 was off while
// that answer was read.
TEST_F(CommandFilesTest, StartReadsAnswersFromTheFileAndEndGivesTheKeyboardBack) {
  const std::string file = write_file("cmd.txt", "5100\n5002\n");
  std::string fname = padded("", 20);
  start(fname, file);
  EXPECT_EQ(fname, padded("cmd.txt", 20));
  expect_command_file_state();
  EXPECT_TRUE(lines_in_order(lines(), {kBeginHead, kAt, " OPENING alternate standard input FILE", kAt,
                                       " Enter alternate standard input file name",
                                       " Standard input redirected from", "    Command file: cmd.txt",
                                       " Response to error or warning", "    remains from keyboard",
                                       " Level 2 standard output disabled", kAt}));

  clear_output();
  input("");
  int answer = 0, ierr;
  ininteg1(answer, "your choice", ierr);
  EXPECT_EQ(answer, 5100);
  int irep = 0;
  altsio2(fname, irep, 0);  // reads 5002 from the file
  EXPECT_EQ(irep, 5002);
  expect_keyboard_state(true);
  EXPECT_FALSE(unit_connected(15));
  EXPECT_TRUE(lines_in_order(lines(), {kAltsio2Head, " Enter your choice", " New value =          5002", kEndHead,
                                       " Command file cmd.txt closed", " Standard input redirected from keyboard",
                                       " Level 2 standard output enabled"}));
  EXPECT_EQ(count_line(lines(), " or return for default value"), 0);  // level 2 was off
}

// The file's first line asks the menu to start again; this only warns, and its pause is answered
// by the keyboard's Return, as the start report says errors and warnings are. The file stays open,
// so its next line, 42, is still read.
TEST_F(CommandFilesTest, StartWhileOneRunsChangesNothing) {
  const std::string file = write_file("cmd.txt", "5001\n42\n");
  std::string fname = padded("", 20);
  start(fname, file);
  clear_output();
  input("\n");  // Return at the warning's pause
  int irep = 0;
  altsio2(fname, irep, 0);  // 5001 from the file itself
  EXPECT_EQ(irep, 5001);
  expect_command_file_state();
  EXPECT_TRUE(lines_in_order(lines(), {kSlashes, warning_name_line("beginaltsi2"), kSlashes,
                                       " COMMAND FILE ALREADY OPEN", " ==> NO ACTION",
                                       " ===> HIT RETURN TO RESUME COMMANDS", kSlashes}));
  EXPECT_EQ(count_line(lines(), " OPENING alternate standard input FILE"), 0);
  int answer = 0, ierr;
  ininteg1(answer, "value", ierr);
  EXPECT_EQ(answer, 42);  // the same file goes on being read
}

// 5003 ends the command file and is returned as 9999.
TEST_F(CommandFilesTest, QuitEndsTheFileAndTurnsTheChoiceInto9999) {
  const std::string file = write_file("cmd.txt", "5003\n");
  std::string fname = padded("", 20);
  start(fname, file);
  int irep = 0;
  altsio2(fname, irep, 0);
  EXPECT_EQ(irep, 9999);
  expect_keyboard_state(true);
}

// With no file open, both end choices warn and wait for Return. 5002 is kept, 5003 still becomes
// 9999, and level 2 stays off as set.
TEST_F(CommandFilesTest, EndingWithoutACommandFileWarns) {
  for (int choice : {5002, 5003}) {
    clear_output();
    input(std::to_string(choice) + "\n\n");
    iocom.LWITO(2) = false;
    std::string fname = padded("x", 20);
    int irep = 0;
    altsio2(fname, irep, 0);
    EXPECT_EQ(irep, choice == 5003 ? 9999 : 5002);
    expect_keyboard_state(false);
    EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("endaltsi2  "), " NO OPEN COMMAND FILE", " ==> NO ACTION",
                                         " ===> HIT RETURN TO CONTINUE", kSlashes}));
  }
}

// The missing name fails to open. Declining the retry leaves fname holding its old value,
// "old.cmd", which is also what the error reports, and input stays at the keyboard.
TEST_F(CommandFilesTest, MissingFileStaysAtTheKeyboard) {
  const std::string missing = path("none.cmd");
  std::string fname = padded("old.cmd", 20);
  // 5001, a name, Return at the pause, no retry, Return at the error's pause
  input("5001\n" + missing + "\n\nn\n\n");
  int irep = 0;
  altsio2(fname, irep, 0);
  EXPECT_EQ(fname, padded("old.cmd", 20));
  expect_keyboard_state(true);
  EXPECT_TRUE(lines_in_order(
      lines(), {kBeginHead, " Default = old.cmd", " COULD NOT OPEN alternate standard input FILE",
                " Retry (1) or proceed without retrying (0) ?", " => Proceeding", kStars,
                error_name_line("beginaltsi2"), kStars, " COULD NOT OPEN COMMAND FILE old.cmd", " ==> NO ACTION",
                " ===> HIT RETURN TO CONTINUE", kStars}));
}

// With a last argument of 0, an unknown answer shows the menu again until 99. With 1, it is an
// error that offers STOP; answering n resumes, and irep keeps 1234.
TEST_F(CommandFilesTest, UnknownAnswer) {
  input("1234\n99\n");
  std::string fname = padded("", 20);
  int irep = 0;
  altsio2(fname, irep, 0);  // shows the menu again
  EXPECT_EQ(irep, 99);
  EXPECT_EQ(count_line(lines(), kAltsio2Head), 2);

  clear_output();
  input("1234\nn\n");  // no to "STOP"
  altsio2(fname, irep, 1);
  EXPECT_EQ(irep, 1234);
  EXPECT_EQ(count_line(lines(), kAltsio2Head), 1);
  EXPECT_TRUE(lines_in_order(lines(), {error_name_line("altsio2    "), " Unknown answer irep =   1234",
                                       " ===> CANNOT PROCEED", " UNRECOVERABLE ERROR ==> QUITTING ADVISED", " STOP ?",
                                       " RESUMING EXECUTION"}));
}

// inter 1 opens the caller's name without asking.
TEST_F(CommandFilesTest, ModeOneOpensTheGivenName) {
  // Mode 1 opens fname without asking, and fname comes back holding the bare name cmd.txt.
  std::string fname = padded(write_file("cmd.txt", "7\n"), 80);
  beginaltsi2(fname, 1);
  EXPECT_EQ(fname, padded("cmd.txt", 80));
  expect_command_file_state();
  EXPECT_EQ(count_line(lines(), " Enter alternate standard input file name"), 0);
}

// With level 1 off, beginning and ending a file write no headers or reports, but the console
// record still changes state both ways.
TEST_F(CommandFilesTest, OutputLevelOneOffWritesNoReports) {
  iocom.LWITO(1) = false;
  std::string fname = padded(write_file("cmd.txt", "7\n"), 80);
  beginaltsi2(fname, 1);
  expect_command_file_state();
  endaltsi2(fname, 1);
  expect_keyboard_state(true);
  EXPECT_EQ(count_line(lines(), kBeginHead), 0);
  EXPECT_EQ(count_line(lines(), kEndHead), 0);
  EXPECT_EQ(count_line(lines(), " Standard input redirected from"), 0);
  EXPECT_EQ(count_line(lines(), " Standard input redirected from keyboard"), 0);
}

}  // namespace
