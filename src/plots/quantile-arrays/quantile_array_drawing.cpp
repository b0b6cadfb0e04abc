#include "plots/quantile-arrays/quantile_array_drawing.h"

#include <algorithm>

#include "brushing/colour_codes.h"
#include "brushing/separation_counts.h"
#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/plot_header.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"

int16_t gQuantileArrayCurrentCell = 0;
int16_t gBoxPlotCellCount = 0;
VbArray<int16_t> gBoxPlotMeasures;
VbArray<std::string> gBoxPlotNames;
VbArray<float> gBoxPlotMin, gBoxPlotMax;
VbArray<float> gBoxPlotLowerQuartile, gBoxPlotMedian, gBoxPlotUpperQuartile;
VbArray<int32_t> gBoxPlotLowerQuartilePos;
VbArray<float> gBoxPlotUpperQuartilePos;
VbArray<float> gBoxPlotMean, gBoxPlotStdDev;
HeaderArray<float, 36> gArrayNameLeft, gArrayNameTop, gArrayNameWidth, gArrayNameHeight;
QuantileArrayWindowCalls gForm174Calls;

namespace {

void redimBoxPlotArrays(int16_t n) {
  const int32_t ub = n < 1 ? 0 : n;
  gBoxPlotMeasures.ReDim(1, ub);
  gBoxPlotNames.ReDim(1, ub);
  for (VbArray<float>* a : {&gBoxPlotMin, &gBoxPlotMax, &gBoxPlotLowerQuartile, &gBoxPlotMedian,
                            &gBoxPlotUpperQuartile, &gBoxPlotUpperQuartilePos, &gBoxPlotMean, &gBoxPlotStdDev})
    a->ReDim(1, ub);
  gBoxPlotLowerQuartilePos.ReDim(1, ub);
  gBoxPlotCellCount = n;
}

// The label of cell k's value, "" for a stored value the dimension does not have.
std::string separationCellName(int16_t k) {
  const int32_t v = gUniArrayValues(k);
  const int16_t d = gUniArrayDimension;
  if (!gCube.DimensionValueCounts.inRange(d) || v < 1 || v > gCube.DimensionValueCounts(d)) return {};
  return gCube.ValueLabels(v, d);
}

bool separationCellValueKnown(int16_t k) {
  const int32_t v = gUniArrayValues(k);
  const int16_t d = gUniArrayDimension;
  return gCube.DimensionValueCounts.inRange(d) && v >= 1 && v <= gCube.DimensionValueCounts(d);
}

void keepBoxPlotSummaries(int16_t k) {
  gBoxPlotMin(k) = gUnivariateMin;
  gBoxPlotMax(k) = gUnivariateMax;
  gBoxPlotLowerQuartile(k) = gUnivariateLowerQuartile;
  gBoxPlotMedian(k) = gUnivariateMedian;
  gBoxPlotUpperQuartile(k) = gUnivariateUpperQuartile;
  gBoxPlotLowerQuartilePos(k) = gLowerQuartileIndex;
  gBoxPlotUpperQuartilePos(k) = float(gUpperQuartileIndex);
  gBoxPlotMean(k) = gUnivariateMean;
  gBoxPlotStdDev(k) = gUnivariateStdDev;
}

}  // namespace

std::string quantileArrayOrderText(int16_t orderDown) {
  return orderDown == 0 ? " The order is across successive rows of cells" : " The order is down successive columns of cells";
}

