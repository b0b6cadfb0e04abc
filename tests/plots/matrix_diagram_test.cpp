// The virtual scatter plot matrices' geometry and cell painters on a recording picture, and the
// changes the free plot and matrix measure lists make to the array and matrix state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../drawing/recording_picture.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "plots/matrix/free_plots.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/matrix/plot_array_state.h"

namespace {

// Sizes are in twips, and side is the cell size times the number of measures.
struct CellSizeCase {
  int16_t measures;
  float cell;
  float side;
};

TEST(MatrixDiagram, CellSizeFollowsTheBudgetOfTheMeasureCount) {
  // The cases sit at the steps of the budget: 3600 up to 9 measures, 4800 from 10, 6000 from 20.
  // The cell is the budget divided by the count, rounded down to a multiple of 60: 3600 / 8 = 450
  // gives 420, and 8 * 420 = 3360. It never falls below 60, so 500 measures take 30000, far over
  // the budget.
  const CellSizeCase cases[] = {
      {1, 3600, 3600}, {2, 1800, 3600}, {4, 900, 3600},   {8, 420, 3360},   {9, 360, 3240},
      {10, 480, 4800}, {19, 240, 4560}, {20, 300, 6000},  {33, 180, 5940},  {34, 120, 4080},
      {50, 120, 6000}, {51, 60, 3060},  {500, 60, 30000},
  };
  for (const CellSizeCase& c : cases) {
    m008SetMatrixDiagramSize(c.measures);
    EXPECT_EQ(gMatrixDiagramCellSize, c.cell) << c.measures << " measures";
    EXPECT_EQ(gMatrixDiagramSize, c.side) << c.measures << " measures";
  }
}

struct PressCase {
  const char* name;
  float position;
  int16_t cell;
};

TEST(MatrixDiagram, APressBelongsToTheCellBeforeItsGapAndBeyondTheSideToTheLast) {
  // With a side of 3600 and 4 measures a cell is 900 wide, its gap included. 899 is still cell 1
  // and 900 begins cell 2, while positions outside the picture go to the nearest cell.
  const PressCase cases[] = {
      {"first pixel", 0, 1},         {"last twip of cell 1", 899, 1}, {"grid line of 1 and 2", 885, 1},
      {"start of cell 2", 900, 2},   {"last cell", 3599, 4},          {"beyond the side", 3700, 4},
      {"above the picture", -10, 1},
  };
  for (const PressCase& c : cases) EXPECT_EQ(matrixCellOfPress(c.position, 3600, 4), c.cell) << c.name;
}

class MatrixDiagramDrawing : public testing::Test {
protected:
  // The measures and the diagram size are globals that tests here change, so each test starts by
  // setting them again.
  void SetUp() override {
    gMeasureCount = 4;
    gCube.Header.Choices.BaseMeasure = 2;
    gCube.Header.Choices.FixedMeasure = 3;
    gCube.Header.Choices.RunningMeasure = 1;
    m008SetMatrixDiagramSize(4);
  }
  // For cells of 900 the lines lie 15 twips before each next cell: 900 - 15 = 885, then 1785 and
  // 2685. Four cells need three lines each way, the horizontal ones first.
  static std::vector<std::string> grid() {
    return {"Line 0 885 3600 885 c0",    "Line 0 1785 3600 1785 c0", "Line 0 2685 3600 2685 c0",
            "Line 885 0 885 3600 c0",    "Line 1785 0 1785 3600 c0", "Line 2685 0 2685 3600 c0"};
  }
  static std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  }
  RecordingPicture pic;
};

// Boxes are recorded as left, top, right, bottom. A cell n starts at (n - 1) * 900 and is 870
// wide, which leaves 30 twips for the gap. Base 2 gives the yellow band from 900 to 1770 over the
// full width, and fixed measure 3 the red cell from 1800 to 2670.
TEST_F(MatrixDiagramDrawing, BaseVerticalPutsTheBandOnTheBaseRow) {
  m008DrawMatrixDiagram(pic, 1, 1, 1, 0);
  EXPECT_EQ(pic.calls, with({"Cls", "FillColor 65535", "Box 0 900 3600 1770 c65535", "FillColor 255",
                             "Box 1800 900 2670 1770 c255"},
                            grid()));
}

TEST_F(MatrixDiagramDrawing, BaseHorizontalPutsTheBandOnTheBaseColumn) {
  m008DrawMatrixDiagram(pic, 0, 1, 1, 0);
  // Red at row 3 (the fixed measure), column 2 (the base).
  EXPECT_EQ(pic.calls, with({"Cls", "FillColor 65535", "Box 900 0 1770 3600 c65535", "FillColor 255",
                             "Box 900 1800 1770 2670 c255"},
                            grid()));
}

