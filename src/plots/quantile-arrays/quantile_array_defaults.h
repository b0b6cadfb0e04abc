#pragma once
// The quantile arrays' block of the open cube's header (the Q Separation Array's dimension and the
// Quantile Measure Array) has one owner: windows read it here and change it only through the
// owner. The dimension is stored at once by its setter. The Quantile Measure Array is drawn from a
// working value, the stored block made drawable, which the order and measure windows edit and
// m015PutMultiArrayData stores. Beside them, the owner of the Q Separation Array record of the
// chosen dimension in use, and the defaults of a new cube.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/cube_record.h"
#include "cube/header_array.h"

// The block as stored (gCube.Header.QuantileArrays). A cube opened with dimensions has a
// UniArrayDimension of 1..DimensionCount: the open reads a stored 0 as 1.
const QuantileArrayBlock& quantileArraySettings();
// The dimension whose values split the Q Separation Array, stored at once.
void setUniArrayDimension(int16_t dimension);
// The Quantile Measure Array as it is drawn and edited (its UniArrayDimension is not used); what
// m015GetMultiArrayData takes from the header and m015PutMultiArrayData stores.
QuantileArrayBlock& quantileMeasureArrayWorking();

// The Q Separation Array record the array draws and its windows edit: loaded by
// m015GetUniArrayData in a form the grid can draw, stored by m015PutUniArrayData; between the two
// it may hold cells, an order or a shape not yet stored.
const UniArrayRecord& uniArrayInUse();
// New cells (count 0..36, the value number of each and its records when chosen); the shape is set
// apart.
void useUniArrayCells(int16_t count, const HeaderArray<int32_t, 36>& values,
                      const HeaderArray<int32_t, 36>& recordCounts);
void useUniArrayLayout(int16_t choice, int16_t rows, int16_t columns);
// A whole record in use, as a test sets it.
void useUniArray(const UniArrayRecord& record);

// Default Quantile Measure Array of a new or converted cube: working copy and header, no write.
void m015SetMultiArrayDefaults(CubeHeaderRecord& header);
// Loads a dimension's UniArrayRecord; a record never set (cell count 0) gives one cell of value 1.
void m015GetUniArrayData(int16_t dimension);
// The Quantile Measure Array block of the header into the working copy, made drawable.
void m015GetMultiArrayData();
// The same from `header` (an opened cube's, through the cube events).
void quantileArrayWorkingCopies(const CubeHeaderRecord& header);
// The working copy into the header block; the header is written unless noWrite is 1.
void m015PutMultiArrayData(int16_t noWrite);
// A measure count outside 1..36, measures the cube lacks or a layout the grid cannot draw for
// the count made sound: measures out of range become measure 1, the shape the default.
void m015ValidateMultiArrayData();
// Stores the working copy into the dimension's record and writes the whole cube.
void m015PutUniArrayData(int16_t dimension);
// A stored cell count outside 1..36 or a layout that is not one offered for the count (choice
// outside 1..6, zero rows or columns) made the default shape for the count.
void m015ValidateUniArrayData();

// The quantile arrays' row of the cube events: a new cube's Quantile Measure Array and Q
// Separation Array defaults, and the Quantile Measure Array and Q Separation Array settings of an
// opened cube.
void installQuantileArrays();

struct MeasureRenumbering;

// The cube's measures renumbered (one removed, or others put in before some): the block's measure
// numbers follow (cube/measure_renumbering.h), in the open cube's header or in a slide's.
void renumberQuantileArrayMeasures(QuantileArrayBlock& arrays, const MeasureRenumbering& r);
