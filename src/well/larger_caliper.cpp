// The larger caliper of every data line and what follows from it, shared
// by the depth-log and the statistics menus, which keep the results in
// work columns of their own.
#include <cmath>
#include <string>

#include "console/textlen.h"
#include "well/well.h"
#include "well/welldat.h"

// Every line 1..NWD: the caliper that holds Cmax (C1 on a tie; C2 when
// either caliper is not a number), and the azimuth and bearing of that
// caliper, stored as they come, without reduction.
void derive_cmax_lines(const CmaxColumns& out) {
  Welldat& w = welldat;
  const int jc1 = w.JCOL(w.IVC1);
  const int jc2 = w.JCOL(w.IVC2);
  const int nwd = w.NWD;
  for (int i = 1; i <= nwd; ++i) {
    const float c1 = w.RWD1(i, jc1);
    const float c2 = w.RWD1(i, jc2);
    const int k = c1 >= c2 ? 1 : 2;
    if (out.icmax != 0) w.IWD1(i, out.icmax) = k;
    if (out.jdc != 0) w.RWD1(i, out.jdc) = std::abs(c1 - c2);
    if (out.jazcmax != 0) {
      float p1az = w.RWD1(i, w.JCOL(w.IVP1AZ));
      w.RWD1(i, out.jazcmax) = k == 1 ? p1az : 90.0f + p1az;
    }
    if (out.jrbcmax != 0) {
      float rb = w.RWD1(i, w.JCOL(w.IVRB));
      w.RWD1(i, out.jrbcmax) = k == 1 ? rb : 90.0f + rb;
    }
  }
}

int extend_type_with_azcmax(const std::string& colname) {
  Welldat& w = welldat;
  const int from = w.IDTYPWD(w.ITYPWD);
  if (from != 100 && from != 200) return 0;
  const int to = from + 10;
  int id = to;
  wdtype(id, 11);
  if (id != to) return 0;
  const int jaz = w.JCOL(w.IVAZCMAX);
  w.NAMCOL(jaz) = padded(colname, 16);
  return jaz;
}
