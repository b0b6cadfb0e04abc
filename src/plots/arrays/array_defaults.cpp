#include "plots/arrays/array_defaults.h"

#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/grid_shapes.h"
#include "plots/arrays/dimension_array.h"
#include "plots/arrays/separation_array.h"
#include "plots/arrays/subset_array.h"
#include "shell/error_state.h"
#include "subsets/dimension_removal.h"

int16_t gDimensionArrayCount = 1;  // one cell until a cube's block is read
HeaderArray<int16_t, 9> gDimensionArrayDimensions;
int16_t gDimensionArrayLayout = 1;
int16_t gDimensionArrayRows = 0;
int16_t gDimensionArrayColumns = 0;
int16_t gDimensionArraySelectedCell = 0;
float gDimensionArrayCellWidth = 0;
float gDimensionArrayCellHeight = 0;

int16_t gSubsetArrayLayout = 0;
int16_t gSubsetArrayRows = 0;
int16_t gSubsetArrayColumns = 0;
int16_t gSubsetArrayCount = 0;
HeaderArray<int16_t, 16> gSubsetArraySubsets;
int16_t gSubsetArrayFlag = 0;

int16_t gSepArrayLayoutChoice = 0;
int16_t gSepArrayRows = 0;
int16_t gSepArrayColumns = 0;
int16_t gSepArrayCellCount = 0;
HeaderArray<int32_t, 36> gSepArrayCellValues;

void m034SetDimArrayDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m034SetDimArrayDefaults";
  gDimensionArrayCount = 1;
  gDimensionArrayDimensions.fill(0);
  gDimensionArrayDimensions(1) = 1;
  gDimensionArraySelectedCell = 1;
  gDimensionArrayLayout = 1;
  gDimensionArrayRows = 1;
  gDimensionArrayColumns = 1;
  gDimensionArrayCellWidth = 3600;
  gDimensionArrayCellHeight = 3600;
  h.DimensionArrayCount = gDimensionArrayCount;
  h.DimensionArrayDimensions = gDimensionArrayDimensions;
  h.DimensionArrayLayout = gDimensionArrayLayout;
  h.DimensionArraySelectedCell = gDimensionArraySelectedCell;
  h.DimensionArrayRows = gDimensionArrayRows;
  h.DimensionArrayColumns = gDimensionArrayColumns;
}

void m040SetSubsetArrayDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m040SetSubsetArrayDefaults";
  gSubsetArrayCount = 1;
  gSubsetArraySubsets.fill(0);
  gSubsetArraySubsets(1) = 1;
  gSubsetArrayLayout = 1;
  gSubsetArrayRows = 1;
  gSubsetArrayColumns = 1;
  gSubsetArrayFlag = 1;
  h.SubsetArrayCount = gSubsetArrayCount;
  h.SubsetArraySubsets = gSubsetArraySubsets;
  h.SubsetArrayLayout = gSubsetArrayLayout;
  h.SubsetArrayRows = gSubsetArrayRows;
  h.SubsetArrayColumns = gSubsetArrayColumns;
  h.Setting1280 = gSubsetArrayFlag;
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

// The Dimension and Subset Array blocks of a cube read, converted or built.
void arrayCopySettings(const CubeHeaderRecord& h) {
  dimArrayWorkingCopies(h);
  subsetArrayWorkingCopies(h);
}

// The Dimension Array's cells follow the header's renumbered dimensions.
void dimensionArrayFollowsHeader(const CubeHeaderRecord& h) {
  gDimensionArrayDimensions = h.DimensionArrayDimensions;
}

}  // namespace

void installArrays() {
  gDimensionArrayDimensions(1) = 1;  // the start's one cell shows dimension 1
  installSeparationArrayDrawing();
  gDimensionNumbersLowered = &dimensionArrayFollowsHeader;
  CubeEventHooks row;
  row.newCubeDefaults = &arrayNewCubeDefaults;
  row.copySettings = &arrayCopySettings;
  row.dimensionSettings = &arrayDimensionSettings;
  addCubeEventHooks(row);
}
