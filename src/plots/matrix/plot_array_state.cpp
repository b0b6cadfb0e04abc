#include "plots/matrix/plot_array_state.h"

#include <algorithm>

#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "shell/error_state.h"

int16_t gPlotArrayLayout = 0;
int16_t gPlotArrayRows = 0;
int16_t gPlotArrayColumns = 0;
int16_t gPlotArrayMeasureCount = 0;
HeaderArray<int16_t, 36> gPlotArrayMeasures;
int16_t gPlotArraySelectedCell = 0;
int16_t gFreeArrayLayout = 0;
int16_t gFreeArrayRows = 0;
int16_t gFreeArrayColumns = 0;
int16_t gFreePlotCount = 0;
HeaderArray<int16_t, 36> gFreePlotXMeasures;
HeaderArray<int16_t, 36> gFreePlotYMeasures;
int16_t gCurrentFreePlot = 0;

void m028GridForCellCount(int16_t n, int16_t& layoutChoice, int16_t& rows, int16_t& columns) {
  gCurrentProcName = "m028GridForCellCount";
  struct Shape {
    int16_t upTo, rows, columns;
  };
  // The shape for the counts up to `upTo` (and above the previous row's).
  static constexpr Shape kShapes[] = {
      {1, 1, 1},  {2, 1, 2},  {4, 2, 2},  {6, 3, 2},  {9, 3, 3},  {12, 4, 3}, {16, 4, 4},
      {18, 4, 5}, {20, 4, 5}, {24, 5, 5}, {25, 5, 5}, {30, 5, 6}, {36, 6, 6},
  };
  if (n < 1 || n > 36) return;
  for (const Shape& s : kShapes) {
    if (n <= s.upTo) {
      // The choice is the shape's place among those the array windows offer, so that a stored
      // choice and the rows and columns beside it always name the same grid.
      layoutChoice = arrayChoiceOf(n, s.rows, s.columns);
      rows = s.rows;
      columns = s.columns;
      return;
    }
  }
}

void m028DefaultBasedArray() {
  gCurrentProcName = "m028DefaultBasedArray";
  gPlotArrayMeasureCount = gMeasureCount == 1 ? 1 : gMeasureCount == 2 ? 2 : 3;
  for (int16_t i = 1; i <= gPlotArrayMeasureCount; ++i) gPlotArrayMeasures(i) = i;
  m028GridForCellCount(gPlotArrayMeasureCount, gPlotArrayLayout, gPlotArrayRows, gPlotArrayColumns);
}

void m028DefaultLayout() {
  gCurrentProcName = "m028DefaultLayout";
  if (gMeasureCount == 1) {
    gFreePlotCount = 1;
    gFreePlotXMeasures(1) = 1;
    gFreePlotYMeasures(1) = 1;
  } else if (gMeasureCount == 2) {
    gFreePlotCount = 1;
    gFreePlotXMeasures(1) = 1;
    gFreePlotYMeasures(1) = 2;
  } else {
    gFreePlotCount = 2;
    gFreePlotXMeasures(1) = 1;
    gFreePlotYMeasures(1) = 2;
    gFreePlotXMeasures(2) = 1;
    gFreePlotYMeasures(2) = 3;
  }
  m028GridForCellCount(gFreePlotCount, gFreeArrayLayout, gFreeArrayRows, gFreeArrayColumns);
}

void plotArrayStateToHeader(CubeHeaderRecord& h) {
  h.PlotArrayLayout = gPlotArrayLayout;
  h.PlotArrayRows = gPlotArrayRows;
  h.PlotArrayColumns = gPlotArrayColumns;
  h.PlotArrayMeasureCount = gPlotArrayMeasureCount;
  h.PlotArrayMeasures = gPlotArrayMeasures;
  h.PlotArraySelectedCell = gPlotArraySelectedCell;
  h.FreeArrayLayout = gFreeArrayLayout;
  h.FreeArrayRows = gFreeArrayRows;
  h.FreeArrayColumns = gFreeArrayColumns;
  h.FreePlotCount = gFreePlotCount;
  h.FreePlotXMeasures = gFreePlotXMeasures;
  h.FreePlotYMeasures = gFreePlotYMeasures;
  h.CurrentFreePlot = gCurrentFreePlot;
}

void m028ResetArrayState(CubeHeaderRecord& h) {
  gCurrentProcName = "m028ResetArrayState";
  // The working lists are cleared with the header's, so that entries after the counts are 0.
  h.PlotArrayMeasures.fill(0);
  gPlotArrayMeasures.fill(0);
  m028DefaultBasedArray();
  gPlotArraySelectedCell = 1;
  h.FreePlotXMeasures.fill(0);
  h.FreePlotYMeasures.fill(0);
  gFreePlotXMeasures.fill(0);
  gFreePlotYMeasures.fill(0);
  m028DefaultLayout();
  gCurrentFreePlot = 1;
  plotArrayStateToHeader(h);
}

