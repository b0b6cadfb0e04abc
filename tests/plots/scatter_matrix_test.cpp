// The scatter plot matrix's rules without a window: the sizes by measure count, the cell under a
// click, the Fixed and Running Plot choices in both orientations, the correlation coefficient
// (Solo, Others, constant measures and the long-run drift), the checked matrix list and W39's
// diagram on a recording picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "../drawing/recording_picture.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/runtime/format.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/matrix/scatter_matrix.h"
#include "subsets/plot_data_arrays.h"

namespace {

struct SizeCase {
  int16_t n;
  float gap, insetPixels, scaleFont;
};

TEST(ScatterMatrix, SizesFollowTheMeasureCount) {
  const SizeCase cases[] = {{1, 120, 4, 8},       {5, 120, 4, 8},      {6, 120, 4, 7.5712f},
                            {7, 90, 3, 7.1426f},  {9, 90, 3, 6.2854f}, {10, 60, 2, 5.8568f},
                            {12, 60, 2, 4.9996f}};
  for (const SizeCase& c : cases) {
    EXPECT_EQ(matrixCellGapFor(c.n), c.gap) << c.n << " measures";
    EXPECT_EQ(matrixCellInsetPixelsFor(c.n), c.insetPixels) << c.n << " measures";
    EXPECT_NEAR(matrixScaleFontSizeFor(c.n), c.scaleFont, 1e-4) << c.n << " measures";
  }
}

// option is the symbol size choice, side the cell's side, and pixels the expected radius before it
// is scaled to twips.
struct RadiusCase {
  const char* name;
  int16_t option;
  float side;
  float pixels;
};

// The limits belong to the larger symbol: a large one has 3 pixels from 1600 on, 2 from 800 to
// 1599 and 1 below, a medium one 2 from 800 on and 1 below. Option 3 gives radius 0. With 15 twips
// to the pixel, 3 pixels are 45.
TEST(ScatterMatrix, SymbolRadiusShrinksWithTheCell) {
  const RadiusCase cases[] = {
      {"small", 0, 3000, 1},          {"medium", 1, 800, 2},         {"medium small cell", 1, 799, 1},
      {"large", 2, 1600, 3},          {"large mid cell", 2, 1599, 2}, {"large mid cell low", 2, 800, 2},
      {"large small cell", 2, 799, 1}, {"pixel", 3, 3000, 0},
  };
  for (const RadiusCase& c : cases)
    EXPECT_EQ(matrixSymbolRadiusFor(c.option, c.side, 15), c.pixels * 15) << c.name;
}

struct NameFontCase {
  float dataWidth;
  float size, indent;
};

// Below the cap the sizes fit (width + 480) / 220: 1000 gives 1480 / 220 = 6.7273 and 500 gives
// 4.4545. 2000 would give 11.27 and is held at 9. The indent moves in whole pixels of 15, from 15
// at 500 to 60 at 1300 and above.
TEST(ScatterMatrix, DiagonalNameFontFollowsTheDataWidth) {
  const NameFontCase cases[] = {
      {1000, 6.7273f, 45}, {2000, 9, 60}, {1300, 8.0909f, 60}, {700, 5.3636f, 30}, {500, 4.4545f, 15}};
  for (const NameFontCase& c : cases) {
    const DiagonalNameFont f = matrixDiagonalNameFont(c.dataWidth);
    EXPECT_NEAR(f.Size, c.size, 1e-4) << c.dataWidth;
    EXPECT_EQ(f.Indent, c.indent) << c.dataWidth;
  }
}

// Lists measures 1 to n in order. The places after n are set to 0, so nothing of an earlier test's
// list is left in them.
void matrixOfMeasures(int16_t n, int16_t cubeMeasures = 12) {
  gCube.Header.MeasureCount = cubeMeasures;
  gCube.Header.ScatterMatrix.MatrixMeasureCount = n;
  for (int16_t k = 1; k <= 12; ++k) gCube.Header.ScatterMatrix.MatrixMeasures(k) = k <= n ? k : 0;
}

struct ClickCase {
  const char* name;
  float x, y;
  bool inside;
  int16_t row, column;
};

// Cells repeat every 2000 + 120, so column 2 begins at 500 + 2120 = 2620 and 2560, in the gap,
// still counts as column 1. The right and bottom edges, 6740 and 6540, belong to the last cell;
// one unit left of or above the block is outside.
TEST(ScatterMatrix, ClickFindsTheCellAndAGapBelongsToTheCellBefore) {
  matrixOfMeasures(3);
  gMatrixTop = 300;
  gMatrixCellHeight = 2000;
  gMatrixCellWidth = 2000;
  gMatrixCellGap = 120;
  gMatrixLeft = 500;
  gMatrixBottom = 300 + 3 * 2000 + 2 * 120;
  gMatrixRight = 500 + 3 * 2000 + 2 * 120;
  const ClickCase cases[] = {
      {"first cell", 600, 400, true, 1, 1},
      {"in the gaps", 2560, 2360, true, 1, 1},
      {"past the gaps", 2620, 2420, true, 2, 2},
      {"next row", 600, 2420, true, 2, 1},
      {"last edge", 6740, 6540, true, 3, 3},
      {"left of the block", 499, 400, false, 0, 0},
      {"above the block", 600, 299, false, 0, 0},
  };
  for (const ClickCase& c : cases) {
    int16_t row = 0, column = 0;
    EXPECT_EQ(matrixCellAt(c.x, c.y, row, column), c.inside) << c.name;
    // Outside the block only the answer counts, so row and column are not compared.
    if (!c.inside) continue;
    EXPECT_EQ(row, c.row) << c.name;
    EXPECT_EQ(column, c.column) << c.name;
  }
}

// running, base, fixed and baseVerticalAfter are the choices expected after the click; for a
// refused click they are the ones from before it.
struct RunningCase {
  const char* name;
  int16_t baseVertical;
  int16_t column, row;  // the click
  bool accepted;
  int16_t running, base, fixed, baseVerticalAfter;
};

// List 1..4; red cell at (column 1, row 2): base 1 and fixed 2 when horizontal, base 2 and fixed
// 1 when vertical.
TEST(ScatterMatrix, RunningPlotClicksInBothOrientations) {
  // A click is taken only in the row or column of the red cell, because the running plot must
  // share the base measure with the fixed one. Along the base only the running measure changes.
  // Across it the other measure of the red cell becomes the base: with base 1 horizontal and fixed
  // 2, a click at column 3, row 2 gives base 2, fixed 1, running 3 and a vertical base.
  const RunningCase cases[] = {
      {"along a horizontal base", 0, 1, 3, true, 3, 1, 2, 0},
      {"the red cell itself", 0, 1, 2, true, 2, 1, 2, 0},
      {"across a horizontal base", 0, 3, 2, true, 3, 2, 1, 1},
      {"elsewhere, horizontal", 0, 3, 3, false, 4, 1, 2, 0},
      {"along a vertical base", 1, 3, 2, true, 3, 2, 1, 1},
      {"across a vertical base", 1, 1, 4, true, 4, 1, 2, 0},
      {"elsewhere, vertical", 1, 3, 3, false, 4, 2, 1, 1},
  };
  for (const RunningCase& c : cases) {
    matrixOfMeasures(4);
    gCube.Header.Choices.BaseVertical = c.baseVertical;
    gCube.Header.Choices.BaseMeasure = c.baseVertical == 0 ? 1 : 2;
    gCube.Header.Choices.FixedMeasure = c.baseVertical == 0 ? 2 : 1;
    // Differs from what most accepted clicks set, and is the value a refused click must leave
    // standing.
    gCube.Header.Choices.RunningMeasure = 4;
    m011FindRedBoxCell();
    // The cases are written for a red cell at this place, so with another start the test ends
    // here.
    ASSERT_EQ(gMatrixRedRow, 2) << c.name;
    ASSERT_EQ(gMatrixRedColumn, 1) << c.name;
    EXPECT_EQ(matrixRunningPlotClick(c.row, c.column), c.accepted) << c.name;
    EXPECT_EQ(measureChoices().RunningMeasure, c.running) << c.name;
    EXPECT_EQ(measureChoices().BaseMeasure, c.base) << c.name;
    EXPECT_EQ(measureChoices().FixedMeasure, c.fixed) << c.name;
    EXPECT_EQ(measureChoices().BaseVertical, c.baseVerticalAfter) << c.name;
    if (!c.accepted) continue;
    // The running cell is the clicked one, the red cell stays where it was.
    m011FindBlueBoxCell();
    m011FindRedBoxCell();
    EXPECT_EQ(gMatrixBlueRow, c.row) << c.name;
    EXPECT_EQ(gMatrixBlueColumn, c.column) << c.name;
    EXPECT_EQ(gMatrixRedRow, 2) << c.name;
    EXPECT_EQ(gMatrixRedColumn, 1) << c.name;
  }
}

// base and fixed are places in the matrix list, not measure numbers.
struct FixedCase {
  const char* name;
  int16_t baseVertical;
  int16_t column, row;
  int16_t base, fixed;
};

// With a horizontal base the column gives the base and the row the fixed measure; with a vertical
// base it is the other way round. A click on the diagonal is taken too and makes both the same
// measure.
TEST(ScatterMatrix, FixedPlotClicksInBothOrientations) {
  const FixedCase cases[] = {
      {"horizontal base", 0, 2, 4, 2, 4}, {"vertical base", 1, 2, 4, 4, 2}, {"diagonal", 0, 3, 3, 3, 3}};
  for (const FixedCase& c : cases) {
    matrixOfMeasures(4);
    gCube.Header.ScatterMatrix.MatrixMeasures(2) = 7;  // a list that is not 1..n: the cell names list entries
    gCube.Header.Choices.BaseVertical = c.baseVertical;
    matrixFixedPlotClick(c.row, c.column);
    // The second place of the list holds measure 7, so an expected 2 has to be read as 7.
    const int16_t base = c.base == 2 ? 7 : c.base;
    const int16_t fixed = c.fixed == 2 ? 7 : c.fixed;
    EXPECT_EQ(measureChoices().BaseMeasure, base) << c.name;
    EXPECT_EQ(measureChoices().FixedMeasure, fixed) << c.name;
    EXPECT_EQ(gMatrixRedRow, c.row) << c.name;
    EXPECT_EQ(gMatrixRedColumn, c.column) << c.name;
    // The click has already set the red cell. Finding it again from the new base and fixed
    // measures must lead to the same place.
    m011FindRedBoxCell();
    EXPECT_EQ(gMatrixRedRow, c.row) << c.name;
    EXPECT_EQ(gMatrixRedColumn, c.column) << c.name;
  }
}

// Measure 9 is not in the list 1 to 3, so neither cell can be found and row and column read 0.
// Without a red cell there is no row or column a running click could follow, and even a click on
// an existing cell is refused.
TEST(ScatterMatrix, ABaseOutsideTheListShowsNoFrame) {
  matrixOfMeasures(3);
  gCube.Header.Choices.BaseVertical = 0;
  gCube.Header.Choices.BaseMeasure = 9;
  gCube.Header.Choices.FixedMeasure = 1;
  gCube.Header.Choices.RunningMeasure = 2;
  m011FindRedBoxCell();
  m011FindBlueBoxCell();
  EXPECT_EQ(gMatrixRedRow, 0);
  EXPECT_EQ(gMatrixBlueColumn, 0);
  EXPECT_FALSE(matrixRunningPlotClick(1, 1));
}

struct ListCase {
  const char* name;
  int16_t count;
  std::vector<int16_t> entries;
  int16_t cubeMeasures;
  std::vector<int16_t> kept;
};

// Entries outside 1 to M are dropped and the others move up in their order, so 0, 2, 9, -1 in a
// cube of five measures leaves just 2. The count is held to the twelve places of the list. If
// nothing is left, the first three measures are taken, or fewer in a smaller cube: 1, 2 for two
// measures and 1 for one.
TEST(ScatterMatrix, TheMatrixListFromTheCubeIsChecked) {
  const ListCase cases[] = {
      {"valid", 2, {3, 1}, 5, {3, 1}},
      {"entries outside the cube", 4, {0, 2, 9, -1}, 5, {2}},
      {"count above 12", 30, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"nothing usable", 2, {7, 8}, 2, {1, 2}},
      {"empty", 0, {}, 6, {1, 2, 3}},
      {"negative count", -3, {}, 1, {1}},
  };
  for (const ListCase& c : cases) {
    gCube.Header.MeasureCount = c.cubeMeasures;
    // Clears the entries of the case before, which a count larger than the given list would
    // otherwise bring back.
    gCube.Header.ScatterMatrix.MatrixMeasures.fill(0);
    for (size_t k = 0; k < c.entries.size(); ++k) gCube.Header.ScatterMatrix.MatrixMeasures(int16_t(k + 1)) = c.entries[k];
    gCube.Header.ScatterMatrix.MatrixMeasureCount = c.count;
    m011CheckMatrixMeasures();
    std::vector<int16_t> kept;
    for (int16_t k = 1; k <= gCube.Header.ScatterMatrix.MatrixMeasureCount; ++k) kept.push_back(gCube.Header.ScatterMatrix.MatrixMeasures(k));
    EXPECT_EQ(kept, c.kept) << c.name;
  }
}

// Points (x, y) with their records' separation slots.
void cellPoints(const std::vector<float>& xs, const std::vector<float>& ys, const std::vector<int16_t>& slots) {
  const int32_t n = int32_t(xs.size());
  gPlotPointCount = n;
  // The arrays keep at least one element so that the bounds stay valid without points;
  // gPlotPointCount still says 0.
  gPlotXValues.ReDim(1, std::max(n, 1));
  gPlotYValues.ReDim(1, std::max(n, 1));
  gPlotRecordNumbers.ReDim(1, std::max(n, 1));
  gRecordSeparationSlots.ReDim(1, std::max(n, 1));
  for (int32_t p = 1; p <= n; ++p) {
    gPlotXValues(p) = xs[size_t(p - 1)];
    gPlotYValues(p) = ys[size_t(p - 1)];
    // Point p is record p here, so slots listed by point are also right when looked up by record
    // number.
    gPlotRecordNumbers(p) = p;
    gRecordSeparationSlots(p) = slots.empty() ? int16_t(0) : slots[size_t(p - 1)];
  }
}

// Slots count from 1 for the separated values, and 0 means Others. Others is selected with the
// number after the last value, as in the case with one separated value and 2 selected.
struct CoefficientCase {
  const char* name;
  std::vector<float> xs, ys;
  std::vector<int16_t> slots;
  int16_t separated, selected, solo;  // solo: Show Solo (0 = Yes)
  std::string printed;
};

// For the four points the deviations give 5.5 / sqrt(5 * 8.75) = 0.832. One point, no point or a
// constant measure leaves a spread of 0 to divide by, and the result is then 0. Solo narrows the
// points only while values are separated: in its first case slot 1 keeps (1, 1), (2, 2), (3, 3)
// and gives 1, whereas the points 9 and 0 would spoil the line.
TEST(ScatterMatrix, CorrelationCoefficientOfTheCountedPoints) {
  const CoefficientCase cases[] = {
      {"four points", {1, 2, 3, 4}, {1, 3, 2, 5}, {}, 0, 1, 1, "0.832"},
      {"one point", {5}, {7}, {}, 0, 1, 1, "0.000"},
      {"no point", {}, {}, {}, 0, 1, 1, "0.000"},
      {"constant measure", {1, 2, 3}, {4, 4, 4}, {}, 0, 1, 1, "0.000"},
      {"falling", {1, 2, 3}, {3, 2, 1}, {}, 0, 1, 1, "-1.000"},
      {"all shown, slots ignored", {1, 2, 3, 4}, {1, 3, 2, 5}, {1, 2, 1, 0}, 2, 1, 1, "0.832"},
      {"Solo counts the selected value", {1, 2, 3, 4, 5}, {1, 2, 3, 9, 0}, {1, 1, 1, 2, 0}, 2, 1, 0, "1.000"},
      {"Solo with Others selected counts the Others", {1, 2, 3, 4, 5, 6}, {9, 9, 9, 3, 2, 1}, {1, 1, 1, 0, 0, 0}, 1, 2, 0,
       "-1.000"},
      {"Solo without separation counts all", {1, 2, 3, 4}, {1, 3, 2, 5}, {}, 0, 1, 0, "0.832"},
  };
  // Values are separated only along a dimension.
  const int16_t dimensions = gCube.Header.DimensionCount;
  gCube.Header.DimensionCount = 1;
  for (const CoefficientCase& c : cases) {
    cellPoints(c.xs, c.ys, c.slots);
    useSeparatedValueCount(c.separated);
    useSelectedSeparationSlot(c.selected);
    gCube.Header.SeparationShow.ShowSoloOption = c.solo;
    // No coefficient can be 99, so a call that leaves r untouched fails the comparison.
    float r = 99;
    m011ComputeCorCoef(r);
    EXPECT_EQ(vbFormat(r, "0.000"), c.printed) << c.name;
  }
  // The choices are global, so they are put back for the tests that follow.
  gCube.Header.SeparationShow.ShowSoloOption = 1;
  useSeparatedValueCount(0);
  gCube.Header.DimensionCount = dimensions;
}

// Three million stored points of a true coefficient of 0.706: single-precision running sums
// drift to about 0.708 here (0.716 at ten million).
TEST(ScatterMatrix, CorrelationCoefficientDoesNotDriftOverMillionsOfPoints) {
  const int32_t n = 3000000;
  gPlotPointCount = n;
  gPlotXValues.ReDim(1, n);
  gPlotYValues.ReDim(1, n);
  for (int32_t i = 0; i < n; ++i) {
    // The offset of 1000 makes the sums hard to hold: three million squares of about 1e6 add up to
    // some 3e12, where neighbouring Singles are 262144 apart, a quarter of one term.
    const double x = 1000 + (i % 997) * 0.01;
    // y adds a second spread of nearly the same size as that of x, which puts the coefficient near
    // sqrt(1 / 2). The product reaches about 2.4e10, too large for 32 bits, hence the LL.
    const double y = x + ((7919LL * i) % 1000) * 0.01;
    gPlotXValues(i + 1) = float(x);
    gPlotYValues(i + 1) = float(y);
  }
  // Only the coordinates are filled in this test, not the record numbers or slots, so separation
  // is off and all points count.
  useSeparatedValueCount(0);
  gCube.Header.SeparationShow.ShowSoloOption = 1;
  float r = 0;
  m011ComputeCorCoef(r);
  EXPECT_EQ(vbFormat(r, "0.000"), "0.706");
  // Later tests should not find three million points still counted.
  gPlotPointCount = 0;
}

// Point 3 is the middle of the range 0 to 10 and lands at 100 + 5 / 10 * 1000 = 600 in both
// directions. Point 2 is the maximum: it stands at the right and, since y grows downwards, at the
// top. With both axes reversed it moves to the opposite corner, 100, 1100.
TEST(ScatterMatrix, CellPointPositionIsLinearAndMirrorsAReversedAxis) {
  cellPoints({0, 10, 5}, {0, 10, 5}, {});
  gPlotXMin = gPlotYMin = 0;
  gPlotXMax = gPlotYMax = 10;
  gPlotXSpan = gPlotYSpan = 10;
  gMatrixDataWidth = gMatrixDataHeight = 1000;
  float x = 0, y = 0;
  gPlotXReversed = gPlotYReversed = 0;
  m008ComputeCellPointPosition(3, 100, 1100, 1100, 100, x, y);
  EXPECT_EQ(x, 600);
  EXPECT_EQ(y, 600);
  m008ComputeCellPointPosition(2, 100, 1100, 1100, 100, x, y);
  EXPECT_EQ(x, 1100);
  EXPECT_EQ(y, 100);
  gPlotXReversed = gPlotYReversed = 1;
  m008ComputeCellPointPosition(2, 100, 1100, 1100, 100, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 1100);
  // Without a span (a constant measure) the points stand in the middle, reversed or not.
  gPlotXSpan = gPlotYSpan = 0;
  // Point 2 is still 10 from the minimum here, so dividing by the span of 0 would give no usable
  // position.
  m008ComputeCellPointPosition(2, 100, 1100, 1100, 100, x, y);
  EXPECT_EQ(x, 600);
  EXPECT_EQ(y, 600);
  gPlotXReversed = gPlotYReversed = 0;
}

TEST(ScatterMatrix, W39DiagramMarksBandPairsAndTheTwoCells) {
  // 12 measures, list 1, 2, 5, base 1 horizontal, fixed 2, running 5.
  gCube.Header.MeasureCount = 12;
  gCube.Header.ScatterMatrix.MatrixMeasureCount = 3;
  gCube.Header.ScatterMatrix.MatrixMeasures.fill(0);
  gCube.Header.ScatterMatrix.MatrixMeasures(1) = 1;
  gCube.Header.ScatterMatrix.MatrixMeasures(2) = 2;
  gCube.Header.ScatterMatrix.MatrixMeasures(3) = 5;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 5;
  // Sets the cell size and the side that the boxes and lines below are measured in: a box covers
  // 330 of its 360 and the first grid line runs at 345.
  m008SetMatrixDiagramSize(12);
  EXPECT_EQ(gMatrixDiagramCellSize, 360);
  EXPECT_EQ(gMatrixDiagramSize, 4320);
  RecordingPicture pic;
  m011DrawMatrixDiagram(pic, 0);
  const std::vector<std::string>& calls = pic.calls;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "Cls");
  // Gives the place of a call in the recording, or the number of calls if it is not there.
  auto indexOf = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  const auto band = indexOf("Box 0 0 330 4320 c65535");
  const auto olive = indexOf("Box 0 360 330 690 c49344");        // pair (row 2, column 1) on the band
  const auto silver = indexOf("Box 1440 360 1770 690 c12632256");  // pair (row 2, column 5)
  const auto red = indexOf("Box 0 360 330 690 c255");              // fixed (row 2, column 1)
  const auto blue = indexOf("Box 0 1440 330 1770 c16711680");      // running (row 5, column 1)
  const auto grid = indexOf("Line 0 345 4320 345 c0");
  const std::ptrdiff_t size = std::ssize(calls);
  // A missing call has the index size, so this must hold before the comparisons of order mean
  // anything.
  for (auto at : {band, olive, silver, red, blue, grid}) EXPECT_LT(at, size);
  // Later calls paint over earlier ones. Red and blue fall on cells already marked olive, so they
  // have to come after them, and the grid goes on top of everything compared here.
  EXPECT_LT(band, olive);
  EXPECT_LT(olive, red);
  EXPECT_LT(silver, red);
  EXPECT_LT(red, blue);
  EXPECT_LT(blue, grid);
  // Nine pairs: three olive on the band, six silver.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& s) { return s.ends_with(" c49344"); }), 3);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& s) { return s.ends_with(" c12632256"); }),
            6);

  // Fixed equal to running: one double cell, blue outside, red inside.
  gCube.Header.Choices.RunningMeasure = 2;
  RecordingPicture same;
  m011DrawMatrixDiagram(same, 0);
  const auto outer = std::find(same.calls.begin(), same.calls.end(), "Box 0 360 330 690 c16711680");
  const auto inner = std::find(same.calls.begin(), same.calls.end(), "Box 30 390 300 660 c255");
  EXPECT_NE(outer, same.calls.end());
  EXPECT_NE(inner, same.calls.end());
  EXPECT_LT(outer, inner);

  // Base vertical: the band is the base row and the marks are transposed.
  gCube.Header.Choices.RunningMeasure = 5;
  // Transposing swaps the x and y of a box: the fixed cell moves from 0 360 330 690 to 360 0 690
  // 330.
  RecordingPicture turned;
  m011DrawMatrixDiagram(turned, 1);
  EXPECT_NE(std::find(turned.calls.begin(), turned.calls.end(), "Box 0 0 4320 330 c65535"), turned.calls.end());
  EXPECT_NE(std::find(turned.calls.begin(), turned.calls.end(), "Box 360 0 690 330 c255"), turned.calls.end());
  EXPECT_NE(std::find(turned.calls.begin(), turned.calls.end(), "Box 1440 0 1770 330 c16711680"), turned.calls.end());
}

// The side is the count times the cell size, 7 * 480 = 3360 and 12 * 360 = 4320, so the diagram is
// not of one fixed size.
TEST(ScatterMatrix, W39CellSizeForSevenAndTwelveMeasures) {
  m008SetMatrixDiagramSize(7);
  EXPECT_EQ(gMatrixDiagramCellSize, 480);
  EXPECT_EQ(gMatrixDiagramSize, 3360);
  m008SetMatrixDiagramSize(12);
  EXPECT_EQ(gMatrixDiagramCellSize, 360);
  EXPECT_EQ(gMatrixDiagramSize, 4320);
}

}  // namespace
