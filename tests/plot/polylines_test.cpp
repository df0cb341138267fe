// Polylines and polygons through the 501-point plot buffer, and the chunk
// copier.
#include <algorithm>
#include <cmath>

#include "plot/drawing.h"
#include "support/drawing_fixture.h"
#include "support/plot_file_fixture.h"
#include "support/transcript.h"

namespace {

// Points 1..n with x = index and y = minus the index, so that every copied
// point tells where it came from.
struct Points {
  std::vector<float> x;
  std::vector<float> y;
  // Point k (1-based) gets x = k and y = -k. For example, the 501st point is (501, -501).
  explicit Points(int n) : x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n)) {
    for (int i = 0; i < n; ++i) {
      x[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
      y[static_cast<std::size_t>(i)] = -static_cast<float>(i + 1);
    }
  }
};

using Buffer2Test = ConsoleTest;

// A chunk copy: source size, start, and the count and start after it.
struct ChunkCase {
  int nx;
  int is;
  int nb;
  int is_after;
};

// buffer2 copies at most the buffer size of 501 points from source point is onward and sets nb to
// the count. It leaves is on the last point copied, so the next call starts on that same point.
// For example, nx 1002 with is 1001 copies points 1001 and 1002, giving nb 2 and is 1002. A single
// point gives nb 1 and leaves is where it was.
TEST_F(Buffer2Test, CopiesTheNextChunkAndEndsOnItsLastPoint) {
  const ChunkCase cases[] = {
      {1, 1, 1, 1},         {501, 1, 501, 501},   {502, 1, 501, 501},  {502, 501, 2, 502},
      {1001, 1, 501, 501},  {1001, 501, 501, 1001}, {1002, 1001, 2, 1002}, {7, 7, 1, 7},
  };
  for (const ChunkCase& c : cases) {
    Points source(c.nx);
    std::vector<float> xbuf(501, 0.0f), ybuf(501, 0.0f);
    // nb starts at -1 so that a call which never sets it is noticed.
    int nb = -1;
    int is = c.is;
    buffer2(xbuf.data(), ybuf.data(), 501, nb, source.x.data(), source.y.data(), c.nx, is);
    SCOPED_TRACE("nx " + std::to_string(c.nx) + " is " + std::to_string(c.is));
    EXPECT_EQ(nb, c.nb);
    EXPECT_EQ(is, c.is_after);
    EXPECT_EQ(xbuf[0], static_cast<float>(c.is));
    // The last copied value equals is_after, which ties the returned start to the data actually
    // copied.
    EXPECT_EQ(xbuf[static_cast<std::size_t>(c.nb - 1)], static_cast<float>(c.is_after));
    EXPECT_EQ(ybuf[static_cast<std::size_t>(c.nb - 1)], -static_cast<float>(c.is_after));
    // Slots past the copied count stay at their zero fill.
    if (c.nb < 501) {
      EXPECT_EQ(xbuf[static_cast<std::size_t>(c.nb)], 0.0f);
    }
  }
  EXPECT_TRUE(output().empty());
}

// A start past the end is refused, whether nx is 0 and is 1 or nx is 5 and is 7. nb, is and the
// buffer keep their earlier values, and only the copier's error frame is printed.
TEST_F(Buffer2Test, StartBeyondTheSourceIsRefusedAndNothingIsCopied) {
  const int starts[][2] = {{0, 1}, {5, 7}};  // nx, is
  for (const auto& s : starts) {
    clear_output();
    // With nx 0 a one-point source still provides valid pointers, although nothing may be read
    // from it.
    Points source(s[0] > 0 ? s[0] : 1);
    float xbuf[3] = {9.0f, 9.0f, 9.0f};
    float ybuf[3] = {9.0f, 9.0f, 9.0f};
    int nb = -1;
    int is = s[1];
    buffer2(xbuf, ybuf, 3, nb, source.x.data(), source.y.data(), s[0], is);
    EXPECT_EQ(nb, -1);
    EXPECT_EQ(is, s[1]);
    EXPECT_EQ(xbuf[0], 9.0f);
    std::string first = s[0] == 0 ? " is =      1 > nx =      0" : " is =      7 > nx =      5";
    EXPECT_TRUE(lines_in_order(lines(), {error_name_line("buffer2      "), first, " attempt to read past array"}));
  }
}

