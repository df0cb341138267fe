// The category track: its frame, the lines it picks into the work columns,
// its console block and its markers, framed and in a shared frame.
#include <string>
#include <vector>

#include "category_page_fixture.h"
#include "plot/attribute_setters.h"

namespace {

const RoutineId kCallerId{"caller", "", ""};

class CategoryTrackTest : public CategoryPage<DrawingTest> {
 protected:
  void prepare(const std::vector<CodedLine>& lines) {
    CategoryPage<DrawingTest>::prepare(lines);
    float size = 0.3f;
    ssymbolsize(size, 1);
  }
  // The centres of the markers inside subplot k, in its user units.
  std::vector<std::pair<float, float>> marked(int k) const {
    std::vector<std::pair<float, float>> r;
    for (const DrawnMarker& m : markers_inside(drawn_markers(calls()), k)) r.push_back({user_x(m.xc(), k), user_y(m.yc(), k)});
    return r;
  }
};

Category category(int isub, int iside, const std::string& shrt, const std::string& lng, int code) {
  return {isub, iside, padded(shrt, 3), padded(shrt, 3), padded(lng, 45), code};
}

// The console block of a category; the counts as laid out in 6 columns.
std::vector<std::string> block(const std::string& shrt, const std::string& lng, const std::string& tested,
                               const std::string& retained) {
  return {kRule43,
          " " + padded(shrt, 3),
          " " + padded(lng, 45),
          " Number of   tested data =  " + tested,
          " Number of retained data =  " + retained,
          kRule43};
}

void expect_points(const std::vector<std::pair<float, float>>& got, const std::vector<std::pair<float, float>>& expected,
                   const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_NEAR(got[k].first, expected[k].first, 0.5f) << what << " #" << k;
    EXPECT_NEAR(got[k].second, expected[k].second, 0.005f) << what << " #" << k;
  }
}

// Window lines 2..6 of seven; the key column 1 holds the codes.
const std::vector<CodedLine> kLines = {
    {10, {20}}, {30, {10}}, {50, {20}}, {70, {10}}, {90, {10}}, {110, {30}}, {130, {10}},
};

// A framed track picks its lines in line order, packs them from row i1,
// reports them and marks them in its frame; a second category overwrites
// the rows it picks and leaves those beyond them.
TEST_F(CategoryTrackTest, FramedTracksPickReportAndMark) {
  prepare(kLines);
  for (int i = 1; i <= 7; ++i) welldat.RWD1(i, 10) = welldat.RWD1(i, 11) = -1.0f;
  Category first = category(13, 4, "R", "Isotropic restriction", 10);
  ASSERT_TRUE(frame_category_track(kCallerId, first));
  mark_category(first, 1, 2, 5);
  EXPECT_EQ(lines(), block("R", "Isotropic restriction", "     5", "     3"));
  EXPECT_EQ(current_subplot(), 13);
  EXPECT_EQ(axisblk7b.WALAB(14), padded("R", 30));
  EXPECT_EQ(axisblk7a.IBXAXIS, 14);
  EXPECT_EQ(axisblk7a.IBYAXIS, 1);
  expect_points(marked(13), {{30, 100.1f}, {70, 100.3f}, {90, 100.4f}}, "first");
  const float x1[] = {-1, 30, 70, 90, -1, -1, -1};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(welldat.RWD1(i, 10), x1[i - 1]) << i;
  EXPECT_FLOAT_EQ(welldat.RWD1(2, 11), 100.1f);
  EXPECT_FLOAT_EQ(welldat.RWD1(4, 11), 100.4f);

  restart();
  Category second = category(14, 2, "G", "Isotropic close to Gauge", 20);
  ASSERT_TRUE(frame_category_track(kCallerId, second));
  mark_category(second, 1, 2, 5);
  EXPECT_EQ(lines(), block("G", "Isotropic close to Gauge", "     5", "     1"));
  EXPECT_EQ(std::vector<int>({axisblk7a.IBBORDER(1), axisblk7a.IBBORDER(2)}), std::vector<int>({0, 1}));
  expect_points(marked(14), {{50, 100.2f}}, "second");
  EXPECT_TRUE(marked(13).empty());
  const float x2[] = {-1, 50, 70, 90, -1, -1, -1};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(welldat.RWD1(i, 10), x2[i - 1]) << i;
}

