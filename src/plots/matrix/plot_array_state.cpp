#include "plots/matrix/plot_array_state.h"

#include <algorithm>

#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_renumbering.h"
#include "drawing/grid_shapes.h"
#include "shell/error_state.h"

namespace {
int16_t workingSelectedCell = 0;  // see the header: apart from the stored one after a Running click
}  // namespace

const PlotArrayBlock& plotArraySettings() { return gCube.Header.PlotArray; }

PlotArrayBlock plotArrayWorkingCopy() {
  PlotArrayBlock a = gCube.Header.PlotArray;
  a.PlotArraySelectedCell = workingSelectedCell;
  return a;
}

int16_t plotArrayWorkingSelectedCell() { return workingSelectedCell; }

void holdPlotArray(const PlotArrayBlock& array) {
  gCube.Header.PlotArray = array;
  workingSelectedCell = array.PlotArraySelectedCell;
}

void setPlotArray(const PlotArrayBlock& array) {
  holdPlotArray(array);
  saveCubeHeader();
}

int16_t plotArrayCellOfFixedMeasure(const PlotArrayBlock& array, int16_t fixedMeasure) {
  for (int16_t k = 1; k <= array.PlotArrayMeasureCount && k <= 36; ++k)
    if (array.PlotArrayMeasures(k) == fixedMeasure) return k;
  return 1;
}

void storePlotArraySelectedCell(int16_t cell) {
  gCube.Header.PlotArray.PlotArraySelectedCell = cell;
  saveCubeHeader();
}

void setCurrentFreePlot(int16_t plot) {
  gCube.Header.PlotArray.CurrentFreePlot = plot;
  saveCubeHeader();
}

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

void m028DefaultBasedArray(PlotArrayBlock& a, int16_t measureCount) {
  gCurrentProcName = "m028DefaultBasedArray";
  a.PlotArrayMeasureCount = measureCount == 1 ? 1 : measureCount == 2 ? 2 : 3;
  for (int16_t i = 1; i <= a.PlotArrayMeasureCount; ++i) a.PlotArrayMeasures(i) = i;
  m028GridForCellCount(a.PlotArrayMeasureCount, a.PlotArrayLayout, a.PlotArrayRows, a.PlotArrayColumns);
}

void m028DefaultLayout(PlotArrayBlock& a, int16_t measureCount) {
  gCurrentProcName = "m028DefaultLayout";
  if (measureCount == 1) {
    a.FreePlotCount = 1;
    a.FreePlotXMeasures(1) = 1;
    a.FreePlotYMeasures(1) = 1;
  } else if (measureCount == 2) {
    a.FreePlotCount = 1;
    a.FreePlotXMeasures(1) = 1;
    a.FreePlotYMeasures(1) = 2;
  } else {
    a.FreePlotCount = 2;
    a.FreePlotXMeasures(1) = 1;
    a.FreePlotYMeasures(1) = 2;
    a.FreePlotXMeasures(2) = 1;
    a.FreePlotYMeasures(2) = 3;
  }
  m028GridForCellCount(a.FreePlotCount, a.FreeArrayLayout, a.FreeArrayRows, a.FreeArrayColumns);
}

void m028ResetArrayState(CubeHeaderRecord& h) {
  gCurrentProcName = "m028ResetArrayState";
  // The lists start cleared, so that entries after the counts are 0.
  PlotArrayBlock a;
  m028DefaultBasedArray(a, h.MeasureCount);
  a.PlotArraySelectedCell = 1;
  m028DefaultLayout(a, h.MeasureCount);
  a.CurrentFreePlot = 1;
  h.PlotArray = a;
  workingSelectedCell = 1;
}

void m028StoreDefaultBasedArray(CubeHeaderRecord& h) {
  gCurrentProcName = "m028StoreDefaultBasedArray";
  PlotArrayBlock a;
  m028DefaultBasedArray(a, h.MeasureCount);
  // The layout and columns are left as the header holds them.
  h.PlotArray.PlotArrayMeasureCount = a.PlotArrayMeasureCount;
  h.PlotArray.PlotArrayMeasures = a.PlotArrayMeasures;
  h.PlotArray.PlotArrayRows = a.PlotArrayRows;
  h.PlotArray.PlotArraySelectedCell = 1;
  workingSelectedCell = 1;
}

