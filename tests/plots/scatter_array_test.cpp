// The Scatter Plot Array's grid, numbering, hit test, free-array add and the checked load of its
// header fields, on hand-set globals (no cube file).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../drawing/recording_picture.h"
#include "cube/cube_header_record.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/array_grid.h"
#include "plots/matrix-plot/scatter_array_drawing.h"
#include "plots/matrix/array_matrix_diagram.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/matrix/plot_array_state.h"
#include "shell/screen_metrics.h"

namespace {

// Lays out rows x columns and numbers `count` cells as the drawing does, without drawing.
void layOutScatterArray(int16_t count, int16_t rows, int16_t columns, int16_t order, float width = 7320,
                        float height = 6720) {
  gTwipsPerPixel = 15;
  ArrayGridGeometry& g = gPlotArrayGeometry;
  arrayGridSetHeader(g, plotArrayGridParams(), false);
  // With no legend room the cells share the whole picture.
  g.LegendRoom = 0;
  // Growing is allowed, as on screen, but the default 7320 x 6720 is large enough for the 2 x 2
  // and 3 x 3 grids used here.
  plotArrayGridFor(g, rows, columns, width, height, true);
  gPlotArrayGridRows = rows;
  gPlotArrayGridColumns = columns;
  gPlotArrayOrderDrawn = order;
  // A position that gets no cell must read 0 here; the numbering test compares with that.
  gPlotArrayCellNumbers.ReDim(1, rows, 1, columns);
  const std::vector<ArrayCellPosition> cells = arrayCellPositions(count, rows, columns, order);
  gPlotArrayCellCount = int16_t(cells.size());
  // Cell numbers start at 1, the vector at 0. Lefts and tops are stored by cell number and the
  // numbers by grid position, so each can be reached from the other.
  for (size_t i = 0; i < cells.size(); ++i) {
    const ArrayRect r = arrayCellRect(g, cells[i]);
    gPlotArrayCellLefts(int16_t(i + 1)) = r.Left;
    gPlotArrayCellTops(int16_t(i + 1)) = r.Top;
    gPlotArrayCellNumbers(cells[i].Row, cells[i].Column) = int16_t(i + 1);
  }
}

// A cell is (7320 - 15 - 3 * 90) / 2 = 3517.5 wide and (6720 - 15 - 3 * 90) / 2 = 3217.5 high,
// with 90 for the margins and the gap and one pixel of 15 to spare. The second column then starts
// at 90 + 3517.5 + 90 = 3697.5 and the second row at 90 + 3217.5 + 90 = 3397.5. The order only
// decides which of the two places cell 2 takes.
TEST(ScatterArray, ThreeCellsInTwoByTwoAcrossAndDown) {
  struct Case {
    const char* name;
    int16_t order;
    float cell2Left, cell2Top, cell3Left, cell3Top;
  } cases[] = {{"across", 0, 3697.5f, 90, 90, 3397.5f}, {"down", 1, 90, 3397.5f, 3697.5f, 90}};
  for (const Case& c : cases) {
    layOutScatterArray(3, 2, 2, c.order);
    const ArrayGridGeometry& g = gPlotArrayGeometry;
    EXPECT_FLOAT_EQ(g.CellWidth, 3517.5f) << c.name;
    EXPECT_FLOAT_EQ(g.CellHeight, 3217.5f) << c.name;
    EXPECT_FLOAT_EQ(arrayGridPlotMargin(plotArrayGridParams(), arrayGridSmallerSide(g)), 75) << c.name;
    EXPECT_FLOAT_EQ(gPlotArrayCellLefts(1), 90) << c.name;
    EXPECT_FLOAT_EQ(gPlotArrayCellTops(1), 90) << c.name;
    EXPECT_FLOAT_EQ(gPlotArrayCellLefts(2), c.cell2Left) << c.name;
    EXPECT_FLOAT_EQ(gPlotArrayCellTops(2), c.cell2Top) << c.name;
    EXPECT_FLOAT_EQ(gPlotArrayCellLefts(3), c.cell3Left) << c.name;
    EXPECT_FLOAT_EQ(gPlotArrayCellTops(3), c.cell3Top) << c.name;
  }
}

// Six columns in 7320 leave (7320 - 15 - 7 * 90) / 6 = 1112.5 for a cell. On screen the cells are
// brought up to 1200 and the picture to 6 * 1200 + 7 * 90 + 15 = 7845; a metafile keeps its size
// and takes the small cells. The plot margin goes by the smaller side of a cell: 30 at 1200,
// 20.625 at 1012.5, and 75 at 6577.5 as at 3217.5 in the test above.
TEST(ScatterArray, GeometryGrowsOnScreenButNotInAMetafile) {
  struct Case {
    const char* name;
    int16_t rows, columns;
    float width, height;
    bool mayGrow;
    float cellWidth, cellHeight, pictureWidth, pictureHeight, margin;
  } cases[] = {
      {"6x6 on screen grows", 6, 6, 7320, 6720, true, 1200, 1200, 7845, 7845, 30},
      {"6x6 in a metafile keeps small cells", 6, 6, 7320, 6720, false, 1112.5f, 1012.5f, 7320, 6720, 20.625f},
      {"2x2 in a larger metafile", 2, 2, 14640, 13440, false, 7177.5f, 6577.5f, 14640, 13440, 75},
  };
  for (const Case& c : cases) {
    gTwipsPerPixel = 15;
    ArrayGridGeometry g;
    arrayGridSetHeader(g, plotArrayGridParams(), false);
    const bool grew = plotArrayGridFor(g, c.rows, c.columns, c.width, c.height, c.mayGrow);
    // The result tells whether the picture grew, so it is false for a metafile even when its cells
    // are small.
    EXPECT_EQ(grew, c.mayGrow && c.pictureWidth != c.width) << c.name;
    EXPECT_FLOAT_EQ(g.CellWidth, c.cellWidth) << c.name;
    EXPECT_FLOAT_EQ(g.CellHeight, c.cellHeight) << c.name;
    EXPECT_FLOAT_EQ(g.PictureWidth, c.pictureWidth) << c.name;
    EXPECT_FLOAT_EQ(g.PictureHeight, c.pictureHeight) << c.name;
    EXPECT_FLOAT_EQ(arrayGridPlotMargin(plotArrayGridParams(), arrayGridSmallerSide(g)), c.margin) << c.name;
  }
}

// Seven cells in three rows are spread 3 + 2 + 2, not 3 + 3 + 1, so the empty places stand at the
// ends of the last two rows. Numbered down, the same holds for the columns.
TEST(ScatterArray, SevenCellsNumberedAcrossAndDown) {
  struct Case {
    const char* name;
    int16_t order;
    int16_t numbers[3][3];  // by row, 0 = empty
  } cases[] = {{"across", 0, {{1, 2, 3}, {4, 5, 0}, {6, 7, 0}}}, {"down", 1, {{1, 4, 7}, {2, 5, 0}, {3, 6, 0}}}};
  for (const Case& c : cases) {
    layOutScatterArray(7, 3, 3, c.order);
    for (int16_t r = 1; r <= 3; ++r)
      for (int16_t col = 1; col <= 3; ++col)
        EXPECT_EQ(gPlotArrayCellNumbers(r, col), c.numbers[r - 1][col - 1]) << c.name << " " << r << "," << col;
    // The selected free cell is found where it was drawn.
    for (int16_t k = 1; k <= 7; ++k) {
      gCube.Header.PlotArray.CurrentFreePlot = k;
      m028LocateSelectedCell();
      EXPECT_EQ(gPlotArrayCellNumbers(gPlotArraySelectedRow, gPlotArraySelectedColumn), k) << c.name << " " << k;
    }
    // Cell 8 does not exist, and a search that finds nothing must leave the selection alone. It is
    // set to 2, 2 first so that a change would show.
    gPlotArraySelectedRow = 2;
    gPlotArraySelectedColumn = 2;
    gCube.Header.PlotArray.CurrentFreePlot = 8;
    m028LocateSelectedCell();
    EXPECT_EQ(gPlotArraySelectedRow, 2) << c.name;
    EXPECT_EQ(gPlotArraySelectedColumn, 2) << c.name;
  }
}

// Edges belong to the cell, so 90 and 90 + w both hit cell 1, while 45 further on is the middle of
// the 90 wide gap. The fourth place of the grid has no cell and answers 0 just as a gap does.
TEST(ScatterArray, ClicksHitCellsWithTheirEdgesButNotGapsOrEmptyPlaces) {
  layOutScatterArray(3, 2, 2, 0);
  const float w = gPlotArrayGeometry.CellWidth, h = gPlotArrayGeometry.CellHeight;
  struct Case {
    const char* name;
    float x, y;
    int16_t cell;
  } cases[] = {
      {"inside cell 1", 500, 500, 1},
      {"left top corner of cell 1", 90, 90, 1},
      {"right edge of cell 1", 90 + w, 500, 1},
      {"bottom edge of cell 1", 500, 90 + h, 1},
      {"gap between cells 1 and 2", 90 + w + 45, 500, 0},
      {"gap below cell 1", 500, 90 + h + 45, 0},
      {"outer margin", 45, 45, 0},
      {"cell 3", 500, 3397.5f + 10, 3},
      {"empty position", 3697.5f + 10, 3397.5f + 10, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(plotArrayHitCell(c.x, c.y), c.cell) << c.name;
  // The same point lies inside cell 1, so the 0 below can only come from forgetting the cells.
  plotArrayForgetCells();
  EXPECT_EQ(plotArrayHitCell(500, 500), 0) << "a forgotten picture";
}

// Nine plots fill the 3 x 3 grid, so the tenth needs a fourth row and moves the layout from 2 to
// 3. The new free plot takes the base measure as x and measure 4, the one of based cell 3, as y,
// and becomes the current plot.
TEST(ScatterArray, ABasedCellJoinsTheFreeArrayUpToThirtySix) {
  gMeasureCount = 5;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.PlotArray.PlotArrayMeasures(3) = 4;
  gCube.Header.PlotArray.FreePlotCount = 9;
  gCube.Header.PlotArray.FreeArrayLayout = 2;
  gCube.Header.PlotArray.FreeArrayRows = 3;
  gCube.Header.PlotArray.FreeArrayColumns = 3;
  gCube.Header.PlotArray.CurrentFreePlot = 2;
  ASSERT_TRUE(plotArrayAddBasedCellToFree(gCube.Header.PlotArray, 3));
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, 10);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotXMeasures(10), 1);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotYMeasures(10), 4);
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 10);
  EXPECT_EQ(gCube.Header.PlotArray.FreeArrayRows, 4);
  EXPECT_EQ(gCube.Header.PlotArray.FreeArrayColumns, 3);
  EXPECT_EQ(gCube.Header.PlotArray.FreeArrayLayout, 3);
  const std::string text = plotArrayAddedText(true);
  // Only the last 17 characters are compared, the length of the expected ending.
  EXPECT_EQ(text.substr(text.size() - 17), "as cell number 10") << text;

  gCube.Header.PlotArray.FreePlotCount = 36;
  // The last place holds 2 beforehand, so that writing measure 4 over it would show.
  gCube.Header.PlotArray.FreePlotYMeasures(36) = 2;
  EXPECT_FALSE(plotArrayAddBasedCellToFree(gCube.Header.PlotArray, 3));
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, 36);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotYMeasures(36), 2);
  EXPECT_EQ(plotArrayAddedText(false), " The selected plot was NOT added to the Free Mode Array since the maximum "
                                       "of 36 cells has been reached");
}