// Fixed and running measure are both 3 here, so red and blue go to the same box and the later one
// is seen. With the band switched off its fill colour is still set, but no box follows.
TEST_F(MatrixDiagramDrawing, RunningCellIsDrawnLastSoASharedCellIsBlue) {
  gCube.Header.Choices.RunningMeasure = 3;
  m008DrawMatrixDiagram(pic, 1, 0, 1, 1);
  EXPECT_EQ(pic.calls, with({"Cls", "FillColor 65535", "FillColor 255", "Box 1800 900 2670 1770 c255",
                             "FillColor 16711680", "Box 1800 900 2670 1770 c16711680"},
                            grid()));
}

// The arguments are row 2, then column 3. The inner box is 30 twips smaller on each side, 1800 +
// 30 = 1830 and 2670 - 30 = 2640, so the first colour remains as the ring.
TEST_F(MatrixDiagramDrawing, DoubleCellIsARingAroundASquare) {
  m008DrawDoubleCell(pic, 2, 3, kMatrixBlue, kMatrixRed);
  EXPECT_EQ(pic.calls, (std::vector<std::string>{"FillColor 16711680", "Box 1800 900 2670 1770 c16711680",
                                                 "FillColor 255", "Box 1830 930 2640 1740 c255"}));
}

TEST_F(MatrixDiagramDrawing, FreePairsTakeTheFirstMeasureAsTheBase) {
  // Equal pairs: the right plot's magenta is drawn over the left's green.
  drawFreeMatrixDiagram(pic, 0, {2, 4, 2, 4});
  // With the base horizontal, pair (2, 4) lies in column 2, row 4. The call below with the base
  // vertical swaps them to column 4, row 2.
  EXPECT_EQ(pic.calls, with({"Cls", "FillColor 65280", "Box 900 2700 1770 3570 c65280", "FillColor 16711935",
                             "Box 900 2700 1770 3570 c16711935"},
                            grid()));
  pic.calls.clear();
  drawFreeMatrixDiagram(pic, 1, {2, 4, 0, 0});  // the right plot has no pair yet
  EXPECT_EQ(pic.calls, with({"Cls", "FillColor 65280", "Box 2700 900 3570 1770 c65280"}, grid()));
}

// The band runs the full 3600 while the mark stops at 3570, because the cell keeps its gap even
// without a neighbour. No grid line is expected, as there is no second cell to part from.
TEST_F(MatrixDiagramDrawing, OneMeasureIsOneCellWithoutGrid) {
  gMeasureCount = 1;
  gCube.Header.Choices.BaseMeasure = gCube.Header.Choices.FixedMeasure = 1;
  m008SetMatrixDiagramSize(1);
  m008DrawMatrixDiagram(pic, 1, 1, 1, 0);
  EXPECT_EQ(pic.calls, (std::vector<std::string>{"Cls", "FillColor 65535", "Box 0 0 3600 3570 c65535",
                                                 "FillColor 255", "Box 0 0 3570 3570 c255"}));
}

// With the running measure unset (0), the scatter matrix's diagram still marks the fixed pair;
// the sunflower matrix's, which asks for both measures, marks neither.
TEST_F(MatrixDiagramDrawing, TheMarksOfAMeasuresDiagramWithOneMeasureUnset) {
  gCube.Header.Choices.RunningMeasure = 0;
  const int16_t measures[] = {2, 3};
  struct Row {
    const char* name;
    bool marksNeedBoth;
    std::vector<std::string> marks;
  };
  // When both marks are needed and one is missing, not even a fill colour is set for them, so the
  // expected list of marks is empty.
  const Row rows[] = {
      {"each for its own measure", false, {"FillColor 255", "Box 1800 900 2670 1770 c255"}},
      {"both or none", true, {}},
  };
  for (const Row& row : rows) {
    pic.calls.clear();
    drawMatrixMeasuresDiagram(pic, true,
                              {.measures = measures, .bandLength = 3600, .marksNeedBoth = row.marksNeedBoth});
    // The band on the base row; pairs (2,2), (2,3) olive on it, (3,2), (3,3) silver.
    const std::vector<std::string> head = {
        "Cls", "FillColor 65535", "Box 0 900 3600 1770 c65535", "FillColor 12632256",
        "FillColor 49344", "Box 900 900 1770 1770 c49344", "FillColor 49344", "Box 1800 900 2670 1770 c49344",
        "FillColor 12632256", "Box 900 1800 1770 2670 c12632256", "FillColor 12632256",
        "Box 1800 1800 2670 2670 c12632256"};
    EXPECT_EQ(pic.calls, with(with(head, row.marks), grid())) << row.name;
  }
}

// ---- Free plots and matrix measures.

void setFreePlots(std::initializer_list<std::pair<int16_t, int16_t>> pairs, int16_t current) {
  // The lists count from 1, so the count goes up before the pair is stored at that number.
  gCube.Header.PlotArray.FreePlotCount = 0;
  for (auto [x, y] : pairs) {
    ++gCube.Header.PlotArray.FreePlotCount;
    gCube.Header.PlotArray.FreePlotXMeasures(gCube.Header.PlotArray.FreePlotCount) = x;
    gCube.Header.PlotArray.FreePlotYMeasures(gCube.Header.PlotArray.FreePlotCount) = y;
  }
  gCube.Header.PlotArray.CurrentFreePlot = current;
}

