/*
 * Draws the grid lines, axis range labels and tick labels of a scatter cell whose axes can each be
 * linear or logarithmic. The grid pass works out the kind of each axis, lays out the plot and
 * leaves the kinds and tick positions in globals. The scales pass reads those globals to place its
 * labels, so it must follow the grid pass for the same cell and the same measures. Both take the
 * data area, the frame, the plot ranges and the reversed flags from globals that must already be
 * set.
 */
#include "plots/cell/cell_grid_scales.h"

#include <algorithm>

#include "brushing/colour_codes.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"

namespace {
constexpr int32_t kMaroon = 0x80;
constexpr int16_t kDefaultForeCode = 101;

std::string formatted(float value) {
  std::string text;
  m001FormatNumber(value, text);
  return text;
}

// Computes in double and rounds once at the end. A negative fraction steps down from the maximum,
// which the reversed axes use.
float at(float a, double fraction, float span) { return toSingle(double(a) + fraction * double(span)); }

// Text widths depend on the current font, so this runs before any label is measured or drawn.
void scaleFont(DrawingTarget& target) {
  setPlotFont(target, gCellScaleFontSize, false);
}

// Lines across the plot for a linear vertical axis, at its three quarters.
void horizontalLinearGrid(DrawingTarget& target, int32_t colour) {
  float x1 = gDataAreaLeft;
  float x2 = gDataAreaLeft + gDataAreaWidth;
  // Beside a logarithmic horizontal axis the lines stop short of the strip that horizontalRoom
  // reserves, so both must pick the same side: right when reversed, otherwise left.
  if (gAxisKindsText == "StdVerLogHor") {
    if (gPlotXReversed == 1) x2 -= gLogLinearRoom;
    else x1 += gLogLinearRoom;
  }
  // Ticks 1 and 5 are the edges of the data area; they are stored for the labels but get no line
  // here. With a top of 100 and a height of 400 the lines fall at 200, 300 and 400.
  gLinearYTickYs(1) = gDataAreaTop;
  for (int k = 1; k <= 3; ++k) {
    const float y = toSingle(double(gDataAreaTop) + double(k) * double(toSingle(double(gDataAreaHeight) / 4.0)));
    m009DrawLine(target, x1, y, x2, y, colour, false);
    gLinearYTickYs(k + 1) = y;
  }
  gLinearYTickYs(5) = gDataAreaBottom;
}

// Lines for a linear horizontal axis, at its three quarters.
void verticalLinearGrid(DrawingTarget& target, int32_t colour) {
  float y1 = gDataAreaTop;
  float y2 = gDataAreaTop + gDataAreaHeight;
  if (gAxisKindsText == "LogVerStdHor") {
    if (gPlotYReversed == 1) y1 += gLogLinearRoom;
    else y2 -= gLogLinearRoom;
  }
  gLinearXTickXs(1) = gDataAreaLeft;
  for (int k = 1; k <= 3; ++k) {
    const float x = toSingle(double(gDataAreaLeft) + double(k) * double(toSingle(double(gDataAreaWidth) / 4.0)));
    m009DrawLine(target, x, y1, x, y2, colour, false);
    gLinearXTickXs(k + 1) = x;
  }
  gLinearXTickXs(5) = gDataAreaRight;
}

// The strip goes at the low-value end of the axis: the bottom normally, the top when reversed.
// Only one side is set, so the caller must have zeroed both.
void verticalRoom() {
  if (gPlotYReversed == 1) gLogYTopRoom = gLogLinearRoom;
  else gLogYBottomRoom = gLogLinearRoom;
}

void horizontalRoom() {
  if (gPlotXReversed == 1) gLogXRightRoom = gLogLinearRoom;
  else gLogXLeftRoom = gLogLinearRoom;
}

// The text runs upward from just above the row of the horizontal range label, so the two don't
// meet in the corner. Black is restored because m051DrawScales sets no colour of its own.
void verticalRangeLabel(DrawingTarget& target) {
  m009SetForeColor(target, kMaroon);
  m009DrawText(target, gCellFrameLeft, gCellFrameBottom - gCellTextHeight - gTwipsPerPixel,
               logAxisRangeLabel(gPlotYMin, gPlotYMax, gPlotYReversed == 1), 1);
  m009SetForeColor(target, kBlack);
}

// Starts one text height in from the frame's left edge, which leaves that column to the vertical
// range label.
void horizontalRangeLabel(DrawingTarget& target) {
  m009SetForeColor(target, kMaroon);
  m009DrawText(target, gCellFrameLeft + gCellTextHeight, gCellFrameBottom - gCellTextHeight + gTwipsPerPixel,
               logAxisRangeLabel(gPlotXMin, gPlotXMax, gPlotXReversed == 1), 0);
  m009SetForeColor(target, kBlack);
}

// Needs the rooms and tick counts set first. Each spacing divides by the count minus one, so a
// count must be at least 2: three ticks over a height of 300 lie 150 apart. A linear axis in a
// mixed plot comes here with no room and three ticks, so its part fills the whole data area.
void logLayoutAndGrid(DrawingTarget& target, int32_t colour) {
  gLogYPartHeight = gDataAreaHeight - gLogYBottomRoom - gLogYTopRoom;
  gLogXPartWidth = gDataAreaWidth - gLogXRightRoom - gLogXLeftRoom;
  gLogYTickSpacing = toSingle(double(gLogYPartHeight) / double(gLogYTickCount - 1));
  gLogXTickSpacing = toSingle(double(gLogXPartWidth) / double(gLogXTickCount - 1));
  gLogXPartLeft = gDataAreaLeft + gLogXLeftRoom;
  gLogXPartRight = gLogXPartLeft + gLogXPartWidth;
  gLogYPartTop = gDataAreaTop + gLogYTopRoom;
  gLogYPartBottom = gLogYPartTop + gLogYPartHeight;

  m009DrawLine(target, gLogXPartLeft, gLogYPartTop, gLogXPartLeft, gLogYPartBottom, colour, false);
  for (int i = 1; i <= gLogYTickCount; ++i) {
    const float y = toSingle(double(gLogYPartTop) + double(i - 1) * gLogYTickSpacing);
    m009DrawLine(target, gLogXPartLeft, y, gLogXPartRight, y, colour, false);
    gLogYTickYs(i) = y;
  }
  for (int i = 1; i <= gLogXTickCount; ++i) {
    const float x = toSingle(double(gLogXPartLeft) + double(i - 1) * gLogXTickSpacing);
    m009DrawLine(target, x, gLogYPartTop, x, gLogYPartBottom, colour, false);
    gLogXTickXs(i) = x;
  }
}
}  // namespace

