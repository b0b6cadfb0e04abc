#pragma once
// The Double Sunflower Plot: two sunflower plots of the active subset side by side in one picture,
// on one bin grid and under one header block, each with its own petal legend under its own panel.
// Based mode plots the base measure against the fixed (left) and the running measure (right),
// Free mode two freely chosen pairs. The right plot is the left one shifted by gRightPlotOffset;
// the data-area globals hold the left plot's. The right plot is drawn last over the shared bin
// arrays, so what a click on the left plot needs is kept in gLeftSunflowerCopies.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/vb_array.h"
#include "subsets/plot_data_arrays.h"

class DrawingTarget;
struct SunflowerBlock;

// Laid out by the window when a screen drawing has snapped the plot size: sizes the panels, the
// pictures and the window for gPlotWidth x gPlotHeight. Unset, nothing is moved.
extern std::function<void()> gForm089LayoutProcedure;
// Draws the header block on the window's header strip when the header is outside the plot.
extern std::function<void(int16_t dimension)> gForm089OutsideHeaderProcedure;
// Shows the main window's Esc notices once the long part of a drawing begins (the binning of the
// records); the window kit sets it. Unset, nothing is shown.
extern std::function<void()> gSunflowerEscNoticesProcedure;
extern float gForm089WidthAllowance, gForm089HeightAllowance;  // twips of the window that are not plot
constexpr float kForm089MinWidth = 11760, kForm089MinHeight = 7470;
// W89's and W82's base panel: the picture plus 60 twips all round.
extern float gSunflowerPanelWidth, gSunflowerPanelHeight;
// Left edge and width of each plot's grey panel; each legend is centred on its own.
extern float gLeftPanelLeft, gLeftPanelWidth, gRightPanelLeft, gRightPanelWidth;

// What the left plot drew, kept for clicks after the right plot reused the shared arrays.
struct LeftSunflowerCopies {
  int32_t SinglePointCount = 0;
  std::vector<float> SinglePointXs, SinglePointYs;  // twips on the picture, 0-based
  std::vector<int32_t> SinglePointRecords;          // record numbers
  VbArray<int16_t> BrushFlags;                      // the brush flags built for the left plot
};
extern LeftSunflowerCopies gLeftSunflowerCopies;

// The measure pair of one plot for the free mode and BaseVertical (1 = first measure vertical);
// a stored measure outside 1..measureCount() is read as measure 1.
PlotMeasures m020SetDoubleSunflowerMeasures(bool rightPlot);

void m020DrawForm089PlotFrame(DrawingTarget& target, const SunflowerBlock& settings);
// Snaps R and C for the frame's data area (plus 30 twips) and grows them until the window reaches
// its minimum size; sets the data area, gPlotWidth/Height and the base panel size.
void m020SnapForm089Bins();
void m020DrawLeftPlot(DrawingTarget& target, const SunflowerBlock& settings);
void m020DrawRightPlot(DrawingTarget& target, const SunflowerBlock& settings);
// Processing operation 17 and the metafile exports of W89. Returns true when both plots were drawn.
bool m020LockedInitForm089(DrawingTarget& target);
// The clipboard export's picture size: whole-pixel hexagons scaled to the requested width, a
// lattice that fits the plot (header rows included when the header is inside), never smaller
// than the picture on the screen. Sets the bin grid that the metafile drawing uses.
void m020ComputeForm089MetafileGeometry(float& width, float& height);
// The clipboard export's step before the drawing: sizes gMetafileWidth/Height by the geometry
// above and keeps the bin grid for the drawing of that picture, leaving the screen's as it was.
void m020PrepareForm089ClipboardExport();

// Which plot a click at x belongs to: the right one strictly beyond gRightPlotOffset.
bool m020ClickIsRightPlot(float x);
// Whether a click lies within 30 twips of the plot's data area.
bool m020ClickNearDataArea(bool rightPlot, float x, float y);
// The record of the first single point within the symbol radius of (x, y), else (with brushed
// records shown) of the first brushed point; 0 when none. (px, py) is the point found.
int32_t m020SearchDoublePoint(bool rightPlot, float x, float y, float& px, float& py);

// 1 while W89's picture shows the plot the click state describes.
extern int16_t gDoubleSunflowerDrawn;
// Why W89's plot cannot be exported now, "" when it can.
std::string m020Form089ExportRefusal();
