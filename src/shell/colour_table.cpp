/*
 * Unpacks a constant list of RGB triples into the global colour table, draws that table as a grid
 * of squares, and turns a point on the grid back into a colour code. m001InitColourTable has to
 * run before the grid is drawn, because drawing reads gPaletteColours and not the constants.
 * Drawing and hit testing share kColourGridSquare and the row and column order, so both must
 * change together.
 */
#include "shell/colour_table.h"

#include "platform/gdi/core/drawing_target.h"

VbArray2<int32_t> gPaletteColours;

namespace {

struct Rgb {
  uint8_t red, green, blue;
};

// Row 1: black, five greys, white, a light blue; the other rows group hues (cyans, blues,
// violets, pinks, reds and oranges, browns and yellows, golds, greens).
constexpr Rgb kColours[kColourTableRows][kColourTableColumns] = {
    {{0, 0, 0}, {96, 96, 96}, {150, 150, 150}, {180, 180, 180}, {205, 205, 205}, {230, 230, 230},
     {255, 255, 255}, {171, 197, 255}},
    {{0, 255, 255}, {204, 255, 255}, {153, 255, 255}, {72, 209, 204}, {62, 172, 181},
     {52, 152, 202}, {29, 111, 117}, {55, 121, 153}},
    {{0, 138, 255}, {61, 98, 208}, {100, 149, 237}, {153, 153, 255}, {126, 125, 160},
     {117, 134, 190}, {153, 153, 204}, {95, 109, 154}},
    {{51, 62, 99}, {0, 0, 142}, {0, 0, 255}, {114, 33, 188}, {148, 0, 211}, {172, 77, 166},
     {218, 107, 212}, {101, 46, 46}},
    {{199, 21, 133}, {146, 62, 112}, {106, 37, 102}, {255, 0, 148}, {255, 0, 211},
     {255, 174, 185}, {255, 204, 255}, {248, 109, 104}},
    {{255, 0, 0}, {192, 0, 0}, {136, 18, 13}, {204, 102, 102}, {204, 204, 153}, {255, 204, 153},
     {255, 128, 0}, {255, 153, 51}},
    {{248, 137, 117}, {204, 153, 153}, {103, 67, 0}, {142, 107, 35}, {178, 143, 86},
     {176, 155, 125}, {255, 255, 102}, {255, 255, 0}},
    {{254, 197, 68}, {189, 167, 107}, {229, 199, 117}, {218, 165, 32}, {204, 204, 0},
     {255, 255, 153}, {255, 255, 192}, {204, 255, 0}},
    {{0, 255, 0}, {153, 255, 0}, {46, 155, 28}, {159, 211, 0}, {75, 211, 0}, {204, 255, 102},
     {153, 204, 102}, {107, 142, 35}},
    {{153, 204, 153}, {204, 255, 204}, {152, 255, 152}, {0, 255, 159}, {41, 171, 151},
     {43, 167, 112}, {27, 134, 86}, {0, 83, 0}},
};

}  // namespace

void m001InitColourTable() {
  gPaletteColours.ReDim(1, kColourTableRows, 1, kColourTableColumns);
  for (int32_t row = 1; row <= kColourTableRows; ++row) {
    for (int32_t column = 1; column <= kColourTableColumns; ++column) {
      const Rgb& c = kColours[row - 1][column - 1];
      // Red lies in the lowest byte. Row 1, column 8 is {171, 197, 255}: 171 + 50432 + 16711680 =
      // 16762283.
      gPaletteColours(row, column) = int32_t(c.red) + 256 * int32_t(c.green) + 65536 * int32_t(c.blue);
    }
  }
}

void m001DrawColourGrid(PictureTarget& picture) {
  picture.Cls();
  // The squares are filled boxes, whatever fill the picture had before.
  picture.setFillStyle(0);
  for (int16_t row = 1; row <= kColourTableRows; ++row) {
    for (int16_t column = 1; column <= kColourTableColumns; ++column) {
      // The square of code 100 x row + column.
      picture.setFillColor(gPaletteColours.at(row, column));
      // Row 2, column 3 spans x 840 to 1260 and y 420 to 840.
      picture.LineBox(kColourGridSquare * float(column - 1), kColourGridSquare * float(row - 1),
                      kColourGridSquare * float(column), kColourGridSquare * float(row), 0xFFFFFF);
    }
  }
}

// The point (900, 430) lies in column 3 and row 2 and gives 203. A left or top edge belongs to its
// square: x = 420 is already column 2.
int16_t colourCodeAtGridPoint(float x, float y) {
  // Tested before the casts, which truncate towards zero: x = -100 would otherwise land in column
  // 1.
  if (x < 0 || y < 0) return 0;
  const int row = static_cast<int>(y / kColourGridSquare) + 1;
  const int column = static_cast<int>(x / kColourGridSquare) + 1;
  if (row > kColourTableRows || column > kColourTableColumns) return 0;
  return static_cast<int16_t>(100 * row + column);
}
