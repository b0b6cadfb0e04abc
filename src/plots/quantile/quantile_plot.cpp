/*
 * Lays out and draws the quantile plot, and runs the whole operation from record list to finished
 * picture. The frame drawers turn the picture size into nested boxes and leave the edges in
 * globals; the plot drawer then adds scales, title, grid and octile lines, and stores the line
 * positions and point steps that the signature and the points read. The order therefore matters:
 * frame, data and octiles, plot, then signature and points. Coordinates are twips with y growing
 * downwards, so larger values have smaller y.
 */
#include "plots/quantile/quantile_plot.h"

#include <algorithm>
#include <cmath>

#include "brushing/colour_codes.h"
#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "platform/runtime/format.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "shell/start_values.h"
#include "subsets/plot_view.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"

float gUnivariatePicWidth = 0, gUnivariatePicHeight = 0;
float gUnivariateGap = 90;
float gUnivariateBorderWidth = 195;
float gUnivariateSignatureWidth = 240;
float gUnivariateFrameLeft = 0, gUnivariateFrameRight = 0, gUnivariateFrameTop = 0, gUnivariateFrameBottom = 0;
float gUnivariateFrameWidth = 0, gUnivariateFrameHeight = 0;
float gUnivariateDataLeft = 0, gUnivariateDataRight = 0, gUnivariateDataTop = 0, gUnivariateDataBottom = 0;
float gUnivariateDataWidth = 0, gUnivariateDataHeight = 0;
float gUnivariateSignatureLeft = 0;
// Unless all values are equal, a plot refreshes only the median and the lines octileLinesFor()
// picks for its count; the others keep what an earlier plot left. Read them only under the same
// count limits.
float gOctileY1 = 0, gLowerQuartileY = 0, gOctileY3 = 0, gMedianY = 0, gOctileY5 = 0, gUpperQuartileY = 0,
      gOctileY7 = 0;
double gQuantilePointStep = 0;
double gQuantilePointNextX = 0;
float gUnivariateSymbolDiameter = 75;
UnivariateMessageWriter gForm067Message;
UnivariateMessageWriter gForm068Message;

namespace {
// Capture and restore both walk this table by index, so its order is free, but a geometry global
// missing from it would not survive a metafile drawing.
float* const kUnivariateGeometryFields[] = {
    &gUnivariatePicWidth,  &gUnivariatePicHeight,   &gUnivariateFrameLeft,    &gUnivariateFrameRight,
    &gUnivariateFrameTop,  &gUnivariateFrameBottom, &gUnivariateFrameWidth,   &gUnivariateFrameHeight,
    &gUnivariateDataLeft,  &gUnivariateDataRight,   &gUnivariateDataTop,      &gUnivariateDataBottom,
    &gUnivariateDataWidth, &gUnivariateDataHeight,  &gUnivariateSignatureLeft, &gOctileY1,
    &gLowerQuartileY,      &gOctileY3,              &gMedianY,                &gOctileY5,
    &gUpperQuartileY,      &gOctileY7,              &gUnivariateGap,          &gUnivariateBorderWidth};
// Adding a field here without enlarging UnivariateGeometry::values would write past its end; this
// stops the build instead.
static_assert(std::size(kUnivariateGeometryFields) == std::size(UnivariateGeometry{}.values));

int32_t paletteColour(int16_t code) { return m018GetPaletteColour(code); }

void quantileMessage(const std::string& text, int32_t back, int32_t fore) {
  if (gForm067Message) gForm067Message(text, back, fore);
}

// Maps the minimum to the bottom edge and the maximum to the top. With bottom 2465, height 2000,
// minimum 10 and range 40, the value 20 lies a quarter up, at 1965. The range must not be 0, so
// callers handle equal values themselves.
float valueY(float v) {
  return gUnivariateDataBottom - (v - gUnivariateMin) / gUnivariateRange * gUnivariateDataHeight;
}

// Wider than the `inStrip` test of the scales: the Functions view also gets a record count as
// title, but keeps its signature and its median label on the left.
bool titledWithCount() {
  return gPlotView == PlotView::Functions || gPlotView == PlotView::QuantileSeparationArray ||
         gPlotView == PlotView::QuantileMeasureArray;
}
}  // namespace

