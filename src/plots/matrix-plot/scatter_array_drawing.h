#pragma once
// Processing-window operation 39: the Scatter Plot Array, up to 36 scatter cells of the base
// measure against each array measure (Based) or of free pairs (Free), drawn on W137's picture or
// into a metafile, with the header block and the separation legend. The window's markers and
// clicks read the geometry of the last screen drawing kept here; an export leaves it in place.

#include <cstdint>
#include <functional>
#include <string>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"
#include "drawing/array_grid.h"
#include "platform/runtime/vb_array.h"

class DrawingTarget;

// Run-time state of the array, not stored; 0 when the program starts.
extern int16_t gPlotArrayOrderDown;    // 0 across successive rows, 1 down successive columns
extern int16_t gSelectFreeModePlots;   // 1: a click on a based cell adds it to the free array
extern int16_t gPlotArrayClickRole;    // 0 Fixed Plot, 1 Running Plot

// W137's frame, measured when it loads (twips): window size less panel size.
extern float gPlotArrayFormExtraWidth;
extern float gPlotArrayFormExtraHeight;
extern float gPlotArrayPanelWidth;     // BasePanel, as the window was last laid out
extern float gPlotArrayPanelHeight;
extern float gArrayPictureWidth;       // Pic1: panel - 120 each way; a metafile's size while one is drawn
extern float gArrayPictureHeight;

// The geometry of the last screen drawing, which the clicks and markers read.
extern ArrayGridGeometry gPlotArrayGeometry;
extern int16_t gPlotArrayGridRows;
extern int16_t gPlotArrayGridColumns;
extern int16_t gPlotArrayCellCount;        // cells drawn; 0 when the picture shows none
extern int16_t gPlotArrayOrderDrawn;       // the order the cells were numbered in
extern HeaderArray<float, 36> gPlotArrayCellLefts;  // by cell number
extern HeaderArray<float, 36> gPlotArrayCellTops;
extern VbArray2<int16_t> gPlotArrayCellNumbers;     // (row, column), 0 at empty positions
extern int16_t gPlotArrayDrawSelectedCell;  // the selected based cell or the current free plot
extern int16_t gPlotArraySelectedRow;       // its grid position, when it was drawn
extern int16_t gPlotArraySelectedColumn;
extern int16_t gPlotArrayFixedCell;         // the cell of base x fixed measure, 0 = none
extern int16_t gPlotArrayRunningCell;       // the cell of base x running measure, 0 = none

// What the drawing asks of W137; unset calls do nothing (a drawing without a window).
struct PlotArrayWindowCalls {
  std::function<void()> GrowWindow;     // take gPlotArrayGeometry's panel size plus the frame
  std::function<void()> OutsideHeader;  // show the header picture and draw the header in it
};
extern PlotArrayWindowCalls gPlotArrayWindow;

const ArrayGridParams& plotArrayGridParams();

// The grid of rows x columns in a picture (HeaderBand, HeaderGap, LegendRoom and CellGap of `g`
// set before). With mayGrow, cells below 1200 twips a side are enlarged and the picture with them
// (true when it grew).
bool plotArrayGridFor(ArrayGridGeometry& g, int16_t rows, int16_t columns, float pictureWidth, float pictureHeight,
                      bool mayGrow);

// Operation 39. A screen drawing builds the active subset's record list first; an empty subset
// clears the picture, forgets the cells and answers false. A metafile is laid out on its own
// size (gArrayPictureWidth/Height swapped in by the export), never enlarged, and the screen's
// geometry is given back afterwards. True when the cells were drawn.
bool m028LockedInitForm137(DrawingTarget& target);
void m028DrawArrayFrame(DrawingTarget& target, int16_t& isMetafile);
void m028DrawCell(DrawingTarget& target, int16_t& cell, float& left, float& top);
// The picture no longer shows cells: clicks hit nothing, markers find nothing.
void plotArrayForgetCells();

// The measure pair of cell k in the current mode (x, y before any swap for BaseVertical).
void plotArrayCellPair(int16_t cell, int16_t& x, int16_t& y);
// The first based cell of the last drawing, in numbering order, whose array measure is `measure`.
int16_t plotArrayCellOfMeasure(int16_t measure);

// The grid position of the current free plot in the last drawn grid into gPlotArraySelectedRow/Column;
// both keep their values when it is not there.
void m028LocateSelectedCell();
// The cell of the last drawing under (x, y), edges included, gaps and empty positions not: 0.
int16_t plotArrayHitCell(float x, float y);
// The legend's top in the last screen drawing.
float plotArrayLegendTop();

// Adds the pair of based cell k of `array` (x base, y its measure) to its free plots as the new
// last one, current, with the default shape for the new count; false (nothing changed) at 36.
bool plotArrayAddBasedCellToFree(PlotArrayBlock& array, int16_t cell);
// The text W186's Ack shows after an add attempt.
std::string plotArrayAddedText(bool added);
