// The curve point count: its codes, its checks against the buffer size and
// its menu.
#include "histogram/curve_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_fixture.h"
#include "support/transcript.h"

namespace {

const std::string kWarningRule = " " + std::string(50, '/');
const std::string kErrorRule = " " + std::string(50, '*');

class ScptnpTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    iocom.lpause = false;
    ptblock_clear();
  }
  void TearDown() override {
    ptblock_clear();
    ConsoleTest::TearDown();
  }
  // The output lines that are not frame rules or frame heads.
  std::vector<std::string> message_lines() const {
    std::vector<std::string> r;
    for (const std::string& line : lines())
      if (line.rfind(" ***", 0) != 0 && line.rfind(" ///", 0) != 0) r.push_back(line);
    return r;
  }
};

// The count a caller gives is stored within 1..1000, a single point and a
// count the buffer cannot hold being pointed out.
TEST_F(ScptnpTest, CallerCountIsCheckedAgainstTheBuffer) {
  struct Row {
    int np, inter, stored;
    bool warning, error;
    std::vector<std::string> messages;
  };
  const std::vector<Row> rows{
      {90, 1, 90, false, false, {}},
      {1000, 1, 1000, false, false, {}},
      {1200,
       1,
       1000,
       true,
       false,
       {" nb of points =    1200 > curve buffer size =    1000", " ===> reset nb of points =    1000",
        " ===> WILL NOT PLOT ALL THE DATA"}},
      {1, 1, 1, true, false, {" nb of points =       1", " ===> WILL PLOT ONLY ONE POINT"}},
      {1, 7, 1, false, false, {}},
      {0,
       1,
       1,
       false,
       true,
       {" nb of points np =       0", " ===> UPSTREAM PROBLEM ?", " Increment inconsistent with bounds ?",
        " ===> RESETTING np =       1"}},
      {-5,
       1,
       1,
       false,
       true,
       {" nb of points np =      -5", " ===> UPSTREAM PROBLEM ?", " Increment inconsistent with bounds ?",
        " ===> RESETTING np =       1"}},
      {2000,
       7,
       1000,
       true,
       false,
       {" nb of points =    2000 > curve buffer size =    1000", " ===> reset nb of points =    1000",
        " ===> WILL NOT PLOT ALL THE DATA"}},
      {25, 9, 25, false, false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("np " + std::to_string(r.np) + " inter " + std::to_string(r.inter));
    clear_output();
    int np = r.np;
    scptnp(np, r.inter);
    EXPECT_EQ(np, r.stored);
    EXPECT_EQ(ptblock.NPCURVE, r.stored);
    EXPECT_EQ(count_line(lines(), warning_name_line("scptnp")), r.warning ? 1 : 0);
    EXPECT_EQ(count_line(lines(), error_name_line("scptnp")), r.error ? 1 : 0);
    EXPECT_EQ(message_lines(), r.messages);
  }
}

// Code 3 checks and stores the stored count again: before any drawing it is
// 0, which gives the error frame and 1.
TEST_F(ScptnpTest, StoredCountIsCheckedToo) {
  int np = 500;
  scptnp(np, 3);
  EXPECT_EQ(np, 1);
  EXPECT_EQ(ptblock.NPCURVE, 1);
  EXPECT_EQ(count_line(lines(), error_name_line("scptnp")), 1);
  clear_output();
  ptblock.NPCURVE = 90;
  scptnp(np, 3);
  EXPECT_EQ(np, 90);
  EXPECT_TRUE(output().empty());
}

TEST_F(ScptnpTest, DefaultIsAnnounced) {
  int np = 500;
  scptnp(np, 5);
  EXPECT_EQ(np, 11);
  EXPECT_EQ(ptblock.NPCURVE, 11);
  EXPECT_EQ(lines(),
            (std::vector<std::string>{" " + std::string(50, '@'), submenu_line("scptnp", " v1.2", "2015-11-16"),
                                      " @" + std::string(49, '='), " INITIALIZING NUMBER OF POINTS TO:      11"}));
}

// Code 4 announces the default, then the menu opens; "nb of pts per curve"
// refuses counts outside 1..1000 and the menu shows the new count.
TEST_F(ScptnpTest, MenuSetsTheCount) {
  input("10\n0\n1001\n25\n\n");
  int np = 500;
  scptnp(np, 4);
  EXPECT_EQ(np, 25);
  EXPECT_EQ(ptblock.NPCURVE, 25);
  const std::string rule = " " + std::string(43, '-');
  EXPECT_TRUE(lines_in_order(
      lines(), {" INITIALIZING NUMBER OF POINTS TO:      11", submenu_line("scptnp", " v1.2", "2015-11-16"),
                " @" + std::string(49, '='), rule, " RUNNING POINT PARAMETERS:                  ", rule,
                " max nb of points ................    1000", " nb of points ..................10      11",
                " nb of segments ..................      10", rule, " EXIT ..........................99",
                " " + std::string(50, '@'), " Enter nb of pts per curve", " nb of points ..................10      25",
                " nb of segments ..................      24"}));
  EXPECT_EQ(count_line(lines(), error_name_line("inintegvindef")), 2);
}

// Code 2 starts from the stored count; codes 6 and -2 from the caller's,
// 6 without the warning on a single point.
TEST_F(ScptnpTest, MenuStartsFromTheStoredOrTheCallerCount) {
  ptblock.NPCURVE = 90;
  input("99\n");
  int np = 7;
  scptnp(np, 2);
  EXPECT_EQ(np, 90);
  EXPECT_TRUE(lines_in_order(lines(), {" nb of points ..................10      90"}));

  for (int code : {6, -2}) {
    SCOPED_TRACE(code);
    clear_output();
    input("\n");
    np = 1;
    scptnp(np, code);
    EXPECT_EQ(np, 1);
    EXPECT_EQ(count_line(lines(), warning_name_line("scptnp")), code == 6 ? 0 : 1);
  }
}

}  // namespace
