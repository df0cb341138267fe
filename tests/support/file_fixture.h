#pragma once
// The console fixture with a fresh temporary folder for the files a test
// opens; every path it hands out is absolute.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/console_fixture.h"
#include "support/temp_folder.h"

class FileTest : public ConsoleTest {
 protected:
  // The absolute path of a name in the folder (the file need not exist).
  std::string path(const std::string& name) const { return (folder_.path() / name).string(); }
  // Writes a file in the folder; returns its absolute path.
  std::string write_file(const std::string& name, const std::string& text) const {
    std::ofstream(folder_.path() / name, std::ios::binary) << text;
    return path(name);
  }
  std::string read_file(const std::string& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  TempFolder folder_;
};