// A bad field is replaced and the rest kept. Counts are held to 0 to 36 and measures to 1 to M, so
// 99 becomes 5. A selected cell outside the count goes back to 1 and not to the last cell, so 9 of
// 3 becomes 1. A grid without rows or with too few places is laid out anew: seven cells stored as
// 2 x 2 get 3 x 3.
TEST(ScatterArray, StoredFieldsAreCheckedOnLoad) {
  struct Case {
    const char* name;
    int16_t count, rows, columns, selected, measure, freeCount, current;
    int16_t wantCount, wantRows, wantColumns, wantSelected, wantMeasure, wantFreeCount, wantCurrent;
  } cases[] = {
      {"sound fields stay", 3, 2, 2, 2, 4, 2, 2, 3, 2, 2, 2, 4, 2, 2},
      {"selected cell 0", 3, 2, 2, 0, 4, 2, 0, 3, 2, 2, 1, 4, 2, 1},
      {"selected beyond the count", 3, 2, 2, 9, 4, 2, 5, 3, 2, 2, 1, 4, 2, 1},
      {"count above 36", 40, 6, 6, 1, 4, 50, 1, 36, 6, 6, 1, 4, 36, 1},
      {"grid too small for the count", 7, 2, 2, 1, 4, 2, 1, 7, 3, 3, 1, 4, 2, 1},
      {"grid of no rows", 3, 0, 2, 1, 4, 2, 1, 3, 2, 2, 1, 4, 2, 1},
      {"measure beyond M", 3, 2, 2, 1, 99, 2, 1, 3, 2, 2, 1, 5, 2, 1},
      {"measure 0", 3, 2, 2, 1, 0, 2, 1, 3, 2, 2, 1, 1, 2, 1},
      {"negative counts", -4, 2, 2, 1, 4, -1, 1, 0, 2, 2, 1, 4, 0, 1},
  };
  gMeasureCount = 5;
  for (const Case& c : cases) {
    CubeHeaderRecord h;
    h.PlotArray.PlotArrayLayout = 2;
    h.PlotArray.PlotArrayRows = c.rows;
    h.PlotArray.PlotArrayColumns = c.columns;
    h.PlotArray.PlotArrayMeasureCount = c.count;
    // The other entries are valid measures, so only the first one is under test.
    h.PlotArray.PlotArrayMeasures.fill(2);
    h.PlotArray.PlotArrayMeasures(1) = c.measure;
    h.PlotArray.PlotArraySelectedCell = c.selected;
    h.PlotArray.FreeArrayLayout = 1;
    // 1 x 2 has room for two free plots. The case with 50, cut to 36, therefore needs a larger
    // grid, which the last check in the loop asks for.
    h.PlotArray.FreeArrayRows = 1;
    h.PlotArray.FreeArrayColumns = 2;
    h.PlotArray.FreePlotCount = c.freeCount;
    h.PlotArray.FreePlotXMeasures.fill(1);
    h.PlotArray.FreePlotYMeasures.fill(3);
    h.PlotArray.FreePlotYMeasures(1) = c.measure;
    h.PlotArray.CurrentFreePlot = c.current;
    const PlotArrayBlock got = checkedPlotArray(h.PlotArray, gMeasureCount);
    EXPECT_EQ(got.PlotArrayMeasureCount, c.wantCount) << c.name;
    EXPECT_EQ(got.PlotArrayRows, c.wantRows) << c.name;
    EXPECT_EQ(got.PlotArrayColumns, c.wantColumns) << c.name;
    EXPECT_EQ(got.PlotArraySelectedCell, c.wantSelected) << c.name;
    // With a count of 0 no entry is in use, so the measure is not compared.
    if (c.wantCount >= 1) {
      EXPECT_EQ(got.PlotArrayMeasures(1), c.wantMeasure) << c.name;
    }
    EXPECT_EQ(got.FreePlotCount, c.wantFreeCount) << c.name;
    EXPECT_EQ(got.CurrentFreePlot, c.wantCurrent) << c.name;
    if (c.wantFreeCount >= 1) {
      EXPECT_EQ(got.FreePlotYMeasures(1), c.wantMeasure) << c.name;
    }
    EXPECT_GE(got.FreeArrayRows * got.FreeArrayColumns, got.FreePlotCount) << c.name;
  }
}

