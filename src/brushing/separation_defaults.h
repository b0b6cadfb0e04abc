#pragma once
// The current palettes a new cube takes its colours from, and the working separation settings of
// the separation dimension.

#include <cstdint>

#include "cube/header_array.h"

// Colour codes of the current data-area palette: Data, Border, Back, Margin, Fore, Edge.
extern HeaderArray<int16_t, 6> gDataAreaColourCodes;
// Colour codes of the current separation palette: values 1..8 and Others.
extern HeaderArray<int16_t, 9> gSeparationPaletteCodes;

// Working copy of CubeRecord.Separations(gSeparationDimension).
extern int16_t gSeparatedValueCount;            // 0 = not separated
extern int16_t gSelectedSeparationSlot;         // 1..count, count + 1 = Others
extern HeaderArray<int32_t, 9> gSeparationValues;      // value numbers
extern HeaderArray<int16_t, 9> gSeparationColourCodes; // colour codes

// Loads a dimension's separation settings into the working copy (count 0 without dimensions).
void m018GetSeparationData(int16_t dimension);
