/*
 * Picks the brush symbol index for a plot's size and turns an index into the two pixel radii of
 * its disc.
 */
#include "brushing/brushed_records.h"

int16_t gSymbolSampleWhite = 1;
std::string gBrushColourRole = "Data";

// Each limit belongs to the smaller tier, so exactly 2400 already shrinks the symbol. Symbol 1
// becomes 4 at 2000, 5 at 1000 and 6 at 800.
int16_t brushSymbolForPlotSize(int16_t symbol, float plotSize) {
  if (plotSize > 2400) return symbol;
  if (plotSize > 1600) {
    switch (symbol) {
      case 0: return 3;
      case 1: case 2: return 4;
      case 3: case 4: return 5;
      case 5: return 6;
      default: return symbol;
    }
  }
  if (plotSize > 800) {
    switch (symbol) {
      case 0: case 1: case 2: return 5;
      case 3: case 4: case 5: return 6;
      default: return symbol;
    }
  }
  return 6;
}

void brushSymbolRadii(int16_t symbol, int16_t& outerPixels, int16_t& innerPixels) {
  static constexpr int16_t kOuter[8] = {5, 5, 5, 4, 4, 3, 2, 1};
  static constexpr int16_t kInner[8] = {4, 3, 2, 3, 2, 2, 0, 0};
  if (symbol < 0 || symbol > 7) {
    outerPixels = innerPixels = 0;
    return;
  }
  outerPixels = kOuter[symbol];
  innerPixels = kInner[symbol];
}
