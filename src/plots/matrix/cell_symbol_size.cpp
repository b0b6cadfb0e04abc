/*
 * Picks a point radius in whole pixels from stepped limits on the cell side, then scales it to
 * twips for the shared radius.
 */
#include "plots/matrix/cell_symbol_size.h"

#include "drawing/scatter_cell_inputs.h"
#include "shell/screen_metrics.h"

int16_t arrayCellSymbolPixels(int16_t option, float side) {
  switch (option) {
    case 0: return side < 1800 ? 1 : 2;
    case 1: return side < 1500 ? 1 : side < 2000 ? 2 : 3;
    case 2: return side < 1200 ? 1 : side < 2000 ? 2 : side < 3000 ? 3 : 4;
    // Option 3 and unknown values end here.
    default: return 0;
  }
}

void m028ComputeSymbolSize(int16_t symbolSizeOption, float side) {
  gArrayCellSymbolRadius = float(arrayCellSymbolPixels(symbolSizeOption, side)) * gTwipsPerPixel;
}
