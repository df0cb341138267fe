#pragma once
// The report of an output file whose write failed says how many lines
// reached it.

// " NUMBER OF LINES WRITTEN =" and the whole lines the file got, or, when
// the file cannot tell (a device, a pipe), that the number is not known.
void lines_written_line(int out, long written);
