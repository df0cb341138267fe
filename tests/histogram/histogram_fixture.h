#pragma once
// The console on in-memory text with no pause after frames, the plot
// attributes at their start-up values (the fill colour routine works through
// them), and the histogram store as the start-up leaves it: every histogram
// on its own x axis with one bin from 0 to 10, and a chosen number in use.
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

  // The defaults of all 12 histograms, n of them in use.
  static void set_up_store(int n) {
    Blkhst8& h = blkhst8;
    for (int nb = 1; nb <= MXHST; ++nb) {
      h.ITYPEHST0(nb) = HST_SET_UP;
      h.IXHST0(nb) = nb;
      h.NBINHST0(nb) = 1;
      h.XBNDHST0(1, nb) = 0.0f;
      h.XBNDHST0(2, nb) = 10.0f;
      h.NXTICHST0(nb) = 1;
      h.NXLABHST0(nb) = 1;
      h.NYEXTYPHST0(nb) = 1;
      h.YMAXHST0(nb) = 10.0f;
      h.YMINHST0(nb) = 0.0f;
      h.IPLTYPEHST0(nb) = 1;
      h.IPLSTYLEHST0(nb) = 11;
      h.IPLFLCOLHST0(nb) = 8;
      const char* labels[MXHSTLAB] = {"X", "Y", "-X", "-Y", "X", "UR", "UL", "N"};
      for (int k = 1; k <= MXHSTLAB; ++k) {
        h.LABELHST0(k, nb) = pad(labels[k - 1]);
        h.ONLABELHST0(k, nb) = k == HST_LABEL_X || k == HST_LABEL_Y ? 1 : 0;
      }
    }
    h.NBHST0 = n;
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
