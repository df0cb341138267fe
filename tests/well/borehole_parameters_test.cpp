/*
 * Tests swellparam, which keeps the fourteen borehole fields of wellpara, through its intera code:
 * 5 and 4 reset every field to its default, 10 lists them, and several other codes run a menu that
 * reads commands 101 to 109 and 201 to 205. The fixture sets all fields away from their defaults
 * first, so that a reset or a single write shows. It then compares them, in one fixed order, with
 * kDefaults. Answers are queued with input before the call, and the printed lines are checked
 * afterwards.
 */
#include <vector>

#include "well_fixture.h"

namespace {

// The head printed each time the menu is shown; tests count it to tell how many times the menu was
// drawn.
const std::string kHead = submenu_line("swellparam ", " v2.2", "2019-07-29");

class BoreholeParametersTest : public WellTest {
 protected:
  // Every parameter away from its default.
  static void scramble() {
    Wellpara& p = wellpara;
    for (float* v : fields()) *v = 77.0f;
    p.CSAT1(2) = 78.0f;
  }
  // This order is the order of kDefaults and of the command cases below, so an index k names the
  // same field in all three.
  static std::vector<float*> fields() {
    Wellpara& p = wellpara;
    return {&p.ztop,   &p.zbot,   &p.bs,  &p.CSAT1(1), &p.CSAT1(2), &p.cdiff, &p.cbsmin,
            &p.cbsmax, &p.rbcmxthr, &p.az0, &p.azcmx0,  &p.hazi0,    &p.rb0,   &p.rbcmx0};
  }
  static std::vector<float> values() {
    std::vector<float> v;
    for (float* f : fields()) v.push_back(*f);
    return v;
  }
};

// The bit size default 25.0825 is printed rounded to three decimals, as 25.083, in the listing and
// in the menu.
const std::vector<float> kDefaults = {0.0f,  1000.0f, 25.0825f, 37.0f, 37.0f, 2.9f, -1.0f,
                                      1.0f,  10.0f,   0.0f,     0.0f,  0.0f,  0.0f, 0.0f};

// What swellparam(10) prints: one line per field, with the value right-aligned in a ten-character
// field.
const std::vector<std::string> kDefaultListing = {
    kDashRule,
    " BOREHOLE PARAMETERS:",
    kDashRule,
    " BOREHOLE GEOMETRY:",
    " Ztop             =      0.000",
    " Zbot             =   1000.000",
    " Bit Size         =     25.083",
    " C1sat            =     37.000",
    " C2sat            =     37.000",
    " Cdiff            =      2.900",
    " C-BS mini        =     -1.000",
    " C-BS maxi        =      1.000",
    " RBCmax threshold =     10.000",
    " PLOT PARAMETERS:",
    " Azimuth origin   =      0.000",
    " AzCmax origin    =      0.000",
    " HAZI origin      =      0.000",
    " RB origin        =      0.000",
    " RBCmax origin    =      0.000",
    " " + std::string(41, '-'),
};

// The opening that the menu prints before its first prompt, with each command number followed by
// the current value.
const std::vector<std::string> kDefaultMenu = {
    kAtRule,
    kHead,
    kAtDoubleRule,
    kDashRule,
    " BOREHOLE PARAMETERS               Command",
    kDashRule,
    " BOREHOLE GEOMETRY:",
    " Ztop .................................101      0.000",
    " Zbot .................................102   1000.000",
    " Bit size .............................103     25.083",
    " C1sat ................................104     37.000",
    " C2sat ................................105     37.000",
    " Cdiff ................................106      2.900",
    " C-BS mini ............................107     -1.000",
    " C-BS maxi ............................108      1.000",
    " RBCmax threshold .....................109     10.000",
    " PLOT PARAMETERS:",
    " Azimuth origin .......................201      0.000",
    " AzCmax origin ........................202      0.000",
    " HAZI origin ..........................203      0.000",
    " RB origin ............................204      0.000",
    " RBCmax origin ........................205      0.000",
    kDashRule,
    " EXIT ..................................99",
    kAtRule,
};

// Code 5 prints only the head and the note, and no listing; the listing of the new values needs a
// separate call with code 10.
TEST_F(BoreholeParametersTest, StartUpStoresTheDefaultsWithANote) {
  scramble();
  swellparam(5);
  EXPECT_EQ(values(), kDefaults);
  EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule, kHead, kAtDoubleRule, " INITIALIZING BOREHOLE PARAMETERS"}));
  clear_output();
  swellparam(10);
  EXPECT_EQ(lines(), kDefaultListing);
}

// The listing ignores both output-level switches. A value too wide for the field prints as stars
// (1.0e8), -12345.678 just fills the field, and 179.9996 rounds up to 180.000.
TEST_F(BoreholeParametersTest, ListingWhateverTheOutputLevels) {
  iocom.LWITO(1) = false;
  iocom.LWITO(2) = false;
  wellpara.ztop = 1.0e8f;
  wellpara.zbot = -12345.678f;
  wellpara.rbcmx0 = 179.9996f;
  swellparam(10);
  auto l = lines();
  ASSERT_EQ(l.size(), kDefaultListing.size());
  EXPECT_EQ(l[4], " Ztop             = **********");
  EXPECT_EQ(l[5], " Zbot             = -12345.678");
  EXPECT_EQ(l[18], " RBCmax origin    =    180.000");
}