UnivariateGeometry captureUnivariateGeometry() {
  UnivariateGeometry g{};
  for (size_t i = 0; i < std::size(kUnivariateGeometryFields); ++i) g.values[i] = *kUnivariateGeometryFields[i];
  return g;
}

// Puts back only the fields in the table; the symbol diameter, the signature width and the point
// steps stay as the last drawing set them.
void restoreUnivariateGeometry(const UnivariateGeometry& g) {
  for (size_t i = 0; i < std::size(kUnivariateGeometryFields); ++i) *kUnivariateGeometryFields[i] = g.values[i];
}

// Chooses lines by count: none below 4, the two quartiles for 4 and 5, the four odd octiles for 6
// and 7, and all six from 8 up, which exactly fills the arrays. The median is not among them,
// since callers draw it in its own colour. The pointers refer to the globals, so a caller can
// write a position through them and the signature reads it back later.
OctileLineChoice octileLinesFor(int32_t n) {
  OctileLineChoice c;
  auto add = [&](float* y, const float* v) {
    c.positions[c.count] = y;
    c.values[c.count] = v;
    ++c.count;
  };
  if (n < 4) return c;
  if (n <= 5) {
    add(&gLowerQuartileY, &gUnivariateLowerQuartile);
    add(&gUpperQuartileY, &gUnivariateUpperQuartile);
    return c;
  }
  add(&gOctileY1, &gUnivariateOctile1);
  add(&gOctileY3, &gUnivariateOctile3);
  add(&gOctileY5, &gUnivariateOctile5);
  add(&gOctileY7, &gUnivariateOctile7);
  if (n >= 8) {
    add(&gLowerQuartileY, &gUnivariateLowerQuartile);
    add(&gUpperQuartileY, &gUnivariateUpperQuartile);
  }
  return c;
}

// Works inwards from the picture's edge. For a width of 6000 the grey band runs from 90 to 5910
// and the white frame from 285 to 5715, which makes it 5430 wide. A picture too small for the
// margins would give negative sizes, as nothing is clamped.
void drawUnivariateFrame(DrawingTarget& t, float width, float height) {
  gUnivariateGap = 90;
  gUnivariateBorderWidth = 195;
  const float gap = gUnivariateGap, border = gUnivariateBorderWidth;
  m009SetFillColor(t, 0xE0E0E0);
  m009DrawSolidBox(t, gap, gap, width - gap, height - gap, 0xE0E0E0);
  gUnivariateFrameLeft = gap + border;
  gUnivariateFrameTop = gap + border;
  gUnivariateFrameRight = width - gap - border;
  gUnivariateFrameBottom = height - gap - border;
  gUnivariateFrameWidth = gUnivariateFrameRight - gUnivariateFrameLeft;
  gUnivariateFrameHeight = gUnivariateFrameBottom - gUnivariateFrameTop;
  m009SetFillColor(t, 0xFFFFFF);
  m009DrawSolidBox(t, gUnivariateFrameLeft, gUnivariateFrameTop, gUnivariateFrameRight, gUnivariateFrameBottom, 0xFFFFFF);
}

void setUnivariatePlotFont(DrawingTarget& t) { setPlotFont(t, 8, false); }

UnivariateFrameColours univariateFrameColours(const QuantileBlock& s) {
  // The braces fill the struct by position, so this order must follow its declaration: back, fore,
  // margin, edge.
  return {paletteColour(s.UnivariateBackColour), paletteColour(s.UnivariateForeColour),
          paletteColour(s.UnivariateMarginColour), paletteColour(s.UnivariateEdgeColour)};
}

