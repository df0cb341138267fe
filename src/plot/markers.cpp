// Marker symbols, built in device units around each converted centre so
// that a marker keeps its shape and size whatever the subplot's scales.
#include <cmath>
#include <cstdlib>

#include "math/math.h"
#include "plot/attributes.h"
#include "plot/device.h"
#include "plot/drawing.h"
#include "plot/plot.h"

namespace {

// One straight piece of a marker: from offset (x0, y0) to (x1, y1).
struct Segment {
  float x0, y0, x1, y1;
};

// A marker as offsets from its centre, device units: an outline path
// (filled for a negative code when fill_honoured), then its segments, each
// drawn as its own path of two points.
struct MarkerShape {
  int npath = 0;
  float px[20] = {};
  float py[20] = {};
  bool fill_honoured = false;
  int nseg = 0;
  Segment seg[5] = {};

  void add_segment(float x0, float y0, float x1, float y1) { seg[nseg++] = {x0, y0, x1, y1}; }
  // Points at angles start + (j - 1) step, j = 1..m, on the circle of radius r.
  void ring(int m, float r, float start, float step) {
    npath = m;
    fill_honoured = true;
    for (int j = 0; j < m; ++j) {
      float a = start + static_cast<float>(j) * step;
      px[j] = r * std::cos(a);
      py[j] = r * std::sin(a);
    }
  }
  // The circle of 20 points, the last on the first.
  void circle(float r) { ring(20, r, 0.0f, rad(18.947369f)); }
};

MarkerShape marker_shape(long k, float r) {
  MarkerShape s;
  const float s3 = 0.8660254f * r;
  const float h = 0.5f * r;
  if (k >= 3 && k <= 9) {
    s.ring(static_cast<int>(k) + 1, r, rad(90.0f), rad(360.0f / static_cast<float>(k)));
    return s;
  }
  switch (k) {
    case 10:
      s.add_segment(0.0f, 0.0f, 0.0f, 0.0f);
      break;
    case 11:
      s.add_segment(-r, 0.0f, r, 0.0f);
      break;
    case 12:
      s.add_segment(0.0f, -r, 0.0f, r);
      break;
    case 13:
      s.add_segment(-r, 0.0f, r, 0.0f);
      s.add_segment(0.0f, -r, 0.0f, r);
      break;
    case 14: {
      float d = 0.70710677f * r;
      s.add_segment(d, d, -d, -d);
      s.add_segment(-d, d, d, -d);
      break;
    }
    case 15:
      s.add_segment(s3, h, -s3, -h);
      s.add_segment(0.0f, r, 0.0f, -r);
      s.add_segment(-s3, h, s3, -h);
      break;
    case 16:
      s.add_segment(0.0f, 0.0f, s3, -h);
      s.add_segment(0.0f, 0.0f, 0.0f, r);
      s.add_segment(0.0f, 0.0f, -s3, -h);
      break;
    case 17: {
      float c54 = r * std::cos(rad(54.0f));
      float s54 = r * std::sin(rad(54.0f));
      float c18 = r * std::cos(rad(18.0f));
      float s18 = r * std::sin(rad(18.0f));
      s.add_segment(0.0f, 0.0f, c54, -s54);
      s.add_segment(0.0f, 0.0f, c18, s18);
      s.add_segment(0.0f, 0.0f, 0.0f, r);
      s.add_segment(0.0f, 0.0f, -c18, s18);
      s.add_segment(0.0f, 0.0f, -c54, -s54);
      break;
    }
    case 20:
      s.circle(r);
      s.add_segment(0.0f, 0.0f, 0.0f, 0.0f);
      break;
    case 21:
      s.circle(r);
      s.add_segment(-r, 0.0f, r, 0.0f);
      break;
    case 22:
      s.circle(r);
      s.add_segment(0.0f, -r, 0.0f, r);
      break;
    case 23:
      s.circle(r);
      s.add_segment(0.0f, -r, 0.0f, r);
      s.add_segment(-r, 0.0f, r, 0.0f);
      break;
    case 40: {
      float d = r / 1.4142135f;
      s.npath = 5;
      s.fill_honoured = true;
      const float x[5] = {d, -d, -d, d, d};
      const float y[5] = {d, d, -d, -d, d};
      for (int j = 0; j < 5; ++j) {
        s.px[j] = x[j];
        s.py[j] = y[j];
      }
      break;
    }
    default:
      s.circle(r);
      break;
  }
  return s;
}

}  // namespace

// Codes 0 to 2 and every code without a shape of its own draw the circle;
// the dot, bars, crosses, stars and spokes (10 to 17) are never filled;
// the circles with a dot or bars (20 to 23) fill only the circle, which is
// drawn first.
void ussymbol(const float* x, const float* y, int n) {
  if (n < 1) return;
  DrawingScope drawing;
  float size = 0.0f;
  lengthcm2de(size, plt2blk.SSYMB);
  float r = 0.5f * size;
  long code = plt2blk.ITYPSYMB;
  MarkerShape shape = marker_shape(std::labs(code), r);
  bool filled = code < 0 && shape.fill_honoured;
  float* xbuf = pltbuff1.XDEVBUFF.data();
  float* ybuf = pltbuff1.YDEVBUFF.data();
  for (int i = 0; i < n; ++i) {
    float xu = x[i];
    float yu = y[i];
    float xc = 0.0f;
    float yc = 0.0f;
    us2de(&xc, &yc, &xu, &yu, 1);
    if (shape.npath > 0) {
      for (int j = 0; j < shape.npath; ++j) {
        xbuf[j] = xc + shape.px[j];
        ybuf[j] = yc + shape.py[j];
      }
      if (filled) depolygon(xbuf, ybuf, shape.npath);
      else deline(xbuf, ybuf, shape.npath);
    }
    for (int j = 0; j < shape.nseg; ++j) {
      const Segment& g = shape.seg[j];
      xbuf[0] = xc + g.x0;
      ybuf[0] = yc + g.y0;
      xbuf[1] = xc + g.x1;
      ybuf[1] = yc + g.y1;
      deline(xbuf, ybuf, 2);
    }
  }
}
