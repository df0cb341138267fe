#pragma once
// Numbers as text to splice into labels, menu lines and plot file lines:
// text(1:nchar) holds the number without blanks around it. A number that
// needs more than maxchar characters gives an error frame and a row of '9'.
#include <string>

// An integer in decimal; text is set to maxchar characters.
void intg2char(std::string& text, int& nchar, int maxchar, int ival);
// A real in fixed point with ndec decimals in the narrowest width it needs,
// fewer decimals when maxchar is too small; text is set to maxchar characters.
void real2charf1(std::string& text, int& nchar, int ndec, int maxchar, float x);
// The fixed-point writer behind real2charf1: x in a field of m characters
// with n decimals; an invalid pair fills text with 'X'. text keeps its length.
void careafmpn(std::string& text, int m, int n, float x);

// Convenience: the first nchar characters that intg2char and real2charf1 give.
std::string intg2str(int ival, int maxchar);
std::string real2str(float x, int ndec, int maxchar);

// A float that truncates into the 32-bit range; the range is open at the
// top because 2^31 itself does not fit.
bool truncates_to_int(float v);
// The integer part of v (truncated toward zero) for a number text; a value
// beyond the 32-bit range gives the nearest end of the range, NaN gives 0.
int integer_part(float v);
