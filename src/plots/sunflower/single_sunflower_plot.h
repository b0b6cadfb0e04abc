#pragma once
// The Single Sunflower Plot: the active subset's base and fixed measures binned into hexagons
// under a frame with header, titles, scales, a count line and the petal legend. A screen drawing
// first snaps the data area to whole bins and lays the window out for it (through the window's
// layout hook); a metafile reuses the bins and the record list of the last screen drawing and
// leaves the screen's click state as it found it.

#include <cstdint>
#include <functional>
#include <string>

class DrawingTarget;
struct SunflowerBlock;

// Laid out by the window when a screen drawing has snapped the plot size: sizes the panels, the
// pictures and the window for gPlotWidth x gPlotHeight. Unset, nothing is moved.
extern std::function<void()> gForm084LayoutProcedure;
// Draws the header block on the window's header strip when the header is outside the plot.
extern std::function<void(int16_t dimension)> gForm084OutsideHeaderProcedure;
extern float gForm084WidthAllowance, gForm084HeightAllowance;  // twips of the window that are not plot
constexpr float kForm084MinWidth = 7080, kForm084MinHeight = 7875;
extern float gSunflowerBasePanelWidth, gSunflowerBasePanelHeight;  // twips, W84's base panel

void m016DrawPlotFrame(DrawingTarget& target, const SunflowerBlock& settings);
// Processing operation 15 and the metafile exports of W84. Returns true when sunflowers were drawn.
bool m016LockedInitForm084(DrawingTarget& target);
// The clipboard export's hexagon: the screen's scaled by the width ratio, whole pixels.
void m016ComputeHexagonSize(float metafileWidth, float metafileHeight);
// Snaps R and C for the current data area (plus 30 twips), growing until the window reaches its
// minimum size; sets the data area, the plot and base panel sizes.
void m016SnapSunflowerBins();
// Why W84's plot cannot be exported now, "" when it can.
std::string m016Form084ExportRefusal();
// 1 while W84's picture shows the plot that the click state describes.
extern int16_t gSingleSunflowerDrawn;
