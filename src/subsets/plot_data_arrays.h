#pragma once
// Plot data arrays of a two-measure plot: the points of the record list that the current view
// can draw, every record's separation slot, and the ranges of both axes.
//
// Per point (1..gPlotPointCount; arrays sized to the list): record number, horizontal and
// vertical value. Per record number (1..recordCount(), cleared by every build): separation slot
// and the jitter indexes. Ranges that found no value keep +3.4E38 as minimum, -3.4E38 as maximum.

#include <cstdint>

#include "platform/runtime/vb_array.h"

// The two measures of a plot: across and up. A plot chooses them and hands them to the build and
// to its drawing's inputs as this value; nothing keeps them beside it.
struct PlotMeasures {
  int16_t x = 0;
  int16_t y = 0;
};

// What a build takes from the plot that asks: its two measures, and Show Solo and Show Others as
// the plot draws them (the plot's ScatterInputs carry the same two options). The build reads
// neither option itself, so a picture's groups reach both the points and the drawing by one route.
struct PlotDataInputs {
  PlotMeasures measures;
  int16_t showSoloOption = 1;    // 0: only the selected separated value counts for the Plot scale
  int16_t showOthersOption = 0;  // 1: the records of no separated value are left out
};

// The inputs of a plot that has no ScatterInputs of its own: the options in force in the current
// view (separationShowOfView(), the rule the scatter inputs take them from as well).
PlotDataInputs plotDataInputsOfView(PlotMeasures measures);

extern int16_t gPlotXReversed;  // 1 = the axis runs reversed
extern int16_t gPlotYReversed;

extern VbArray<int32_t> gPlotRecordNumbers;
extern VbArray<float> gPlotXValues;
extern VbArray<float> gPlotYValues;
extern int32_t gPlotPointCount;

extern VbArray<int16_t> gRecordSeparationSlots;  // 1..count of the chosen values, 0 = Others
// Code that writes gRecordSeparationSlots outside a build calls this, so that the next build
// clears the array again (a build skips the clearing while no slot was written since).
void noteRecordSeparationSlotsWritten();
extern VbArray<int32_t> gXJitterPointIndexes;
extern VbArray<int32_t> gYJitterPointIndexes;

extern float gPlotXMin, gPlotXMax, gPlotXSpan;
extern float gPlotYMin, gPlotYMax, gPlotYSpan;
extern float gSubsetXMin, gSubsetXMax, gSubsetYMin, gSubsetYMax;      // scale mode 1
extern float gPlottedXMin, gPlottedXMax, gPlottedYMin, gPlottedYMax;  // scale mode 2
extern int16_t gPlotJitterX;  // 1 = the measure on that axis is jittered
extern int16_t gPlotJitterY;

// The scatter plots' jitter routine, called after the ranges are set when there are points.
extern void (*gPlotJitterProcedure)();

// The arrays of the inputs' measures: mode 0 the whole record list, 1 the current Z interval. Needs
// gActiveRecordCount >= 1.
void m013BuildDataArrays(int16_t mode, const PlotDataInputs& inputs);
// Turns the arrays of the last build for the measure pair (X, Y) into those of the pair (Y, X):
// the same records pass the build's tests either way, so the columns and every per-axis range
// only change places. Not for a build that jittered an axis (its jitter is per axis and drawn).
void swapPlotDataAxes();
// The whole record list; also sets the subset range gSubsetXMin .. gSubsetYMax.
void m013BuildXXXDataArrays(const PlotDataInputs& inputs);
void m013BuildXXXDataArrays2(const PlotDataInputs& inputs);
void m013GetPlotMinMax(PlotMeasures measures);
void m013FindSeparationSlot(int32_t valueNumber, int16_t& slot);
// Hands back the per-point and per-record arrays (no points afterwards): every plot builds them
// anew, and an SV left should not keep millions of points that only its plots read.
void releasePlotDataArrays();
