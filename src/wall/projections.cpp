// The projection routines and the records they read.
#include <cmath>
#include <limits>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "math/math.h"
#include "wall/projection.h"

Projcatype projcatype;
Axon axon;
Uaxon uaxon;
Nape nape;
Nppf nppf;
Unape unape;
Orthocom orthocom;

namespace {
const RoutineId kProjxyzn{"projxyzn            ", " 2.0", "2020-06-20"};
// The smallest depth along the view, as a share of the distance d, that
// the natural perspective projects.
constexpr float kNearestDepth = 1.0e-6f;

// The user chooses a valid projection: a type outside 1..3 cannot project.
void reset_projection() {
  int out = iocom.iustdout;
  errorhead(kProjxyzn);
  write_fmt(out, "(1x,a,1x,i3,1x,a)", {" iproj =", projcatype.type});
  write_fmt(out, "(5(1x,a))", {" NO SUCH PROJECTION AVALAIBLE "});
  write_fmt(out, "(5(1x,a))", {" WILL TRY TO RESET PROJECTION BELOW "});
  errortail00();
  int iproj = 1;
  sprojxyz(iproj, 0);
}

}  // namespace

void projection_records_clear() {
  projcatype = {};
  axon = {};
  uaxon = {};
  nape = {};
  nppf = {};
  unape = {};
  orthocom = {};
}

void projxyzn(float* x, float* y, const float* X, const float* Y, const float* Z, int n) {
  for (;;) {
    switch (projcatype.type) {
      case 1: axonon(x, y, X, Y, Z, n); return;
      case 2: natpern(x, y, X, Y, Z, n); return;
      case 3: orthoprojn(x, y, X, Y, Z, n); return;
      default: reset_projection(); break;
    }
  }
}

void axonon(float* x, float* y, const float* X, const float* Y, const float* Z, int n) {
  const Axon& a = axon;
  for (int i = 0; i < n; ++i) {
    x[i] = a.COSA(1) * X[i] + a.COSA(2) * Y[i] + a.COSA(3) * Z[i];
    y[i] = a.SINA(1) * X[i] + a.SINA(2) * Y[i] + a.SINA(3) * Z[i];
  }
}

// The factor s = 1 / (1 + q3 / d) is d over the depth of the point along
// the view direction, measured from the view point; a depth of zero or
// less (the point at or behind the eye) leaves no factor to apply. A depth
// below a millionth of d is taken as zero: its rounding cannot tell it from
// the eye, and its image would lie a million times farther out.
void natpern(float* x, float* y, const float* X, const float* Y, const float* Z, int n) {
  const float d = nppf.d;
  for (int i = 0; i < n; ++i) {
    float r[3] = {X[i] - nape.OPE(1), Y[i] - nape.OPE(2), Z[i] - nape.OPE(3)};
    float q[3];
    mnpxvp(q, nape.EP.at(1, 1), r, 3, 3);
    float depth = 1.0f + q[2] / d;  // as a share of d
    if (!(depth > kNearestDepth)) {
      x[i] = y[i] = std::numeric_limits<float>::quiet_NaN();
      continue;
    }
    float s = 1.0f / depth;
    x[i] = s * q[0];
    y[i] = s * q[1];
  }
}

// Any direction but 1 and 2 drops z.
void orthoprojn(float* x, float* y, const float* X, const float* Y, const float* Z, int n) {
  const int direction = orthocom.direction;
  for (int i = 0; i < n; ++i) {
    if (direction == 1) {
      x[i] = Y[i];
      y[i] = Z[i];
    } else if (direction == 2) {
      x[i] = X[i];
      y[i] = Z[i];
    } else {
      x[i] = X[i];
      y[i] = Y[i];
    }
  }
}

void epll132(float* M, const float* ang) {
  float c1 = std::cos(ang[0]);
  float s1 = std::sin(ang[0]);
  float c2 = std::cos(ang[1]);
  float s2 = std::sin(ang[1]);
  const float m[9] = {-s1, -s2 * c1, c2 * c1, c1, -s2 * s1, c2 * s1, 0.0f, c2, s2};
  for (int k = 0; k < 9; ++k) M[k] = m[k];
}
