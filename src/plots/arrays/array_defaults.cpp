#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"

#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/grid_shapes.h"
#include "plots/arrays/dimension_array.h"
#include "plots/arrays/separation_array.h"
#include "plots/arrays/subset_array.h"
#include "shell/error_state.h"

float gDimensionArrayCellWidth = 0;
float gDimensionArrayCellHeight = 0;

int16_t gSepArrayLayoutChoice = 0;
int16_t gSepArrayRows = 0;
int16_t gSepArrayColumns = 0;
int16_t gSepArrayCellCount = 0;
HeaderArray<int32_t, 36> gSepArrayCellValues;

void m034SetDimArrayDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m034SetDimArrayDefaults";
  gDimensionArrayCellWidth = 3600;
  gDimensionArrayCellHeight = 3600;
  DimensionArrayBlock& a = h.DimensionArray;
  a.DimensionArrayCount = 1;
  a.DimensionArrayDimensions.fill(0);
  a.DimensionArrayDimensions(1) = 1;
  a.DimensionArrayLayout = 1;
  a.DimensionArraySelectedCell = 1;
  a.DimensionArrayRows = 1;
  a.DimensionArrayColumns = 1;
}

void m040SetSubsetArrayDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m040SetSubsetArrayDefaults";
  SubsetArrayBlock& a = h.SubsetArray;
  a.SubsetArrayCount = 1;
  a.SubsetArraySubsets.fill(0);
  a.SubsetArraySubsets(1) = 1;
  a.SubsetArrayLayout = 1;
  a.SubsetArrayRows = 1;
  a.SubsetArrayColumns = 1;
  a.Setting1280 = 1;
}

void m033GetSepArrayData(int16_t dimension) {
  gCurrentProcName = "m033GetSepArrayData";
  const SepArrayRecord& s = gCube.SepArrays.at(dimension);
  gSepArrayLayoutChoice = s.LayoutChoice;
  gSepArrayCellCount = s.CellCount;
  if (s.CellCount <= 0) {
    gSepArrayRows = 1;
    gSepArrayColumns = 1;
    gSepArrayCellCount = 1;
    gSepArrayCellValues(1) = 1;
    return;
  }
  gSepArrayCellValues = s.CellValues;
  gSepArrayRows = s.Rows;
  gSepArrayColumns = s.Columns;
  // A file may hold a shape the grid cannot draw for its count: the first shape offered stands in.
  if (gSepArrayCellCount > 36) gSepArrayCellCount = 36;
  int16_t rows = 0, columns = 0;
  const bool offered = arrayChoiceShape(gSepArrayCellCount, gSepArrayLayoutChoice, rows, columns);
  if (offered && arrayShapeHoldsCells(gSepArrayRows, gSepArrayColumns, gSepArrayCellCount)) return;
  gSepArrayLayoutChoice = 1;
  arrayChoiceShape(gSepArrayCellCount, 1, gSepArrayRows, gSepArrayColumns);
}

void m033PutSepArrayData(int16_t dimension) {
  gCurrentProcName = "m033PutSepArrayData";
  if (!gCube.SepArrays.inRange(dimension)) return;
  SepArrayRecord& s = gCube.SepArrays(dimension);
  s.LayoutChoice = gSepArrayLayoutChoice;
  s.Rows = gSepArrayRows;
  s.Columns = gSepArrayColumns;
  s.CellCount = gSepArrayCellCount;
  s.CellValues = gSepArrayCellValues;
  saveWholeCube();
}

namespace {

void arrayNewCubeDefaults(CubeRecord& cube) {
  m034SetDimArrayDefaults(cube.Header);
  m040SetSubsetArrayDefaults(cube.Header);
  SepArrayRecord sepArray;
  sepArray.LayoutChoice = 1;
  sepArray.Rows = 1;
  sepArray.Columns = 1;
  sepArray.CellCount = 1;
  sepArray.CellValues(1) = 1;
  for (int32_t d = 1; d <= gDimensionCount; ++d) cube.SepArrays(d) = sepArray;
  if (gDimensionCount > 0)
    m033GetSepArrayData(separationDimensionInUse());
  else
    gSepArrayCellCount = 0;
}

void arrayDimensionSettings(const CubeRecord&) {
  if (gDimensionCount > 0)
    m033GetSepArrayData(separationDimensionInUse());
  else
    gSepArrayCellCount = 0;
}

// The Dimension and Subset Array blocks of a cube read, converted or built, brought into the
// range the drawing can use.
void arrayCopySettings(const CubeHeaderRecord& h) {
  holdDrawableDimensionArray(h.DimensionArray);
  holdDrawableSubsetArray(h.SubsetArray);
}

}  // namespace

void installArrays() {
  installSeparationArrayDrawing();
  CubeEventHooks row;
  row.newCubeDefaults = &arrayNewCubeDefaults;
  row.copySettings = &arrayCopySettings;
  row.dimensionSettings = &arrayDimensionSettings;
  addCubeEventHooks(row);
}
