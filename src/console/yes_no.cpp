/*
 * Maps the first character of a yes/no answer to its kind, gives the word for a flag, and writes
 * the answer help table on a unit between submenuhead and menutail.
 */
#include "console/yes_no.h"

#include <string>

#include "console/units.h"

YesNoAnswer yes_no_answer(char first) {
  switch (first) {
    case 'y': case 'Y': case '1': return YesNoAnswer::Yes;
    case 'n': case 'N': case '0': return YesNoAnswer::No;
    case '\n': case '\r': case ' ': return YesNoAnswer::Default;
    case 'h': case 'H': return YesNoAnswer::Help;
    default: return YesNoAnswer::Incorrect;
  }
}

// Both words take three characters, so they line up in a column.
const char* yes_no_word(bool value) { return value ? "Yes" : "No "; }

void yes_no_help(const RoutineId& asker, int unit) {
  static const char* const rows[] = {
      "   To         type           ", "-----------------------------", "get help      h or H         ",
      "answer Yes    y or Y or 1    ", "answer No     n or N or 0    ", "use default   Carriage Return",
  };
  submenuhead(asker);
  for (const char* row : rows) unit_write_line(unit, std::string(" ") + row);
  menutail();
}