// 36 cells of 120 make a side of 4320.
TEST(ScatterArray, DiagramCellSizeForThirtySixMeasures) {
  m008SetMatrixDiagramSize(36);
  EXPECT_FLOAT_EQ(gMatrixDiagramCellSize, 120);
  EXPECT_FLOAT_EQ(gMatrixDiagramSize, 4320);
}

// Four measures give cells of 900 in a side of 3600. A box fills 870 of its cell and the grid line
// runs at 885, in the middle of the 30 left over; the third cell is thus 1800 to 2670 with its
// line at 2685.
TEST(ScatterArray, BasedAndFreeDiagramsMarkTheArraysPairs) {
  gMeasureCount = 4;
  m008SetMatrixDiagramSize(4);
  const std::vector<std::string> grid = {"Line 0 885 3600 885 c0",    "Line 0 1785 3600 1785 c0",
                                         "Line 0 2685 3600 2685 c0",  "Line 885 0 885 3600 c0",
                                         "Line 1785 0 1785 3600 c0",  "Line 2685 0 2685 3600 c0"};
  // Puts the grid after the given calls, because the lines are expected last, over the fills. The
  // list is taken by value, so each expectation starts from its own copy.
  auto with = [&](std::vector<std::string> head) {
    head.insert(head.end(), grid.begin(), grid.end());
    return head;
  };
  gCube.Header.Choices.BaseMeasure = 2;
  gCube.Header.PlotArray.PlotArrayMeasureCount = 2;
  gCube.Header.PlotArray.PlotArrayMeasures(1) = 3;
  gCube.Header.PlotArray.PlotArrayMeasures(2) = 4;
  // The fixed plot comes from the selected cell, here cell 1 with measure 3. The running plot
  // comes from the choices, here measure 4.
  gCube.Header.PlotArray.PlotArraySelectedCell = 1;
  // The block is handed over after each change and before the based diagram is drawn; the free
  // diagram further down is drawn without this call.
  holdPlotArray(gCube.Header.PlotArray);
  gCube.Header.Choices.RunningMeasure = 4;
  int16_t horizontal = 0;
  RecordingPicture pic;
  m028DrawBasedMatrixDiagram(pic, horizontal);
  // The base column, olive cells at rows 3 and 4, red fixed (row 3), blue running (row 4).
  EXPECT_EQ(pic.calls, with({"Cls", "FillColor 65535", "Box 900 0 1770 3600 c65535", "FillColor 49344",
                             "Box 900 1800 1770 2670 c49344", "FillColor 49344", "Box 900 2700 1770 3570 c49344",
                             "FillColor 255", "Box 900 1800 1770 2670 c255", "FillColor 16711680",
                             "Box 900 2700 1770 3570 c16711680"}));

  // The fixed plot is the running plot: one cell drawn double; a stored selected cell of 0 reads
  // as cell 1 instead of outside the list.
  gCube.Header.Choices.RunningMeasure = 3;
  gCube.Header.PlotArray.PlotArraySelectedCell = 0;
  holdPlotArray(gCube.Header.PlotArray);
  // The recorder keeps adding calls, so those of the first drawing must go before the next
  // comparison.
  pic.calls.clear();
  // A vertical base turns the diagram: the band is now row 2, and x and y of the marks change
  // places. In the doubled cell the blue box lies 30 further in on each side, 1830 to 2640 inside
  // 1800 to 2670, so the red one stays visible as a frame.
  int16_t vertical = 1;
  m028DrawBasedMatrixDiagram(pic, vertical);
  EXPECT_EQ(pic.calls, with({"Cls", "FillColor 65535", "Box 0 900 3600 1770 c65535", "FillColor 49344",
                             "Box 1800 900 2670 1770 c49344", "FillColor 49344", "Box 2700 900 3570 1770 c49344",
                             "FillColor 255", "Box 1800 900 2670 1770 c255", "FillColor 16711680",
                             "Box 1830 930 2640 1740 c16711680"}));

  // A free plot stands at column x and row y, so the pair 4, 3 starts at 2700, 1800. The current
  // plot is drawn a second time over its first box, in another colour.
  gCube.Header.PlotArray.FreePlotCount = 2;
  gCube.Header.PlotArray.FreePlotXMeasures(1) = 1;
  gCube.Header.PlotArray.FreePlotYMeasures(1) = 2;
  gCube.Header.PlotArray.FreePlotXMeasures(2) = 4;
  gCube.Header.PlotArray.FreePlotYMeasures(2) = 3;
  gCube.Header.PlotArray.CurrentFreePlot = 2;
  pic.calls.clear();
  m028DrawFreeMatrixDiagram(pic, horizontal);
  EXPECT_EQ(pic.calls, with({"Cls", "FillColor 8454016", "Box 0 900 870 1770 c8454016", "FillColor 8454016",
                             "Box 2700 1800 3570 2670 c8454016", "FillColor 16744703",
                             "Box 2700 1800 3570 2670 c16744703"}));
}

}  // namespace