void drawQuantilePlotBoxes(DrawingTarget& t, float width, float height, const UnivariateFrameColours& c) {
  gUnivariateSignatureWidth = 240;
  drawUnivariateFrame(t, width, height);
  const float gap = gUnivariateGap;
  const float marginLeft = gUnivariateFrameLeft + gap, marginTop = gUnivariateFrameTop + gap;
  // The right side gives up two gaps and the signature strip. For a width of 6000 the margin box
  // ends at 5715 - 180 - 240 = 5295 and the data area spans 465 to 5205.
  const float marginRight = gUnivariateFrameRight - 2 * gap - gUnivariateSignatureWidth;
  const float marginBottom = gUnivariateFrameBottom - gap;
  m009SetFillColor(t, c.Margin);
  m009DrawSolidBox(t, marginLeft, marginTop, marginRight, marginBottom, c.Edge);
  gUnivariateDataLeft = marginLeft + gap;
  gUnivariateDataTop = marginTop + gap;
  gUnivariateDataRight = marginRight - gap;
  gUnivariateDataBottom = marginBottom - gap;
  gUnivariateDataWidth = gUnivariateDataRight - gUnivariateDataLeft;
  gUnivariateDataHeight = gUnivariateDataBottom - gUnivariateDataTop;
  m009SetFillColor(t, c.Back);
  m009DrawSolidBox(t, gUnivariateDataLeft, gUnivariateDataTop, gUnivariateDataRight, gUnivariateDataBottom, c.Fore);
}

// Takes its size from gUnivariatePicWidth and gUnivariatePicHeight, which must be set before the
// call.
void m014DrawForm067Frame(DrawingTarget& t, const QuantileBlock& settings) {
  gCurrentProcName = "m014DrawForm067Frame";
  const UnivariateFrameColours colours = univariateFrameColours(settings);
  setUnivariatePlotFont(t);
  const float w = gUnivariatePicWidth, h = gUnivariatePicHeight;
  // The grey band starts one gap inside the picture, so on a metafile this white page with a grey
  // edge fills the margin around it.
  if (t.IsMetafile()) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, w, h, 0xC0C0C0);
  }
  m009SetFillStyle(t, 0);
  drawQuantilePlotBoxes(t, w, h, colours);
}

