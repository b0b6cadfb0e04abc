/*
 * Draws the two marginal panels of the scatter plot by running one set of steps for either side,
 * with QSSide choosing the measure and the orientation. A panel call writes the measure's name,
 * copies the data area into the univariate and histogram globals, has the m014 builders collect
 * the values, and then draws scales, lines and points or bars. The builders' results pass through
 * shared globals such as gUnivariateMin, gUnivariateRange and gHistogramCounts, so one panel must
 * be built and drawn completely before the other starts.
 */
#include "plots/quantile-scatter/marginal_panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "brushing/colour_codes.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "platform/runtime/format.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"

namespace {
enum class QSSide : uint8_t { NW, SE };

std::string qsNumber(float value) {
  std::string text;
  m001FormatNumber(value, text);
  return text;
}

int16_t qsMarginMeasure(QSSide side) {
  const QSAxes axes = qsAxes(measureChoices().BaseVertical);
  return side == QSSide::NW ? axes.XMeasure : axes.YMeasure;
}

// Whether the panel's value axis runs the other way: the scatter axis it stands on runs so for a
// reversed measure, and the panel runs with it (the NW panel's values then grow to the left, the
// SE panel's downwards).
bool qsPanelReversed(QSSide side) {
  const int16_t measure = qsMarginMeasure(side);
  return gCube.MeasureReversed.inRange(measure) && gCube.MeasureReversed(measure) != 0;
}

void qsDrawMeasureName(DrawingTarget& t, QSSide side, int16_t measure, bool histogram) {
  if (!gCube.MeasureNames.inRange(measure)) return;
  std::string name = gCube.MeasureNames(measure);
  const PanelLayout& L = gQSLayout;
  // A name longer than its panel's side is cut with a mark within the panel.
  const bool across = (side == QSSide::NW) == histogram;
  // The name runs horizontally for the NW histogram and the SE quantile plot and vertically for
  // the other two, so the limit is the panel's width or height accordingly, less a border at both
  // ends.
  fitNameToWidth([&t](std::string_view v) { return m009GetTextWidth(t, std::string(v)); }, name,
                 (across ? L.PanelWidth : L.PanelHeight) - 2 * L.PanelBorder);
  const float w = m009GetTextWidth(t, name);
  if (side == QSSide::NW) {
    // The last argument sets the reading direction, and with it the end the text starts from. In a
    // panel 2000 high a name 600 long starts 700 below the top in direction 2 and runs down, but
    // 1300 below it in direction 1 and runs up; both cover 700 to 1300.
    if (histogram) m009DrawText(t, L.PanelLeft + (L.PanelWidth - w) / 2, L.PanelTop, name, 0);
    else m009DrawText(t, L.PanelLeft + L.PanelBorder, L.PanelTop + (L.PanelHeight - w) / 2, name, 2);
  } else {
    if (histogram) m009DrawText(t, L.PanelLeft + L.PanelWidth - L.PanelBorder, L.PanelTop + (L.PanelHeight + w) / 2, name, 1);
    else m009DrawText(t, L.PanelLeft + (L.PanelWidth - w) / 2, L.PanelTop + L.PanelHeight - L.PanelBorder, name, 0);
  }
}

// Both sets of bounds are filled whichever kind is drawn: points and quantile lines read the
// gUnivariateData bounds, bars and their labels the gHistogramData ones. It has to run after the
// caller has set the data area for this panel and before anything is placed in it.
void qsCopyDataArea() {
  gUnivariateDataLeft = gHistogramDataLeft = gDataAreaLeft;
  gUnivariateDataRight = gHistogramDataRight = gDataAreaRight;
  gUnivariateDataTop = gHistogramDataTop = gDataAreaTop;
  gUnivariateDataBottom = gHistogramDataBottom = gDataAreaBottom;
  gUnivariateDataWidth = gHistogramDataWidth = gDataAreaWidth;
  gUnivariateDataHeight = gHistogramDataHeight = gDataAreaHeight;
}

void qsDrawQuantileKind(DrawingTarget& t, QSSide side, float dataLeft, float dataTop) {
  int16_t measure = qsMarginMeasure(side);
  qsDrawMeasureName(t, side, measure, false);
  // A size other than 0, 1 or 2 leaves the diameter as it was last set.
  switch (quantileSettings().UnivariateSymbolSize) {
    case 0: gUnivariateSymbolDiameter = 3 * gTwipsPerPixel; break;
    case 1: gUnivariateSymbolDiameter = 4 * gTwipsPerPixel; break;
    case 2: gUnivariateSymbolDiameter = 5 * gTwipsPerPixel; break;
    default: break;
  }
  qsCopyDataArea();
  // Order matters here: the values are collected first, a cancelled collection stops before
  // anything is computed from it, and the octiles come last, once there is known to be at least
  // one value. After a cancel the panel keeps just its name and what the caller drew.
  m014BuildQuantileData(measure);
  if (gCancelRequested == 1) return;
  m014ComputeQuantileData();
  // Values that are all one value are drawn too, their points across the middle of the value
  // axis: an empty panel would say the measure has no values.
  if (gUnivariateValueCount == 0) return;
  m014ComputeOctiles();
  setUnivariatePlotFont(t);
  gUnivariateGap = 90;
  gUnivariateBorderWidth = 225;
  if (side == QSSide::NW) m038DrawNWQuantilePlot(t, dataLeft, dataTop);
  else m038DrawSEQuantilePlot(t, dataLeft, dataTop);
}

void qsDrawHistogramKind(DrawingTarget& t, QSSide side, float dataLeft, float dataTop) {
  int16_t measure = qsMarginMeasure(side);
  qsDrawMeasureName(t, side, measure, true);
  qsCopyDataArea();
  gBarWidthTwips = gBarWidthPixels * gTwipsPerPixel;
  if (gBarWidthTwips <= 0) return;
  const float extent = side == QSSide::NW ? gDataAreaWidth : gDataAreaHeight;
  // Only whole bars are used, and the number is fixed before the values are counted. With an
  // extent of 3100 twips and bars of 120 the quotient 25.8 gives 25 bars, and the last 100 twips
  // stay empty at the end where the highest values lie. The test above keeps a zero bar width out
  // of the division.
  gHistogramBinCount = int16_t(std::floor(extent / gBarWidthTwips));
  if (gHistogramBinCount < 1) return;
  m014BuildHistogramData(measure);
  // Only a counting that ran to its end stands behind the bars: no values or Esc leave the panel
  // with its frame and the name. Values without a range stand in one bar.
  if (gHistogramCounted != 1 || gHistogramValueCount == 0 || gHistogramMaxCount <= 0) return;
  setUnivariatePlotFont(t);
  if (side == QSSide::NW) m038DrawNWHistogram(t);
  else m038DrawSEHistogram(t, dataLeft, dataTop);
  // The frame comes after the bars so that bars reaching the edge of the data area do not paint
  // over it.
  m009DrawEmptyBox(t, gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom, qsPaletteColour(quantileSettings().UnivariateForeColour));
}

void qsDrawPanel(DrawingTarget& t, QSSide side, float dataLeft, float dataTop) {
  if (gUnivariatePlotKind == 0) qsDrawQuantileKind(t, side, dataLeft, dataTop);
  else if (gUnivariatePlotKind == 1) qsDrawHistogramKind(t, side, dataLeft, dataTop);
}

// The steps both quantile plots share, in the orientation of their panel.
void qsDrawQuantilePlot(DrawingTarget& t, QSSide side, float dataLeft, float dataTop) {
  const QuantileBlock settings = quantileSettings();
  const int32_t fore = qsPaletteColour(settings.UnivariateForeColour);
  const int32_t median = qsPaletteColour(settings.UnivariateMedianColour);
  const float L = gUnivariateDataLeft, R = gUnivariateDataRight, T = gUnivariateDataTop, B = gUnivariateDataBottom;
  const float W = gUnivariateDataWidth, H = gUnivariateDataHeight;
  const int32_t n = gUnivariateValueCount;
  const bool nw = side == QSSide::NW;
  m009SetFillStyle(t, 0);
  if (nw) m038DrawQuantilePlotScalesNW(t, dataLeft, dataTop);
  else m038DrawQuantilePlotScalesSE(t, dataLeft, dataTop);
  m009SetFillColor(t, fore);
  m009DrawSolidBox(t, L, T, R, B, fore);
  // Seven lines cut the plotting-position axis into eighths, across the height in the NW panel and
  // across the width in the SE panel. The fourth lies at 4/8, the middle, and so takes the median
  // colour.
  for (int k = 1; k <= 7; ++k) {
    const int32_t colour = k == 4 ? median : fore;
    if (nw) m009DrawLine(t, L, T + float(k) * H / 8, R, T + float(k) * H / 8, colour, false);
    else m009DrawLine(t, L + float(k) * W / 8, T, L + float(k) * W / 8, B, colour, false);
  }
  const double extent = nw ? H : W;
  // The start lies half a step before the axis, so that adding one step lands on the first
  // plotting position. With 4 values over 800 twips the step is 200 and the start is -100 from the
  // edge, which leads to 100, 300, 500 and 700. m038DrawQuantileData works out the same positions
  // by itself and does not read these two globals.
  gQuantilePointStep = extent / n;
  gQuantilePointNextX = double(nw ? T : L) - extent / (2.0 * n);
  if (gQuantileCount == 0) return;
  // Without a range every value, and so every octile, lies in the middle of the value axis: the
  // median line alone marks it there.
  const bool flat = gUnivariateRange == 0;
  const bool reversed = qsPanelReversed(side);
  // A value's share of the range becomes the same share of the axis, measured from the end where
  // the minimum stands. With a minimum of 10, a range of 40, L at 1000 and W of 2000, the value 20
  // lies a quarter along: at 1500, or at 2500 when reversed. The flat case is tested first because
  // it would divide by a zero range.
  auto valueX = [&](float v) {
    return flat ? L + W / 2 : reversed ? R - (v - gUnivariateMin) / gUnivariateRange * W : L + (v - gUnivariateMin) / gUnivariateRange * W;
  };
  auto valueY = [&](float v) {
    return flat ? T + H / 2 : reversed ? T + (v - gUnivariateMin) / gUnivariateRange * H : B - (v - gUnivariateMin) / gUnivariateRange * H;
  };
  if (!flat) {
    for (const float v : qsOctileLineValues(gQuantileCount)) {
      if (nw) m009DrawLine(t, valueX(v), T, valueX(v), B, fore, false);
      else m009DrawLine(t, L, valueY(v), R, valueY(v), fore, false);
    }
  }
  if (nw) m009DrawLine(t, valueX(gUnivariateMedian), T, valueX(gUnivariateMedian), B, median, false);
  else m009DrawLine(t, L, valueY(gUnivariateMedian), R, valueY(gUnivariateMedian), median, false);
  m009SetFillStyle(t, 1);
  if (nw) m038DrawQuantileData(t);
  else m014DrawQuantileData(t, settings, reversed);
  m009SetFillStyle(t, 0);
}

// The value scale of a panel: the minimum and the maximum at the axis's ends, or, for a measure of
// one value, that value once in the middle, where its bar or its points stand.
// `reversed`: the minimum at the right end and the maximum at the left, as the values run.
void qsDrawValueScaleAcross(DrawingTarget& t, float minX, float maxRight, float axisLeft, float axisRight, float y,
                            bool reversed) {
  if (gUnivariateRange == 0) {
    const std::string value = qsNumber(gUnivariateMin);
    const float middle = (axisLeft + axisRight) / 2;
    m009DrawText(t, middle - m009GetTextWidth(t, value) / 2, y, value, 0);
    return;
  }
  const std::string right = qsNumber(reversed ? gUnivariateMin : gUnivariateMax);
  // maxRight is where the right-hand text ends, not where it starts: a text 300 wide with maxRight
  // at 3000 begins at 2700. The left-hand text begins at minX itself.
  m009DrawText(t, maxRight - m009GetTextWidth(t, right), y, right, 0);
  m009DrawText(t, minX, y, qsNumber(reversed ? gUnivariateMax : gUnivariateMin), 0);
}

// The same up a vertical axis; the texts read upwards from their baseline point at the bottom.
// `reversed`: the minimum at the top and the maximum at the bottom.
void qsDrawValueScaleUp(DrawingTarget& t, float x, float maxTop, float minBottom, float axisTop, float axisBottom,
                        bool reversed) {
  if (gUnivariateRange == 0) {
    const std::string value = qsNumber(gUnivariateMin);
    // The text runs upwards, so its starting point lies half its length below the middle. On an
    // axis from 500 to 2500 a text 400 long starts at 1700 and ends at 1300, centred on 1500.
    m009DrawText(t, x, (axisTop + axisBottom + m009GetTextWidth(t, value)) / 2, value, 1);
    return;
  }
  const std::string top = qsNumber(reversed ? gUnivariateMin : gUnivariateMax);
  m009DrawText(t, x, maxTop + m009GetTextWidth(t, top), top, 1);
  m009DrawText(t, x, minBottom, qsNumber(reversed ? gUnivariateMax : gUnivariateMin), 1);
}
}  // namespace

