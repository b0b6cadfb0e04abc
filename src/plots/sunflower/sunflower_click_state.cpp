/*
 * Sets aside the globals a click on a sunflower plot depends on and puts them back later.
 * takeSunflowerClickState fills a heap copy, a SunflowerClickRestore owns it for the length of a
 * scope, and its destructor hands the copy to restoreSunflowerClickState. The scatter state and
 * the matrix layout travel through their own take and restore pairs, nested in the same copy. A
 * global added to this state needs a field, a line in the take and a line in the restore, or a
 * metafile drawing leaves its own value behind.
 */
#include "plots/sunflower/sunflower_click_state.h"

#include <array>
#include <utility>
#include <vector>

#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/scatter/double_scatter_plot.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/sunflower/double_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "subsets/subset_operations.h"

// Defined here and merely declared in the header, so callers can hold and pass a copy without
// seeing the bin and lattice types.
struct SunflowerClickCopy {
  ScatterClickState scatter;
  float hexW = 0, hexH = 0, binSize = 0, petal = 0;
  int16_t rows = 0, columns = 0;
  float frameL = 0, frameT = 0, frameR = 0, frameB = 0, frameW = 0, frameH = 0, legendTop = 0, textH = 0;
  float headerH = 0, headerGap = 0;
  std::vector<SunflowerEntry> sunflowers;
  int32_t sunflowerCount = 0;
  int16_t maxDegree = 0;
  int32_t singleCount = 0;
  std::array<float, kMaxSinglePoints> singleXs{}, singleYs{};
  std::array<int32_t, kMaxSinglePoints> singleIndexes{};
  SunflowerLattice a, b;
  RecordVector<int32_t> entryRecords, entryNext;
  std::vector<int32_t> selected;
  VbArray<int16_t> brushFlags;
  VbArray<float> brushedXs, brushedYs, brushedXs2, brushedYs2;
  float halfWidth = 0, rightOffset = 0;
  float leftPanelLeft = 0, leftPanelWidth = 0, rightPanelLeft = 0, rightPanelWidth = 0;
  LeftSunflowerCopies left;
  SunflowerMatrixLayout matrix;
};

// This is where the struct is complete, so the delete runs the destructors of its vectors and
// arrays.
void SunflowerClickCopyDeleter::operator()(SunflowerClickCopy* copy) const { delete copy; }

SunflowerClickCopyPtr takeSunflowerClickState() {
  SunflowerClickCopyPtr copy(new SunflowerClickCopy);
  SunflowerClickCopy& s = *copy;
  s.scatter = takeScatterClickState();
  s.hexW = gHexagonWidth;
  s.hexH = gHexagonHeight;
  s.binSize = gSunflowerBinSize;
  s.petal = gPetalLength;
  s.rows = gBinRows;
  s.columns = gBinColumns;
  s.frameL = gPlotFrameLeft;
  s.frameT = gPlotFrameTop;
  s.frameR = gPlotFrameRight;
  s.frameB = gPlotFrameBottom;
  s.frameW = gPlotFrameWidth;
  s.frameH = gPlotFrameHeight;
  s.legendTop = gSunflowerLegendTop;
  s.textH = gPlotTextHeight;
  s.headerH = gPlotHeaderHeight;
  s.headerGap = gPlotHeaderGap;
  s.sunflowers = gSunflowers;
  s.sunflowerCount = gSunflowerCount;
  s.maxDegree = gSunflowerMaxDegree;
  s.singleCount = gSinglePointCount;
  s.singleXs = gSinglePointXs;
  s.singleYs = gSinglePointYs;
  s.singleIndexes = gSinglePointIndexes;
  s.a = gLatticeA;
  s.b = gLatticeB;
  // The exchange leaves both chain arrays empty. Until the restore, a lookup of a bin's records
  // finds nothing unless a drawing has built the chains again.
  s.entryRecords = std::exchange(gBinEntryRecords, {});
  s.entryNext = std::exchange(gBinEntryNext, {});
  s.selected = gSelectedBins;
  s.brushFlags = gBrushFlags;
  s.brushedXs = gBrushedPointXs;
  s.brushedYs = gBrushedPointYs;
  s.brushedXs2 = gBrushedPointXs2;
  s.brushedYs2 = gBrushedPointYs2;
  s.halfWidth = gDoublePlotHalfWidth;
  s.rightOffset = gRightPlotOffset;
  s.leftPanelLeft = gLeftPanelLeft;
  s.leftPanelWidth = gLeftPanelWidth;
  s.rightPanelLeft = gRightPanelLeft;
  s.rightPanelWidth = gRightPanelWidth;
  s.left = gLeftSunflowerCopies;
  // Brings the matrix cells' plot areas and the drawn count along, so the same copy serves the
  // single, double and matrix plots.
  s.matrix = captureSunflowerMatrixLayout();
  return copy;
}

// Uses the copy up: the chains are moved back into the globals, so the same copy cannot be
// restored a second time.
void restoreSunflowerClickState(SunflowerClickCopy&& s) {
  restoreScatterClickState(std::move(s.scatter));
  gHexagonWidth = s.hexW;
  gHexagonHeight = s.hexH;
  gSunflowerBinSize = s.binSize;
  gPetalLength = s.petal;
  gBinRows = s.rows;
  gBinColumns = s.columns;
  gPlotFrameLeft = s.frameL;
  gPlotFrameTop = s.frameT;
  gPlotFrameRight = s.frameR;
  gPlotFrameBottom = s.frameB;
  gPlotFrameWidth = s.frameW;
  gPlotFrameHeight = s.frameH;
  gSunflowerLegendTop = s.legendTop;
  gPlotTextHeight = s.textH;
  gPlotHeaderHeight = s.headerH;
  gPlotHeaderGap = s.headerGap;
  gSunflowers = s.sunflowers;
  gSunflowerCount = s.sunflowerCount;
  gSunflowerMaxDegree = s.maxDegree;
  gSinglePointCount = s.singleCount;
  gSinglePointXs = s.singleXs;
  gSinglePointYs = s.singleYs;
  gSinglePointIndexes = s.singleIndexes;
  gLatticeA = s.a;
  gLatticeB = s.b;
  gBinEntryRecords = std::move(s.entryRecords);
  gBinEntryNext = std::move(s.entryNext);
  gSelectedBins = s.selected;
  gBrushFlags = s.brushFlags;
  gBrushedPointXs = s.brushedXs;
  gBrushedPointYs = s.brushedYs;
  gBrushedPointXs2 = s.brushedXs2;
  gBrushedPointYs2 = s.brushedYs2;
  gDoublePlotHalfWidth = s.halfWidth;
  gRightPlotOffset = s.rightOffset;
  gLeftPanelLeft = s.leftPanelLeft;
  gLeftPanelWidth = s.leftPanelWidth;
  gRightPanelLeft = s.rightPanelLeft;
  gRightPanelWidth = s.rightPanelWidth;
  gLeftSunflowerCopies = s.left;
  restoreSunflowerMatrixLayout(s.matrix);
}

SunflowerClickRestore::SunflowerClickRestore(SunflowerClickCopyPtr copy) : m_copy(std::move(copy)) {}

// Runs on a normal return, an early return and an exception alike. A null copy restores nothing;
// otherwise the emptied copy is freed when m_copy is destroyed, after this body.
SunflowerClickRestore::~SunflowerClickRestore() {
  if (m_copy) restoreSunflowerClickState(std::move(*m_copy));
}
