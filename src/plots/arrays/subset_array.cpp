/*
 * Fills one picture with a grid of scatter cells, each drawn from a record list built for that
 * cell's subset. m040LockedInitForm190 is the way in: it brings the settings into range, then
 * m040DrawArrayFrame reserves the legend's room, lays out grid and header, and calls m040DrawCell
 * for one cell after another. Layout, cell corners and counts stay in globals that the window
 * reads after the drawing, so an export saves and restores them. The active record list is shared
 * in the same way, which is why giveBack() must follow the walk.
 */
#include "plots/arrays/subset_array.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "brushing/separation_defaults.h"
#include "cube/cube_record.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/grid_shapes.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/format.h"
#include "plots/arrays/array_cells.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_references.h"
#include "drawing/header_places.h"

int16_t gSubsetArrayOrder = 0;
int16_t gSubsetArraySelectedCell = 0;
ArrayGridGeometry gSubsetArrayGeometry;
HeaderArray<float, 16> gSubsetArrayCellLefts;
HeaderArray<float, 16> gSubsetArrayCellTops;
HeaderArray<int32_t, 16> gSubsetArrayCellCounts;
bool gSubsetArrayDrawn = false;
ArrayWindowCalls gSubsetArrayWindow;

namespace {
constexpr int32_t kSubsetArrayTitleBand = 0x404040;
constexpr float kSubsetArrayStrip = 225;

// Every cell replaces the record list with its subset's. When the drawing ends the list is the
// active subset's again: the copy a cell of the active subset made, or a build. (An error on the
// way goes to the reporter, which resets the workspace and its list with it.)
class SubsetArrayActiveList {
public:
  // The list just built is the active subset's: keep a copy.
  void keep() {
    // A second cell of the active subset would only repeat the list, so the first copy stands.
    if (m_kept) return;
    m_records = gActiveRecordNumbers;
    m_count = gActiveRecordCount;
    m_kept = true;
  }
  void giveBack() {
    if (m_kept) {
      gActiveRecordNumbers = std::move(m_records);
      gActiveRecordCount = m_count;
      // The array has been moved out, so a further call must build the list instead of handing
      // over the emptied copy.
      m_kept = false;
      return;
    }
    // No complete list of the active subset was kept: no cell shows it, or its build was
    // cancelled.
    int16_t active = activeSubset();
    m013BuildRecordNoArrayDirect(active);
  }

private:
  VbArray<int32_t> m_records;
  int32_t m_count = 0;
  bool m_kept = false;
};

// Lets m040DrawCell reach the copy that lives in m040LockedInitForm190. Null outside that call,
// hence the test before keep().
SubsetArrayActiveList* gSubsetArrayActiveList = nullptr;

// The 90 is the gap under the legend that subsetArrayLegendTop() leaves: a legend 600 high takes
// 690.
float subsetArrayLegendRoom() { return gLegendHeight != 0 ? gLegendHeight + 90 : 0.0f; }
}  // namespace

const ArrayGridParams& subsetArrayGridParams() {
  static const ArrayGridParams params{.HeaderBandInside = kSubsetArrayStrip, .MarkerFollowsResize = false};
  return params;
}

// The sizes come by value, so the caller can pass g's own picture size while g is being rewritten.
// A height of 7000 with 690 of room lays the grid out in 6310.
void subsetArrayGridFromPicture(ArrayGridGeometry& g, int16_t rows, int16_t columns, float width, float height,
                                float room, float px) {
  // The legend's room is taken from the picture before the grid is laid out, and given back.
  arrayGridFromPicture(g, subsetArrayGridParams(), rows, columns, width, height - room, px);
  g.PictureHeight += room;
  g.PanelHeight += room;
}

void m040FindSubsetIndex(int16_t id, int16_t& position) { position = subsetNumberOfId(id); }

void m040GetSubsetArrayData() {
  gCurrentProcName = "m040GetSubsetArrayData";
  holdDrawableSubsetArray(subsetArraySettings());
}

bool m040LockedInitForm190(DrawingTarget& target) {
  gCurrentProcName = "m040LockedInitForm190";
  const bool metafile = target.IsMetafile();
  // A cancel left over from earlier work would make m040DrawCell stop after each title.
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Subset Array");
  m001ProcessingDoEvents();
  // The marker comes back only if the walk finds the active subset in a cell; otherwise it stays
  // hidden.
  if (!metafile) {
    target.Cls();
    callArrayWindow(gSubsetArrayWindow.HideMarker);
  }
  m040GetSubsetArrayData();
  SubsetArrayActiveList activeList;
  gSubsetArrayActiveList = &activeList;
  // Runs on every way out, exceptions included, and before activeList is destroyed, so the global
  // pointer cannot outlive the object.
  struct Forget {
    ~Forget() { gSubsetArrayActiveList = nullptr; }
  } forget;
  if (metafile) {
    // The screen's clicks and marker read the geometry of the screen's drawing: an export keeps it.
    const float plotWidth = gPlotWidth, plotHeight = gPlotHeight, plotMargin = gPlotMargin;
    const ArrayGridGeometry geometry = gSubsetArrayGeometry;
    const HeaderArray<float, 16> lefts = gSubsetArrayCellLefts, tops = gSubsetArrayCellTops;
    const HeaderArray<int32_t, 16> counts = gSubsetArrayCellCounts;
    m040DrawArrayFrame(target, true);
    activeList.giveBack();
    gPlotWidth = plotWidth;
    gPlotHeight = plotHeight;
    gPlotMargin = plotMargin;
    gSubsetArrayGeometry = geometry;
    gSubsetArrayCellLefts = lefts;
    gSubsetArrayCellTops = tops;
    gSubsetArrayCellCounts = counts;
    return true;
  }
  m040DrawArrayFrame(target, false);
  activeList.giveBack();
  // A cancelled walk gets here too, so a partly drawn array counts as drawn and can be exported.
  gSubsetArrayDrawn = true;
  return true;
}

