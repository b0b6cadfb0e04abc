// The magnification box as ranges: the forward and reversed formulas, the pixel taken in from the
// right and bottom edges, the two-pixel rule that leaves an axis alone, the vertical clamp; and
// the grab zones of the box that W101 shares with the brush.
#include <gtest/gtest.h>

#include "brushing/brush_box.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "plots/magnify/magnify_box.h"

namespace {

// Data area (1000, 1000)-(5000, 5000), X 0..200, Y 10..30, 15 twips a pixel.
const BoxDataArea kMagnifyArea{1000, 1000, 5000, 5000, 4000, 4000};
// One screen pixel in twips; the expected values below that end in .25 or .075 come from taking
// this off an edge.
constexpr float kMagnifyPixel = 15;

// SelectionBox stores Right and Bottom beside Width and Height, so building each box here keeps
// the two forms in agreement.
SelectionBox boxAt(float left, float top, float width, float height) {
  return {left, top, width, height, left + width, top + height};
}

// The limits are in measure units, while the box is in twips.
struct RangeCase {
  const char* name;
  SelectionBox box;
  int16_t xReversed, yReversed;
  float xLow, xHigh, yLow, yHigh;
};

// With forward axes, X has 20 twips to the unit and Y 200. The right edge 4600 loses a pixel, so X
// ends at (4585 - 1000) / 20 = 179.25; the bottom edge gives 30 - 3585 / 200 = 12.075. A reversed
// axis uses its edges unshortened: X then ends at 200 - 400 / 20 = 180. A bottom edge at 5100
// would give 9.575, hence the clamp to 10.
TEST(MagnifyBoxToRange, FormulasPerAxisDirection) {
  const SelectionBox range = boxAt(1400, 1400, 3200, 3200);
  const RangeCase cases[] = {
      {"Range's box, forward axes", range, 0, 0, 20, 179.25f, 12.075f, 28},
      {"reversed X takes the right edge as the minimum", range, 1, 0, 20, 180, 12.075f, 28},
      {"reversed Y takes the top edge as the minimum", range, 0, 1, 20, 179.25f, 12, 28},
      {"a box reaching below the area keeps Y at its minimum", boxAt(1400, 1400, 3200, 3700), 0, 0, 20,
       179.25f, 10, 28},
      {"X is not clamped", boxAt(800, 1400, 4400, 3200), 0, 0, -10, 209.25f, 12.075f, 28},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxAxes axes{0, 200, 10, 30, c.xReversed, c.yReversed};
    const BoxBounds b = magnifyBoxToRange(c.box, kMagnifyArea, axes, kMagnifyPixel);
    // The tolerance allows for float rounding, as 12.075 has no exact binary form.
    EXPECT_NEAR(b.XLow, c.xLow, 1e-3);
    EXPECT_NEAR(b.XHigh, c.xHigh, 1e-3);
    EXPECT_NEAR(b.YLow, c.yLow, 1e-3);
    EXPECT_NEAR(b.YHigh, c.yHigh, 1e-3);
  }
}

// A tenth of the 4000-twip side, 400, is left free at each edge.
TEST(MagnifyBoxToRange, RangeBoxIsTheMiddleEightyPercent) {
  const SelectionBox b = magnifyRangeBox(kMagnifyArea);
  EXPECT_FLOAT_EQ(b.Left, 1400);
  EXPECT_FLOAT_EQ(b.Top, 1400);
  EXPECT_FLOAT_EQ(b.Width, 3200);
  EXPECT_FLOAT_EQ(b.Height, 3200);
  EXPECT_FLOAT_EQ(b.Right, 4600);
  EXPECT_FLOAT_EQ(b.Bottom, 4600);
}

struct MagnifySpanCase {
  const char* name;
  SelectionBox box;
  bool width, height;
};

// Both edges of an axis must be near the area's for it to count as spanned. A left edge 15 twips
// in passes and one 30 twips in fails, although its right edge lies beyond the area.
TEST(MagnifyBoxToRange, TwoPixelRuleLeavesAnAxisAlone) {
  const MagnifySpanCase cases[] = {
      {"x 1015 to 5015 spans the width", boxAt(1015, 1400, 4000, 3200), true, false},
      {"x 1030 to 5030 does not", boxAt(1030, 1400, 4000, 3200), false, false},
      {"right edge two pixels short", boxAt(1000, 1400, 3985, 3200), false, false},
      {"the whole area spans both", boxAt(1000, 1000, 4015, 4015), true, true},
      {"y 1015 to 5015 spans the height", boxAt(1400, 1015, 3200, 4000), false, true},
  };
  for (const MagnifySpanCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(magnifyBoxSpansWidth(c.box, kMagnifyArea, kMagnifyPixel), c.width);
    EXPECT_EQ(magnifyBoxSpansHeight(c.box, kMagnifyArea, kMagnifyPixel), c.height);
  }
}

struct MagnifyGrabCase {
  const char* name;
  float x, y;
  int16_t mode;
  float offsetX, offsetY;  // for a whole-box grab
};

// The left edge at 1400 is grabbed from 30 twips outside to 59 inside. From 60 inside, the press
// takes the whole box, and the offsets hold its distance from the top-left corner: 1460 - 1400 =
// 60 and 2000 - 1400 = 600.
TEST(MagnifyBoxGrab, ZonesOfTheRangeBox) {
  const SelectionBox box = boxAt(1400, 1400, 3200, 3200);
  const MagnifyGrabCase cases[] = {
      {"30 twips left of the left edge", 1370, 2000, 4, 0, 0},
      {"31 twips left of it: nothing", 1369, 2000, 0, 0, 0},
      {"near the top-left corner", 1420, 1420, 8, 0, 0},
      {"59 twips in from the left", 1459, 2000, 4, 0, 0},
      {"60 twips in: the whole box", 1460, 2000, 9, 60, 600},
      {"bottom-right corner", 4590, 4590, 6, 0, 0},
      {"top edge from above", 3000, 1371, 1, 0, 0},
  };
  for (const MagnifyGrabCase& c : cases) {
    SCOPED_TRACE(c.name);
    // No row expects -1, so a miss must write 0 itself to pass.
    gBoxDragMode = -1;
    EXPECT_EQ(grabSelectionBox(box, c.x, c.y), c.mode);
    EXPECT_EQ(gBoxDragMode, c.mode);
    // The offsets of the other rows are fillers and are not compared.
    if (c.mode == 9) {
      EXPECT_FLOAT_EQ(gBoxGrabOffsetX, c.offsetX);
      EXPECT_FLOAT_EQ(gBoxGrabOffsetY, c.offsetY);
    }
  }
}

// Pulling the left edge to 9000 leaves it at 4480, 120 twips before the fixed right edge, so the
// box can't turn inside out.
TEST(MagnifyBoxGrab, DraggedEdgeStopsShortOfTheOppositeOne) {
  SelectionBox box = boxAt(1400, 1400, 3200, 3200);
  gBoxDragMode = 4;
  dragSelectionBoxEdge(box, kMagnifyArea, kMagnifyPixel, 9000, 2000);
  EXPECT_FLOAT_EQ(box.Left, 4600 - 120);
  EXPECT_FLOAT_EQ(box.Width, 120);
  // Mode 3 moves the bottom edge; the same box goes on, its top still at 1400.
  gBoxDragMode = 3;
  dragSelectionBoxEdge(box, kMagnifyArea, kMagnifyPixel, 2000, 0);
  EXPECT_FLOAT_EQ(box.Bottom, 1400 + 120);
  // The drag mode is a global, so it is put back to no drag for the tests that follow.
  gBoxDragMode = 0;
}

TEST(MagnifyDefinedRange, WithoutBoxTheCurrentRangesInAxisOrder) {
  // The test overwrites the global cube, so a full copy is kept to restore at the end.
  CubeRecord saved = gCube;
  gCube.MeasureMinimums.ReDim(1, 2);
  gCube.MeasureMaximums.ReDim(1, 2);
  gCube.MeasureRangeReduced.ReDim(1, 2);
  gCube.MeasureReducedMinimums.ReDim(1, 2);
  gCube.MeasureReducedMaximums.ReDim(1, 2);
  gCube.MeasureMinimums(1) = 0;
  gCube.MeasureMaximums(1) = 200;
  gCube.MeasureMinimums(2) = 10;
  gCube.MeasureMaximums(2) = 30;
  // Only measure 1 is marked reduced, so its 20..179.25 must win over 0..200 while measure 2 keeps
  // its full range.
  gCube.MeasureRangeReduced(1) = 1;
  gCube.MeasureReducedMinimums(1) = 20;
  gCube.MeasureReducedMaximums(1) = 179.25f;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.BaseVertical = 0;
  m019ComputeDefinedRange(false);
  EXPECT_FLOAT_EQ(gDefinedRangeXMin, 20);
  EXPECT_FLOAT_EQ(gDefinedRangeXMax, 179.25f);
  EXPECT_FLOAT_EQ(gDefinedRangeYMin, 10);
  EXPECT_FLOAT_EQ(gDefinedRangeYMax, 30);
  // A vertical base measure moves measure 1 to Y, and X takes the fixed measure's 10..30.
  gCube.Header.Choices.BaseVertical = 1;
  m019ComputeDefinedRange(false);
  EXPECT_FLOAT_EQ(gDefinedRangeXMin, 10);
  EXPECT_FLOAT_EQ(gDefinedRangeYMax, 179.25f);
  gCube.Header.Choices.BaseVertical = 0;
  // EXPECT checks don't leave the test, so this restore is reached even after one fails.
  gCube = saved;
}

}  // namespace
