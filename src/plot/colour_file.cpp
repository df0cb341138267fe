#include "plot/colour_file.h"

#include "console/file_open.h"
#include "console/format.h"
#include "console/iocom.h"
#include "console/listread.h"
#include "console/textlen.h"
#include "console/units.h"
#include "plot/attribute_setters.h"
#include "plot/attributes.h"

namespace {

constexpr int kColourUnit = 20;
constexpr int kMostColours = 18;
constexpr std::size_t kNameLength = 25;

void closed_line(const std::string& fname) {
  write_fmt(iocom.iustdout, "(5(1x,a))", {"Input file", trimmed(fname), "is closed"});
}

// Reads the file on the open unit; returns the iostat of the last read and
// the number of the record it read (records, not lines).
int read_records(int& record) {
  record = 1;
  int count = 0;
  int iostat = list_read(kColourUnit, {count});
  if (iostat != IOSTAT_OK) return iostat;
  scolornb(count, 1);
  const int last = plt2blk.NCOLHIGH;
  // Shared by all records: a value a record leaves out keeps the previous one.
  int index = 0;
  float red = 0.0f, green = 0.0f, blue = 0.0f;
  std::string name(kNameLength, ' ');
  for (int k = 0; k <= last; ++k) {
    ++record;
    iostat = list_read(kColourUnit, {index, red, green, blue, {name, kNameLength}});
    if (iostat != IOSTAT_OK) return iostat;
    scolorrgb(index, name, red, green, blue, 1);
  }
  return IOSTAT_OK;
}

}  // namespace

void read_colour_file(const RoutineId& id, std::string& fname) {
  opef2(fname, "color table input", kColourUnit, "old", 0);
  int record = 0;
  const int iostat = read_records(record);
  unit_close(kColourUnit);
  int out = iocom.iustdout;
  if (iostat == IOSTAT_OK) {
    submenuhead(id);
    closed_line(fname);
    write_fmt(out, "(1x,a,1x,i4,1x,a)", {"Could read up to:", kMostColours, "DATA"});
    write_fmt(out, "(1x,a,1x,i4,1x,a)", {"Actually read   :", plt2blk.NCOLHIGH, "DATA"});
    menutail();
    return;
  }
  errorhead(id);
  if (iostat < 0) write_fmt(out, "(1x,a)", {"END OF FILE REACHED UNEXPECTEDLY"});
  write_fmt(out, "(1x,a,1x,i4)", {"WHILE READING LINE NUMBER ", record});
  closed_line(fname);
  errortail00();
}
