#pragma once
// The palette state of each of the five palette kinds, and their built-in default palettes.

#include "brushing/palettes_record.h"

extern PaletteKindState gBrushSymbolPalettes;  // 3 slots: Data, Inside, Border
extern PaletteKindState gSeparationPalettes;   // 9 slots: colours 1 to 8, Others
extern PaletteKindState gDataAreaPalettes;     // 6 slots: Data, Border, Back, Margin, Fore, Edge
extern PaletteKindState gSunflowerPalettes;    // 11 slots: Deg 1..5 Back, Deg 1..5 Petal, Bin Edge
extern PaletteKindState gUnivariatePalettes;   // 9 slots: Data .. Edge, Odd Bars, Even Bars, Median

// Fills DefaultCodes and DefaultColours of the five kinds. The colours come from the colour
// table, which must be filled first.
void m001SetDefaultPalettes();
