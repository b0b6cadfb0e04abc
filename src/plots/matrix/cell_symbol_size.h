#pragma once
// The point radius of the small cells of the arrays and matrices: the scatter symbol-size option
// shrinks with the cell, so that points do not swamp a small plot.

#include <cstdint>

// Radius in pixels for the option (0 small, 1 medium, 2 large, 3 pixel) and the cell's smaller
// side in twips; 0 = a single pixel.
int16_t arrayCellSymbolPixels(int16_t symbolSizeOption, float smallerSide);
// Sets gArrayCellSymbolRadius from the scatter symbol-size option and the side; the data layers
// draw with it until it is set back to -1.
void m028ComputeSymbolSize(int16_t symbolSizeOption, float smallerSide);
