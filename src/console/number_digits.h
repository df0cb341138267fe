#pragma once
// The digits that the number edits of the formatter are built from, made
// with std::to_chars and written as std::to_chars writes: into [first,
// last), returning the end of the text, or nullptr when the room is too
// small. They are the exact decimal expansion of the double, rounded ties
// to even: the same text as a C fixed-point ("%#.*f") or exponent ("%.*e")
// conversion of it.

// The room that the digits of a float magnitude take besides d decimals:
// 39 digits before the point at the most, the point, an exponent.
constexpr int kDigitsBesidesDecimals = 48;

// A magnitude in fixed point with d decimals, the point always written
// ("12." for d = 0): 0.125 with d = 2 gives "0.12".
char* fixed_digits(char* first, char* last, double magnitude, int d);
// A magnitude as one digit, a point and d more digits (no point for d = 0),
// then "e", the exponent's sign and at least two exponent digits: 1234.5
// with d = 2 gives "1.23e+03".
char* exponent_digits(char* first, char* last, double magnitude, int d);