using PolylinesTest = DrawingTest;

// The device points of source points first..last, converted as the
// drawing converts them.
void expect_chunk(const DeviceCall& call, const Points& source, int first, int last) {
  // Each expected point goes through us2de on its own, so the expected values follow the same
  // float steps as the drawing and can be compared exactly.
  ASSERT_EQ(call.x.size(), static_cast<std::size_t>(last - first + 1));
  for (int i = first; i <= last; ++i) {
    float xd = 0.0f, yd = 0.0f;
    us2de(&xd, &yd, &source.x[static_cast<std::size_t>(i - 1)], &source.y[static_cast<std::size_t>(i - 1)], 1);
    EXPECT_EQ(call.x[static_cast<std::size_t>(i - first)], xd) << "point " << i;
    EXPECT_EQ(call.y[static_cast<std::size_t>(i - first)], yd) << "point " << i;
  }
}

// A count and the chunks (first and last source point) it is drawn in.
struct ChunkingCase {
  int n;
  std::vector<std::pair<int, int>> chunks;
};

// Chunks after the first restart on the previous chunk's last point, so the drawn pieces join. For
// example, 1002 points go out as 1–501, 501–1001 and 1001–1002, while 501 points fit in one chunk.
TEST_F(PolylinesTest, LinesAndPolygonsGoOutInChunksThatShareAPoint) {
  const ChunkingCase cases[] = {
      {1, {{1, 1}}},
      {2, {{1, 2}}},
      {501, {{1, 501}}},
      {502, {{1, 501}, {501, 502}}},
      {1001, {{1, 501}, {501, 1001}}},
      {1002, {{1, 501}, {501, 1001}, {1001, 1002}}},
  };
  for (const ChunkingCase& c : cases) {
    SCOPED_TRACE("n " + std::to_string(c.n));
    Points source(c.n);
    // The copy checks that drawing leaves the caller's arrays unchanged.
    Points copy = source;
    device.calls.clear();
    usline(source.x.data(), source.y.data(), c.n);
    uspolygon(source.x.data(), source.y.data(), c.n);
    std::size_t k = c.chunks.size();
    // All line chunks come before all polygon chunks because usline runs to completion first.
    ASSERT_EQ(calls().size(), 2 * k);
    for (std::size_t j = 0; j < k; ++j) {
      EXPECT_EQ(calls()[j].op, DeviceCall::Op::Line);
      EXPECT_EQ(calls()[k + j].op, DeviceCall::Op::Polygon);
      expect_chunk(calls()[j], source, c.chunks[j].first, c.chunks[j].second);
      expect_chunk(calls()[k + j], source, c.chunks[j].first, c.chunks[j].second);
    }
    EXPECT_EQ(source.x, copy.x);
    EXPECT_EQ(source.y, copy.y);
  }
}

// cmline scales centimetres by 28.35 whatever the subplot's user mapping is, so (1, 1) becomes
// (28.35, 28.35) and (2, 0) becomes (56.7, 0).
TEST_F(PolylinesTest, CentimetreLineUsesTheCentimetreMappingInEverySubplot) {
  select_subplot_with_default_mapping(7);
  float x[2] = {1.0f, 2.0f};
  float y[2] = {1.0f, 0.0f};
  cmline(x, y, 2);
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0].op, DeviceCall::Op::Line);
  EXPECT_EQ(calls()[0].x, (std::vector<float>{28.35f, 56.7f}));
  EXPECT_EQ(calls()[0].y, (std::vector<float>{28.35f, 0.0f}));
}

