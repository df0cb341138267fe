// The caliper test log: the tracks each command draws and where, the pass
// flags of the ASE, ADE and ARK tests, the console blocks and the markers,
// the commands it only registers, and pages of it in a real plot file.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plot/attribute_setters.h"
#include "support/plot_file_fixture.h"
#include "test_log_fixture.h"

namespace {

// The console title of each track label.
const std::map<std::string, std::string> kTitles = {
    {"ASE DC&C OK", "ASE partial test 2 OK: DC & CSize"},
    {"ASE DC&C&RB OK", "ASE global test 3 OK: DC & CSize & RB"},
    {"ASE tst KO", "ASE global test 3 failed: DC & CSize & RB"},
    {"Cmin=G", "Cmin = G:"},
    {"Cmin><G", "Cmin><G:"},
    {"ADE DC&C OK", "ADE partial test 2 OK: DC & CSize"},
    {"ADE DC&C&RB OK", "ADE global test 3 OK: DC & CSize & RB"},
    {"ADE tst KO", "ADE global test 3 failed: DC & CSize & RB"},
    {"E+E,E+S,S+E", "E+E or E+S or S+E:"},
    {"R+x,G+x,S+S", "R+x,G+x,S+S:"},
    {"R+E,R+S", "ARK possible R+E or R+S:"},
    {"C ARK<0", "ARK < 0 test R+R,R+G,G+x,E+x,S+x:"},
    {"ARK C&RB OK", "ARK test OK (R+E or R+S) & RBCmax up/down:"},
    {"ARK C&RB KO", "ARK < 0 test (Csize or RBCmax) non ARK"},
    {"RBtest<0", "RB Negative test"},
    {"RBtest>0", "RB Positive test"},
    {"DC<2.9", "|DC| Negative test"},
    {"DC>2.9", "|DC| Positive test"},
    {"S1&2", "S1&2 : C1 & C2 saturated:"},
    {"S1", "S1 : C1 saturated:"},
    {"S2", "S2 : C2 saturated:"},
    {"Smax", "Smax : Cmax saturated:"},
    {"Smin", "Smin : Cmin saturated:"},
    {"U1&2", "U1&2 : C1 & C2 unsaturated:"},
    {"U1or2", "U1or2 : C1 or C2 unsaturated:"},
    {"Cmin < BS+T", "Cmin-BS Negative test"},
    {"Cmin > BS+T", "Cmin-BS  Positive test"},
};

// The titles of the console blocks, in order.
std::vector<std::string> block_titles(const std::vector<std::string>& lines) {
  std::vector<std::string> titles;
  for (std::size_t k = 0; k + 2 < lines.size(); ++k)
    if (lines[k] == kRule43 && lines[k + 2].starts_with(" Number of   tested data ="))
      titles.push_back(lines[k + 1].substr(1));
  return titles;
}

// The retained count of each console block, by title.
std::map<std::string, int> retained_counts(const std::vector<std::string>& lines) {
  std::map<std::string, int> counts;
  for (std::size_t k = 0; k + 3 < lines.size(); ++k)
    if (lines[k] == kRule43 && lines[k + 2].starts_with(" Number of   tested data ="))
      counts[lines[k + 1].substr(1)] = std::stoi(lines[k + 3].substr(27));
  return counts;
}

using TestTracksTest = TestLogPage<DrawingTest>;

// Seven lines that pass the global ASE test and three that fail each test
// of command 321: their code is ADE's, their DC and RB flags are 0.
std::vector<CodedLine> seven_pass_three_fail() {
  std::vector<CodedLine> lines;
  for (int i = 1; i <= 10; ++i) {
    float az = 10.0f * static_cast<float>(i);
    bool fails = i == 2 || i == 5 || i == 9;
    lines.push_back(fails ? coded(az, 80, 0, 0) : coded(az, 50, 1, 1));
  }
  return lines;
}

// Command 321 on data with RB: the failing lines of the global ASE test
// (subplot 8, depth on the right), of the code test (4), of the RB flag
// (6) and of the DC flag (5), each track framed, reported and marked.
TEST_F(TestTracksTest, Command321WithRb) {
  prepare(seven_pass_three_fail());
  plot(1, 10, true, 321);
  const std::vector<DrawnFrame> frames = {
      {8, "ASE tst KO", true}, {4, "Cmin><G", false}, {6, "RBtest<0", false}, {5, "DC<2.9", false}};
  EXPECT_EQ(drawn_frames(calls()), frames);
  std::vector<std::string> expected;
  for (const DrawnFrame& f : frames) {
    auto b = test_block(kTitles.at(f.label), 10, 3);
    expected.insert(expected.end(), b.begin(), b.end());
  }
  EXPECT_EQ(lines(), expected);
  for (int k : {8, 4, 6, 5}) EXPECT_EQ(marked_azcmax(k), std::vector<float>({20, 50, 90})) << "subplot " << k;
  EXPECT_EQ(axisblk7a.IBXAXIS, 3);
  EXPECT_EQ(axisblk7a.IBYAXIS, 1);
  // The flags of the code test stay; the work columns hold the last picks.
  const int flags[] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 1};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(welldat.IWD1(i, kFlag), flags[i - 1]) << i;
  EXPECT_EQ(welldat.RWD1(1, 10), 20.0f);
  EXPECT_EQ(welldat.RWD1(3, 10), 90.0f);
  EXPECT_EQ(runinfo3com.ROUTLEVEL, 2);
}

