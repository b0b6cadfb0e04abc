#include "plots/sunflower/ui/sunflower_colour_grid.h"

#include <algorithm>

#include "platform/picture/shape_controls.h"
#include "shell/colour_table.h"

void placeSunflowerGridBox(ShapeControl& box, int16_t code) {
  // Codes are 100 x row + column with column 1..8, so rounding the hundreds gives the row.
  const int row = std::min((code + 50) / 100, int(kColourTableRows));
  const int column = code - 100 * row;
  const int side = int(kColourGridSquare);
  box.Move((column - 1) * side, (row - 1) * side, side, side);
  box.setVisible(true);
}
