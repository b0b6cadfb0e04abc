#pragma once
// The frame that W80 and W77 put about the cell of a colour code in their colour grids.

#include <cstdint>

class ShapeControl;

// Row = code / 100 rounded (at most 10), column = the rest; the frame is shown.
void placeSunflowerGridBox(ShapeControl& box, int16_t code);
