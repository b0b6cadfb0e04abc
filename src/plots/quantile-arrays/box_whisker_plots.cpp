#include "plots/quantile-arrays/box_whisker_plots.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "platform/runtime/numbers.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_view.h"
#include "subsets/record_list_state.h"

int16_t gSelectedArrayCell = 1;
float gBoxPlotBoxSize = 300, gBoxPlotGap = 105, gBoxPlotMargin = 90, gBoxPlotLineHeight = 225;
float gBoxPlotAxisLength = 5100, gBoxPlotLeastAxisLength = 1500;
float gBoxPlotHeaderHeight = 1440, gBoxPlotLabelWidth = 60;
float gBoxPlotPictureWidth = 0, gBoxPlotPictureHeight = 0;
float gBoxPlotViewWidth = 0, gBoxPlotViewHeight = 0;
float gBoxPlotPictureLeft = 0, gBoxPlotPictureTop = 0;
float gBoxPlotFrameWidth = 0, gBoxPlotFrameHeight = 0;
HeaderArray<float, 36> gBoxNameLeft, gBoxNameTop, gBoxNameWidth, gBoxNameHeight;
std::function<void(float width, float height)> gForm205PictureSizer;

namespace {
constexpr float kBoxAxisLeft = 90;
constexpr float kBoxStandardAxis = 5100;  // the axis of a drawing for no window
constexpr float kBoxLeastAxis = 1500;     // 100 pixels: a box still shows where its quartiles lie
constexpr float kBoxFirstRowTop = 1530, kBoxRowStep = 405;
constexpr int32_t kBoxAreaColour = 0xE0E0E0, kBoxScaleColour = 0xC0, kBoxYellow = 0x80FFFF;
constexpr int32_t kBoxAdjacentColour = 0xC000, kBoxWhiskerColour = 0x808080, kBoxExtremeColour = 0xFF0000;

bool boxPlotsOfMeasureArray() { return gPlotView == PlotView::QuantileMeasureArray; }
bool boxPlotsOfSeparationArray() { return gPlotView == PlotView::QuantileSeparationArray; }

std::string boxNumber(float v) {
  std::string text;
  m001FormatNumber(v, text);
  return text;
}

// The measure of row `cell`: the one stored with its statistics, else the one the cell plots.
int16_t boxRowMeasure(int16_t cell) {
  if (gBoxPlotMeasures.inRange(cell) && gBoxPlotMeasures(cell) != 0) return gBoxPlotMeasures(cell);
  if (boxPlotsOfMeasureArray()) return cell >= 1 && cell <= 36 ? quantileMeasureArrayWorking().QuantileArrayMeasures(cell) : 0;
  return quantileMeasureInUse();
}

bool boxCellHasStatistics(int16_t cell) {
  return gBoxPlotHasStatistics.inRange(cell) && gBoxPlotHasStatistics(cell) == 1;
}

void boxDot(DrawingTarget& t, float x, float y, float radius, int32_t colour) {
  m009SetFillColor(t, colour);
  m009DrawPoint(t, x, y, radius, colour, colour);
}

// The adjacent values and the outside data of a row, found in one pass over the cell's records
// through the filter the cell's plot was built with. Outside values are drawn once per place on
// the axis (a pixel on a picture, a twip in a metafile), inner ones first.
void drawBoxReach(DrawingTarget& t, int16_t cell, int16_t m, float rowTop, float min, float max,
                  const QuantileBlock& settings) {
  const float mid = rowTop + 150;
  const int32_t cellValue = boxPlotsOfSeparationArray() ? uniArrayInUse().CellValues(cell) : 0;
  if (cellValue != 0 && (!gCube.DimensionValueCounts.inRange(quantileArraySettings().UniArrayDimension) ||
                         cellValue > gCube.DimensionValueCounts(quantileArraySettings().UniArrayDimension) || cellValue < 1))
    return;
  const bool reduced = gCube.MeasureRangeReduced.at(m) == 1;
  const UnivariateValueFilter filter(m, cellValue, reduced);
  const BoxWhiskerFences fences =
      boxWhiskerFences(gBoxPlotLowerQuartile(cell), gBoxPlotUpperQuartile(cell), gBoxPlotMin(cell), gBoxPlotMax(cell));
  BoxWhiskerReach reach(fences);
  const bool outsideOn = settings.ShowOutsideData == 1;
  const float unit = t.IsMetafile() || gTwipsPerPixel <= 0 ? 1.0f : gTwipsPerPixel;
  const size_t places = size_t(std::ceil(gBoxPlotAxisLength / unit)) + 1;
  std::vector<uint8_t> lowPlaces(outsideOn ? places : 0), highPlaces(outsideOn ? places : 0);
  auto placeOf = [&](float v) {
    const float x = boxPlotValueX(v, min, max) - kBoxAxisLeft;
    const long p = std::lround(x / unit);
    return size_t(std::clamp<long>(p, 0, long(places) - 1));
  };
  m001SetProcessingStep(" Build Data Value Array . . .");
  forEachUnivariateValue(filter, [&](float v) {
    if (reach.add(v) && outsideOn) {
      if (v < fences.lower)
        lowPlaces[placeOf(v)] = 1;
      else
        highPlaces[placeOf(v)] = 1;
    }
  });
  if (settings.ShowAdjacentValues == 1) {
    m009SetFillColor(t, kBoxAdjacentColour);
    for (float v : {reach.lowerAdjacent(), reach.upperAdjacent()}) {
      if (std::abs(v) >= 3.4e38f) continue;  // no value within the fences
      const float x = boxPlotValueX(v, min, max);
      m009DrawPoint(t, x, rowTop + 75, 30, kBoxAdjacentColour, kBoxAdjacentColour);
      m009DrawPoint(t, x, rowTop + 225, 30, kBoxAdjacentColour, kBoxAdjacentColour);
    }
    m009SetFillColor(t, 0);
  }
  m009DrawLine(t, boxPlotValueX(gBoxPlotMin(cell), min, max), mid, boxPlotValueX(gBoxPlotMax(cell), min, max), mid,
               kBoxWhiskerColour, false);
  if (outsideOn) {
    m009SetFillColor(t, 0xFFFFFF);
    for (size_t p = places; p-- > 0;)
      if (lowPlaces[p]) m009DrawPoint(t, kBoxAxisLeft + float(p) * unit, mid, 60, 0, 0);
    for (size_t p = 0; p < places; ++p)
      if (highPlaces[p]) m009DrawPoint(t, kBoxAxisLeft + float(p) * unit, mid, 60, 0, 0);
  }
}
}  // namespace

