/*
 * Reads and changes the measure pairs that the open cube's header holds for the left and right
 * side of two double plots. pairFields turns a plot and a side into pointers to the two header
 * fields, and the pair functions all go through it. Changes either save the header at once or stay
 * in memory until storeFreePairs. A hook repairs the fields when a cube is read, and renumbering
 * keeps them on their measures.
 */
#include "plots/scatter/double_plot_state.h"

#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_renumbering.h"

int16_t gDoublePlotSelectedSide = 1;
int16_t gMatrixClickPair = 1;

namespace {
// Raises anything below 1 to 1 and leaves the rest alone: 0 gives 1, 7 stays 7. There is no check
// against the cube's number of measures.
int16_t pairMeasureOf(int16_t field) { return field < 1 ? int16_t(1) : field; }

struct PairFields {
  int16_t* first = nullptr;
  int16_t* second = nullptr;
};

// Both pointers are set or both are null, which is why callers test only the first. A side other
// than 1 or 2 gives nulls.
PairFields pairFields(DoublePlotMeasureBlock& b, DoublePlot plot, int16_t side) {
  const bool scatter = plot == DoublePlot::Scatter;
  if (side == 1)
    return scatter ? PairFields{&b.DoubleScatterLeftXMeasure, &b.DoubleScatterLeftYMeasure}
                   : PairFields{&b.DoubleSunflowerLeftXMeasure, &b.DoubleSunflowerLeftYMeasure};
  if (side == 2)
    return scatter ? PairFields{&b.DoubleScatterRightXMeasure, &b.DoubleScatterRightYMeasure}
                   : PairFields{&b.DoubleSunflowerRightXMeasure, &b.DoubleSunflowerRightYMeasure};
  return {};
}

// Repairs the header in memory only; nothing is saved here.
void doublePlotCubeRead(CubeRecord& cube) {
  DoublePlotMeasureBlock& b = cube.Header.DoublePlotMeasures;
  for (int16_t* field : {&b.DoubleScatterLeftXMeasure, &b.DoubleScatterLeftYMeasure, &b.DoubleScatterRightXMeasure,
                         &b.DoubleScatterRightYMeasure, &b.DoubleSunflowerLeftXMeasure,
                         &b.DoubleSunflowerLeftYMeasure, &b.DoubleSunflowerRightXMeasure,
                         &b.DoubleSunflowerRightYMeasure})
    *field = pairMeasureOf(*field);
}
}  // namespace

const DoublePlotMeasureBlock& doublePlotMeasures() { return gCube.Header.DoublePlotMeasures; }

MeasurePair freePair(DoublePlot plot, int16_t side) {
  const PairFields f = pairFields(gCube.Header.DoublePlotMeasures, plot, side);
  // The default pair is {1, 1}, so side 3, for example, reads as measure 1 against measure 1.
  if (!f.first) return {};
  return {pairMeasureOf(*f.first), pairMeasureOf(*f.second)};
}

// The measure is stored as given, without the lower limit that freePair applies on reading. An
// unknown side returns before the save, so the header isn't written.
void setFreePairMeasure(DoublePlot plot, int16_t side, bool second, int16_t measure) {
  const PairFields f = pairFields(gCube.Header.DoublePlotMeasures, plot, side);
  if (!f.first) return;
  *(second ? f.second : f.first) = measure;
  saveCubeHeader();
}

// Sets both measures without saving, so one storeFreePairs call can follow as a separate step.
void changeFreePair(DoublePlot plot, int16_t side, MeasurePair pair) {
  const PairFields f = pairFields(gCube.Header.DoublePlotMeasures, plot, side);
  if (!f.first) return;
  *f.first = pair.first;
  *f.second = pair.second;
}

void storeFreePairs() { saveCubeHeader(); }

void installDoublePlots() {
  CubeEventHooks row;
  row.cubeRead = &doublePlotCubeRead;
  addCubeEventHooks(row);
}

// Works on the block it is given, not on gCube, and doesn't save; storing the result is left to
// the caller.
void renumberDoublePlotMeasures(DoublePlotMeasureBlock& pairs, const MeasureRenumbering& r) {
  for (int16_t* m : {&pairs.DoubleScatterLeftXMeasure, &pairs.DoubleScatterLeftYMeasure, &pairs.DoubleScatterRightXMeasure,
                     &pairs.DoubleScatterRightYMeasure, &pairs.DoubleSunflowerLeftXMeasure,
                     &pairs.DoubleSunflowerLeftYMeasure, &pairs.DoubleSunflowerRightXMeasure,
                     &pairs.DoubleSunflowerRightYMeasure})
    r.follow(*m);
}
