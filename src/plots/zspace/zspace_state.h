#pragma once
// The Z-space's working copies of the Z measure's slice settings, and what the Z-space windows
// must rebuild before they next draw. The Z-space block of the header has its owner in
// zspace_settings.h.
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

// The Z measure's SliceArrayRecord in use is sliceArrayInUse() (subsets/plot_view_inputs.h): a
// LayoutChoice of 1..6 among the shapes offered for the cells, CellCount 1..36, each cell's slice
// 1..zSliceCountInUse().

// The working values from a header: the slice count and the current slice (0 read as 1). The
// rest of the block is read where it is stored (plots/zspace/zspace_settings.h).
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
