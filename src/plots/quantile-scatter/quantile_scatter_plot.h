#pragma once
// Processing-window operations 57 (W194) and 48 (W188): the quantile-scatter plot. The picture
// is cut into four equal panels: the scatter of the base against the fixed measure lower left, a
// marginal quantile plot or histogram of its horizontal measure above it (NW) and of its vertical
// measure beside it (SE), and upper right the window's buttons, the header block, the separation
// legend and the SOLO / NO OTHERS label.
//
// Every drawing is laid out on the size of the picture it draws on (W194's, W188's or the
// metafile's), so a copy drawn before W194 was ever sized still has positive panels, and each
// window keeps the legend of its own last drawing for its legend click.

#include <cstdint>
#include <functional>
#include <string>

#include "plots/scatter-scatter/scatter_scatter_plot.h"

class DrawingTarget;

extern PanelLayout gQSLayout;   // the layout of the drawing in progress, or of the last one
extern int16_t gQSKeepPicture;  // argument of the last m038InitForm188: 0 clears W188 first

// Places W194's Refresh and Help buttons (left, top in twips on the picture); W194 sets it.
extern std::function<void(float left, float top)> gQSPlaceButtons;

inline constexpr const char* kQSEmptySubsetText = " This subset has NO records";
// Below this picture size the panels would have no data area left (twips).
inline constexpr float kQSSmallestPicture = 2100;

// The axes of the scatter panel; the NW panel shows the horizontal measure, the SE panel the
// vertical one. BaseVertical 0 puts the fixed measure across and the base measure up.
struct QSAxes {
  int16_t XMeasure = 0, YMeasure = 0;
  int16_t XTitleKind = 0, YTitleKind = 0;  // 0 "Base", 1 "Fixed"
};
QSAxes qsAxes(int16_t baseVertical);

// The layout for a picture of the given size (twips), down to the data-area size of a panel.
PanelLayout qsLayoutFor(float picWidth, float picHeight, float twipsPerPixel);
// gQSLayout for the picture size it holds; sets gDataAreaWidth and gDataAreaHeight.
void m038ComputeLayout();

// The legend a drawing left, kept per window: a click on W194 tests W194's last legend even when
// W188 or a metafile was drawn since.
struct QSLegend {
  int16_t Count = 0;  // entries, 0 = no legend
  float Top = 0;      // picture y of the legend's top edge
  float RowHeight = 0;
  float Lefts[9] = {}, Tops[9] = {}, Widths[9] = {};
};
// The legend of the drawing just made (Count 0 when it has none).
QSLegend qsLegendOfLastDrawing();
// Puts a kept legend back where the legend hit test reads it.
void qsRestoreLegend(const QSLegend& legend);

// Which window a drawing is for: only a W194 drawing moves W194's buttons.
enum class QSWindow : uint8_t { W194, W188, Metafile };

// Operation 57 on W194's picture and operation 48 on W188's picture or a metafile. gQSLayout's
// PicWidth/PicHeight must hold the target's size. A screen drawing rebuilds the record list; an
// empty subset clears the picture and shows kQSEmptySubsetText at its top left, as the other
// plots do. Returns true when the plot was drawn.
bool m038LockedInitForm194(DrawingTarget& target);
bool m038LockedInitForm188(DrawingTarget& target);
// Why W188 cannot be exported now (" ..."), "" when it can.
std::string m038Form188ExportRefusal(float metafileWidth, float metafileHeight);

// The steps, in calling order.
void m038DrawQSPlotFrame(DrawingTarget& target, QSWindow window);
void m038DrawPanelFrame(DrawingTarget& target, float x0, float y0, int32_t back, int32_t margin);
void m038DrawScatterPanel(DrawingTarget& target, PlotMeasures measures);
void m038DrawHeaderBlock(DrawingTarget& target);
// The frame a resize leaves: cleared picture, buttons placed, the NW panel in grey. Nothing on a
// metafile.
void m038DrawNullFrame(DrawingTarget& target, QSWindow window);