std::string m040Form190ExportRefusal() {
  if (!gSubsetArrayDrawn) return " The plot is out of date: press Refresh first";
  return {};
}

// Matches the room taken from the grid: in a picture 7000 high a legend of 600 starts at 6310,
// exactly where the grid's share ends.
float subsetArrayLegendTop() { return gSubsetArrayGeometry.PictureHeight - 90 - gLegendHeight; }

void m040DrawArrayFrame(DrawingTarget& t, bool isMetafile) {
  gCurrentProcName = "m040DrawArrayFrame";
  const ArrayGridParams& p = subsetArrayGridParams();
  ArrayGridGeometry& g = gSubsetArrayGeometry;
  const SubsetArrayBlock& array = subsetArraySettings();
  const int16_t count = array.SubsetArrayCount, rows = array.SubsetArrayRows, columns = array.SubsetArrayColumns;
  setPlotFont(t, 8);
  if (isMetafile) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gPlotWidth, gPlotHeight, 0xC0C0C0);
  }
  const bool inside = headerInside(HeaderPlace::SubsetArray) == 1;
  arrayGridSetHeader(g, p, inside);
  // The strip inside the picture takes its left and top from this margin, so it must hold until
  // the header is drawn. The cells get their own margin afterwards.
  gPlotMargin = 90;
  gPlotWidth = g.PictureWidth;
  gPlotHeight = g.PictureHeight;

  // Zero or a number beyond the last dimension means no separation: with five dimensions both 0
  // and 6 draw no new legend.
  const bool separates = separationDimensionInUse() >= 1 && separationDimensionInUse() <= dimensionCount();
  if (separates) m018GetSeparationData(separationDimensionInUse());
  // The legend comes before the grid because its height decides how much of the picture the cells
  // may use.
  m008ForgetLegend();
  if (separates) m008BuildLegend(t, separationDimensionInUse(), 0);
  const float room = subsetArrayLegendRoom();

  subsetArrayGridFromPicture(g, rows, columns, g.PictureWidth, g.PictureHeight, room, gTwipsPerPixel);
  const ArrayCellSymbolRadius symbols(arrayGridSmallerSide(g));
  // Only the screen can grow; an export keeps the size it has. The grown heights do not include
  // the legend, so its room is added before the window is asked for the new size. The plot size is
  // read again afterwards because the window writes back what its picture really measures.
  if (!isMetafile && arrayGridGrowToMinimum(g, p, rows, columns, gTwipsPerPixel)) {
    g.PictureHeight += room;
    g.PanelHeight += room;
    callArrayWindow(gSubsetArrayWindow.GrowWindow);
    gPlotWidth = g.PictureWidth;
    gPlotHeight = g.PictureHeight;
  }

  if (!isMetafile) t.Cls();
  setPlotFont(t, 9);
  if (inside) m040DrawHeaderStrip(t, 1, separationDimensionInUse());
  else callArrayWindow(gSubsetArrayWindow.OutsideHeader);

  // Measured again, since the cells may have grown. Margin, font and title band follow from it and
  // must be set before the walk, as m040DrawCell reads them from the geometry.
  const float m = arrayGridSmallerSide(g);
  gPlotMargin = arrayGridPlotMargin(p, m);
  g.CellFontSize = arrayGridCellFontSize(p, m);
  setPlotFont(t, g.CellFontSize);
  g.TitleBandHeight = m009GetTextHeight(t, "ABC");
  // Cleared first, so a cell that is missing, empty or never reached keeps a count of 0, and no
  // cell is selected unless this walk finds it.
  gSubsetArraySelectedCell = 0;
  gSubsetArrayCellCounts.fill(0);
  const std::vector<ArrayCellPosition> cells = arrayCellPositions(count, rows, columns, gSubsetArrayOrder);
  for (size_t k = 0; k < cells.size(); ++k) {
    const ArrayRect r = arrayCellRect(g, cells[k]);
    m040DrawCell(t, int16_t(k + 1), r.Left, r.Top, arrayCellRight(g, p, r.Left, gTwipsPerPixel));
    // Where Esc does not stop the walk, the remaining cells still get their title bands but no
    // points.
    if (p.EscStopsWalk && gCancelRequested == 1) break;
  }
  // Waits for the end of the walk, because a later cell with the same subset can still take over
  // the selection.
  if (gSubsetArraySelectedCell != 0) callArrayWindow(gSubsetArrayWindow.ShowMarker);

  // The legend is drawn after a cancelled walk too, in the array's separation settings.
  setPlotFont(t, 8);
  if (gLegendHeight != 0) m008DrawLegend(t, subsetArrayLegendTop());
}

