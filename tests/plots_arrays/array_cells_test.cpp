// What the cells of the Dimension, Separation and Subset Arrays share: the measures a cell plots
// and the point radius that lasts for one drawing.
#include <gtest/gtest.h>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/arrays/array_cells.h"
#include "subsets/plot_data_arrays.h"

namespace {

class ArrayCells : public testing::Test {
protected:
  void SetUp() override {
    saved = gCube.MeasureReversed;
    gCube.MeasureReversed.ReDim(1, 3);
    gCube.MeasureReversed(1) = 0;
    gCube.MeasureReversed(2) = 1;  // only the fixed measure runs reversed
    gCube.MeasureReversed(3) = 0;
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
  }
  void TearDown() override {
    gCube.MeasureReversed = saved;
    gCube.Header.Choices.BaseVertical = 0;
  }
  VbArray<int16_t> saved;
};

TEST_F(ArrayCells, TheBaseIsAcrossUnlessItIsVertical) {
  struct Row {
    const char* name;
    int16_t baseVertical;
    int16_t x, y, xReversed, yReversed;
  };
  const Row rows[] = {
      {"base across", 0, 1, 2, 0, 1},
      {"base vertical", 1, 2, 1, 1, 0},
  };
  for (const Row& row : rows) {
    gCube.Header.Choices.BaseVertical = row.baseVertical;
    gPlotXReversed = gPlotYReversed = -1;
    const PlotMeasures measures = arrayCellPlotMeasures();
    EXPECT_EQ(measures.x, row.x) << row.name;
    EXPECT_EQ(measures.y, row.y) << row.name;
    EXPECT_EQ(gPlotXReversed, row.xReversed) << row.name;
    EXPECT_EQ(gPlotYReversed, row.yReversed) << row.name;
  }
}

TEST_F(ArrayCells, TheCellsPointRadiusLastsForOneDrawing) {
  gArrayCellSymbolRadius = -1;
  {
    const ArrayCellSymbolRadius symbols(3000);
    EXPECT_GE(gArrayCellSymbolRadius, 0);
  }
  EXPECT_EQ(gArrayCellSymbolRadius, -1);
}

}  // namespace
