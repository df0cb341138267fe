// The extraction files of commands 333 and 335: the lines of the depth
// window that pass the global ASE or ADE test, with the parameters that
// selected them, as a column data file that the selected-data logs and
// the column reader read back.
#include <span>
#include <string>

#include "columns/columns.h"
#include "console/file_open.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/textlen.h"
#include "console/units.h"
#include "runinfo/run_stamp.h"
#include "testlog/testlog.h"
#include "well/welldat.h"
#include "well/wellpara.h"

namespace {

const RoutineId kBeginexfileId{"beginexfile", " 1.0", "2018-12-12"};

constexpr int kExtractionUnit = 55;
constexpr std::size_t kTitleLength = 50;

void rule(int unit) { write_fmt(unit, "(1x,a)", {std::string(43, '-')}); }

// The unit's file is written after its last line: the user is told which.
void already_open(int unit, std::string& name) {
  int length = 0;
  path2basename(length, name, unit_name(unit));
  int out = iocom.iustdout;
  submenuhead(kBeginexfileId);
  write_fmt(out, "(1x,a)", {"output file status:"});
  write_fmt(out, "(1x,a,1x,a)", {"file name:", name});
  write_fmt(out, "(1x,a,1x,i6)", {"unit     :", unit});
  write_fmt(out, "(1x,a)", {"is already opened"});
  write_fmt(out, "(1x,a)", {"==>  data will be appended to it"});
  menutail();
}

// The nine borehole parameters that select the lines, in their stored order.
void borehole_parameters(int unit) {
  const Wellpara& p = wellpara;
  const struct {
    const char* label;
    float value;
  } lines[] = {
      {"Ztop             =", p.ztop},   {"Zbot             =", p.zbot},     {"Bit Size         =", p.bs},
      {"C1sat            =", p.CSAT1(1)}, {"C2sat            =", p.CSAT1(2)}, {"Cdiff            =", p.cdiff},
      {"C-BS mini        =", p.cbsmin}, {"C-BS maxi        =", p.cbsmax},   {"RBCmax threshold =", p.rbcmxthr},
  };
  for (const auto& line : lines) write_fmt(unit, "(1x,a,1x,f10.3)", {line.label, line.value});
}

// A user who left the writer's menu without writing: the file keeps its
// header alone and is closed, so that no later output lands in it.
void close_abandoned(int unit) {
  std::string name = unit_name(unit);
  unit_close(unit);
  write_fmt(iocom.iustdout, "(4(1x,a))", {"OUTPUT FILE", name, "CLOSED WITHOUT DATA"});
}

}  // namespace

void beginexfile(int unit, std::string& name, const std::string& label) {
  if (unit_connected(unit)) {
    already_open(unit, name);
  } else {
    opef2(name, label, unit, "new", 0);
  }
  rule(unit);
  writeruninfo2(unit);
  rule(unit);
  write_fmt(unit, "(1x,a)", {trimmed(label)});
  rule(unit);
  write_fmt(unit, "(1x,a)", {"BOREHOLE GEOMETRY PARAMETERS"});
  rule(unit);
  borehole_parameters(unit);
}

// The file and the title of its rows are named after the data file, whose
// name loses its blanks around it; the writer closes the file after it.
void write_extraction(const ExtractionFamily& family, int iflag, int i1, int i2) {
  Welldat& w = welldat;
  const std::string data_file = trimmed(w.FILEWD);
  w.FILEOUTWD = padded_whole(data_file + family.file_suffix, w.FILEOUTWD.size());
  beginexfile(kExtractionUnit, w.FILEOUTWD, padded(family.header_label, kTitleLength));
  const std::string title = padded(data_file + family.title_suffix, kTitleLength);
  int ifmtouta = 1, ihdtouta = 3, ioca = 3;
  writextreal1(ifmtouta, ihdtouta, ioca, kExtractionUnit, w.FILEOUTWD, w.FILEWD, title, "WELL", w.TYPWDNAM(w.ITYPWD),
               w.IDTYPWD(w.ITYPWD), i1, i2, std::span<const int>(w.IWD1.at(1, iflag), MXWDLINES), 1,
               ColumnArray(w.RWD1), w.NWD, std::span<const std::string>(w.NAMVAR.data(), MXWDVARS),
               std::span<const int>(w.JCOL.data(), MXWDVARS), w.NVARWD, 0);
  if (unit_connected(kExtractionUnit)) close_abandoned(kExtractionUnit);
}
