/*
 * Finds a text's non-blank span by 1-based positions, and cuts or blank-pads texts to a width;
 * trimmed and padded_whole build on textlen and padded.
 */
#include "console/textlen.h"

#include <algorithm>

void textlen(int& first, int& last, const std::string& text) {
  first = 1;
  last = static_cast<int>(text.size());
  while (first < last && text[first - 1] == ' ') ++first;
  while (first < last && text[last - 1] == ' ') --last;
}

std::string trimmed(const std::string& text) {
  int first, last;
  textlen(first, last, text);
  // "  ab " gives 3 and 4, so substr(2, 2) is "ab".
  return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

std::string padded_whole(const std::string& text, std::size_t n) { return padded(text, std::max(n, text.size())); }

std::string padded(const std::string& text, std::size_t n) {
  std::string s = text.substr(0, n);
  s.resize(n, ' ');
  return s;
}
