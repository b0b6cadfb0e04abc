#pragma once
// The geometry that the Quantile Separation Array (W174) and the Quantile Measure Array (W181)
// share: the cell area inside Pic1, the cell size (never below 1200 twips on the screen), the
// sizes that scale with the cell, the whole-bar rounding of histogram cells, the cell rectangles
// in the two filling orders and the window size for a cell size. One set of values serves both
// windows, since only one array is laid out at a time. All lengths are twips.

#include <cstdint>
#include <functional>
#include <vector>

class DrawingTarget;

extern float gArrayCellGap;          // between cells and around the area; 90
extern float gArrayHeaderHeight;     // header block inside Pic1: 450 (W174) or 225 (W181); 0 outside
extern float gArrayHeaderGap;        // below the inside header: 120; 0 outside
extern float gArrayPicWidth, gArrayPicHeight;    // Pic1
extern float gArrayBaseWidth, gArrayBaseHeight;  // BasePanel, Pic1 + 120 each way
extern float gArrayFormExtraWidth;   // window width less the base panel's
extern float gArrayFormExtraHeight;  // window height less the base panel's, header inside
extern float gArrayAreaLeft, gArrayAreaTop, gArrayAreaWidth, gArrayAreaHeight;
extern float gArrayCellWidth, gArrayCellHeight;  // one cell, its label band included
extern float gArrayLabelFontSize, gArrayLabelHeight;  // cell labels, 6..9 points
extern float gArrayPlotFontSize;                      // texts inside the cell plots, 5..8 points
extern float gArrayBoxWidth, gArrayBoxHeight;         // a cell's plot box below its label band
extern int16_t gHistogramBarCount;                    // bars of every histogram cell
extern int16_t gArrayOrderDown;
extern int16_t gUnivariatePlotKind;  // the arrays' cells: 0 quantile plot, 1 histogram, 2 quantile-normal  // 0 across successive rows, 1 down successive columns; not stored

constexpr float kArrayMinimumCell = 1200;      // picture cells never smaller, either way
constexpr float kArrayScaledSizeLimit = 2100;  // above it the scaled sizes stop growing

// Row and column (1-based) of each cell 1..n of a rows x columns grid. The occupied positions are
// always the first n going down the columns; Across numbers them row by row. Cells beyond the
// grid get no position (the result is shorter than n).
struct QuantileCellPlace {
  int16_t row = 0;
  int16_t column = 0;
};
std::vector<QuantileCellPlace> quantileArrayCellPositions(int16_t cellCount, int16_t rows, int16_t columns,
                                                           int16_t orderDown);

// The window size holding cells of the given size in a columns x rows grid.
void m015ComputeArrayFormSize(float& cellWidth, float& cellHeight, int16_t& columns, int16_t& rows, float& width,
                              float& height);
// Widens a histogram cell to a whole number of bars of the chosen width; changed = 1 when it did.
void m015AdjustCellWidth(float& cellWidth, int16_t& changed);

// What the layout asks of the array window: its new outer size (both set at once, so that the
// Resize event it causes is suppressed and the base panel and Pic1 follow).
using ArrayWindowSizer = std::function<void(float width, float height)>;

struct ArrayLayoutRequest {
  bool headerInside = true;
  float insideHeaderHeight = 450;  // 450 W174, 225 W181
  float outsideHeaderRoom = 570;   // the band above the base panel when the header is outside
  int16_t rows = 1;
  int16_t columns = 1;
  bool picture = true;      // a metafile never enlarges the window nor rounds bar widths
  int16_t plotKind = 0;     // 1 histogram
};

// The layout pass: area, cell size, the minimum size and the histogram rounding on a picture
// (which enlarge the window through `sizer` and Pic1 with it), the scaled sizes and the label
// font, measured on `target`. gArrayPicWidth/Height must hold Pic1's size.
void quantileArrayLayoutPass(DrawingTarget& target, const ArrayLayoutRequest& request, const ArrayWindowSizer& sizer);
