#pragma once
// The open cube and the cube store's working copies of its header. Every subsystem reads and
// writes gCube directly; the working copies are what the windows use between header rewrites.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/cube_record.h"

extern CubeRecord gCube;  // the open cube: header, notes and all arrays

// The counts of the open cube, read from its header: a build, a conversion or a change of the
// dimensions, measures or slides sets them there. Loops over records read a count once, before
// the loop.
inline int32_t recordCount() { return gCube.Header.RecordCount; }        // N
inline int16_t dimensionCount() { return gCube.Header.DimensionCount; }  // D
inline int16_t measureCount() { return gCube.Header.MeasureCount; }      // M
inline int32_t maxValueCount() { return gCube.Header.MaxValueCount; }    // V
inline int16_t slideCount() { return gCube.Header.SlideCount; }
inline bool singleMeasureCube() { return measureCount() == 1; }

// The measure and dimension choices that many SVs share have their owner in
// cube/measure_choices.h, the subset choices theirs in subsets/subset_choices.h.
