#pragma once
// The value list of W104 Univariate Range and what its bounds do to the cube: the distinct
// values of the last univariate build (largest first, with how often each repeats), where a
// bound's line stands on W67, the index a pad or a typed value chooses, and Magnify, Clear and
// the range subset. The bounds are rows of the list (row r shows gRangeValues(r + 1)).

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

extern int32_t gRangeValueCount;             // n distinct values
extern VbArray<float> gRangeValues;          // 1..n, descending
extern VbArray<int32_t> gRangeRepeatCounts;  // 1..n, further occurrences (0: once)
extern int32_t gRangeMaxRow;                 // 0 after a fill
extern int32_t gRangeMinRow;                 // n - 1 after a fill
extern int16_t gRangeListSetsMinimum;        // 0 a list click sets the maximum, 1 the minimum
extern int16_t gLeftPadDragging, gRightPadDragging;
extern int32_t gLeftPadIndex, gRightPadIndex;  // -1 until the pad is used after a fill

constexpr float kRangePadWidth = 1275;  // twips

// Builds the list from gUnivariateValues(1..gUnivariateValueCount) and resets the bounds.
void m014BuildRangeValues();
// Row k of the list (1-based): its number, the value and, for a value that occurs more than
// once, how often, separated by TAB.
std::string m014RangeRowText(int32_t k);
// A whole number with thousands commas, as "#,###,##0" shows it.
std::string rangeGroupedNumber(int32_t number);
// y on W67 of a bound's line; a single distinct value stands at mid-height.
float m014RangeLineY(float value);
// Whether the pads can choose: they keep two rows away from the other bound, so it takes three.
bool m014RangePadsUsable();
// The index (1-based) a pad press or move at x (twips from the pad's left edge) chooses.
int32_t m014LeftPadIndex(float x);
int32_t m014RightPadIndex(float x);
// The row a typed value chooses for the maximum (minimum); -1 when no row is left between the
// other bound and the end of the list.
int32_t m014TypedMaximumRow(float value);
int32_t m014TypedMinimumRow(float value);

// Why Magnify must not store the chosen range (" ..."), "" when it may.
std::string m014MagnifyRefusal();
// Stores the chosen range as the measure's reduced range (in memory; the caller writes the cube).
void m014MagnifyQuantileMeasure();
void m014ClearQuantileMeasureRange();
// Appends the "X-" region subset over the stored reduced range of the quantile measure and
// evaluates it; the record list is the active subset's again afterwards. Returns its label before
// any store (the store may number it anew: subsetAddedAndStoredLabel() names it once stored).
std::string m014AppendRangeSubset();
