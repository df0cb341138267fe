#pragma once
// The status of a data set held in memory, on the standard output unit: its
// type, counts, input file and title and, by the listing type, a table of
// its variables with their array columns and a table of all array columns.
#include <span>
#include <string>

// Listing types: 0 basic rows, 1 with the variable table, 2 with the array
// column table, 3 with both.
//
// Interaction codes: 0 and 1 check ilist (a value outside 0..3 is reported
// and replaced by the listing type of the last call), 2 and 3 take the
// listing type of the last call, 4 and 5 reset it to 0 with a note and show
// nothing, any other value shows ilist as passed. An even code then offers
// a menu to change the listing type and show the status again. ilist
// returns the listing type used, which the next call with 2 or 3 takes.
//
// NAMVAR and JCOL hold mxvar entries, NAMCOL1 mxcol; ncol is not read. A
// variable beyond mxvar has no row, and one whose column lies outside
// 1..mxcol shows the column number with a blank name.
void dat1astatus1(const std::string& label, const std::string& typname, int typid, const std::string& filename,
                  const std::string& title, int ndata, int mxdata, std::span<const std::string> NAMVAR, int nvar,
                  int mxvar, std::span<const int> JCOL, std::span<const std::string> NAMCOL1, int ncol, int mxcol,
                  int& ilist, int inter);

// The listing type kept from one call to the next.
struct Dat1astatusMemory {
  int saved_ilist = 0;
};
extern Dat1astatusMemory dat1astatus_memory;
// Back to the state at program start.
void dat1astatus_clear();
