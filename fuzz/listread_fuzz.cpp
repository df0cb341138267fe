// Fuzz target of the free-format reader. The first line of the input names
// the targets of each read, one letter each: i an integer, r a real, l a
// logical, t a text of 16 characters, c a text of one character (any other
// character is passed over). The other lines are read, read after read,
// from a unit until the input ends, then each of them once more as an
// internal read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <string>

#include "console/listread.h"
#include "console/units.h"
#include "console_quiet.h"

namespace {

constexpr int kUnit = 20;
constexpr std::size_t kMaxTargets = 32;

// The values the targets of one read fill.
struct Values {
  std::deque<int> integers;
  std::deque<float> reals;
  std::deque<bool> logicals;
  std::deque<std::string> texts;
  ListTargets targets;

  explicit Values(const std::string& kinds) {
    for (char kind : kinds.substr(0, kMaxTargets)) {
      switch (kind) {
        case 'i': targets.emplace_back(integers.emplace_back(0)); break;
        case 'r': targets.emplace_back(reals.emplace_back(0.0f)); break;
        case 'l': targets.emplace_back(logicals.emplace_back(false)); break;
        case 't': targets.emplace_back(texts.emplace_back(16, ' '), 16); break;
        case 'c': targets.emplace_back(texts.emplace_back(1, ' '), 1); break;
        default: break;
      }
    }
  }
  // A text target always keeps its declared length.
  void check() const {
    for (const ListTarget& t : targets)
      if (t.kind == ListTarget::Kind::Text && t.s->size() != t.len) std::abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t end = input.find('\n');
  Values values(input.substr(0, end));
  std::string records = end == std::string::npos ? std::string() : input.substr(end + 1);

  console_on_text("");
  unit_bind_text_input(kUnit, records);
  // Every read takes at least one line, so the reads end with the input.
  while (list_read(kUnit, values.targets) >= 0) values.check();
  values.check();

  std::istringstream lines(records);
  for (std::string line; std::getline(lines, line);) {
    list_read_text(line, values.targets);
    values.check();
  }
  return 0;
}