// Code 4 both resets and opens the menu. Codes 1, 3 and -1 print nothing and change nothing. The
// single empty answer is enough to end each menu case, since every one prompts exactly once.
TEST_F(BoreholeParametersTest, WhatEachCodeDoes) {
  struct Case {
    int intera;
    bool initialises, lists, menu;
  };
  const Case cases[] = {
      {5, true, false, false},  {4, true, false, true},   {10, false, true, false}, {0, false, false, true},
      {2, false, false, true},  {12, false, false, true}, {-2, false, false, true}, {1, false, false, false},
      {3, false, false, false}, {-1, false, false, false},
  };
  for (const auto& c : cases) {
    scramble();
    clear_output();
    input("\n");
    swellparam(c.intera);
    auto l = lines();
    const std::string label = "intera " + std::to_string(c.intera);
    EXPECT_EQ(values() == kDefaults, c.initialises) << label;
    EXPECT_EQ(count_line(l, " INITIALIZING BOREHOLE PARAMETERS"), c.initialises ? 1 : 0) << label;
    EXPECT_EQ(count_line(l, " BOREHOLE PARAMETERS:"), c.lists ? 1 : 0) << label;
    EXPECT_EQ(count_line(l, " Enter command"), c.menu ? 1 : 0) << label;
    if (!c.initialises && !c.lists && !c.menu) {
      EXPECT_EQ(output(), "") << label;
    }
  }
}

// No check ties the two depths together: Ztop 1500 above Zbot 500 is kept. The codes 100, 110, 200
// and 0 change no value and only show the menu again, so the head appears seven times: at the
// start and after each of the six commands. The final empty answer leaves the menu.
TEST_F(BoreholeParametersTest, TheMenuShowsTheValuesAfterEachCommand) {
  input("101\n1500\n102\n500\n100\n110\n200\n0\n\n");
  swellparam(0);
  EXPECT_EQ(wellpara.ztop, 1500.0f);
  EXPECT_EQ(wellpara.zbot, 500.0f);
  auto l = lines();
  std::vector<std::string> first(l.begin(), l.begin() + static_cast<long>(kDefaultMenu.size()));
  EXPECT_EQ(first, kDefaultMenu);
  EXPECT_EQ(count_line(l, kHead), 7);
  EXPECT_TRUE(lines_in_order(l, {" Enter command", " Enter top depth", " New value =   1500.00    ",
                                 " Ztop .................................101   1500.000", " Enter bottom depth",
                                 " Zbot .................................102    500.000", " Enter command"}));
}

TEST_F(BoreholeParametersTest, EachCommandSetsItsOwnParameter) {
  struct Case {
    int command;
    const char* prompt;
  };
  const Case cases[] = {
      {101, " Enter top depth"},
      {102, " Enter bottom depth"},
      {103, " Enter drill bit diameter"},
      {104, " Enter C1 saturation"},
      {105, " Enter C2 saturation"},
      {106, " Enter cdiff for filtering"},
      {107, " Enter C-BS min"},
      {108, " Enter C-BS max"},
      {109, " Enter RBCmax theshold"},
      {201, " Enter Azimuth origin (deg)"},
      {202, " Enter Azimuth Cmax origin (deg)"},
      {203, " Enter HAZI origin"},
      {204, " Enter RB origin"},
      {205, " Enter RB Cmax origin"},
  };
  // wellpara_reset puts the defaults back before each case, so only field k may differ from
  // kDefaults, and a command that also wrote a neighbour would fail.
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    wellpara_reset();
    clear_output();
    input(std::to_string(cases[k].command) + "\n-7.25\n99\n");
    swellparam(2);
    std::vector<float> expected = kDefaults;
    expected[k] = -7.25f;
    EXPECT_EQ(values(), expected) << cases[k].command;
    EXPECT_EQ(count_line(lines(), cases[k].prompt), 1) << cases[k].command;
  }
}

// The prompt offers the current value as the default. The first empty answer keeps it, and the
// second empty answer leaves the menu.
TEST_F(BoreholeParametersTest, AnEmptyAnswerKeepsTheValue) {
  wellpara.bs = 21.59f;
  input("103\n\n\n");
  swellparam(0);
  EXPECT_EQ(wellpara.bs, 21.59f);
  EXPECT_TRUE(lines_in_order(lines(), {" Enter drill bit diameter", " Default =  21.5900    ",
                                       " New value =   21.5900    "}));
}

// With the second output level off, the menu body is not printed: only the head, the prompts and
// the echo of each answer remain, and the command 101 itself is echoed as an integer.
TEST_F(BoreholeParametersTest, WithoutMoreOutputOnlyTheHeadAndThePrompt) {
  iocom.LWITO(2) = false;
  input("101\n3\n99\n");
  swellparam(0);
  EXPECT_EQ(wellpara.ztop, 3.0f);
  EXPECT_EQ(lines(), (std::vector<std::string>{kAtRule, kHead, kAtDoubleRule, " Enter command",
                                               " New value =           101", " Enter top depth",
                                               " New value =   3.00000    ", kAtRule, kHead, kAtDoubleRule,
                                               " Enter command", " New value =            99"}));
}

}  // namespace
