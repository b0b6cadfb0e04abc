/*
 * Draws sorted values against their normal scores: first the axis labels, centre line and
 * reference line, then a title, then one circle per point. The entry function calls the scale
 * drawer and the point drawer in that order, so points land on top of the lines. Geometry, values,
 * scores and ranges come from shared globals that must be laid out and computed beforehand;
 * nothing here changes them.
 */
#include "plots/quantile/quantile_normal_plot.h"

#include <cmath>

#include "brushing/colour_codes.h"
#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "plots/quantile/normal_table.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_view.h"

void m014DrawQuantileNormalPlot(DrawingTarget& t, const QuantileBlock& settings) {
  gCurrentProcName = "m014DrawQuantileNormalPlot";
  m009SetForeColor(t, univariateColour(settings.UnivariateForeColour));
  m009SetFillStyle(t, 0);
  m037DrawQuantileNormalPlotScales(t, settings);
  std::string title;
  if (gPlotView == PlotView::SingleQuantilePlot && gCube.MeasureNames.inRange(quantileMeasureInUse())) {
    title = gCube.MeasureNames(quantileMeasureInUse());
    const int16_t measure = quantileMeasureInUse();
    const std::string units = gCube.MeasureUnits.inRange(measure) ? gCube.MeasureUnits(measure) : "";
    if (!units.empty()) title += "  " + units;
  } else if (gPlotView == PlotView::QuantileSeparationArray || gPlotView == PlotView::QuantileMeasureArray) {
    title = vbFormat(gUnivariateValueCount, "###,##0") + " Recs";
  }
  m009SetFontBold(t, true);
  if (!title.empty()) {
    // Bold is switched on before measuring, so that the width used for centring is that of the
    // text as drawn.
    const float w = m009GetTextWidth(t, title);
    m009DrawText(t, (gUnivariateFrameLeft + gUnivariateFrameRight - w) / 2, gUnivariateFrameBottom, title, 0);
  }
  m009SetFontBold(t, false);
  if (gQuantileCount != 0) {
    m009SetFillStyle(t, 1);
    m037DrawQuantileNormalData(t, settings);
    m009SetFillStyle(t, 0);
  }
}

void m037DrawQuantileNormalPlotScales(DrawingTarget& t, const QuantileBlock& settings) {
  gCurrentProcName = "m037DrawQuantileNormalPlotScales";
  const bool metafile = t.IsMetafile();
  const float gap = gUnivariateGap, border = gUnivariateBorderWidth, tpp = gTwipsPerPixel;
  m009SetForeColor(t, 0);
  std::string text;
  if (gUnivariateDataWidth > 900) {
    const float y = gUnivariateDataTop - 2 * gap - border - tpp;
    m001FormatNumber(gNormalScoreMin, text);
    // Each end label is centred on its edge of the data area; the left one is pushed right to
    // `gap` if it would start nearer the picture's edge.
    const float x = gUnivariateDataLeft - m009GetTextWidth(t, text) / 2;
    m009DrawText(t, x < gap ? gap : x, y, text, 0);
    m009DrawText(t, gUnivariateDataLeft + (gUnivariateDataWidth - m009GetTextWidth(t, "0.0")) / 2, y, "0.0", 0);
    m001FormatNumber(gNormalScoreMax, text);
    m009DrawText(t, gUnivariateDataRight - m009GetTextWidth(t, text) / 2, y, text, 0);
  }
  if (gUnivariateRange != 0 && gUnivariateDataHeight > 900) {
    const float x = gUnivariateDataLeft - 2 * gap - border - tpp;
    m001FormatNumber(gUnivariateMax, text);
    // Text drawn with a last argument of 1 runs upwards from its y. Adding the text width makes
    // the maximum end at `gap` above the data area, while the minimum starts `gap` below it.
    m009DrawText(t, x, gUnivariateDataTop - gap + m009GetTextWidth(t, text), text, 1);
    m001FormatNumber(gUnivariateMin, text);
    m009DrawText(t, x, gUnivariateDataBottom + gap, text, 1);
  }
  const int32_t fore = univariateColour(settings.UnivariateForeColour);
  const float centre = gUnivariateDataLeft + gUnivariateDataWidth / 2;
  // The dotted loop advances by 2 * tpp, so a zero or negative tpp would never bring it to its
  // end; the plain line covers that case too.
  if (metafile || tpp <= 0) {
    m009DrawLine(t, centre, gUnivariateDataBottom, centre, gUnivariateDataTop, fore, false);
  } else {
    // The picture's dotted pen: every other pixel of the line, the first one drawn.
    for (float y = gUnivariateDataBottom; y > gUnivariateDataTop; y -= 2 * tpp)
      m009DrawPoint(t, centre, y, 0, fore, fore);
  }
  m009DrawLine(t, gUnivariateDataLeft, gUnivariateDataBottom, gUnivariateDataRight, gUnivariateDataTop,
               univariateColour(settings.UnivariateMedianColour), false);
}