BoxWhiskerFences boxWhiskerFences(float lowerQuartile, float upperQuartile, float cellMin, float cellMax) {
  const float step = toSingle((double(upperQuartile) - lowerQuartile) * 1.5);
  BoxWhiskerFences f;
  f.lower = std::max(toSingle(double(lowerQuartile) - step), cellMin);
  f.upper = std::min(toSingle(double(upperQuartile) + step), cellMax);
  return f;
}

float boxPlotValueX(float v, float min, float max) {
  const float q = toSingle((double(v) - min) / (double(max) - min));
  const float p = toSingle(double(q) * gBoxPlotAxisLength);
  return toSingle(double(kBoxAxisLeft) + p);
}

float boxPlotAxisLengthFor(float viewWidth, float labelWidth, float leastAxis) {
  if (viewWidth <= 0) return std::max(kBoxStandardAxis, leastAxis);
  // Whole twips: the picture then never passes the view by a rounding and calls for no scroll bar.
  return std::max(std::floor(viewWidth - 3 * gBoxPlotMargin - labelWidth), leastAxis);
}

float boxPlotAxisRight() { return kBoxAxisLeft + gBoxPlotAxisLength; }

float boxPlotNameRoomFor(float viewWidth) {
  // The axis keeps the standard width where the view has it, and two thirds of a narrower view.
  if (viewWidth <= 0) return kBoxStandardAxis / 2;
  const float inside = viewWidth - 3 * gBoxPlotMargin;
  return std::max(std::floor(inside - kBoxStandardAxis), std::floor(inside / 3));
}

float boxPlotPictureWidthFor(float labelWidth) { return 3 * gBoxPlotMargin + gBoxPlotAxisLength + labelWidth; }

