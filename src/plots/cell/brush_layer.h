#pragma once
// The brush layer of a scatter cell: the brush symbol drawn on every record of the record list
// that also lies in the brush subset, from the brush settings and flags of the brushing.

#include <cstdint>

#include "plots/cell/scatter_inputs.h"

class DrawingTarget;

// Draws one symbol centred on (x, y) twips, in the block's colours (a code that names no colour
// cell draws in the new cube's colour of its role).
void m018DrawBrushSymbol(DrawingTarget& target, float x, float y, const BrushSymbolBlock& brush, int16_t symbol,
                         float plotSize);

// Draws the brush symbol on every brushed record of the record list (gBrushFlags) at its values of
// the inputs' measures, in the inputs' brush symbol and colours, placed by the plot's current mapping with `xOffset` added (the right half
// of a double plot); positions go to gBrushedPointXs/Ys (offset 0) or gBrushedPointXs2/Ys2.
// Nothing without a brush subset.
void m018DrawBrush(DrawingTarget& target, const ScatterInputs& in, float xOffset);

