#pragma once
// The lines the histogram routines write on the standard output unit: one
// blank before every item; texts as they are, integers right-aligned in 3
// columns, reals in fixed point in 12 columns with 3 decimals. Also their
// framed messages and the report of a histogram number that is not in use.
#include <string>
#include <vector>

#include "console/format.h"
#include "console/frames.h"

// One line of items.
void hst_line(const FmtItems& items);
// One blank and a rule of n dashes.
void hst_rule(int n);
// One blank, the text, one blank and a count right-aligned in 8 columns.
void hst_count_line(const std::string& label, int value);

// A whole warning or error frame of the routine: the head, the lines, the tail.
void hst_warning(const RoutineId& id, const std::vector<FmtItems>& lines);
// cause_line, from 1, names the line that states the frame's cause where
// its first line only labels a number (frame_cause).
void hst_error(const RoutineId& id, const std::vector<FmtItems>& lines, std::size_t cause_line = 0);

// The order in which a routine lists the histogram number, the number in use
// and the maximum number when it refuses a number.
enum class HstNumberLines {
  Store,   // maximum, in use, number (filling, completing, extent)
  Setter,  // number, in use, maximum
  Label,   // in use, maximum, number
};

// The error frame head and the lines of a histogram number outside
// 1..NBHST0, the range line last; the caller closes the frame.
void hst_bad_number_head(const RoutineId& id, int nb, HstNumberLines order);
// Whether nb is refused: when it is not in use, the whole error frame closed
// by the line `closing`.
bool hst_number_refused(const RoutineId& id, int nb, HstNumberLines order, const std::string& closing);
// Whether the routine can go on with a histogram: a number not in use is
// reported in an error frame and replaced by NBHST0, the last histogram in
// use (written back); with no histogram in use the frame ends "==> EXITING
// WITHOUT ACTION" and false is returned.
bool hst_number_reset(const RoutineId& id, int& nb, HstNumberLines order);
