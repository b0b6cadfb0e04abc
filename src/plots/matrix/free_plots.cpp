/*
 * Edits the free plot list held in a caller's PlotArrayBlock and builds the matrix measure list
 * from the selection flags. The pending pair is copied in unchecked, so pendingFreePairComplete
 * has to be asked before adding or updating.
 */
#include "plots/matrix/free_plots.h"

#include "cube/cube_state.h"
#include "shell/error_state.h"

int16_t gPendingFreeXMeasure = 0;
int16_t gPendingFreeYMeasure = 0;
VbArray<int16_t> gMeasureSelectedFlags;

bool pendingFreePairComplete() {
  auto valid = [](int16_t m) { return m >= 1 && m <= measureCount(); };
  return valid(gPendingFreeXMeasure) && valid(gPendingFreeYMeasure);
}

bool appendPendingFreePlot(PlotArrayBlock& a) {
  if (a.FreePlotCount >= kMaxFreePlots || a.FreePlotCount < 0) return false;
  ++a.FreePlotCount;
  a.FreePlotXMeasures(a.FreePlotCount) = gPendingFreeXMeasure;
  a.FreePlotYMeasures(a.FreePlotCount) = gPendingFreeYMeasure;
  a.CurrentFreePlot = a.FreePlotCount;
  return true;
}

void updateCurrentFreePlot(PlotArrayBlock& a) {
  if (a.CurrentFreePlot < 1 || a.CurrentFreePlot > kMaxFreePlots) return;
  a.FreePlotXMeasures(a.CurrentFreePlot) = gPendingFreeXMeasure;
  a.FreePlotYMeasures(a.CurrentFreePlot) = gPendingFreeYMeasure;
}

void deleteCurrentFreePlot(PlotArrayBlock& a) {
  if (a.FreePlotCount < 2 || a.FreePlotCount > kMaxFreePlots) return;
  if (a.CurrentFreePlot < 1 || a.CurrentFreePlot > a.FreePlotCount) return;
  // With four plots and the second current, plots 3 and 4 move to places 2 and 3 and place 2 stays
  // current. With the fourth current nothing moves, and the check below steps back to 3.
  for (int16_t i = a.CurrentFreePlot; i < a.FreePlotCount; ++i) {
    a.FreePlotXMeasures(i) = a.FreePlotXMeasures(i + 1);
    a.FreePlotYMeasures(i) = a.FreePlotYMeasures(i + 1);
  }
  --a.FreePlotCount;
  if (a.CurrentFreePlot > a.FreePlotCount) a.CurrentFreePlot = a.FreePlotCount;
}

void clearFreePlots(PlotArrayBlock& a) {
  a.FreePlotCount = 1;
  a.CurrentFreePlot = 1;
}

ScatterMatrixBlock matrixMeasuresFromFlags() {
  ScatterMatrixBlock matrix;
  int16_t& count = matrix.MatrixMeasureCount;
  for (int16_t i = 1; i <= measureCount() && count < kMaxMatrixMeasures; ++i) {
    // The range test comes first because the flags may cover fewer measures than the cube has.
    if (!gMeasureSelectedFlags.inRange(i) || gMeasureSelectedFlags(i) != 1) continue;
    matrix.MatrixMeasures(++count) = i;
  }
  // The list never leaves nothing chosen, but flags made elsewhere might: measure 1 stands in.
  if (count == 0) {
    count = 1;
    matrix.MatrixMeasures(1) = 1;
  }
  // Runs after the fallback above, so an empty choice ends as measure 1 twice.
  if (count == 1) {
    count = 2;
    matrix.MatrixMeasures(2) = matrix.MatrixMeasures(1);
  }
  return matrix;
}
