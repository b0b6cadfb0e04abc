#pragma once
// The defaults of a new cube's Dimension Array and Subset Array blocks (their owner is
// array_settings.h), and the owner of the Separation Array record of the separation dimension in
// use: the SV's windows change the record in use and store it as the dimension's.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/cube_record.h"
#include "cube/header_array.h"

extern float gDimensionArrayCellWidth;                  // twips
extern float gDimensionArrayCellHeight;                 // twips

// The record the array draws and its windows edit: loaded by m033GetSepArrayData in a form the
// grid can draw (which the file need not hold), stored by m033PutSepArrayData; between the two it
// may hold cells or a shape not yet stored.
const SepArrayRecord& sepArrayInUse();
// New cells (count 0..36 and the value number of each); the shape is set apart.
void useSepArrayCells(int16_t count, const HeaderArray<int32_t, 36>& values);
void useSepArrayLayout(int16_t choice, int16_t rows, int16_t columns);
// A whole record in use, as a test or the benchmark sets it.
void useSepArray(const SepArrayRecord& record);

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