float boxPlotPictureHeightFor(int16_t cells) {
  return gBoxPlotHeaderHeight + gBoxPlotGap + 2 * gBoxPlotMargin + gBoxPlotLineHeight +
         (gBoxPlotBoxSize + gBoxPlotGap) * float(cells) - gBoxPlotGap;
}

void m037LockedInitForm205(DrawingTarget& t) {
  gCurrentProcName = "m037LockedInitForm205";
  const bool metafile = t.IsMetafile();
  m001SetProcessingTitle(" Draw Scatter Plot");
  m001ProcessingDoEvents();
  gBoxPlotBoxSize = 300;
  gBoxPlotGap = 105;
  gBoxPlotMargin = 90;
  gBoxPlotLineHeight = 225;
  gBoxPlotHeaderHeight = 5 * 90 + 4 * 225 + 3 * 30;
  const int16_t cells = std::clamp<int16_t>(gBoxPlotCellCount, 0, 36);
  // A row left out (a measure without range) must not answer a click with an old rectangle: a
  // drawn name has a left beyond the axis.
  for (int16_t i = 1; i <= 36; ++i) gBoxNameLeft(i) = gBoxNameTop(i) = gBoxNameWidth(i) = gBoxNameHeight(i) = 0;
  // The selection is kept across redraws; one beyond the cells drawn now names none of them.
  if (gSelectedArrayCell < 0 || gSelectedArrayCell > cells) gSelectedArrayCell = cells > 0 ? 1 : 0;
  setPlotFont(t, 9);
  float widest = 0;
  for (int16_t i = 1; i <= cells; ++i) widest = std::max(widest, m009GetTextWidth(t, gBoxPlotNames(i)));
  gBoxPlotLabelWidth = std::min(widest + 60, boxPlotNameRoomFor(gBoxPlotViewWidth));
  std::string low, high;
  if (boxPlotsOfSeparationArray() && gCube.MeasureMinimums.inRange(quantileMeasureInUse())) {
    low = boxNumber(gCube.MeasureMinimums(quantileMeasureInUse()));
    high = boxNumber(gCube.MeasureMaximums(quantileMeasureInUse()));
  } else if (boxPlotsOfMeasureArray()) {
    low = "Min Value";
    high = "MaxValue";
  }
  // The names take their room first, up to their share of the view, the axis the rest: short
  // names read whole and the boxes are as wide as the window lets them be, and a long name is cut
  // with a mark rather than squeezing the axis. The axis still holds a row's "No Data" text.
  gBoxPlotLeastAxisLength = std::max(kBoxLeastAxis, m009GetTextWidth(t, kBoxPlotNoDataText) + 60);
  gBoxPlotAxisLength = boxPlotAxisLengthFor(gBoxPlotViewWidth, gBoxPlotLabelWidth, gBoxPlotLeastAxisLength);
  gBoxPlotPictureWidth = boxPlotPictureWidthFor(gBoxPlotLabelWidth);
  gBoxPlotPictureHeight = boxPlotPictureHeightFor(cells);
  if (!metafile) {
    if (gForm205PictureSizer) gForm205PictureSizer(gBoxPlotPictureWidth, gBoxPlotPictureHeight);
    t.Cls();
    setPlotFont(t, 9);
  } else {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, gBoxPlotPictureWidth, gBoxPlotPictureHeight, 0xC0C0C0);
  }
  m037DrawForm205Header(t);
  const float areaBottom = kBoxFirstRowTop + kBoxRowStep * float(cells);
  m009SetFillColor(t, kBoxAreaColour);
  m009DrawSolidBox(t, kBoxAxisLeft, 1425, boxPlotAxisRight(), areaBottom, kBoxAreaColour);
  m009SetFillColor(t, kBoxScaleColour);
  const float endY = areaBottom + 30;
  const float dotY = endY + m009GetTextHeight(t, "A") / 2;
  m009SetForeColor(t, 0);
  m009DrawText(t, 165, endY, low, 0);
  m009DrawPoint(t, kBoxAxisLeft, dotY, 30, kBoxScaleColour, kBoxScaleColour);
  // Below the rows the names' column is free: on a short axis the maximum's text moves right
  // into it rather than over the minimum's.
  const float highX = std::max(boxPlotAxisRight() - m009GetTextWidth(t, high) - 60, 165 + m009GetTextWidth(t, low) + 120);
  m009DrawText(t, highX, endY, high, 0);
  m009DrawPoint(t, boxPlotAxisRight(), dotY, 30, kBoxScaleColour, kBoxScaleColour);
  // The rows of the separation array share the quantile measure: its values are gathered by
  // cell once for the adjacent values and the outside data.
  std::optional<UnivariateCellGather> gather;
  const QuantileBlock settings = quantileSettings();
  const bool reach = settings.ShowAdjacentValues == 1 || settings.ShowOutsideData == 1;
  if (reach && boxPlotsOfSeparationArray() && cells >= 2 && quantileMeasureInUse() >= 1 &&
      quantileMeasureInUse() <= measureCount())
    gather.emplace(quantileMeasureInUse(), gCube.MeasureRangeReduced.at(quantileMeasureInUse()) == 1);
  for (int16_t i = 1; i <= cells; ++i) {
    float top = kBoxFirstRowTop + kBoxRowStep * float(i - 1);
    if (i == gSelectedArrayCell) {
      m009SetFillColor(t, 0xFFFFFF);
      m009DrawSolidBox(t, kBoxAxisLeft, top - 52.5f, boxPlotAxisRight(), top + 352.5f, 0xFFFFFF);
    }
    m037DrawBoxAndWhisker(t, i, top, settings);
    if (gCancelRequested == 1) break;
  }
}

