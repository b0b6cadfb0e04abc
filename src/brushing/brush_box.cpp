/*
 * Tells which part of a selection box a press falls on, moves or sizes the box under the pointer,
 * and converts it to and from axis units. A press goes through grabSelectionBox, which leaves the
 * drag mode and grab offsets in globals; dragSelectionBox then reads the offsets and
 * dragSelectionBoxEdge the mode, so a grab must come before either. The caller picks between the
 * two drags by the returned mode, 9 being the whole box. Right and Bottom are derived values,
 * rebuilt by closeSelectionBox at the end of each such operation.
 */
#include "brushing/brush_box.h"

#include <algorithm>
#include <cmath>

// A press sets these and they stay until the next one; no function here clears them when a drag
// ends.
int16_t gBoxDragMode = 0;
float gBoxGrabOffsetX = 0;
float gBoxGrabOffsetY = 0;

// The brush state from here to gBrushListRow is only defined here; the functions below neither
// read nor write it.
int16_t gBrushBoxMode = 0;
int16_t gBrushDragArmed = 0;
SelectionBox gBrushBox;
float gBrushXLow = 0;
float gBrushXHigh = 0;
float gBrushYLow = 0;
float gBrushYHigh = 0;
int16_t gBrushLogScale = 0;
int16_t gRegionSubsetCount = 0;
VbArray<int16_t> gBrushListSubsets;
int16_t gBrushListRow = 0;

namespace {
void closeSelectionBox(SelectionBox& box) {
  box.Right = box.Left + box.Width;
  box.Bottom = box.Top + box.Height;
}

// The area limit is applied first and the minimum side last, so the minimum wins. With area Top 0,
// box Bottom 100 and y 50, the second test puts Top at -20, outside the area, to keep 120 twips of
// height.
void moveBoxTopEdge(SelectionBox& box, const BoxDataArea& area, float y) {
  float v = y < area.Top ? area.Top : y;
  if (v > box.Bottom - kBoxMinimumSide) v = box.Bottom - kBoxMinimumSide;
  box.Top = v;
  box.Height = box.Bottom - box.Top;
}

void moveBoxRightEdge(SelectionBox& box, const BoxDataArea& area, float pixel, float x) {
  float v = x > area.Right + pixel ? area.Right + pixel : x;
  if (v < box.Left + kBoxMinimumSide) v = box.Left + kBoxMinimumSide;
  box.Right = v;
  box.Width = box.Right - box.Left;
}

void moveBoxBottomEdge(SelectionBox& box, const BoxDataArea& area, float pixel, float y) {
  float v = y > area.Bottom + pixel ? area.Bottom + pixel : y;
  if (v < box.Top + kBoxMinimumSide) v = box.Top + kBoxMinimumSide;
  box.Bottom = v;
  box.Height = box.Bottom - box.Top;
}

void moveBoxLeftEdge(SelectionBox& box, const BoxDataArea& area, float x) {
  float v = x < area.Left ? area.Left : x;
  if (v > box.Right - kBoxMinimumSide) v = box.Right - kBoxMinimumSide;
  box.Left = v;
  box.Width = box.Right - box.Left;
}

// Twips per data unit, or 0 where the span (or the extent) gives no usable scale.
double boxScale(float extent, float low, float high) {
  const double span = double(high) - double(low);
  // A zero span makes this infinite or NaN and an infinite span makes it 0; both come back as 0,
  // which the caller must test before dividing by the result.
  const double s = double(extent) / span;
  return std::isfinite(s) && s != 0 ? s : 0;
}
}  // namespace

