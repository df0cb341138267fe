// The check of a plot page against the layout the plot menus draw.
#include <string>
#include <vector>

#include "plot/postscript.h"
#include "support/transcript.h"
#include "well_layout_fixture.h"

namespace {

class PageOrientationTest : public WellLayoutTest {
 protected:
  void SetUp() override {
    WellLayoutTest::SetUp();
    psparams_90_clear();
    iocom.lpause = false;
  }
  void TearDown() override {
    psparams_90_clear();
    WellLayoutTest::TearDown();
  }
};

const RoutineId kMenu{"statplot   ", " 8.1", "2019-07-29"};

// The frame of a layout that does not fit the page: its orientation, the
// page's, and the format that fits the layout.
std::vector<std::string> mismatch_frame(const std::string& layout, const std::string& page,
                                        const std::string& format) {
  return {
      warning_name_line("statplot   "),
      " ///                  WARNING                   ///",
      " " + std::string(50, '/'),
      " PLOT LAYOUT IS " + layout + ", PAGE IS " + page,
      " ==> PART OF THE PLOT FALLS OFF THE PAGE",
      " ==> FOR A " + layout + " PAGE: CLOSE THE FILE (20),",
      "     AT THE NEXT PLOT ANSWER n TO",
      "     \"Use default settings\" AND CHOOSE " + format,
      " ==> OR SWITCH THE LAYOUT TO " + page + " (11)",
      " " + std::string(50, '/'),
  };
}

// Every page format under each layout: a US Letter page counts by its
// orientation as the A4 one does.
TEST_F(PageOrientationTest, WarnsWhenTheLayoutLiesOtherwiseThanThePage) {
  const std::vector<std::string> landscape_on_portrait = mismatch_frame("LANDSCAPE", "PORTRAIT", "3");
  const std::vector<std::string> portrait_on_landscape = mismatch_frame("PORTRAIT", "LANDSCAPE", "1");
  struct Case {
    bool landscape_layout;
    int format;
    const std::vector<std::string>* frame;  // nullptr: no warning
  };
  const Case cases[] = {
      {true, 1, &landscape_on_portrait}, {true, 2, &landscape_on_portrait}, {true, 3, nullptr},
      {true, 4, nullptr},                {false, 1, nullptr},               {false, 2, nullptr},
      {false, 3, &portrait_on_landscape}, {false, 4, &portrait_on_landscape},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.landscape_layout ? "landscape layout, format " : "portrait layout, format ") +
                 std::to_string(c.format));
    clear_output();
    wellplot.LANDWP = c.landscape_layout;
    psparams_90.IPAGESIZE = c.format;
    warn_page_orientation(kMenu);
    if (c.frame) {
      EXPECT_TRUE(lines_in_order(lines(), *c.frame));
      EXPECT_EQ(count_line(lines(), (*c.frame)[3]), 1);
    } else {
      EXPECT_EQ(output(), "");
    }
  }
}

}  // namespace
