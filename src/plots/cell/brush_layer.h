#pragma once
// The brush layer of a scatter cell: the brush symbol drawn on every record of the record list
// that also lies in the brush subset, from the brush settings and flags of the brushing.

#include <cstdint>

class DrawingTarget;

// Draws one symbol centred on (x, y) twips.
void m018DrawBrushSymbol(DrawingTarget& target, float x, float y, int16_t symbol, float plotSize);

// Draws the brush symbol on every brushed record of the record list (gBrushFlags), placed by the
// plot's current mapping with `xOffset` added (the right half of a double plot); positions go to
// gBrushedPointXs/Ys (offset 0) or gBrushedPointXs2/Ys2. Nothing without a brush subset.
void m018DrawBrush(DrawingTarget& target, float xOffset);
