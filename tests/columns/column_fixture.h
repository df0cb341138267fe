#pragma once
// The file fixture with a fresh reader set-up and no pauses after frames.
#include <string>
#include <vector>

#include "columns/columns.h"
#include "support/file_fixture.h"
#include "support/transcript.h"

class ColumnTest : public FileTest {
 protected:
  static constexpr int kUnit = 12;

  void SetUp() override {
    FileTest::SetUp();
    readrealsetup_clear();
    iocom.lpause = false;
  }
  void TearDown() override {
    units_close_all();
    readrealsetup_clear();
    FileTest::TearDown();
  }

  // Writes the file and connects it to the unit for reading.
  std::string open_file(const std::string& name, const std::string& text, int unit = kUnit) {
    std::string path = write_file(name, text);
    EXPECT_EQ(unit_open(unit, path, FileStatus::Old, FileAction::Read), IOSTAT_OK);
    return path;
  }
  // The next line the unit gives ("<end>" at the end of the file).
  static std::string next_line(int unit = kUnit) {
    std::string line;
    return unit_read_line(unit, line) == IOSTAT_OK ? line : "<end>";
  }
  // Texts of a declared length, as the callers hold them.
  static std::vector<std::string> texts(std::size_t count, std::size_t length) {
    return std::vector<std::string>(count, std::string(length, ' '));
  }
  static std::string blank_padded(const std::string& text, std::size_t length) {
    std::string s = text.substr(0, length);
    s.resize(length, ' ');
    return s;
  }
};

// The standard file: title on line 1, names on line 2, data from line 3.
inline const std::string kStandardFile =
    " 'Well A12 caliper'\n"
    " 'Depth'\t'C1'\t'C2'\n"
    "      12.5000\t      215.2500\t      216.0000\n"
    "      13.0000\t      214.7500\t      217.5000\n"
    "      13.5000\t      213.0000\t      218.2500\n";
