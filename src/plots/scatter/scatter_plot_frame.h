#pragma once
// A whole two-measure plot on one picture: the white page of a metafile, the header block (in the
// plot or on the window's header strip above it), the separation legend at the bottom and the
// plot cell between them. The Single Scatter Plot's drawing operation builds the record list and
// the plot arrays and then composes the plot here; the brushing, separation, magnification and
// Z-space plots compose theirs the same way.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cube/header_array.h"
#include "platform/runtime/vb_array.h"
#include "plots/cell/scatter_inputs.h"

class DrawingTarget;

extern float gPlotHeaderHeight;    // twips: 450 (675 in the Z-space views), 0 with the header outside
extern float gPlotHeaderGap;       // twips: 120, 0 with the header outside
// 1: the next composition draws the header only (the points on the picture stay) and clears it;
// the X-Y plane's slice controls set it when a slice change leaves the points as they are.
extern int16_t gHeaderOnlyRedraw;

// Draws the header block on the plot window's header strip (layout code 0) when the header is
// outside the plot; the plot window of the current SV sets it. Unset, no header is drawn.
extern std::function<void(int16_t dimension)> gOutsideHeaderProcedure;

// The inputs of a scatter plot's cell of the two measures, from the owners' settings. Solo singles
// out one separated value; with nothing separated there is nothing to single out, and the cell
// shows every point with its ordinary count.
ScatterInputs scatterPlotInputs(int16_t xMeasure, int16_t yMeasure);

// The composition; the caller has set gPlotWidth, gPlotHeight and built the plot arrays for the
// inputs' measures. Reads the current SV key for the header placement.
void m008DrawPlotFrame(DrawingTarget& target, const ScatterInputs& in);

// Processing-window operation 3 with W24's picture or an export's metafile as target. Returns
// true when a plot was drawn. A screen drawing rebuilds the record list of the active subset; an
// empty one clears the picture and says so there. A metafile reuses the screen's record list and
// leaves the screen's click state (point positions, data area, legend) as it found it.
bool m008LockedInitForm024(DrawingTarget& target);

// The subset whose records W24's picture shows, 0 when the picture shows no plot (never drawn,
// cleared by a resize, an empty subset, a cancelled drawing).
extern int16_t gSingleScatterDrawnSubset;
// Why W24's plot cannot be exported now (" ..." for a message bar), "" when it can.
std::string m008Form024ExportRefusal();

// What a click on a plot relies on, kept across a drawing into a metafile.
struct ScatterClickState {
  float CellLeft, CellTop, CellWidth, CellHeight;
  float DataLeft, DataTop, DataRight, DataBottom, DataWidth, DataHeight;
  float SymbolRadius, PlotWidth, PlotHeight, PlotMargin;
  int32_t PointCount;
  VbArray<float> PointXs, PointYs;
  VbArray<int32_t> RecordNumbers;
  int16_t LegendCount;
  float LegendHeight, LegendRowHeight;
  HeaderArray<float, 9> LegendLefts, LegendTops, LegendWidths;
};
ScatterClickState captureScatterClickState();
void restoreScatterClickState(const ScatterClickState& state);
// The same, moving the point arrays out and back instead of copying them: a metafile drawing
// builds arrays of its own, and copying millions of points twice held the program still. The
// arrays are empty in between.
ScatterClickState takeScatterClickState();
void restoreScatterClickState(ScatterClickState&& state);
