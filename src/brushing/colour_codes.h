#pragma once
// Colour codes: 100 x row + column of the 10 by 8 colour table (101..1008). Every stored colour
// choice is a code; this is the one way a code becomes a colour.

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/sv_catalogue.h"

// The colour of a code. A code below 101 or above 1008 is first clamped into that range, in the
// caller's variable too (callers pass working colour globals, which are corrected with it). A code
// that still names no cell (109, 150, 1000) raises error 9.
int32_t m018GetPaletteColour(int16_t& code);

// Whether a code, clamped into 101..1008 as the lookup clamps it, names a cell of the table.
bool colourCodeNamesCell(int16_t code);
// The colour of a code that comes from a file (a cube's settings): a code that names no cell
// draws in the colour of `fallback` instead of failing every drawing that uses it.
int32_t paletteColourOr(int16_t code, int16_t fallback);

// The palette kind that the data area and univariate palettes stand for in an SV: "Sca" for the
// scatter plot SVs, "Uni" for the univariate ones, "Den" for the sunflower ones, and an empty
// text for any other SV.
std::string paletteKindOfSV(SV sv);
