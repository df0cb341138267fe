// The example session of the README: the program reads the example log of
// type 210, draws three depth-log pages into one plot file and a wall plot
// page into another, both of which Ghostscript renders.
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

int pages_of(const fs::path& p) {
  int pages = 0;
  for (const std::string& line : file_lines(p)) pages += line.starts_with("%%Page:") ? 1 : 0;
  return pages;
}

TEST(ExampleSession, DrawsTheDepthLogsAndTheWallOfTheExampleLog) {
  const fs::path examples = fs::path(VORANDEL_TEST_DATA).parent_path() / "examples";
  const fs::path dir = fs::temp_directory_path() / ("vorandel_example_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(examples / "well_type210.txt", dir / "well_type210.txt");
  const std::string command = "cd '" + dir.string() + "' && '" + VORANDEL_BINARY + "' < '" +
                              (examples / "depth_logs.txt").string() + "' > session.txt";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(pages_of(dir / "log.ps"), 3);
  EXPECT_TRUE(renders_in_ghostscript((dir / "log.ps").string()));
  EXPECT_EQ(pages_of(dir / "wellpers.ps"), 1);
  EXPECT_TRUE(renders_in_ghostscript((dir / "wellpers.ps").string()));
  fs::remove_all(dir);
}

}  // namespace