int32_t qsPaletteColour(int16_t code) { return m018GetPaletteColour(code); }

std::vector<float> qsOctileLineValues(int32_t n) {
  const OctileLineChoice lines = octileLinesFor(n);
  std::vector<float> values;
  // The choice holds pointers to the octile values, which are read at this moment, so the octiles
  // must already have been computed for the panel being drawn.
  for (int i = 0; i < lines.count; ++i) values.push_back(*lines.values[i]);
  return values;
}

// The two positions are taken by reference but only read here; they go on by value and come back
// to the caller unchanged.
void m038DrawNWPanel(DrawingTarget& t, float& dataLeft, float& dataTop) {
  gCurrentProcName = "m038DrawNWPanel";
  m009SetForeColor(t, 0);
  qsDrawPanel(t, QSSide::NW, dataLeft, dataTop);
}

void m038DrawSEPanel(DrawingTarget& t, float& dataLeft, float& dataTop) {
  gCurrentProcName = "m038DrawSEPanel";
  m009SetForeColor(t, 0);
  qsDrawPanel(t, QSSide::SE, dataLeft, dataTop);
}

void m038DrawNWQuantilePlot(DrawingTarget& t, float dataLeft, float dataTop) {
  gCurrentProcName = "m038DrawNWQuantilePlot";
  qsDrawQuantilePlot(t, QSSide::NW, dataLeft, dataTop);
}

