#pragma once
// The fixed table of 80 colours from which every colour the user can choose is taken. A choice is
// kept as a colour code, 100 x row + column (101..1008); the table turns it into a colour.

#include <cstdint>

#include "platform/runtime/vb_array.h"

constexpr int32_t kColourTableRows = 10;
constexpr int32_t kColourTableColumns = 8;

// (row 1..10, column 1..8): red + 256 x green + 65536 x blue. Written once by
// m001InitColourTable at start-up, read-only afterwards; never stored in a file.
extern VbArray2<int32_t> gPaletteColours;

void m001InitColourTable();

class PictureTarget;

// The side of one square of the colour grid, in twips.
constexpr float kColourGridSquare = 420.0f;

// Draws the 80 colours into the picture as 10 rows by 8 columns of squares outlined in white, the
// way the display windows offer them for picking a colour.
void m001DrawColourGrid(PictureTarget& picture);
// The code of the square under (x, y) twips of a colour grid, 0 outside the grid.
int16_t colourCodeAtGridPoint(float x, float y);
