// Opening, paging and closing the PostScript plot file, the page-format
// settings file, and the stroke and colour lines of the page body.
#include <filesystem>
#include <string>

#include "console/file_open.h"
#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/lines_written.h"
#include "console/listread.h"
#include "console/prompts.h"
#include "console/restrict_warning.h"
#include "console/stop.h"
#include "console/textlen.h"
#include "console/units.h"
#include "plot/attributes.h"
#include "plot/plot_file.h"
#include "plot/postscript.h"

Psparams90 psparams_90;

namespace {

const RoutineId kIntplinit{"intplinit  ", " 9.1", "2024-05-29"};
const RoutineId kIntplend{"intplend   ", "10.0", "2024-05-28"};

const std::string kRule43 = std::string(43, '-');

// The page formats: name, width and height in points.
void fill_page_formats() {
  struct Format {
    const char* name;
    int width;
    int height;
  };
  const Format formats[4] = {
      {"Portrait A4", 595, 842},
      {"Portrait US Letter", 612, 792},
      {"Landscape A4", 595, 842},
      {"Landscape US Letter", 612, 792},
  };
  for (int i = 1; i <= 4; ++i) {
    const Format& f = formats[i - 1];
    psparams_90.NAMSIZE(i) = padded(f.name, 20);
    psparams_90.ISIZEMIN(i) = f.width;
    psparams_90.ISIZEMAX(i) = f.height;
  }
}

void fill_fonts() {
  const char* names[16] = {
      "/Helvetica",    "/Helvetica-Bold",   "/Helvetica-Oblique", "/Helvetica-BoldOblique",
      "/Times-Roman",  "/Times-Bold",       "/Times-Italic",      "/Times-BoldItalic",
      "/Courier",      "/Courier-Bold",     "/Courier-Oblique",   "/Courier-BoldOblique",
      "/Symbol",       "/Symbol-Bold",      "/Symbol-Oblique",    "/Symbol-BoldOblique",
  };
  for (int i = 1; i <= 16; ++i) psparams_90.FONTS(i) = padded(names[i - 1], 22);
}

// Console lines: each item after one blank.
void say(const std::string& text) { unit_write_line(iocom.iustdout, " " + text); }

// A device, a pipe, a socket or a folder in the settings file's place (a
// link to /dev/zero, say) is a bad settings file: it is neither read,
// which might never end, nor written.
bool settings_file_is_not_regular() {
  std::error_code ec;
  const auto status = std::filesystem::status(kPageSettingsFile, ec);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// The page format kept from the last run. valid is false when the file is
// missing, is not a regular file, cannot be read (its first line longer than
// kMaxLineBytes, say), holds no integer at its beginning or one outside
// 1..4; the format is then the A4 page of the layout's orientation, so
// that a first run with every default fits its pages on the paper.
struct PageSettings {
  int format = 1;
  bool valid = false;
};

PageSettings read_page_settings() {
  const PageSettings layout_page{psparams_90.LLANDLAYOUT ? 3 : 1, false};
  if (settings_file_is_not_regular()) return layout_page;
  std::string name = kPageSettingsFile;
  int ierr = 0;
  opef1(name, "plot init", psparams_90.IUPLOT, "old", "read", 7, -1, ierr);
  if (ierr != 0) return layout_page;
  int format = 0;
  int iostat = list_read(psparams_90.IUPLOT, {format});
  unit_close(psparams_90.IUPLOT);
  if (iostat != IOSTAT_OK || format < 1 || format > 4) return layout_page;
  return {format, true};
}

// The box that introduces the plot library, then the format in force.
void show_library_and_format(int format) {
  const char* box[] = {
      "@                                                @",
      "@     PLOTTING LIBRARY  -  POSTSCRIPT DEVICE     @",
      "@          Version 10.2  on  2024-05-29          @",
      "@             Origins and credits :              @",
      "@  device-independent plotting for the analyses  @",
      "@            of borehole caliper logs            @",
      "@                                                @",
  };
  for (const char* row : box) say(row);
  say(std::string(50, '='));
  say(kRule43);
  say("             Default Settings:");
  say(kRule43);
  say("Orientation and size = " + psparams_90.NAMSIZE(format));
  say(kRule43);
}

int ask_page_format(int format) {
  say(kRule43);
  say("        Updating Default Settings:");
  say(kRule43);
  say("Page orientation and size ....... Command");
  for (int i = 1; i <= 4; ++i)
    write_fmt(iocom.iustdout, "(1x,a20,1x,18('.'),1x,i1)", {psparams_90.NAMSIZE(i), i});
  int ierr = 0;
  inintegvindef(format, "command", format, 1, 4, ierr);
  return format;
}

// Writes the format into the settings file for the next opening and the
// next run; a file that cannot be written, or one that is not a regular
// file, leaves the format for this opening only, which does not make the
// run a failure.
void rewrite_page_settings(int format) {
  std::string name = kPageSettingsFile;
  say(kRule43);
  say("updating or creating " + name);
  int ierr = 1;
  if (!settings_file_is_not_regular()) opef1(name, "plot init", psparams_90.IUPLOT, "unknown", "write", 7, 0, ierr);
  if (ierr == 0) {
    unit_holds_preferences(psparams_90.IUPLOT);
    // GCC 12 wrongly warns of an overlap here (see console/restrict_warning.h).
    BEGIN_NO_WRONG_RESTRICT_WARNING
    write_fmt(psparams_90.IUPLOT, "(1x,i2,1x,a)", {format, "'" + trimmed(psparams_90.NAMSIZE(format)) + "'"});
    END_NO_WRONG_RESTRICT_WARNING
    write_fmt(psparams_90.IUPLOT, "(1x,a)", {" "});
    if (unit_close(psparams_90.IUPLOT) != IOSTAT_OK) ierr = 1;
  }
  if (ierr == 0) {
    say(name + " updated or created");
  } else {
    say("Could not update or create " + name);
    say("=> altered defaults are not saved for next run");
    say("=> Proceeding");
  }
  say(kRule43);
}

void write_header(int format) {
  int u = psparams_90.IUPLOT;
  unit_write_line(u, "%!");
  unit_write_line(u, "% Initialize coordinate system and scales");
  unit_write_line(u, "%%Pages: (atend)");
  write_fmt(u, "(a,4(1x,i4))", {"%%BoundingBox:", 0, 0, psparams_90.ISIZEMIN(format), psparams_90.ISIZEMAX(format)});
  if (is_landscape_format(format))
    write_fmt(u, "(2(i4,1x),a)", {psparams_90.ISIZEMIN(format), 0, "translate 90 rotate"});
  psrgbcolor(-1);
  unit_write_line(u, "% Ready to go");
  write_fmt(u, "(a,4(1x,i4))", {"%%Page:", 1, 1});
}

// The colour line of colour index i: its components as fractions.
std::string colour_line(int i) {
  return fmt("(3(f6.3,1x),a)",
             {plt2blk.RED(i) / 100.0f, plt2blk.GREEN(i) / 100.0f, plt2blk.BLUE(i) / 100.0f, "setrgbcolor"});
}

// The colour line that psrgbcolor(kind) writes, or "" when none is due;
// the colour becomes the last colour sent.
std::string due_colour_line(int kind) {
  if (!plt2blk.LCOLOR) return "";
  int index = 0;
  switch (kind) {
    case -1:
      index = 1;
      break;
    case 0:
      return colour_line(plt2blk.ICOLLAST);
    case 1:
      index = plt2blk.ICOLLINE;
      break;
    case 2:
      index = plt2blk.ICOLFILL;
      break;
    case 3:
      index = plt2blk.ICOLTEXT;
      break;
    default:
      return "";
  }
  if (kind != -1 && index == plt2blk.ICOLLAST) return "";
  plt2blk.ICOLLAST = index;
  return colour_line(index);
}

}  // namespace

void psparams_90_clear() { psparams_90 = Psparams90{}; }

void tell_layout_orientation(bool landscape) { psparams_90.LLANDLAYOUT = landscape; }

bool page_is_landscape() { return is_landscape_format(psparams_90.IPAGESIZE); }

void page_size(float& width, float& height) {
  const int format = psparams_90.IPAGESIZE;
  width = height = 0.0f;
  if (format < 1 || format > 4) return;
  const auto narrow = static_cast<float>(psparams_90.ISIZEMIN(format));
  const auto wide = static_cast<float>(psparams_90.ISIZEMAX(format));
  width = page_is_landscape() ? wide : narrow;
  height = page_is_landscape() ? narrow : wide;
}

// Asks for the page format and the file name, opens the plot file and
// writes its header and the first page's header.
void PostScriptDevice::open(std::string& fname, int imode, int& ierr) {
  psparams_90.IUPLOT = kPlotUnit;
  fill_page_formats();
  PageSettings settings = read_page_settings();
  int format = settings.format;
  submenuhead(kIntplinit);
  if (iocom.LWITO(2)) show_library_and_format(format);
  bool keep = true;
  int ierr_prompt = 0;
  inlogicdef(keep, "Use default settings", true, ierr_prompt);
  if (!keep) {
    format = ask_page_format(format);
    settings.valid = false;
  }
  if (!settings.valid) rewrite_page_settings(format);
  psparams_90.IPAGESIZE = format;

  int ierr_open = 0;
  opef1(fname, "PostScript plot", psparams_90.IUPLOT, "unknown", "write", imode % 2 == 0 ? 0 : 1, 1, ierr_open);
  if (ierr_open != 0) {
    // The user chose to go on without a plot file: nothing is written and
    // the caller leaves the plot file marked closed.
    say(kRule43);
    say("Could not open the PostScript plot file");
    say("=> no plot file is open, nothing will be drawn");
    say(kRule43);
    ierr = 1;
    return;
  }
  ierr = 0;
  psparams_90.IPAGE = 1;
  psparams_90.LPATHOPEN = false;
  psparams_90.path_lines.clear();
  fill_fonts();
  write_header(format);
}

// Ends the page and starts the next one, carrying the graphics state over.
void PostScriptDevice::new_page() {
  int u = psparams_90.IUPLOT;
  psstrokepath();
  unit_write_line(u, "gsave showpage");
  unit_write_line(u, "%%End Page");
  unit_write_line(u, "grestore");
  psparams_90.IPAGE += 1;
  write_fmt(u, "(a,2(1x,i3))", {"%%Page:", psparams_90.IPAGE, psparams_90.IPAGE});
}

// Waits for Return, then writes the last page and the trailer and closes
// the plot file. The wait is a pause: when the keyboard input has ended it
// goes on as if Return had been pressed, so that a run ending there still
// leaves a finished file.
void PostScriptDevice::close() {
  int u = psparams_90.IUPLOT;
  submenuhead(kIntplend);
  if (iocom.LWITO(2)) say("Ready to close the PostScript plot file");
  std::string answer(1, ' ');
  int ierr = 0;
  try {
    inchar1(answer, "CR = Return to close the PostScript file", ierr);
  } catch (const RunStop&) {
  }
  psstrokepath();
  unit_write_line(u, "showpage");
  unit_write_line(u, "%%End Page");
  unit_write_line(u, "%%Trailer");
  write_fmt(u, "(a,1x,i3)", {"%%Pages:", psparams_90.IPAGE});
  unit_write_line(u, "%%EOF");
  std::string name = unit_name(u);
  bool sound = unit_flush(u) == IOSTAT_OK;
  long written = unit_lines_written(u);
  if (unit_close(u) != IOSTAT_OK) sound = false;
  if (!sound) {
    // A full disk or a file size limit: the file lacks its end, which the
    // user must know.
    menutail();
    warninghead(kIntplend);
    say("WRITE FAILED");
    say("PostScript plot file: " + name);
    lines_written_line(iocom.iustdout, written);
    say("==> THE PLOT FILE IS INCOMPLETE");
    warningtail00();
    return;
  }
  say("The PostScript plot file is closed");
  menutail();
}

// A path takes the line colour that holds when it is stroked.
void psstrokepath() {
  if (!psparams_90.LPATHOPEN) return;
  std::string& path = psparams_90.path_lines;
  std::string colour = due_colour_line(1);
  if (!colour.empty()) path += colour + '\n';
  path += "stroke";
  unit_write_line(psparams_90.IUPLOT, path);
  path.clear();
  psparams_90.LPATHOPEN = false;
}

// Colour indices are compared, not colour values: a colour whose index
// equals the last one sent is not written again.
void psrgbcolor(int kind) {
  std::string colour = due_colour_line(kind);
  if (!colour.empty()) unit_write_line(psparams_90.IUPLOT, colour);
}
