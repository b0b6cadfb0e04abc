#pragma once
// The Separation Array: one scatter cell of the base against the fixed measure for each chosen
// value of the separation dimension, laid out by the array grid. Separated values are drawn in
// their separation colours, every other value in the Others colour; with nothing separated every
// cell takes the data colour.
//
// The drawing works on any target; what it needs of the window (a larger window when the cells
// are too small, the header strip when the header is outside) it asks through the two hooks the
// window sets.

#include <cstdint>
#include <functional>
#include <string>

#include "cube/header_array.h"
#include "drawing/array_grid.h"
#include "platform/runtime/vb_array.h"
#include "plots/cell/scatter_inputs.h"

class DrawingTarget;

extern int16_t gSepArrayOrder;           // 0 across successive rows, 1 down successive columns
extern int16_t gSepArraySelectedCell;    // 0 = none
extern int16_t gSepArraySelectedRow;     // grid position of the selected cell
extern int16_t gSepArraySelectedColumn;

// The grid of the last drawing (or resize) and where each drawn cell lies, cell 1 first.
extern ArrayGridGeometry gSepArrayGeometry;
extern HeaderArray<float, 36> gSepArrayCellLefts;
extern HeaderArray<float, 36> gSepArrayCellTops;
// By (column, row) of the last drawing: the colour slot (1..8, 9 Others) and value of each cell.
extern VbArray2<int16_t> gArrayCellSlots;
extern VbArray2<int32_t> gArrayCellValues;
extern int16_t gSepArrayCellColourCode;  // colour code of the cell being drawn

// The active subset whose records the picture shows, 0 when it shows no array (never drawn,
// cleared, an empty subset, a cancelled drawing); and its record count then.
extern int16_t gSepArrayDrawnSubset;
extern int32_t gSepArrayDrawnRecordCount;

// The grid's numbers for the separation array.
const ArrayGridParams& sepArrayGridParams();

// Set by the window. Grow: makes the window large enough for gSepArrayGeometry's enlarged panel,
// lays it out and writes the picture's new size back into the geometry. Outside header: shows the
// header strip and draws the header into it.
extern std::function<void()> gSepArrayGrowWindow;
extern std::function<void()> gSepArrayOutsideHeader;

// Processing operation 41: the whole array on the window's picture or on an export's metafile.
// A screen drawing rebuilds the record list of the active subset; an empty one clears the
// picture and says so. A metafile reuses the screen's list and geometry and grows nothing.
// Returns true when an array was drawn.
bool m033LockedInitForm162(DrawingTarget& target);
// Why the array cannot be exported now (" ..." for a message bar), "" when it can.
std::string m033Form162ExportRefusal();

void m033DrawArrayFrame(DrawingTarget& target, bool isMetafile);
void m033DrawCellTitles(DrawingTarget& target, int16_t cell, int16_t row, int16_t column, float left, float top,
                        float right, float bottom);
// The points of the cell being drawn (the scatter cell calls it in place of its data layers).
void m033DrawData(DrawingTarget& target, const ScatterInputs& in);
void m033DrawCubeData(DrawingTarget& target, const ScatterInputs& in, int16_t cell);
// The corner of `cell` in the geometry of the current picture size; false for no such cell.
bool m033ComputeSelectedCell(int16_t cell, float& left, float& top);

// The colour slot of a value: its place among the separated values, 9 when not separated.
int16_t sepArraySlotOfValue(int32_t value);
// Separate: the value joins the separated values in value-number order (the later ones move up a
// slot, the colours stay with the slots). False when 8 are separated or it already is.
bool m033SeparateValue(int32_t value);
// Un-Sep: the value of slot `slot` leaves, the later ones move down a slot. False for no such slot.
bool m033UnSeparateSlot(int16_t slot);

// The separation array's hook into the scatter cell; installArrays() calls it.
void installSeparationArrayDrawing();