void m037DrawQuantileNormalData(DrawingTarget& t, const QuantileBlock& settings) {
  gCurrentProcName = "m037DrawQuantileNormalData";
  const int32_t data = univariateColour(settings.UnivariateDataColour);
  int32_t outline = univariateColour(settings.UnivariateBorderColour);
  const int32_t n = gUnivariateValueCount;
  if (n == 0) return;
  // Type 0 keeps the separate border colour around the circle; for other types the outline takes
  // the data colour, so no border shows.
  if (settings.UnivariateSymbolType == 0) {
    m009SetFillStyle(t, 0);
  } else {
    m009SetFillStyle(t, 1);
    outline = data;
  }
  m001SetProcessingStep(" Plotting Data . . .");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  // Stepping back one element lets the loop use 1-based indexes: values[1] is the first value and
  // belongs with scores[1].
  const float* values = gUnivariateValues.data() - 1;
  const float* scores = gNormalScores.data() - 1;
  const bool flat = gUnivariateRange == 0;
  const float midY = gUnivariateDataTop + gUnivariateDataHeight / 2;
  // A single value has the one normal score 0 and no spread of scores to divide by: its point
  // stands at the middle of the score axis, as the points of equal values stand at mid-height.
  const bool oneScore = gNormalScoreRange == 0;
  const float midX = gUnivariateDataLeft + gUnivariateDataWidth / 2;
  // Millions of sorted values fall mostly on the pixel of the point before: on a picture the
  // same circle would be drawn again, so it is left out. A metafile keeps every point.
  const bool skipRepeats = !t.IsMetafile() && gTwipsPerPixel > 0;
  const double tpp = gTwipsPerPixel;
  // No real position rounds to this start value, so the first point is always drawn.
  double lastPixelX = -1e300, lastPixelY = -1e300;
  m009SetFillColor(t, data);
  ProcessingProgress progress(n);
  for (int32_t j = 1; j <= n; ++j) {
    const float y = flat ? midY : gUnivariateDataBottom - ((values[j] - gUnivariateMin) / gUnivariateRange) * gUnivariateDataHeight;
    float x = midX;
    if (!oneScore) {
      // With scores from -2 to 2, score 1 gives d = 3, q = 0.75 and a point three quarters across.
      // Each step is held as a float before the next, so merging them could change the last digits
      // and sometimes the pixel.
      const float d = toSingle(double(scores[j]) - gNormalScoreMin);
      const float q = toSingle(double(d) / gNormalScoreRange);
      const float p = toSingle(double(q) * gUnivariateDataWidth);
      x = toSingle(double(gUnivariateDataLeft) + p);
    }
    bool draw = true;
    if (skipRepeats) {
      // At 15 twips per pixel, x = 1000 and x = 1010 both round to column 67; if the row matches
      // as well, the second point is left out.
      const double pixelX = std::nearbyint(double(x) / tpp), pixelY = std::nearbyint(double(y) / tpp);
      draw = pixelX != lastPixelX || pixelY != lastPixelY;
      lastPixelX = pixelX;
      lastPixelY = pixelY;
    }
    if (draw) m009DrawPoint(t, x, y, gUnivariateSymbolDiameter, data, outline);
    // A true result ends the drawing at once and leaves the points drawn so far.
    if (progress.step(j)) return;
  }
}
