// The selection box: its mapping to data bounds and back (plain, reversed, clamped, zero span),
// the grab test of a press, the whole-box and edge drags against the data area, and the colour
// code of a press on W31's grid.
#include <gtest/gtest.h>

#include <cmath>

#include "brushing/brush_box.h"

namespace {

// Data area (1000, 1000)-(5000, 5000); X 0..200, Y 10..30.
const BoxDataArea kArea{1000, 1000, 5000, 5000, 4000, 4000};

// Derives Right and Bottom from the size, so a test box starts with its six fields in agreement.
SelectionBox box(float left, float top, float width, float height) {
  return {left, top, width, height, left + width, top + height};
}

struct MappingCase {
  const char* name;
  int16_t xReversed, yReversed;
  BoxBounds expected;
};

// X grows to the right and Y upwards unless its flag is 1. The box's left edge lies 1000 of 4000
// twips into the area, a quarter of 0..200, so XLow is 50; reversed, the same edge gives 150 and
// becomes XHigh. The top edge, a quarter down from 30, gives YHigh 25; reversed, it gives 15.
TEST(BrushBoxMapping, BoxToBoundsAndBackAgain) {
  const MappingCase cases[] = {
      {"plain", 0, 0, {50, 100, 20, 25}},
      {"X reversed", 1, 0, {100, 150, 20, 25}},
      {"Y reversed", 0, 1, {50, 100, 15, 20}},
      {"both reversed", 1, 1, {100, 150, 15, 20}},
  };
  const SelectionBox b = box(2000, 2000, 1000, 1000);
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxAxes axes{0, 200, 10, 30, c.xReversed, c.yReversed};
    BoxBounds bounds;
    selectionBoxToBounds(b, kArea, axes, bounds);
    EXPECT_FLOAT_EQ(bounds.XLow, c.expected.XLow);
    EXPECT_FLOAT_EQ(bounds.XHigh, c.expected.XHigh);
    EXPECT_FLOAT_EQ(bounds.YLow, c.expected.YLow);
    EXPECT_FLOAT_EQ(bounds.YHigh, c.expected.YHigh);
    // The way back starts from the computed bounds with the same axes, so it must land on the box
    // it came from. The tolerance of 0.01 twip leaves room for float rounding in the two
    // conversions.
    const SelectionBox back = boundsToSelectionBox(bounds, kArea, axes);
    EXPECT_NEAR(back.Left, 2000, 0.01);
    EXPECT_NEAR(back.Top, 2000, 0.01);
    EXPECT_NEAR(back.Width, 1000, 0.01);
    EXPECT_NEAR(back.Height, 1000, 0.01);
    EXPECT_FLOAT_EQ(back.Right, back.Left + back.Width);
    EXPECT_FLOAT_EQ(back.Bottom, back.Top + back.Height);
  }
}

// The default box runs from 15% to 45% of the area in both directions: 1000 + 0.15 * 4000 = 1600
// and 1000 + 0.45 * 4000 = 2800. On X that is 30..90, and on Y, counted down from 30, 21..27.
TEST(BrushBoxMapping, DefaultBoxBounds) {
  const SelectionBox b = defaultBrushBox(kArea);
  EXPECT_FLOAT_EQ(b.Left, 1600);
  EXPECT_FLOAT_EQ(b.Bottom, 2800);
  BoxBounds bounds;
  selectionBoxToBounds(b, kArea, {0, 200, 10, 30, 0, 0}, bounds);
  EXPECT_FLOAT_EQ(bounds.XLow, 30);
  EXPECT_FLOAT_EQ(bounds.XHigh, 90);
  EXPECT_FLOAT_EQ(bounds.YLow, 21);
  EXPECT_FLOAT_EQ(bounds.YHigh, 27);
}

TEST(BrushBoxMapping, BoundsBeyondTheRangesAreClamped) {
  const BoxAxes axes{0, 200, 10, 30, 0, 0};
  // X -50 is pulled up to 0 and Y 5..40 is cut to 10..30. The box therefore starts at the area's
  // left edge, ends at X 100 (3000 twips) and fills the full height.
  const SelectionBox b = boundsToSelectionBox({-50, 100, 5, 40}, kArea, axes);
  EXPECT_FLOAT_EQ(b.Left, 1000);
  EXPECT_FLOAT_EQ(b.Width, 2000);
  EXPECT_FLOAT_EQ(b.Top, 1000);
  EXPECT_FLOAT_EQ(b.Height, 4000);
  // Mapping back gives the clamped bounds, the ones an update would store.
  BoxBounds back;
  selectionBoxToBounds(b, kArea, axes, back);
  EXPECT_FLOAT_EQ(back.XLow, 0);
  EXPECT_FLOAT_EQ(back.XHigh, 100);
  EXPECT_FLOAT_EQ(back.YLow, 10);
  EXPECT_FLOAT_EQ(back.YHigh, 30);
}

