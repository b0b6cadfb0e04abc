#pragma once
// Drawing a Quantile Separation Array (one cell per chosen value of UniArrayDimension, each a
// univariate plot of the quantile measure over that value's records, on its own scale) onto a
// picture or a metafile, with the per-cell summaries the box-and-whisker window reads, and
// operation 26 that ties record list, recount and frame together.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cube/header_array.h"
#include "platform/runtime/vb_array.h"
#include "plots/quantile-arrays/quantile_array_layout.h"

class DrawingTarget;

extern int16_t gQuantileArrayCurrentCell;  // k of the cell being drawn
extern int16_t gBoxPlotCellCount;          // cells of the array last drawn
extern VbArray<int16_t> gBoxPlotMeasures;  // 1..n: the measure plotted in cell k
extern VbArray<std::string> gBoxPlotNames;
extern VbArray<float> gBoxPlotMin, gBoxPlotMax;
extern VbArray<float> gBoxPlotLowerQuartile, gBoxPlotMedian, gBoxPlotUpperQuartile;
extern VbArray<int32_t> gBoxPlotLowerQuartilePos;  // sorted position of the 2/8 octile
extern VbArray<float> gBoxPlotUpperQuartilePos;    // sorted position of the 6/8 octile
extern VbArray<float> gBoxPlotMean, gBoxPlotStdDev;
// 1 when the cell drawer stored cell k's statistics (a quantile or quantile-normal cell with
// values, one value included): a stored quartile of 0 is a true quartile, not an empty cell.
extern VbArray<int16_t> gBoxPlotHasStatistics;
// Name rectangle of cell k, for the highlight of the selected cell.
extern HeaderArray<float, 36> gArrayNameLeft, gArrayNameTop, gArrayNameWidth, gArrayNameHeight;

// The marks W181 lays over its cells: a frame 15 twips outside the cell's top-left corner, or a
// little square inside its bottom-right corner.
enum class QuantileRoleShape : uint8_t { Green, Red, Blue, Violet, LittleGreen, LittleRed, LittleBlue };
struct QuantileCellFrame {
  QuantileRoleShape shape = QuantileRoleShape::Green;
  float left = 0, top = 0, width = 0, height = 0;  // a little square: width and height 0
};
// The frame around the cell (left, top)-(right, bottom).
QuantileCellFrame quantileCellFrame(float left, float top, float right, float bottom);

// What the array window gives the drawing: its outer size when the picture must grow, the
// picture the header goes on when it is outside Pic1 (shown by the call; null: no header), and
// (W181) where a role frame goes while the cells are drawn.
struct QuantileArrayWindowCalls {
  ArrayWindowSizer sizer;
  std::function<DrawingTarget*()> outsideHeader;
  std::function<void(QuantileRoleShape shape, const QuantileCellFrame& frame)> roleFrame;
};
extern QuantileArrayWindowCalls gForm174Calls;
extern QuantileArrayWindowCalls gForm181Calls;

// W181's cells as last drawn, in drawing order.
extern int16_t gMeasureCellCount;
extern HeaderArray<float, 36> gMeasureCellX1, gMeasureCellY1, gMeasureCellX2, gMeasureCellY2;
extern HeaderArray<int16_t, 36> gMeasureCellMeasures;
extern HeaderArray<int32_t, 36> gMeasureCellRecordCounts;  // by cell number: values plotted
extern float gMeasureCellLeft, gMeasureCellTop;             // the cell being drawn
extern int16_t gMeasureRoleToAssign;  // a Based-mode click sets: 0 base, 1 fixed, 2 running

// The status text W174 shows for the cell order in force.
std::string quantileArrayOrderText(int16_t orderDown);
constexpr const char* kQuantileArrayEmptySubsetText = " This subset has NO records";

void m015DrawArrayFrame(DrawingTarget& target, int16_t metafile);
void m015DrawSeparationCellLabel(DrawingTarget& target, int16_t& k, float& x1, float& y1, float& x2, float& y2);
void m015DrawBox(DrawingTarget& target, int16_t& k, float& x, float& y);

void m015DrawQuantileMeasureArrayFrame(DrawingTarget& target, int16_t metafile);
void m015DrawMeasureCellLabel(DrawingTarget& target, int16_t& k, float& x1, float& y1, float& x2, float& y2);
void m015DrawQuantileMeasureBox(DrawingTarget& target, int16_t& k, float& x, float& y);

// The role frames and little squares of the drawn cells in Based mode: the fixed measure's cell
// red, else the base measure's green, else the running measure's blue; a framed cell holding
// further roles gets their little squares.
std::vector<QuantileCellFrame> m015RoleFrames();
// A Based-mode click on drawn cell i: its measure becomes the role gMeasureRoleToAssign names,
// and the header is written. Nothing is redrawn.
void m015SetMeasureFromCell(int16_t& cell);
// A Local-mode click on drawn cell i: its measure becomes the quantile measure, the header is
// written; answers the violet frame's place. Nothing is redrawn.
QuantileCellFrame m015SelectForm181Cell(int16_t& cell);

// Operation 33, as operation 26 for the Quantile Measure Array (no recount).
std::string m015LockedInitForm181(DrawingTarget& target);

// Operation 26. On the screen it rebuilds the record list (an empty subset clears the picture
// and answers kQuantileArrayEmptySubsetText), recounts the values and writes the cube; a metafile
// draws with everything as it stands. Answers the text for the status bar.
std::string m015LockedInitForm174(DrawingTarget& target);
