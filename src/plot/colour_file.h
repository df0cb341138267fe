#pragma once
// Reading a colour table file into the colour table.
#include <string>

#include "console/frames.h"

// Asks for the name of a colour table file (fname is the default and
// receives the base name of the file opened), opens it on the colour unit
// and reads it: the highest colour index in use, then one record per
// colour with its index, red, green and blue percentages and name. Reports
// the outcome in the frames of the colour table (id); a read error or a
// file that ends early keeps what was read before.
void read_colour_file(const RoutineId& id, std::string& fname);
