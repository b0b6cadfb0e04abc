#pragma once
// The Dimension Array: one scatter cell of the base against the fixed measure for each chosen
// dimension (up to nine), every cell over the same records of the active subset and coloured by
// its own dimension's separation, with that dimension's legend under the plot. A selected cell
// names the separation dimension.
//
// The drawing works on any target; what it needs of W171 (a larger window, the outside header,
// the marker) it asks through gDimArrayWindow, which the window sets.

#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"
#include "drawing/array_grid.h"
#include "platform/runtime/vb_array.h"
#include "plots/arrays/array_window_calls.h"

class DrawingTarget;

extern int16_t gDimensionArrayOrder;  // 0 across successive rows, 1 down successive columns
extern ArrayGridGeometry gDimensionArrayGeometry;
extern float gDimensionArrayLegendFontSize;    // points, Arial bold of the cells' legends
extern float gDimensionArrayLegendSymbolSize;  // twips, radius of the legend symbols: 45 or 60
extern HeaderArray<float, 9> gDimensionArrayCellLefts;  // by cell number, of the last drawing
extern HeaderArray<float, 9> gDimensionArrayCellTops;
extern HeaderArray<int16_t, 9> gDimensionArrayLegendCounts;  // entries of each cell's legend
// Legend entry rectangles of each cell (cell, entry), absolute in the picture.
extern VbArray2<float> gDimensionArrayLegendLefts;
extern VbArray2<float> gDimensionArrayLegendTops;
extern VbArray2<float> gDimensionArrayLegendWidths;
extern VbArray2<float> gDimensionArrayLegendHeights;
// The active subset the picture shows, 0 when it shows no array (never drawn, cleared, empty).
extern int16_t gDimensionArrayDrawnSubset;

extern ArrayWindowCalls gDimArrayWindow;

// The grid's numbers for the dimension array.
const ArrayGridParams& dimArrayGridParams();
// The legend font (points) and symbol radius (twips) of cells of that height.
float dimArrayLegendFontSize(float cellHeight);
float dimArrayLegendSymbolSize(float cellHeight);

// The cube's block brought into drawable range (holdDrawableDimensionArray), in memory only.
void m034GetDimArrayData();

// Processing operation 43 and the metafile exports (44, 99). On the picture the record list of
// the active subset is built first; an empty one clears the picture and says so. A metafile
// draws from the list as it stands, at the picture's geometry, growing nothing. True when an
// array was drawn.
bool m034LockedInitForm171(DrawingTarget& target);
void m034DrawArrayFrame(DrawingTarget& target, bool isMetafile);
void m034DrawCell(DrawingTarget& target, int16_t cell, float left, float top, float right, float bottom);
void m034DrawBox(DrawingTarget& target, int16_t cell, float boxLeft, float boxTop);
void m034SetCellFont(DrawingTarget& target, float size);
// The corner of `cell` in the geometry of the current picture size; false for no such cell.
bool m034ComputeSelectedCell(int16_t cell, float& left, float& top);
// Why the array cannot be exported now (" ..." for a message bar), "" when it can.
std::string m034Form171ExportRefusal();

// The first legend entry of `cell` whose rectangle holds (x, y), bounds included; 0 for none.
int16_t dimArrayLegendEntryAt(int16_t cell, float x, float y);
// The first cell (in cell order) showing `dimension`, 0 for none.
int16_t dimArrayCellOfDimension(const DimensionArrayBlock& array, int16_t dimension);
