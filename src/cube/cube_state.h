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

// The measure and dimension choices that many SVs share have their owner in
// cube/measure_choices.h, the subset choices theirs in subsets/subset_choices.h.

extern int16_t gSlideCount;         // slides of the open cube
extern int16_t gSingleMeasureCube;  // 1 when the cube has exactly one measure
