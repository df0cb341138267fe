// What the borehole plot menus share: the data status in their menus, the
// frame of a menu entered without usable data, the change of page
// orientation, the check of the page against it and the stamps at the top
// of their pages.
#include <span>
#include <string>
#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "plot/attribute_setters.h"
#include "plot/plot_file.h"
#include "runinfo/data_status.h"
#include "runinfo/plot_stamps.h"
#include "well/log_layout.h"
#include "well/well.h"
#include "well/welldat.h"

void show_well_data_status(int ilist) {
  const Welldat& w = welldat;
  dat1astatus1("WELL", w.TYPWDNAM(w.ITYPWD), w.IDTYPWD(w.ITYPWD), w.FILEWD, w.TITLEWD, w.NWD, MXWDLINES,
               std::span<const std::string>(w.NAMVAR.data(), MXWDVARS), w.NVARWD, MXWDVARS,
               std::span<const int>(w.JCOL.data(), MXWDVARS),
               std::span<const std::string>(w.NAMCOL.data(), MXWDCOLS), w.NCOLWD, MXWDCOLS, ilist, 1);
}

void report_plotting_disabled(const RoutineId& id) {
  auto line = [](const char* text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); };
  errorhead(id);
  if (welldat.IDTYPWD(welldat.ITYPWD) == 0) {
    line("NO DATA !");
    line("===> NEED INPUT DATA FIRST");
  } else {
    line("INCORRECT DATA TYPE");
    line("===> NEED CORRECT INPUT DATA");
  }
  line("===> PLOTTING DISABLED");
  errortail00();
}

void choose_page_orientation(const std::string& prompt) {
  const std::string rule(43, '-');
  for (const std::string& text :
       {rule, std::string("N.B. Exchanging Landscape for Portrait "), std::string("     will reset all subplots scaling"), rule})
    write_fmt(iocom.iustdout, "(5(1x,a))", {text});
  int ierr;
  bool before = wellplot.LANDWP;
  inlogicdef(wellplot.LANDWP, prompt, before, ierr);
  if (wellplot.LANDWP != before) swellsubplot();
}

// Part of the drawing would fall off the paper. The page comes from the
// settings file or the user's choice at the opening, and 11 may have
// turned the layout since. The warning only informs: it does not wait.
void warn_page_orientation(const RoutineId& id) {
  const bool landscape = wellplot.LANDWP;
  if (page_is_landscape() == landscape) return;
  const std::string layout = landscape ? "LANDSCAPE" : "PORTRAIT";
  const std::string page = landscape ? "PORTRAIT" : "LANDSCAPE";
  auto line = [](const std::string& text) { write_fmt(iocom.iustdout, "(5(1x,a))", {text}); };
  warninghead(id);
  line("PLOT LAYOUT IS " + layout + ", PAGE IS " + page);
  line("==> PART OF THE PLOT FALLS OFF THE PAGE");
  line("==> FOR A " + layout + " PAGE: CLOSE THE FILE (20),");
  line("    AT THE NEXT PLOT ANSWER n TO");
  line(std::string("    \"Use default settings\" AND CHOOSE ") + (landscape ? "3" : "1"));
  line("==> OR SWITCH THE LAYOUT TO " + page + " (11)");
  warningtail_nowait();
}

void draw_page_stamps(const std::vector<std::string>& parameter_lines) {
  const Welldat& w = welldat;
  bool landscape = wellplot.LANDWP;
  float top = landscape ? 20.0f : 29.0f;
  int align = -2;
  stextalign(align, 1);
  cmplotruninfo2(landscape ? 15.0f : 10.5f, top);
  align = -1;
  stextalign(align, 1);
  cmplotdatainfo0("WELL", w.TYPWDNAM(w.ITYPWD), w.FILEWD, w.TITLEWD, w.NWD, landscape ? 3.0f : 2.0f, top);
  align = -3;
  stextalign(align, 1);
  for (std::size_t k = 0; k < parameter_lines.size(); ++k) {
    cmplotcharinfo2(parameter_lines[k], static_cast<int>(k + 1), landscape ? 27.0f : 19.0f, top);
  }
}
