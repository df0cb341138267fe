// The end of the input: a command file that ends is closed and the
// dialogue goes on at the keyboard; the end of the keyboard input ends the
// run with status 3 instead of asking again and again; once the console
// output is lost, the keyboard is not read any more.
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "console/command_files.h"
#include "console/frames.h"
#include "console/prompts.h"
#include "console/severity.h"
#include "console/stop.h"
#include "support/console_fixture.h"
#include "support/temp_folder.h"
#include "support/transcript.h"

namespace {

using InputEndTest = ConsoleTest;

const std::string kSlashes = " " + std::string(50, '/');

// Runs a dialogue; returns the exit status when it stops the run, else -1.
int status_of(const std::function<void()>& dialogue) {
  try {
    dialogue();
  } catch (const RunStop& stop) {
    EXPECT_TRUE(stop.status != EXIT_INPUT_ENDED || stop.fast_quit);
    return stop.status;
  }
  return -1;
}

TEST_F(InputEndTest, EveryQuestionEndsTheRunWhenTheKeyboardInputEnds) {
  int ierr;
  int n = 0;
  float x = 0.0f;
  bool yes = false;
  std::string text(8, ' ');
  struct Case {
    const char* name;
    std::string keyboard;
    std::function<void()> ask;
  };
  const Case cases[] = {
      {"ininteg1", "", [&] { ininteg1(n, "n", ierr); }},
      {"ininteg1 after blank lines", "\n \n", [&] { ininteg1(n, "n", ierr); }},
      {"inintegdef", "", [&] { inintegdef(n, "n", 5, ierr); }},
      {"inintegdef after a refused answer", "abc\n", [&] { inintegdef(n, "n", 5, ierr); }},
      {"inrealdef", "", [&] { inrealdef(x, "x", 1.0f, ierr); }},
      {"inchar1", "", [&] { inchar1(text, "t", ierr); }},
      {"inchardef", "", [&] { inchardef(text, "t", "d", ierr); }},
      {"inlogicdef", "", [&] { inlogicdef(yes, "q", true, ierr); }},
      {"inlogicdef after help", "h\n", [&] { inlogicdef(yes, "q", true, ierr); }},
      {"inintegvin1", "", [&] { inintegvin1(n, "n", 0, 9, ierr); }},
      {"inintegvindef after a refused answer", "10\n\n", [&] { inintegvindef(n, "n", 5, 0, 9, ierr); }},
      {"inrealvindef", "", [&] { inrealvindef(x, "x", 1.0f, 0.0f, 2.0f, ierr); }},
      {"inlogicdef2", "", [&] { inlogicdef2(yes, "RESUME", true, 5, 6, ierr); }},
      {"errortailstop", "", [&] { errortailstop(0); }},
  };
  for (const auto& c : cases) {
    input(c.keyboard);
    EXPECT_EQ(status_of(c.ask), EXIT_INPUT_ENDED) << c.name;
  }
}

// The process console itself: the keyboard is a pipe holding one typed
// line, the console output a stream that has failed, as a closed pipe or a
// full disk leaves it. Neither the pause of a frame nor a question (the
// closing question of the plot file is one) reads the line: the question
// stops the run as a failure, and the line is still in the pipe.
TEST(ConsoleLost, NothingIsReadOnceTheConsoleOutputHasFailed) {
  int keyboard[2];
  ASSERT_EQ(pipe(keyboard), 0);
  ASSERT_EQ(write(keyboard[1], "typed\n", 6), 6);
  close(keyboard[1]);
  const int saved_stdin = dup(STDIN_FILENO);
  dup2(keyboard[0], STDIN_FILENO);
  units_reset();
  initsio2(5);
  std::cout.setstate(std::ios::badbit);
  unit_write_line(6, " the console is lost");
  ASSERT_TRUE(console_output_failure());

  frame_pause();
  std::string text(8, ' ');
  int ierr;
  EXPECT_EQ(status_of([&] { inchar1(text, "CR = Return to close the PostScript file", ierr); }), EXIT_STOPPED);
  int unread = 0;
  ioctl(keyboard[0], FIONREAD, &unread);
  EXPECT_EQ(unread, 6);

  std::cout.clear();
  units_reset();
  iocom_clear();
  dup2(saved_stdin, STDIN_FILENO);
  for (int fd : {saved_stdin, keyboard[0]}) close(fd);
}

class CommandFileEndTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    path_ = folder_.path() / "answers.cmd";
  }
  // Starts a command file holding the text, as the command-file menu does.
  void start_command_file(const std::string& text) {
    std::ofstream(path_) << text;
    ASSERT_EQ(unit_open(15, path_.string(), FileStatus::Old, FileAction::Read), IOSTAT_OK);
    iocom.iucmdfile = 15;
    iocom.iustdin = 15;
    iocom.lcmdfopen = true;
    iocom.LWITO(2) = false;
  }
  TempFolder folder_;
  std::filesystem::path path_;
};

TEST_F(CommandFileEndTest, PromptGoesOnAtTheKeyboard) {
  start_command_file("\n");
  input("\n7\n");  // Return at the warning's pause, then the answer
  int answer = 0, ierr = -1;
  ininteg1(answer, "your choice", ierr);
  EXPECT_EQ(answer, 7);
  EXPECT_EQ(iocom.iustdin, 5);
  EXPECT_FALSE(iocom.lcmdfopen);
  EXPECT_TRUE(iocom.LWITO(2));
  EXPECT_FALSE(unit_connected(15));
  EXPECT_TRUE(lines_in_order(
      lines(), {" Enter your choice", kSlashes, " ///          subroutine   ininteg1             ///",
                " ///                  WARNING                   ///", kSlashes,
                " COMMAND FILE ENDED BEFORE IT WAS CLOSED", " ==> CONTINUING FROM KEYBOARD",
                " ===> HIT RETURN TO RESUME COMMANDS", kSlashes, " " + std::string(50, '@'),
                submenu_line("endaltsi2  ", " v4.0", "2024-06-05"), " @" + std::string(49, '='),
                " Command file answers.cmd closed", " Standard input redirected from keyboard",
                " Level 2 standard output enabled", kDots, " Enter your choice", " New value =             7", kDots}));
}

TEST_F(CommandFileEndTest, ThenTheKeyboardEndsToo) {
  start_command_file("");
  input("");
  bool yes = false;
  int ierr;
  EXPECT_EQ(status_of([&] { inlogicdef(yes, "go on", true, ierr); }), EXIT_INPUT_ENDED);
  EXPECT_FALSE(iocom.lcmdfopen);
}

TEST_F(CommandFileEndTest, Endaltsi2ReportFollowsOutputLevelOne) {
  iocom.LWITO(1) = false;
  start_command_file("5000\n");
  endaltsi2("answers.cmd", 0);
  EXPECT_EQ(output(), "");
  EXPECT_TRUE(iocom.LWITO(2));
  EXPECT_EQ(iocom.iustdin, 5);
}

TEST_F(InputEndTest, Endaltsi2WithoutACommandFileWarnsAndChangesNothing) {
  iocom.LWITO(2) = false;
  input("\n");
  endaltsi2("x", 0);
  EXPECT_TRUE(lines_in_order(lines(), {" ///          subroutine   endaltsi2            ///", kSlashes,
                                       " NO OPEN COMMAND FILE", " ==> NO ACTION", " ===> HIT RETURN TO CONTINUE",
                                       kSlashes}));
  EXPECT_FALSE(iocom.LWITO(2));
}

}  // namespace
