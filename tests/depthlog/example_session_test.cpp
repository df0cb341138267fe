// The example session of the README: the program reads the example log of
// type 210, draws three depth-log pages into one plot file, the last with
// the test tracks of command 321, a wall plot page into another, and the
// statistics pages 200 and 211 into a third, and prints the AzCmax
// statistics; every file renders in Ghostscript.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "support/ghostscript.h"
#include "support/temp_folder.h"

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

TEST(ExampleSession, DrawsTheDepthLogsTheWallAndTheStatisticsOfTheExampleLog) {
  const fs::path examples = fs::path(VORANDEL_TEST_DATA).parent_path() / "examples";
  const TempFolder folder;
  const fs::path& dir = folder.path();
  fs::copy_file(examples / "well_type210.txt", dir / "well_type210.txt");
  const std::string command = "cd '" + dir.string() + "' && '" + VORANDEL_BINARY + "' < '" +
                              (examples / "depth_logs.txt").string() + "' > session.txt";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<std::vector<std::string>> pages;
  for (const std::string& line : file_lines(dir / "log.ps")) {
    if (line.starts_with("%%Page:")) pages.emplace_back();
    if (!pages.empty()) pages.back().push_back(line);
  }
  ASSERT_EQ(pages.size(), 3u);
  for (const char* label : {"(ASE tst KO)", "(Cmin><G)", "(RBtest<0)", "(DC<2.9)"}) {
    EXPECT_NE(std::find(pages[2].begin(), pages[2].end(), label), pages[2].end()) << label;
    EXPECT_EQ(std::find(pages[1].begin(), pages[1].end(), label), pages[1].end()) << label;
  }
  const std::vector<std::string> session = file_lines(dir / "session.txt");
  for (const char* title : {" ASE global test 3 failed: DC & CSize & RB", " Cmin><G:", " RB Negative test", " |DC| Negative test"})
    EXPECT_EQ(std::count(session.begin(), session.end(), title), 1) << title;
  EXPECT_TRUE(renders_in_ghostscript((dir / "log.ps").string()));
  EXPECT_EQ(pages_of(dir / "wellpers.ps"), 1);
  EXPECT_TRUE(renders_in_ghostscript((dir / "wellpers.ps").string()));
  EXPECT_EQ(pages_of(dir / "statplot.1.ps"), 2);
  EXPECT_TRUE(renders_in_ghostscript((dir / "statplot.1.ps").string()));
  for (const char* command : {" Command        =     200", " Command        =     211", " Command        =     400"})
    EXPECT_EQ(std::count(session.begin(), session.end(), command), 1) << command;
  EXPECT_EQ(std::count(session.begin(), session.end(), " AzCmax statistics"), 1);
  EXPECT_EQ(std::count(session.begin(), session.end(), " CIRCULAR STATISTICS [360/K]"), 2);
}

}  // namespace
