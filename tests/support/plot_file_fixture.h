#pragma once
// A fixture for tests that write PostScript plot files. Each test runs in
// a fresh working folder of its own (the settings file "qravo9_ini.txt"
// lives in the working folder), starts from the start-up plot attributes, the angle
// constants and the centimetre-to-device mapping of an open plot file,
// and on leaving has Ghostscript render every ".ps" file it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/iocom.h"
#include "math/math.h"
#include "plot/attributes.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "plot/postscript.h"
#include "support/console_fixture.h"
#include "support/ghostscript.h"
#include "support/temp_folder.h"

class PlotFileTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    iocom.lpause = false;
    plt2blk_clear();
    plt2blk_startup();
    psparams_90_clear();
    plt1blk_clear();
    pltcharblk_clear();
    pltbuff1_clear();
    scm2de();
    trigoset();
    clear_output();
  }

  void TearDown() override {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
      if (entry.path().extension() == ".ps") {
        EXPECT_TRUE(renders_in_ghostscript(entry.path().string()));
      }
    }
    psparams_90_clear();
    plt2blk_clear();
    plt1blk_clear();
    pltcharblk_clear();
    pltbuff1_clear();
    anglerad_clear();
    ConsoleTest::TearDown();
  }

  // Opens the plot file without asking its name; the answers go to the
  // page format dialogue (an empty line keeps the default settings).
  void open_plot(const std::string& answers = "\n") {
    input(answers);
    std::string name = plot_name;
    int ierr = -1;
    intplinit(name, 1, ierr);
    ASSERT_EQ(ierr, 0);
  }

  // Closes the plot file (Return to the closing question) and returns its lines.
  std::vector<std::string> close_plot() {
    input("\n");
    intplend();
    return file_lines(plot_name);
  }

  // The page body of a one-page file: the lines after the first page's
  // header and before the trailer's "showpage".
  std::vector<std::string> close_plot_body() {
    std::vector<std::string> all = close_plot();
    auto first = std::find(all.begin(), all.end(), "%%Page:    1    1");
    auto last = std::find(all.begin(), all.end(), "showpage");
    if (first == all.end() || last == all.end() || last < first) return {"<no page body>"};
    return {first + 1, last};
  }

  static std::vector<std::string> file_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The text lines of each page of a plot file.
  static std::vector<std::vector<std::string>> pages_of(const std::string& path) {
    std::vector<std::vector<std::string>> result;
    for (const std::string& line : file_lines(path)) {
      if (line.starts_with("%%Page:")) result.emplace_back();
      if (!result.empty()) result.back().push_back(line);
    }
    return result;
  }
  static bool has(const std::vector<std::string>& page, const std::string& line) {
    return std::find(page.begin(), page.end(), line) != page.end();
  }
  // Every item of the lines that a PostScript interpreter would read as a
  // number that is not finite.
  static int non_finite_items(const std::vector<std::string>& lines) {
    int n = 0;
    for (const std::string& line : lines) {
      std::istringstream items(line);
      for (std::string item; items >> item;)
        if (item == "nan" || item == "-nan" || item == "inf" || item == "-inf" || item == "NaN" || item == "Infinity")
          ++n;
    }
    return n;
  }

  static void write_file(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  std::string plot_name = "test.ps";

 private:
  WorkingFolder folder_;
};