void m038DrawSEQuantilePlot(DrawingTarget& t, float dataLeft, float dataTop) {
  gCurrentProcName = "m038DrawSEQuantilePlot";
  qsDrawQuantilePlot(t, QSSide::SE, dataLeft, dataTop);
}

void m038DrawQuantilePlotScalesNW(DrawingTarget& t, float, float) {
  const float L = gUnivariateDataLeft, R = gUnivariateDataRight, T = gUnivariateDataTop, B = gUnivariateDataBottom;
  const float W = gUnivariateDataWidth, H = gUnivariateDataHeight;
  const PanelLayout& P = gQSLayout;
  if (H > kQSLabelExtent) {
    m009DrawText(t, L - 75, T - 75, "0.0", 2);
    m009DrawText(t, L - 75, T + (H - m009GetTextWidth(t, "0.5")) / 2, "0.5", 2);
    // This text reads downwards, so its width is taken off to make it end 75 twips below the data
    // area: with B at 2500 and a width of 200 it starts at 2375 and ends at 2575. It mirrors
    // "0.0", which starts 75 above the top.
    m009DrawText(t, L - 75, B + 75 - m009GetTextWidth(t, "1.0"), "1.0", 2);
  }
  if (W > kQSLabelExtent) {
    qsDrawValueScaleAcross(t, L, R, L, R, B + 75, qsPanelReversed(QSSide::NW));
    const std::string median = "Median = " + qsNumber(gUnivariateMedian);
    const float w = m009GetTextWidth(t, median);
    const float x = P.PanelLeft + (P.PanelWidth - w) / 2;
    const float y = P.PanelTop + P.PanelHeight - 210;
    // The strip behind the text is filled with the background colour first, so the median is
    // readable over whatever was drawn there. The fore colour changes for this text alone and goes
    // back to 0 at the end, since later labels are drawn in the current one.
    const int32_t back = qsPaletteColour(quantileSettings().UnivariateBackColour);
    m009SetFillColor(t, back);
    m009DrawSolidBox(t, x, y, x + w, y + 210, back);
    m009SetForeColor(t, qsPaletteColour(quantileSettings().UnivariateMedianColour));
    m009DrawText(t, x, y, median, 0);
  }
  m009SetForeColor(t, 0);
}

