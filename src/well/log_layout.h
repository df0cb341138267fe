#pragma once
// The log plot layout: the page settings of the borehole plots (the record
// wellplot), the placement of subplots 1 to 37 on the page, the 15 axes the
// log plots draw with, and the "MULTIPLE PLOTS LAYOUT" menu.
//
// Subplot 1 is the full page of the perspective wall plots (0.8 cm per user
// unit, origin on the vertical centre line 3.5 cm below the top edge);
// subplots 2 to 22 and 29 to 37 are the depth-log track boxes of several
// alternative arrangements (window x 0 to 50, y 1000 to 0: depth grows
// downward); subplots 23 to 28 are six 6 by 6 cm statistics boxes (window 0
// to 1). Subplots 38 to 40 are left as the plot library sets them.
#include <string>
#include <vector>

#include "console/farray.h"
#include "console/frames.h"

// The page settings of the borehole plots; one instance for the whole run.
struct Wellplot {
  bool LANDWP = false;       // true: A4 landscape, 30 by 21 cm; false: A4 portrait, 21 by 30 cm
  FArray<int, 1, 2> JCLRWP{};  // colour index of the curves of calipers C1 and C2
};

extern Wellplot wellplot;

// Back to the state before start-up: portrait flag false, colours 0.
void wellplot_clear();

// Places subplots 1 to 37 for the page orientation in LANDWP and gives each
// its user-to-centimetre mapping, silently; any scaling set by hand is
// replaced. Subplot 28 is current on return.
void swellsubplot();

// The log plot layout settings. intera 4 and 5 set the defaults (landscape,
// colours 2 and 4), lay out the subplots and store the 15 log axes (with 4
// each axis setting opens its dialogue); any other even value runs the
// layout menu until 99; any other odd value does nothing.
void swellplot(int intera);

// The text pictures of the subplot arrangements (layout menu command 50);
// the statistics picture follows the orientation in force.
void show_subplot_layout();

// --- What the plot menus share ------------------------------------------------

// The error frame of menu id entered without a usable data type: no data,
// or data of a type it cannot plot; "===> PLOTTING DISABLED".
void report_plotting_disabled(const RoutineId& id);

// Command 11 of the plot menus: a note that the subplots are laid out
// again, then the landscape question (prompt); an answer that changes the
// orientation lays out every subplot for it (swellsubplot).
void choose_page_orientation(const std::string& prompt);
// A page command of plot menu id that draws its page: a warning frame that
// does not wait, when the layout it draws lies otherwise than the page of
// the file (a landscape layout on a portrait page, or the reverse), saying
// how to get the matching page.
void warn_page_orientation(const RoutineId& id);
// The stamps at the top of a plot page, 1 cm below its top edge: the run
// stamp centred (alignment -2), the data stamp of the loaded well data at
// the left (-1) and the parameter lines ending at the right (-3), one
// below the other. The text alignment is left at -3.
void draw_page_stamps(const std::vector<std::string>& parameter_lines);