void m014DrawQuantilePlotScales(DrawingTarget& t, const QuantileBlock& settings) {
  gCurrentProcName = "m014DrawQuantilePlotScales";
  const float gap = gUnivariateGap, border = gUnivariateBorderWidth, tpp = gTwipsPerPixel;
  m009SetForeColor(t, 0);
  if (gUnivariateDataWidth > 900) {
    // With the boxes of drawQuantilePlotBoxes() the data area starts three gaps and one border
    // down, so this comes to gap - tpp, and the labels stand in the grey band above the white
    // frame.
    const float y = gUnivariateDataTop - 2 * gap - border - tpp;
    float w = m009GetTextWidth(t, "0.0");
    float x = gUnivariateDataLeft - w / 2;
    m009DrawText(t, x < gap ? gap : x, y, "0.0", 0);
    w = m009GetTextWidth(t, "0.5");
    m009DrawText(t, gUnivariateDataLeft + (gUnivariateDataWidth - w) / 2, y, "0.5", 0);
    w = m009GetTextWidth(t, "1.0");
    m009DrawText(t, gUnivariateDataRight - w / 2, y, "1.0", 0);
  }
  const bool inStrip = gPlotView == PlotView::QuantileSeparationArray || gPlotView == PlotView::QuantileMeasureArray;
  if (gUnivariateRange != 0 && gUnivariateDataHeight > 900) {
    const float x = gUnivariateDataLeft - 2 * gap - border - tpp;
    std::string text;
    m001FormatNumber(gUnivariateMax, text);
    m009DrawText(t, x, gUnivariateDataTop - gap + m009GetTextWidth(t, text), text, 1);
    m001FormatNumber(gUnivariateMin, text);
    m009DrawText(t, x, gUnivariateDataBottom + gap, text, 1);
  } else if (inStrip && gUnivariateDataHeight > 900) {
    // A measure of one value: that value once, in the middle of the value axis where its points
    // stand. The plot alone has its median label there, which names the same value.
    const float x = gUnivariateDataLeft - 2 * gap - border - tpp;
    std::string text;
    m001FormatNumber(gUnivariateMin, text);
    m009DrawText(t, x, gUnivariateDataTop + (gUnivariateDataHeight + m009GetTextWidth(t, text)) / 2, text, 1);
  }
  if (gUnivariateDataHeight > 900) {
    std::string number;
    m001FormatNumber(gUnivariateMedian, number);
    const std::string text = "Median = " + number;
    const float w = m009GetTextWidth(t, text);
    // In the strip views the label takes the place where the signature would begin, as no
    // signature is drawn there. Elsewhere it stands on the value axis between the minimum and
    // maximum labels.
    const float x1 = inStrip ? gUnivariateDataRight + 2 * gap + tpp : gUnivariateDataLeft - 2 * gap - border;
    const float x2 = x1 + border - tpp;
    // The text runs upwards from yc, so half its width is added to centre it. With top 465, height
    // 2000 and w = 900, yc is 1915 and the text ends at 1015, midway at 1465.
    const float yc = gUnivariateDataTop + (gUnivariateDataHeight + w) / 2;
    const int32_t back = paletteColour(settings.UnivariateBackColour);
    m009SetFillColor(t, back);
    // The box reaches 30 twips beyond both ends of the text.
    m009DrawSolidBox(t, x1, yc + 30, x2, yc - w - 30, back);
    m009SetForeColor(t, paletteColour(settings.UnivariateMedianColour));
    m009DrawText(t, x1 - tpp, yc, text, 1);
    m009SetForeColor(t, 0);
  }
}

// Paints a strip beside the data area whose greys darken towards the median. It reads
// gUnivariateSignatureLeft and the line positions, so m014DrawQuantilePlot() must have set them
// for the same data.
void m014DrawOctileSignature(DrawingTarget& t, const QuantileBlock& settings) {
  gCurrentProcName = "m014DrawOctileSignature";
  const int32_t n = gQuantileCount;
  const float left = gUnivariateSignatureLeft, right = left + gUnivariateSignatureWidth;
  const float top = gUnivariateDataTop, bottom = gUnivariateDataBottom;
  struct Band {
    // `lower` is the edge of the smaller values and so has the larger y.
    float lower, upper;
    int32_t colour;
  };
  Band bands[8];
  int count = 0;
  auto band = [&](float lower, float upper, int32_t colour) { bands[count++] = Band{lower, upper, colour}; };
  // These limits have to match octileLinesFor(), because a band may only use positions that were
  // refreshed for this count. With 6 values, for example, the quartile positions are stale, so the
  // bands run from octile to octile.
  if (n >= 8) {
    band(bottom, gOctileY1, 0xE0E0E0);
    band(gOctileY1, gLowerQuartileY, 0xC0C0C0);
    band(gLowerQuartileY, gOctileY3, 0x808080);
    band(gOctileY3, gMedianY, 0);
    band(gMedianY, gOctileY5, 0);
    band(gOctileY5, gUpperQuartileY, 0x808080);
    band(gUpperQuartileY, gOctileY7, 0xC0C0C0);
    band(gOctileY7, top, 0xE0E0E0);
  } else if (n >= 6) {
    band(bottom, gOctileY1, 0xC0C0C0);
    band(gOctileY1, gOctileY3, 0x808080);
    band(gOctileY3, gMedianY, 0);
    band(gMedianY, gOctileY5, 0);
    band(gOctileY5, gOctileY7, 0x808080);
    band(gOctileY7, top, 0xC0C0C0);
  } else if (n >= 4) {
    band(bottom, gLowerQuartileY, 0x808080);
    band(gLowerQuartileY, gMedianY, 0);
    band(gMedianY, gUpperQuartileY, 0);
    band(gUpperQuartileY, top, 0x808080);
  } else {
    band(bottom, gMedianY, 0);
    band(gMedianY, top, 0);
  }
  for (int i = 0; i < count; ++i) {
    m009SetFillColor(t, bands[i].colour);
    // When all values are equal, the inner edges coincide at mid-height: the inner bands shrink to
    // nothing and the two outer ones fill the strip.
    m009DrawSolidBox(t, left, bands[i].upper, right, bands[i].lower, bands[i].colour);
  }
  m009DrawEmptyBox(t, left, top, right, bottom, 0);
  const OctileLineChoice lines = octileLinesFor(n);
  for (int i = 0; i < lines.count; ++i) m009DrawLine(t, left, *lines.positions[i], right, *lines.positions[i], 0, false);
  // Drawn last, because the bands on both sides of the median are black and would otherwise cover
  // it.
  m009DrawLine(t, left, gMedianY, right, gMedianY, paletteColour(settings.UnivariateMedianColour), false);
}

