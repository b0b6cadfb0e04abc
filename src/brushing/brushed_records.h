#pragma once
// The brush symbol: a small disc in the cube's three brush colours (Data fill, Inside ring,
// Border outline), drawn on every record of the record list that also lies in the brush subset.
// The scatter cell's brush layer (plots/cell/brush_layer.h) draws it from the brush symbol block
// (brushing/brush_symbol_settings.h).

#include <cstdint>
#include <string>

extern int16_t gSymbolSampleWhite;   // W31's samples on white (not 0) or black
extern std::string gBrushColourRole; // "Data", "Border" or "Inside"

// The symbol index actually drawn in a plot whose data area is `plotSize` twips on its shorter
// side: smaller plots take smaller symbols.
int16_t brushSymbolForPlotSize(int16_t symbol, float plotSize);
// Outer and inner radius in pixels of a symbol index; inner 0 = no ring, outer 0 = nothing drawn.
void brushSymbolRadii(int16_t symbol, int16_t& outerPixels, int16_t& innerPixels);