std::vector<std::pair<int16_t, int16_t>> freePlots() {
  std::vector<std::pair<int16_t, int16_t>> out;
  for (int16_t i = 1; i <= gCube.Header.PlotArray.FreePlotCount; ++i) out.emplace_back(gCube.Header.PlotArray.FreePlotXMeasures(i), gCube.Header.PlotArray.FreePlotYMeasures(i));
  return out;
}

using P = std::pair<int16_t, int16_t>;

TEST(FreePlots, DeleteMovesTheLaterPlotsUpAndKeepsAPlotCurrent) {
  struct Case {
    const char* name;
    int16_t current;
    std::vector<P> after;
    int16_t currentAfter;
  };
  // Deleting plot 3 of 5 moves plots 4 and 5 to 3 and 4, and the current number stays 3. Deleting
  // plot 5 leaves no plot of that number, so the current one drops to 4.
  const Case cases[] = {
      {"middle: the next plot takes its number", 3, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, 3},
      {"last: the new last is current", 5, {{1, 2}, {1, 3}, {2, 3}, {2, 4}}, 4},
      {"first: all move up", 1, {{1, 3}, {2, 3}, {2, 4}, {3, 4}}, 1},
  };
  for (const Case& c : cases) {
    setFreePlots({{1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}}, c.current);
    deleteCurrentFreePlot(gCube.Header.PlotArray);
    EXPECT_EQ(freePlots(), c.after) << c.name;
    EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, c.currentAfter) << c.name;
  }
  // With a single plot, deleting does nothing, so the list is never emptied this way.
  setFreePlots({{1, 2}}, 1);
  deleteCurrentFreePlot(gCube.Header.PlotArray);
  EXPECT_EQ(freePlots(), (std::vector<P>{{1, 2}})) << "the last free plot stays";
}

// Plot 4 is current beforehand, yet the first pair is the one kept, and the current number has to
// go back to 1 with it.
TEST(FreePlots, ClearKeepsTheFirstPlotWithItsPair) {
  setFreePlots({{3, 1}, {1, 3}, {2, 3}, {2, 4}, {3, 4}}, 4);
  clearFreePlots(gCube.Header.PlotArray);
  EXPECT_EQ(freePlots(), (std::vector<P>{{3, 1}}));
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 1);
}

TEST(FreePlots, AddStopsAtThirtySixAndNeedsAWholePair) {
  gMeasureCount = 4;
  // The count is set directly, without filling the 35 pairs, because only the pair added as number
  // 36 is read back.
  gCube.Header.PlotArray.FreePlotCount = 35;
  gPendingFreeXMeasure = 2;
  gPendingFreeYMeasure = 4;
  ASSERT_TRUE(pendingFreePairComplete());
  EXPECT_TRUE(appendPendingFreePlot(gCube.Header.PlotArray));
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, 36);
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 36);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotXMeasures(36), 2);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotYMeasures(36), 4);
  // The pending pair is still complete here, so it is the full list that refuses it.
  EXPECT_FALSE(appendPendingFreePlot(gCube.Header.PlotArray));
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, 36);

  gPendingFreeYMeasure = 0;
  EXPECT_FALSE(pendingFreePairComplete());
  // Measures run from 1 to gMeasureCount, which is 4 here, so 5 is refused just as the unset 0 is.
  gPendingFreeYMeasure = 5;
  EXPECT_FALSE(pendingFreePairComplete()) << "beyond the measures";
}

TEST(MatrixMeasures, TheChosenMeasuresInMeasureOrder) {
  struct Case {
    const char* name;
    std::vector<int16_t> chosen;
    std::vector<int16_t> matrix;
  };
  // A matrix has at least two entries: a single chosen measure is paired with itself, and with no
  // choice measure 1 is used twice.
  const Case cases[] = {
      {"order of measures, not of clicks", {7, 2, 5}, {2, 5, 7}},
      {"one measure: 2 x 2 of itself", {4}, {4, 4}},
      {"none: measure 1 stands in", {}, {1, 1}},
  };
  gMeasureCount = 9;
  for (const Case& c : cases) {
    // The flags must start out clear for each case, or the measure chosen in the case before would
    // still count, most plainly in the last one, which chooses none.
    gMeasureSelectedFlags.ReDim(1, 9);
    for (int16_t m : c.chosen) gMeasureSelectedFlags(m) = 1;
    const ScatterMatrixBlock matrix = matrixMeasuresFromFlags();
    std::vector<int16_t> got;
    for (int16_t i = 1; i <= matrix.MatrixMeasureCount; ++i) got.push_back(matrix.MatrixMeasures(i));
    EXPECT_EQ(got, c.matrix) << c.name;
  }
}

}  // namespace
