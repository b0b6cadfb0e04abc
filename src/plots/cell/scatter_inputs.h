#pragma once
// What a scatter cell draws, as one value. The caller builds it from the owners' settings (the
// measure choice, the scale mode, the scatter display block, Show Solo and Show Others, the brush
// symbol block) and hands
// it to drawScatterCell, which passes it on to every step; no step reads those settings itself.
// The points come from the plot data arrays, which the caller builds from the same value
// (m013BuildDataArrays(mode, plotDataInputsOf(in))) before the cell is drawn.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "subsets/plot_data_arrays.h"

struct ScatterInputs {
  int16_t xMeasure = 0;          // measure across, 1..MeasureCount
  int16_t yMeasure = 0;          // measure up
  int16_t scaleMode = 0;         // 0 Cube, 1 Subset, 2 Plot
  ScatterDisplayBlock display;   // symbol, colour codes, the Unit and Jitter title marks
  int16_t showSoloOption = 1;    // 0: only the selected separated value is drawn
  int16_t showOthersOption = 0;  // 1: the records of no separated value are not drawn
  BrushSymbolBlock brush;        // the symbol and colours drawn on the brushed records
  // Whether a click on the screen's picture looks up the cell's points: their positions are
  // kept then. A click on an array picks a cell, not a point.
  bool answersPointClicks = true;
};

// The inputs of a cell of the two measures from the owners' current settings.
ScatterInputs scatterInputsFor(int16_t xMeasure, int16_t yMeasure);
// The same for a cell of an array, which answers no point clicks.
ScatterInputs arrayCellInputsFor(int16_t xMeasure, int16_t yMeasure);
// What the data-array build takes from a cell's inputs: the same measures and the same Show Solo
// and Show Others, so the points built and the points drawn follow one choice.
PlotDataInputs plotDataInputsOf(const ScatterInputs& in);