void m038DrawQuantilePlotScalesSE(DrawingTarget& t, float, float) {
  const float L = gUnivariateDataLeft, R = gUnivariateDataRight, T = gUnivariateDataTop, B = gUnivariateDataBottom;
  const float W = gUnivariateDataWidth, H = gUnivariateDataHeight;
  const PanelLayout& P = gQSLayout;
  if (W > kQSLabelExtent) {
    m009DrawText(t, L - 75, B + 75, "0.0", 0);
    m009DrawText(t, L + (W - m009GetTextWidth(t, "0.5")) / 2, B + 75, "0.5", 0);
    m009DrawText(t, R + 75 - m009GetTextWidth(t, "1.0"), B + 75, "1.0", 0);
  }
  if (H > kQSLabelExtent) qsDrawValueScaleUp(t, P.PanelLeft + 210, T, B, T, B, qsPanelReversed(QSSide::SE));
  if (W > kQSLabelExtent) {
    const std::string median = "Median = " + qsNumber(gUnivariateMedian);
    const float w = m009GetTextWidth(t, median);
    // yb is the lower end of a text that reads upwards. In a panel 2000 high a text 800 long
    // starts 1400 below the top, and its background box covers 600 to 1400.
    const float yb = P.PanelTop + (P.PanelHeight + w) / 2;
    const int32_t back = qsPaletteColour(quantileSettings().UnivariateBackColour);
    m009SetFillColor(t, back);
    m009DrawSolidBox(t, P.PanelLeft, yb - w, P.PanelLeft + 210, yb, back);
    m009SetForeColor(t, qsPaletteColour(quantileSettings().UnivariateMedianColour));
    m009DrawText(t, P.PanelLeft, yb, median, 1);
  }
  m009SetForeColor(t, 0);
}

