#include <span>
#include <string>

#include "columns/columns.h"
#include "console/textlen.h"
#include "depthlog/depthlog.h"
#include "well/welldat.h"

// The name offered is the data file name with ".all.out.txt" added; the
// writer's menu lets the user change it, the layout and the header.
void write_full_output() {
  Welldat& w = welldat;
  w.FILEOUTWD = padded_whole(trimmed(w.FILEWD) + ".all.out.txt", 80);
  int ifmtouta = 1, ihdtouta = 2, ioca = 1;
  writereal6(ifmtouta, ihdtouta, ioca, 55, w.FILEOUTWD, w.FILEWD, w.TITLEWD, "WELL", w.TYPWDNAM(w.ITYPWD),
             w.IDTYPWD(w.ITYPWD), ColumnArray(w.RWD1), w.NWD,
             std::span<const std::string>(w.NAMVAR.data(), MXWDVARS), std::span<const int>(w.JCOL.data(), MXWDVARS),
             w.NVARWD, 0);
}
