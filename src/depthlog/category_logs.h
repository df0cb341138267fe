#pragma once
// What the classification logs share beyond the category track: the size
// class of a C-size code, the sorting of the window's lines into the
// category column, the categories of a log's table and its framed tracks.
#include <vector>

#include "console/frames.h"
#include "depthlog/depthlog.h"

// The two labels of one category of a log's table.
struct CategoryLabels {
  const char* short_label;
  const char* long_label;
};

// The size class of a C-size code: 1 restricted (10 to 40), 2 close to
// gauge (50 to 70), 3 enlarged (80 to 100), 0 any other code.
int size_class(int c);

// The category code a log gives a line of C-size code c, DC flag d and
// RB flag r; 0 when no rule reaches the line.
using CategoryRule = int (*)(int c, int d, int r);

// Writes into category column icat of lines i1..i2 the code the rule
// gives each line; a line no rule reaches keeps what its column held.
void classify_lines(CategoryRule rule, int icat, int icsize, int idc, int irb, int i1, int i2);

// The category of the given code, its labels blank-padded to their fields,
// the short label also naming the track of subplot isub with side code iside.
Category table_category(const CategoryLabels& labels, int code, int isub, int iside);

// One framed track per category, in order, each marking the lines of
// i1..i1+n-1 whose column icat holds its code; a track whose window has no
// scale is skipped with a warning frame of routine id.
void framed_category_tracks(const RoutineId& id, const std::vector<Category>& tracks, int icat, int i1, int n);
