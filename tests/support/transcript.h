#pragma once
// Checks on a console transcript held as lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Passes when the expected lines appear in the transcript in this order
// (other lines may come between them); names the first one missing.
inline ::testing::AssertionResult lines_in_order(const std::vector<std::string>& transcript,
                                                 const std::vector<std::string>& expected) {
  auto at = transcript.begin();
  for (const std::string& line : expected) {
    at = std::find(at, transcript.end(), line);
    if (at == transcript.end()) return ::testing::AssertionFailure() << "missing, in order: '" << line << "'";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

inline long count_line(const std::vector<std::string>& transcript, const std::string& line) {
  return std::count(transcript.begin(), transcript.end(), line);
}

// The line of 42 periods that frames a question.
inline const std::string kDots = " " + std::string(42, '.');

// The error frame's "subroutine" line for a routine name as held.
inline std::string error_name_line(const std::string& name) {
  std::string field = name.size() >= 13 ? name.substr(0, 13) : std::string(13 - name.size(), ' ') + name;
  return " ***          subroutine " + field + "          ***";
}

// The warning frame's "subroutine" line for a routine name as held.
inline std::string warning_name_line(const std::string& name) {
  std::string field = name.size() >= 13 ? name.substr(0, 13) : std::string(13 - name.size(), ' ') + name;
  return " ///          subroutine " + field + "          ///";
}

// The heading line of a menu frame for a routine name as held, its version
// field (5 characters) and date.
inline std::string submenu_line(const std::string& name, const std::string& version_field,
                                const std::string& date) {
  std::string heading = ("@ subroutine " + name + std::string(33, ' ')).substr(0, 33);
  return " " + heading + " " + version_field + " " + date;
}

// Passes when the line has the mask's layout: "#" stands for a digit, "?"
// for a digit, a blank or a decimal point, any other character for itself.
// Masks out the variable dates, times and durations of a line.
inline bool matches_mask(const std::string& line, const std::string& mask) {
  if (line.size() != mask.size()) return false;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    char c = line[i];
    bool digit = c >= '0' && c <= '9';
    if (mask[i] == '#' ? !digit : mask[i] == '?' ? !(digit || c == ' ' || c == '.') : c != mask[i]) return false;
  }
  return true;
}