// Every test command, with and without RB in the data type: the frames in
// drawing order, with their subplot and annotated side, and the console
// blocks under their titles in the same order. (Commands 333 and 335, which
// draw as 332 and 334 do, are tested with their extraction files.)
TEST_F(TestTracksTest, TracksOfEachCommand) {
  struct Case {
    int cmd;
    bool lrb;
    std::vector<DrawnFrame> frames;
  };
  const std::vector<DrawnFrame> ase_combined = {
      {5, "ASE DC&C OK", false}, {6, "ASE DC&C&RB OK", true}, {4, "DC>2.9", false}};
  const std::vector<DrawnFrame> ade_combined = {
      {5, "ADE DC&C OK", false}, {6, "ADE DC&C&RB OK", true}, {4, "DC>2.9", false}};
  const Case cases[] = {
      {321, true, {{8, "ASE tst KO", true}, {4, "Cmin><G", false}, {6, "RBtest<0", false}, {5, "DC<2.9", false}}},
      {322, true, {{8, "ASE DC&C&RB OK", true}, {4, "Cmin=G", false}, {6, "RBtest>0", false}, {5, "DC>2.9", false}}},
      {323, true, {{8, "ADE tst KO", true}, {4, "R+x,G+x,S+S", false}, {6, "RBtest<0", false}, {5, "DC<2.9", false}}},
      {324, true,
       {{8, "ADE DC&C&RB OK", true}, {4, "E+E,E+S,S+E", false}, {6, "RBtest>0", false}, {5, "DC>2.9", false}}},
      {325, true, {{4, "C ARK<0", false}, {7, "ARK C&RB KO", true}, {6, "RBtest>0", false}}},
      {326, true, {{4, "R+E,R+S", false}, {7, "ARK C&RB OK", true}, {6, "RBtest<0", false}}},
      {332, true, ase_combined},
      {334, true, ade_combined},
      {354, true, {{6, "RBtest<0", true}, {5, "RBtest>0", false}}},
      {321, false, {{4, "Cmin><G", false}, {5, "DC<2.9", false}}},
      {322, false, {{4, "Cmin=G", false}, {5, "DC>2.9", false}}},
      {323, false, {{4, "R+x,G+x,S+S", false}, {5, "DC<2.9", false}}},
      {324, false, {{4, "E+E,E+S,S+E", false}, {5, "DC>2.9", false}}},
      {325, false, {{4, "C ARK<0", false}}},
      {326, false, {{4, "R+E,R+S", false}}},
      {332, false, {ase_combined[0], ase_combined[2]}},
      {334, false, {ade_combined[0], ade_combined[2]}},
      {354, false, {}},
  };
  std::vector<CodedLine> window;
  for (int c = 10; c <= 110; c += 10)
    window.push_back(coded(static_cast<float>(c), c, c % 20 == 0 ? 1 : 0, c % 30 == 0 ? 1 : 0));
  for (const Case& c : cases) {
    prepare(window);
    plot(1, 11, c.lrb, c.cmd);
    EXPECT_EQ(drawn_frames(calls()), c.frames) << c.cmd << " lrb " << c.lrb;
    std::vector<std::string> titles;
    for (const DrawnFrame& f : c.frames) titles.push_back(kTitles.at(f.label));
    EXPECT_EQ(block_titles(lines()), titles) << c.cmd << " lrb " << c.lrb;
    EXPECT_EQ(count_line(lines(), " Number of   tested data =      11"), static_cast<long>(c.frames.size())) << c.cmd;
  }
}

