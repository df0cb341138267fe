// The five well histograms and their layout menu.
#include "statplots/well_histograms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "histogram/histogram_fixture.h"

namespace {

const std::string kSwellhst = "swellhst   ";
const std::string kShstall = "shstall    ";
const std::string kRule = " " + std::string(43, '-');

class WellHistogramsTest : public HistogramTest {
 protected:
  void SetUp() override {
    HistogramTest::SetUp();
    wellhisblk_clear();
  }
  void TearDown() override {
    wellhisblk_clear();
    HistogramTest::TearDown();
  }
  const std::vector<std::string> kLayout =
      joined({menu_head(kSwellhst, " v4.0", "2019-07-29"),
              {kRule, " HISTOGRAMS LAYOUT", kRule, " modify histogram ......................10", kRule,
               " EXIT ..................................99"}});
};

struct Expected {
  int nb;
  const char* xlabel;
  float xmax;
  int nbin, nxtic, nxlab;
  std::array<const char*, 4> directions;  // labels 1 to 4 drawn; nullptr: the store's, not drawn
};

const Expected kExpected[] = {
    {1, "CALIPER (cm)", 50.0f, 50, 5, 2, {}},
    {2, "DC", 20.0f, 20, 5, 1, {}},
    {3, "Angle[360]", 360.0f, 72, 6, 3, {"X", "Y", nullptr, nullptr}},
    {4, "Angle[180]", 180.0f, 36, 6, 3, {"X", "Y", "-X", "-Y"}},
    {5, "Devi[90]", 30.0f, 30, 5, 2, {"Horizontal", nullptr, nullptr, "Vertical"}},
};

TEST_F(WellHistogramsTest, StartUpDefinesTheFiveWellHistograms) {
  set_up_store(2);
  blkhst8.NYCTHST0(3, 1) = 9;  // counts of an earlier run are cleared
  blkhst8.NTOTHST0(1) = 9;
  swellhst(5);
  EXPECT_EQ(lines(), joined({menu_head(kSwellhst, " v4.0", "2019-07-29"),
                             {" INITIALIZING VORANDEL HISTOGRAMS"},
                             menu_head(kShstall, " v7.1", "2012-05-15"),
                             {" HISTOGRAMS INITIALIZATION"},
                             menu_head("shstnb     ", " v4.1", "03-09-2009"),
                             {" INITIALISING NB OF HISTOGRAMS TO:   0"}}));
  const Blkhst8& h = blkhst8;
  EXPECT_EQ(h.NBHST0, 5);
  const Wellhisblk& w = wellhisblk;
  EXPECT_EQ((std::array<int, 5>{w.IHSTCAL, w.IHSTDC, w.IHSTA360, w.IHSTA180, w.IHSTDEVI}),
            (std::array<int, 5>{1, 2, 3, 4, 5}));
  const char* store_labels[] = {"X", "Y", "-X", "-Y"};
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.nb);
    const int nb = e.nb;
    EXPECT_EQ(h.IXHST0(nb), nb);
    EXPECT_EQ(h.NBINHST0(nb), e.nbin);
    EXPECT_EQ(h.XBNDHST0(1, nb), 0.0f);
    EXPECT_EQ(h.XBNDHST0(e.nbin + 1, nb), e.xmax);
    EXPECT_EQ(h.NXTICHST0(nb), e.nxtic);
    EXPECT_EQ(h.NXLABHST0(nb), e.nxlab);
    EXPECT_EQ(h.ITYPEHST0(nb), HST_CLEARED);
    EXPECT_EQ(h.NYEXTYPHST0(nb), 1);
    EXPECT_EQ(h.IPLSTYLEHST0(nb), 11);
    EXPECT_EQ(h.IPLTYPEHST0(nb), 1);
    EXPECT_EQ(h.IPLFLCOLHST0(nb), 3);
    for (int k = 1; k <= 4; ++k) {
      const char* text = e.directions[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(h.LABELHST0(k, nb), pad(text ? text : store_labels[k - 1]));
      EXPECT_EQ(h.ONLABELHST0(k, nb), text ? 1 : 0);
    }
    EXPECT_EQ(h.LABELHST0(5, nb), pad(e.xlabel));
    EXPECT_EQ(h.LABELHST0(6, nb), pad("N=Ntotal"));
    EXPECT_EQ(h.LABELHST0(7, nb), pad("UL"));
    EXPECT_EQ(h.LABELHST0(8, nb), pad("N"));
    EXPECT_EQ(
        (std::array<int, 4>{h.ONLABELHST0(5, nb), h.ONLABELHST0(6, nb), h.ONLABELHST0(7, nb), h.ONLABELHST0(8, nb)}),
        (std::array<int, 4>{1, 1, 0, 1}));
  }
  EXPECT_EQ(h.NYCTHST0(3, 1), 0);
  EXPECT_EQ(h.NTOTHST0(1), 0);
  for (int j = 1; j <= 73; ++j) EXPECT_EQ(h.XBNDHST0(j, 3), 5.0f * static_cast<float>(j - 1));
  for (int j = 1; j <= 37; ++j) EXPECT_EQ(h.XBNDHST0(j, 4), 5.0f * static_cast<float>(j - 1));
  // The histograms not in use keep the store's start-up set.
  EXPECT_EQ(h.ITYPEHST0(6), HST_SET_UP);
  EXPECT_EQ(h.NBINHST0(6), 1);
  EXPECT_EQ(h.IPLFLCOLHST0(6), 8);
}

