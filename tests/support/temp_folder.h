#pragma once
// Folders of a test's own. Each is made fresh under TMPDIR (else /tmp) with
// a random part, as mkdtemp makes it, so that no two tests, runs or users
// of the machine ever share one, and it is removed with all it holds when
// the test ends.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::absolute(std::filesystem::temp_directory_path()) / "vorandel-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder " + pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Absolute.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A fresh folder that is the working folder while it lives, for the files
// the program keeps in its working folder (the page settings, plot files,
// extraction files).
class WorkingFolder {
 public:
  WorkingFolder() { std::filesystem::current_path(folder_.path()); }
  ~WorkingFolder() { std::filesystem::current_path(home_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  std::filesystem::path home_ = std::filesystem::current_path();
  TempFolder folder_;  // removed after the working folder is home again
};
