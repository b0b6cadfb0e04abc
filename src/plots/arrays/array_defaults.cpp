/*
 * Keeps one working Separation Array record and sets the array defaults of a new cube.
 * m033GetSepArrayData copies a dimension's record from gCube into the working record and makes it
 * drawable, the use... functions change only that copy, and m033PutSepArrayData stores it back and
 * saves. Edits therefore have to be put back before the next load, which the cube events set up in
 * installArrays can also trigger.
 */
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

namespace {
SepArrayRecord sepArrayWorking;
}  // namespace

const SepArrayRecord& sepArrayInUse() { return sepArrayWorking; }

void useSepArrayCells(int16_t count, const HeaderArray<int32_t, 36>& values) {
  sepArrayWorking.CellCount = count;
  sepArrayWorking.CellValues = values;
}

void useSepArrayLayout(int16_t choice, int16_t rows, int16_t columns) {
  setArrayRecordShape(sepArrayWorking, choice, rows, columns);
}

void useSepArray(const SepArrayRecord& record) { sepArrayWorking = record; }

void m034SetDimArrayDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m034SetDimArrayDefaults";
  // 3600 twips are 2.5 inches, at 1440 to the inch. The cell size lives in globals, not in the
  // header, so filling any header resets it for the whole program.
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
  SepArrayRecord& w = sepArrayWorking;
  w.LayoutChoice = s.LayoutChoice;
  w.CellCount = s.CellCount;
  if (s.CellCount <= 0) {
    // Never set: one cell of the first value; the values beyond it keep what they held.
    w.Rows = 1;
    w.Columns = 1;
    w.CellCount = 1;
    w.CellValues(1) = 1;
    return;
  }
  w.CellValues = s.CellValues;
  w.Rows = s.Rows;
  w.Columns = s.Columns;
  // A file may hold a shape the grid cannot draw for its count: the first shape offered stands in.
  if (w.CellCount > 36) w.CellCount = 36;
  int16_t rows = 0, columns = 0;
  // The stored shape is what gets tested; `rows` and `columns` only receive the offered one. For
  // example, 5 cells stored as 2 x 2 with choice 2 pass the first test but have only 4 positions,
  // so they become choice 1, 1 x 5.
  const bool offered = arrayChoiceShape(w.CellCount, w.LayoutChoice, rows, columns);
  if (offered && arrayShapeHoldsCells(w.Rows, w.Columns, w.CellCount)) return;
  w.LayoutChoice = 1;
  // The count is within 1..36 by now, so a first shape is always found.
  arrayChoiceShape(w.CellCount, 1, w.Rows, w.Columns);
}

void m033PutSepArrayData(int16_t dimension) {
  gCurrentProcName = "m033PutSepArrayData";
  // A dimension out of range stores nothing and saves nothing, without an error.
  if (!gCube.SepArrays.inRange(dimension)) return;
  gCube.SepArrays(dimension) = sepArrayWorking;
  saveCubeParts({CubePart::SepArrays});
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
  for (int32_t d = 1; d <= dimensionCount(); ++d) cube.SepArrays(d) = sepArray;
  // The load reads gCube, not `cube`, so the records written above reach the working copy only
  // when both are the same object.
  if (dimensionCount() > 0)
    m033GetSepArrayData(separationDimensionInUse());
  else
    sepArrayWorking.CellCount = 0;
}

// Ignores the record it is given and reloads from gCube; without dimensions, a cell count of 0
// marks the working record as having no cells.
void arrayDimensionSettings(const CubeRecord&) {
  if (dimensionCount() > 0)
    m033GetSepArrayData(separationDimensionInUse());
  else
    sepArrayWorking.CellCount = 0;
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
  // The three hook functions are local to this file and are reached only through these pointers.
  CubeEventHooks row;
  row.newCubeDefaults = &arrayNewCubeDefaults;
  row.copySettings = &arrayCopySettings;
  row.dimensionSettings = &arrayDimensionSettings;
  addCubeEventHooks(row);
}
