// The selected-data logs of commands 360 and 362: the two files read one
// after the other, their console tables, their markers in the two narrow
// tracks, the passes that draw nothing, and the well data left as they were.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "columns/columns.h"
#include "depthlog/depthlog.h"
#include "depthlog/track_support.h"
#include "depthlog_fixture.h"
#include "plot/attribute_setters.h"
#include "plot/plot_state.h"
#include "support/drawing_fixture.h"
#include "support/plot_file_fixture.h"
#include "support/temp_folder.h"
#include "well/log_layout.h"

namespace {

// One selected line: depth in file column 1, AzCmax in file column 8, the
// columns between as a data set of type 210 holds them.
struct Pick {
  float depth, azcmax;
};

std::string selected_file(const std::string& title, const std::vector<Pick>& picks) {
  std::string text = "'" + title + "'\n'Depth' 'P1Az' 'C1' 'C2' 'RB' 'DEVI' 'HAZI' 'AzCmax'\n";
  for (const Pick& p : picks)
    text += std::to_string(p.depth) + " 10 25 24 30 2 40 " + std::to_string(p.azcmax) + "\n";
  return text;
}

// The answers that read a file: its name, then Return to the header set-up,
// the column correspondence and the last menu (read and exit).
std::string reading(const std::string& name) { return name + "\n\n\n\n"; }

// Well data of type 210 that the selected data must leave alone.
std::vector<DataLine> well_lines() {
  std::vector<DataLine> data;
  for (int i = 0; i < 6; ++i) {
    float f = static_cast<float>(i);
    data.push_back({100.0f + 0.2f * f, 5.0f * f, 28.0f, 24.0f, 60.0f, 2.0f, 40.0f, 30.0f + f});
  }
  return data;
}

// A depth-log page as the menu prepares it: the log layout, box 1 with
// every side annotated, the menu's marker (pentagons), the depth axis on
// [ztop, zbot] = [100, 101] and axis 14 on the AzCmax window [0, 180].
template <class Base>
class SelectedPage : public WellDataTest<Base> {
 protected:
  void SetUp() override {
    WellDataTest<Base>::SetUp();
    axisblk7_clear();
    wellplot_clear();
    readrealsetup_clear();
  }
  void TearDown() override {
    units_close_all();
    readrealsetup_clear();
    axisblk7_clear();
    wellplot_clear();
    WellDataTest<Base>::TearDown();
  }
  void prepare() {
    swellplot(5);
    int ixax = 3, iyax = 1, ibl = 1, ibr = 1, ibb = 1, ibt = 1, iclip = 0, izero = 0;
    std::string label = "log plot";
    s1bx2d(ixax, iyax, ibl, ibr, ibb, ibt, iclip, izero, label, 1, 1);
    int marker = 5;
    float size = 0.2f;
    ssymboltype(marker, 1);
    ssymbolsize(size, 1);
    this->load(210, well_lines());
    wellpara.ztop = 100.0f;
    wellpara.zbot = 101.0f;
    set_bounds(1, wellpara.ztop, wellpara.zbot);
    set_bounds(14, wellpara.azcmx0, wellpara.azcmx0 + 180.0f);
    this->clear_output();
  }
  static void set_bounds(int iaxis, float lo, float hi) {
    change_axis(iaxis, [lo, hi](AxisSettings& a) {
      a.usa1 = a.wau1 = lo;
      a.usa2 = a.wau2 = hi;
    });
  }
};

class SelectedDataLogsTest : public SelectedPage<DrawingTest> {
 protected:
  void SetUp() override {
    SelectedPage<DrawingTest>::SetUp();
    prepare();
    device.calls.clear();
  }
  std::string write_file(const std::string& name, const std::string& text) const {
    std::ofstream(folder_.path() / name, std::ios::binary) << text;
    return (folder_.path() / name).string();
  }

