// The unit table's output: a failed write (a full device, a file size
// limit) is remembered by the unit, reported by every later write, flush
// and close, and the lines written are those the file really holds. Its
// input: a line longer than the bound is a read error, which holds no more
// than the bound in memory. Lines held back on the console. A line on
// standard error is written whole.
#include "console/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/file_fixture.h"
#include "support/file_size_limit.h"

namespace {

using UnitsTest = FileTest;

constexpr int kUnit = 55;
const std::string kLine(20, 'x');  // 21 bytes with its line feed

// A plot path is written as one line that holds lines of its own: once a
// write has failed, the file tells how many whole ones it got.
const std::string kTwoLines = kLine + "\n" + kLine;

TEST_F(UnitsTest, FailedWritesAreRememberedAndCounted) {
  struct Case {
    const char* what;
    std::string path;
    rlim_t limit;
    std::string line;
    bool fails;
    long lines;  // whole lines in the file
  };
  const Case cases[] = {
      {"sound file", "sound.txt", RLIM_INFINITY, kLine, false, 200},
      {"sound file, lines with line feeds inside", "double.txt", RLIM_INFINITY, kTwoLines, false, 200},
      {"full device: it cannot tell", "/dev/full", RLIM_INFINITY, kLine, true, kLinesUnknown},
      {"1000-byte limit", "limited.txt", 1000, kLine, true, 47},
      {"1000-byte limit, lines with line feeds inside", "limited2.txt", 1000, kTwoLines, true, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto limit = c.limit == RLIM_INFINITY ? nullptr : std::make_unique<FileSizeLimit>(c.limit);
    const bool in_folder = c.path.front() != '/';
    ASSERT_EQ(unit_open(kUnit, in_folder ? path(c.path) : c.path, FileStatus::Unknown, FileAction::Write),
              IOSTAT_OK);
    for (int i = 0; i < 200; ++i) unit_write_line(kUnit, c.line);
    int expected = c.fails ? IOSTAT_ERROR : IOSTAT_OK;
    EXPECT_EQ(unit_flush(kUnit), expected);
    EXPECT_EQ(unit_lines_written(kUnit), c.lines);
    // Once failed, the unit writes nothing more.
    EXPECT_EQ(unit_write_line(kUnit, c.line), expected);
    EXPECT_EQ(unit_close(kUnit), expected);
    EXPECT_FALSE(unit_connected(kUnit));
    limit.reset();
    if (in_folder) {
      std::string text = read_file(c.path);
      long complete = 0;
      for (char ch : text) complete += ch == '\n';
      EXPECT_EQ(complete, c.fails ? c.lines : (c.lines + 1) * (c.line == kTwoLines ? 2 : 1));
    }
  }
}

// The files whose write failed are listed for the end of the run, with
// the system's reason, until they are written anew; a file of preferences
// is not listed, nor a failure of the console.
TEST_F(UnitsTest, FailedFilesAreListedUntilWrittenAnew) {
  units_reset();
  ASSERT_TRUE(incomplete_files().empty());
  const std::string limited = path("limited.txt");
  {
    FileSizeLimit limit(100);
    ASSERT_EQ(unit_open(kUnit, limited, FileStatus::Unknown, FileAction::Write), IOSTAT_OK);
    for (int i = 0; i < 20; ++i) unit_write_line(kUnit, kLine);
    EXPECT_EQ(unit_close(kUnit), IOSTAT_ERROR);
  }
  ASSERT_EQ(unit_open(kUnit, "/dev/full", FileStatus::Unknown, FileAction::Write), IOSTAT_OK);
  unit_holds_preferences(kUnit);
  unit_write_line(kUnit, kLine);
  EXPECT_EQ(unit_close(kUnit), IOSTAT_ERROR);
  ASSERT_EQ(unit_open(kUnit, "/dev/full", FileStatus::Unknown, FileAction::Write), IOSTAT_OK);
  unit_write_line(kUnit, kLine);
  EXPECT_EQ(unit_close(kUnit), IOSTAT_ERROR);

  ASSERT_EQ(incomplete_files().size(), 2u);
  EXPECT_EQ(incomplete_files()[0].name, limited);
  EXPECT_EQ(incomplete_files()[0].why, std::errc::file_too_large);
  EXPECT_EQ(incomplete_files()[1].name, "/dev/full");
  EXPECT_EQ(incomplete_files()[1].why, std::errc::no_space_on_device);

  ASSERT_EQ(unit_open(kUnit, limited, FileStatus::Unknown, FileAction::Write), IOSTAT_OK);
  unit_write_line(kUnit, kLine);
  EXPECT_EQ(unit_close(kUnit), IOSTAT_OK);
  ASSERT_EQ(incomplete_files().size(), 1u);
  EXPECT_EQ(incomplete_files()[0].name, "/dev/full");
  units_reset();
  EXPECT_TRUE(incomplete_files().empty());
}

// A file is known by the file itself, not by how its name was typed: a
// cut file written whole again by another spelling of its name leaves the
// list; another file of the same name does not clear it.
TEST_F(UnitsTest, AFailedFileLeavesTheListWhenTheSameFileIsWrittenAnew) {
  std::filesystem::create_directory(path("sub"));
  struct Case {
    const char* what;
    std::string cut;
    std::string anew;
    bool listed;
  };
  const Case cases[] = {
      {"same spelling", path("a.ps"), path("a.ps"), false},
      {"with ./", path("b.ps"), path(".") + "/b.ps", false},
      {"through a folder and back", path("c.ps"), path("sub") + "/../c.ps", false},
      {"by a link", path("d.ps"), path("d-link.ps"), false},
      {"another file of the name", path("e.ps"), path("sub/e.ps"), true},
  };
  std::filesystem::create_symlink(path("d.ps"), path("d-link.ps"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    units_reset();
    {
      FileSizeLimit limit(100);
      ASSERT_EQ(unit_open(kUnit, c.cut, FileStatus::Unknown, FileAction::Write), IOSTAT_OK);
      for (int i = 0; i < 20; ++i) unit_write_line(kUnit, kLine);
      EXPECT_EQ(unit_close(kUnit), IOSTAT_ERROR);
    }
    ASSERT_EQ(incomplete_files().size(), 1u);
    ASSERT_EQ(unit_open(kUnit, c.anew, FileStatus::Unknown, FileAction::Write), IOSTAT_OK);
    unit_write_line(kUnit, kLine);
    EXPECT_EQ(unit_close(kUnit), IOSTAT_OK);
    EXPECT_EQ(incomplete_files().size(), c.listed ? 1u : 0u);
  }
  units_reset();
}

// Held-back lines wait for the holder's decision; a read on any unit lets
// them out first, so that a question is seen before its answer is read.
TEST(UnitHolding, HeldLinesAreLetOutDroppedOrReleasedByARead) {
  units_reset();
  unit_bind_capture(6);
  unit_bind_text_input(5, "answer\n");
  EXPECT_EQ(unit_held_lines(6), nullptr);
  unit_hold(6);
  unit_write_line(6, "kept");
  ASSERT_NE(unit_held_lines(6), nullptr);
  EXPECT_EQ(*unit_held_lines(6), std::vector<std::string>{"kept"});
  EXPECT_EQ(unit_captured(6), "");
  unit_end_hold(6, true);
  EXPECT_EQ(unit_captured(6), "kept\n");

  unit_hold(6);
  unit_write_line(6, "dropped");
  unit_end_hold(6, false);
  unit_write_line(6, "after");
  EXPECT_EQ(unit_captured(6), "kept\nafter\n");

  unit_hold(6);
  unit_write_line(6, "question");
  std::string line;
  ASSERT_EQ(unit_read_line(5, line), IOSTAT_OK);
  EXPECT_EQ(unit_captured(6), "kept\nafter\nquestion\n");
  EXPECT_EQ(unit_held_lines(6), nullptr);
  units_reset();
}

// A line up to the bound is read whole; a longer one is a read error after
// the bound, and the unit reads nothing more of the file until it is
// rewound.
TEST_F(UnitsTest, LinesLongerThanTheBoundAreReadErrors) {
  struct Case {
    const char* what;
    std::size_t length;
    bool read;
  };
  const Case cases[] = {
      {"a line as long as the bound", kMaxLineBytes, true},
      {"one byte more", kMaxLineBytes + 1, false},
      {"a line of 10 MiB", std::size_t{10} << 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = write_file("long.txt", "first\r\n" + std::string(c.length, '7') + "\nlast\n");
    ASSERT_EQ(unit_open(kUnit, file, FileStatus::Old, FileAction::Read), IOSTAT_OK);
    std::string line;
    ASSERT_EQ(unit_read_line(kUnit, line), IOSTAT_OK);
    EXPECT_EQ(line, "first");
    EXPECT_EQ(unit_read_line(kUnit, line), c.read ? IOSTAT_OK : IOSTAT_ERROR);
    EXPECT_LE(line.size(), kMaxLineBytes);
    EXPECT_LE(line.capacity(), 2 * kMaxLineBytes);
    EXPECT_EQ(unit_read_line(kUnit, line), c.read ? IOSTAT_OK : IOSTAT_ERROR);
    if (c.read) {
      EXPECT_EQ(line, "last");
    }
    EXPECT_EQ(unit_line_too_long(kUnit), !c.read);
    ASSERT_EQ(unit_rewind(kUnit), IOSTAT_OK);
    EXPECT_FALSE(unit_line_too_long(kUnit));
    EXPECT_EQ(unit_read_line(kUnit, line), IOSTAT_OK);
    EXPECT_EQ(line, "first");
    unit_close(kUnit);
  }
}

// A device read as a file could hand out bytes without end: it is not
// opened to be read, and the reason says why. Writing into one, and reading
// a named pipe that someone feeds on purpose, stay allowed; a named pipe is
// not opened to be read again, as the data readers do after a rewind.
TEST_F(UnitsTest, DevicesAreNotOpenedToBeRead) {
  std::error_code why;
  EXPECT_EQ(unit_open(kUnit, "/dev/zero", FileStatus::Old, FileAction::Read, why), IOSTAT_ERROR);
  EXPECT_EQ(why.message(), "Not a regular file");
  EXPECT_FALSE(unit_connected(kUnit));
  EXPECT_EQ(unit_open(kUnit, "/dev/zero", FileStatus::Unknown, FileAction::ReadWrite, why), IOSTAT_ERROR);
  EXPECT_EQ(unit_open(kUnit, "/dev/null", FileStatus::Unknown, FileAction::Write, why), IOSTAT_OK);
  EXPECT_EQ(unit_close(kUnit), IOSTAT_OK);

  const std::string fifo = path("fed");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(unit_open(kUnit, fifo, FileStatus::Old, FileAction::ReadAgain, why), IOSTAT_ERROR);
  EXPECT_EQ(why.message(), "Not a regular file");
  EXPECT_FALSE(unit_connected(kUnit));
  std::thread feeder([&fifo] { std::ofstream(fifo) << "fed line\n"; });
  ASSERT_EQ(unit_open(kUnit, fifo, FileStatus::Old, FileAction::Read, why), IOSTAT_OK);
  std::string line;
  EXPECT_EQ(unit_read_line(kUnit, line), IOSTAT_OK);
  EXPECT_EQ(line, "fed line");
  feeder.join();
  unit_close(kUnit);
}

// Standard error is a pipe in packet mode here, where every read takes what
// one write wrote: a line written in pieces would come without its line
// feed, as it would to a reader that a signal stops in between.
TEST(ProcessErrorLine, TheLineGoesOutInOneWrite) {
  int packets[2];
  ASSERT_EQ(pipe2(packets, O_DIRECT), 0);
  const int saved = dup(2);
  dup2(packets[1], 2);
  process_error_line("vorandel: the run was interrupted by SIGINT: it ended as at the end of its input");
  dup2(saved, 2);
  close(saved);
  close(packets[1]);
  char buf[4096];
  const ssize_t n = read(packets[0], buf, sizeof buf);
  close(packets[0]);
  EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0),
            "vorandel: the run was interrupted by SIGINT: it ended as at the end of its input\n");
}

}  // namespace