TEST_F(WellHistogramsTest, CodesOneAndThreeDoNothing) {
  set_up_store(2);
  for (int code : {1, 3}) {
    swellhst(code);
    EXPECT_TRUE(output().empty());
    EXPECT_EQ(blkhst8.NBHST0, 2);
    EXPECT_EQ(wellhisblk.IHSTCAL, 0);
  }
}

// The layout menu alone: an unknown answer shows it again, Return leaves.
TEST_F(WellHistogramsTest, EvenCodeShowsOnlyTheLayoutMenu) {
  set_up_store(2);
  input("11\n\n");
  swellhst(0);
  EXPECT_EQ(lines(), joined({kLayout, tail_and_choice(99, 11), kLayout, tail_and_default_choice()}));
  EXPECT_EQ(blkhst8.NBHST0, 2);
  EXPECT_EQ(wellhisblk.IHSTCAL, 0);
}

// 10 opens the settings of the histograms in use at level 1: the list with
// its commands, but not the number in use.
TEST_F(WellHistogramsTest, ModifyHistogramOpensTheGlobalSetUp) {
  set_up_store(2);
  input("10\n100\n\n\n");
  swellhst(2);
  EXPECT_TRUE(
      lines_in_order(lines(), {" HISTOGRAMS LAYOUT", submenu_line(kShstall, " v7.1", "2012-05-15"),
                               " nb of histograms to use .......:   2", " |histo nb|        X label        |command|",
                               " |    2   |X                      |    2  |", " HISTOGRAMS LAYOUT"}));
  EXPECT_EQ(menu_count(kShstall), 2);
  EXPECT_EQ(menu_count("shstnb     "), 0);
  EXPECT_EQ(menu_count(kSwellhst), 2);
}

// Code 4: the global set-up opens while the store is initialised; what it
// sets is overwritten where the well histograms set it again, the rest
// stays. Then the layout menu opens.
TEST_F(WellHistogramsTest, CodeFourAsksThenOverwritesTheWellSettings) {
  input("100\n2\n\n1\n" + std::string(15, '\n') + "\n\n\n");
  swellhst(4);
  const Blkhst8& h = blkhst8;
  EXPECT_EQ(h.NBHST0, 5);
  EXPECT_EQ(h.LABELHST0(5, 1), pad("CALIPER (cm)"));  // set again
  EXPECT_EQ(h.NBINHST0(1), 50);
  EXPECT_EQ(h.LABELHST0(1, 1), pad("East"));  // the settings menu's default stays
  EXPECT_EQ(h.ONLABELHST0(1, 1), 1);
  EXPECT_EQ(h.LABELHST0(1, 2), pad("X"));
  EXPECT_TRUE(lines_in_order(lines(), {" INITIALIZING VORANDEL HISTOGRAMS", " INITIALISING NB OF HISTOGRAMS TO:   0",
                                       "       Global Histogram set up", " INITIALISING HISTOGRAM NB:   1",
                                       " Histogram settings", " HISTOGRAMS LAYOUT"}));
  EXPECT_EQ(menu_count(kSwellhst), 2);  // the note and the layout menu
}

}  // namespace