// Draws a grey left half with the dimension's name and a black right half with the scale letter.
// Inside the picture x0 serves as left and top alike: a plot 7000 wide with margin 90 gives a
// strip of 6820, split at 3410. For other layout codes a negative targetWidth means the plot's
// width.
void m040DrawHeaderStrip(DrawingTarget& t, int16_t code, int16_t dimension, float targetWidth) {
  gCurrentProcName = "m040DrawHeaderStrip";
  setPlotFont(t, 9);
  float x0 = gPlotMargin, w = gPlotWidth - 2 * gPlotMargin;
  if (code != 1) {
    x0 = 0;
    w = targetWidth >= 0 ? targetWidth : gPlotWidth;
  }
  const float h = w / 2;
  m009SetFillColor(t, 0x808080);
  m009DrawSolidBox(t, x0, x0, x0 + h, x0 + kSubsetArrayStrip, 0x808080);
  if (dimension > 0) {
    m009SetForeColor(t, 0xFFFFFF);
    // A long name is cut with a mark inside its half of the strip, as on every plot's header.
    std::string line = " Dimension \"" + gCube.DimensionNames.at(dimension) + "\"";
    fitNameToWidth([&t](std::string_view s) { return m009GetTextWidth(t, std::string(s)); }, line, h - 30);
    m009DrawText(t, x0, x0, line, 0);
  }
  m009SetFillColor(t, 0);
  m009DrawSolidBox(t, x0 + h, x0, x0 + w, x0 + kSubsetArrayStrip, 0);
  const char* mark = scaleModeInUse() == 0 ? "C" : scaleModeInUse() == 1 ? "S" : scaleModeInUse() == 2 ? "P" : "";
  if (*mark != '\0') {
    m009SetForeColor(t, 0xC0C0C0);
    m009DrawText(t, x0 + w - 135, x0, mark, 0);
  }
  // Back to black, so that later text does not inherit the strip's light colours.
  m009SetForeColor(t, 0);
}

void m040DrawCell(DrawingTarget& t, int16_t cell, float left, float top, float right) {
  gCurrentProcName = "m040DrawCell";
  const ArrayGridGeometry& g = gSubsetArrayGeometry;
  const int16_t id = subsetArraySettings().SubsetArraySubsets(cell);
  int16_t position = 0;
  m040FindSubsetIndex(id, position);
  int32_t records = 0;
  // An ID without a subset leaves records at 0, and the cell ends after its title.
  if (position != 0) {
    // With the same subset in several cells the last of them is the active subset's.
    if (position == activeSubset()) gSubsetArraySelectedCell = cell;
    int16_t subset = position;
    m013BuildRecordNoArrayWatched(subset);
    gCurrentProcName = "m040DrawCell";
    records = gActiveRecordCount;
    // A cancelled build may have left a partial list, which must not be given back as the active
    // subset's.
    if (position == activeSubset() && gCancelRequested != 1 && gSubsetArrayActiveList)
      gSubsetArrayActiveList->keep();
  }
  // Stored before the early returns, so cells without points have a known place too.
  gSubsetArrayCellLefts(cell) = left;
  gSubsetArrayCellTops(cell) = top;
  setPlotFont(t, g.CellFontSize);
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, kSubsetArrayTitleBand);
  m009DrawSolidBox(t, left, top, right, top + g.TitleBandHeight, kSubsetArrayTitleBand);
  m009SetForeColor(t, 0xFFFFFF);
  std::string title;
  // For a missing ID 12 the title reads " Subset with ID = 12 Not Found".
  if (position != 0) m030FormatSubsetLabel(position, false, title);
  else title = " Subset with ID = " + vbFormat(id, "###0") + " Not Found";
  drawArrayCellTitle(t, left, top, right, title);
  m009SetForeColor(t, 0);
  m009SetFontBold(t, false);
  if (records == 0 || gCancelRequested == 1) return;

  const PlotMeasures measures = arrayCellPlotMeasures();
  const ScatterInputs in = arrayCellInputsFor(measures.x, measures.y);
  m013BuildDataArrays(0, plotDataInputsOf(in));
  if (gCancelRequested == 1) return;
  // Set only once the data arrays are complete, so a count above 0 means the cell went on to its
  // scatter drawing.
  gSubsetArrayCellCounts(cell) = records;
  // The scatter gets what the title leaves: a cell 2000 high with a band of 200 plots in 1800,
  // starting 200 lower.
  drawScatterCell(t, in, left, top + g.TitleBandHeight, g.CellWidth,
                  g.CellHeight - g.TitleBandHeight);
}
