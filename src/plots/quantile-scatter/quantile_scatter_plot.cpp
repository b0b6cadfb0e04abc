/*
 * Draws the quantile-scatter plot on a screen picture or a metafile: two marginal panels, the
 * scatter between them at lower left, and the header block at upper right. The caller puts the
 * picture size into gQSLayout and calls a locked init, which derives the layout, settles the
 * record list and hands over to m038DrawQSPlotFrame. Each panel gets its frame before its
 * contents, because m038DrawPanelFrame leaves the data rectangle in shared globals that the
 * contents are placed by. The legend also ends up in globals, so it is copied out after a drawing
 * and put back before a click is tested.
 */
#include "plots/quantile-scatter/quantile_scatter_plot.h"

#include <cmath>

#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "plots/cell/cell_grid_scales.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/quantile-scatter/marginal_panels.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"

PanelLayout gQSLayout;
int16_t gQSKeepPicture = 0;
std::function<void(float left, float top)> gQSPlaceButtons;

namespace {
constexpr int32_t kQSLightGrey = 0xE0E0E0;
constexpr int32_t kQSWhite = 0xFFFFFF;

float qsNorthEastLeft() { return gQSLayout.GridLeft + gQSLayout.PanelWidth + gQSLayout.PanelGap; }

// W188 and metafile drawings must not move W194's buttons, and until installForm194 has set the
// function there is nothing to call.
void qsPlaceButtons(QSWindow window) {
  if (window == QSWindow::W194 && gQSPlaceButtons) gQSPlaceButtons(qsNorthEastLeft(), gQSLayout.GridTop);
}

// The shared title, scale, count and header operations read gQSLayout while this plot draws.
class QSLayoutInUse {
public:
  // The earlier pointer is put back on every way out, exceptions included, so uses can nest:
  // m038DrawHeaderBlock inside m038DrawQSPlotFrame goes back to gQSLayout, and the outer use to
  // whatever layout was in force before.
  QSLayoutInUse() : m_before(gPanelLayout) { gPanelLayout = &gQSLayout; }
  ~QSLayoutInUse() { gPanelLayout = m_before; }
  QSLayoutInUse(const QSLayoutInUse&) = delete;
  QSLayoutInUse& operator=(const QSLayoutInUse&) = delete;

private:
  PanelLayout* m_before;
};

// At 2100 twips and 15 twips per pixel a panel is 877.5 wide, its white box 457.5 and its data
// area 7.5, so a slightly smaller picture would already give a negative size.
bool qsPictureTooSmall() {
  return gQSLayout.PicWidth < kQSSmallestPicture || gQSLayout.PicHeight < kQSSmallestPicture;
}

// As every other plot says it: a cleared picture with the notice at its top left, and no
// panel drawn, since none of them has anything to show. The buttons keep their place.
void qsDrawEmptySubset(DrawingTarget& t, QSWindow window) {
  m008ForgetLegend();
  t.Cls();
  qsPlaceButtons(window);
  drawNoRecordsNotice(t, 90, 90);
}

// Common start of both operations. False means no plot was drawn, and the window procedures then
// keep an empty legend.
bool qsLockedInit(DrawingTarget& t, QSWindow window, const char* procedure) {
  gCurrentProcName = procedure;
  const bool metafile = t.IsMetafile();
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Quantile Scatter Plot");
  m001SetProcessingPanel(1, "");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  // Needed before the empty-subset branch too, since the buttons are placed from GridLeft,
  // PanelWidth and PanelGap.
  m038ComputeLayout();
  // A picture too small for the panels is left as it is rather than drawn with negative sizes.
  if (qsPictureTooSmall()) return false;
  // A screen drawing rebuilds the record list from the active subset; a metafile takes the list as
  // it stands and draws nothing when it is empty.
  if (!metafile) {
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      // An empty subset must not leave the last subset's plot standing as if it were current.
      qsDrawEmptySubset(t, window);
      return false;
    }
    if (window == QSWindow::W188 && gQSKeepPicture == 0) t.Cls();
  } else if (gActiveRecordCount == 0) {
    return false;
  }
  m038DrawQSPlotFrame(t, window);
  return true;
}
}  // namespace

// Any value other than 1 takes the second branch. The title kinds swap together with the measures,
// so each axis keeps the title of the measure it shows.
QSAxes qsAxes(int16_t baseVertical) {
  QSAxes a;
  if (baseVertical == 1) {
    a.XMeasure = measureChoices().BaseMeasure;
    a.YMeasure = measureChoices().FixedMeasure;
    a.XTitleKind = 0;
    a.YTitleKind = 1;
  } else {
    a.XMeasure = measureChoices().FixedMeasure;
    a.YMeasure = measureChoices().BaseMeasure;
    a.XTitleKind = 1;
    a.YTitleKind = 0;
  }
  return a;
}

