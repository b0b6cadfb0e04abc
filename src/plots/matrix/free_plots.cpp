#include "plots/matrix/free_plots.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "plots/matrix/plot_array_state.h"
#include "shell/error_state.h"

int16_t gPendingFreeXMeasure = 0;
int16_t gPendingFreeYMeasure = 0;
VbArray<int16_t> gMeasureSelectedFlags;

void m028SaveArrayState(int16_t& noWrite) {
  gCurrentProcName = "m028SaveArrayState";
  plotArrayStateToHeader(gCube.Header);
  if (noWrite == 0) saveCubeHeader();
}

bool pendingFreePairComplete() {
  auto valid = [](int16_t m) { return m >= 1 && m <= gMeasureCount; };
  return valid(gPendingFreeXMeasure) && valid(gPendingFreeYMeasure);
}

bool appendPendingFreePlot() {
  if (gFreePlotCount >= kMaxFreePlots || gFreePlotCount < 0) return false;
  ++gFreePlotCount;
  gFreePlotXMeasures(gFreePlotCount) = gPendingFreeXMeasure;
  gFreePlotYMeasures(gFreePlotCount) = gPendingFreeYMeasure;
  gCurrentFreePlot = gFreePlotCount;
  return true;
}

void updateCurrentFreePlot() {
  if (gCurrentFreePlot < 1 || gCurrentFreePlot > kMaxFreePlots) return;
  gFreePlotXMeasures(gCurrentFreePlot) = gPendingFreeXMeasure;
  gFreePlotYMeasures(gCurrentFreePlot) = gPendingFreeYMeasure;
}

void deleteCurrentFreePlot() {
  if (gFreePlotCount < 2 || gFreePlotCount > kMaxFreePlots) return;
  if (gCurrentFreePlot < 1 || gCurrentFreePlot > gFreePlotCount) return;
  for (int16_t i = gCurrentFreePlot; i < gFreePlotCount; ++i) {
    gFreePlotXMeasures(i) = gFreePlotXMeasures(i + 1);
    gFreePlotYMeasures(i) = gFreePlotYMeasures(i + 1);
  }
  --gFreePlotCount;
  if (gCurrentFreePlot > gFreePlotCount) gCurrentFreePlot = gFreePlotCount;
}

void clearFreePlots() {
  gFreePlotCount = 1;
  gCurrentFreePlot = 1;
}

ScatterMatrixBlock matrixMeasuresFromFlags() {
  ScatterMatrixBlock matrix;
  int16_t& count = matrix.MatrixMeasureCount;
  for (int16_t i = 1; i <= gMeasureCount && count < kMaxMatrixMeasures; ++i) {
    if (!gMeasureSelectedFlags.inRange(i) || gMeasureSelectedFlags(i) != 1) continue;
    matrix.MatrixMeasures(++count) = i;
  }
  // The list never leaves nothing chosen, but flags made elsewhere might: measure 1 stands in.
  if (count == 0) {
    count = 1;
    matrix.MatrixMeasures(1) = 1;
  }
  if (count == 1) {
    count = 2;
    matrix.MatrixMeasures(2) = matrix.MatrixMeasures(1);
  }
  return matrix;
}