// The results are in tick order, left to right or top to bottom, which is why the vertical case
// reads the values backwards. For 0 to 100 a vertical axis gives 100, 75, 50, 25, 0, and a
// reversed one 0, 25, 50, 75, 100. The end labels use the minimum and maximum themselves, so they
// carry no rounding from the span.
std::array<std::string, 5> linearAxisLabels(float minimum, float maximum, float span, bool reversed,
                                            bool vertical) {
  // Values from the low end of the axis as drawn: left for horizontal, bottom for vertical.
  std::array<float, 5> fromLow;
  if (!reversed)
    fromLow = {minimum, at(minimum, 0.25, span), at(minimum, 0.5, span), at(minimum, 0.75, span), maximum};
  else
    fromLow = {maximum, at(maximum, -0.25, span), at(maximum, -0.5, span), at(maximum, -0.75, span), minimum};
  std::array<std::string, 5> out;
  for (int k = 0; k < 5; ++k) out[size_t(k)] = formatted(fromLow[size_t(vertical ? 4 - k : k)]);
  return out;
}

std::string logAxisRangeLabel(float minimum, float maximum, bool reversed) {
  if (reversed) return formatted(maximum) + "  << " + formatted(minimum);
  return formatted(minimum) + " >> " + formatted(maximum);
}

