#pragma once
// The Z-space's working copies of its header fields and of the Z measure's slice settings, and
// what the Z-space windows must rebuild before they next draw.
//
// The Z interval table itself and the Z measure, the slice count, the current slice and the
// X-Y plane's scope are declared with the record filters that read them
// (subsets/plot_view_inputs.h): the plot data arrays and the brush flags sit below the plots.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/cube_record.h"
#include "cube/header_array.h"

extern int16_t gZIntervalsStale;  // 1: the Z measure intervals are computed again
extern int16_t gThreeDPlotStale;  // 1: the 3D scatter plot is set up again

extern int16_t gZSpaceXMeasure;     // the X-Y plane's measures (working copies of the header)
extern int16_t gZSpaceYMeasure;
extern int16_t gZSpaceMeasureMode;  // 0 based on the running, base and fixed measures, 1 local
extern int16_t gZSpaceLocalZMeasure;
extern int16_t gZSpaceLocalXMeasure;
extern int16_t gZSpaceLocalYMeasure;

// Working copies of the Z measure's SliceArrayRecord (gZSliceSameCount and gZSliceCount are the
// mode and count fields).
extern int16_t gSliceLayoutChoice;  // 1..6, the grid shape among those offered for the cells
extern int16_t gSliceRows;          // rows and columns of that shape as last stored
extern int16_t gSliceColumns;
extern int16_t gSliceCellCount;     // 1..36
extern HeaderArray<int16_t, 36> gSliceCellSlices;  // slice shown by each cell, 1..gZSliceCount

// The 3D scatter plot's working copies of the header fields of the same names.
extern int16_t gThreeDSymbolSize;    // 0 small, 1 medium, 2 large, 3 pixel
extern int16_t gThreeDDataColour;    // colour codes
extern int16_t gThreeDBorderColour;
extern int16_t gThreeDShadowColour;
extern int16_t gThreeDBoxSize;       // 0 the large box, 1 the small one
extern int16_t gThreeDCurrentSliceOnly;  // 0 every record, 1 the current slice
extern int16_t gThreeDShadowsXZ;     // 1 = shadows on that face
extern int16_t gThreeDShadowsYZ;
extern int16_t gThreeDShadowsXY;

// The working copies from a header: the Z-space measures, slice count and current slice (0 read
// as 1), and the 3D settings.
void zSpaceCopySettings(const CubeHeaderRecord& header);

// Loads the Z measure's slice settings into the working copies; a current slice above the
// loaded count becomes the count.
void m036GetSliceArrayData();
// Stores the working copies into the Z measure's record (cell entries beyond the cell count keep
// what they held) and writes the whole cube.
void m036PutSliceArrayData();
// The store without the write, for m036PutSliceArrayData and its tests.
void storeSliceArrayData(SliceArrayRecord& record);

// The Z-space's row of the cube events: a new cube's Z slice arrays, the working copies of an
// opened cube, and a rebuild of both plots for every cube opened.
void installZSpace();