std::string boxPlotHeaderText(int band) {
  switch (band) {
    case 1: {
      const int16_t d = quantileArraySettings().UniArrayDimension;
      return " Dimension \"" + (gCube.DimensionNames.inRange(d) ? gCube.DimensionNames(d) : std::string()) + "\"";
    }
    case 2: {
      int16_t m = 0;
      if (boxPlotsOfSeparationArray())
        m = quantileMeasureInUse();
      else if (boxPlotsOfMeasureArray() && gSelectedArrayCell >= 1 && gSelectedArrayCell <= 36)
        m = quantileMeasureArrayWorking().QuantileArrayMeasures(gSelectedArrayCell);
      return " Measure \"" + (gCube.MeasureNames.inRange(m) ? gCube.MeasureNames(m) : std::string()) + "\"";
    }
    default: break;
  }
  const int16_t s = gSelectedArrayCell;
  if (s < 1 || !gBoxPlotMin.inRange(s)) return {};
  if (band == 3)
    return " Lower Q = " + boxNumber(gBoxPlotLowerQuartile(s)) + "     Median = " + boxNumber(gBoxPlotMedian(s)) +
           "     Upper Q = " + boxNumber(gBoxPlotUpperQuartile(s));
  if (band == 4) return " Min Data = " + boxNumber(gBoxPlotMin(s)) + "     Max Data = " + boxNumber(gBoxPlotMax(s));
  return {};
}

void m037DrawForm205Header(DrawingTarget& t) {
  gCurrentProcName = "m037DrawForm205Header";
  const struct {
    float top;
    int32_t fill, text;
  } bands[4] = {{90, 0, 0xFFFFFF}, {405, 0, 0xFFFFFF}, {720, 0, 0xFFFF}, {1035, kBoxAreaColour, 0}};
  const float right = gBoxPlotPictureWidth - 90;
  for (int i = 0; i < 4; ++i) {
    m009SetFillColor(t, bands[i].fill);
    m009SetForeColor(t, bands[i].text);
    m009DrawSolidBox(t, 90, bands[i].top, right, bands[i].top + 225, 0);
    // A text longer than its band (a long name, large numbers) ends with a mark at the band's end.
    std::string text = boxPlotHeaderText(i + 1);
    fitNameToWidth([&t](std::string_view v) { return m009GetTextWidth(t, std::string(v)); }, text, right - 90 - 30);
    m009DrawText(t, 90, bands[i].top, text, 0);
  }
  m009SetForeColor(t, 0);
}

