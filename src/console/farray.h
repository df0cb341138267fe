#pragma once
// Arrays that keep the program's own index bounds: FArray<T, LO, HI> is
// indexed LO..HI, FArray2<T, N1, N2> is an N1 by N2 matrix indexed from 1 and
// stored column by column, so one column of a row range is contiguous.
// Every access is checked: an index outside the bounds is a program fault
// and stops the run instead of reading or writing outside the array.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

[[noreturn]] inline void farray_index_fault(long index, long lo, long hi) {
  throw std::out_of_range("index " + std::to_string(index) + " outside [" + std::to_string(lo) + "," +
                          std::to_string(hi) + "]");
}

template <typename T, long LO, long HI>
struct FArray {
  static_assert(HI >= LO);
  std::array<T, static_cast<std::size_t>(HI - LO + 1)> v{};

  T& operator()(long i) {
    if (i < LO || i > HI) farray_index_fault(i, LO, HI);
    return v[static_cast<std::size_t>(i - LO)];
  }
  const T& operator()(long i) const {
    if (i < LO || i > HI) farray_index_fault(i, LO, HI);
    return v[static_cast<std::size_t>(i - LO)];
  }
  static constexpr long lo() { return LO; }
  static constexpr long hi() { return HI; }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  void fill(const T& x) { v.fill(x); }
};

template <typename T, long N1, long N2>
struct FArray2 {
  std::array<T, static_cast<std::size_t>(N1 * N2)> v{};

  T& operator()(long i, long j) {
    if (i < 1 || i > N1) farray_index_fault(i, 1, N1);
    if (j < 1 || j > N2) farray_index_fault(j, 1, N2);
    return v[static_cast<std::size_t>((j - 1) * N1 + (i - 1))];
  }
  const T& operator()(long i, long j) const {
    if (i < 1 || i > N1) farray_index_fault(i, 1, N1);
    if (j < 1 || j > N2) farray_index_fault(j, 1, N2);
    return v[static_cast<std::size_t>((j - 1) * N1 + (i - 1))];
  }
  // Pointer to element (i, j); the column j continues from there.
  T* at(long i, long j) { return &(*this)(i, j); }
  const T* at(long i, long j) const { return &(*this)(i, j); }
  static constexpr long rows() { return N1; }
  static constexpr long cols() { return N2; }
  void fill(const T& x) { v.fill(x); }
};