  static float user_x(float xdev, int k) { return (xdev - plt1blk.US0TODE(1, k)) / plt1blk.USTODE(k)(1, 1); }
  static float user_y(float ydev, int k) { return (ydev - plt1blk.US0TODE(2, k)) / plt1blk.USTODE(k)(2, 2); }
  // The user points at the centres of the markers (pentagons) in subplot k,
  // in drawing order.
  std::vector<Pick> markers_in(int k) const {
    std::vector<Pick> r;
    for (const DeviceCall& c : calls()) {
      if (c.op != DeviceCall::Op::Line || c.x.size() != 6) continue;
      float sx = 0, sy = 0;
      for (int j = 0; j < 5; ++j) sx += c.x[j], sy += c.y[j];
      r.push_back({user_y(sy / 5, k), user_x(sx / 5, k)});
    }
    return r;
  }
  TempFolder folder_;
};

void expect_picks(const std::vector<Pick>& got, const std::vector<Pick>& expected, const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_NEAR(got[k].depth, expected[k].depth, 1e-3f) << what << " #" << k;
    EXPECT_NEAR(got[k].azcmax, expected[k].azcmax, 1e-3f) << what << " #" << k;
  }
}

std::string padded45(const std::string& text) { return padded(text, 45); }

// Increasing depths in the first file, decreasing in the second; an AzCmax
// beyond the axis is reduced into it. The tables, the markers, the frame
// left behind and the well data all as they should be.
TEST_F(SelectedDataLogsTest, BothFilesDrawnInTheirTracks) {
  std::string bo = write_file("bo.txt", selected_file("Breakouts A12", {{99.5f, 10.0f},
                                                                         {100.2f, 20.0f},
                                                                         {100.5f, 200.0f},
                                                                         {100.8f, 40.0f},
                                                                         {101.5f, 50.0f}}));
  std::string pow = write_file("pow.txt", selected_file("Washouts A12", {{101.5f, 60.0f},
                                                                          {100.9f, 70.0f},
                                                                          {100.3f, 80.0f},
                                                                          {99.0f, 90.0f}}));
  FArray2<float, MXWDLINES, MXWDCOLS> before = welldat.RWD1;
  welldat.RWD1(6, 10) = -7.0f;  // beyond the lines of either file
  input(reading(bo) + reading(pow));
  log_azcm_select_plot();

  EXPECT_TRUE(lines_in_order(
      lines(), {kRule43, " Selected BO ", " input file name = " + padded45("bo.txt"),
                " Title = " + padded45("Breakouts A12"), " Total Number of data   =      5",
                " Number of data to plot =      3", kRule43, " |               |index|       depth|",
                " |Interval top   |     |     100.000|", " |Interval bottom|     |     101.000|",
                " |     First data|    2|     100.200|", " |      Last data|    4|     100.800|",
                " AzCmax normalized in [ azcmx0 , azcmx0 + 180 [", " with azcmx0 =       0.000", kRule43,
                kRule43, " Selected POW", " input file name = " + padded45("pow.txt"),
                " Title = " + padded45("Washouts A12"), " Total Number of data   =      4",
                " Number of data to plot =      2", kRule43, " |               |index|       depth|",
                " |Interval top   |     |     100.000|", " |Interval bottom|     |     101.000|",
                " |     First data|    2|     100.900|", " |      Last data|    3|     100.300|", kRule43}))
      << output();
  EXPECT_EQ(count_line(lines(), kSlashRule), 0);

  // The first track is drawn in subplot 35, then the second in 36.
  std::vector<Pick> all35 = markers_in(35), all36 = markers_in(36);
  ASSERT_EQ(all35.size(), 5u);
  expect_picks({all35.begin(), all35.begin() + 3}, {{100.2f, 20.0f}, {100.5f, 20.0f}, {100.8f, 40.0f}}, "BO");
  expect_picks({all36.begin() + 3, all36.end()}, {{100.9f, 70.0f}, {100.3f, 80.0f}}, "POW");

  // The last track's frame stays: axis 14 labelled POW, box 1 on axes 14
  // and 1 with the right side annotated, subplot 36 current.
  float u1, u2, a1, a2, ad, as;
  std::string label(30, ' ');
  int nd, ns, nl;
  s1axis1(u1, u2, a1, a2, ad, as, label, nd, ns, nl, 14, 3);
  EXPECT_EQ(label, padded("POW", 30));
  EXPECT_EQ(axisblk7a.IBXAXIS, 14);
  EXPECT_EQ(axisblk7a.IBYAXIS, 1);
  EXPECT_EQ(axisblk7a.IBBORDER(1), 0);
  EXPECT_NE(axisblk7a.IBBORDER(2), 0);
  int isub = 0;
  ssubplot(isub, 3);
  EXPECT_EQ(isub, 36);

  // The well data: same lines, columns 1 to 8 and texts; the work columns
  // hold the last file up to its length and what they held beyond.
  EXPECT_EQ(welldat.NWD, 6);
  EXPECT_EQ(welldat.NCOLWD, 8);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(welldat.RWD1(i, j), before(i, j)) << i << "," << j;
  EXPECT_EQ(welldat.RWD1(4, 9), 90.0f);
  EXPECT_EQ(welldat.RWD1(4, 10), 99.0f);
  EXPECT_EQ(welldat.RWD1(6, 10), -7.0f);
}

