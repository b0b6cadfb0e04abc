#pragma once
// The Z-space slice array: one scatter cell of the X against the Y measure per chosen Z slice,
// laid out by the array grid with the separation legend under it. Also the slice choices of its
// windows that need no window: the slice count typed by the user, the cells chosen in the slice
// list (kept apart until Plot), and the XYZ subset of the current slice.
//
// The drawing works on any target; what it needs of the window (a larger window when the cells
// are too small, the header strip when the header is outside, the marker hidden) it asks
// through the hooks the window sets.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "cube/header_array.h"
#include "drawing/array_grid.h"
#include "platform/runtime/vb_array.h"

class DrawingTarget;

extern int16_t gSliceCellOrder;       // 0 across successive rows, 1 down successive columns
extern int16_t gSliceArrayXMeasure;   // the measures every cell plots
extern int16_t gSliceArrayYMeasure;
extern int16_t gSelectedSliceCell;    // 1..sliceArrayInUse().CellCount, 0 = none

// The grid of the last drawing (or resize): geometry, and by (column, row) whether a position
// holds a cell and where it was drawn; gSliceCellNumbers[row][column] (1-based) its cell number.
extern ArrayGridGeometry gSliceArrayGeometry;
extern VbArray2<int16_t> gSliceCellUsed;
extern VbArray2<float> gSliceCellLefts;
extern VbArray2<float> gSliceCellTops;
extern std::array<std::array<int16_t, 8>, 8> gSliceCellNumbers;
extern float gSliceTitleFontSize;     // points, Arial not bold

// The active subset whose records the picture shows, 0 when it shows no array.
extern int16_t gSliceArrayDrawnSubset;

// The cells chosen in the slice list and not yet plotted. The drawing and the windows read the
// working copies (sliceArrayInUse().CellCount, sliceArrayInUse().CellSlices) only, so a redraw before Plot draws the
// cells last plotted.
extern int16_t gPendingSliceCellCount;
extern HeaderArray<int16_t, 36> gPendingSliceCells;

// Set by the window (see the head of this file).
extern std::function<void()> gSliceArrayGrowWindow;
extern std::function<void()> gSliceArrayOutsideHeader;
extern std::function<void()> gSliceArrayHideMarker;

// The grid's numbers for the slice array: a taller header band.
const ArrayGridParams& sliceArrayGridParams();

// Processing operation 45 and the metafile exports: the whole array on W64's picture or on a
// metafile. A screen drawing rebuilds the record list of the active subset; an empty one clears
// the picture, hides the marker and says the subset has no records. A metafile uses the
// screen's list and geometry and grows nothing.
bool m036LockedInitForm064(DrawingTarget& target);
void m036DrawSliceArrayFrame(DrawingTarget& target, bool isMetafile);
void m036DrawSliceCell(DrawingTarget& target, int16_t cell, float left, float top);
// Why the array cannot be exported now (" ..." for a message bar), "" when it can.
std::string m036Form064ExportRefusal();
// Why no subset of the current slice can be made now, "" when it can: there is no slice while
// the active subset, or the Z values in it, are empty, and a subset of it would hold records of
// the whole cube that the array never showed.
std::string m036SliceSubsetRefusal();

// The grid position showing cell gSelectedSliceCell (searched column by column); row 0 for none.
void m036FindSelectedCell(int16_t& row, int16_t& column);
// The cell drawn at (x, y), title bar included and gaps excluded, searched across the rows; 0
// for none, with its grid position.
int16_t sliceArrayHitCell(float x, float y, int16_t& row, int16_t& column);
// The first cell showing `slice`, 0 for none.
int16_t sliceArrayCellOfSlice(int16_t slice);
// The grid shape for the cells as they are, chosen by the picture's proportions, and stored
// with the Z measure's slice settings (whole-cube write).
void m036ChooseSliceArrayLayout();

// A typed slice count: a plain decimal number (sign, digits, one point; blanks around it),
// rounded half to even and brought within 1..100. False for anything else.
bool zSliceCountFromText(const std::string& text, int16_t& count);
// A new slice count: the current slice brought within it, both into the header, and the cells
// back to slices 1..min(count, 36). Writes nothing.
void zSetSliceCount(int16_t count);
// The pending cells from the slice list's selected rows (0-based, in list order): the first 36,
// or slice 1 alone when none is selected. Returns how many rows were taken.
int16_t zPendingCellsFromRows(const int* rows, int count);
// Plot: the pending cells become the cells.
void zCommitPendingCells();

// The XYZ subset of the current slice: X and Y over their (reduced) ranges, Z over the slice's
// bounds. Appended with the next ID, counted over all records (sampling aside, the record list
// untouched) and written with the whole cube. Returns its label "XYZ-n", n the identifier the
// store gave it (after the other program's subsets it took in). The cube is left as it
// was when the count or the write fails.
std::string m036AddSliceSubset();
