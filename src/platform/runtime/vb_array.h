#pragma once
// The program's dynamic arrays: any lower bound, one or two dimensions, the first index varying
// fastest in one contiguous block. That is exactly how the record files store them, so an array
// keeps the indexes the program uses everywhere (gImportValueLabels(v, d),
// CubeRecord.MeasureValues(r, m)) and moves to and from a file as one block.
//
// An array with no dimensions (never given bounds, or erased) is "not allocated": LBound/UBound
// raise error 9 on it, as the original runtime did. An array may also hold one or two dimensions
// with zero elements (upper bound = lower bound - 1); record files store such arrays and a reader
// must give them back with the bounds they had.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/large_blocks.h"

namespace vb_array_detail {

// Leaves trivially constructible elements uninitialised on resize, so a reader that overwrites a
// freshly sized block from a file does not pay for zeroing it first. ReDim zeroes explicitly.
// Blocks of record size come from the large-block memory (see large_blocks.h).
template <typename T>
struct DefaultInitAllocator : std::allocator<T> {
  using std::allocator<T>::allocator;
  template <typename U>
  struct rebind {
    using other = DefaultInitAllocator<U>;
  };
  T* allocate(size_t n) {
    if (n >= kLargeBlockBytes / sizeof(T)) return static_cast<T*>(allocateLargeBlock(n * sizeof(T)));
    return std::allocator<T>::allocate(n);
  }
  void deallocate(T* p, size_t n) noexcept {
    if (n >= kLargeBlockBytes / sizeof(T)) releaseLargeBlock(p, n * sizeof(T));
    else std::allocator<T>::deallocate(p, n);
  }
  template <typename U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

template <typename T>
using Storage = std::vector<T, DefaultInitAllocator<T>>;

[[noreturn]] inline void subscriptOutOfRange() {
  raiseError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
}

// Number of elements from lb to ub; ub = lb - 1 is an empty dimension, anything lower is refused.
inline size_t extent(int32_t lb, int32_t ub) {
  const int64_t n = int64_t(ub) - int64_t(lb) + 1;
  if (n < 0) subscriptOutOfRange();
  return size_t(n);
}

// Gives `items` n elements: all T{} when `clear`, else as they happen to be (trivial elements
// uninitialised) for a caller that overwrites them all. A block of the same size is used again in
// place; otherwise the old block is let go before the new one is taken, so that arrays sized
// anew on every redraw or cube read get their own memory back rather than fresh pages. On
// failure `items` is empty.
template <typename T>
void renewStorage(Storage<T>& items, size_t n, bool clear) {
  if (items.size() != n) {
    Storage<T>().swap(items);
    items = Storage<T>(n);
    if constexpr (!std::is_trivially_default_constructible_v<T>) return;
  }
  if (clear) std::fill(items.begin(), items.end(), T{});
}

// Grows or shrinks a block at its end; new elements are T{}.
template <typename T>
void resizeKeeping(Storage<T>& items, size_t n) {
  const size_t old = items.size();
  items.resize(n);
  if constexpr (std::is_trivially_default_constructible_v<T>) {
    if (n > old) std::fill(items.begin() + std::ptrdiff_t(old), items.end(), T{});
  }
}

}  // namespace vb_array_detail

// A growable vector in the arrays' memory, for per-record values collected before their count
// is known (the columns of an import).
template <typename T>
using RecordVector = vb_array_detail::Storage<T>;

// One-dimensional dynamic array, VbArray<float> a; a.ReDim(1, n); a(1) = ...
template <typename T>
class VbArray {
public:
  VbArray() = default;
  VbArray(int32_t lb, int32_t ub) { ReDim(lb, ub); }

  // New bounds, every element T{} (the old elements are dropped).
  void ReDim(int32_t lb, int32_t ub) {
    renew(vb_array_detail::extent(lb, ub), true);
    m_lb = lb;
    m_allocated = true;
  }
  // New bounds whose elements are about to be overwritten (a record reader filling the block from
  // a file): trivial elements are left uninitialised. Not for general use.
  void ReDimForOverwrite(int32_t lb, int32_t ub) {
    renew(vb_array_detail::extent(lb, ub), false);
    m_lb = lb;
    m_allocated = true;
  }
  // New upper bound, elements kept at their indexes; the lower bound cannot change.
  void ReDimPreserve(int32_t lb, int32_t ub) {
    if (!m_allocated) return ReDim(lb, ub);
    if (lb != m_lb) vb_array_detail::subscriptOutOfRange();
    vb_array_detail::resizeKeeping(m_items, vb_array_detail::extent(lb, ub));
  }
  // Hands the block back. (`m_items = {}` would pick the initializer-list assignment, which
  // keeps the capacity: an erased array of millions of elements would stay resident.)
  void Erase() {
    vb_array_detail::Storage<T>().swap(m_items);
    m_lb = 0;
    m_allocated = false;
  }