// AzCmax values of the files land in the track's window [azcmx0, azcmx0 +
// 180), whatever their turn: here [90, 270).
TEST_F(SelectedDataLogsTest, AzcmaxReducedIntoTheTrackWindow) {
  wellpara.azcmx0 = 90.0f;
  set_bounds(14, 90.0f, 270.0f);
  std::string path = write_file("sel.txt", selected_file("Selected", {{100.1f, 10.0f},
                                                                       {100.2f, 200.0f},
                                                                       {100.3f, 300.0f},
                                                                       {100.4f, 450.0f},
                                                                       {100.5f, -100.0f}}));
  input(reading(path) + reading(path));
  log_azcm_select_plot();
  EXPECT_EQ(count_line(lines(), " with azcmx0 =      90.000"), 2) << output();
  std::vector<Pick> drawn = markers_in(36);
  ASSERT_EQ(drawn.size(), 10u);
  expect_picks({drawn.begin() + 5, drawn.end()},
               {{100.1f, 190.0f}, {100.2f, 200.0f}, {100.3f, 120.0f}, {100.4f, 90.0f}, {100.5f, 260.0f}}, "POW");
}

// A pass that cannot draw warns and draws nothing, and the next pass runs
// all the same. A file without data lines is shorter than the four lines
// the header display wants: the first pass shows only two, which holds
// for the second file.
TEST_F(SelectedDataLogsTest, PassesThatDrawNothing) {
  const std::vector<std::string> kReaderFailure = {warning_name_line("log_azcm_select_plot"),
                                                   " PROBLEM IN INPUT FILE", " INPUT FILE HAS NOT BEEN READ",
                                                   " ====> SKIPPING PLOT", kSlashRule};
  const std::vector<std::string> kFailedSearch = {warning_name_line("log_azcm_select_plot"),
                                                  " INDICES PROBLEM OR FAILED SEARCH", " => SKIPPING PLOT",
                                                  kSlashRule};
  const std::vector<std::string> kOutOfRange = {warning_name_line("log_azcm_select_plot"), " DATA OUT OF RANGE",
                                                " => SKIPPING PLOT", kSlashRule};
  struct Case {
    const char* what;
    std::vector<Pick> picks;
    std::string first_answers;  // after the file name
    std::vector<std::string> warning;
    bool second_drawn;
  };
  const std::vector<Case> cases = {
      {"declined", {{100.5f, 30.0f}, {100.6f, 40.0f}}, "\n\n\n99\n", kReaderFailure, true},
      {"no data lines", {}, "\n100\n2\n\n\n\n", kFailedSearch, false},
      {"window between two depths", {{99.0f, 30.0f}, {102.0f, 40.0f}}, "\n\n\n\n", kFailedSearch, false},
      {"all above the window", {{98.0f, 30.0f}, {99.9f, 40.0f}}, "\n\n\n\n", kOutOfRange, false},
      {"all below the window", {{101.1f, 30.0f}, {103.0f, 40.0f}}, "\n\n\n\n", kOutOfRange, false},
  };
  for (const Case& c : cases) {
    readrealsetup_clear();
    clear_output();
    device.calls.clear();
    std::string path = write_file("sel.txt", selected_file("Selected", c.picks));
    input(path + c.first_answers + reading(path));
    log_azcm_select_plot();
    std::vector<std::string> expected = c.warning;
    expected.push_back(" Enter Selected POW file name");
    if (!c.second_drawn) expected.insert(expected.end(), c.warning.begin(), c.warning.end());
    EXPECT_TRUE(lines_in_order(lines(), expected)) << c.what << "\n" << output();
    EXPECT_EQ(count_line(lines(), " Selected BO "), 0) << c.what;
    EXPECT_EQ(markers_in(36).size(), c.second_drawn ? 2u : 0u) << c.what;
    EXPECT_EQ(calls().empty(), !c.second_drawn) << c.what;
  }
}

