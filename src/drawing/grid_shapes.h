#pragma once
// The grid shapes (rows by columns) that the array windows offer for 1 to 36 cells, and the
// default shape for a picture's proportions, so that the cells come out as nearly square as the
// list allows.

#include <cstdint>
#include <string>

#include "cube/header_array.h"

extern int16_t gArrayChoiceCount;                    // shapes offered, 1..6
extern HeaderArray<std::string, 6> gArrayChoiceCaptions;  // "2 Rows      3 Cols"
extern HeaderArray<int16_t, 6> gArrayChoiceRows;
extern HeaderArray<int16_t, 6> gArrayChoiceCols;

// Sets the list for 1..36 cells; any other count changes nothing.
void m040BuildArrayChoices(int16_t cellCount);
// The default choice for the list of the same cell count, by the picture's width over height
// (the array window's inner drawing area). Any other count leaves the choice as it was; a height
// of 0 is taken as a square picture.
// The shape of layout choice `choice` among those offered for `cellCount` cells, without touching
// the table; false when the count or the choice is not offered.
bool arrayChoiceShape(int16_t cellCount, int16_t choice, int16_t& rows, int16_t& columns);
// The position of a rows x columns shape among those offered for `cellCount` cells, 0 when it is
// not offered. A layout choice stored in a cube is this position, and the rows and columns stored
// beside it are always its shape's.
int16_t arrayChoiceOf(int16_t cellCount, int16_t rows, int16_t columns);
// Whether a stored rows x columns grid can show `cellCount` cells and is no wider or taller than
// the largest grid offered (7 a side): a damaged file's 32767 rows would take hours to lay out.
bool arrayShapeHoldsCells(int16_t rows, int16_t columns, int16_t cellCount);

void m040ChooseArrayLayout(int16_t cellCount, int16_t& choice, float width, float height);
// The same without a window: the stored size of the Z-space slice array's window (slot 64).
void m040ChooseArrayLayoutFromStoredWindow(int16_t cellCount, int16_t& choice);