TEST(BrushBoxMapping, BoundsWhollyBeyondARangeStayOnItsEdge) {
  const BoxAxes axes{0, 200, 10, 30, 0, 0};
  const SelectionBox right = boundsToSelectionBox({300, 400, 12, 14}, kArea, axes);
  EXPECT_FLOAT_EQ(right.Left, 5000);
  EXPECT_FLOAT_EQ(right.Width, 0);
  const SelectionBox below = boundsToSelectionBox({50, 100, 0, 5}, kArea, axes);
  EXPECT_FLOAT_EQ(below.Top, 5000);
  EXPECT_FLOAT_EQ(below.Height, 0);
}

TEST(BrushBoxMapping, ZeroSpansNeverDivideByZero) {
  // Each axis has equal minimum and maximum. Towards bounds, any position yields that single
  // value; towards a box, where the span would be the divisor, the X side takes the full width of
  // the area.
  const BoxAxes flat{7, 7, 3, 3, 0, 0};
  BoxBounds bounds{1, 2, 3, 4};
  selectionBoxToBounds(box(2000, 2000, 1000, 1000), kArea, flat, bounds);
  EXPECT_FLOAT_EQ(bounds.XLow, 7);
  EXPECT_FLOAT_EQ(bounds.XHigh, 7);
  EXPECT_FLOAT_EQ(bounds.YLow, 3);
  EXPECT_FLOAT_EQ(bounds.YHigh, 3);
  const SelectionBox b = boundsToSelectionBox({7, 7, 3, 3}, kArea, flat);
  for (float v : {b.Left, b.Top, b.Width, b.Height}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_FLOAT_EQ(b.Left, 1000);
  EXPECT_FLOAT_EQ(b.Width, 4000);
  // A data area of no width either.
  BoxDataArea none{1000, 1000, 1000, 1000, 0, 0};
  selectionBoxToBounds(box(1000, 1000, 0, 0), none, {0, 200, 10, 30, 0, 0}, bounds);
  EXPECT_FLOAT_EQ(bounds.XLow, 0);
  EXPECT_FLOAT_EQ(bounds.YHigh, 10);
}

// The bounds start with negative values that no mapping onto these axes would give, so an
// untouched field can be told from a computed one. Flag 2 is neither plain nor reversed: X keeps
// -1 and -2 while Y is still worked out.
TEST(BrushBoxMapping, AnUnknownReversedFlagLeavesThatAxisAlone) {
  BoxBounds bounds{-1, -2, -3, -4};
  selectionBoxToBounds(box(2000, 2000, 1000, 1000), kArea, {0, 200, 10, 30, 2, 0}, bounds);
  EXPECT_FLOAT_EQ(bounds.XLow, -1);
  EXPECT_FLOAT_EQ(bounds.XHigh, -2);
  EXPECT_FLOAT_EQ(bounds.YLow, 20);
}

struct GrabCase {
  const char* name;
  float x, y;
  int16_t mode;
};

// An edge is caught from 30 twips outside the box to 60 inside it. Modes 1 to 4 are top, right,
// bottom and left, 5 to 8 the corners clockwise from top-right, 9 the whole box and 0 a miss. The
// mode is both returned and left in gBoxDragMode for the drag that follows.
TEST(BrushBoxGrab, PressesTakeEdgesCornersOrTheBox) {
  const SelectionBox b = box(2000, 2000, 1000, 1000);
  const GrabCase cases[] = {
      {"29 above the top", 2500, 1971, 1},  {"31 above the top", 2500, 1969, 0},
      {"59 inside top-left", 2059, 2059, 8}, {"61 inside both", 2061, 2061, 9},
      {"right edge", 2990, 2500, 2},        {"bottom edge", 2500, 3029, 3},
      {"left edge", 1971, 2500, 4},         {"top-right", 2990, 2010, 5},
      {"bottom-right", 2990, 2990, 6},      {"bottom-left", 2010, 2990, 7},
      {"far away", 4000, 4000, 0},
  };
  for (const GrabCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(grabSelectionBox(b, c.x, c.y), c.mode);
    EXPECT_EQ(gBoxDragMode, c.mode);
  }
  // The offset is the press measured from the box's top-left corner: 2400 - 2000 and 2300 - 2000.
  grabSelectionBox(b, 2400, 2300);
  EXPECT_FLOAT_EQ(gBoxGrabOffsetX, 400);
  EXPECT_FLOAT_EQ(gBoxGrabOffsetY, 300);
}

TEST(BrushBoxGrab, ABoxTooLowForAWholeDragGivesItsEdges) {
  // With a height of 100 the top band reaches down to 2060 and the bottom band begins at 2040, so
  // no height is left between them for mode 9.
  const SelectionBox b = box(2000, 2000, 1000, 100);
  EXPECT_EQ(grabSelectionBox(b, 2500, 2059), 1);
  EXPECT_EQ(grabSelectionBox(b, 2500, 2061), 3);
  EXPECT_EQ(grabSelectionBox(b, 2500, 2050), 1);  // both bands: the top wins
}

struct EdgeCase {
  const char* name;
  int16_t mode;
  float x, y;
  SelectionBox expected;
};

// A dragged edge leaves the opposite one in place and keeps at least 120 twips from it: the top
// dragged to 3500 stops at 3000 - 120 = 2880. Left and top stop at the area's edge, right and
// bottom one pixel beyond it, at 5015, which gives the size 5015 - 2000 = 3015.
TEST(BrushBoxDrag, EdgesStopAtTheMinimumAndTheDataArea) {
  const float pixel = 15;
  const EdgeCase cases[] = {
      {"bottom above the top", 3, 2500, 1500, box(2000, 2000, 1000, 120)},
      {"top below the bottom", 1, 2500, 3500, box(2000, 2880, 1000, 120)},
      {"right past the area", 2, 9000, 2500, box(2000, 2000, 3015, 1000)},
      {"left past the area", 4, 0, 2500, box(1000, 2000, 2000, 1000)},
      {"top-right corner", 5, 3500, 1500, box(2000, 1500, 1500, 1500)},
      {"bottom-left corner", 7, 2950, 9000, box(2880, 2000, 120, 3015)},
      {"top-left corner", 8, 500, 500, box(1000, 1000, 2000, 2000)},
      {"no mode", 0, 0, 0, box(2000, 2000, 1000, 1000)},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionBox b = box(2000, 2000, 1000, 1000);
    // The edge drag takes its mode from this global, so it is set by hand here in place of a grab.
    gBoxDragMode = c.mode;
    dragSelectionBoxEdge(b, kArea, pixel, c.x, c.y);
    EXPECT_FLOAT_EQ(b.Left, c.expected.Left);
    EXPECT_FLOAT_EQ(b.Top, c.expected.Top);
    EXPECT_FLOAT_EQ(b.Width, c.expected.Width);
    EXPECT_FLOAT_EQ(b.Height, c.expected.Height);
    EXPECT_FLOAT_EQ(b.Right, b.Left + b.Width);
    EXPECT_FLOAT_EQ(b.Bottom, b.Top + b.Height);
  }
}

TEST(BrushBoxDrag, TheWholeBoxKeepsItsSizeInsideTheArea) {
  const float pixel = 15;
  struct Case {
    const char* name;
    float x, y, left, top;
  } cases[] = {{"free", 3000, 3000, 2600, 2700},
               {"pushed right and down", 9000, 9000, 4015, 4015},
               {"pushed left and up", 0, 0, 1000, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionBox b = box(2000, 2000, 1000, 1000);
    // The grab must come before the drag, which subtracts the stored offset (400, 300) from the
    // pointer: 3000, 3000 puts the corner at 2600, 2700. Pushed far right, the left edge stops at
    // 5015 - 1000 = 4015, so the size is kept.
    grabSelectionBox(b, 2400, 2300);
    dragSelectionBox(b, kArea, pixel, c.x, c.y);
    EXPECT_FLOAT_EQ(b.Left, c.left);
    EXPECT_FLOAT_EQ(b.Top, c.top);
    EXPECT_FLOAT_EQ(b.Width, 1000);
    EXPECT_FLOAT_EQ(b.Height, 1000);
  }
  SelectionBox b = box(2000, 2000, 1000, 1000);
  grabSelectionBox(b, 2400, 2300);
  dragSelectionBox(b, kArea, pixel, 9000, 2300);
  EXPECT_FLOAT_EQ(b.Right, 5000 + pixel);
}

// The grid has 8 columns and 10 rows, and the code is 100 * row + column, both from 1. At 1700,
// 2200 the cells of about 422 by 422 give column 5 and row 6, hence 605. Positions outside are
// held to the nearest cell: x 9000 is column 8 and y -50 is row 1.
TEST(BrushSymbolGrid, PressesOnTheEdgesStayInTheGrid) {
  struct Case {
    const char* name;
    float x, y;
    int16_t code;
  } cases[] = {{"first cell", 0, 0, 101},
               {"last pixel column and row", 3374, 4214, 1008},
               {"on the border", 3375, 4215, 1008},
               {"beyond", 9000, -50, 108},
               {"middle", 1700, 2200, 605}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(brushGridCodeAt(c.x, c.y, 3375, 4215), c.code);
  }
}

}  // namespace
