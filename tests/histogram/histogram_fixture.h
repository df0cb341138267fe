#pragma once
// The console on in-memory text with no pause after frames, the plot
// attributes at their start-up values (the fill colour routine works through
// them), and the histogram store cleared or as the start-up leaves it, with a
// chosen number in use.
#include <string>
#include <vector>

#include "console/iocom.h"
#include "histogram/histogram.h"
#include "plot/attributes.h"
#include "plot/plot_state.h"
#include "support/console_fixture.h"
#include "support/transcript.h"

class HistogramTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    iocom.lpause = false;
    plt2blk_clear();
    pltcharblk_clear();
    plt2blk_startup();
    blkhst8_clear();
  }
  void TearDown() override {
    blkhst8_clear();
    plt2blk_clear();
    pltcharblk_clear();
    ConsoleTest::TearDown();
  }

  // The store as the start-up leaves it (every histogram on its own x axis
  // with one bin from 0 to 10, labels 5 "X" and 8 "N" drawn), n histograms
  // in use; the notes of the initialisation are not kept.
  void set_up_store(int n) {
    int level = HST_LEVEL_ALL;
    shstall(level, 5);
    blkhst8.NBHST0 = n;
    clear_output();
  }

  // x axis ix: nbin equal bins from xmin to xmax, each bound the one below
  // plus the width, the last one xmax.
  static void set_bins(int ix, float xmin, float xmax, int nbin) {
    Blkhst8& h = blkhst8;
    const float w = (xmax - xmin) / static_cast<float>(nbin);
    h.NBINHST0(ix) = nbin;
    h.XBNDHST0(1, ix) = xmin;
    for (int j = 2; j <= nbin; ++j) h.XBNDHST0(j, ix) = h.XBNDHST0(j - 1, ix) + w;
    h.XBNDHST0(nbin + 1, ix) = xmax;
  }

  // A text blank-padded to the label length.
  static std::string pad(const std::string& text, std::size_t n = HSTLABLEN) {
    std::string s = text.substr(0, n);
    s.resize(n, ' ');
    return s;
  }

  // How many menu heads of the routine (its name as held) the output holds.
  long menu_count(const std::string& name) const {
    long n = 0;
    for (const std::string& line : lines())
      if (line.rfind(" @ subroutine " + name, 0) == 0) ++n;
    return n;
  }
  // The three lines of a menu frame head.
  static std::vector<std::string> menu_head(const std::string& name, const std::string& version_field,
                                            const std::string& date) {
    return {" " + std::string(50, '@'), submenu_line(name, version_field, date), " @" + std::string(49, '=')};
  }
  // The menu tail, then "your choice" with its default, answered.
  static std::vector<std::string> tail_and_choice(int idefault, int answer) {
    const std::string shown = std::to_string(idefault), given = std::to_string(answer);
    return {" " + std::string(50, '@'),
            kDots,
            " Enter your choice",
            " or return for default value",
            " Default = " + std::string(12 - shown.size(), ' ') + shown,
            " New value = " + std::string(13 - given.size(), ' ') + given,
            kDots};
  }
  // The same, the default taken by Return.
  static std::vector<std::string> tail_and_default_choice(int idefault = 99) {
    return tail_and_choice(idefault, idefault);
  }
  // The lines joined, for a transcript built from pieces.
  static std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> pieces) {
    std::vector<std::string> all;
    for (const auto& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
  }
  bool error_shown(const std::string& name) const { return count_line(lines(), error_name_line(name)) > 0; }
  bool warning_shown(const std::string& name) const { return count_line(lines(), warning_name_line(name)) > 0; }
};

// The setting routines' tests: three histograms in use.
class HstSetterTest : public HistogramTest {
 protected:
  void SetUp() override {
    HistogramTest::SetUp();
    set_up_store(3);
  }
};
