#pragma once
// The Subset Array: one scatter cell of the base against the fixed measure for each chosen subset
// (up to sixteen), each over that subset's own records, under a header strip that names the
// separation dimension and the scale mode and over one separation legend for the whole array.
// Cells hold subset IDs, so deleting another subset moves no cell; the cell of the active subset
// is framed.
//
// The drawing works on any target; what it needs of W190 it asks through gSubsetArrayWindow.

#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"
#include "drawing/array_grid.h"
#include "plots/arrays/array_window_calls.h"

class DrawingTarget;

extern int16_t gSubsetArrayOrder;         // 0 across successive rows, 1 down successive columns
extern int16_t gSubsetArraySelectedCell;  // the cell of the active subset, 0 = none
extern ArrayGridGeometry gSubsetArrayGeometry;
extern HeaderArray<float, 16> gSubsetArrayCellLefts;  // by cell number, of the last drawing
extern HeaderArray<float, 16> gSubsetArrayCellTops;
// The record count of each cell in the last drawing (0: missing or empty subset, or not drawn).
extern HeaderArray<int32_t, 16> gSubsetArrayCellCounts;
// True while the picture shows an array (drawn, not cleared by a resize since).
extern bool gSubsetArrayDrawn;

extern ArrayWindowCalls gSubsetArrayWindow;

const ArrayGridParams& subsetArrayGridParams();
// The grid in a picture whose bottom holds the legend's room (twips, 0 without a legend).
void subsetArrayGridFromPicture(ArrayGridGeometry& geometry, int16_t rows, int16_t columns, float pictureWidth,
                                float pictureHeight, float legendRoom, float twipsPerPixel);

// The position (1..SubsetCount) of the subset whose ID is `id`; 0 for none.
void m040FindSubsetIndex(int16_t id, int16_t& position);
// The cube's block brought into drawable range (holdDrawableSubsetArray), in memory only.
void m040GetSubsetArrayData();

// Processing operation 2 and the metafile exports (54, 99): every cell rebuilds the record list
// for its subset; at the end the list is the active subset's again, on the picture and in a
// metafile alike. True when the grid was drawn.
bool m040LockedInitForm190(DrawingTarget& target);
void m040DrawArrayFrame(DrawingTarget& target, bool isMetafile);
// The strip: layout code 1 inside the picture's margin, any other across the whole target
// (targetWidth, twips).
void m040DrawHeaderStrip(DrawingTarget& target, int16_t layoutCode, int16_t dimension, float targetWidth = -1);
void m040DrawCell(DrawingTarget& target, int16_t cell, float left, float top, float right);
// The legend's top in the picture as the last drawing placed it.
float subsetArrayLegendTop();
// Why the array cannot be exported now, "" when it can.
std::string m040Form190ExportRefusal();
