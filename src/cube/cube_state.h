#pragma once
// The open cube and the cube store's working copies of its header. Every subsystem reads and
// writes gCube directly; the working copies are what the windows use between header rewrites.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/cube_record.h"

extern CubeRecord gCube;  // the open cube: header, notes and all arrays

extern int32_t gRecordCount;     // N of the open cube
extern int16_t gDimensionCount;  // D
extern int16_t gMeasureCount;    // M
extern int32_t gMaxValueCount;   // V

// Working copies of the measure and dimension choices that many SVs share.
extern int16_t gSeparationDimension;
extern int16_t gScaleMode;         // 0 Cube, 1 Subset, 2 Plot
extern int16_t gBaseMeasure;
extern int16_t gFixedMeasure;
extern int16_t gRunningMeasure;
extern int16_t gBaseVertical;      // 1 = base measure on the vertical axis
extern int16_t gFreeMode;          // the double plots and the plot array: 0 Based, 1 Free
extern int16_t gActiveSubset;
extern int16_t gBrushSubset;       // 0 = none
extern int16_t gMatrixMeasureCount;
extern HeaderArray<int16_t, 12> gMatrixMeasures;

extern int16_t gSlideCount;         // slides of the open cube
extern int16_t gSingleMeasureCube;  // 1 when the cube has exactly one measure