int16_t selectionBoxModeAt(const SelectionBox& box, float x, float y) {
  if (y < box.Top - kBoxEdgeReach || y > box.Bottom + kBoxEdgeReach ||
      x < box.Left - kBoxEdgeReach || x > box.Right + kBoxEdgeReach)
    return 0;
  // Inside until a band says otherwise. The top and bottom bands are settled first, then the side
  // bands turn an edge into a corner: on a 1200 square box at 0, 0 a press at (1190, 10) gets 1
  // from the top and then 5 from the right.
  int16_t mode = 9;
  if (y < box.Top + kBoxEdgeBand) mode = 1;
  else if (y > box.Bottom - kBoxEdgeBand) mode = 3;
  if (x < box.Left + kBoxEdgeBand) mode = mode == 1 ? 8 : mode == 3 ? 7 : 4;
  else if (x > box.Right - kBoxEdgeBand) mode = mode == 1 ? 5 : mode == 3 ? 6 : 2;
  return mode;
}

int selectionBoxPointer(int16_t mode) {
  switch (mode) {
    case 1: case 3: return 7;   // north-south
    case 2: case 4: return 9;   // west-east
    case 5: case 7: return 6;   // north-east, south-west
    case 6: case 8: return 8;   // north-west, south-east
    case 9: return 5;           // move
    default: return 0;
  }
}

int16_t grabSelectionBox(const SelectionBox& box, float x, float y) {
  gBoxDragMode = selectionBoxModeAt(box, x, y);
  // Edge drags put the edge at the pointer itself, so only a whole-box drag needs the offsets; the
  // other modes leave the old ones standing.
  if (gBoxDragMode == 9) {
    gBoxGrabOffsetX = x - box.Left;
    gBoxGrabOffsetY = y - box.Top;
  }
  return gBoxDragMode;
}

void dragSelectionBox(SelectionBox& box, const BoxDataArea& area, float pixel, float x, float y) {
  const float w = box.Width;
  const float h = box.Height;
  float left = x - gBoxGrabOffsetX;
  if (left < area.Left) left = area.Left;
  // The size is kept and only the corner is limited: with area.Right 5000, pixel 15 and a width of
  // 1200, Left stops at 3815 and Right at 5015.
  if (x - gBoxGrabOffsetX + w > area.Right + pixel) left = area.Right + pixel - w;
  float top = y - gBoxGrabOffsetY;
  if (top < area.Top) top = area.Top;
  if (y - gBoxGrabOffsetY + h > area.Bottom + pixel) top = area.Bottom + pixel - h;
  box.Left = left;
  box.Top = top;
  closeSelectionBox(box);
}

void dragSelectionBoxEdge(SelectionBox& box, const BoxDataArea& area, float pixel, float x, float y) {
  switch (gBoxDragMode) {
    case 1: moveBoxTopEdge(box, area, y); break;
    case 2: moveBoxRightEdge(box, area, pixel, x); break;
    case 3: moveBoxBottomEdge(box, area, pixel, y); break;
    case 4: moveBoxLeftEdge(box, area, x); break;
    // A corner is two independent edge moves, one per axis, so their order does not matter.
    case 5:
      moveBoxTopEdge(box, area, y);
      moveBoxRightEdge(box, area, pixel, x);
      break;
    case 6:
      moveBoxRightEdge(box, area, pixel, x);
      moveBoxBottomEdge(box, area, pixel, y);
      break;
    case 7:
      moveBoxBottomEdge(box, area, pixel, y);
      moveBoxLeftEdge(box, area, x);
      break;
    case 8:
      moveBoxLeftEdge(box, area, x);
      moveBoxTopEdge(box, area, y);
      break;
    default: break;
  }
  // Width was rounded from Right - Left, so Left + Width may differ from Right in the last float
  // digit; this makes them agree exactly. In modes 0 and 9 it is the only step.
  closeSelectionBox(box);
}

