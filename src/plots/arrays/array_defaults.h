#pragma once
// The defaults of a new cube's Dimension Array and Subset Array blocks (their owner is
// array_settings.h), and the working copy of the Separation Array record of the separation
// dimension.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"

extern float gDimensionArrayCellWidth;                  // twips
extern float gDimensionArrayCellHeight;                 // twips

extern int16_t gSepArrayLayoutChoice;
extern int16_t gSepArrayRows;
extern int16_t gSepArrayColumns;
extern int16_t gSepArrayCellCount;
extern HeaderArray<int32_t, 36> gSepArrayCellValues;    // value number of each cell

// One cell showing dimension 1, into `header`; no file write.
void m034SetDimArrayDefaults(CubeHeaderRecord& header);
// One cell showing the Universal Subset, into `header`; no file write.
void m040SetSubsetArrayDefaults(CubeHeaderRecord& header);
// Loads a dimension's SepArrayRecord; a record never set (cell count 0) gives one cell of value 1,
// and a shape that cannot hold its cells (not offered for the count, too few positions) gives
// the first shape offered for the count.
void m033GetSepArrayData(int16_t dimension);
// Stores the working copy as the dimension's record and writes the whole cube.
void m033PutSepArrayData(int16_t dimension);

// The arrays' row of the cube events: a new cube's Dimension, Subset and Separation Array
// defaults; the Dimension and Subset Array blocks of an opened cube brought into drawable range,
// and the separation dimension's Separation Array settings.
void installArrays();
