/*
 * Reads and changes the brush symbol block inside gCube.Header, each setter assigning its fields
 * first and calling saveCubeHeader last.
 */
#include "brushing/brush_symbol_settings.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"

// The reference is to the live block, so later setter calls show through it; copy the block to
// keep earlier values.
const BrushSymbolBlock& brushSymbolSettings() { return gCube.Header.Brush; }

void setBrushSymbol(int16_t symbol) {
  gCube.Header.Brush.BrushSymbol = symbol;
  saveCubeHeader();
}

void setBrushDataColour(int16_t code) {
  gCube.Header.Brush.BrushDataColour = code;
  saveCubeHeader();
}

void setBrushInsideColour(int16_t code) {
  gCube.Header.Brush.BrushInsideColour = code;
  saveCubeHeader();
}

void setBrushBorderColour(int16_t code) {
  gCube.Header.Brush.BrushBorderColour = code;
  saveCubeHeader();
}

void setBrushColours(int16_t data, int16_t inside, int16_t border) {
  BrushSymbolBlock& b = gCube.Header.Brush;
  b.BrushDataColour = data;
  b.BrushInsideColour = inside;
  b.BrushBorderColour = border;
  saveCubeHeader();
}
