#pragma once
// Plot stamps: small text blocks on a plot page that say when, where and by
// which routines and command the page was made, and which data it shows.
// Each block hangs from a point in centimetres on the page, drawn at half
// the current text height with the current text attributes, lines 1.5
// stamp heights apart; the text height is set back afterwards.
#include <string>

// The run lines: date and time of drawing, user and host (run info code 0
// or 1), system and processor, then the chain of active routines with
// their versions and, for code 0 or 2, the command number, wrapped at 60
// characters without splitting a piece.
void cmplotruninfo2(float x, float y);
// The four data lines: label and data type, file name, title, number of
// data; each line is cut at 60 characters. The last argument is passed by
// the plot menus and not read.
void cmplotdatainfo0(const std::string& label, const std::string& type, const std::string& file,
                     const std::string& title, int ndata, float x, float y, int unused = 0);
// The caller's text, whole, as line k of a block whose line 1 is at (x, y).
// The last argument is passed by the plot menus and not read.
void cmplotcharinfo2(const std::string& text, int k, float x, float y, int unused = 0);
