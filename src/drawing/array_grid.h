#pragma once
// The grid of an array window: up to 36 small scatter cells in one picture, laid out, numbered,
// sized and hit-tested by one set of rules. The separation, dimension, subset and Z-slice arrays
// differ only in a few numbers (ArrayGridParams); everything else is here once.
//
// Lengths are Singles in twips of the picture, from its top-left corner. Rows and columns are
// 1-based, rows top to bottom and columns left to right.

#include <array>
#include <cstdint>
#include <vector>

// What one array does differently from the others.
struct ArrayGridParams {
  float HeaderBandInside = 450;    // twips of the header band when the header is in the picture
  float MinimumCellSide = 1200;    // twips; the picture box grows until each cell is this large
  bool ArrayWidthLessPixel = true; // the grid area stops one pixel short of the picture's right
  float MarginFullSide = 2100;     // twips of the smaller side from which the margin is 75
  float MarginSlope = 0.05f;       // margin = slope x side + offset below that side
  float MarginOffset = -30;
  float FixedFontSize = 0;         // points; 0 = side / 300 + 2 up to 2100 twips, then 9
  bool ClipLastColumn = false;     // no cell reaches past a pixel short of the grid's right edge
  bool EscStopsWalk = true;        // false: after Esc the remaining cells get their frames, no plot
  bool MarkerFollowsResize = true; // false: a resize hides the marker until the next drawing
};

// The geometry of the last drawing (or resize) of one array.
struct ArrayGridGeometry {
  float CellGap = 90;           // between cells, and between the grid and the picture's edge
  float HeaderBand = 0;         // header band inside the picture, 0 with the header outside
  float HeaderGap = 0;          // 120 below an inside header band, else 0
  float LegendRoom = 0;         // below the grid for a legend: its height + 90, 0 without one
  float PictureWidth = 0;       // the picture as the window laid it out
  float PictureHeight = 0;
  float PanelWidth = 0;         // the panel around the picture: picture + 120
  float PanelHeight = 0;
  float FrameExtraWidth = 0;    // window size less panel size, measured at load
  float FrameExtraHeight = 0;
  float ArrayLeft = 90;         // top-left corner of the grid area
  float ArrayTop = 90;
  float ArrayWidth = 0;
  float ArrayHeight = 0;
  float CellWidth = 0;          // one cell, title band included
  float CellHeight = 0;
  float CellFontSize = 0;       // points, Arial bold of the cell titles
  float TitleBandHeight = 0;    // "ABC" in the cell font on the target
};

struct ArrayCellPosition {
  int16_t Row = 0;
  int16_t Column = 0;
};

struct ArrayRect {
  float Left = 0, Top = 0, Width = 0, Height = 0;
};

// Header band and gap for the header placement (band from the params when inside).
void arrayGridSetHeader(ArrayGridGeometry& g, const ArrayGridParams& p, bool headerInside);

// Grid area and cell sizes from the picture size (HeaderBand/HeaderGap set before).
void arrayGridFromPicture(ArrayGridGeometry& g, const ArrayGridParams& p, int16_t rows, int16_t columns,
                          float pictureWidth, float pictureHeight, float twipsPerPixel);

// A picture box only: cells below the minimum side are enlarged and the picture, the panel and
// the grid area grow to hold them. True when anything grew; the window then takes
// PanelWidth + FrameExtraWidth by PanelHeight + FrameExtraHeight. Never shrinks.
bool arrayGridGrowToMinimum(ArrayGridGeometry& g, const ArrayGridParams& p, int16_t rows, int16_t columns,
                            float twipsPerPixel);

// The smaller cell side and what it sets: each cell's plot inset (twips) and title font (points).
float arrayGridSmallerSide(const ArrayGridGeometry& g);
float arrayGridPlotMargin(const ArrayGridParams& p, float smallerSide);
float arrayGridCellFontSize(const ArrayGridParams& p, float smallerSide);

// The positions of cells 1..count (entry 0 is cell 1). The occupied positions are always the
// first `count` down successive columns; order 1 numbers them so, order 0 across successive rows
// skipping the empty ones. An empty vector for a count outside 1..rows x columns.
std::vector<ArrayCellPosition> arrayCellPositions(int16_t count, int16_t rows, int16_t columns, int16_t order);

// The rectangle of the cell at (row, column).
ArrayRect arrayCellRect(const ArrayGridGeometry& g, ArrayCellPosition position);
// The right edge a cell drawn at `left` gets (ClipLastColumn stops it a pixel short of the grid).
float arrayCellRight(const ArrayGridGeometry& g, const ArrayGridParams& p, float left, float twipsPerPixel);

// The first cell 1..count whose rectangle (bounds and title band included, gaps excluded) holds
// (x, y); 0 for none. lefts/tops hold the drawn cells' corners in cell order (index 0 = cell 1).
int16_t arrayHitCell(const ArrayGridGeometry& g, const float* lefts, const float* tops, int16_t count, float x,
                     float y);
// The grid position of a drawn cell from its corner.
ArrayCellPosition arrayCellPositionAt(const ArrayGridGeometry& g, float left, float top);

// The marker box around a cell drawn at (left, top).
ArrayRect arrayMarkerRect(const ArrayGridGeometry& g, float left, float top);

// The window size that gives cells of cellWidth x cellHeight in a rows x columns grid.
void arrayWindowSizeForCell(const ArrayGridGeometry& g, float cellWidth, float cellHeight, int16_t columns,
                            int16_t rows, float twipsPerPixel, float& windowWidth, float& windowHeight);