// A category that no line carries keeps its frame and its block, with 0
// retained, and draws no marker; an empty window tests nothing.
TEST_F(CategoryTrackTest, EmptyCategoryAndEmptyWindow) {
  struct Case {
    int code, i1, n;
    const char *tested, *retained;
  };
  const Case cases[] = {{70, 1, 7, "     7", "     0"}, {10, 3, 0, "     0", "     0"}, {30, 6, 1, "     1", "     1"}};
  for (const Case& c : cases) {
    prepare(kLines);
    clear_output();
    Category cat = category(15, 4, "ADE", "Double elongation & Cmax >< Top Hole", c.code);
    ASSERT_TRUE(frame_category_track(kCallerId, cat));
    EXPECT_FALSE(calls().empty()) << c.code;
    mark_category(cat, 1, c.i1, c.n);
    EXPECT_EQ(lines(), block("ADE", "Double elongation & Cmax >< Top Hole", c.tested, c.retained)) << c.code;
    EXPECT_EQ(marked(15).size(), std::string(c.retained) == "     1" ? 1u : 0u) << c.code;
  }
}

// Without a frame of its own, a category sets its own marker attributes
// just before its markers, and nothing when it has none.
TEST_F(CategoryTrackTest, OwnMarkersInASharedFrame) {
  prepare(kLines);
  slogbox(37, 14, 1, 0, "Azimuth [180]");
  restart();
  const CategoryMarkers own{4, 13, 0.45f};
  mark_category(category(37, 4, "X", "none", 70), 1, 1, 7, &own);
  EXPECT_EQ(plt2blk.ICOLLINE, 1);
  EXPECT_EQ(plt2blk.ITYPSYMB, 1);
  EXPECT_EQ(plt2blk.SSYMB, 0.3f);
  EXPECT_TRUE(calls().empty());

  mark_category(category(37, 4, "G", "Isotropic close to Gauge", 20), 1, 1, 7, &own);
  EXPECT_EQ(plt2blk.ICOLLINE, 4);
  EXPECT_EQ(plt2blk.ITYPSYMB, 13);
  EXPECT_EQ(plt2blk.SSYMB, 0.45f);
  auto markers = drawn_markers(calls());
  ASSERT_EQ(markers.size(), 2u);
  for (const DrawnMarker& m : markers) {
    EXPECT_EQ(m.colour, 4);
    EXPECT_EQ(m.paths, 2);  // the two bars of the + cross
    EXPECT_NEAR(m.width(), 0.45f * 28.35f, 0.01f);
  }
  EXPECT_NEAR(user_x(markers[0].xc(), 37), 10.0f, 0.01f);
  EXPECT_NEAR(user_x(markers[1].xc(), 37), 50.0f, 0.01f);
  EXPECT_NEAR(user_y(markers[1].yc(), 37), 100.2f, 0.001f);
}

// A window without width or height skips the track before its frame.
TEST_F(CategoryTrackTest, WindowWithoutScaleSkipsTheTrack) {
  prepare(kLines);
  set_bounds(14, 30.0f, 30.0f);
  restart();
  EXPECT_FALSE(frame_category_track(kCallerId, category(16, 4, "AK", "Anisotropic deformation & Cmax // Top Hole", 40)));
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(lines_in_order(lines(), {warning_name_line("caller"), " TRACK WINDOW WITHOUT WIDTH OR HEIGHT",
                                       " Anisotropic deformation & Cmax // Top Hole", " => SKIPPING TRACK", kSlashRule}))
      << output();
}

}  // namespace
