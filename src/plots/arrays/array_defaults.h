#pragma once
// Working copies of the Dimension Array and Subset Array blocks of the cube header and of the
// Separation Array record of the separation dimension, with the defaults of a new cube.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"

extern int16_t gDimensionArrayCount;                    // cells, at most 9
extern HeaderArray<int16_t, 9> gDimensionArrayDimensions;
extern int16_t gDimensionArrayLayout;
extern int16_t gDimensionArrayRows;
extern int16_t gDimensionArrayColumns;
extern int16_t gDimensionArraySelectedCell;
extern float gDimensionArrayCellWidth;                  // twips
extern float gDimensionArrayCellHeight;                 // twips

extern int16_t gSubsetArrayLayout;
extern int16_t gSubsetArrayRows;
extern int16_t gSubsetArrayColumns;
extern int16_t gSubsetArrayCount;                       // cells, at most 16
extern HeaderArray<int16_t, 16> gSubsetArraySubsets;
extern int16_t gSubsetArrayFlag;                   // stored as 1 with every choice; read by nothing

extern int16_t gSepArrayLayoutChoice;
extern int16_t gSepArrayRows;
extern int16_t gSepArrayColumns;
extern int16_t gSepArrayCellCount;
extern HeaderArray<int32_t, 36> gSepArrayCellValues;    // value number of each cell

// One cell showing dimension 1; working copies and `header`, no file write.
void m034SetDimArrayDefaults(CubeHeaderRecord& header);
// One cell showing the Universal Subset; working copies and `header`, no file write.
void m040SetSubsetArrayDefaults(CubeHeaderRecord& header);
// Loads a dimension's SepArrayRecord; a record never set (cell count 0) gives one cell of value 1,
// and a shape that cannot hold its cells (not offered for the count, too few positions) gives
// the first shape offered for the count.
void m033GetSepArrayData(int16_t dimension);
// Stores the working copy as the dimension's record and writes the whole cube.
void m033PutSepArrayData(int16_t dimension);

// The arrays' row of the cube events: a new cube's Dimension, Subset and Separation Array
// defaults; the Dimension and Subset Array working copies and the separation dimension's
// Separation Array settings of an opened cube.
void installArrays();
