#pragma once
// In-place heapsorts of elements 1..n of 1-based arrays, two of them carrying an i32 companion
// array (record numbers, value numbers) along with the keys. The sorts are not stable: callers
// see in the companion array where each key came from, in the order these exact steps give.
//
// An array that does not hold positions 1..n raises error 9 before anything is moved. Elements
// above n are left alone.
//
// Each sort has its own sift-down with the same comparisons. A sift-down moves node k down the
// heap 1..m; i and j are the caller's work variables (current position, current child).

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

// Keys compared as numbers, tags moved with them.
void m035SortSingleLongArrays(int32_t n, VbArray<float>& keys, VbArray<int32_t>& tags);
void m035SiftDownSingleLong(VbArray<float>& keys, VbArray<int32_t>& tags, int32_t k, int32_t m,
                            int32_t& i, int32_t& j);

void m035SortNumericArray(int32_t n, VbArray<float>& values);
void m035SiftDownNumeric(VbArray<float>& values, int32_t k, int32_t m, int32_t& i, int32_t& j);

// Compared by their upper-case forms, character code by character code; the items keep their case.
void m035SortStringArray(int32_t n, VbArray<std::string>& items);
void m035SiftDownString(VbArray<std::string>& items, int32_t k, int32_t m, int32_t& i, int32_t& j);

// Compared as they stand, character code by character code (upper case before lower case).
void m035SortStringLongArrays(int32_t n, VbArray<std::string>& keys, VbArray<int32_t>& tags);
void m035SiftDownStringLong(VbArray<std::string>& keys, VbArray<int32_t>& tags, int32_t k,
                            int32_t m, int32_t& i, int32_t& j);
