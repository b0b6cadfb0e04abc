#pragma once
// Drawing a Quantile Separation Array (one cell per chosen value of gUniArrayDimension, each a
// univariate plot of the quantile measure over that value's records, on its own scale) onto a
// picture or a metafile, with the per-cell summaries the box-and-whisker window reads, and
// operation 26 that ties record list, recount and frame together.

#include <cstdint>
#include <functional>
#include <string>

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
// Name rectangle of cell k, for the highlight of the selected cell.
extern HeaderArray<float, 36> gArrayNameLeft, gArrayNameTop, gArrayNameWidth, gArrayNameHeight;

// What the array window gives the drawing: its outer size when the picture must grow, and the
// picture the header goes on when it is outside Pic1 (shown by the call; null: no header).
struct QuantileArrayWindowCalls {
  ArrayWindowSizer sizer;
  std::function<DrawingTarget*()> outsideHeader;
};
extern QuantileArrayWindowCalls gForm174Calls;

// The status text W174 shows for the cell order in force.
std::string quantileArrayOrderText(int16_t orderDown);
constexpr const char* kQuantileArrayEmptySubsetText = " This subset has NO records";

void m015DrawArrayFrame(DrawingTarget& target, int16_t metafile);
void m015DrawSeparationCellLabel(DrawingTarget& target, int16_t& k, float& x1, float& y1, float& x2, float& y2);
void m015DrawBox(DrawingTarget& target, int16_t& k, float& x, float& y);

// Operation 26. On the screen it rebuilds the record list (an empty subset clears the picture
// and answers kQuantileArrayEmptySubsetText), recounts the values and writes the cube; a metafile
// draws with everything as it stands. Answers the text for the status bar.
std::string m015LockedInitForm174(DrawingTarget& target);