// For a width of 7440 at 15 twips per pixel, InnerWidth is 7440 - 180 - 15 = 7245, PanelWidth is
// (7245 - 150) / 2 = 3547.5 and WhiteWidth is 3547.5 - 420 = 3127.5.
PanelLayout qsLayoutFor(float picWidth, float picHeight, float twipsPerPixel) {
  PanelLayout L;
  L.PicWidth = picWidth;
  L.PicHeight = picHeight;
  L.PanelMargin = 90;
  L.PanelGap = 150;
  L.GridLeft = L.GridTop = L.PanelMargin;
  L.InnerWidth = picWidth - 2 * L.PanelMargin - twipsPerPixel;
  L.InnerHeight = picHeight - 2 * L.PanelMargin - twipsPerPixel;
  L.PanelBorder = 210;
  L.PanelWidth = (L.InnerWidth - L.PanelGap) / 2;
  L.PanelHeight = (L.InnerHeight - L.PanelGap) / 2;
  L.MarginTopInset = 90;
  L.MarginLeftInset = 210;
  L.DataInset = 75;
  L.WhiteWidth = L.PanelWidth - 2 * L.PanelBorder;
  L.WhiteHeight = L.PanelHeight - 2 * L.PanelBorder;
  // The label ends at the box's right edge: 30 on the left, none on the right.
  L.SoloPadding = 30;
  return L;
}

void m038ComputeLayout() {
  // The whole struct is replaced below, so only the picture size and this value survive. Panel
  // positions and title kinds have to be set after this call.
  const float legendTop = gQSLayout.LegendTop;
  gQSLayout = qsLayoutFor(gQSLayout.PicWidth, gQSLayout.PicHeight, gTwipsPerPixel);
  gQSLayout.LegendTop = legendTop;
  // One sum, 90 + 150 + 210 = 450, serves both directions: the margin box stands 210 from the left
  // and 90 from the right of the white box, and 90 from its top and 210 from its bottom. A white
  // width of 3127.5 leaves a data width of 2677.5.
  const float around = gQSLayout.MarginTopInset + 2 * gQSLayout.DataInset + gQSLayout.MarginLeftInset;
  gDataAreaWidth = gQSLayout.WhiteWidth - around;
  gDataAreaHeight = gQSLayout.WhiteHeight - around;
}

QSLegend qsLegendOfLastDrawing() {
  QSLegend legend;
  if (gLegendHeight == 0) return legend;
  // The kept arrays hold nine entries, so a tenth and later ones are dropped. The globals count
  // from 1 and the arrays from 0, hence k - 1.
  legend.Count = std::min<int16_t>(gLegendEntryCount, 9);
  legend.Top = gQSLayout.LegendTop;
  legend.RowHeight = gLegendRowHeight;
  for (int16_t k = 1; k <= legend.Count; ++k) {
    legend.Lefts[k - 1] = gLegendEntryLefts(k);
    legend.Tops[k - 1] = gLegendEntryTops(k);
    legend.Widths[k - 1] = gLegendEntryWidths(k);
  }
  return legend;
}

// Forgetting comes first, so an empty legend leaves none standing. Top has no global to go back to
// here; the click code passes it to the hit test itself.
void qsRestoreLegend(const QSLegend& legend) {
  m008ForgetLegend();
  if (legend.Count == 0) return;
  gLegendEntryCount = legend.Count;
  gLegendRowHeight = legend.RowHeight;
  for (int16_t k = 1; k <= legend.Count; ++k) {
    gLegendEntryLefts(k) = legend.Lefts[k - 1];
    gLegendEntryTops(k) = legend.Tops[k - 1];
    gLegendEntryWidths(k) = legend.Widths[k - 1];
  }
  // Any height but 0 says a legend stands; the hit test reads the entries only.
  gLegendHeight = legend.RowHeight;
}

bool m038LockedInitForm194(DrawingTarget& target) {
  return qsLockedInit(target, QSWindow::W194, "m038LockedInitForm194");
}

bool m038LockedInitForm188(DrawingTarget& target) {
  return qsLockedInit(target, target.IsMetafile() ? QSWindow::Metafile : QSWindow::W188, "m038LockedInitForm188");
}

// Tests the same two conditions that make a metafile drawing return without a plot, so the user
// gets a reason instead of an empty export.
std::string m038Form188ExportRefusal(float metafileWidth, float metafileHeight) {
  if (gActiveRecordCount == 0) return kQSEmptySubsetText;
  if (metafileWidth < kQSSmallestPicture || metafileHeight < kQSSmallestPicture)
    return " The metafile is too small for the four panels of this plot";
  return {};
}