  bool IsAllocated() const { return m_allocated; }
  int Dimensions() const { return m_allocated ? 1 : 0; }
  size_t Count() const { return m_items.size(); }
  int32_t LBound(int dim = 1) const {
    checkDim(dim);
    return m_lb;
  }
  int32_t UBound(int dim = 1) const {
    checkDim(dim);
    return int32_t(int64_t(m_lb) + int64_t(m_items.size()) - 1);
  }

  T& operator()(int32_t i) {
    assert(inRange(i) && "VbArray subscript out of range");
    return m_items[size_t(int64_t(i) - m_lb)];
  }
  const T& operator()(int32_t i) const {
    assert(inRange(i) && "VbArray subscript out of range");
    return m_items[size_t(int64_t(i) - m_lb)];
  }
  // Checked access for indexes that come from a file or the user: error 9 when out of range.
  T& at(int32_t i) {
    if (!inRange(i)) vb_array_detail::subscriptOutOfRange();
    return m_items[size_t(int64_t(i) - m_lb)];
  }
  const T& at(int32_t i) const {
    if (!inRange(i)) vb_array_detail::subscriptOutOfRange();
    return m_items[size_t(int64_t(i) - m_lb)];
  }
  bool inRange(int32_t i) const {
    return m_allocated && int64_t(i) >= m_lb && int64_t(i) - m_lb < int64_t(m_items.size());
  }

  T* data() { return m_items.data(); }
  const T* data() const { return m_items.data(); }
  T* begin() { return m_items.data(); }
  T* end() { return m_items.data() + m_items.size(); }
  const T* begin() const { return m_items.data(); }
  const T* end() const { return m_items.data() + m_items.size(); }

  friend bool operator==(const VbArray& a, const VbArray& b) {
    return a.m_allocated == b.m_allocated && a.m_lb == b.m_lb &&
           std::equal(a.m_items.begin(), a.m_items.end(), b.m_items.begin(), b.m_items.end());
  }

private:
  void checkDim(int dim) const {
    if (!m_allocated || dim != 1) vb_array_detail::subscriptOutOfRange();
  }
  // An array whose new block could not be had is left without bounds, not with the old ones.
  void renew(size_t n, bool clear) {
    try {
      vb_array_detail::renewStorage(m_items, n, clear);
    } catch (...) {
      Erase();
      throw;
    }
  }

  vb_array_detail::Storage<T> m_items;
  int32_t m_lb = 0;
  bool m_allocated = false;
};

// Two-dimensional dynamic array; element (i, j) lies at (i - lb1) + (j - lb2) * count1, so a
// column of the second index (all records of one measure) is one contiguous run.
template <typename T>
class VbArray2 {
public:
  VbArray2() = default;
  VbArray2(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2) { ReDim(lb1, ub1, lb2, ub2); }

  void ReDim(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2) {
    setBounds(lb1, ub1, lb2, ub2);
    renew(true);
  }
  void ReDimForOverwrite(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2) {
    setBounds(lb1, ub1, lb2, ub2);
    renew(false);
  }
  // Only the upper bound of the last dimension may change, as in the original runtime; the
  // elements keep their indexes because the last dimension is the slowest.
  void ReDimPreserve(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2) {
    if (!m_allocated) return ReDim(lb1, ub1, lb2, ub2);
    if (lb1 != m_lb1 || vb_array_detail::extent(lb1, ub1) != m_n1 || lb2 != m_lb2)
      vb_array_detail::subscriptOutOfRange();
    const size_t n2 = vb_array_detail::extent(lb2, ub2);
    vb_array_detail::resizeKeeping(m_items, m_n1 * n2);
    m_n2 = n2;
  }
  // Takes `items`, filled elsewhere in this layout, as the elements of lb1..ub1 by lb2..ub2: a
  // block of millions of records becomes the array's own without a copy.
  void Adopt(vb_array_detail::Storage<T>&& items, int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2) {
    setBounds(lb1, ub1, lb2, ub2);
    if (items.size() != m_n1 * m_n2) {
      Erase();
      vb_array_detail::subscriptOutOfRange();
    }
    m_items = std::move(items);
  }
  void Erase() {
    vb_array_detail::Storage<T>().swap(m_items);
    m_lb1 = m_lb2 = 0;
    m_n1 = m_n2 = 0;
    m_allocated = false;
  }