// The pass flags of the ASE, ADE and ARK tests, read from the flag column
// after a command whose last computation is the test: any DC or RB flag
// but 0 passes the ASE and ADE tests, any RB flag but 1 the ARK test.
TEST_F(TestTracksTest, PassFlags) {
  struct Case {
    int dc, rb, c;
    int ase_partial, ase_global, ase_code, ade_partial, ade_global, ade_code, ark_code, ark_rb;
  };
  const Case cases[] = {
      {0, 1, 50, 0, 0, 1, 0, 0, 0, 0, 0},  {1, 0, 60, 1, 0, 1, 0, 0, 0, 0, 0},  {1, 1, 70, 1, 1, 1, 0, 0, 0, 0, 0},
      {2, -1, 50, 1, 1, 1, 0, 0, 0, 0, 0}, {1, 1, 80, 0, 0, 0, 1, 1, 1, 0, 0},  {1, 0, 90, 0, 0, 0, 1, 0, 1, 0, 0},
      {0, 1, 100, 0, 0, 0, 0, 0, 1, 0, 0}, {-3, 5, 100, 0, 0, 0, 1, 1, 1, 0, 0}, {1, 1, 110, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 1, 30, 0, 0, 0, 0, 0, 0, 1, 0},  {0, 0, 40, 0, 0, 0, 0, 0, 0, 1, 1},  {1, 7, 30, 0, 0, 0, 0, 0, 0, 1, 1},
      {1, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0},  {1, 1, 55, 0, 0, 0, 0, 0, 0, 0, 0},  {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  std::vector<CodedLine> window = {coded(5, 60, 1, 1)};
  for (const Case& c : cases) window.push_back(coded(45, c.c, c.dc, c.rb));
  window.push_back(coded(5, 60, 1, 1));
  const int i1 = 2, i2 = static_cast<int>(window.size()) - 1;
  struct Test {
    const char* name;
    int cmd;
    bool lrb;
    int Case::*flag;
  };
  const Test tests[] = {
      {"ASE partial", 332, false, &Case::ase_partial}, {"ASE global", 332, true, &Case::ase_global},
      {"ASE code", 321, true, &Case::ase_code},        {"ADE partial", 334, false, &Case::ade_partial},
      {"ADE global", 334, true, &Case::ade_global},    {"ADE code", 323, true, &Case::ade_code},
      {"ARK code", 325, false, &Case::ark_code},       {"ARK and RB", 325, true, &Case::ark_rb}};
  for (const Test& t : tests) {
    prepare(window);
    plot(i1, i2, t.lrb, t.cmd);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
      const Case& c = cases[k];
      EXPECT_EQ(welldat.IWD1(i1 + static_cast<int>(k), kFlag), c.*t.flag)
          << t.name << ": dc " << c.dc << " rb " << c.rb << " code " << c.c;
    }
    EXPECT_EQ(welldat.IWD1(1, kFlag), 7) << t.name;
    EXPECT_EQ(welldat.IWD1(i2 + 1, kFlag), 7) << t.name;
  }
}

// A line of code 30 with RB flag 1 is a possible ARK line that fails the
// ARK test with RB: 326 draws it in "R+E,R+S", 325 in "ARK C&RB KO".
TEST_F(TestTracksTest, ArkLineWithRbFlagSet) {
  const std::vector<CodedLine> window = {coded(20, 30, 1, 1), coded(40, 40, 0, 0), coded(60, 70, 1, 0)};
  prepare(window);
  plot(1, 3, true, 326);
  EXPECT_EQ(marked_azcmax(4), std::vector<float>({20, 40}));
  EXPECT_EQ(marked_azcmax(7), std::vector<float>({40}));
  prepare(window);
  plot(1, 3, true, 325);
  EXPECT_EQ(marked_azcmax(4), std::vector<float>({60}));
  EXPECT_EQ(marked_azcmax(7), std::vector<float>({20, 60}));
}

// The DC tracks carry cdiff with one decimal, as narrow as it is written.
TEST_F(TestTracksTest, DcLabels) {
  struct Case {
    float cdiff;
    int cmd;
    const char* label;
  };
  const Case cases[] = {{2.9f, 321, "DC<2.9"}, {2.9f, 322, "DC>2.9"}, {10.0f, 322, "DC>10.0"},
                        {9.94f, 321, "DC< 9.9"}, {0.0f, 324, "DC>0.0"},  {-1.25f, 323, "DC<-1.2"}};
  for (const Case& c : cases) {
    prepare(seven_pass_three_fail());
    wellpara.cdiff = c.cdiff;
    plot(1, 10, false, c.cmd);
    EXPECT_EQ(axisblk7b.WALAB(3), padded(c.label, 30)) << c.cdiff;
  }
}

// Commands that are not test commands, and a test command without a
// window of lines, only register: nothing is drawn, written or changed.
TEST_F(TestTracksTest, CommandsThatOnlyRegister) {
  struct Case {
    int cmd, i1, i2;
  };
  const Case cases[] = {{13, 1, 10}, {301, 1, 10}, {355, 1, 10}, {500, 1, 10}, {350, 0, 0}, {321, 0, 0},
                        {322, 0, 10}, {321, 5, 4}, {321, 14999, 15001}};
  for (const Case& c : cases) {
    prepare(seven_pass_three_fail());
    for (int i = 1; i <= 10; ++i) welldat.RWD1(i, 10) = welldat.RWD1(i, 11) = -1.0f;
    runinfo3com.ROUTNAME(3) = "none       ";
    plot(c.i1, c.i2, true, c.cmd);
    EXPECT_EQ(output(), "") << c.cmd;
    EXPECT_TRUE(calls().empty()) << c.cmd;
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(welldat.IWD1(i, kFlag), 7) << c.cmd << " line " << i;
      EXPECT_EQ(welldat.RWD1(i, 10), -1.0f) << c.cmd << " line " << i;
    }
    EXPECT_EQ(runinfo3com.ROUTNAME(3), "log_azcm_ts") << c.cmd;
    EXPECT_EQ(runinfo3com.ROUTLEVEL, 2) << c.cmd;
  }
}