void m015DrawArrayFrame(DrawingTarget& t, int16_t metafile) {
  gCurrentProcName = "m015DrawArrayFrame";
  const bool picture = metafile == 0;
  m009SetFontName(t, "Arial");
  m009SetFontSize(t, 8);
  m009SetFontBold(t, true);
  if (!picture) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gArrayPicWidth, gArrayPicHeight, 0xC0C0C0);
  }
  ArrayLayoutRequest req;
  req.headerInside = gCube.Header.QSeparationArrayHeaderInside != 0;
  req.insideHeaderHeight = 450;
  req.outsideHeaderRoom = 450 + 120;
  m015ValidateUniArrayData();
  req.rows = gUniArrayRows;
  req.columns = gUniArrayColumns;
  req.picture = picture;
  req.plotKind = gUnivariatePlotKind;
  quantileArrayLayoutPass(t, req, gForm174Calls.sizer);
  if (picture) t.Cls();
  m009SetFontName(t, "Arial");
  m009SetFontSize(t, 9);
  m009SetFontBold(t, true);
  int16_t dimension = gUniArrayDimension;
  if (req.headerInside) {
    gPlotWidth = gArrayPicWidth;
    gPlotMargin = 90;
    m030DrawPlotHeader(t, 1, dimension);
  } else if (picture && gForm174Calls.outsideHeader) {
    if (DrawingTarget* header = gForm174Calls.outsideHeader()) m030DrawPlotHeader(*header, 0, dimension);
  }
  const int16_t n = gUniArrayCellCount;
  redimBoxPlotArrays(n);
  // The bar count of the cells is the array's, and the single histogram keeps its own.
  const int16_t singleBins = gHistogramBinCount;
  gHistogramBinCount = gHistogramBarCount;
  const std::vector<QuantileCellPlace> places =
      quantileArrayCellPositions(n, gUniArrayRows, gUniArrayColumns, gArrayOrderDown);
  for (size_t i = 0; i < places.size(); ++i) {
    int16_t k = int16_t(i + 1);
    float x1 = gArrayAreaLeft + float(places[i].column - 1) * (gArrayCellWidth + gArrayCellGap);
    float y1 = gArrayAreaTop + float(places[i].row - 1) * (gArrayCellHeight + gArrayCellGap);
    float x2 = x1 + gArrayCellWidth, y2 = y1 + gArrayCellHeight;
    m015DrawSeparationCellLabel(t, k, x1, y1, x2, y2);
    if (gCancelRequested == 1) break;
  }
  gHistogramBinCount = singleBins;
}

void m015DrawSeparationCellLabel(DrawingTarget& t, int16_t& k, float& x1, float& y1, float& x2, float&) {
  gCurrentProcName = "m015DrawSeparationCellLabel";
  m009SetFontName(t, "Arial");
  m009SetFontSize(t, gArrayLabelFontSize);
  m009SetFontBold(t, true);
  m009SetFillColor(t, 0x404040);
  m009DrawSolidBox(t, x1, y1, x2, y1 + gArrayLabelHeight, 0x404040);
  m009SetForeColor(t, 0xFFFFFF);
  const std::string name = separationCellName(k);
  gBoxPlotNames(k) = name;
  m009DrawText(t, x1 + 30, y1, name, 0);
  if (k <= 36) {
    gArrayNameLeft(k) = x1;
    gArrayNameTop(k) = y1;
    gArrayNameWidth(k) = m009GetTextWidth(t, name) + 75;
    gArrayNameHeight(k) = m009GetTextHeight(t, name.empty() ? std::string("A") : name);
  }
  m009SetForeColor(t, 0);
  m009SetFontBold(t, false);
  gArrayBoxWidth = gArrayCellWidth;
  gArrayBoxHeight = gArrayCellHeight - gArrayLabelHeight;
  float y = y1 + gArrayLabelHeight;
  m015DrawBox(t, k, x1, y);
}