  bool IsAllocated() const { return m_allocated; }
  int Dimensions() const { return m_allocated ? 2 : 0; }
  size_t Count() const { return m_items.size(); }
  // Number of elements of dimension 1 or 2.
  size_t Count(int dim) const {
    checkDim(dim);
    return dim == 1 ? m_n1 : m_n2;
  }
  int32_t LBound(int dim = 1) const {
    checkDim(dim);
    return dim == 1 ? m_lb1 : m_lb2;
  }
  int32_t UBound(int dim = 1) const {
    checkDim(dim);
    return dim == 1 ? int32_t(int64_t(m_lb1) + int64_t(m_n1) - 1) : int32_t(int64_t(m_lb2) + int64_t(m_n2) - 1);
  }

  T& operator()(int32_t i, int32_t j) {
    assert(inRange(i, j) && "VbArray2 subscript out of range");
    return m_items[offset(i, j)];
  }
  const T& operator()(int32_t i, int32_t j) const {
    assert(inRange(i, j) && "VbArray2 subscript out of range");
    return m_items[offset(i, j)];
  }
  T& at(int32_t i, int32_t j) {
    if (!inRange(i, j)) vb_array_detail::subscriptOutOfRange();
    return m_items[offset(i, j)];
  }
  const T& at(int32_t i, int32_t j) const {
    if (!inRange(i, j)) vb_array_detail::subscriptOutOfRange();
    return m_items[offset(i, j)];
  }
  bool inRange(int32_t i, int32_t j) const {
    return m_allocated && int64_t(i) >= m_lb1 && int64_t(i) - m_lb1 < int64_t(m_n1) &&
           int64_t(j) >= m_lb2 && int64_t(j) - m_lb2 < int64_t(m_n2);
  }

  T* data() { return m_items.data(); }
  const T* data() const { return m_items.data(); }
  // The contiguous run of dimension 1 for one index of dimension 2 (one measure's values).
  T* column(int32_t j) { return m_items.data() + size_t(int64_t(j) - m_lb2) * m_n1; }
  const T* column(int32_t j) const { return m_items.data() + size_t(int64_t(j) - m_lb2) * m_n1; }

  friend bool operator==(const VbArray2& a, const VbArray2& b) {
    return a.m_allocated == b.m_allocated && a.m_lb1 == b.m_lb1 && a.m_lb2 == b.m_lb2 &&
           a.m_n1 == b.m_n1 && a.m_n2 == b.m_n2 &&
           std::equal(a.m_items.begin(), a.m_items.end(), b.m_items.begin(), b.m_items.end());
  }

private:
  void setBounds(int32_t lb1, int32_t ub1, int32_t lb2, int32_t ub2) {
    const size_t n1 = vb_array_detail::extent(lb1, ub1);
    const size_t n2 = vb_array_detail::extent(lb2, ub2);
    if (n1 != 0 && n2 > SIZE_MAX / n1) vb_array_detail::subscriptOutOfRange();
    m_lb1 = lb1;
    m_lb2 = lb2;
    m_n1 = n1;
    m_n2 = n2;
    m_allocated = true;
  }
  void checkDim(int dim) const {
    if (!m_allocated || (dim != 1 && dim != 2)) vb_array_detail::subscriptOutOfRange();
  }
  void renew(bool clear) {
    try {
      vb_array_detail::renewStorage(m_items, m_n1 * m_n2, clear);
    } catch (...) {
      Erase();
      throw;
    }
  }
  size_t offset(int32_t i, int32_t j) const {
    return size_t(int64_t(i) - m_lb1) + size_t(int64_t(j) - m_lb2) * m_n1;
  }

  vb_array_detail::Storage<T> m_items;
  int32_t m_lb1 = 0;
  int32_t m_lb2 = 0;
  size_t m_n1 = 0;
  size_t m_n2 = 0;
  bool m_allocated = false;
};
