#pragma once
// The current palettes a new cube takes its colours from, and the working separation settings of
// the separation dimension.

#include <cstdint>

#include "cube/cube_record.h"
#include "cube/header_array.h"

// Colour codes of the current data-area palette: Data, Border, Back, Margin, Fore, Edge.
extern HeaderArray<int16_t, 6> gDataAreaColourCodes;
// Colour codes of the current separation palette: values 1..8 and Others.
extern HeaderArray<int16_t, 9> gSeparationPaletteCodes;

// The separation record of the separation dimension in use (CubeRecord.Separations), as the plots
// draw with it and the windows edit it: loaded by m018GetSeparationData in a form the plots can
// use, changed through the setters below, stored by m018PutSeparationData. ValueCount 0 = not
// separated, at most 8; SelectedSlot 1..count, count + 1 = Others; ValueNumbers and ColourCodes by
// slot, slot 9 the colour of Others.
const SeparationRecord& separationInUse();
void useSeparatedValueCount(int16_t count);
void useSelectedSeparationSlot(int16_t slot);
void useSeparationValue(int32_t slot, int32_t valueNumber);
void useSeparationValues(const HeaderArray<int32_t, 9>& valueNumbers);
void useSeparationColourCode(int32_t slot, int16_t code);
// A whole record in use, as a test or the benchmark sets it.
void useSeparation(const SeparationRecord& record);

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
