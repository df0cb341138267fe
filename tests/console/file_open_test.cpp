// Opening files: the name dialogue, the retry, the reports by mode and
// severity, the file statuses, and the base name handed back.
#include "console/file_open.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <vector>

#include "console/stop.h"
#include "console/textlen.h"
#include "console/units.h"
#include "support/file_fixture.h"
#include "support/transcript.h"

namespace {

using FileOpenTest = FileTest;

// Frame rules are a leading blank, then a run of one character: slashes around warnings, stars
// around errors, dashes around the proceed notice and at signs around the opening box.
const std::string kSlashes = " " + std::string(50, '/');
const std::string kStars = " " + std::string(50, '*');
const std::string kDashes = " " + std::string(43, '-');
const std::string kAt = " " + std::string(50, '@');
// The sorry face's twelfth row at its indent of 8; finding it shows that a run-stopping report
// drew that face.
const std::string kSadMouth = "         &          &&&&&&&&&&&&          & ";
// The routine names are padded to 11 and 20 characters exactly as passed; counting these heads
// tells how many name boxes were shown.
const std::string kOpef1Head = submenu_line("opef1      ", " v1.1", "2024-05-29");
const std::string kOpef2Head = submenu_line("opef2               ", " v5.2", "2023-04-25");

// Runs a dialogue; returns the exit status when it stops the run, else -1.
int status_of(const std::function<void()>& dialogue) {
  try {
    dialogue();
  } catch (const RunStop& stop) {
    return stop.status;
  }
  return -1;
}

std::string first_line_of(int unit) {
  std::string line;
  // A failed read is recorded as a test failure, and the line read so far is still returned.
  EXPECT_EQ(unit_read_line(unit, line), IOSTAT_OK);
  return line;
}

TEST(Path2basename, TextAfterTheLastSlash) {
  struct Case {
    std::string path;
    std::size_t declared;
    std::string base;
    int lbase;
  };
  // The base name is left-justified and blank-padded to the declared length, and lbase is its
  // length, which is 1 for an all-blank path. Leading blanks are skipped, and a path ending in a
  // slash keeps its last part with the slash, so data/run/ gives run/.
  const Case cases[] = {
      {"a", 4, "a   ", 1},
      {"dir/file.ps", 10, "file.ps   ", 7},
      {"/tmp/x/cmd.txt", 7, "cmd.txt", 7},
      {"     ", 3, "   ", 1},
      {"run/", 4, "run/", 4},
      {"data/run/", 6, "run/  ", 4},
      {"/", 2, "/ ", 1},
      {"  dir/f   ", 3, "f  ", 1},
      {"  plain.txt ", 12, "plain.txt   ", 9},
      {"dir/file.ps", 3, "file.ps", 7},  // a name is never cut: a shorter name variable grows
  };
  for (const auto& c : cases) {
    // Filling with '#' shows that every declared character is overwritten, either by the name or
    // by padding.
    std::string base(c.declared, '#');
    int lbase = -1;
    path2basename(lbase, base, c.path);
    EXPECT_EQ(base, c.base) << "'" << c.path << "'";
    EXPECT_EQ(lbase, c.lbase) << "'" << c.path << "'";
  }
}

TEST_F(FileOpenTest, Opef1TakesTheOfferedNameAndHandsBackItsBaseName) {
  write_file("cmd.txt", "first line\n");
  std::string fname = padded(path("cmd.txt"), 80);
  input("\n");
  int ierr = -1;
  // Mode 0 with severity -1 asks for the name. The Return in the input accepts the offered full
  // path, after which fname holds only the base name. The label's outer blanks appear in no
  // expected line.
  opef1(fname, "  alternate standard input ", 15, "old", "read", 0, -1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(fname, padded("cmd.txt", 80));
  EXPECT_EQ(first_line_of(15), "first line");
  EXPECT_TRUE(
      lines_in_order(lines(), {kAt, kOpef1Head, " OPENING alternate standard input FILE", kAt, kDots,
                               " Enter alternate standard input file name", " or return for default value",
                               " Default = " + path("cmd.txt"), " New value = " + padded(path("cmd.txt"), 250)}));
}

TEST_F(FileOpenTest, Opef1MissingFileRetryDeclinedProceeds) {
  const std::string missing = path("none.txt");
  std::string fname = padded(missing, 100);
  input("\n\nn\n");  // the offered name, Return at the pause, no retry
  int ierr = -1;
  opef1(fname, "alternate standard input", 15, "old", "read", 0, -1, ierr);
  // ierr 1 reports the failure, while fname keeps the full path it was given and unit 15 stays
  // unconnected.
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(fname, padded(missing, 100));
  EXPECT_FALSE(unit_connected(15));
  EXPECT_TRUE(lines_in_order(
      lines(), {" Enter alternate standard input file name", kSlashes, warning_name_line("opef1      "), kSlashes,
                " COULD NOT OPEN alternate standard input FILE", " File name = " + padded(missing, 250),
                " for unit =   15", " ==> NO SUCH FILE OR DIRECTORY", " ===> RETRYING TO OPEN THE FILE",
                " ===> HIT RETURN TO CONTINUE", kSlashes,
                kDots, " Retry (1) or proceed without retrying (0) ?", " Default = Yes", " New value =  No ", kDots,
                kDashes, " Could not open alternate standard input file", " => Proceeding", kDashes}));
  EXPECT_EQ(lines().back(), kDashes);
}

// The names come from a command file, the retry is answered at the
// keyboard; the second box offers the name just tried.
TEST_F(FileOpenTest, Opef1RetryAsksTheNameAgainFromTheStandardInput) {
  write_file("cmd.txt", "5000\n");
  const std::string missing = path("none.txt");
  unit_bind_text_input(16, missing + "\n" + path("cmd.txt") + "\n");
  // Names are now read from unit 16: the missing one first, then cmd.txt on the retry, while the
  // keyboard still answers the pause and the retry question.
  iocom.iustdin = 16;
  input("\ny\n");  // Return at the pause, yes to the retry
  std::string fname = padded("", 20);
  int ierr = -1;
  opef1(fname, "alternate standard input", 15, "old", "read", 0, 1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(fname, padded("cmd.txt", 20));
  EXPECT_EQ(first_line_of(15), "5000");
  // Two heads: the first box and the one reopened by the retry, whose default is the name that
  // failed.
  EXPECT_EQ(count_line(lines(), kOpef1Head), 2);
  EXPECT_TRUE(lines_in_order(lines(), {" COULD NOT OPEN alternate standard input FILE", " New value =  Yes",
                                       " OPENING alternate standard input FILE", " Default = " + missing}));
}

TEST_F(FileOpenTest, Opef1ReportsBySeverityAndMode) {
  const std::string missing = path("none.ps");
  struct Case {
    const char* name;
    int mode;
    int severity;
    std::string keyboard;
    int status;                         // of the run, -1 when it goes on
    std::vector<std::string> expected;  // in order
    bool box;
  };
  // The error frame that every reporting case starts with; the cases append their own tail lines
  // to it through then.
  const std::vector<std::string> failed = {kStars, error_name_line("opef1      "), kStars,
                                           " FAILED TO OPEN plot init FILE", " File name = " + padded(missing, 250),
                                           " for unit =   21"};
  // a is taken by value, so each case extends its own copy of failed.
  auto then = [](std::vector<std::string> a, std::initializer_list<std::string> b) {
    a.insert(a.end(), b);
    return a;
  };
  // Severity picks the report. At -1, mode 7 prints nothing and mode 1 prints only the proceed
  // notice. At 0 it asks to resume; at 1 it asks to stop, and the y answer stops the run; at 2 it
  // stops without asking; at 3 it ends after the unit line with no tail. Modes 1 and 2 show the
  // opening box once and mode 7 never does, and none of them asks for a name.
  const Case cases[] = {
      {"mode 7, proceed", 7, -1, "", -1, {}, false},
      {"mode 7, recoverable", 7, 0, "\n", -1, then(failed, {" RESUME ?", " RESUMING EXECUTION", kStars}), false},
      {"mode 1, unrecoverable", 1, 1, "y\n", EXIT_STOPPED, then(failed, {kSadMouth, " STOP ?", kStars}), true},
      {"mode 2, fatal", 2, 2, "", EXIT_STOPPED, then(failed, {kSadMouth, " EXECUTION STOPPED BY PROGRAM", kStars}),
       true},
      {"mode 1, no tail", 1, 3, "", -1, failed, true},
      {"mode 1, proceed", 1, -1, "", -1,
       {kDashes, " Could not open plot init file", " => Proceeding", kDashes}, true},
  };
  for (const auto& c : cases) {
    clear_output();
    input(c.keyboard);
    // A fresh padded name for each case, since fname is passed by reference and must come back
    // unchanged.
    std::string fname = padded(missing, 60);
    int ierr = -1;
    EXPECT_EQ(status_of([&] { opef1(fname, "plot init", 21, "old", "read", c.mode, c.severity, ierr); }), c.status)
        << c.name;
    EXPECT_EQ(fname, padded(missing, 60)) << c.name;
    // ierr is checked only when the run went on, because a stop leaves the dialogue by the
    // exception.
    if (c.status == -1) {
      EXPECT_EQ(ierr, 1) << c.name;
    }
    // An empty expected list would match any output, so silence is checked directly.
    if (c.expected.empty()) {
      EXPECT_EQ(output(), "") << c.name;
    }
    EXPECT_TRUE(lines_in_order(lines(), c.expected)) << c.name;
    EXPECT_EQ(count_line(lines(), kOpef1Head), c.box ? 1 : 0) << c.name;
    EXPECT_EQ(count_line(lines(), " Enter plot init file name"), 0) << c.name;
    if (c.severity == 3) {
      EXPECT_EQ(lines().back(), " for unit =   21") << c.name;
    }
  }
}

// Old must exist; new must not exist and never replaces a file; unknown
// opens either, writing from the beginning.
TEST_F(FileOpenTest, StatusesAndActions) {
  struct Case {
    const char* status;
    const char* action;
    bool exists;
    bool opens;
    std::string content_after;  // of the file, after writing "new" when it opens for writing
  };
  // old with write opens an existing file and overwrites it, and unknown replaces existing
  // content. new leaves an existing file as it was, and an unrecognised status such as sideways
  // opens nothing.
  const Case cases[] = {
      {"old", "read", true, true, "old\n"},
      {"OLD  ", "read", false, false, ""},
      {"new", "write", true, false, "old\n"},
      {"new", "write", false, true, "new\n"},
      {"unknown", "write", true, true, "new\n"},
      {"unknown", "write", false, true, "new\n"},
      {"old", "write", true, true, "new\n"},
      {"sideways", "read", true, false, "old\n"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case gets its own file, f0.txt to f7.txt, so a file written by one case cannot decide
    // the next.
    const std::string name = "f" + std::to_string(n++) + ".txt";
    if (c.exists) write_file(name, "old\n");
    std::string fname = padded(path(name), 100);
    int ierr = -1;
    // Mode 7 reports nothing, which the empty output after the loop confirms.
    opef1(fname, "data", 22, c.status, c.action, 7, -1, ierr);
    EXPECT_EQ(ierr, c.opens ? 0 : 1) << c.status << " " << c.action << " " << c.exists;
    if (c.opens && std::string(c.action) == "write") unit_write_line(22, "new");
    unit_close(22);
    EXPECT_EQ(read_file(name), c.content_after) << c.status << " " << c.action << " " << c.exists;
  }
  EXPECT_EQ(output(), "");
}

TEST_F(FileOpenTest, BlankNameDoesNotOpen) {
  std::string fname(20, ' ');
  int ierr = -1;
  // A blank name fails even with status unknown, which otherwise opens whether or not the file
  // exists.
  opef1(fname, "data", 22, "unknown", "write", 7, -1, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_FALSE(unit_connected(22));
}

TEST_F(FileOpenTest, ShortNameVariableGrowsToHoldTheBaseName) {
  write_file("cmd.txt", "");
  // Four characters cannot hold cmd.txt, so fname comes back as exactly the 7-character base name,
  // with no padding.
  std::string fname = "abcd";
  input(path("cmd.txt") + "\n");
  int ierr = -1;
  opef1(fname, "alternate standard input", 15, "old", "read", 0, -1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(fname, "cmd.txt");
}

TEST_F(FileOpenTest, Opef2NewRefusesAnExistingNameAndAsksAgain) {
  const std::string taken = write_file("out.col", "keep me\n");
  std::string fname = padded(taken, 100);
  input("\n\n" + path("fresh.col") + "\n");  // the offered name, Return at the pause, a new name
  // opef2 has no error flag. With status new it refuses the existing name, shows the warning
  // frame, and reopens the box offering that name until a fresh one opens.
  opef2(fname, "column data output", 30, "new", 0);
  EXPECT_EQ(fname, padded("fresh.col", 100));
  EXPECT_EQ(unit_write_line(30, "written"), IOSTAT_OK);
  unit_close(30);
  // The refused file keeps its content; only the new name was written.
  EXPECT_EQ(read_file("out.col"), "keep me\n");
  EXPECT_EQ(read_file("fresh.col"), "written\n");
  EXPECT_TRUE(lines_in_order(
      lines(), {kOpef2Head, " OPENING column data output FILE", " Enter column data output file name", kSlashes,
                warning_name_line("opef2               "), kSlashes, " COULD NOT OPEN column data output FILE",
                " File name = " + padded(taken, 250), " for unit =   30", " ==> FILE EXISTS", " ===> RETRYING", kSlashes,
                kOpef2Head,
                " OPENING column data output FILE", " Enter column data output file name", " Default = " + taken,
                " New value = " + padded(path("fresh.col"), 250)}));
}

// The retry frame says why the name did not open, in the system's words,
// right before its retry line.
TEST_F(FileOpenTest, RetryFrameSaysWhyTheFileDidNotOpen) {
  write_file("taken.col", "keep me\n");
  std::filesystem::create_directory(path("folder"));
  struct Case {
    const char* what;
    std::string name;
    const char* status;
    const char* reason;
  };
  const Case cases[] = {
      {"an existing name for a new file", path("taken.col"), "new", " ==> FILE EXISTS"},
      {"a missing name for an old file", path("none.col"), "old", " ==> NO SUCH FILE OR DIRECTORY"},
      {"a folder", path("folder"), "new", " ==> IS A DIRECTORY"},
      {"a name below a file", path("taken.col") + "/x.col", "new", " ==> NOT A DIRECTORY"},
      {"a device to read", "/dev/zero", "old", " ==> NOT A REGULAR FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_output();
    std::string fname = padded(c.name, 100);
    // The offered name, Return at the pause, then a name that opens.
    const bool old = std::string(c.status) == "old";
    // An old case is answered with the existing taken.col and a new case with fresh.col, so each
    // retry ends with the unit open.
    input("\n\n" + path(old ? "taken.col" : "fresh.col") + "\n");
    opef2(fname, "column data", 30, c.status, 0);
    unit_close(30);
    // Removing fresh.col lets the next new case create it again.
    std::filesystem::remove(path("fresh.col"));
    std::vector<std::string> shown = lines();
    auto unit_line = std::find(shown.begin(), shown.end(), " for unit =   30");
    // This requires at least three lines from the unit line on, so the two dereferences below stay
    // inside the vector; a missing unit line gives distance 0.
    ASSERT_GE(std::distance(unit_line, shown.end()), 3) << output();
    EXPECT_EQ(*(unit_line + 1), c.reason);
    EXPECT_EQ(*(unit_line + 2), " ===> RETRYING");
  }
}

TEST_F(FileOpenTest, Opef2OldOpensForReading) {
  write_file("in.col", "depth\n");
  std::string fname = padded(path("in.col"), 100);
  // Mode 7 opens silently and still hands back the base name.
  opef2(fname, "column data input", 31, "old", 7);
  EXPECT_EQ(fname, padded("in.col", 100));
  EXPECT_EQ(first_line_of(31), "depth");
  EXPECT_EQ(output(), "");
}

TEST_F(FileOpenTest, Opef2OutsideDialogueStopsTheRunOnAMissingFile) {
  const std::string missing = path("none.col");
  std::string fname = padded(missing, 100);
  int status = -1;
  // Starting at true means a missing stop fails the fast_quit check as well as the status check.
  bool fast_quit = true;
  try {
    // Mode 2 never asks for a name: a missing old file stops the run, with the sorry face as the
    // last expected line.
    opef2(fname, "column data input", 31, "old", 2);
  } catch (const RunStop& stop) {
    status = stop.status;
    fast_quit = stop.fast_quit;
  }
  EXPECT_EQ(status, EXIT_STOPPED);
  EXPECT_FALSE(fast_quit);
  EXPECT_EQ(fname, padded(missing, 100));
  EXPECT_TRUE(lines_in_order(lines(), {kOpef2Head, " OPENING column data input FILE", kAt, kStars,
                                       error_name_line("opef2               "), kStars,
                                       " COULD NOT OPEN column data input FILE", " File name = " + padded(missing, 250),
                                       " for unit =   31", " ===> STOPPING EXECUTION", kStars, kSadMouth}));
  EXPECT_EQ(count_line(lines(), " Enter column data input file name"), 0);
}

}  // namespace
