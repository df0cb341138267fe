// Polylines and polygons through the plot buffer, and the chunk copier.
#include <string>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "plot/device.h"
#include "plot/drawing.h"
#include "plot/plot.h"

namespace {

const RoutineId kBuffer2{"buffer2             ", " 2.4", "2019-10-02"};
const RoutineId kUspolygon{"uspolygon           ", " 3.2", "2019-10-01"};

using Conversion = void (*)(float*, float*, const float*, const float*, int);
using DeviceDrawing = void (*)(float*, float*, int);

void announce_polygon_cut(int n) {
  warninghead(kUspolygon);
  write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {"Polygone vertices =", n});
  write_fmt(iocom.iustdout, "(1x,a,1x,i6)", {"Plot buffer size  =", kPlotBufferPoints});
  write_fmt(iocom.iustdout, "(1x,a)", {"==> Decomposing in smaller polygons"});
  warningtail00();
}

// Copies chunk after chunk into the plot buffer, converts it in place to
// device units and draws it. A polygon cut in pieces is announced after
// every piece but the last.
void draw_in_chunks(const float* x, const float* y, int n, Conversion convert, DeviceDrawing draw,
                    bool announce_cuts) {
  DrawingScope drawing;
  float* xbuf = pltbuff1.XDEVBUFF.data();
  float* ybuf = pltbuff1.YDEVBUFF.data();
  int is = 1;
  do {
    int nb = 0;
    buffer2(xbuf, ybuf, kPlotBufferPoints, nb, x, y, n, is);
    // nb stays 0 only when buffer2 refused the start index, so nothing is drawn.
    if (nb == 0) return;
    // The conversion works in place: the buffer is both its source and its destination.
    convert(xbuf, ybuf, xbuf, ybuf, nb);
    draw(xbuf, ybuf, nb);
    // The loop ends once is reaches n, the last chunk having ended on point n.
    if (announce_cuts && n > is) announce_polygon_cut(n);
  } while (n > is);
}

}  // namespace

void usline(const float* x, const float* y, int n) { draw_in_chunks(x, y, n, us2de, deline, false); }

void cmline(const float* x, const float* y, int n) { draw_in_chunks(x, y, n, cm2de, deline, false); }

// Each chunk is drawn as a polygon of its own.
void uspolygon(const float* x, const float* y, int n) { draw_in_chunks(x, y, n, us2de, depolygon, true); }

// Takes its arguments and does nothing.
void slinestyle(int, int) {}

// Copies points is through is+nbmax-1 (counted from 1, cut off at nx) into the buffers and leaves
// is on the last point copied, so the next chunk repeats it and the pieces join; with nx=10 and
// nbmax=4, is goes 1, 4, 7, 10.
void buffer2(float* xbuf, float* ybuf, int nbmax, int& nb, const float* x, const float* y, int nx, int& is) {
  // A start past the end, as with nx of 0, gives an error frame and leaves nb untouched.
  if (is > nx) {
    errorhead(kBuffer2);
    write_fmt(iocom.iustdout, "(2(1x,a,1x,i6))", {"is =", is, "> nx =", nx});
    write_fmt(iocom.iustdout, "(1x,a)", {"attempt to read past array"});
    errortail00();
    return;
  }
  int last = is + nbmax - 1;
  nb = nbmax;
  if (last > nx) {
    last = nx;
    nb = nx - is + 1;
  }
  for (int i = 0; i < nb; ++i) {
    xbuf[i] = x[is - 1 + i];
    ybuf[i] = y[is - 1 + i];
  }
  is = last;
}
