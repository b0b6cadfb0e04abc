// Cell sizes follow the cell's shorter side, capped for large cells.
#include <gtest/gtest.h>

#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/header_places.h"

// Checks two lookups that drawing code relies on: the sizes derived from a cell's shorter side,
// and the header place stored for each plot window. The sizes come from one call per side length
// and touch no shared data. The header places live in the global cube, so that test fills every
// listed field first, then reads them back, then restores the block.
TEST(CellGeometry, SizesFollowTheShorterSide) {
  // The expected rooms lie on a line through 90 at 1410 and 450 at 6000. A side of 3600 therefore
  // gives 450 - 2400 * 360 / 4590, about 261.8.
  struct Row {
    const char* name;
    float side;
    float room, inset, font;
  } rows[] = {
      {"small cell", 1410, 90, 45, 4},
      {"inset and fonts capped above 3600", 3601, 450 - (6000 - 3601) * 360.0f / 4590, 75, 8},
      {"at 3600 still on the line", 3600, 450 - 2400 * 360.0f / 4590, 75, 8},
      {"room capped above 6000", 6001, 450, 75, 8},
      {"large plot", 12000, 450, 75, 8},
  };
  for (const Row& r : rows) {
    const CellSizes c = cellSizesForShorterSide(r.side);
    EXPECT_NEAR(c.LogLinearRoom, r.room, 0.01) << r.name;
    EXPECT_NEAR(c.DataInset, r.inset, 0.01) << r.name;
    EXPECT_NEAR(c.TitleFontSize, r.font, 0.001) << r.name;
    EXPECT_EQ(c.ScaleFontSize, c.TitleFontSize) << r.name;
  }
  // Below 262.5 twips the linear section has no room left: the log mappings then stay off.
  EXPECT_LE(cellSizesForShorterSide(262).LogLinearRoom, 0);
}

// Each plot window reads its own header place: a place read from a neighbour's field would move
// one plot's header when another SV's option is clicked.
TEST(HeaderPlaces, EachPlotReadsItsOwnField) {
  // The member pointer ties each place to the field it must read, so one loop can write and check
  // them all.
  struct Row {
    const char* name;
    HeaderPlace place;
    int16_t HeaderPlaceBlock::*field;
  } rows[] = {
      {"SingleScatter", HeaderPlace::SingleScatter, &HeaderPlaceBlock::SingleScatterHeaderInside},
      {"DoubleScatter", HeaderPlace::DoubleScatter, &HeaderPlaceBlock::DoubleScatterHeaderInside},
      {"ScatterMatrix", HeaderPlace::ScatterMatrix, &HeaderPlaceBlock::ScatterMatrixHeaderInside},
      {"PlotArray", HeaderPlace::PlotArray, &HeaderPlaceBlock::PlotArrayHeaderInside},
      {"QSeparationArray", HeaderPlace::QSeparationArray, &HeaderPlaceBlock::QSeparationArrayHeaderInside},
      {"QMeasureArray", HeaderPlace::QMeasureArray, &HeaderPlaceBlock::QMeasureArrayHeaderInside},
      {"SingleSunflower", HeaderPlace::SingleSunflower, &HeaderPlaceBlock::SingleSunflowerHeaderInside},
      {"DoubleSunflower", HeaderPlace::DoubleSunflower, &HeaderPlaceBlock::DoubleSunflowerHeaderInside},
      {"SunflowerMatrix", HeaderPlace::SunflowerMatrix, &HeaderPlaceBlock::SunflowerMatrixHeaderInside},
      {"SubsetArray", HeaderPlace::SubsetArray, &HeaderPlaceBlock::SubsetArrayHeaderInside},
      {"DimensionArray", HeaderPlace::DimensionArray, &HeaderPlaceBlock::DimensionArrayHeaderInside},
      {"SeparationArray", HeaderPlace::SeparationArray, &HeaderPlaceBlock::SeparationArrayHeaderInside},
      {"ZSpace", HeaderPlace::ZSpace, &HeaderPlaceBlock::ZSpaceHeaderInside},
      {"ZSliceArray", HeaderPlace::ZSliceArray, &HeaderPlaceBlock::ZSliceArrayHeaderInside},
  };
  const HeaderPlaceBlock saved = gCube.Header.HeaderPlaces;
  // Each field gets its own number, 10 to 23, so a place that reads another row's field shows a
  // different value.
  int16_t value = 10;
  for (const Row& r : rows) gCube.Header.HeaderPlaces.*r.field = value++;
  for (const Row& r : rows) EXPECT_EQ(headerInside(r.place), headerPlaces().*r.field) << r.name;
  // The cube is shared with other tests. The checks above don't stop the test when they fail, so
  // this restore is still reached.
  gCube.Header.HeaderPlaces = saved;
}