// The pixel size is copied once, and repeats are skipped only when it is above 0, since the pixel
// of a position is found by dividing by it. A filled symbol takes the data colour as its border.
QuantilePointDrawer::QuantilePointDrawer(DrawingTarget& target, int32_t data, int32_t border, bool filled)
    : m_target(target),
      m_data(data),
      m_border(filled ? data : border),
      m_skipRepeats(!target.IsMetafile() && gTwipsPerPixel > 0),
      m_twipsPerPixel(gTwipsPerPixel) {
  m009SetFillStyle(target, filled ? 1 : 0);
  m001SetProcessingStep(" Plotting Data . . .");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
  m009SetFillColor(target, data);
}

void QuantilePointDrawer::draw(float x, float y) {
  if (m_skipRepeats) {
    const double pixelX = std::nearbyint(double(x) / m_twipsPerPixel);
    const double pixelY = std::nearbyint(double(y) / m_twipsPerPixel);
    // Compares with the last drawn point only, not with all earlier ones; that is enough because
    // neighbouring points follow one another along the curve.
    if (pixelX == m_lastPixelX && pixelY == m_lastPixelY) return;
    m_lastPixelX = pixelX;
    m_lastPixelY = pixelY;
  }
  m009DrawPoint(m_target, x, y, gUnivariateSymbolDiameter, m_data, m_border);
}

// Needs gQuantilePointStep and gQuantilePointNextX set for the current count and data area. It
// works on a copy of the start x, so the global is unchanged and the points can be drawn again.
void m014DrawQuantileData(DrawingTarget& t, const QuantileBlock& settings, bool valuesDown) {
  gCurrentProcName = "m014DrawQuantileData";
  const int32_t data = paletteColour(settings.UnivariateDataColour);
  const int32_t border = paletteColour(settings.UnivariateBorderColour);
  const int32_t n = gUnivariateValueCount;
  if (n == 0) return;
  QuantilePointDrawer points(t, data, border, settings.UnivariateSymbolType == 1);
  const float* values = gUnivariateValues.data() - 1;
  const bool flat = gUnivariateRange == 0;
  const float midY = gUnivariateDataTop + gUnivariateDataHeight / 2;
  double x = gQuantilePointNextX;
  // Divides by the range, so it is called only when the values are not all equal.
  const auto yOf = [&](float v) {
    return valuesDown ? gUnivariateDataTop + (v - gUnivariateMin) / gUnivariateRange * gUnivariateDataHeight : valueY(v);
  };
  // The points go rightwards and (the values being sorted) upwards, or downwards. Stepping over the points on
  // the pixel just drawn needs that order, which values that are not numbers would break.
  const bool steps = points.skipsRepeats() && gQuantilePointStep > 0 && gUnivariateDataHeight >= 0 &&
                     std::isfinite(values[1]) && std::isfinite(values[n]) && (flat || gUnivariateRange > 0);
  int32_t rowEnd = 0;                // the last point on the pixel row of the last one drawn
  double columnEnd = -HUGE_VAL;      // below this the points stay on its pixel column
  ProcessingProgress progress(n);
  for (int32_t i = 1; i <= n; ++i) {
    x += gQuantilePointStep;
    // The x of every point is the sum of the steps before it, so it is added up for each one;
    // where it is still on the last pixel, so is the point, and draw() would leave it out.
    if (i <= rowEnd && double(float(x)) < columnEnd) {
      if (progress.step(i)) return;
      continue;
    }
    const float px = float(x);
    points.draw(px, flat ? midY : yOf(values[i]));
    if (steps) {
      // The column limit is renewed after each point handed to draw(), but the row is searched
      // again only once i has passed its known end. With equal values the row reaches to the last
      // point.
      columnEnd = points.samePixelBelow(px);
      if (i > rowEnd) rowEnd = flat ? n : points.lastOnSamePixel(i, n, [&](int32_t k) { return yOf(values[k]); });
    }
    if (progress.step(i)) return;
  }
}

