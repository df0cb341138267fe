// What the borehole plot menus share: the data status in their menus, the
// frame of a menu entered without usable data, the change of page
// orientation and the stamps at the top of their pages.
#include <span>
#include <string>
#include <vector>

#include "console/format.h"
#include "console/frames.h"
#include "console/iocom.h"
#include "console/prompts.h"
#include "plot/attribute_setters.h"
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