// Measures the same strings that the grid pass draws, so the plot ranges and reversed flags must
// be final before the call. The parsed values are dropped; only whether each measure is
// logarithmic counts. A linear axis keeps its default length.
RangeLabelLengths logRangeLabelLengths(DrawingTarget& target, const ScatterInputs& in) {
  RangeLabelLengths lengths;
  int16_t a = 0, b = 0, c = 0;
  const bool yLog = m049ParseScaleSpec(in.yMeasure, a, b, c);
  const bool xLog = m049ParseScaleSpec(in.xMeasure, a, b, c);
  if (!yLog && !xLog) return lengths;
  scaleFont(target);
  if (yLog) lengths.vertical = m009GetTextWidth(target, logAxisRangeLabel(gPlotYMin, gPlotYMax, gPlotYReversed == 1));
  if (xLog)
    lengths.horizontal = m009GetTextWidth(target, logAxisRangeLabel(gPlotXMin, gPlotXMax, gPlotXReversed == 1));
  return lengths;
}

// Only positive exponents need a sign added: 3 gives "+3", 0 gives "0" and -2 keeps its own minus.
std::string logTickLabel(int16_t exponent) {
  const std::string digits = vbFormat(exponent, "#0");
  return exponent > 0 ? "+" + digits : digits;
}

void m051DrawGrid(DrawingTarget& target, const ScatterInputs& in) {
  gCurrentProcName = "m051DrawGrid";
  scaleFont(target);
  const int32_t colour = paletteColourOr(in.display.ScatterForeColour, kDefaultForeCode);
  // The room helpers set one side only, so a value left from the previous cell would shrink this
  // one.
  gLogYBottomRoom = gLogYTopRoom = gLogXLeftRoom = gLogXRightRoom = 0;

  int16_t yc = 3;
  const bool yLog = m049ParseScaleSpec(in.yMeasure, gLogYTopExponent, gLogYStep, yc);
  gLogYTickCount = yLog ? yc : int16_t(3);
  int16_t xc = 3;
  const bool xLog = m049ParseScaleSpec(in.xMeasure, gLogXTopExponent, gLogXStep, xc);
  gLogXTickCount = xLog ? xc : int16_t(3);
  // Must be set before the linear grids are drawn, since they compare it with the two mixed
  // combinations to shorten their lines.
  gAxisKindsText = std::string(yLog ? "Log" : "Std") + "Ver" + (xLog ? "Log" : "Std") + "Hor";

  if (!yLog && !xLog) {
    horizontalLinearGrid(target, colour);
    verticalLinearGrid(target, colour);
  } else if (!yLog) {
    horizontalLinearGrid(target, colour);
    horizontalRoom();
    horizontalRangeLabel(target);
    logLayoutAndGrid(target, colour);
  } else if (!xLog) {
    verticalLinearGrid(target, colour);
    verticalRoom();
    verticalRangeLabel(target);
    logLayoutAndGrid(target, colour);
  } else {
    verticalRoom();
    verticalRangeLabel(target);
    horizontalRoom();
    horizontalRangeLabel(target);
    logLayoutAndGrid(target, colour);
  }
}

// The text runs upward from y, so its width is its vertical extent and adding half of it centres
// the label on the tick. The cap keeps the lower end near the plot: with a tick and bottom at 500,
// a width of 40 and an inset of 10, y is 510 instead of 520.
void m051DrawLogVerLabel(DrawingTarget& target, int16_t exponent, float x, float tickY) {
  scaleFont(target);
  const std::string text = logTickLabel(exponent);
  const float w = m009GetTextWidth(target, text);
  const float y = std::min(tickY + w / 2, gDataAreaBottom + gCellDataInset);
  m009DrawText(target, x, y, text, 1);
}

void m051DrawLogHorLabel(DrawingTarget& target, int16_t exponent, float tickX, float y) {
  scaleFont(target);
  const std::string text = logTickLabel(exponent);
  const float w = m009GetTextWidth(target, text);
  m009DrawText(target, tickX - w / 2, y, text, 0);
}