void m038DrawQuantileData(DrawingTarget& t) {
  gCurrentProcName = "m038DrawQuantileData";
  const int32_t n = gUnivariateValueCount;
  if (n == 0) return;
  const int32_t data = qsPaletteColour(quantileSettings().UnivariateDataColour);
  const int32_t circle = qsPaletteColour(quantileSettings().UnivariateBorderColour);
  QuantilePointDrawer points(t, data, circle, quantileSettings().UnivariateSymbolType != 0);
  // Stepping the pointer back by one lets values[1] to values[n] match the 1-based point numbers
  // used below; values[0] must not be read.
  const float* values = gUnivariateValues.data() - 1;
  const float L = gUnivariateDataLeft, T = gUnivariateDataTop;
  const double W = gUnivariateDataWidth, H = gUnivariateDataHeight;
  // Each point sits in the middle of its own n-th of the height, so neither the first nor the last
  // touches the edge: 4 values over 800 twips lie at 100, 300, 500 and 700.
  auto yOf = [&](int32_t i) { return float(T + (double(i) - 0.5) * H / n); };
  const bool flat = gUnivariateRange == 0;
  const bool reversed = qsPanelReversed(QSSide::NW);
  auto xOf = [&](int32_t i) {
    const double along = double(values[i] - gUnivariateMin) / gUnivariateRange * W;
    return flat ? float(L + W / 2) : float(reversed ? L + W - along : L + along);
  };
  // The points go downwards and (the values being sorted) rightwards, or leftwards: the points on
  // the pixel just drawn come next, and are stepped over as draw() would leave them out.
  const bool steps = points.skipsRepeats() && H >= 0 && W >= 0 && gUnivariateRange > 0 &&
                     std::isfinite(values[1]) && std::isfinite(values[n]);
  int32_t samePixelEnd = 0;
  ProcessingProgress progress(n);
  for (int32_t i = 1; i <= n; ++i) {
    if (i > samePixelEnd) {
      points.draw(xOf(i), yOf(i));
      // Both coordinates move in one direction only, so every point up to the smaller of the two
      // ends shares both pixels. If x stays on its pixel up to point 25 and y up to point 14,
      // points 11 to 14 are passed over after point 10, and 15 is drawn next.
      if (steps) samePixelEnd = std::min(points.lastOnSamePixel(i, n, xOf), points.lastOnSamePixel(i, n, yOf));
    }
    // Progress is stepped for skipped points too, so its count still runs to n; a true answer
    // abandons the remaining points.
    if (progress.step(i)) return;
  }
}

