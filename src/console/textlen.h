#pragma once
#include <string>

// Positions (1-based) of the first and last non-blank characters of a text;
// only the space counts as blank. An all-blank text of length n gives n and n,
// a text of length 0 gives 1 and 0.
void textlen(int& first, int& last, const std::string& text);
// The text from its first to its last non-blank character, by textlen.
std::string trimmed(const std::string& text);
// The text cut or blank-padded on the right to n characters.
std::string padded(const std::string& text, std::size_t n);
// The text blank-padded on the right to n characters, or whole when it is
// longer: for file names, which are never cut.
std::string padded_whole(const std::string& text, std::size_t n);