void m051DrawScales(DrawingTarget& target, const ScatterInputs& in) {
  gCurrentProcName = "m051DrawScales";
  scaleFont(target);
  const float L = gCellFrameLeft, Top = gCellFrameTop, B = gCellFrameBottom;
  const float T = gCellTextHeight, T2 = gCellScaleTextHeight, C = gCellDataInset;
  const bool yLog = gAxisKindsText.rfind("Log", 0) == 0;
  const bool xLog = gAxisKindsText.find("LogHor") != std::string::npos;
  // One scale text height above the row of the horizontal range label, so tick labels and range
  // label don't overlap.
  const float horY = B - T - T2 + gTwipsPerPixel;

  if (!yLog) {
    // A constant measure's axis shows its one value at the middle tick, where its points are.
    const bool yFlat = gPlotYSpan == 0 && gPlotYMin == gPlotYMax;
    // A zero span with differing ends gets no labels at all.
    if (gPlotYSpan != 0 || yFlat) {
      const auto labels = linearAxisLabels(gPlotYMin, gPlotYMax, gPlotYSpan, gPlotYReversed == 1, true);
      for (int k = 1; k <= 5; ++k) {
        if (yFlat && k != 3) continue;
        const std::string& text = labels[size_t(k - 1)];
        const float w = m009GetTextWidth(target, text);
        float y = gLinearYTickYs(k) + w / 2;
        // y - w is the upper end of the text. With Top 0, T 20, a width of 40 and the tick at 30,
        // the text would start at 10, so y moves from 50 to 60 and the label spans 20 to 60.
        if (k == 1 && y - w < Top + T) y = Top + T + w;
        if (k == 5 && y + w > gDataAreaBottom + C) y = gDataAreaBottom + C;
        m009DrawText(target, L + T, y, text, 1);
      }
    }
  } else {
    int16_t c = gLogYTickCount;
    m049ParseScaleSpec(in.yMeasure, gLogYTopExponent, gLogYStep, c);
    gLogYTickCount = c;
    // The lowest exponent on the axis: a top of 6 with step 2 and four ticks gives 0. Tick 1 is
    // the topmost, so the labels read 6, 4, 2, 0 downward, or 0, 2, 4, 6 when reversed.
    const int16_t first = int16_t(gLogYTopExponent - (gLogYTickCount - 1) * gLogYStep);
    for (int i = 1; i <= gLogYTickCount; ++i) {
      const int16_t e = gPlotYReversed == 1 ? int16_t(first + (i - 1) * gLogYStep)
                                            : int16_t(gLogYTopExponent - (i - 1) * gLogYStep);
      m051DrawLogVerLabel(target, e, L + T, gLogYTickYs(i));
    }
  }

  if (!xLog) {
    const bool xFlat = gPlotXSpan == 0 && gPlotXMin == gPlotXMax;
    if (gPlotXSpan != 0 || xFlat) {
      const auto labels = linearAxisLabels(gPlotXMin, gPlotXMax, gPlotXSpan, gPlotXReversed == 1, false);
      for (int k = 1; k <= 5; ++k) {
        if (xFlat && k != 3) continue;
        const std::string& text = labels[size_t(k - 1)];
        const float w = m009GetTextWidth(target, text);
        float x = gLinearXTickXs(k) - w / 2;
        if (k == 1) x = std::max(x, L + T);
        const float limit = gDataAreaRight + C + T / 2;
        // The last label is pushed left until it ends at the limit: with a limit of 1020 and a
        // width of 60, an x of 970 becomes 960.
        if (k == 5 && x + w > limit) x = limit - w;
        m009DrawText(target, x, horY, text, 0);
      }
    }
  } else {
    int16_t c = gLogXTickCount;
    m049ParseScaleSpec(in.xMeasure, gLogXTopExponent, gLogXStep, c);
    gLogXTickCount = c;
    const int16_t first = int16_t(gLogXTopExponent - (gLogXTickCount - 1) * gLogXStep);
    for (int i = 1; i <= gLogXTickCount; ++i) {
      // Tick 1 is the leftmost here, so the normal direction starts from the lowest exponent, the
      // opposite of the vertical axis.
      const int16_t e = gPlotXReversed == 1 ? int16_t(gLogXTopExponent - (i - 1) * gLogXStep)
                                            : int16_t(first + (i - 1) * gLogXStep);
      m051DrawLogHorLabel(target, e, gLogXTickXs(i), horY);
    }
  }
}


