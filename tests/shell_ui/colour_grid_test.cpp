// The colour grid from which the display windows let the user pick a colour.

#include <gtest/gtest.h>

#include <QWidget>

#include "brushing/colour_codes.h"
#include "platform/core/colour.h"
#include "platform/picture/picture_box.h"
#include "shell/colour_table.h"

namespace {

TEST(ColourGrid, EverySquareShowsTheColourOfItsCodeInsideAWhiteOutline) {
  m001InitColourTable();
  QWidget host;
  PictureBox picture(&host);
  picture.setBorderStyle(0);
  // Eight columns and ten rows of 420 make 3360 by 4200; the extra 30 leaves room past the last
  // squares.
  picture.Move(0, 0, 3360 + 30, 4200 + 30);
  // Black, so that the white found at the end can only come from the drawing.
  picture.setBackColor(0);
  m001DrawColourGrid(picture);

  for (int16_t row = 1; row <= 10; ++row) {
    for (int16_t column = 1; column <= 8; ++column) {
      // Row 2, column 5 gives 205; the point half a square in is its centre, clear of the outline.
      int16_t code = static_cast<int16_t>(100 * row + column);
      const float x = kColourGridSquare * (float(column) - 0.5f);
      const float y = kColourGridSquare * (float(row) - 0.5f);
      EXPECT_EQ(picture.Point(x, y), m018GetPaletteColour(code)) << "code " << code;
      EXPECT_EQ(colourCodeAtGridPoint(x, y), code);
    }
  }
  // On the border between columns 2 and 3, halfway down row 3.
  EXPECT_EQ(picture.Point(kColourGridSquare * 2, kColourGridSquare * 2.5f), 0xFFFFFF);
}

TEST(ColourGrid, PointsOutsideTheGridNameNoCode) {
  // The far edges are exclusive: x 3359 is still column 8, 3360 gives 0.
  struct Case {
    float x, y;
    int16_t code;
  } cases[] = {
      {10, 10, 101},  {4.5f * 420, 2.5f * 420, 305}, {3359, 4199, 1008},
      {3360, 10, 0},  {10, 4200, 0},                 {-1, 10, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(colourCodeAtGridPoint(c.x, c.y), c.code) << c.x << "," << c.y;
}

}  // namespace
