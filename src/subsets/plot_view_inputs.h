#pragma once
// Settings of neighbouring subsystems that the plot data arrays and the brush flags read: the
// separation's display options (declared with the separation), the separation array cell and
// the Z-space interval. Declared here until their owners' own headers hold them; the plots set
// them before a build.

#include <cstdint>

#include "brushing/separation_defaults.h"
#include "cube/header_array.h"
#include "platform/runtime/vb_array.h"

extern int16_t gSeparationArrayCell;  // 1..36, the separation-array cell being drawn
// The value number that cell shows (the Separation Array's cell value), set with the cell.
extern int32_t gSeparationArrayCellValue;

extern int16_t gZMeasure;
extern int16_t gZMeasureReversed;   // copy of CubeRecord.MeasureReversed of the Z measure
extern int16_t gZSliceCount;        // at most 100
extern int16_t gCurrentZSlice;      // 1..gZSliceCount
extern HeaderArray<float, 100> gZSliceLowerBounds;
extern HeaderArray<float, 100> gZSliceUpperBounds;
extern int16_t gZSliceSameCount;    // 0 equal width, 1 equal record count
extern HeaderArray<int32_t, 100> gZSliceRecordCounts;
extern VbArray<int32_t> gZSortedRecords;  // records of the list with a valid Z, ascending Z
extern int32_t gZSortedCount;
extern int16_t gXYPlaneScope;       // 0 current interval, 1 entire Z space