// A window without width skips every track with a warning; the flags are
// still computed.
TEST_F(TestTracksTest, WindowWithoutWidthSkipsTheTracks) {
  prepare(seven_pass_three_fail());
  set_bounds(3, 40.0f, 40.0f);
  restart();
  plot(1, 10, true, 322);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(count_line(lines(), " => SKIPPING TRACK"), 4);
  EXPECT_EQ(count_line(lines(), warning_name_line("log_azcm_tst_plot   ")), 4);
  EXPECT_EQ(count_line(lines(), kRule43), 0);
  EXPECT_EQ(welldat.IWD1(2, kFlag), 0);
  EXPECT_EQ(welldat.IWD1(3, kFlag), 1);
}

// Command 350 with cdiff 2.9: nine tracks in subplots 11 to 19, labelled
// by their thresholds, the last with its depth scale on the right; each
// retains the lines whose calipers differ by at least its threshold.
TEST_F(TestTracksTest, DcLadder) {
  const std::vector<float> differences = {0.0f, 0.8f, 1.5f, 2.95f, 4.2f, 6.0f, 8.5f, 12.0f};
  std::vector<CodedLine> window;
  for (std::size_t k = 0; k < differences.size(); ++k)
    window.push_back(coded(50.0f + 10.0f * static_cast<float>(k), 50, 1, 1));
  prepare(window);
  for (std::size_t k = 0; k < differences.size(); ++k) {
    welldat.RWD1(static_cast<int>(k) + 1, 3) = 25.0f + differences[k];
    welldat.RWD1(static_cast<int>(k) + 1, 4) = 25.0f;
  }
  plot(1, 8, false, 350);
  const char* labels[] = {"DC>0.7", "DC>1.0", "DC>1.4", "DC>2.1", "DC>2.9", "DC>4.1", "DC>5.8", "DC>8.2", "DC>11.6"};
  std::vector<DrawnFrame> frames;
  for (int k = 1; k <= 9; ++k) frames.push_back({10 + k, labels[k - 1], k == 9});
  EXPECT_EQ(drawn_frames(calls()), frames);
  EXPECT_EQ(axisblk7a.IBXAXIS, 14);
  // Each rung keeps the lines from the first whose difference reaches it.
  const int retained[] = {7, 6, 6, 5, 5, 4, 3, 2, 1};
  std::vector<std::string> titles = block_titles(lines());
  ASSERT_EQ(titles.size(), 9u);
  EXPECT_EQ(titles[0], "|DC| >       0.725");
  EXPECT_EQ(titles[8], "|DC| >      11.600");
  std::vector<float> all = {50, 60, 70, 80, 90, 100, 110, 120};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(retained_counts(lines()).at(titles[static_cast<std::size_t>(k - 1)]), retained[k - 1]) << k;
    std::vector<float> marks(all.end() - retained[k - 1], all.end());
    EXPECT_EQ(marked_azcmax(10 + k), marks) << "subplot " << 10 + k;
  }
  // The flags of the last rung stay.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(welldat.IWD1(i, kFlag), i == 8 ? 1 : 0) << i;
}