void m015DrawBox(DrawingTarget& t, int16_t& k, float& x, float& y) {
  gCurrentProcName = "m015DrawBox";
  const int32_t back = m018GetPaletteColour(gUnivariateBackColour);
  const int32_t fore = m018GetPaletteColour(gUnivariateForeColour);
  const int32_t margin = m018GetPaletteColour(gUnivariateMarginColour);
  const int32_t edge = m018GetPaletteColour(gUnivariateEdgeColour);
  const float border = gUnivariateBorderWidth, gap = gUnivariateGap;
  m009SetFillColor(t, 0xE0E0E0);
  m009DrawSolidBox(t, x, y, x + gArrayBoxWidth, y + gArrayBoxHeight, 0xE0E0E0);
  gUnivariateFrameLeft = x + border;
  gUnivariateFrameTop = y + border;
  gUnivariateFrameRight = x + gArrayBoxWidth - border;
  gUnivariateFrameBottom = y + gArrayBoxHeight - border;
  gUnivariateFrameWidth = gUnivariateFrameRight - gUnivariateFrameLeft;
  gUnivariateFrameHeight = gUnivariateFrameBottom - gUnivariateFrameTop;
  m009SetFillColor(t, 0xFFFFFF);
  m009DrawSolidBox(t, gUnivariateFrameLeft, gUnivariateFrameTop, gUnivariateFrameRight, gUnivariateFrameBottom, 0xFFFFFF);
  const float ml = gUnivariateFrameLeft + 90, mr = gUnivariateFrameRight - 90;
  const float mt = gUnivariateFrameTop + gap, mb = gUnivariateFrameBottom - gap;
  m009SetFillColor(t, margin);
  m009DrawSolidBox(t, ml, mt, mr, mb, edge);
  gUnivariateDataLeft = gHistogramDataLeft = ml + gap;
  gUnivariateDataRight = gHistogramDataRight = mr - gap;
  gUnivariateDataTop = gHistogramDataTop = mt + gap;
  gUnivariateDataBottom = gHistogramDataBottom = mb - gap;
  gUnivariateDataWidth = gHistogramDataWidth = gUnivariateDataRight - gUnivariateDataLeft;
  gUnivariateDataHeight = gHistogramDataHeight = gUnivariateDataBottom - gUnivariateDataTop;
  m009SetFillColor(t, back);
  m009DrawSolidBox(t, gUnivariateDataLeft, gUnivariateDataTop, gUnivariateDataRight, gUnivariateDataBottom, fore);
  gQuantileArrayCurrentCell = k;
  // A stored value the dimension lacks has no records: the cell keeps its empty boxes.
  if (!separationCellValueKnown(k)) return;
  gUnivariateCellValue = gUniArrayValues(k);
  int16_t measure = gQuantileMeasure;
  m009SetFontName(t, "Arial");
  m009SetFontSize(t, gArrayPlotFontSize);
  m009SetFontBold(t, false);
  switch (gUnivariatePlotKind) {
    case 0: {
      gUnivariateSymbolDiameter = gTwipsPerPixel * float(3 + std::clamp<int16_t>(gUnivariateSymbolSize, 0, 2));
      m014BuildQuantileData(measure);
      gBoxPlotMeasures(k) = measure;
      if (gCancelRequested == 1 || gUnivariateValueCount == 0 || gUnivariateRange == 0) return;
      m014ComputeQuantileData();
      m014ComputeOctiles();
      keepBoxPlotSummaries(k);
      m014DrawQuantilePlot(t);
      break;
    }
    case 1: {
      m014BuildHistogramData(measure);
      gBoxPlotMeasures(k) = measure;
      if (gCancelRequested == 1 || gHistogramValueCount == 0 || gUnivariateRange == 0) return;
      m014DrawHistogram(t);
      m009DrawEmptyBox(t, gHistogramDataLeft, gHistogramDataTop, gHistogramDataRight, gHistogramDataBottom, fore);
      break;
    }
    default:
      // The quantile-normal cells are drawn by their own drawer once it is registered.
      gBoxPlotMeasures(k) = measure;
      break;
  }
}

std::string m015LockedInitForm174(DrawingTarget& t) {
  gCurrentProcName = "m015LockedInitForm174";
  const bool metafile = t.IsMetafile();
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Quantile Plot Array");
  m001SetProcessingPanel(1, "");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  if (!metafile) {
    int16_t subset = gCube.Header.ActiveSubset;
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      // An old array left on the screen would read as the new subset's.
      t.Cls();
      return kQuantileArrayEmptySubsetText;
    }
    m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
    t.Cls();
  }
  m015GetUniArrayData(gUniArrayDimension);
  m015DrawArrayFrame(t, metafile ? 1 : 0);
  return quantileArrayOrderText(gArrayOrderDown);
}
