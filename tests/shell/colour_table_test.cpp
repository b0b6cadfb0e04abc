/*
 * Checks the palette that m001InitColourTable puts into the global gPaletteColours, first at known
 * cells and then as a whole. Both tests call the function themselves, so either can run alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/colour_table.h"
#include "../support/test_bytes.h"

namespace {

TEST(ColourTable, CellsOfKnownCodes) {
  m001InitColourTable();
  struct CellCase {
    const char* name;
    int32_t row, column, colour;
  };
  // The names join row and column, so 1008 is row 10, column 8. The 807 row writes its value out
  // byte by byte instead of through colourValue.
  const CellCase cases[] = {
      {"101 black", 1, 1, colourValue(0, 0, 0)},
      {"107 white", 1, 7, colourValue(255, 255, 255)},
      {"108 light blue", 1, 8, colourValue(171, 197, 255)},
      {"602 dark red", 6, 2, colourValue(192, 0, 0)},
      {"807 light yellow", 8, 7, 255 + 256 * 255 + 65536 * 192},
      {"403 blue", 4, 3, colourValue(0, 0, 255)},
      {"1008 dark green", 10, 8, colourValue(0, 83, 0)},
  };
  for (const CellCase& c : cases) EXPECT_EQ(gPaletteColours(c.row, c.column), c.colour) << c.name;
}

TEST(ColourTable, EightyCellsWithTheTopByteClear) {
  m001InitColourTable();
  EXPECT_EQ(gPaletteColours.LBound(1), 1);
  EXPECT_EQ(gPaletteColours.UBound(1), 10);
  EXPECT_EQ(gPaletteColours.LBound(2), 1);
  EXPECT_EQ(gPaletteColours.UBound(2), 8);
  std::set<int32_t> distinct;
  for (int32_t r = 1; r <= 10; ++r)
    for (int32_t c = 1; c <= 8; ++c) {
      EXPECT_EQ(gPaletteColours(r, c) & int32_t(0xFF000000), 0);
      distinct.insert(gPaletteColours(r, c));
    }
  // The set drops duplicates, so 80 entries from 10 by 8 cells mean that no two share a colour.
  EXPECT_EQ(distinct.size(), 80u);
}

}  // namespace
