#pragma once
// The Z interval table: the Z measure over the record list cut into K slices of equal width or
// of the same count, with the bounds, the counts and the sorted values they were cut from, and
// the slices' bounds texts. The fields the record filters read are declared with them
// (subsets/plot_view_inputs.h); these are the rest.
//
// The same-count cut runs inside the Processing window (operation 52): its window-side half,
// m024BuildSameCountZIntervals, and m024BuildZIntervals sit with the windows.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

extern VbArray<float> gZSortedValues;  // positions 1..gZValueCount: the collected Z, ascending after a same-count cut
extern float gZRangeStart;             // the Z range of the cut
extern float gZRangeEnd;
extern float gZRangeWidth;             // End - Start (equal width) or its absolute value
extern VbArray<std::string> gSliceTexts;  // 1..zSliceCountInUse(): "( a , b )" of each slice
extern int16_t gSliceListCount;        // slices the texts were built for

// Equal-width cut: each slice covers (End - Start) / K, its inner bounds moved onto the extreme
// values lying strictly inside, so that a value's slice is found by its bounds.
void m024BuildEqualWidthZIntervals();
// Same-count cut (Processing operation 52): consecutive runs of the Z-sorted records, the first
// n mod K slices one longer.
void m024LockedBuildSameCountZIntervals();
// The range after a same-count cut: from the first slice's outer bound to the last one's.
void m024SetSameCountZRange();

// Sorts positions 1..n of the Z values ascending and moves the record numbers with them, in
// exactly the order the heap sort m035SortSingleLongArrays gives (equal values included); it
// sorts (value, record) pairs side by side, which halves the memory traffic of a large sort.
void sortZValuesWithRecords(int32_t n, VbArray<float>& values, VbArray<int32_t>& records);

// The bounds texts of every slice, read in the direction of the Z measure's scale; empty texts
// when the last cut found no Z value.
void m036BuildSliceIntervals();

// Whether the last cut found a Z value. Without one (an empty subset, or no record of it with a
// usable Z value) there is no slice to list, draw, step through or make a subset of.
bool zSlicesHoldValues();
// What the slice windows say in place of the slices then.
std::string zNoSliceText();

// Hands back the Z-sorted values and records and the sort's work space (arrays of the record
// list's size): for the SV left, since each Z-space SV cuts the intervals anew when it starts.
void releaseZSortedArrays();
