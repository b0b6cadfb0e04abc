#pragma once
// The selection box that a plot window carries over its picture (W90's brush box, W101's
// magnification box): how a press grabs it, how a drag moves or sizes it inside the data area,
// and how it maps to data bounds of the two plotted measures and back. Pure arithmetic on
// twips; the windows keep their own box and call these.

#include <cstdint>

#include "platform/runtime/vb_array.h"

// Six values in twips of the picture; Right = Left + Width and Bottom = Top + Height always hold
// after an operation of this file.
struct SelectionBox {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  float Right = 0;
  float Bottom = 0;
};

// The data area of the plot last drawn, twips of the picture.
struct BoxDataArea {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  float Width = 0;   // Right - Left as the drawing left it
  float Height = 0;
};

// The axes of the plot last drawn: ranges and reversed flags of the horizontal and vertical
// measure.
struct BoxAxes {
  float XMin = 0;
  float XMax = 0;
  float YMin = 0;
  float YMax = 0;
  int16_t XReversed = 0;
  int16_t YReversed = 0;
};

// Inclusive bounds of a region in units of the horizontal and vertical measure.
struct BoxBounds {
  float XLow = 0;
  float XHigh = 0;
  float YLow = 0;
  float YHigh = 0;
};

// What a drag moves: 0 nothing, 1 top, 2 right, 3 bottom, 4 left edge, 5 top-right, 6
// bottom-right, 7 bottom-left, 8 top-left corner, 9 the whole box. One drag at a time, so the
// windows with a box share it and the grab offsets.
extern int16_t gBoxDragMode;
extern float gBoxGrabOffsetX, gBoxGrabOffsetY;  // pointer less the box's Left and Top at the grab

constexpr float kBoxEdgeBand = 60;   // twips into the box that still take an edge
constexpr float kBoxEdgeReach = 30;  // twips outside the box that still take an edge
constexpr float kBoxMinimumSide = 120;

// The drag mode a press at (x, y) would take, 0 off the box: an edge reaches 30 twips outside the
// box and 60 into it; the top and left bands win where a small box leaves no room between them.
int16_t selectionBoxModeAt(const SelectionBox& box, float x, float y);
// The drag mode of a press at (x, y) against the box; sets gBoxDragMode and, for a whole-box
// drag, the grab offsets. Returns the mode.
int16_t grabSelectionBox(const SelectionBox& box, float x, float y);

// The picture's pointer over the box for a drag mode of selectionBoxModeAt: the sizing arrows of
// an edge or corner, the move cross inside, the default pointer (0) off the box.
int selectionBoxPointer(int16_t mode);

// Moves the whole box so that the grab point follows (x, y), kept inside the data area (its right
// and bottom may lie one pixel beyond it, where the frame line is drawn).
void dragSelectionBox(SelectionBox& box, const BoxDataArea& area, float pixel, float x, float y);

// Moves the edge or corner of gBoxDragMode to (x, y). No side becomes shorter than 120 twips,
// even where the data area would allow less.
void dragSelectionBoxEdge(SelectionBox& box, const BoxDataArea& area, float pixel, float x, float y);

// The box as data bounds. A zero or non-finite span gives that axis's minimum for both bounds
// instead of dividing by zero; a reversed flag other than 0 or 1 leaves that axis's bounds as
// they are in `bounds`.
void selectionBoxToBounds(const SelectionBox& box, const BoxDataArea& area, const BoxAxes& axes,
                          BoxBounds& bounds);

// The box of data bounds, clamped to the axis ranges. An axis of zero span takes the whole
// extent of the data area.
SelectionBox boundsToSelectionBox(const BoxBounds& bounds, const BoxDataArea& area,
                                  const BoxAxes& axes);

// The box of the default brush: 600 twips inside the data area's top-left corner, 1200 square.
SelectionBox defaultBrushBox(const BoxDataArea& area);

// The Brushing SV's state of its box and its brush subsets.
extern int16_t gBrushBoxMode;      // 0 idle, 1 Apply creates a brush subset, 2 Apply updates it
extern int16_t gBrushDragArmed;    // 1 once the box is placed or a press fell in the data area
extern SelectionBox gBrushBox;     // W90's box
extern float gBrushXLow, gBrushXHigh;  // the box in units of the horizontal measure
extern float gBrushYLow, gBrushYHigh;  // ... and of the vertical measure
extern int16_t gBrushLogScale;     // 1 while the base or fixed measure has a logarithmic scale
extern int16_t gRegionSubsetCount; // region subsets counted last (all kinds 3, or the W60 rows)
extern VbArray<int16_t> gBrushListSubsets;  // subset number of W60 row r (from 1)
extern int16_t gBrushListRow;      // W60 row (from 1) picked last

// The colour code of a press at (x, y) on W31's colour grid of `width` x `height` twips: 8 columns
// and 10 rows spread over the picture, a press on its edge or border in the last column or row.
int16_t brushGridCodeAt(float x, float y, float width, float height);