// The warning follows every polygon piece except the last, so 501 vertices give 0 warnings, 502
// give 1 and 1002 give 2. A long line is cut without any message.
TEST_F(PolylinesTest, PolygonCutIsAnnouncedAfterEveryPieceButTheLast) {
  const std::string name = " ///          subroutine uspolygon              ///";
  const int counts[][2] = {{501, 0}, {502, 1}, {1002, 2}};  // vertices, warnings
  for (const auto& c : counts) {
    clear_output();
    Points source(c[0]);
    uspolygon(source.x.data(), source.y.data(), c[0]);
    EXPECT_EQ(count_line(lines(), name), c[1]) << c[0];
    EXPECT_EQ(count_line(lines(), " ==> Decomposing in smaller polygons"), c[1]) << c[0];
  }
  EXPECT_TRUE(lines_in_order(lines(), {name, " Polygone vertices =   1002", " Plot buffer size  =    501",
                                       " ==> Decomposing in smaller polygons"}));
  Points source(502);
  clear_output();
  usline(source.x.data(), source.y.data(), 502);
  EXPECT_TRUE(output().empty());
}

// A count of 0 or less reaches the copier as is 1 > nx. This gives one copier error per call, no
// drawing and no warning.
TEST_F(PolylinesTest, NoPointsGiveTheCopierErrorAndNothingDrawn) {
  float x[1] = {1.0f};
  usline(x, x, 0);
  cmline(x, x, 0);
  uspolygon(x, x, -3);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(count_line(lines(), error_name_line("buffer2      ")), 3);
  EXPECT_EQ(count_line(lines(), " is =      1 > nx =      0"), 2);
  EXPECT_EQ(count_line(lines(), " is =      1 > nx =     -3"), 1);
  EXPECT_EQ(output().find("WARNING"), std::string::npos);
}

// For the codes tried, slinestyle makes no device call and prints nothing.
TEST_F(PolylinesTest, LineStyleDoesNothing) {
  slinestyle(3, 0);
  slinestyle(-1, 7);
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(output().empty());
}

// The same chunks in a real plot file.
using PolylinesFileTest = PlotFileTest;

TEST_F(PolylinesFileTest, LongLineAndPolygonInThePlotFile) {
  open_plot();
  iocom.lplotopen = true;
  int k = 1;
  ssubplot(k, 1);
  float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 5);
  std::vector<float> x(502), y(502);
  for (int i = 0; i < 502; ++i) {
    x[static_cast<std::size_t>(i)] = -9.0f + 0.03f * static_cast<float>(i);
    y[static_cast<std::size_t>(i)] = 5.0f * std::sin(0.05f * static_cast<float>(i));
  }
  usline(x.data(), y.data(), 502);
  plt2blk.ICOLFILL = 5;
  uspolygon(x.data(), y.data(), 502);
  iocom.lplotopen = false;
  std::vector<std::string> body = close_plot_body();
  // Each of the two figures is cut into the chunks 1–501 and 501–502. That gives 4 paths, each
  // stroked. Only the 2 polygon chunks are closed and filled with colour 5, which is 0 100 100
  // scaled to 0.000 1.000 1.000.
  EXPECT_EQ(count_line(body, "newpath"), 4);
  EXPECT_EQ(count_line(body, "stroke"), 4);
  EXPECT_EQ(count_line(body, "closepath gsave"), 2);
  EXPECT_EQ(count_line(body, " 0.000  1.000  1.000 setrgbcolor fill grestore"), 2);
  long segments = std::count_if(body.begin(), body.end(), [](const std::string& l) {
    return l.size() > 7 && l.compare(l.size() - 7, 7, " lineto") == 0;
  });
  // A chunk of k points has k − 1 lineto lines: 500 + 1 per figure, for two figures.
  EXPECT_EQ(segments, 2 * (500 + 1));
}

}  // namespace