void selectionBoxToBounds(const SelectionBox& box, const BoxDataArea& area, const BoxAxes& axes,
                          BoxBounds& bounds) {
  const double sx = boxScale(area.Width, axes.XMin, axes.XMax);
  const double sy = boxScale(area.Height, axes.YMin, axes.YMax);
  if (axes.XReversed == 0 || axes.XReversed == 1) {
    if (sx == 0) {
      bounds.XLow = bounds.XHigh = axes.XMin;
    } else {
      // A reversed axis has its minimum at the right, so the distance is taken from there. For an
      // area from 0 to 4000 and a range of 0 to 100, sx is 40; a box from 600 to 1800 gives 15 to
      // 45, or 55 to 85 when reversed.
      const double from = axes.XReversed == 0 ? box.Left - area.Left : area.Right - box.Right;
      bounds.XLow = float(axes.XMin + from / sx);
      bounds.XHigh = float(double(bounds.XLow) + box.Width / sx);
    }
  }
  if (axes.YReversed == 0 || axes.YReversed == 1) {
    if (sy == 0) {
      bounds.YLow = bounds.YHigh = axes.YMin;
    } else {
      // Twips grow downwards while an unreversed vertical axis grows upwards, hence the distance
      // from the bottom.
      const double from = axes.YReversed == 0 ? area.Bottom - box.Bottom : box.Top - area.Top;
      bounds.YLow = float(axes.YMin + from / sy);
      bounds.YHigh = float(double(bounds.YLow) + box.Height / sy);
    }
  }
}

SelectionBox boundsToSelectionBox(const BoxBounds& bounds, const BoxDataArea& area,
                                  const BoxAxes& axes) {
  // Bounds wholly beyond a range keep the box on the range's nearer edge, with no extent.
  const double xLo = std::min(std::max(bounds.XLow, axes.XMin), axes.XMax);
  const double xHi = std::max(std::min(bounds.XHigh, axes.XMax), axes.XMin);
  const double yLo = std::min(std::max(bounds.YLow, axes.YMin), axes.YMax);
  const double yHi = std::max(std::min(bounds.YHigh, axes.YMax), axes.YMin);
  const double cx = std::fabs(double(axes.XMax) - axes.XMin);
  const double cy = std::fabs(double(axes.YMax) - axes.YMin);
  SelectionBox box;
  if (cx > 0 && std::isfinite(cx)) {
    box.Width = float(area.Width * std::fabs(xHi - xLo) / cx);
    // The inverse of selectionBoxToBounds: on a 4000 twip area with a range of 0 to 100, bounds 15
    // to 45 give Left 600 and Width 1200. Any flag but 0 counts as reversed here.
    const double from = axes.XReversed != 0 ? axes.XMax - xHi : xLo - axes.XMin;
    box.Left = float(area.Left + area.Width * from / cx);
  } else {
    box.Left = area.Left;
    box.Width = area.Width;
  }
  if (cy > 0 && std::isfinite(cy)) {
    box.Height = float(area.Height * std::fabs(yHi - yLo) / cy);
    const double from = axes.YReversed != 0 ? yLo - axes.YMin : axes.YMax - yHi;
    box.Top = float(area.Top + area.Height * from / cy);
  } else {
    box.Top = area.Top;
    box.Height = area.Height;
  }
  closeSelectionBox(box);
  return box;
}

SelectionBox defaultBrushBox(const BoxDataArea& area) {
  SelectionBox box;
  box.Left = area.Left + 600;
  box.Top = area.Top + 600;
  box.Width = 1200;
  box.Height = 1200;
  closeSelectionBox(box);
  return box;
}

int16_t brushGridCodeAt(float x, float y, float width, float height) {
  auto cell = [](float at, float extent, int cells) {
    // An extent of zero or less yields cell 1. Clamping happens in double, before the conversion
    // to int, so a press far outside the picture cannot overflow it.
    const double v = extent > 0 ? std::floor(double(cells) * at / extent) + 1 : 1;
    return int(std::clamp(v, 1.0, double(cells)));
  };
  // For example, x 0 and y 500 on a height of 1000 give row 6, column 1 and so 601; the bottom
  // right corner gives 1008.
  return int16_t(100 * cell(y, height, 10) + cell(x, width, 8));
}
