#pragma once
// The current palettes a new cube takes its colours from, and the working separation settings of
// the separation dimension.

#include <cstdint>

#include "cube/header_array.h"

// Colour codes of the current data-area palette: Data, Border, Back, Margin, Fore, Edge.
extern HeaderArray<int16_t, 6> gDataAreaColourCodes;
// Colour codes of the current separation palette: values 1..8 and Others.
extern HeaderArray<int16_t, 9> gSeparationPaletteCodes;

// Working copy of CubeRecord.Separations(separationDimensionInUse()).
extern int16_t gSeparatedValueCount;            // 0 = not separated
extern int16_t gSelectedSeparationSlot;         // 1..count, count + 1 = Others
extern HeaderArray<int32_t, 9> gSeparationValues;      // value numbers
extern HeaderArray<int16_t, 9> gSeparationColourCodes; // colour codes

// Loads a dimension's separation settings into the working copy (count 0 without dimensions).
// Settings come from a file: a value count above 8 is cut to 8, a selected slot that names no
// group becomes 1, and a colour code that names no colour takes the default colour of its slot.
void m018GetSeparationData(int16_t dimension);
// Stores the working copy as the dimension's settings and writes them to the cube file in place
// (nothing without dimensions).
void m018PutSeparationData(int16_t dimension);
// The current separation palette's nine codes become the working colours and are stored.
void m018ApplySeparationPalette();

// The default colour code of separation slot 1..9 (9 = Others).
int16_t defaultSeparationColourCode(int32_t slot);

// The separation's row of the cube events: a new cube's scatter and separation colours from the
// current palettes; the brush symbol and the separation dimension's settings of an opened cube.
// (Show Solo and Show Others are read where they are stored: separation_show.h.)
void installSeparation();