std::vector<QSBar> qsNWHistogramBars(int32_t odd, int32_t even, bool reversed) {
  std::vector<QSBar> bars;
  if (gHistogramMaxCount <= 0) return bars;
  // The scale makes the fullest bar exactly as high as the data area. With a height of 1000 and a
  // largest count of 50, one value is worth 20 twips and a bar of 10 values rises 200.
  const float unit = gHistogramDataHeight / gHistogramMaxCount;
  for (int16_t i = 1; i <= gHistogramBinCount && gHistogramCounts.inRange(i); ++i) {
    const float c = gHistogramCounts(i);
    // An empty bar is left out of the result but keeps its number, so a list index is not a bar
    // number; use Number for that.
    if (c == 0) continue;
    QSBar bar;
    bar.Number = i;
    bar.X1 = gHistogramDataLeft + float(i - 1) * gBarWidthTwips;
    bar.Y1 = gHistogramDataBottom - unit * c;
    bar.X2 = bar.X1 + gBarWidthTwips - 15;
    bar.Y2 = gHistogramDataBottom;
    if (reversed) {  // mirrored across the data area: bar 1 at its right
      // The left edge is saved because it is overwritten before the new right edge is worked out
      // from it. With a data area from 1000 to 3000, a bar from 1000 to 1105 becomes one from 2895
      // to 3000.
      const float x1 = bar.X1;
      bar.X1 = gHistogramDataLeft + gHistogramDataRight - bar.X2;
      bar.X2 = gHistogramDataLeft + gHistogramDataRight - x1;
    }
    bar.Colour = i % 2 == 1 ? odd : even;
    bars.push_back(bar);
  }
  return bars;
}

std::vector<QSBar> qsSEHistogramBars(int32_t odd, int32_t even, bool reversed) {
  std::vector<QSBar> bars;
  if (gHistogramMaxCount <= 0) return bars;
  const float unit = gHistogramDataWidth / gHistogramMaxCount;
  for (int16_t i = 1; i <= gHistogramBinCount && gHistogramCounts.inRange(i); ++i) {
    const float c = gHistogramCounts(i);
    if (c == 0) continue;
    // Bars are stacked from the bottom upwards, so Y1 is the lower edge and has the larger
    // coordinate.
    const float yb = gHistogramDataBottom - float(i - 1) * gBarWidthTwips;
    QSBar bar;
    bar.Number = i;
    bar.X1 = gHistogramDataLeft;
    bar.Y1 = yb;
    bar.X2 = gHistogramDataLeft + unit * c;
    bar.Y2 = yb - gBarWidthTwips;
    if (reversed) {  // mirrored across the data area: bar 1 at its top
      // Mirroring also swaps which edge is the upper one. In an area from 500 to 2500 with bars of
      // 120, bar 1 goes from Y1 2500 and Y2 2380 to Y1 500 and Y2 620, so code using the bars must
      // not assume an order.
      bar.Y1 = gHistogramDataTop + gHistogramDataBottom - bar.Y1;
      bar.Y2 = gHistogramDataTop + gHistogramDataBottom - bar.Y2;
    }
    bar.Colour = i % 2 == 1 ? odd : even;
    bars.push_back(bar);
  }
  return bars;
}