void m038DrawQSPlotFrame(DrawingTarget& t, QSWindow window) {
  gCurrentProcName = "m038DrawQSPlotFrame";
  const QSLayoutInUse layoutInUse;
  t.Cls();
  m009SetFillStyle(t, 0);
  m038ComputeLayout();
  panelPlotFont(t, false);
  qsPlaceButtons(window);
  const PanelLayout& L = gQSLayout;
  const int32_t uniBack = qsPaletteColour(quantileSettings().UnivariateBackColour);
  const int32_t uniMargin = qsPaletteColour(quantileSettings().UnivariateMarginColour);
  const float lowerTop = L.GridTop + L.PanelHeight + L.PanelGap;

  m038DrawPanelFrame(t, L.GridLeft, L.GridTop, uniBack, uniMargin);
  m038DrawNWPanel(t, gDataAreaLeft, gDataAreaTop);

  const QSAxes axes = qsAxes(measureChoices().BaseVertical);
  // Set only now because m038ComputeLayout above replaces gQSLayout and would lose them.
  gQSLayout.XTitleKind = axes.XTitleKind;
  gQSLayout.YTitleKind = axes.YTitleKind;
  m038DrawPanelFrame(t, L.GridLeft, lowerTop, paletteColourOr(scatterDisplaySettings().ScatterBackColour, 107),
                     paletteColourOr(scatterDisplaySettings().ScatterMarginColour, 107));
  m038DrawScatterPanel(t, {axes.XMeasure, axes.YMeasure});

  m038DrawPanelFrame(t, qsNorthEastLeft(), lowerTop, uniBack, uniMargin);
  m038DrawSEPanel(t, gDataAreaLeft, gDataAreaTop);

  panelPlotFont(t, true);
  m038DrawHeaderBlock(t);
  m009SetFontBold(t, false);
}

// Draws four nested boxes, each over the last, and records where they lie. With x0 and y0 at 90,
// the white box starts at 300, 300, the margin box at 510, 390 and the data area at 585, 465. The
// data-area width and height must already be set by m038ComputeLayout.
void m038DrawPanelFrame(DrawingTarget& t, float x0, float y0, int32_t back, int32_t margin) {
  PanelLayout& L = gQSLayout;
  L.PanelLeft = x0;
  L.PanelTop = y0;
  panelPlotBox(t, x0, y0, x0 + L.PanelWidth, y0 + L.PanelHeight, kQSLightGrey);
  L.WhiteLeft = x0 + L.PanelBorder;
  L.WhiteTop = y0 + L.PanelBorder;
  panelPlotBox(t, L.WhiteLeft, L.WhiteTop, L.WhiteLeft + L.WhiteWidth, L.WhiteTop + L.WhiteHeight, kQSWhite);
  const float boxLeft = L.WhiteLeft + L.MarginLeftInset;
  const float boxTop = L.WhiteTop + L.MarginTopInset;
  panelPlotBox(t, boxLeft, boxTop, boxLeft + 2 * L.DataInset + gDataAreaWidth, boxTop + 2 * L.DataInset + gDataAreaHeight,
        margin);
  gDataAreaLeft = boxLeft + L.DataInset;
  gDataAreaTop = boxTop + L.DataInset;
  gDataAreaRight = gDataAreaLeft + gDataAreaWidth;
  gDataAreaBottom = gDataAreaTop + gDataAreaHeight;
  panelPlotBox(t, gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom, back);
}

// Must follow the frame of the lower left panel, whose PanelTop and data area it relies on.
void m038DrawScatterPanel(DrawingTarget& t, PlotMeasures measures) {
  // Unlike the scatter-scatter panels, the data arrays are built even after Esc.
  m041DrawScatterPanel(
      t, gQSLayout.PanelTop, measures, [](PlotMeasures m) { m013BuildDataArrays(0, plotDataInputsOfView(m)); }, "m038DrawScatterPanel");
}

void m038DrawHeaderBlock(DrawingTarget& t) {
  gCurrentProcName = "m038DrawHeaderBlock";
  const QSLayoutInUse layoutInUse;
  // The rows, the "S" box and the legend are the scatter-scatter plot's status block on this
  // plot's layout; only the SOLO label's box is narrower.
  m041DrawStatusBlock(t);
}

// The layout is worked out before the buttons are placed, as their position depends on the panel
// width.
void m038DrawNullFrame(DrawingTarget& t, QSWindow window) {
  if (t.IsMetafile()) return;
  gCurrentProcName = "m038DrawNullFrame";
  t.Cls();
  m009SetFillStyle(t, 0);
  m038ComputeLayout();
  qsPlaceButtons(window);
  const PanelLayout& L = gQSLayout;
  panelPlotBox(t, L.GridLeft, L.GridTop, L.GridLeft + L.PanelWidth, L.GridTop + L.PanelHeight, kQSLightGrey);
}
