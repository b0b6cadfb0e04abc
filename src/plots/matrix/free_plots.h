#pragma once
// The free plots of the Scatter Plot Array (pairs of measures chosen freely, at most 36) and the
// measures of the Scatter Plot Matrix (at most 12): the changes the windows W73, W172 and W36 make
// to them, apart from the windows.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "platform/runtime/vb_array.h"

constexpr int16_t kMaxFreePlots = 36;
constexpr int16_t kMaxMatrixMeasures = 12;

extern int16_t gPendingFreeXMeasure;  // the pair picked in W73's lists, waiting for Add or Update
extern int16_t gPendingFreeYMeasure;  // (measure numbers; 0 = none picked yet); not stored
extern VbArray<int16_t> gMeasureSelectedFlags;  // 1 To M: 1 = chosen in W36's list

// Whether both pending measures name measures of the cube, so that a plot can be made of them.
bool pendingFreePairComplete();
// The changes W73 and W172 make to the free plots of `array`, which the caller stores:
// Appends a free plot with the pending pair and makes it current; false (nothing changed) at 36.
bool appendPendingFreePlot(PlotArrayBlock& array);
// Gives the current free plot the pending pair.
void updateCurrentFreePlot(PlotArrayBlock& array);
// Removes the current free plot, moving the later ones up one place; the plot that takes its
// place stays current, and after the last one the new last. Nothing when only one is left.
void deleteCurrentFreePlot(PlotArrayBlock& array);
// Keeps only the first free plot, with its pair, and makes it current.
void clearFreePlots(PlotArrayBlock& array);

// The matrix measures from gMeasureSelectedFlags, in measure order. One chosen measure makes a
// 2 x 2 matrix of it; none chosen counts as measure 1.
ScatterMatrixBlock matrixMeasuresFromFlags();