// A difference equal to a threshold reaches it; with cdiff 1 the fifth
// rung lies just below 1, so a difference of 1 reaches five rungs.
TEST_F(TestTracksTest, DcLadderThresholdsReached) {
  struct Case {
    float cdiff, c1, c2;
    int rungs;  // reached
  };
  const Case cases[] = {{1.0f, 26.0f, 25.0f, 5}, {1.0f, 25.25f, 25.0f, 1}, {1.0f, 25.0f, 29.0f, 9},
                        {1.0f, 25.0f, 25.0f, 0}, {0.0f, 25.0f, 25.0f, 9}, {-2.0f, 25.0f, 25.0f, 9}};
  for (const Case& c : cases) {
    prepare({coded(90, 50, 1, 1)});
    wellpara.cdiff = c.cdiff;
    welldat.RWD1(1, 3) = c.c1;
    welldat.RWD1(1, 4) = c.c2;
    plot(1, 1, true, 350);
    EXPECT_EQ(count_line(lines(), " Number of retained data =       1"), c.rungs) << c.cdiff << " " << c.c1;
    EXPECT_EQ(count_line(lines(), " Number of retained data =       0"), 9 - c.rungs) << c.cdiff << " " << c.c1;
  }
}

// Command 351: the seven saturation tracks in their subplots, each
// retaining the C-size codes of its class; the flags and the work columns
// of U1or2 stay.
TEST_F(TestTracksTest, SaturationTracksByCode) {
  std::vector<CodedLine> window;
  for (int c = 10; c <= 110; c += 10) window.push_back(coded(40.0f + static_cast<float>(c), c, 0, 0));
  prepare(window);
  plot(1, 11, false, 351);
  const std::vector<DrawnFrame> frames = {{10, "S1&2", false}, {13, "S1", false},   {14, "S2", false},
                                          {11, "Smax", false}, {12, "Smin", false}, {16, "U1&2", true},
                                          {15, "U1or2", false}};
  EXPECT_EQ(drawn_frames(calls()), frames);
  std::vector<std::string> titles;
  for (const DrawnFrame& f : frames) titles.push_back(kTitles.at(f.label));
  EXPECT_EQ(block_titles(lines()), titles);
  EXPECT_EQ(count_line(lines(), " Number of   tested data =      11"), 7);
  // AzCmax is 40 more than the code.
  const std::map<int, std::vector<float>> marks = {
      {10, {150}},
      {13, {}},
      {14, {}},
      {11, {80, 110, 130, 150}},
      {12, {140, 150}},
      {16, {50, 60, 70, 90, 100, 120}},
      {15, {50, 60, 70, 80, 90, 100, 110, 120, 130, 140}},
  };
  for (const auto& [k, m] : marks) EXPECT_EQ(marked_azcmax(k), m) << "subplot " << k;
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(welldat.IWD1(i, kFlag), i == 11 ? 0 : 1) << i;
  EXPECT_EQ(welldat.RWD1(10, 10), 140.0f);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(welldat.IWD1(i, kCsize), 10 * i) << i;
}