// A track window without height: the table is written, the track skipped.
TEST_F(SelectedDataLogsTest, WindowWithoutScaleSkipsTheTrack) {
  set_bounds(1, 100.0f, 100.0f);
  std::string path = write_file("sel.txt", selected_file("Selected", {{100.5f, 30.0f}, {100.6f, 40.0f}}));
  input(reading(path) + reading(path));
  log_azcm_select_plot();
  EXPECT_EQ(count_line(lines(), " TRACK WINDOW WITHOUT WIDTH OR HEIGHT"), 2);
  EXPECT_TRUE(lines_in_order(lines(), {" Selected BO ", " |     First data|    1|     100.500|",
                                       warning_name_line("log_azcm_select_plot"), " Selected BO",
                                       " => SKIPPING TRACK"}))
      << output();
  EXPECT_TRUE(calls().empty());
}

// The header layout changed while reading the first file holds for the
// second; the next call starts again from four lines shown, which a file
// of three lines cannot give.
TEST_F(SelectedDataLogsTest, HeaderLayoutHoldsForOneCall) {
  const std::string kFourLines = " nb of lines to display in dialog.100   4";
  std::string path = write_file("sel.txt", selected_file("Selected", {{100.5f, 30.0f}}));
  // Lines to show: 3; then Return through the menus.
  input(path + "\n100\n3\n\n\n\n" + reading(path));
  log_azcm_select_plot();
  EXPECT_EQ(count_line(lines(), " Number of data to plot =      1"), 2) << output();
  EXPECT_EQ(markers_in(36).size(), 2u);

  clear_output();
  device.calls.clear();
  // Return at the header set-up, then 99 (exit) at the retry menu.
  input(path + "\n\n99\n" + path + "\n\n99\n");
  log_azcm_select_plot();
  auto l = lines();
  auto first_layout = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind(" nb of lines", 0) == 0; });
  ASSERT_NE(first_layout, l.end());
  EXPECT_EQ(*first_layout, kFourLines);
  EXPECT_EQ(count_line(l, " PROBLEM IN INPUT FILE"), 2);
  EXPECT_TRUE(calls().empty());
}

// The file column of AzCmax changed while reading the first file (to
// column 7, HAZI) holds for the second; the next call reads column 8 again.
TEST_F(SelectedDataLogsTest, FileColumnsHoldForOneCall) {
  std::string path = write_file("sel.txt", selected_file("Selected", {{100.5f, 30.0f}, {100.6f, 35.0f}}));
  // Variable 1 to file column 7, then Return through the menus.
  input(path + "\n\n1\n7\n\n\n" + reading(path));
  log_azcm_select_plot();
  std::vector<Pick> drawn = markers_in(36);
  ASSERT_EQ(drawn.size(), 4u) << output();
  expect_picks({drawn.begin() + 2, drawn.end()}, {{100.5f, 40.0f}, {100.6f, 40.0f}}, "second file, column 7");

  device.calls.clear();
  input(reading(path) + reading(path));
  log_azcm_select_plot();
  drawn = markers_in(36);
  ASSERT_EQ(drawn.size(), 4u);
  expect_picks({drawn.begin() + 2, drawn.end()}, {{100.5f, 30.0f}, {100.6f, 35.0f}}, "next call, column 8");
}

// A page of selected-data tracks in a real plot file renders; the second
// file prompt offers the first file's name.
class SelectedDataFileTest : public SelectedPage<PlotFileTest> {};

TEST_F(SelectedDataFileTest, PageRenders) {
  open_plot();
  iocom.lplotopen = true;
  prepare();
  wellplot.LANDWP = false;  // the page of the plot file is portrait
  swellsubplot();
  std::vector<Pick> picks;
  for (int i = 0; i < 40; ++i) {
    float f = static_cast<float>(i);
    picks.push_back({99.9f + 0.03f * f, 20.0f + 4.0f * f});
  }
  write_file("bo.txt", selected_file("Breakouts", picks));
  input(reading("bo.txt") + reading(""));
  log_azcm_select_plot();
  EXPECT_EQ(count_line(lines(), " Number of data to plot =     33"), 2) << output();
  iocom.lplotopen = false;
  auto body = close_plot();
  EXPECT_EQ(count_line(body, "%%Pages:   1"), 1);
}

}  // namespace
