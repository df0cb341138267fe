#include <string>
#include <vector>

#include "console/iocom.h"
#include "console/units.h"
#include "well/log_layout.h"

namespace {

const std::string kRule(43, '-');

void line(const std::string& text) { unit_write_line(iocom.iustdout, " " + text); }

// A rule, the caption, a rule.
void caption(const std::vector<const char*>& texts) {
  line(kRule);
  for (const char* text : texts) line(text);
  line(kRule);
}

// One arrangement of log boxes drawn in text: the page edge, the edge of the
// plot area (none for the full page), the walls of the boxes above and below
// the lines that number them, then the same edges closing the picture.
struct LogPicture {
  const char* caption;
  const char* page_edge;
  const char* area_edge;
  const char* walls;
  int walls_above;
  std::vector<const char*> numbers;
  int walls_below;
};

const char* const kPage31 = "+-----------------------------+";
const char* const kArea31 = "|  -------------------------  |";
const char* const kPage32 = "+------------------------------+";
const char* const kArea32 = "|  --------------------------  |";

const LogPicture kLogPictures[] = {
    {" Full page for perspectives", kPage31, nullptr, "|                             |", 5,
     {"|              (1)            |"}, 5},
    {" Single box for log", kPage31, kArea31, "|  |                       |  |", 4,
     {"|  |            2          |  |"}, 4},
    {" 6 boxes for logs", kPage31, kArea31, "|  |   |   |   |   |   |   |  |", 4,
     {"|  | 3 | 4 | 5 | 6 | 7 | 8 |  |"}, 4},
    {" 12 boxes for logs: box 9 larger", kPage32, kArea32, "|  |  | | | | | | | | | | | |  |", 3,
     {"|  |  |1|1|1|1|1|1|1|1|1|1|2|  |", "|  |9 |0|1|2|3|4|5|6|7|8|9|0|  |"}, 4},
    {" 11 boxes for logs: boxes 9, 21, 22 larger", kPage32, kArea32, "|  |  |  |  | | | | | | | | |  |", 3,
     {"|  |  |2 |2 |1|1|1|1|1|1|1|2|  |", "|  |9 |1 |2 |3|4|5|6|7|8|9|0|  |"}, 4},
    {" 8 boxes for logs: boxes 29, 30, 31, 32 larger", kPage31, kArea31, "|  |   |   |   |   | | | | |  |", 3,
     {"|  | 2 | 3 | 3 | 3 |3|3|3|3|  |", "|  | 9 | 0 | 1 | 2 |3|4|5|6|  |"}, 4},
    {" 5 boxes for logs: large 37", kPage31, kArea31, "|  |   |   |   |       | | |  |", 3,
     {"|  | 2 | 3 | 3 |   3   |3|3|  |", "|  | 9 | 0 | 1 |   7   |5|6|  |"}, 4},
};

void draw(const LogPicture& p) {
  caption({p.caption});
  line(p.page_edge);
  if (p.area_edge) line(p.area_edge);
  for (int i = 0; i < p.walls_above; ++i) line(p.walls);
  for (const char* numbers : p.numbers) line(numbers);
  for (int i = 0; i < p.walls_below; ++i) line(p.walls);
  if (p.area_edge) line(p.area_edge);
  line(p.page_edge);
}

// The statistics boxes of one orientation: a row of boxes for each of its
// number lines, inside the page edge.
struct StatPicture {
  const char* page_edge;
  const char* box_edge;
  const char* walls;
  std::vector<const char*> numbers;
};

const StatPicture kLandscapeStats{kPage31, "|  -------  -------  -------  |", "|  |     |  |     |  |     |  |",
                                  {"|  | 25  |  | 24  |  | 23  |  |", "|  | 28  |  | 27  |  | 26  |  |"}};
const StatPicture kPortraitStats{"+--------------------+", "|  -------  -------  |", "|  |     |  |     |  |",
                                 {"|  | 25  |  | 28  |  |", "|  | 24  |  | 27  |  |", "|  | 23  |  | 26  |  |"}};

void draw(const StatPicture& p) {
  line(p.page_edge);
  for (const char* numbers : p.numbers) {
    line(p.box_edge);
    line(p.walls);
    line(numbers);
    line(p.walls);
    line(p.box_edge);
  }
  line(p.page_edge);
}

}  // namespace

// Shows in text how the subplots are arranged on the page: a legend, the
// seven arrangements of log boxes, and the statistics boxes of the
// orientation in force.
void show_subplot_layout() {
  caption({"  n  : fixed box size, origin at lower left", " (n) : fixed scale,    origin at center"});
  for (const LogPicture& p : kLogPictures) draw(p);
  caption({" 6 boxes for stats", " fixed box size, origin at lower left"});
  draw(wellplot.LANDWP ? kLandscapeStats : kPortraitStats);
  line(kRule);
}