namespace {
void plotArrayNewCubeDefaults(CubeRecord& cube) { m028ResetArrayState(cube.Header); }

int16_t clampArrayMeasure(int16_t measure, int16_t measureCount) {
  if (measure < 1) return 1;
  if (measureCount >= 1 && measure > measureCount) return measureCount;
  return measure;
}

int16_t clampArrayCell(int16_t cell, int16_t count) { return cell < 1 || cell > count ? int16_t(1) : cell; }

// A grid that cannot hold its cells (or is larger than any offered) takes the default shape.
void clampArrayShape(int16_t count, int16_t& layout, int16_t& rows, int16_t& columns) {
  if (rows >= 1 && columns >= 1 && rows <= 6 && columns <= 6 && rows * columns >= count && layout >= 1) return;
  m028GridForCellCount(count < 1 ? int16_t(1) : count, layout, rows, columns);
}
}  // namespace

PlotArrayBlock checkedPlotArray(const PlotArrayBlock& array, int16_t measureCount) {
  // The file is not trusted: every count, cell and measure the drawing indexes with is brought
  // into its array's bounds, so that a damaged header draws something sensible instead of
  // reading or writing past the lists.
  PlotArrayBlock a = array;
  a.PlotArrayMeasureCount = std::clamp<int16_t>(a.PlotArrayMeasureCount, 0, 36);
  a.FreePlotCount = std::clamp<int16_t>(a.FreePlotCount, 0, 36);
  for (int16_t k = 1; k <= a.PlotArrayMeasureCount; ++k)
    a.PlotArrayMeasures(k) = clampArrayMeasure(a.PlotArrayMeasures(k), measureCount);
  for (int16_t k = 1; k <= a.FreePlotCount; ++k) {
    a.FreePlotXMeasures(k) = clampArrayMeasure(a.FreePlotXMeasures(k), measureCount);
    a.FreePlotYMeasures(k) = clampArrayMeasure(a.FreePlotYMeasures(k), measureCount);
  }
  a.PlotArraySelectedCell = clampArrayCell(a.PlotArraySelectedCell, a.PlotArrayMeasureCount);
  a.CurrentFreePlot = clampArrayCell(a.CurrentFreePlot, a.FreePlotCount);
  clampArrayShape(a.PlotArrayMeasureCount, a.PlotArrayLayout, a.PlotArrayRows, a.PlotArrayColumns);
  clampArrayShape(a.FreePlotCount, a.FreeArrayLayout, a.FreeArrayRows, a.FreeArrayColumns);
  return a;
}

void m028LoadArrayState() {
  gCurrentProcName = "m028LoadArrayState";
  holdPlotArray(checkedPlotArray(gCube.Header.PlotArray, measureCount()));
}

namespace {
// Every cube read, converted or built gets its block through the same checks.
void plotArrayCopySettings(const CubeHeaderRecord& h) { holdPlotArray(checkedPlotArray(h.PlotArray, measureCount())); }
}  // namespace

void installPlotArrays() {
  CubeEventHooks row;
  row.newCubeDefaults = &plotArrayNewCubeDefaults;
  row.copySettings = &plotArrayCopySettings;
  addCubeEventHooks(row);
}

void renumberPlotArrayMeasures(PlotArrayBlock& array, const MeasureRenumbering& r) {
  // A free plot is an X and Y pair, so its fields are renumbered in place, never dropped.
  const int32_t plots = std::clamp<int32_t>(array.FreePlotCount, 0, 36);
  for (int32_t i = 1; i <= plots; ++i) {
    r.follow(array.FreePlotXMeasures(i));
    r.follow(array.FreePlotYMeasures(i));
  }
  r.followList(array.PlotArrayMeasures, array.PlotArrayMeasureCount);
}