// Draws from back to front: scales, title, data box, grid, octile lines, median, signature,
// points. Along the way it fills the globals that the last two depend on.
void m014DrawQuantilePlot(DrawingTarget& t, const QuantileBlock& settings) {
  gCurrentProcName = "m014DrawQuantilePlot";
  const int32_t n = gUnivariateValueCount;
  const int32_t fore = paletteColour(settings.UnivariateForeColour);
  const int32_t median = paletteColour(settings.UnivariateMedianColour);
  m009SetForeColor(t, fore);
  m009SetFillStyle(t, 0);
  m014DrawQuantilePlotScales(t, settings);
  std::string title;
  if (titledWithCount()) {
    title = vbFormat(n, "###,##0") + " Recs";
  } else if (gPlotView == PlotView::SingleQuantilePlot && gCube.MeasureNames.inRange(quantileMeasureInUse())) {
    title = gCube.MeasureNames(quantileMeasureInUse());
    const int16_t measure = quantileMeasureInUse();
    const std::string units = gCube.MeasureUnits.inRange(measure) ? gCube.MeasureUnits(measure) : "";
    if (!units.empty()) title += "  " + units;
  }
  if (!title.empty()) {
    m009SetFontBold(t, true);
    const float middle = (gUnivariateFrameLeft + gUnivariateFrameRight) / 2;
    if (!titledWithCount()) {
      // A measure's name stays over the data, clear of the scale's labels at its sides.
      const float room = 2 * std::min(middle - gUnivariateDataLeft, gUnivariateDataRight - middle);
      const TextWidthInTwips width = [&t](std::string_view s) { return m009GetTextWidth(t, std::string(s)); };
      fitNameToWidth(width, title, room);
    }
    // Measured after the fitting, which may have changed the title, and while the font is still
    // bold.
    const float w = m009GetTextWidth(t, title);
    m009DrawText(t, middle - w / 2, gUnivariateFrameBottom, title, 0);
    m009SetFontBold(t, false);
  }
  m009DrawSolidBox(t, gUnivariateDataLeft, gUnivariateDataTop, gUnivariateDataRight, gUnivariateDataBottom, fore);
  gUnivariateSignatureLeft = gUnivariateDataRight + 2 * gUnivariateGap + gTwipsPerPixel;
  for (int k = 1; k <= 7; ++k) {
    const float x = gUnivariateDataLeft + k * gUnivariateDataWidth / 8;
    m009DrawLine(t, x, gUnivariateDataTop, x, gUnivariateDataBottom, k == 4 ? median : fore, false);
  }
  // Places point i at (i - 0.5) / n of the width. With left 465, width 4000 and 4 values, the step
  // is 1000 and the start -35, so the first point lands at 965. The start lies half a step outside
  // because the point loop adds the step before drawing.
  gQuantilePointStep = double(gUnivariateDataWidth) / n;
  gQuantilePointNextX = double(gUnivariateDataLeft) - double(gUnivariateDataWidth) / (2.0 * n);
  if (gQuantileCount == 0) return;
  if (gUnivariateRange != 0) {
    const OctileLineChoice lines = octileLinesFor(gQuantileCount);
    for (int i = 0; i < lines.count; ++i) {
      const float y = valueY(*lines.values[i]);
      *lines.positions[i] = y;
      m009DrawLine(t, gUnivariateDataLeft, y, gUnivariateDataRight, y, fore, false);
    }
    gMedianY = valueY(gUnivariateMedian);
  } else {
    // Equal values leave no range to divide by, so every line moves to mid-height, where the
    // points are drawn too.
    gMedianY = gUnivariateDataTop + gUnivariateDataHeight / 2;
    gOctileY1 = gLowerQuartileY = gOctileY3 = gOctileY5 = gUpperQuartileY = gOctileY7 = gMedianY;
  }
  m009DrawLine(t, gUnivariateDataLeft, gMedianY, gUnivariateDataRight, gMedianY, median, false);
  if (gPlotView != PlotView::QuantileSeparationArray && gPlotView != PlotView::QuantileMeasureArray) {
    m009SetFillStyle(t, 0);
    m014DrawOctileSignature(t, settings);
    m009SetFillStyle(t, 1);
  }
  m009SetFillStyle(t, 1);
  m014DrawQuantileData(t, settings);
  m009SetFillStyle(t, 0);
}

