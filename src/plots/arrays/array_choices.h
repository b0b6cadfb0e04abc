#pragma once
// The grid shapes offered for an array window of n cells. A layout choice stored in the cube
// (LayoutChoice, PlotArrayLayout ...) is the 1-based position of its shape in this list, and the
// rows and columns stored beside it are always that shape's.

#include <cstdint>
#include <string>

#include "cube/header_array.h"

// The table of the last m040BuildArrayChoices call.
extern int16_t gArrayChoiceCount;                    // shapes offered, 1..6
extern HeaderArray<std::string, 6> gArrayChoiceCaptions;  // "2 Rows      3 Cols"
extern HeaderArray<int16_t, 6> gArrayChoiceRows;
extern HeaderArray<int16_t, 6> gArrayChoiceCols;

// Fills the table for 1..36 cells, fewest rows first; any other count leaves it unchanged.
void m040BuildArrayChoices(int16_t cellCount);

// The shape of layout choice `choice` among those offered for `cellCount` cells, without touching
// the table; false when the count or the choice is not offered.
bool arrayChoiceShape(int16_t cellCount, int16_t choice, int16_t& rows, int16_t& columns);
// The position of a rows x columns shape among those offered for `cellCount` cells, 0 when it is
// not offered.
int16_t arrayChoiceOf(int16_t cellCount, int16_t rows, int16_t columns);