void m037DrawBoxAndWhisker(DrawingTarget& t, int16_t& cell, float& rowTop, const QuantileBlock& settings) {
  gCurrentProcName = "m037DrawBoxAndWhisker";
  const int16_t m = boxRowMeasure(cell);
  if (!gCube.MeasureMinimums.inRange(m)) return;
  const float min = gCube.MeasureMinimums(m), max = gCube.MeasureMaximums(m);
  if (max - min == 0) return;
  const float mid = rowTop + 150;
  if (boxCellHasStatistics(cell)) {
    m009SetFillColor(t, kBoxYellow);
    m009DrawSolidBox(t, boxPlotValueX(gBoxPlotLowerQuartile(cell), min, max), rowTop,
                     boxPlotValueX(gBoxPlotUpperQuartile(cell), min, max), rowTop + 300, 0);
    boxDot(t, boxPlotValueX(gBoxPlotMedian(cell), min, max), mid, 30, 0);
    if (settings.ShowAdjacentValues == 1 || settings.ShowOutsideData == 1)
      drawBoxReach(t, cell, m, rowTop, min, max, settings);
    else
      m009DrawLine(t, boxPlotValueX(gBoxPlotMin(cell), min, max), mid, boxPlotValueX(gBoxPlotMax(cell), min, max),
                   mid, kBoxWhiskerColour, false);
    boxDot(t, boxPlotValueX(gBoxPlotMin(cell), min, max), mid, 30, kBoxExtremeColour);
    boxDot(t, boxPlotValueX(gBoxPlotMax(cell), min, max), mid, 30, kBoxExtremeColour);
    m009SetFillColor(t, 0);
  } else {
    const float w = m009GetTextWidth(t, kBoxPlotNoDataText), h = m009GetTextHeight(t, kBoxPlotNoDataText);
    m009SetForeColor(t, 0);
    m009DrawText(t, boxPlotAxisRight() - w, mid - h / 2, kBoxPlotNoDataText, 0);
  }
  std::string name = gBoxPlotNames.inRange(cell) ? gBoxPlotNames(cell) : std::string();
  // A name wider than the names' column is cut with a mark at the picture's margin.
  fitNameToWidth([&t](std::string_view v) { return m009GetTextWidth(t, std::string(v)); }, name, gBoxPlotLabelWidth - 60);
  const float h = m009GetTextHeight(t, name.empty() ? std::string("A") : name);
  const float w = m009GetTextWidth(t, name);
  m009SetForeColor(t, 0);
  m009DrawText(t, boxPlotAxisRight() + 120, mid - h / 2, name, 0);
  if (cell >= 1 && cell <= 36) {
    gBoxNameLeft(cell) = boxPlotAxisRight() + 90;
    gBoxNameTop(cell) = mid - h / 2;
    gBoxNameWidth(cell) = w;
    gBoxNameHeight(cell) = h;
  }
}

int16_t boxPlotCellAt(float y) {
  const int16_t cells = std::clamp<int16_t>(gBoxPlotCellCount, 0, 36);
  for (int16_t i = 1; i <= cells; ++i)
    if (gBoxNameLeft(i) != 0 && y >= gBoxNameTop(i) && y <= gBoxNameTop(i) + gBoxNameHeight(i)) return i;
  return 0;
}

BoxPlotScroll boxPlotKeptScroll(float position, float view, float picture) {
  const float span = view - picture;
  float fraction = span == 0 ? 0.0f : position / span;
  float value = fraction * 32767;
  if (value < 0) value = 0;
  if (value > 32767) value = 32767;
  BoxPlotScroll s;
  s.value = int16_t(std::nearbyint(value));
  s.position = span / 32767 * value;
  return s;
}

float boxPlotScrollPosition(int32_t value, float view, float picture) { return (view - picture) / 32767 * float(value); }

BoxPlotScrollSteps boxPlotScrollSteps(float view, float picture) {
  const float run = picture - view;
  if (run <= 0 || view <= 0) return {1, 32767};
  const auto steps = [run](float twips) { return int(std::clamp(std::ceil(32767.0f * twips / run), 1.0f, 32767.0f)); };
  return {steps(300), steps(view)};
}