// S1 and S2 compare each caliper with its own saturation value: equal
// passes, a caliper that is not a number passes neither.
TEST_F(TestTracksTest, SaturationOfEachCaliper) {
  struct Case {
    float c1, c2;
    bool s1, s2;
  };
  const float nan = std::nanf("");
  const Case cases[] = {{37.0f, 30.0f, true, true},  {36.99f, 29.99f, false, false}, {40.0f, 20.0f, true, false},
                        {20.0f, 31.0f, false, true}, {nan, 35.0f, false, true},       {45.0f, nan, true, false}};
  std::vector<CodedLine> window;
  for (std::size_t k = 0; k < std::size(cases); ++k)
    window.push_back(coded(60.0f + 10.0f * static_cast<float>(k), 50, 0, 0));
  prepare(window);
  wellpara.CSAT1(1) = 37.0f;
  wellpara.CSAT1(2) = 30.0f;
  std::vector<float> s1, s2;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    int i = static_cast<int>(k) + 1;
    welldat.RWD1(i, 3) = cases[k].c1;
    welldat.RWD1(i, 4) = cases[k].c2;
    if (cases[k].s1) s1.push_back(welldat.RWD1(i, 8));
    if (cases[k].s2) s2.push_back(welldat.RWD1(i, 8));
  }
  plot(1, 6, true, 351);
  EXPECT_EQ(marked_azcmax(13), s1);
  EXPECT_EQ(marked_azcmax(14), s2);
}

// Commands 365 and 366 split the window by the class of Cmin: 366 draws
// the lines whose Cmin is reduced (codes 10 to 40), 365 the others, both
// in subplot 5, whatever the data type. AzCmax is 40 more than the code.
TEST_F(TestTracksTest, CminBsTracks) {
  std::vector<CodedLine> window;
  for (int c : {10, 20, 30, 40, 50, 60, 110}) window.push_back(coded(40.0f + static_cast<float>(c), c, 1, 1));
  struct Case {
    int cmd;
    bool lrb;
    DrawnFrame frame;
    std::vector<float> marks;
  };
  const Case cases[] = {{366, true, {5, "Cmin < BS+T", true}, {50, 60, 70, 80}},
                        {365, false, {5, "Cmin > BS+T", false}, {90, 100, 150}}};
  for (const Case& c : cases) {
    prepare(window);
    plot(1, 7, c.lrb, c.cmd);
    EXPECT_EQ(drawn_frames(calls()), std::vector<DrawnFrame>{c.frame}) << c.cmd;
    EXPECT_EQ(block_titles(lines()), std::vector<std::string>{kTitles.at(c.frame.label)}) << c.cmd;
    EXPECT_EQ(retained_counts(lines()).at(kTitles.at(c.frame.label)), c.cmd == 366 ? 4 : 3) << c.cmd;
    EXPECT_EQ(marked_azcmax(5), c.marks) << c.cmd;
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(welldat.IWD1(i, kFlag), i <= 4 ? 0 : 1) << c.cmd << " " << i;
  }
}

// The example log of type 210 over the window of the example session: the
// retained count of every track agrees with a count of the window's lines
// by their codes. (The example log holds no line of the ARK codes.)
using ExampleLogTest = TestTracksTest;

