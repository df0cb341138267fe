#include <cmath>
#include <cstdint>
#include <span>

#include "console/format.h"
#include "console/frames.h"
#include "console/prompt_steps.h"
#include "console/prompts.h"
#include "console/restrict_warning.h"

namespace {

const RoutineId kInintegvin1{"inintegvin1", " 1.2", "2024-02-05"};
const RoutineId kInintegvindef{"inintegvindef", " 1.4", "2024-02-05"};
const RoutineId kInrealvindef{"inrealvindef", " 1.6", "2024-02-05"};

// "[lower,upper]" with each bound in exactly its own number of characters.
NumberBounds<int> integer_bounds(int lower, int upper) {
  int nlower, nupper;
  integlen(nlower, lower);
  integlen(nupper, upper);
  // GCC 12 wrongly warns of an overlap here (see console/restrict_warning.h).
  BEGIN_NO_WRONG_RESTRICT_WARNING
  return {lower, upper, "[" + fmt_i(lower, nlower) + "," + fmt_i(upper, nupper) + "]"};
  END_NO_WRONG_RESTRICT_WARNING
}

// A fixed-point field used for values whose magnitude lies below `below`.
struct FixedField {
  float below;
  int w;
  int d;
};

// The fields of the real bounds, chosen by the larger bound magnitude.
const FixedField kBoundFields[] = {{10.0f, 6, 3}, {100.0f, 7, 3}, {1000.0f, 7, 2}, {1.0e6f, 9, 1}, {1.0e10f, 13, 1}};
// The fields of the real default, chosen by the largest magnitude in play.
const FixedField kDefaultFields[] = {{10.0f, 6, 3}, {100.0f, 7, 3}, {1000.0f, 7, 2}};

// The value in the first field whose range holds the magnitude; the
// general form with one digit beyond them all.
std::string real_in_field(float value, float magnitude, std::span<const FixedField> fields) {
  for (const FixedField& f : fields)
    if (magnitude < f.below) return fmt_f(value, f.w, f.d);
  return fmt_g(value, 20, 1);
}

// A default outside the bounds could never be taken: the nearest bound is
// offered in its place. Bounds the wrong way round leave it as it is.
template <class T>
T default_within(T value, T lower, T upper) {
  if (lower > upper) return value;
  return value < lower ? lower : upper < value ? upper : value;
}

}  // namespace

void integlen(int& n, int value) {
  std::int64_t v = value;
  n = v < 0 ? 2 : 1;
  for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
}

void inintegvin1(int& answer, const std::string& prompt, int lower, int upper, int& ierr) {
  ierr = 0;
  answer = ask_number<int>(
      {.id = kInintegvin1, .prompt = prompt, .edit = "i12", .bounds = integer_bounds(lower, upper)});
}

void inintegvindef(int& answer, const std::string& prompt, int idefault, int lower, int upper, int& ierr) {
  ierr = 0;
  idefault = default_within(idefault, lower, upper);
  answer = ask_number<int>({.id = kInintegvindef,
                            .prompt = prompt,
                            .edit = "i12",
                            .fallback = idefault,
                            .default_field = fmt_i(idefault, 12),
                            .bounds = integer_bounds(lower, upper)});
}

void inrealvindef(float& answer, const std::string& prompt, float rdefault, float lower, float upper, int& ierr) {
  ierr = 0;
  rdefault = default_within(rdefault, lower, upper);
  float bound_magnitude = std::fabs(lower);
  if (std::fabs(upper) > bound_magnitude) bound_magnitude = std::fabs(upper);
  float default_magnitude = bound_magnitude;
  if (std::fabs(answer) > default_magnitude) default_magnitude = std::fabs(answer);
  if (std::fabs(rdefault) > default_magnitude) default_magnitude = std::fabs(rdefault);
  // GCC 12 wrongly warns of an overlap here (see console/restrict_warning.h).
  BEGIN_NO_WRONG_RESTRICT_WARNING
  std::string shown = "[" + real_in_field(lower, bound_magnitude, kBoundFields) + "," +
                      real_in_field(upper, bound_magnitude, kBoundFields) + "]";
  END_NO_WRONG_RESTRICT_WARNING
  answer = ask_number<float>({.id = kInrealvindef,
                              .prompt = prompt,
                              .edit = "g12.6",
                              .fallback = rdefault,
                              .default_field = real_in_field(rdefault, default_magnitude, kDefaultFields),
                              .bounds = NumberBounds<float>{lower, upper, shown}});
}