void m028StoreDefaultBasedArray(CubeHeaderRecord& h) {
  gCurrentProcName = "m028StoreDefaultBasedArray";
  gPlotArrayMeasures.fill(0);
  m028DefaultBasedArray();
  gPlotArraySelectedCell = 1;
  h.PlotArrayMeasureCount = gPlotArrayMeasureCount;
  h.PlotArrayMeasures = gPlotArrayMeasures;
  h.PlotArrayRows = gPlotArrayRows;
  h.PlotArraySelectedCell = gPlotArraySelectedCell;
}

namespace {
void plotArrayNewCubeDefaults(CubeRecord& cube) { m028ResetArrayState(cube.Header); }

int16_t clampArrayMeasure(int16_t measure) {
  if (measure < 1) return 1;
  if (gMeasureCount >= 1 && measure > gMeasureCount) return gMeasureCount;
  return measure;
}

int16_t clampArrayCell(int16_t cell, int16_t count) { return cell < 1 || cell > count ? int16_t(1) : cell; }

// A grid that cannot hold its cells (or is larger than any offered) takes the default shape.
void clampArrayShape(int16_t count, int16_t& layout, int16_t& rows, int16_t& columns) {
  if (rows >= 1 && columns >= 1 && rows <= 6 && columns <= 6 && rows * columns >= count && layout >= 1) return;
  m028GridForCellCount(count < 1 ? int16_t(1) : count, layout, rows, columns);
}
}  // namespace

void plotArrayStateFromHeader(const CubeHeaderRecord& h) {
  gPlotArrayLayout = h.PlotArrayLayout;
  gPlotArrayRows = h.PlotArrayRows;
  gPlotArrayColumns = h.PlotArrayColumns;
  gPlotArrayMeasureCount = h.PlotArrayMeasureCount;
  gPlotArrayMeasures = h.PlotArrayMeasures;
  gPlotArraySelectedCell = h.PlotArraySelectedCell;
  gFreeArrayLayout = h.FreeArrayLayout;
  gFreeArrayRows = h.FreeArrayRows;
  gFreeArrayColumns = h.FreeArrayColumns;
  gFreePlotCount = h.FreePlotCount;
  gFreePlotXMeasures = h.FreePlotXMeasures;
  gFreePlotYMeasures = h.FreePlotYMeasures;
  gCurrentFreePlot = h.CurrentFreePlot;
  // The file is not trusted: every count, cell and measure the drawing indexes with is brought
  // into its array's bounds, so that a damaged header draws something sensible instead of
  // reading or writing past the lists.
  gPlotArrayMeasureCount = std::clamp<int16_t>(gPlotArrayMeasureCount, 0, 36);
  gFreePlotCount = std::clamp<int16_t>(gFreePlotCount, 0, 36);
  for (int16_t k = 1; k <= gPlotArrayMeasureCount; ++k) gPlotArrayMeasures(k) = clampArrayMeasure(gPlotArrayMeasures(k));
  for (int16_t k = 1; k <= gFreePlotCount; ++k) {
    gFreePlotXMeasures(k) = clampArrayMeasure(gFreePlotXMeasures(k));
    gFreePlotYMeasures(k) = clampArrayMeasure(gFreePlotYMeasures(k));
  }
  gPlotArraySelectedCell = clampArrayCell(gPlotArraySelectedCell, gPlotArrayMeasureCount);
  gCurrentFreePlot = clampArrayCell(gCurrentFreePlot, gFreePlotCount);
  clampArrayShape(gPlotArrayMeasureCount, gPlotArrayLayout, gPlotArrayRows, gPlotArrayColumns);
  clampArrayShape(gFreePlotCount, gFreeArrayLayout, gFreeArrayRows, gFreeArrayColumns);
}

void m028LoadArrayState() {
  gCurrentProcName = "m028LoadArrayState";
  plotArrayStateFromHeader(gCube.Header);
}

namespace {
// Every cube read, converted or built gets its working copies through the same checks.
void plotArrayCopySettings(const CubeHeaderRecord& h) { plotArrayStateFromHeader(h); }
}  // namespace

void installPlotArrays() {
  CubeEventHooks row;
  row.newCubeDefaults = &plotArrayNewCubeDefaults;
  row.copySettings = &plotArrayCopySettings;
  addCubeEventHooks(row);
}
