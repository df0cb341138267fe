// The tests' own folders: each test, also one of a parameterised suite
// whose name holds a "/", gets a fresh folder of its own directly in the
// temporary folder (TMPDIR when set), and nothing of it is left behind, so
// that the tests pass for every user of a machine, one after the other.
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/plot_file_fixture.h"

namespace {

namespace fs = std::filesystem;

// Points TMPDIR at a folder for the life of the object.
class TmpdirSetting {
 public:
  explicit TmpdirSetting(const fs::path& folder) {
    if (const char* old = getenv("TMPDIR")) old_ = old;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TmpdirSetting() {
    if (old_) setenv("TMPDIR", old_->c_str(), 1);
    else unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> old_;
};

TEST(TempFolder, IsFreshAndOwnUnderTmpdirAndRemovedWhole) {
  TempFolder tmpdir;
  TmpdirSetting setting(tmpdir.path());
  fs::path first_path, second_path;
  {
    TempFolder first, second;
    first_path = first.path();
    second_path = second.path();
    EXPECT_NE(first_path, second_path);
    EXPECT_EQ(first_path.parent_path(), tmpdir.path());
    EXPECT_EQ(second_path.parent_path(), tmpdir.path());
    EXPECT_TRUE(fs::is_empty(first_path));
    fs::create_directories(first_path / "a" / "b");
    std::ofstream(first_path / "a" / "b" / "file.txt") << "text\n";
  }
  EXPECT_FALSE(fs::exists(first_path));
  EXPECT_FALSE(fs::exists(second_path));
  EXPECT_TRUE(fs::is_empty(tmpdir.path()));
}

TEST(WorkingFolder, IsTheWorkingFolderWhileItLivesThenRemoved) {
  const fs::path home = fs::current_path();
  fs::path folder;
  {
    WorkingFolder working;
    folder = working.path();
    EXPECT_EQ(fs::current_path(), folder);
    std::ofstream("qravo9_ini.txt") << "1\n";
  }
  EXPECT_EQ(fs::current_path(), home);
  EXPECT_FALSE(fs::exists(folder));
}

// The plot file tests of a parameterised suite: each case in a folder of
// its own, right in the temporary folder, and empty at its start.
class PlotFolderTest : public PlotFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlotFolderTest, IsOwnAndEmptyRightInTheTemporaryFolder) {
  const fs::path here = fs::current_path();
  EXPECT_TRUE(fs::equivalent(here.parent_path(), fs::temp_directory_path()));
  EXPECT_TRUE(fs::is_empty(here));
  write_file("case" + std::to_string(GetParam()) + ".txt", "written\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotFolderTest, ::testing::Values(1, 2));

}  // namespace
