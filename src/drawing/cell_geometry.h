#pragma once
// The geometry one scatter cell's drawing shares: the cell rectangle the caller sets, the sizes
// scaled to the cell, the data area inside the frame boxes, the axis kinds and the layout of the
// logarithmic parts of the axes. All of it belongs to the cell drawn last; the point drawers, the
// brush layer and the click handlers of the plot windows read it after the cell is drawn.
//
// Lengths are Singles in twips of the drawing target, from its top-left corner.

#include <cstdint>
#include <string>

#include "cube/header_array.h"

class DrawingTarget;

// Cell rectangle, set by the caller before each cell (Right = Left + Width, Bottom = Top + Height).
extern float gCellFrameLeft, gCellFrameTop, gCellFrameWidth, gCellFrameHeight;
extern float gCellFrameRight, gCellFrameBottom;

// Sizes scaled to the cell's shorter side (m051ComputeCellSizes).
extern float gLogLinearRoom;      // twips of the linear section at the low end of a log axis
extern float gCellDataInset;      // twips between the margin box and the data area
extern float gCellTitleFontSize;  // points
extern float gCellScaleFontSize;  // points
extern float gCellTextHeight;     // "ABC" in Arial at the title size
extern float gCellScaleTextHeight;
extern float gCellHalfTextHeight;

// The data area onto which values are mapped (Right = Left + Width, Bottom = Top + Height).
extern float gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom;
extern float gDataAreaWidth, gDataAreaHeight;

// "StdVerStdHor", "StdVerLogHor", "LogVerStdHor" or "LogVerLogHor": vertical axis first.
extern std::string gAxisKindsText;

// Log-axis layout of the cell. a, b, c of each axis's scale setting (c is 3 for a linear
// axis); the first exponent a - (c - 1) * b is written by the position procedures.
extern int16_t gLogYTopExponent, gLogYStep, gLogYTickCount, gLogYFirstExponent;
extern int16_t gLogXTopExponent, gLogXStep, gLogXTickCount, gLogXFirstExponent;
// Linear sections: below a normal / above a reversed vertical log part, left of a normal / right
// of a reversed horizontal one; 0 on a linear axis. A room > 0 is what turns a log mapping on.
extern float gLogYBottomRoom, gLogYTopRoom, gLogXLeftRoom, gLogXRightRoom;
extern float gLogYPartTop, gLogYPartHeight, gLogYPartBottom;
extern float gLogXPartLeft, gLogXPartWidth, gLogXPartRight;
extern float gLogYTickSpacing, gLogXTickSpacing;  // twips per decade tick
extern HeaderArray<float, 10> gLogYTickYs;        // from the log part's top down
extern HeaderArray<float, 10> gLogXTickXs;        // from the log part's left
extern HeaderArray<float, 5> gLinearYTickYs;      // data area top, three quarter lines, bottom
extern HeaderArray<float, 5> gLinearXTickXs;      // data area left, three quarter lines, right
// 1 while point positions may use the log mappings; the partition plots set 0.
extern int16_t gLogAxesEnabled;

// The cell sizes as straight lines through their value at a shorter side of 1410 twips and their
// largest value, in single precision; no lower bound, so tiny cells keep shrinking.
struct CellSizes {
  float LogLinearRoom;
  float DataInset;
  float TitleFontSize;
  float ScaleFontSize;
};
CellSizes cellSizesForShorterSide(float shorterSide);

// Sets the sizes for the current cell rectangle and measures the two text heights on the target,
// which is left with Arial at the scale size, not bold.
void m051ComputeCellSizes(DrawingTarget& target);

// Sets the cell rectangle from its left, top, width and height.
void setCellFrame(float left, float top, float width, float height);
