// The panels of the statistics pages: which panels each page command draws
// for each data type and where, the display origins of the angles, the
// counts against the data file, the forms and labels the panels leave, the
// histogram list and the empty panel.
#include <cmath>
#include <fstream>
#include <sstream>

#include "statplot_fixture.h"

namespace {

class StatPanelsTest : public StatplotTest {
 protected:
  // A page command on the data in force: the entry, then the command with
  // the plot file opened.
  void page(int cmd) {
    run(std::to_string(cmd) + "\n" + (iocom.lplotopen ? "0\n" : kOpen) + "99\n");
  }
  // The label ilab of histogram nb: its text, trimmed, and its switch.
  static std::pair<std::string, int> label(int nb, int ilab) {
    return {trimmed(blkhst8.LABELHST0(ilab, nb)), blkhst8.ONLABELHST0(ilab, nb)};
  }
  // The counts of the bins of histogram nb.
  static std::vector<int> counts(int nb) {
    std::vector<int> c;
    for (int j = 1; j <= blkhst8.NBINHST0(blkhst8.IXHST0(nb)); ++j) c.push_back(bin_count(nb, j));
    return c;
  }
};

// The panels of a page in the order drawn: variable, subplot and "R" for a
// rose.
std::vector<std::string> composition(const StatCall& call) {
  std::vector<std::string> r;
  for (const StatPanelPick& p : stat_page_panels(call))
    r.push_back(p.variable + " " + std::to_string(p.isub) + (p.rose ? " R" : ""));
  return r;
}

struct Composition {
  int type;
  int cmd;
  std::vector<std::string> panels;
};

// The pages of the data types after the entry (100 and 200 gain AzCmax);
// the other numbers draw no panel.
const Composition kCompositions[] = {
    {210, 100, {"C1 23", "C2 26", "P1Az 24", "HAZI 25", "DEVI 28", "RB 27"}},
    {210, 110, {"C1 23", "C2 26", "DC 24", "HAZI 25", "AzCmax 28", "RBCmax 27"}},
    {210, 200, {"C1 23", "C2 26", "P1Az 24 R", "HAZI 25 R", "DEVI 28 R", "RB 27 R"}},
    {210, 210, {"C1 23", "C2 26", "DC 24", "HAZI 25 R", "AzCmax 28 R", "RBCmax 27 R"}},
    {210, 211, {"C1 25", "C2 24", "DC 27", "HAZI 23 R", "AzCmax 28", "RBCmax 26 R"}},
    {200, 211, {"C1 25", "C2 24", "DC 27", "HAZI 23 R", "AzCmax 28", "RBCmax 26 R"}},
    {100, 100, {"C1 23", "C2 26", "P1Az 24"}},
    {100, 110, {"C1 23", "C2 26", "DC 24", "AzCmax 28"}},
    {110, 200, {"C1 23", "C2 26", "P1Az 24 R"}},
    {110, 210, {"C1 23", "C2 26", "DC 24", "AzCmax 28 R"}},
    {100, 211, {"C1 25", "C2 24", "DC 27", "AzCmax 28"}},
    {300, 100, {"C1 23"}},
    {300, 200, {"C1 23"}},
    {300, 210, {"C1 23"}},
    {300, 211, {"C1 25"}},
    {0, 200, {}},
    {210, 300, {}},
    {210, 400, {}},
};

TEST_F(StatPanelsTest, PageCompositionByDataType) {
  for (const Composition& c : kCompositions) {
    load(c.type, {});
    StatCall call = start_stat_call();
    derive_stat_columns(call);
    call.cmd = c.cmd;
    EXPECT_EQ(composition(call), c.panels) << c.type << " " << c.cmd;
  }
}

// With az0 = 30 the P1Az bins run from 30 to 390: 10 is counted as 370 and
// 30 in the first bin; with the origins 0 an AzCmax of 190 counts as 10 and
// a HAZI of 360 as 0.
TEST_F(StatPanelsTest, AnglesAreCountedInTheirDisplayWindow) {
  load(100, {{100.0f, 10.0f, 25.0f, 26.0f}, {100.1f, 30.0f, 25.0f, 24.0f}});
  wellpara.az0 = 30.0f;
  page(100);
  const int a360 = wellhisblk.IHSTA360;
  EXPECT_EQ(bound(a360, 1), 30.0f);
  EXPECT_EQ(bound(a360, 73), 390.0f);
  EXPECT_EQ(bound(a360, 69), 370.0f);
  EXPECT_EQ(bin_count(a360, 69), 1);
  EXPECT_EQ(bin_count(a360, 1), 1);
  EXPECT_EQ(blkhst8.NTOTHST0(a360), 2);
  EXPECT_TRUE(lines_in_order(lines(), {" Normalising P1Az with az0 =      30.000", " P1Az [360] histogram", kRule43}));

  load(110, {{100.0f, 0.0f, 25.0f, 26.0f, 190.0f}});
  page(110);
  const int a180 = wellhisblk.IHSTA180;
  EXPECT_EQ(bound(a180, 1), 0.0f);
  EXPECT_EQ(bin_count(a180, 3), 1);

  load(210, {{100.0f, 0.0f, 25.0f, 26.0f, 0.0f, 1.0f, 360.0f, 0.0f}});
  page(110);
  EXPECT_EQ(bound(a360, 1), 0.0f);
  EXPECT_EQ(bin_count(a360, 1), 1);
}

// The columns of an example log, read with the standard library.
std::vector<std::vector<double>> example_columns(const std::string& file, int ncol) {
  std::ifstream in(std::string(VORANDEL_TEST_DATA) + "/../examples/" + file);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::vector<std::vector<double>> columns(static_cast<std::size_t>(ncol));
  while (std::getline(in, line)) {
    std::istringstream values(line);
    for (auto& column : columns) {
      double v = 0.0;
      values >> v;
      column.push_back(v);
    }
  }
  return columns;
}

// The count of each bin of width w from the origin, of the values reduced
// into [origin, origin + period) when a period is given.
std::vector<int> counted(const std::vector<double>& values, int nbin, double w, double origin = 0.0, double period = 0.0) {
  std::vector<int> c(static_cast<std::size_t>(nbin), 0);
  for (double v : values) {
    if (period > 0.0) v = origin + std::fmod(std::fmod(v - origin, period) + period, period);
    int j = static_cast<int>(std::floor((v - origin) / w));
    if (j >= 0 && j < nbin) ++c[static_cast<std::size_t>(j)];
  }
  return c;
}

TEST_F(StatPanelsTest, CountsAgreeWithTheDataFile) {
  statplot_memory.lztest = false;
  read_example_log("well_type300.txt", 300);
  page(100);
  auto cal = example_columns("well_type300.txt", 2);
  EXPECT_EQ(counts(wellhisblk.IHSTCAL), counted(cal[1], 50, 1.0));
  EXPECT_EQ(blkhst8.NTOTHST0(wellhisblk.IHSTCAL), 400);

  // Type 110: C2, their difference and AzCmax in [0, 180).
  read_example_log("well_type110.txt", 110);
  page(110);
  auto d = example_columns("well_type110.txt", 5);
  std::vector<double> dc;
  for (std::size_t i = 0; i < d[2].size(); ++i)
    dc.push_back(std::abs(static_cast<float>(d[2][i]) - static_cast<float>(d[3][i])));
  EXPECT_EQ(counts(wellhisblk.IHSTCAL), counted(d[3], 50, 1.0));
  EXPECT_EQ(counts(wellhisblk.IHSTDC), counted(dc, 20, 1.0));
  EXPECT_EQ(counts(wellhisblk.IHSTA180), counted(d[4], 36, 5.0, 0.0, 180.0));

  // Type 210 with the RB origin at 45 degrees: DEVI and RB.
  wellpara.rb0 = 45.0f;
  read_example_log("well_type210.txt", 210);
  page(200);
  auto e = example_columns("well_type210.txt", 8);
  EXPECT_EQ(counts(wellhisblk.IHSTDEVI), counted(e[5], 30, 1.0));
  EXPECT_EQ(counts(wellhisblk.IHSTA360), counted(e[4], 72, 5.0, 45.0, 360.0));
  EXPECT_EQ(blkhst8.NTOTHST0(wellhisblk.IHSTA360), 3001);
}

// The forms and labels that the last panel of each well histogram leaves.
TEST_F(StatPanelsTest, RosesSetTheirTypeAndDirectionLabels) {
  load(110, {{100.0f, 10.0f, 25.0f, 26.0f, 40.0f}});
  page(210);
  const int a180 = wellhisblk.IHSTA180;
  EXPECT_EQ(blkhst8.IPLTYPEHST0(a180), 5);
  EXPECT_EQ(label(a180, 1), (std::pair<std::string, int>{"East", 1}));
  EXPECT_EQ(label(a180, 2), (std::pair<std::string, int>{"North", 1}));
  EXPECT_EQ(label(a180, 3), (std::pair<std::string, int>{"West", 0}));
  EXPECT_EQ(label(a180, 4), (std::pair<std::string, int>{"South", 1}));
  page(211);
  EXPECT_EQ(blkhst8.IPLTYPEHST0(a180), 1);

  load(210, {{100.0f, 10.0f, 25.0f, 26.0f, 20.0f, 3.0f, 120.0f, 40.0f}});
  page(211);
  EXPECT_EQ(blkhst8.IPLTYPEHST0(a180), 5);
  const char* bearings[] = {"Right", "Up", "Left", "Down"};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(label(a180, k), (std::pair<std::string, int>{bearings[k - 1], 1})) << k;
  EXPECT_EQ(blkhst8.IPLTYPEHST0(wellhisblk.IHSTA360), 5);
  page(200);
  const int devi = wellhisblk.IHSTDEVI;
  EXPECT_EQ(blkhst8.IPLTYPEHST0(devi), 8);
  EXPECT_EQ(label(devi, 1), (std::pair<std::string, int>{"Horizontal", 1}));
  EXPECT_EQ(label(devi, 4), (std::pair<std::string, int>{"Vertical", 1}));
  EXPECT_EQ(blkhst8.IPLTYPEHST0(wellhisblk.IHSTCAL), 1);
}

// With the histogram list on, each panel's report follows its counting,
// in the order of the panels.
TEST_F(StatPanelsTest, HistogramListReportsEachPanel) {
  statplot_memory.lhstlist = true;
  read_example_log("well_type210.txt", 210);
  wellpara.zbot = 2000.0f;
  clear_output();
  page(200);
  auto label_line = [](const char* name) { return " X axis label       = " + padded(name, HSTLABLEN); };
  EXPECT_TRUE(lines_in_order(lines(), {" C1 or CAL histogram", kRule43, label_line("C1"), " C2 histogram", kRule43,
                                       label_line("C2"), " Normalising P1Az with az0 =       0.000", label_line("P1Az"),
                                       " P1Az [360] rose", kRule43, " Normalising HAZI with hazi0 =       0.000",
                                       label_line("HAZI"), " HAZI [360] rose", kRule43, label_line("DEVI"),
                                       " DEVI rose", kRule43, " Normalising RB with rb0 =       0.000", label_line("RB"),
                                       " RB [360] rose", kRule43}));
}

// Calipers beyond the caliper bins: each is reported and left out, and
// the C1 and C2 panels, with nothing counted, are skipped with a warning.
TEST_F(StatPanelsTest, EmptyHistogramSkipsItsPanel) {
  load(100, {{100.0f, 10.0f, 60.0f, 61.0f}, {100.1f, 20.0f, 62.0f, 63.0f}});
  page(100);
  EXPECT_EQ(blkhst8.NREJHST0(wellhisblk.IHSTCAL), 2);
  // Both calipers' panels are skipped: the second, within the same
  // command, is counted.
  EXPECT_EQ(count_line(lines(), " NO ROOM TO DRAW: EMPTY Y EXTENT"), 1);
  EXPECT_EQ(count_line(lines(), " => SKIPPING PANEL"), 1);
  EXPECT_EQ(count_line(lines(), " ==> 1 more: NO ROOM TO DRAW: EMPTY Y EXTENT (statplot)"), 1);
  close_plot_file();
  auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(std::count(p[0].begin(), p[0].end(), "(N = 2)"), 1);  // the P1Az panel only
}

}  // namespace
