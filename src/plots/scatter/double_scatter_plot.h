#pragma once
// The Double Scatter Plot: the records of the active subset drawn twice side by side on one
// picture, under one header block and above one separation legend. Based mode plots the base
// measure against the fixed (left) and the running measure (right); Free mode plots two freely
// chosen pairs. Each plot leaves a hit list behind, so that a click reaches either plot.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/vb_array.h"
#include "plots/cell/plot_drawing_steps.h"

class DrawingTarget;

// The points one plot drew in its latest drawing, in drawing order. The left plot's arrays only
// grow: a drawing with fewer points reuses them, and Count says how many are valid. The right
// plot's are the plot arrays themselves, taken over when it is drawn and handed back to the plot
// arrays at the next drawing.
struct PlotHitList {
  int32_t Count = 0;
  VbArray<float> PointX;  // picture x, twips
  VbArray<float> PointY;  // picture y, twips
  VbArray<int32_t> RecordNumbers;
};
extern PlotHitList gLeftPlotHits;
extern PlotHitList gRightPlotHits;

extern float gDoublePlotHalfWidth;   // twips, the left half snapped to whole screen pixels
extern float gRightPlotOffset;       // twips, where the right half begins; clicks beyond go right
extern float gDoublePlotLegendRoom;  // twips under the frames for the legend, 0 without one

// The header block on W25's header strip when the header is outside the plot; W25 sets it.
extern std::function<void(int16_t dimension)> gForm025OutsideHeaderProcedure;

// The two halves of a picture `plotWidth` wide at `twipsPerPixel`.
struct DoublePlotHalves {
  float halfWidth;
  float rightOffset;
};
DoublePlotHalves m010DoublePlotHalves(float plotWidth, float twipsPerPixel);

// The cell frame of one plot (twips on the picture).
struct DoublePlotFrame {
  float left, top, right, bottom;
};
DoublePlotFrame m010DoublePlotFrameOf(bool rightPlot, const DoublePlotHalves& halves, float plotHeight,
                                      float headerHeight, float headerGap, float legendRoom);

// The two measures of one plot for the free mode and BaseVertical, for which its plot data arrays
// are built and its cell is drawn.
PlotMeasures m010SetDoublePlotMeasures(bool rightPlot);

// Operation 8: the whole double plot on W25's picture or on an export's metafile. A screen
// drawing builds the record list of the active subset; an empty one clears the picture and says
// so. A metafile reuses the screen's record list and leaves the screen's click state (hit lists,
// halves, legend) as it found it.
void m010LockedInitForm025(DrawingTarget& target);
void m010DrawForm025Header(DrawingTarget& target);
void m010DrawLeftPlot(DrawingTarget& target);
void m010DrawRightPlot(DrawingTarget& target);

// The index (1..Count) of the first point of `hits` within the symbol radius of (x, y), edges
// included; 0 when none is.
int32_t m010FindHitIndex(const PlotHitList& hits, float x, float y);

// The subset W25's picture shows, 0 when it shows no plot (never drawn, cleared by a resize, an
// empty subset, a cancelled drawing).
extern int16_t gDoubleScatterDrawnSubset;
// Nothing of an earlier drawing may answer a click once the picture no longer shows it.
void m010ForgetDoublePlot();
// The same, and the two plots' point arrays handed back: for the SV left.
void m010ReleaseDoublePlot();
// Why W25's plot cannot be exported now (" ..." for a message bar), "" when it can.
std::string m010Form025ExportRefusal();
