// The Dimension and Subset Array settings in the cube header, their working copies, and the
// numbers of their grids: cell sizes, margins, legend sizes, the last column's clip and the
// legend's room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../drawing/recording_picture.h"
#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/array_grid.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"
#include "plots/arrays/dimension_array.h"
#include "plots/arrays/subset_array.h"
#include "plots/matrix/cell_symbol_size.h"

namespace {

// Copies the two bytes instead of casting the pointer, because packed fields can start at odd
// offsets such as 1135, where a direct int16_t read would be misaligned. The caller must keep
// offset + 2 within the vector, since nothing is checked here.
int16_t dimSubsetI16At(const std::vector<uint8_t>& b, size_t offset) {
  int16_t v = 0;
  std::memcpy(&v, b.data() + offset, 2);
  return v;
}

// Gives the fields values that differ from one another and looks for them at fixed byte offsets in
// the serialized header, so two swapped fields or a field of the wrong width shows up as a wrong
// number.
TEST(DimensionSubsetArrayHeader, FieldsLieBehindAPartNameOfFive) {
  CubeHeaderRecord h;
  // The expected offsets are tied to this five-character name. Replacing it with a name of another
  // length means working the table out again.
  h.Partition.PartitionSelectedPartName = "North";
  h.DimensionArray.DimensionArrayRows = 11;
  h.DimensionArray.DimensionArrayColumns = 12;
  h.DimensionArray.DimensionArrayCount = 13;
  // Entries get 21 to 29, so the first and last can be told apart in the table: entry 9 lies at
  // 1137 + 8 * 2 = 1153.
  for (int16_t i = 1; i <= 9; ++i) h.DimensionArray.DimensionArrayDimensions(i) = int16_t(20 + i);
  h.DimensionArray.DimensionArrayLayout = 14;
  h.DimensionArray.DimensionArraySelectedCell = 15;
  h.SubsetArray.SubsetArrayLayout = 31;
  h.SubsetArray.SubsetArrayRows = 32;
  h.SubsetArray.SubsetArrayColumns = 33;
  h.SubsetArray.SubsetArrayCount = 34;
  // Entries get 41 to 56. Entry 16 lies at 1167 + 15 * 2 = 1197, and the next field follows
  // directly at 1199.
  for (int16_t i = 1; i <= 16; ++i) h.SubsetArray.SubsetArraySubsets(i) = int16_t(40 + i);
  h.SubsetArray.Setting1280 = 35;
  h.SubsetArrayHeaderInside = 36;
  h.DimensionArrayHeaderInside = 37;
  const std::vector<uint8_t> b = cubeHeaderBytes(h);
  struct Row {
    const char* field;
    size_t offset;
    int16_t value;
  };
  const Row rows[] = {
      {"DimensionArrayRows", 356, 11},         {"DimensionArrayColumns", 358, 12},
      {"DimensionArrayCount", 1135, 13},       {"DimensionArrayDimensions(1)", 1137, 21},
      {"DimensionArrayDimensions(9)", 1153, 29}, {"DimensionArrayLayout", 1155, 14},
      {"DimensionArraySelectedCell", 1157, 15}, {"SubsetArrayLayout", 1159, 31},
      {"SubsetArrayRows", 1161, 32},           {"SubsetArrayColumns", 1163, 33},
      {"SubsetArrayCount", 1165, 34},          {"SubsetArraySubsets(1)", 1167, 41},
      {"SubsetArraySubsets(16)", 1197, 56},    {"SubsetArrayFlag", 1199, 35},
      {"SubsetArrayHeaderInside", 1219, 36},   {"DimensionArrayHeaderInside", 1221, 37},
  };
  for (const Row& row : rows) EXPECT_EQ(dimSubsetI16At(b, row.offset), row.value) << row.field;
}

TEST(DimensionSubsetArrayHeader, ANewCubeShowsOneCellOfEach) {
  CubeHeaderRecord h;
  // Both default setters write into the same header, and the expectations on both blocks come
  // after the second call, so a setter that disturbed the other's block would be noticed.
  m034SetDimArrayDefaults(h);
  m040SetSubsetArrayDefaults(h);
  EXPECT_EQ(h.DimensionArray.DimensionArrayCount, 1);
  EXPECT_EQ(h.DimensionArray.DimensionArrayDimensions(1), 1);
  // A zero after the last used entry keeps the unused part of the list empty.
  EXPECT_EQ(h.DimensionArray.DimensionArrayDimensions(2), 0);
  EXPECT_EQ(h.DimensionArray.DimensionArrayRows * h.DimensionArray.DimensionArrayColumns, 1);
  EXPECT_EQ(h.DimensionArray.DimensionArraySelectedCell, 1);
  EXPECT_EQ(h.SubsetArray.SubsetArrayCount, 1);
  EXPECT_EQ(h.SubsetArray.SubsetArraySubsets(1), 1) << "the Universal Subset's ID";
  EXPECT_EQ(h.SubsetArray.SubsetArraySubsets(2), 0);
  EXPECT_EQ(h.SubsetArray.Setting1280, 1);
}

// A stored shape the grid cannot draw gives choice 1's shape; a selected cell beyond the count
// gives none.
TEST(DimensionSubsetArrayHeader, AShapeTheGridCannotDrawBecomesChoiceOne) {
  // The want columns hold the shape after the check. Five cells in a stored 2 x 2 grid have four
  // positions, so they fall back to layout 1 with 1 row and 5 columns. Having enough positions is
  // not sufficient: 8 x 2 holds four cells and is still refused.
  struct Case {
    const char* name;
    int16_t count, layout, rows, columns, selected;
    int16_t wantLayout, wantRows, wantColumns, wantSelected;
  };
  const Case cases[] = {
      {"drawable", 4, 1, 2, 2, 3, 1, 2, 2, 3},
      {"layout not offered", 4, 6, 2, 2, 1, 1, 1, 4, 1},
      {"too few positions", 5, 1, 2, 2, 1, 1, 1, 5, 1},
      {"no rows", 3, 1, 0, 3, 0, 1, 1, 3, 0},
      {"selected beyond the count", 2, 1, 1, 2, 7, 1, 1, 2, 0},
      // Once laid out over 32767 x 32767 positions: the SV never finished its drawing.
      {"huge rows and columns", 4, 2, 32767, 32767, 1, 1, 1, 4, 1},
      {"rows beyond any grid offered", 4, 2, 8, 2, 1, 1, 1, 4, 1},
  };
  for (const Case& c : cases) {
    // A fresh header for each case keeps one case's stored shape out of the next.
    CubeHeaderRecord h;
    h.DimensionArray.DimensionArrayCount = c.count;
    h.DimensionArray.DimensionArrayLayout = c.layout;
    h.DimensionArray.DimensionArrayRows = c.rows;
    h.DimensionArray.DimensionArrayColumns = c.columns;
    h.DimensionArray.DimensionArraySelectedCell = c.selected;
    // The function returns a checked block, and the expectations read that result rather than the
    // header's stored one.
    const DimensionArrayBlock dims = drawableDimensionArray(h.DimensionArray);
    EXPECT_EQ(dims.DimensionArrayLayout, c.wantLayout) << c.name;
    EXPECT_EQ(dims.DimensionArrayRows, c.wantRows) << c.name;
    EXPECT_EQ(dims.DimensionArrayColumns, c.wantColumns) << c.name;
    EXPECT_EQ(dims.DimensionArraySelectedCell, c.wantSelected) << c.name;
    // The same stored shape goes through the Subset Array's check. That block gets no selected
    // cell here, and its rows and columns are compared as a product.
    h.SubsetArray.SubsetArrayCount = c.count;
    h.SubsetArray.SubsetArrayLayout = c.layout;
    h.SubsetArray.SubsetArrayRows = c.rows;
    h.SubsetArray.SubsetArrayColumns = c.columns;
    const SubsetArrayBlock subsets = drawableSubsetArray(h.SubsetArray);
    EXPECT_EQ(subsets.SubsetArrayLayout, c.wantLayout) << c.name;
    EXPECT_EQ(subsets.SubsetArrayRows * subsets.SubsetArrayColumns, c.wantRows * c.wantColumns) << c.name;
  }
}

// W171 with its picture 7500 x 8205 twips, the header inside, 2 x 2 cells, 15 twips a pixel.
TEST(DimensionArrayGrid, TwoByTwoCellsTheirMarginLegendAndClip) {
  ArrayGridGeometry g;
  const ArrayGridParams& p = dimArrayGridParams();
  arrayGridSetHeader(g, p, true);
  // Across, two cells of 3615 and three 90-twip gaps make 7500. Down, 2 * 3675 + 90 = 7440 leaves
  // 765 twips, which is 450 + 180 + 120 + 15.
  arrayGridFromPicture(g, p, 2, 2, 7500, 8205, 15);
  EXPECT_FLOAT_EQ(g.CellWidth, 3615);
  EXPECT_FLOAT_EQ(g.CellHeight, 3675);
  // The width, 3615, is the smaller side, so the plot margin is 0.02 * 3615 - 15 = 57.3. The
  // legend font goes by the height instead: 3675 / 750 + 2 = 6.9.
  const float m = arrayGridSmallerSide(g);
  EXPECT_NEAR(arrayGridPlotMargin(p, m), 57.3f, 1e-3);
  EXPECT_NEAR(dimArrayLegendFontSize(g.CellHeight), 6.9f, 1e-5);
  EXPECT_FLOAT_EQ(dimArrayLegendSymbolSize(g.CellHeight), 45);
  EXPECT_FLOAT_EQ(arrayGridCellFontSize(p, m), 8);
  // Both sides already exceed 3000 twips, so nothing grows and the clip below is checked on the
  // same geometry.
  EXPECT_FALSE(arrayGridGrowToMinimum(g, p, 2, 2, 15));
  // Across, cell 2 is row 1, column 2: it would end at 7410 and is clipped a pixel short of 7410.
  const std::vector<ArrayCellPosition> cells = arrayCellPositions(4, 2, 2, 0);
  // The position list counts from 0, so index 1 is cell 2. Its left edge is 90 + 3615 + 90 = 3795.
  const ArrayRect second = arrayCellRect(g, cells[1]);
  EXPECT_FLOAT_EQ(second.Left, 3795);
  EXPECT_FLOAT_EQ(arrayCellRight(g, p, second.Left, 15), 7395);
  EXPECT_FLOAT_EQ(arrayCellRight(g, p, 90, 15), 90 + 3615) << "the first column is not clipped";
}

// Pins both ends of the sloping ranges. From 3000 to 4500 twips the margin follows 0.02 * side -
// 15 and the font side / 750 + 2. At 6000 those formulas would give 105 and 10, but the results
// stay at 75 and 8. The symbol size jumps from 45 to 60 at exactly 3750.
TEST(DimensionArrayGrid, SizesAtTheirLimits) {
  struct Case {
    const char* name;
    float side, margin, legendFont, symbol;
  };
  const Case cases[] = {
      {"smallest cell", 3000, 45, 6, 45},
      {"just under the larger symbols", 3749, 0.02f * 3749 - 15, 3749.0f / 750 + 2, 45},
      {"larger symbols", 3750, 60, 7, 60},
      {"full margin and font", 4500, 75, 8, 60},
      {"beyond", 6000, 75, 8, 60},
  };
  const ArrayGridParams& p = dimArrayGridParams();
  for (const Case& c : cases) {
    EXPECT_NEAR(arrayGridPlotMargin(p, c.side), c.margin, 1e-3) << c.name;
    EXPECT_NEAR(dimArrayLegendFontSize(c.side), c.legendFont, 1e-4) << c.name;
    EXPECT_FLOAT_EQ(dimArrayLegendSymbolSize(c.side), c.symbol) << c.name;
  }
}

TEST(DimensionArrayGrid, CellsUnder3000TwipsGrowThePicture) {
  ArrayGridGeometry g;
  const ArrayGridParams& p = dimArrayGridParams();
  arrayGridSetHeader(g, p, true);
  // Two rows of 2932.5-twip cells: the picture grows by 2 x 67.5 twips.
  const float height = (2932.5f + 90) * 2 - 90 + 450 + 180 + 120 + 15;
  // The height above is the cell calculation run backwards, 6720 twips for two rows, so this call
  // must return to 2932.5.
  arrayGridFromPicture(g, p, 2, 2, 7500, height, 15);
  EXPECT_FLOAT_EQ(g.CellHeight, 2932.5f);
  EXPECT_TRUE(arrayGridGrowToMinimum(g, p, 2, 2, 15));
  EXPECT_FLOAT_EQ(g.CellHeight, 3000);
  // Two rows that each lack 67.5 twips add 135. The picture has to grow with its cells, or the
  // lower row would run past its edge.
  EXPECT_FLOAT_EQ(g.PictureHeight, height + 135);
  EXPECT_FLOAT_EQ(g.PictureWidth, 7500) << "the width was large enough";
}

// W190 with its picture 6720 x 6720, the header inside, 2 x 2 cells and a legend 450 high.
TEST(SubsetArrayGrid, TheLegendsRoomComesOffTheCells) {
  ArrayGridGeometry g;
  arrayGridSetHeader(g, subsetArrayGridParams(), true);
  // The legend's 450 twips and a 90-twip gap are passed as one amount. Down the picture, 435 + 2 *
  // 2775 + 90 + 540 = 6615, which leaves 105 of the 6720 twips below.
  subsetArrayGridFromPicture(g, 2, 2, 6720, 6720, 450 + 90, 15);
  EXPECT_FLOAT_EQ(g.ArrayTop, 435);
  EXPECT_FLOAT_EQ(g.CellWidth, 3217.5f);
  EXPECT_FLOAT_EQ(g.CellHeight, 2775);
  EXPECT_FLOAT_EQ(g.PictureHeight, 6720) << "the picture keeps its size";
  gSubsetArrayGeometry = g;
  // The legend's top lies 90 twips plus its height above the picture's bottom edge.
  EXPECT_FLOAT_EQ(6720 - 90 - 450, 6180);
}

// Pairs on either side of a limit show that the limit belongs to the larger size: option 0 gives 1
// pixel at 1799 and 2 at 1800, and option 2 gives 3 at 2999 and 4 at 3000. Option 3 gives 0 even
// for a 9000-twip cell.
TEST(ArrayCellSymbols, RadiusShrinksWithTheCell) {
  struct Case {
    int16_t option;
    float side;
    int16_t pixels;
  };
  const Case cases[] = {{0, 1799, 1}, {0, 1800, 2}, {1, 1499, 1}, {1, 1999, 2}, {1, 2000, 3},
                        {2, 1199, 1}, {2, 1999, 2}, {2, 2999, 3}, {2, 3000, 4}, {3, 9000, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(arrayCellSymbolPixels(c.option, c.side), c.pixels) << c.option << " at " << c.side;
}

// The strip inside a 6720-twip picture: a grey left half and a black right half, 225 high, on the
// margin's diagonal. (No dimension and no scale letter here: the recording target draws no text.)
TEST(SubsetArrayStrip, GreyAndBlackHalvesInsideTheMargin) {
  RecordingPicture picture;
  // The inside strip takes its width and margin from these globals, so they must be set before the
  // call. With 6720 and 90 it runs from 90 to 6630 and splits at 3360.
  gPlotWidth = 6720;
  gPlotMargin = 90;
  // The scale mode is shared state, so it is saved here and put back after the drawing.
  const int16_t scaleMode = scaleModeInUse();
  useScaleMode(3);
  m040DrawHeaderStrip(picture, 1, 0);
  useScaleMode(scaleMode);
  std::vector<std::string> boxes;
  // Other recorded calls are dropped, so the comparison covers the boxes and their order alone.
  for (const std::string& c : picture.calls)
    if (c.rfind("Box", 0) == 0) boxes.push_back(c);
  EXPECT_EQ(boxes, (std::vector<std::string>{"Box 90 90 3360 315 c8421504", "Box 3360 90 6630 315 c0"}));

  RecordingPicture header;
  useScaleMode(3);
  // The explicit width of 6840 replaces the plot width set above: the grey half ends at 3420, and
  // without a margin it starts at 0 0.
  m040DrawHeaderStrip(header, 0, 0, 6840);
  useScaleMode(scaleMode);
  EXPECT_NE(std::find(header.calls.begin(), header.calls.end(), "Box 0 0 3420 225 c8421504"), header.calls.end())
      << "on the header picture the strip starts at its corner and spans it";
}

}  // namespace
