/*
 * Checks the table of row and column shapes offered for a number of plot cells, from 1 to 36, and
 * that the default grid picks one of them. m040BuildArrayChoices() fills global arrays counted
 * from 1, and m028GridForCellCount() returns a layout that is an index into them, so the two must
 * keep the same order.
 */
#include <gtest/gtest.h>

#include "drawing/grid_shapes.h"
#include "plots/matrix/plot_array_state.h"

namespace {

TEST(ArrayChoices, EveryOfferedShapeHoldsItsCellsFewestRowsFirst) {
  for (int16_t n = 1; n <= 36; ++n) {
    m040BuildArrayChoices(n);
    ASSERT_GE(gArrayChoiceCount, 1) << n;
    ASSERT_LE(gArrayChoiceCount, 6) << n;
    for (int16_t k = 1; k <= gArrayChoiceCount; ++k) {
      EXPECT_GE(gArrayChoiceRows(k) * gArrayChoiceCols(k), n) << n << " choice " << k;
      if (k > 1) {
        EXPECT_GT(gArrayChoiceRows(k), gArrayChoiceRows(k - 1)) << n;
      }
      EXPECT_EQ(gArrayChoiceCaptions(k), std::to_string(gArrayChoiceRows(k)) + " Rows      " +
                                             std::to_string(gArrayChoiceCols(k)) + " Cols");
    }
  }
}

// 0 and 37 lie just outside the range, so the table for 4 must survive both calls, with 2 by 2
// still its second choice.
TEST(ArrayChoices, AnUnofferedCountLeavesTheTableAlone) {
  m040BuildArrayChoices(4);
  m040BuildArrayChoices(0);
  m040BuildArrayChoices(37);
  EXPECT_EQ(gArrayChoiceCount, 4);
  EXPECT_EQ(gArrayChoiceRows(2), 2);
  EXPECT_EQ(gArrayChoiceCols(2), 2);
}

// A default grid's layout choice must name its own rows and columns among the offered shapes.
TEST(ArrayChoices, TheDefaultGridAndTheOfferedShapesAgree) {
  for (int16_t n = 1; n <= 36; ++n) {
    int16_t layout = 0, rows = 0, columns = 0;
    m028GridForCellCount(n, layout, rows, columns);
    m040BuildArrayChoices(n);
    ASSERT_GE(layout, 1) << n;
    ASSERT_LE(layout, gArrayChoiceCount) << n;
    EXPECT_EQ(gArrayChoiceRows(layout), rows) << n;
    EXPECT_EQ(gArrayChoiceCols(layout), columns) << n;
  }
  // Fixed samples catch a change made to both functions alike. Rows and columns differ both ways,
  // 4 by 3 for 10 cells and 4 by 5 for 19, so swapped outputs fail.
  struct Row {
    int16_t cells, layout, rows, columns;
  } rows[] = {{1, 1, 1, 1}, {2, 1, 1, 2}, {4, 2, 2, 2}, {7, 2, 3, 3}, {10, 3, 4, 3},
              {19, 2, 4, 5}, {21, 3, 5, 5}, {25, 2, 5, 5}, {29, 1, 5, 6}, {36, 1, 6, 6}};
  for (const Row& r : rows) {
    int16_t layout = 0, rowCount = 0, columns = 0;
    m028GridForCellCount(r.cells, layout, rowCount, columns);
    EXPECT_EQ(layout, r.layout) << r.cells;
    EXPECT_EQ(rowCount, r.rows) << r.cells;
    EXPECT_EQ(columns, r.columns) << r.cells;
  }
}

}  // namespace
