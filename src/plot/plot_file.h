#pragma once
// The one plot file of the program: opened, paged and closed only here.
// Whether it is open is the flag lplotopen of the console record.
#include <string>

// Opens the plot file, unless one is open (then a warning and nothing
// else). The page format dialogue and the file name question (even imode;
// an odd imode opens fname without asking) come from the device; fname
// receives the base name of the file opened. imode 2 or 3 brings the
// stored subplot mappings and plot attributes into the new file, any other
// value sets them to their defaults. A file that cannot be opened leaves
// the plot file closed.
void plinit(std::string& fname, int imode);
// Asks whether to start a new page, to close the file and open a new one
// ("Next_plot" offered as its name), or to draw over the current page.
void newpage();
// Closes the plot file after the user's Return, unless none is open (then
// a warning).
void plend();

// The plot menus tell the orientation of their layout before they open or
// page the plot file: an opening without valid page settings then takes
// Landscape A4 for a landscape layout and Portrait A4 for a portrait one.
// The PostScript writer keeps it in its record.
void tell_layout_orientation(bool landscape);
// Whether the page of the plot file opened last is landscape.
bool page_is_landscape();
// The width and height of that page in device points, as the drawing
// sees it (a landscape page is the wide one); 0 and 0 before any opening.
void page_size(float& width, float& height);
