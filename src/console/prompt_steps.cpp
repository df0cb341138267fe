#include "console/prompt_steps.h"

#include <cmath>

#include "console/answer_input.h"
#include "console/format.h"
#include "console/iocom.h"
#include "console/listread.h"
#include "console/textlen.h"
#include "console/units.h"

namespace {

// What one answer record holds for a number prompt.
enum class Parsed { Value, Nothing, Unreadable };

// The first free-format value of the record. The reader leaves its target
// as it was for a null value (a lone comma or slash); reading into two
// different starting values tells such a record from a number, so that
// only a number is ever accepted. Reals must be finite.
template <typename T>
Parsed first_value(const std::string& record, T& value) {
  T a = 0;
  T b = 1;
  int ios = list_read_text(record, {a});
  if (ios < 0) return Parsed::Nothing;
  if (ios > 0 || list_read_text(record, {b}) != IOSTAT_OK || a != b) return Parsed::Unreadable;
  if constexpr (std::is_same_v<T, float>) {
    if (!std::isfinite(a)) return Parsed::Unreadable;
  }
  value = a;
  return Parsed::Value;
}

// The error frame of an answer that cannot be read as a number.
void refuse_unreadable(const RoutineId& id, const std::string& prompt) {
  int out = iocom.iustdout;
  errorhead(id);
  write_fmt(out, "(5(1x,a))", {"could not read", prompt});
  write_fmt(out, "(5(1x,a))", {"==> RETRYING"});
  errortail00();
}

// Reads the answer of a number question into value. Returns false when
// the question must be asked again: the answer was refused, or the
// command file ended.
template <typename T>
bool read_number(const NumberQuestion<T>& q, const std::string& prompt, T& value) {
  int unit = iocom.iustdin;
  std::string line;
  Parsed parsed = Parsed::Nothing;
  if (q.fallback) {
    if (!read_answer_line(unit, line, q.id)) return false;
    std::string buffer = padded(line, 20);
    if (takes_default(buffer)) {
      value = *q.fallback;
      return true;
    }
    parsed = first_value(buffer, value);
  } else {
    while (parsed == Parsed::Nothing) {
      if (!read_answer_line(unit, line, q.id)) return false;
      parsed = first_value(line, value);
    }
  }
  if (parsed == Parsed::Value) return true;
  refuse_unreadable(q.id, prompt);
  return false;
}

}  // namespace

void prompt_dots() {
  if (iocom.LWITO(2)) write_fmt(iocom.iustdout, "(5(1x,a))", {std::string(42, '.')});
}

void prompt_question(const std::string& prompt) { write_fmt(iocom.iustdout, "(5(1x,a))", {"Enter", prompt}); }

void prompt_default_hint(const std::string& default_field) {
  if (!iocom.LWITO(2)) return;
  write_fmt(iocom.iustdout, "(5(1x,a))", {"or return for default value"});
  unit_write_line(iocom.iustdout, " Default = " + default_field);
}

bool takes_default(const std::string& line) {
  char first = line.empty() ? ' ' : line[0];
  return first == '\n' || first == '\r' || first == ' ';
}

template <typename T>
T ask_number(const NumberQuestion<T>& q) {
  int out = iocom.iustdout;
  std::string prompt = trimmed(q.prompt);
  std::string value_line = "(1x,a,1x," + q.edit + ")";
  for (;;) {
    prompt_dots();
    prompt_question(prompt);
    if (q.bounds) unit_write_line(out, " inside  " + q.bounds->shown);
    if (q.fallback) prompt_default_hint(q.default_field);
    T value{};
    if (!read_number(q, prompt, value)) continue;
    if (q.bounds && (value < q.bounds->lower || value > q.bounds->upper)) {
      errorhead(q.id);
      write_fmt(out, value_line, {prompt + " =", value});
      unit_write_line(out, " outside " + q.bounds->shown);
      errortail00();
      continue;
    }
    write_fmt(out, value_line, {"New value = ", value});
    prompt_dots();
    return value;
  }
}

template int ask_number<int>(const NumberQuestion<int>&);
template float ask_number<float>(const NumberQuestion<float>&);
