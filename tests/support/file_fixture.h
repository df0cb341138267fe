#pragma once
// The console fixture with a fresh temporary folder for the files a test
// opens; every path it hands out is absolute.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/console_fixture.h"

class FileTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // Short: a typed answer keeps only its first 80 characters.
    static int count = 0;
    folder_ = std::filesystem::absolute(std::filesystem::path(::testing::TempDir()) /
                                        ("vd" + std::to_string(getpid()) + "-" + std::to_string(++count)));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    ConsoleTest::TearDown();
    std::filesystem::remove_all(folder_);
  }
  // The absolute path of a name in the folder (the file need not exist).
  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  // Writes a file in the folder; returns its absolute path.
  std::string write_file(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return path(name);
  }
  std::string read_file(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path folder_;
};
