#pragma once
// The measure pairs of the double plots in Free mode are a block of the open cube's header with
// one owner: the plots and W29, W30 and W34 read them here and change them only through the
// setters (the caller redraws). Beside them, the two choices that say which pair a click in the
// W29 matrix sets, which the cube does not store.

#include <cstdint>

#include "cube/cube_header_record.h"

// Which double plot a pair belongs to: the Double Scatter Plot's or the Double Sunflower Plot's.
enum class DoublePlot : uint8_t { Scatter, Sunflower };

// One plot's pair: the first measure (horizontal unless the axes are swapped) and the second.
struct MeasurePair {
  int16_t first = 1;
  int16_t second = 1;
  friend bool operator==(const MeasurePair&, const MeasurePair&) = default;
};

const DoublePlotMeasureBlock& doublePlotMeasures();  // gCube.Header.DoublePlotMeasures, as stored

// The pair of `side` (1 the left plot, 2 the right plot); any other side reads as measures 1. A
// stored 0, which the reader admits, reads as measure 1: a pair indexes the measure lists and the
// cube's measure arrays.
MeasurePair freePair(DoublePlot plot, int16_t side);
// One measure of a pair, chosen in W30 or W34: stored at once (a header write).
void setFreePairMeasure(DoublePlot plot, int16_t side, bool second, int16_t measure);
// A pair clicked in the W29 matrix: set in the header in memory; the click stores it
// (storeFreePairs) as its last step.
void changeFreePair(DoublePlot plot, int16_t side, MeasurePair pair);
void storeFreePairs();

// In Free mode, the plot a W29 click assigns: 1 the left plot, 2 the right plot.
extern int16_t gDoublePlotSelectedSide;
// In Based mode, the second measure a W29 click sets besides the base: 1 the fixed measure, 2 the
// running measure. Lasts from start to exit, across SVs and cubes; stored nowhere.
extern int16_t gMatrixClickPair;

// The double plots' row of the cube events: a cube read has the zeros of its pairs set to 1, so
// that the next header write stores the measure the plots use.
void installDoublePlots();

struct MeasureRenumbering;

// The cube's measures renumbered (one removed, or others put in before some): the block's measure
// numbers follow (cube/measure_renumbering.h), in the open cube's header or in a slide's.
void renumberDoublePlotMeasures(DoublePlotMeasureBlock& pairs, const MeasureRenumbering& r);
