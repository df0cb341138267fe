#pragma once
// What the column file routines share: their message layouts, the check of
// the interaction code, the default names, and 1-based access to the
// caller's arrays that refuses an index outside them.
#include <cstddef>
#include <span>
#include <string>

#include "console/farray.h"
#include "console/frames.h"

// Message lines: each item after one blank.
inline constexpr const char* kMessage = "(5(1x,a))";
// Number lines: a label, a blank, a number in 3 columns, up to three pairs.
inline constexpr const char* kNumbers = "(3(1x,a,1x,i3))";

// The number of variables the reader's set-up holds.
inline constexpr int kRecordVariables = 99;

inline bool even_code(int inter) { return inter % 2 == 0; }

// For a code outside 0..5: a warning frame saying so and which code it
// stands for; the caller then uses the code as it is.
void warn_code_outside(const RoutineId& id, int inter);

// A default name: the stem followed by n in at most 2 digits ("File.col.7").
std::string numbered_name(const std::string& stem, int n);

// Element k (from 1) of a caller's array.
template <typename T>
T& item(std::span<T> a, long k) {
  if (k < 1 || k > static_cast<long>(a.size())) farray_index_fault(k, 1, static_cast<long>(a.size()));
  return a[static_cast<std::size_t>(k - 1)];
}
