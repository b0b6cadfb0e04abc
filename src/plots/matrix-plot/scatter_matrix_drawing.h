#pragma once
// Processing-window operation 9: the scatter plot matrix of the matrix measures, drawn on W38's
// picture or into a metafile. The frame holds the header block (inside, or on the window's
// header strip), the light grey ground of cells and scales, the scales of every position on
// alternating sides and the legend; each cell shows its pair's points in the separation layers
// with the brushed records over them, or above the diagonal in "Correlations" mode the pair's
// coefficient; the diagonal cells carry the measure names.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/vb_array.h"
#include "subsets/plot_data_arrays.h"

class DrawingTarget;

// What the drawing asks of W38, set by the window when it is installed; unset, nothing happens.
struct ScatterMatrixWindowCalls {
  std::function<void()> showCorrelationMode;             // CorX shows gMatrixCorrelationMode
  std::function<void(int16_t dimension)> outsideHeader;  // the header on the header strip
  std::function<void()> showFrames;                      // the red and blue frames, after a screen drawing
};
extern ScatterMatrixWindowCalls gScatterMatrixWindowCalls;

// The scale labels of every matrix position (1..n) and their widths in the scale font.
extern VbArray<std::string> gMatrixStartLabels, gMatrixEndLabels, gMatrixMidLabels;
extern VbArray<float> gMatrixStartLabelWidths, gMatrixEndLabelWidths, gMatrixMidLabelWidths;

// Operation 9. A screen drawing builds the record list of the active subset; an empty one clears
// the picture and says so there. A metafile reuses the screen's record list and leaves the
// screen's geometry (cells, legend) as it found it, so later clicks and frames use the screen's.
// True when a matrix was drawn.
bool m011LockedInitForm038(DrawingTarget& target);

// The steps, in calling order.
void m011DrawPlotFrame(DrawingTarget& target);
void m011ComputeScaleWidths(DrawingTarget& target);
void m011DrawScales(DrawingTarget& target);
void m011DrawCellMatrix(DrawingTarget& target);
void m011DrawDiagonalCells(DrawingTarget& target);
void m011DrawMatrixPlot(DrawingTarget& target);
void m011DrawCell(DrawingTarget& target, int16_t row, int16_t column, PlotMeasures measures, int16_t correlation);
// No visible effect; kept as the step after the cells.
void m011HighlightFixedMeasure();

// The subset W38's picture shows, 0 when it shows no matrix (never drawn, resized, empty subset,
// cancelled).
extern int16_t gScatterMatrixDrawnSubset;
// Why W38's matrix cannot be exported now (" ..." for a message bar), "" when it can.
std::string m011Form038ExportRefusal();
// Nothing of an earlier matrix may answer a click once the picture no longer shows it.
void m011ForgetDrawnMatrix();