TEST_F(ExampleLogTest, RetainedCountsAgreeWithTheCodes) {
  LogCall call = example_log_page();

  auto ase = [](int c) { return c == 50 || c == 60 || c == 70; };
  auto ade = [](int c) { return c == 80 || c == 90 || c == 100; };
  auto ark = [](int c) { return c == 30 || c == 40; };
  using Rule = std::function<bool(int, int, int)>;
  const std::map<std::string, Rule> rules = {
      {"ASE partial test 2 OK: DC & CSize", [&](int c, int d, int) { return d != 0 && ase(c); }},
      {"ASE global test 3 OK: DC & CSize & RB", [&](int c, int d, int r) { return d != 0 && r != 0 && ase(c); }},
      {"ASE global test 3 failed: DC & CSize & RB", [&](int c, int d, int r) { return !(d != 0 && r != 0 && ase(c)); }},
      {"Cmin = G:", [&](int c, int, int) { return ase(c); }},
      {"Cmin><G:", [&](int c, int, int) { return !ase(c); }},
      {"ADE partial test 2 OK: DC & CSize", [&](int c, int d, int) { return d != 0 && ade(c); }},
      {"ADE global test 3 OK: DC & CSize & RB", [&](int c, int d, int r) { return d != 0 && r != 0 && ade(c); }},
      {"ADE global test 3 failed: DC & CSize & RB", [&](int c, int d, int r) { return !(d != 0 && r != 0 && ade(c)); }},
      {"E+E or E+S or S+E:", [&](int c, int, int) { return ade(c); }},
      {"R+x,G+x,S+S:", [&](int c, int, int) { return !ade(c); }},
      {"ARK possible R+E or R+S:", [&](int c, int, int) { return ark(c); }},
      {"ARK < 0 test R+R,R+G,G+x,E+x,S+x:", [&](int c, int, int) { return !ark(c); }},
      {"ARK test OK (R+E or R+S) & RBCmax up/down:", [&](int c, int, int r) { return r != 1 && ark(c); }},
      {"ARK < 0 test (Csize or RBCmax) non ARK", [&](int c, int, int r) { return !(r != 1 && ark(c)); }},
      {"RB Negative test", [](int, int, int r) { return r == 0; }},
      {"RB Positive test", [](int, int, int r) { return r == 1; }},
      {"|DC| Negative test", [](int, int d, int) { return d == 0; }},
      {"|DC| Positive test", [](int, int d, int) { return d == 1; }},
  };
  std::map<std::string, int> expected;
  for (const auto& [title, rule] : rules) {
    int count = 0;
    for (int i = call.i1; i <= call.i2; ++i)
      if (rule(welldat.IWD1(i, kCsize), welldat.IWD1(i, kDc), welldat.IWD1(i, kRb))) ++count;
    expected[title] = count;
  }
  std::map<std::string, int> got;
  for (int cmd : {321, 322, 323, 324, 325, 326, 332, 334, 354}) {
    clear_output();
    log_azcm_tst_plot(kFlag, kCsize, kDc, kRb, call.i1, call.i2, call.n, call.JC, true, cmd);
    for (const auto& [title, count] : retained_counts(lines())) got[title] = count;
  }
  EXPECT_EQ(got, expected);
  EXPECT_GT(expected.at("ASE global test 3 OK: DC & CSize & RB"), 0);
  EXPECT_GT(expected.at("ADE global test 3 OK: DC & CSize & RB"), 0);
}

// Pages of test tracks in a real plot file render in Ghostscript.
class TestTracksFileTest : public TestLogPage<PlotFileTest> {};

TEST_F(TestTracksFileTest, PagesRender) {
  open_plot();
  iocom.lplotopen = true;
  std::vector<CodedLine> data;
  const int csizes[] = {10, 30, 40, 50, 60, 70, 80, 90, 100, 110};
  for (int i = 0; i < 300; ++i) {
    float az = 90.0f + 80.0f * std::sin(0.05f * static_cast<float>(i));
    data.push_back(coded(az, csizes[i % 10], (i / 3) % 2, (i / 7) % 2));
  }
  prepare(data);
  wellplot.LANDWP = false;  // the page of the plot file is portrait
  swellsubplot();
  const int cmds[] = {321, 322, 323, 324, 325, 326, 332, 334, 350, 351, 354, 365, 366};
  for (int cmd : cmds) {
    if (cmd != cmds[0]) intnewpage();
    plot(1, 300, true, cmd);
  }
  iocom.lplotopen = false;
  auto body = close_plot();
  EXPECT_EQ(count_line(body, "%%Pages:  13"), 1);
}

}  // namespace
