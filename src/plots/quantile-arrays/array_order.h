#pragma once
// The new cell order that W33 builds for the Quantile Separation Array: list 1 shows the order in
// force, clicks on it move entries one by one to the next free place of the working copy, Apply
// stores the working copy, Reset brings back the order the window opened with, and Close without
// Apply gives back the order in force.

#include <cstdint>

#include "cube/header_array.h"

extern HeaderArray<int32_t, 36> gOrderListValues;        // list 1: the order in force
extern HeaderArray<int32_t, 36> gOrderListRecordCounts;
extern HeaderArray<int32_t, 36> gOrderOpeningValues;     // the order the window opened with
extern HeaderArray<int32_t, 36> gOrderOpeningRecordCounts;
extern HeaderArray<int16_t, 36> gOrderListMeasures;       // the same for the Quantile Measure Array
extern HeaderArray<int32_t, 36> gOrderListMeasureCounts;
extern HeaderArray<int16_t, 36> gOrderOpeningMeasures;
extern HeaderArray<int32_t, 36> gOrderOpeningMeasureCounts;
extern int16_t gOrderNextPosition;  // 1..n + 1: positions below it are placed
extern int16_t gOrderClickedRow;    // the list-1 row last clicked, from 1

// Both copies taken from the working copy, nothing placed yet.
void m017TakeSeparationOrder();
// A click of list-1 row `choice` (from 1): its value moved to the next free place. Answers the
// position it was placed at, 0 when nothing moved (placed before, all placed, not found).
int16_t m017PlaceSeparationOrderEntry(int16_t choice);
// Apply: the working copy becomes the order in force and is stored with the cube.
void m017ApplySeparationOrder();
// Reset: the opening order stored again, and the copies taken afresh.
void m017ResetSeparationOrder();
// Close: the working copy back to the order in force, so that a later store of the record (a
// layout choice in W17) does not keep an order that was never applied.
void m017RestoreSeparationOrder();

// The same steps for the Quantile Measure Array's measures and their counts as last drawn; Apply
// and Reset write the header block.
void m017TakeMeasureOrder();
int16_t m017PlaceMeasureOrderEntry(int16_t choice);
void m017ApplyMeasureOrder();
void m017ResetMeasureOrder();
void m017RestoreMeasureOrder();
