// The Single Scatter Plot's computation: its cell inside the picture, point placement, jitter,
// the separation legend, the point lookup, the rows of the Selected Record window, and the
// drawing operation (empty subsets, the click state across a metafile export).
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <memory>
#include <string>

#include "../drawing/cell_fixture.h"
#include "brushing/separation_show.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/measure_scales.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/point_lookup.h"
#include "plots/scatter/scatter_jitter.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/selected_record_rows.h"
#include "plots/scatter/separation_legend.h"
#include "shell/screen_metrics.h"

namespace {

// Separation settings of dimension 1 ("Group") with `values` of its four values chosen.
void separate(int16_t values, int16_t selected) {
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = 4;
  gCube.ValueLabels.ReDim(1, 4, 1, 1);
  gCube.ValueLabels(1, 1) = "North";
  gCube.ValueLabels(2, 1) = "South";
  gCube.ValueLabels(3, 1) = "East";
  // One character over the 40 that a legend entry may hold, so the legend tests can see this label
  // shortened.
  gCube.ValueLabels(4, 1) = std::string(41, 'W');
  gCube.Separations.ReDim(1, 1);
  SeparationRecord& s = gCube.Separations(1);
  // A count of 0 chooses no value, and the plot is then drawn without separation or legend. With 1
  // to 3 of the four values chosen, the legend gets an extra Others entry.
  s.ValueCount = values;
  s.SelectedSlot = selected;
  for (int32_t i = 1; i <= values; ++i) s.ValueNumbers(i) = i;
  for (int32_t i = 1; i <= 9; ++i) s.ColourCodes(i) = defaultSeparationColourCode(i);
  useSeparationDimension(1);
}

// Sets up a borderless 6720 twip square picture, 448 pixels at 15 twips per pixel, with 400
// records, no separation and the header inside. The drawing code reads its settings from globals,
// so SetUp assigns them again before each test; a test that needs other values changes them before
// it draws.
class ScatterPlot : public testing::Test {
protected:
  void SetUp() override {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    picture = std::make_unique<PictureBox>(&host);
    picture->setBorderStyle(0);
    picture->Move(0, 0, 6720, 6720);
    picture->setBackColor(0xFFFFFF);
    makeCellCube(400, 3);
    separate(0, 1);
    setCurrentSV(SV::SingleScatterPlot);
    gCube.Header.HeaderPlaces.SingleScatterHeaderInside = 1;
    gCube.Header.ActiveSubset = 1;
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.BaseVertical = 0;
    gPlotWidth = 6720;
    gPlotHeight = 6720;
    gCube.Header.SeparationShow.ShowSoloOption = 1;
    gPlotJitterProcedure = nullptr;
  }
  // Has to stay declared before picture: members are destroyed in reverse order, so the picture,
  // which is built on a pointer to host, goes first.
  QWidget host;
  std::unique_ptr<PictureBox> picture;
};

TEST_F(ScatterPlot, HeaderInsideCellGeometryWithoutLegend) {
  picture->Cls();
  m008DrawPlotFrame(*picture, cellCubeInputs());
  EXPECT_EQ(gLegendHeight, 0);
  EXPECT_FLOAT_EQ(gCellFrameLeft, 90);
  // The header inside takes 570 twips: the frame starts at 660 here, against 90 when the header is
  // drawn outside.
  EXPECT_FLOAT_EQ(gCellFrameTop, 660);
  EXPECT_FLOAT_EQ(gCellFrameRight, 6630);
  EXPECT_FLOAT_EQ(gCellFrameBottom, 6630);
  // Inside the white box (285, 855)-(6435, 6435) the data area leaves room for titles and scale
  // labels that grows with the title text height T: with T = 195 (the original's fonts) it is
  // (555, 1027.5)-(6262.5, 6165); Liberation Sans may measure T a pixel lower.
  const float T = gCellTextHeight;
  // T is measured while the frame is drawn, so it can only be read afterwards. The two heights are
  // 13 and 12 pixels of 15 twips. With T = 180 the data area becomes (525, 1005)-(6285, 6195).
  ASSERT_TRUE(T == 195 || T == 180) << T;
  EXPECT_FLOAT_EQ(gDataAreaLeft, 285 + 2 * (T - 60));
  EXPECT_FLOAT_EQ(gDataAreaTop, 855 + 1.5f * T - 120);
  EXPECT_FLOAT_EQ(gDataAreaRight, 6435 - (1.5f * T - 120));
  EXPECT_FLOAT_EQ(gDataAreaBottom, 6435 - 2 * (T - 60));
}

TEST_F(ScatterPlot, HeaderOutsideGivesTheHeaderRoomToTheCell) {
  gCube.Header.HeaderPlaces.SingleScatterHeaderInside = 0;
  int16_t outsideCalls = 0;
  gOutsideHeaderProcedure = [&](int16_t) { ++outsideCalls; };
  m008DrawPlotFrame(*picture, cellCubeInputs());
  // The hook is a global that holds a reference to the local outsideCalls. It must be cleared
  // before the test returns, or a later drawing would write to a dead variable.
  gOutsideHeaderProcedure = nullptr;
  EXPECT_EQ(outsideCalls, 1);
  EXPECT_FLOAT_EQ(gCellFrameTop, 90);
}

TEST_F(ScatterPlot, LegendTakesItsRowsBelowTheCell) {
  separate(3, 2);
  m008DrawPlotFrame(*picture, cellCubeInputs());
  ASSERT_EQ(gLegendEntryCount, 4);  // three values and Others
  EXPECT_EQ(gLegendEntryTexts(4), "Others");
  // The bottom margin of 90 comes off first, then the legend and a second 90 that separates it
  // from the cell.
  EXPECT_FLOAT_EQ(gCellFrameBottom, 6720 - 90 - (gLegendHeight + 90));
  // A click inside entry 2's box, edges included, finds it; just outside finds nothing.
  const float top = gCellFrameBottom + gPlotMargin;
  EXPECT_EQ(m008LegendEntryAt(gLegendEntryLefts(2), top, top), 2);
  EXPECT_EQ(m008LegendEntryAt(gLegendEntryLefts(2) + gLegendEntryWidths(2), top + gLegendRowHeight, top), 2);
  // Entry 1 starts its row, so one twip to its left lies outside every box.
  EXPECT_EQ(m008LegendEntryAt(gLegendEntryLefts(1) - 1, top, top), 0);
}

TEST_F(ScatterPlot, LegendRowsWrapAtTheLimitAndAreCentred) {
  separate(4, 1);
  // Must be set before the legend is built, since the rows wrap at this width less a margin on
  // each side.
  gPlotWidth = 3000;  // narrow: the four entries need more than one row
  // The legend is built directly here, without m008DrawPlotFrame, so the test chooses the font and
  // fetches the separation data itself. Both come before m008BuildLegend, because the entry widths
  // depend on the font and the entries on the chosen values.
  m009SetFontName(*picture, "Arial");
  m009SetFontSize(*picture, 9);
  m009SetFontBold(*picture, true);
  m018GetSeparationData(1);
  m008BuildLegend(*picture, 1, 0);
  ASSERT_EQ(gLegendEntryCount, 4);  // all values chosen: no Others
  EXPECT_EQ(gLegendEntryTexts(4), std::string(37, 'W') + "...");
  const float available = gPlotWidth - 2 * gPlotMargin;
  int rows = 1;
  int first = 1;
  // Runs one step past the last entry so that the final row is also checked for centring. The
  // tests for i <= 4 keep that extra step from reading an entry that does not exist.
  for (int i = 2; i <= 5; ++i) {
    // Entries with the same top share a row, and each starts one margin after the right edge of
    // the one before.
    if (i <= 4 && gLegendEntryTops(i) == gLegendEntryTops(first)) {
      EXPECT_FLOAT_EQ(gLegendEntryLefts(i), gLegendEntryLefts(i - 1) + gLegendEntryWidths(i - 1) + gPlotMargin);
      continue;
    }
    // Row first..i-1 is centred between the margins.
    const float leftRoom = gLegendEntryLefts(first) - gPlotMargin;
    const float rightRoom = gPlotMargin + available - (gLegendEntryLefts(i - 1) + gLegendEntryWidths(i - 1));
    EXPECT_NEAR(leftRoom, rightRoom, 0.01) << "row starting at entry " << first;
    if (i <= 4) {
      EXPECT_FLOAT_EQ(gLegendEntryTops(i), gLegendEntryTops(i - 1) + gLegendRowHeight + 60);
      ++rows;
    }
    first = i;
  }
  EXPECT_GT(rows, 1);
  // The gap of 60 lies only between rows: two rows give two row heights plus 60, with nothing
  // added below the last.
  EXPECT_FLOAT_EQ(gLegendHeight, rows * gLegendRowHeight + (rows - 1) * 60.0f);
}

TEST(ScatterLegendText, FortyCharactersStayWhole) {
  EXPECT_EQ(m008LegendText(std::string(40, 'a')), std::string(40, 'a'));
  EXPECT_EQ(m008LegendText(std::string(41, 'a')), std::string(37, 'a') + "...");
}

TEST(ScatterPlacement, LinearAndReversedAxes) {
  struct Row {
    const char* name;
    int16_t xReversed, yReversed;
    float px, py;
  };
  const Row rows[] = {{"normal", 0, 0, 2000, 4000}, {"both reversed", 1, 1, 4000, 2000},
                      {"x reversed", 1, 0, 4000, 4000}, {"y reversed", 0, 1, 2000, 2000}};
  // The data area is a square from (1000, 1000) to (5000, 5000), with y growing downwards. x = 50
  // is a quarter of the way through 0 to 200, so it lands at 1000 + 1000 = 2000, or at 5000 - 1000
  // = 4000 when reversed. y = 15 is a quarter of the way through 10 to 30, measured up from the
  // bottom: 4000, or 2000 reversed.
  gDataAreaLeft = 1000;
  gDataAreaBottom = 5000;
  gDataAreaWidth = gDataAreaHeight = 4000;
  gDataAreaRight = 5000;
  gDataAreaTop = 1000;
  gLogXLeftRoom = gLogXRightRoom = gLogYBottomRoom = gLogYTopRoom = 0;
  gLogAxesEnabled = 1;
  for (const Row& r : rows) {
    gPlotXReversed = r.xReversed;
    gPlotYReversed = r.yReversed;
    gPlotXMin = 0, gPlotXMax = 200, gPlotYMin = 10, gPlotYMax = 30;
    float px = 0, py = 0;
    // Each axis passes its value, its minimum and its span, not its maximum: y runs from 10 to 30,
    // so the last number is 20.
    m049PlotPositionLog(0, 50, 0, 200, 15, 10, 20, px, py);
    EXPECT_FLOAT_EQ(px, r.px) << r.name;
    EXPECT_FLOAT_EQ(py, r.py) << r.name;
  }
  // The last row leaves y reversed, and these globals outlive the test.
  gPlotXReversed = gPlotYReversed = 0;
}

TEST(ScatterJitter, StaysInsideTheAxisRange) {
  // The random number 0.999 pushes upwards and 0 pushes downwards, so a value already at the end
  // of the axis would leave it; the result is held at the limit instead. In the last case 0.75,
  // halfway between the middle and the top of 0 to 1, moves 100 up by 0.5.
  EXPECT_EQ(m008JitterValue(200, 0.999f, 0, 200, 1), 200);
  EXPECT_EQ(m008JitterValue(0, 0.0f, 0, 200, 1), 0);
  EXPECT_EQ(m008JitterValue(7, 0.9f, 7, 7, 0), 7);  // span 0: unchanged
  EXPECT_FLOAT_EQ(m008JitterValue(100, 0.75f, 0, 200, 1), 100.5f);
}

TEST(ScatterJitter, AxesMoveIndependently) {
  makeCellCube(200, 0);
  // With every point at 100 on both axes, whatever differs from 100 afterwards is the jitter
  // alone.
  for (int32_t i = 1; i <= 200; ++i) gPlotXValues(i) = gPlotYValues(i) = 100;
  gPlotXMin = gPlotYMin = 0;
  gPlotXMax = gPlotYMax = 200;
  gXJitterPointIndexes.ReDim(1, 200);
  gYJitterPointIndexes.ReDim(1, 200);
  gPlotJitterX = gPlotJitterY = 1;
  m008JitterData();
  int32_t sameOffsets = 0;
  for (int32_t i = 1; i <= 200; ++i) {
    EXPECT_LE(std::fabs(gPlotXValues(i) - 100), 1.0f);
    EXPECT_EQ(gJitteredYValues(i), gPlotYValues(i));
    // The index array is looked up by record number and gives back the point's index, the inverse
    // of gPlotRecordNumbers.
    EXPECT_EQ(gXJitterPointIndexes(gPlotRecordNumbers(i)), i);
    sameOffsets += gPlotXValues(i) == gPlotYValues(i);
  }
  // Seeded once per drawing: the two axes do not repeat each other's offsets.
  EXPECT_LT(sameOffsets, 10);
  gPlotJitterX = gPlotJitterY = 0;
}

TEST(ScatterPointLookup, LowestIndexWithinTheRadiusWins) {
  gPlotPointCount = 3;
  gPlotPointXs.ReDim(1, 3);
  gPlotPointYs.ReDim(1, 3);
  gPlotPointXs(1) = 1000, gPlotPointYs(1) = 1000;
  gPlotPointXs(2) = 1020, gPlotPointYs(2) = 1000;
  gPlotPointXs(3) = 1010, gPlotPointYs(3) = 1000;
  gSymbolRadius = 30;
  // The distances are 15, 5 and 5: point 1 wins by its index although it is the farthest.
  EXPECT_EQ(m008FindPointIndex(1015, 1000), 1);   // within reach of all three
  // Points 1 and 3 are 50 and 40 away, so only point 2, at 30, is in reach. One twip further its
  // distance is 31 and nothing is found.
  EXPECT_EQ(m008FindPointIndex(1050, 1000), 2);   // exactly on the radius of point 2
  EXPECT_EQ(m008FindPointIndex(1051, 1000), 0);
  gSymbolRadius = 0;  // Pixel symbols: only the exact position
  EXPECT_EQ(m008FindPointIndex(1010, 1000), 3);
  EXPECT_EQ(m008FindPointIndex(1011, 1000), 0);
  // The arrays still hold a point at exactly this position, so the lookup must go by the count and
  // not by the array size.
  gPlotPointCount = 0;
  EXPECT_EQ(m008FindPointIndex(1000, 1000), 0);
}

TEST(SelectedRecordRows, DimensionsFirstThenMeasures) {
  makeCellCube(3, 0);
  gCube.Header.DimensionCount = 2;
  gCube.DimensionNames.ReDim(1, 2);
  gCube.DimensionNames(1) = "Group";
  gCube.DimensionNames(2) = "Day";
  gCube.DimensionDataTypes.ReDim(1, 2);
  // Type 1 makes the label 20240131 read as a date, shown as 2024-01-31.
  gCube.DimensionDataTypes(2) = 1;
  gCube.ValueLabels.ReDim(1, 2, 1, 2);
  gCube.ValueLabels(1, 1) = "North";
  gCube.ValueLabels(1, 2) = "20240131";
  gCube.RecordValueNumbers.ReDim(1, 3, 1, 2);
  gCube.RecordValueNumbers(1, 1) = 1, gCube.RecordValueNumbers(1, 2) = 1;
  // A value number of 0 stands for a missing value and -1 for an invalid one. Measures mark the
  // same two states with -3.4e38 and 3.4e38.
  gCube.RecordValueNumbers(2, 1) = 0, gCube.RecordValueNumbers(2, 2) = -1;
  gCube.MeasureValues(1, 1) = 1234.5f;
  gCube.MeasureValues(2, 1) = -3.4e38f;
  gCube.MeasureValues(2, 2) = 3.4e38f;
  struct Row {
    const char* name;
    int32_t record;
    size_t row;
    const char *number, *field, *value;
    bool dimension;
  };
  const Row rows[] = {
      {"dimension label", 1, 0, "1", "Group", "North", true},
      {"date dimension dashed", 1, 1, "2", "Day", "2024-01-31", true},
      {"measures numbered from 1", 1, 2, "1", "Weight", "1234.5", false},
      {"missing dimension", 2, 0, "1", "Group", "=missing", true},
      {"invalid dimension", 2, 1, "2", "Day", "=invalid", true},
      {"missing measure", 2, 2, "1", "Weight", "=missing", false},
      {"invalid measure", 2, 3, "2", "Height", "=invalid", false},
  };
  for (const Row& r : rows) {
    const auto got = selectedRecordRows(r.record);
    // Two dimensions and two measures make four rows. The assertion stops the test before got is
    // indexed past its end.
    ASSERT_EQ(got.size(), 4u) << r.name;
    EXPECT_EQ(got[r.row].Number, r.number) << r.name;
    EXPECT_EQ(got[r.row].Name, r.field) << r.name;
    EXPECT_EQ(got[r.row].Value, r.value) << r.name;
    EXPECT_EQ(got[r.row].Dimension, r.dimension) << r.name;
  }
}

TEST_F(ScatterPlot, EmptySubsetClearsThePlotAndRefusesExport) {
  // A full plot is drawn first, so the zeros checked below show that the empty subset cleared it
  // and were not just the starting state.
  ASSERT_TRUE(m008LockedInitForm024(*picture));
  EXPECT_GT(gPlotPointCount, 0);
  EXPECT_EQ(m008Form024ExportRefusal(), "");
  // A rectangle that holds no record.
  gCube.Subsets(2).RegionXLow = 9000;
  gCube.Subsets(2).RegionXHigh = 9001;
  gCube.Header.ActiveSubset = 2;
  EXPECT_FALSE(m008LockedInitForm024(*picture));
  EXPECT_EQ(gPlotPointCount, 0);
  EXPECT_EQ(gSingleScatterDrawnSubset, 0);
  EXPECT_EQ(m008Form024ExportRefusal(), " This subset has NO records");
}

TEST_F(ScatterPlot, MetafileExportKeepsTheScreensClickState) {
  separate(3, 1);
  ASSERT_TRUE(m008LockedInitForm024(*picture));
  // Taken after the screen drawing and before the plot size changes, so it holds the state that
  // clicks on the screen rely on.
  const ScatterClickState screen = captureScatterClickState();
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, 14400, 9000, "");
  // The export is drawn at another size, so any of its positions left in the globals would differ
  // from the screen's.
  gPlotWidth = 14400;
  gPlotHeight = 9000;
  ASSERT_TRUE(m008LockedInitForm024(m));
  m009CloseMetafile(m);
  m009DeleteMetafile(m);
  EXPECT_EQ(gDataAreaLeft, screen.DataLeft);
  EXPECT_EQ(gDataAreaBottom, screen.DataBottom);
  EXPECT_EQ(gLegendEntryLefts(2), screen.LegendLefts(2));
  // The counts must agree before the loop, which uses one count to index both sets of points.
  ASSERT_EQ(gPlotPointCount, screen.PointCount);
  for (int32_t i = 1; i <= gPlotPointCount; ++i) ASSERT_EQ(gPlotPointXs(i), screen.PointXs(i)) << i;
}

TEST_F(ScatterPlot, SoloWithoutSeparationDrawsEveryPoint) {
  // 0 selects solo. With no separation value chosen there is nothing to single out, so no point
  // may be left out.
  gCube.Header.SeparationShow.ShowSoloOption = 0;
  ASSERT_TRUE(m008LockedInitForm024(*picture));
  EXPECT_EQ(separationInUse().ValueCount, 0);
  EXPECT_EQ(showSoloOption(), 0);  // the stored choice is untouched
  int32_t drawn = 0;
  // A point that was not drawn keeps x = 0, so a non-zero x counts as drawn.
  for (int32_t i = 1; i <= gPlotPointCount; ++i) drawn += gPlotPointXs(i) != 0;
  EXPECT_EQ(drawn, gPlotPointCount);
}

}  // namespace
