#pragma once
// A fixed-length list inside a record (i16[12], f32[13] ...), indexed 1..N as the program
// indexes it; stored on disk as N consecutive elements, element 1 first.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

template <typename T, size_t N>
struct HeaderArray {
  std::array<T, N> items{};

  static constexpr int32_t Count = int32_t(N);
  T& operator()(int32_t i) {
    assert(i >= 1 && i <= Count && "HeaderArray subscript out of range");
    return items[size_t(i - 1)];
  }
  const T& operator()(int32_t i) const {
    assert(i >= 1 && i <= Count && "HeaderArray subscript out of range");
    return items[size_t(i - 1)];
  }
  void fill(T value) { items.fill(value); }
  T* data() { return items.data(); }
  const T* data() const { return items.data(); }
  static constexpr size_t diskBytes() { return N * sizeof(T); }
  friend bool operator==(const HeaderArray&, const HeaderArray&) = default;
};
