#pragma once
// Data types: the rows of a type table that the caller owns, each a name
// and an identifier at an index 0..ntype, row 0 standing for no type.
#include <span>
#include <string>

// Lists one type on the unit at a detail level, smaller being more
// detailed: 1 in a menu frame with a heading of the qualifier and the label,
// 2 (and below 1) between rules with the heading, 3 the same without the
// closing rule, 4 without the heading, 5 name, identifier, index and the
// highest index, 6 without the highest index, 7 the name only, 8 and above
// nothing.
void typestatus1(const std::string& qualifier, const std::string& label, const std::string& typname, int typid,
                 int typindex, int maxindex, int unit, int level);

// Checks a type identifier against the table (NAMETYPE and IDTYPE hold the
// rows 0..ntype, each name lname characters): one that is not there is
// reported and replaced by row 0. An even inter then runs the selection
// menu, whose commands are the identifiers, until 99; ishead 1 opens each
// pass with the menu frame head. Returns the selected row's index and
// identifier.
void typeselect1(int& typindex, int& typid, const std::string& label, std::span<const std::string> NAMETYPE,
                 std::span<const int> IDTYPE, int ntype, int lname, int ishead, int inter);
