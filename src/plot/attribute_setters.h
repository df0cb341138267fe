#pragma once
// The plot attributes: one setter per attribute, the colour table and the
// attribute menu. Every setter keeps its attribute in the plot attribute
// record (plot/attributes.h), where the drawing reads it; the line width,
// the text font and the text height are also device state, which the
// setter sends to the open plot file.
//
// A setter takes the value (in/out) and an interaction code inter:
//   0 the caller's value, checked, then the dialogue; stored
//   1 the caller's value, checked; stored silently
//   2 the dialogue, starting from the stored value; stored
//   3 the stored value is handed back; nothing stored
//   4 the dialogue, starting from the default; stored
//   5 the default, stored after an initialising note
//   6, 7 nothing stored: with the plot file open the device state is sent
//        again, with it closed a warning; the colour setters show their
//        dialogue on 6
// The colour setters check their index on every code (an index above the
// highest colour in use wraps round); the others check the caller's value
// on 0 and 1. A value out of range is reported and replaced. A code
// outside 0 to 7 is reported and changes nothing. The marker setters take
// 0 to 5 only; another code is reported after the dialogue (even codes),
// and the answer is handed back unstored.
#include <string>

void slinecolor(int& icol, int inter);
void sfillcolor(int& icol, int inter);
// 0 hollow, 1 filled.
void sfillstyle(int& istyle, int inter);
// Line width in centimetres.
void slinewidth(float& w, int inter);
void stextcolor(int& icol, int inter);
// Font number 1 to 16.
void stextfont(int& ifont, int inter);
// Text height in centimetres.
void stextsize(float& h, int inter);
// Justification code: |just| is 4 times the row (0 bottom, 1 middle, 2 top)
// plus the column (1 left, 2 centre, 3 right); negative trims the text.
void stextalign(int& just, int inter);
// Text angle in degrees.
void stextangle(float& deg, int inter);
// Marker size in centimetres.
void ssymbolsize(float& s, int inter);
// Marker type; negative draws it filled. Also takes 102 (lists the types
// at output level 2) and 200 (asks for a type, stores nothing).
void ssymboltype(int& itype, int inter);

// The colour table: 4 and 5 fill the default table of 19 colours with 18
// in use (4 then shows the menu); any even code shows the menu (number of
// colours, one colour, reading a colour table file).
void scolortable(int inter);
// The highest colour index in use, 1 to 18 (1 is a black-and-white plot),
// codes 0 to 5. Lowering it brings the line, fill and text colours into
// the new range.
void scolornb(int& icol, int inter);
// The name and the red, green and blue percentages of colour icol, codes
// 0 to 5; the name is stored as its first 8 characters.
void scolorrgb(int icol, std::string& name, float& red, float& green, float& blue, int inter);

// All plot attributes at once: 5 sets every default (4 the same with every
// dialogue, then the menu); 7 sends the line width, text height and font
// to the newly opened plot file; any other even code shows the attribute
// menu; other odd codes do nothing.
void splotattributes(int inter);
