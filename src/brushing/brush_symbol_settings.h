#pragma once
// The brush symbol and its three colours, the block of the open cube's header, have one owner:
// the brush layer and W31 read them here, and W31 and the brush symbol palettes change them only
// through the setters, which store the header at once; the caller then redraws its SV.

#include <cstdint>

#include "cube/cube_header_record.h"

const BrushSymbolBlock& brushSymbolSettings();  // gCube.Header.Brush

void setBrushSymbol(int16_t symbol);  // 0..6
void setBrushDataColour(int16_t code);
void setBrushInsideColour(int16_t code);
void setBrushBorderColour(int16_t code);
// A brush symbol palette applied: the three colours, stored once.
void setBrushColours(int16_t data, int16_t inside, int16_t border);
