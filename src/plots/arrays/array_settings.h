#pragma once
// The Dimension Array and Subset Array blocks of the open cube's header have one owner: windows
// and the array drawings read them here, and change them only through the setters, each of which
// stores the header at once (saveCubeHeader); the caller redraws. Bringing a block into drawable
// range changes the header in memory only: the file keeps what it holds until the next store.

#include <cstdint>

#include "cube/cube_header_record.h"

const DimensionArrayBlock& dimensionArraySettings();  // gCube.Header.DimensionArray
void setDimensionArray(const DimensionArrayBlock& array);
void setDimensionArrayLayout(int16_t layout, int16_t rows, int16_t columns);
void setDimensionArraySelectedCell(int16_t cell);  // 0 = none
// A block never set shows dimension 1 in one cell, as a new cube's does; a grid that cannot draw
// its cells takes the first shape offered; a selected cell beyond the count is none.
DimensionArrayBlock drawableDimensionArray(const DimensionArrayBlock& array);
void holdDrawableDimensionArray(const DimensionArrayBlock& array);  // drawableDimensionArray, memory only

const SubsetArrayBlock& subsetArraySettings();  // gCube.Header.SubsetArray
void setSubsetArray(const SubsetArrayBlock& array);
void setSubsetArrayLayout(int16_t layout, int16_t rows, int16_t columns);
// A block never set shows the Universal Subset in one cell, as a new cube's does; at most 16
// cells; a grid that cannot draw its cells takes the first shape offered.
SubsetArrayBlock drawableSubsetArray(const SubsetArrayBlock& array);
void holdDrawableSubsetArray(const SubsetArrayBlock& array);  // drawableSubsetArray, memory only
