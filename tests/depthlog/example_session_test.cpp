// The example session of the README: the program reads the example log of
// type 210 and draws three depth-log pages into a plot file that
// Ghostscript renders.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "support/ghostscript.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> file_lines(const fs::path& p) {
  std::vector<std::string> r;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) r.push_back(line);
  return r;
}

TEST(ExampleSession, DrawsTheDepthLogsOfTheExampleLog) {
  const fs::path examples = fs::path(VORANDEL_TEST_DATA).parent_path() / "examples";
  const fs::path dir = fs::temp_directory_path() / ("vorandel_example_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(examples / "well_type210.txt", dir / "well_type210.txt");
  const std::string command = "cd '" + dir.string() + "' && '" + VORANDEL_BINARY + "' < '" +
                              (examples / "depth_logs.txt").string() + "' > session.txt";
  EXPECT_EQ(std::system(command.c_str()), 0);
  int pages = 0;
  for (const std::string& line : file_lines(dir / "log.ps")) pages += line.starts_with("%%Page:") ? 1 : 0;
  EXPECT_EQ(pages, 3);
  EXPECT_TRUE(renders_in_ghostscript((dir / "log.ps").string()));
  fs::remove_all(dir);
}

}  // namespace