void m038DrawNWHistogram(DrawingTarget& t) {
  gCurrentProcName = "m038DrawNWHistogram";
  m009SetFillStyle(t, 0);
  for (const QSBar& b : qsNWHistogramBars(qsPaletteColour(quantileSettings().UnivariateOddBarColour),
                                          qsPaletteColour(quantileSettings().UnivariateEvenBarColour), qsPanelReversed(QSSide::NW))) {
    m009SetFillColor(t, b.Colour);
    m009DrawSolidBox(t, b.X1, b.Y1, b.X2, b.Y2, b.Colour);
  }
  const PanelLayout& P = gQSLayout;
  m009SetForeColor(t, 0);
  qsDrawValueScaleAcross(t, gHistogramDataLeft - 75, gHistogramDataRight + 75, gHistogramDataLeft, gHistogramDataRight,
                         gHistogramDataBottom + 75, qsPanelReversed(QSSide::NW));
  const std::string most = vbFormat(gHistogramMaxCount, "#,###,##0");
  // The largest count labels the top of the count axis, where the fullest bar ends. The text reads
  // upwards, so starting one text width below the top makes it finish level with it.
  m009DrawText(t, P.PanelLeft + 210, gHistogramDataTop + m009GetTextWidth(t, most), most, 1);
  const std::string median = "Median = " + qsNumber(gUnivariateMedian);
  const float w = m009GetTextWidth(t, median);
  const float x = P.PanelLeft + (P.PanelWidth - w) / 2;
  const float y = P.PanelTop + P.PanelHeight - 210;
  const int32_t back = qsPaletteColour(quantileSettings().UnivariateBackColour);
  m009SetFillColor(t, back);
  m009DrawSolidBox(t, x - 30, y, x + w + 30, y + 210, back);
  m009SetForeColor(t, qsPaletteColour(quantileSettings().UnivariateMedianColour));
  m009DrawText(t, x, y, median, 0);
  m009SetForeColor(t, 0);
}

void m038DrawSEHistogram(DrawingTarget& t, float, float) {
  gCurrentProcName = "m038DrawSEHistogram";
  m009SetFillStyle(t, 0);
  for (const QSBar& b : qsSEHistogramBars(qsPaletteColour(quantileSettings().UnivariateOddBarColour),
                                          qsPaletteColour(quantileSettings().UnivariateEvenBarColour), qsPanelReversed(QSSide::SE))) {
    m009SetFillColor(t, b.Colour);
    // The edges are put in order here because Y1 lies below Y2 for normal bars and above it for
    // reversed ones.
    m009DrawSolidBox(t, b.X1, std::min(b.Y1, b.Y2), b.X2, std::max(b.Y1, b.Y2), b.Colour);
  }
  const PanelLayout& P = gQSLayout;
  m009SetForeColor(t, 0);
  qsDrawValueScaleUp(t, P.PanelLeft + 210, gHistogramDataTop - 75, gHistogramDataBottom + 75, gHistogramDataTop,
                     gHistogramDataBottom, qsPanelReversed(QSSide::SE));
  const std::string most = vbFormat(gHistogramMaxCount, "#,###,##0");
  // Counts grow to the right in this panel, so the largest one is written with its end at the
  // right edge, which the longest bar reaches.
  m009DrawText(t, gHistogramDataRight - m009GetTextWidth(t, most), gHistogramDataBottom + 75, most, 0);
  const std::string median = "Median = " + qsNumber(gUnivariateMedian);
  const float w = m009GetTextWidth(t, median);
  const float yt = P.PanelTop + (P.PanelHeight - w) / 2;
  const float yb = yt + w;
  const int32_t back = qsPaletteColour(quantileSettings().UnivariateBackColour);
  m009SetFillColor(t, back);
  m009DrawSolidBox(t, P.PanelLeft, yt - 30, P.PanelLeft + 210, yb + 30, back);
  m009SetForeColor(t, qsPaletteColour(quantileSettings().UnivariateMedianColour));
  m009DrawText(t, P.PanelLeft, yb + 30, median, 1);
  m009SetForeColor(t, 0);
}
