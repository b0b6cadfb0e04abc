/*
 * Holds the layout values shared while one cell is drawn, and scales text sizes and spacing to the
 * cell's shorter side. setCellFrame has to come before m051ComputeCellSizes, which reads the
 * frame's width and height. The data area and log-axis values are only defined here with their
 * starting values.
 */
#include "drawing/cell_geometry.h"

#include <algorithm>

#include "drawing/drawing_interface.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"

float gCellFrameLeft = 0, gCellFrameTop = 0, gCellFrameWidth = 0, gCellFrameHeight = 0;
float gCellFrameRight = 0, gCellFrameBottom = 0;

float gLogLinearRoom = 0;
float gCellDataInset = 0;
float gCellTitleFontSize = 8;
float gCellScaleFontSize = 8;
float gCellTextHeight = 0;
float gCellScaleTextHeight = 0;
float gCellHalfTextHeight = 0;

float gDataAreaLeft = 0, gDataAreaTop = 0, gDataAreaRight = 0, gDataAreaBottom = 0;
float gDataAreaWidth = 0, gDataAreaHeight = 0;

std::string gAxisKindsText = "StdVerStdHor";

int16_t gLogYTopExponent = 0, gLogYStep = 1, gLogYTickCount = 3, gLogYFirstExponent = 0;
int16_t gLogXTopExponent = 0, gLogXStep = 1, gLogXTickCount = 3, gLogXFirstExponent = 0;
float gLogYBottomRoom = 0, gLogYTopRoom = 0, gLogXLeftRoom = 0, gLogXRightRoom = 0;
float gLogYPartTop = 0, gLogYPartHeight = 0, gLogYPartBottom = 0;
float gLogXPartLeft = 0, gLogXPartWidth = 0, gLogXPartRight = 0;
float gLogYTickSpacing = 0, gLogXTickSpacing = 0;
HeaderArray<float, 10> gLogYTickYs;
HeaderArray<float, 10> gLogXTickXs;
HeaderArray<float, 5> gLinearYTickYs;
HeaderArray<float, 5> gLinearXTickXs;
int16_t gLogAxesEnabled = 0;

namespace {
// A straight line through (1410, atSmall) and (cap, largest), held at `largest` above `cap`.
// The slope and every result are Singles, as the cell code always computed them.
float scaledSize(float s, double rise, double run, float largest, float cap) {
  // Above the cap the size stops growing; below it the line is fixed by its slope and the point
  // (cap, largest). Rounding to Single at each step is part of the result, so merging steps can
  // change the last digits.
  if (s > cap) return largest;
  const float slope = toSingle(rise / run);
  const float intercept = toSingle(double(largest) - double(toSingle(double(cap) * slope)));
  return toSingle(double(toSingle(double(s) * slope)) + intercept);
}
}  // namespace

CellSizes cellSizesForShorterSide(float s) {
  CellSizes c{};
  // Each run is the cap less 1410, and each rise the largest value less the one at 1410. So a side
  // of 1410 gets 450 - 360 = 90 twips of room, an inset of 75 - 30 = 45 and a font of 8 - 4 = 4
  // points.
  c.LogLinearRoom = scaledSize(s, 360, 4590, 450, 6000);
  c.DataInset = scaledSize(s, 30, 2190, 75, 3600);
  c.TitleFontSize = scaledSize(s, 4, 2190, 8, 3600);
  c.ScaleFontSize = c.TitleFontSize;
  return c;
}

void setCellFrame(float left, float top, float width, float height) {
  gCellFrameLeft = left;
  gCellFrameTop = top;
  gCellFrameWidth = width;
  gCellFrameHeight = height;
  // Derived here only, so changing the left or width directly would leave the right edge out of
  // date.
  gCellFrameRight = left + width;
  gCellFrameBottom = top + height;
}

void m051ComputeCellSizes(DrawingTarget& target) {
  gCurrentProcName = "m051ComputeCellSizes";
  const CellSizes c = cellSizesForShorterSide(std::min(gCellFrameWidth, gCellFrameHeight));
  gLogLinearRoom = c.LogLinearRoom;
  gCellDataInset = c.DataInset;
  gCellTitleFontSize = c.TitleFontSize;
  gCellScaleFontSize = c.ScaleFontSize;
  // Name and weight must be set before measuring, since the heights depend on the font the target
  // has at that moment.
  m009SetFontName(target, "Arial");
  m009SetFontBold(target, false);
  m009SetFontSize(target, gCellTitleFontSize);
  gCellTextHeight = m009GetTextHeight(target, "ABC");
  // The scale size comes last, which decides the font the target is left with.
  m009SetFontSize(target, gCellScaleFontSize);
  gCellScaleTextHeight = m009GetTextHeight(target, "ABC");
}
