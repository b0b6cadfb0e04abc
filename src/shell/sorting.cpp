/*
 * Sorts by heapsort: the keys are arranged so that no parent is less than its children, then the
 * largest is swapped to the end of a shrinking heap. One sift-down template serves all four sorts,
 * with an order type for the comparison and an optional tag array that follows the keys. It makes
 * no range checks of its own, so the public functions check their arrays, directly or through
 * heapSort, before it runs.
 */
#include "shell/sorting.h"

#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"

namespace {

// The sorts touch positions 1..n only; checking both ends once spares a test on every access in
// the inner loops, which run over up to one value per record of the cube.
template <typename T>
void requirePositions(const VbArray<T>& a, int32_t n) {
  if (!a.inRange(1) || !a.inRange(n))
    raiseError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
}

// A sift-down touches node k and positions above it up to m.
template <typename T>
void requireSiftPositions(const VbArray<T>& a, int32_t k, int32_t m) {
  // For k of 1 or more, m at or below k leaves no child in the heap, so only position k must
  // exist.
  if (!a.inRange(k) || (m > k && !a.inRange(m)))
    raiseError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
}

// The strict "less than" of each sort.
struct NumberOrder {
  static bool less(float a, float b) { return a < b; }
};
struct UpperCaseOrder {
  static bool less(const std::string& a, const std::string& b) {
    return StrComp(a, b, CompareMode::Text) < 0;
  }
};
struct BinaryOrder {
  static bool less(const std::string& a, const std::string& b) {
    return StrComp(a, b, CompareMode::Binary) < 0;
  }
};

// Sift-down of node k within 1..m. Of two equal children the left one is taken, and the moving
// key stops above a child equal to it: these two choices fix where equal keys end up.
template <typename Order, typename T>
void siftDown(VbArray<T>& a, VbArray<int32_t>* t, int32_t k, int32_t m, int32_t& i, int32_t& j) {
  // Lifting the key out leaves a hole at k. Larger children move up into the hole, and the key is
  // written once, where the hole ends; its tag takes the same path.
  T x = std::move(a(k));
  const int32_t u = t ? (*t)(k) : 0;
  i = k;
  j = 2 * k;
  while (j <= m) {
    // The j < m test must come first, as the last parent may have no right child: with k = 2 and m
    // = 4, j is 4 and a(5) lies outside the heap.
    if (j < m && Order::less(a(j), a(j + 1))) j = j + 1;
    if (!Order::less(x, a(j))) break;
    a(i) = std::move(a(j));
    if (t) (*t)(i) = (*t)(j);
    i = j;
    j = 2 * j;
  }
  a(i) = std::move(x);
  if (t) (*t)(i) = u;
}

template <typename Order, typename T>
void heapSort(int32_t n, VbArray<T>& a, VbArray<int32_t>* t,
              void (*sift)(VbArray<T>&, VbArray<int32_t>*, int32_t, int32_t, int32_t&, int32_t&)) {
  // Returning before the range checks lets an empty array with n = 0 pass without an error.
  if (n < 2) return;
  requirePositions(a, n);
  if (t) requirePositions(*t, n);
  int32_t i = 0;
  int32_t j = 0;
  // Nodes above n / 2 have no children. Counting down means both subtrees of k are heaps already;
  // n = 5 sifts node 2, then 1.
  for (int32_t k = n / 2; k >= 1; --k) sift(a, t, k, n, i, j);
  // After each swap position m is final and the heap ends at m - 1. Keys 2, 3, 1 become the heap
  // 3, 2, 1; the swap gives 1, 2, 3, the sift 2, 1, 3, and the last swap 1, 2, 3.
  for (int32_t m = n; m >= 2; --m) {
    std::swap(a(1), a(m));
    if (t) std::swap((*t)(1), (*t)(m));
    sift(a, t, 1, m - 1, i, j);
  }
}

void siftSingleLong(VbArray<float>& a, VbArray<int32_t>* t, int32_t k, int32_t m, int32_t& i,
                    int32_t& j) {
  siftDown<NumberOrder>(a, t, k, m, i, j);
}
void siftNumeric(VbArray<float>& a, VbArray<int32_t>*, int32_t k, int32_t m, int32_t& i,
                 int32_t& j) {
  siftDown<NumberOrder>(a, static_cast<VbArray<int32_t>*>(nullptr), k, m, i, j);
}
void siftString(VbArray<std::string>& a, VbArray<int32_t>*, int32_t k, int32_t m, int32_t& i,
                int32_t& j) {
  siftDown<UpperCaseOrder>(a, static_cast<VbArray<int32_t>*>(nullptr), k, m, i, j);
}
void siftStringLong(VbArray<std::string>& a, VbArray<int32_t>* t, int32_t k, int32_t m,
                    int32_t& i, int32_t& j) {
  siftDown<BinaryOrder>(a, t, k, m, i, j);
}

}  // namespace

void m035SortSingleLongArrays(int32_t n, VbArray<float>& keys, VbArray<int32_t>& tags) {
  gCurrentProcName = "m035SortSingleLongArrays";
  heapSort<NumberOrder>(n, keys, &tags, siftSingleLong);
}

// Gives a heap at k only if the subtrees below k are heaps already. On return i is where the key
// came to rest.
void m035SiftDownSingleLong(VbArray<float>& keys, VbArray<int32_t>& tags, int32_t k, int32_t m,
                            int32_t& i, int32_t& j) {
  gCurrentProcName = "m035SiftDownSingleLong";
  requireSiftPositions(keys, k, m);
  requireSiftPositions(tags, k, m);
  siftDown<NumberOrder>(keys, &tags, k, m, i, j);
}

void m035SortNumericArray(int32_t n, VbArray<float>& values) {
  gCurrentProcName = "m035SortNumericArray";
  heapSort<NumberOrder>(n, values, nullptr, siftNumeric);
}

void m035SiftDownNumeric(VbArray<float>& values, int32_t k, int32_t m, int32_t& i, int32_t& j) {
  gCurrentProcName = "m035SiftDownNumeric";
  requireSiftPositions(values, k, m);
  siftDown<NumberOrder>(values, static_cast<VbArray<int32_t>*>(nullptr), k, m, i, j);
}

void m035SortStringArray(int32_t n, VbArray<std::string>& items) {
  gCurrentProcName = "m035SortStringArray";
  heapSort<UpperCaseOrder>(n, items, nullptr, siftString);
}

void m035SiftDownString(VbArray<std::string>& items, int32_t k, int32_t m, int32_t& i,
                        int32_t& j) {
  gCurrentProcName = "m035SiftDownString";
  requireSiftPositions(items, k, m);
  siftDown<UpperCaseOrder>(items, static_cast<VbArray<int32_t>*>(nullptr), k, m, i, j);
}

void m035SortStringLongArrays(int32_t n, VbArray<std::string>& keys, VbArray<int32_t>& tags) {
  gCurrentProcName = "m035SortStringLongArrays";
  heapSort<BinaryOrder>(n, keys, &tags, siftStringLong);
}

void m035SiftDownStringLong(VbArray<std::string>& keys, VbArray<int32_t>& tags, int32_t k,
                            int32_t m, int32_t& i, int32_t& j) {
  gCurrentProcName = "m035SiftDownStringLong";
  requireSiftPositions(keys, k, m);
  requireSiftPositions(tags, k, m);
  siftDown<BinaryOrder>(keys, &tags, k, m, i, j);
}