// Runs the operation in a fixed order: frame, record list, values, quantiles and octiles, plot.
// The frame is drawn first, so an empty subset or a cancelled build still leaves an empty frame on
// the picture.
void m014LockedInitForm067(DrawingTarget& t) {
  gCurrentProcName = "m014LockedInitForm067";
  const bool metafile = t.IsMetafile();
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Quantile Plot");
  t.Cls();
  const QuantileBlock settings = quantileSettings();
  m014DrawForm067Frame(t, settings);
  // Only a screen drawing clears the redraw flag, rebuilds the record list and writes messages; a
  // metafile relies on the list already being there.
  if (!metafile) {
    gQuantilePlotNeedsRedraw = 0;
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      quantileMessage(kUnivariateEmptySubsetText, gWarningBackColour, gWarningForeColour);
      return;
    }
    quantileMessage("", 0, 0xFFFFFF);
    if (gCube.MeasureRangeReduced.at(quantileMeasureInUse()) == 1)
      quantileMessage(" This Measure is Magnified", 0, 0xFFFFFF);
  }
  // At 15 twips per pixel the sizes are 45, 60 and 75 twips; a setting outside 0 to 2 keeps the
  // diameter in use.
  switch (settings.UnivariateSymbolSize) {
    case 0: gUnivariateSymbolDiameter = gTwipsPerPixel * 3; break;
    case 1: gUnivariateSymbolDiameter = gTwipsPerPixel * 4; break;
    case 2: gUnivariateSymbolDiameter = gTwipsPerPixel * 5; break;
    default: break;
  }
  m014BuildQuantileData(quantileMeasureInUse());
  if (gCancelRequested == 1) {
    // The values are partial and unsorted: nothing of them may be drawn or reused.
    gUnivariateValueCount = 0;
    gQuantileCount = 0;
    return;
  }
  if (!metafile) quantileMessage(" " + vbFormat(gUnivariateValueCount, "###,##0") + " data points", 0, 0xFFFFFF);
  if (gUnivariateValueCount > 0) {
    // The plot reads the sorted values, the median and the octile values, so both computations
    // must come before it. With no values all three calls are skipped.
    m014ComputeQuantileData();
    m014ComputeOctiles();
    m014DrawQuantilePlot(t, settings);
  }
}

std::string m014Form067ExportRefusal() {
  // Judges by the record list as last built and does not rebuild it.
  if (gActiveRecordCount == 0) return kUnivariateEmptySubsetText;
  return {};
}
