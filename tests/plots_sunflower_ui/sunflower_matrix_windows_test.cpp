// The Sunflower Plot Matrix's windows on a small cube in memory: W82 drawn and snapped, its
// frames after clicks and W86's Switch, a metafile export that leaves the window alone, W86's
// diagram and size, W81's selection and Plot, and an empty subset.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "../drawing/cell_fixture.h"
#include "../drawing/emf_records.h"
#include "../drawing/recording_picture.h"
#include "cube/cube_loading.h"
#include "cube/measure_choices.h"
#include "drawing/metafile_export.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/gdi/core/device_context.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "plots/sunflower/ui/form081_measures.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "plots/sunflower/ui/form086_virtual_plot_matrix.h"
#include "plots/sunflower/ui/form095_sv_manager.h"
#include "plots/sunflower/ui/sunflower_sv_windows.h"
#include "shell/number_formatting.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "workspaces/current_sv.h"
#include "sunflower_export.h"
#include "../support/list_clicks.h"

namespace {

// The cell cube with `measures` measures: measures past 2 repeat measure 1 shifted.
void widenCellCube(int16_t measures) {
  // Both counts are raised before the arrays, which are then brought to the same number of
  // measures one by one.
  gCube.Header.MeasureCount = measures;
  gCube.Header.OriginalMeasureCount = measures;
  // Keeps the entries of measures 1 and 2 and gives those from 3 on one common value. Every array
  // indexed by measure has to grow, or a loop up to MeasureCount would run past its end.
  auto widen = [measures](auto& a, auto value) {
    a.ReDimPreserve(1, measures);
    for (int16_t m = 3; m <= measures; ++m) a(m) = value;
  };
  widen(gCube.MeasureUnits, std::string(""));
  widen(gCube.MeasureJitter, int16_t(0));
  widen(gCube.MeasureDataTypes, int16_t(0));
  widen(gCube.MeasureScaleSpecs, std::string("0"));
  widen(gCube.MeasureFirstDates, std::string(""));
  // The added measures get the range 1000 to 5000, which is also the range of measure 1 that they
  // are copied from.
  widen(gCube.MeasureMinimums, 1000.0f);
  widen(gCube.MeasureMaximums, 5000.0f);
  widen(gCube.MeasureReversed, int16_t(0));
  widen(gCube.MeasureRangeReduced, int16_t(0));
  widen(gCube.MeasureReducedMinimums, 0.0f);
  widen(gCube.MeasureReducedMaximums, 0.0f);
  widen(gCube.MeasureNames, std::string(""));
  // ReDim without Preserve: the descriptions of the first two measures are emptied as well.
  gCube.MeasureDescriptions.ReDim(1, measures);
  for (int16_t m = 3; m <= measures; ++m) gCube.MeasureNames(m) = "M" + std::to_string(m);
  const int32_t n = recordCount();
  // The values are copied first because ReDim drops the old contents. Measure 5 of a record then
  // becomes its measure 1 plus 5, while measures 1 and 2 come back unchanged.
  VbArray2<float> values = gCube.MeasureValues;
  gCube.MeasureValues.ReDim(1, n, 1, measures);
  for (int32_t r = 1; r <= n; ++r)
    for (int16_t m = 1; m <= measures; ++m) gCube.MeasureValues(r, m) = m <= 2 ? values(r, m) : values(r, 1) + float(m);
}

// The cube has eight measures, of which the matrix shows 1, 2 and 3, with base 1, fixed 2 and
// running 3. Tests change the header and then call drawMatrix, which reads it.
class SunflowerMatrixWindows : public testing::Test {
protected:
  void SetUp() override {
    gTwipsPerPixel = 15.0f;
    makeCellCube(400, 3);
    widenCellCube(8);
    setSunflowerHeaderDefaults(gCube.Header);
    gCube.Separations.ReDim(1, 1);
    useSeparationDimension(1);
    gCube.Header.ActiveSubset = 1;
    gCube.Header.HeaderPlaces.SunflowerMatrixHeaderInside = 0;
    gCube.Header.Sunflower.SunflowerMatrixMeasureCount = 3;
    // The list has six places; those past the measure count are 0.
    for (int16_t i = 1; i <= 6; ++i) gCube.Header.Sunflower.SunflowerMatrixMeasures(i) = i <= 3 ? i : 0;
    gCube.Header.Sunflower.SunflowerBinSizeOption = 5;
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.RunningMeasure = 3;
    gCube.Header.Choices.BaseVertical = 0;
    gCube.Header.BrushSubset = 0;
    gCubeFilePath = "/nonexistent/InMemory.cub";  // nothing is written
    setCurrentSV(SV::SunflowerPlotMatrix);
    installSunflowerSVWindows();
  }
  void TearDown() override {
    // The windows are unloaded before the next test builds its cube, so none of them carries its
    // state over.
    for (int n : {81, 82, 86, 95})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    FormRegistry::collectGarbage();
    gCubeFilePath.clear();
  }
  // The size is set first, then snapped to whole bins by the resize, and only then is the matrix
  // drawn into it. The window comes from the registry, so a second call in one test uses the
  // window that is already there.
  static Form082& drawMatrix(int width = 9000, int height = 9500) {
    Form082& w = form<Form082>();
    w.Move(60, 348, width, height);
    m020ResizeForm082();
    m020InitForm082();
    return w;
  }
};

TEST_F(SunflowerMatrixWindows, W82DrawsTheMatrixWithItsFrames) {
  Form082& w = drawMatrix();
  EXPECT_EQ(gSunflowerMatrixDrawnCount, 3);
  // A cell spans one bin width less than its number of columns, at 360 twips a bin: 11 columns
  // would give 3600.
  EXPECT_FLOAT_EQ(gSunflowerCellPlotWidth, float(gBinColumns - 1) * 360);
  // Three cells side by side, plus 240 twips that do not grow with the cells.
  EXPECT_FLOAT_EQ(gSunflowerMatrixWidth, 3 * gSunflowerCellWidth + 240);
  // The legend covers the highest degree of any cell.
  EXPECT_GT(gSunflowerMatrixMaxDegree, 0);
  EXPECT_EQ(gSunflowerMaxDegree, gSunflowerMatrixMaxDegree);
  // Base 1 horizontal, fixed 2: red at row 2, column 1; running 3: blue at row 3, column 1.
  EXPECT_EQ(gRedBoxRow, 2);
  EXPECT_EQ(gRedBoxColumn, 1);
  EXPECT_TRUE(w.RedBox->Visible());
  EXPECT_TRUE(w.BlueBox->Visible());
  // A frame starts 45 twips, three pixels, outside the corner of its cell's plot.
  EXPECT_EQ(w.RedBox->Left(), int(std::lround(gSunflowerCellPlotLefts(2, 1) - 45)));
  EXPECT_EQ(w.BlueBox->Top(), int(std::lround(gSunflowerCellPlotTops(3, 1) - 45)));
  EXPECT_TRUE(w.Pic2->Visible());
  EXPECT_TRUE(w.Pic1->image().save(QDir::temp().filePath("morvane_w82.png")));
}

// The lookup of a colour code clamps a code outside 101..1008 in the variable it is given; a
// drawing must hand it copies, or a damaged code would be rewritten by the next store of the header.
TEST_F(SunflowerMatrixWindows, ADrawingLeavesTheStoredSettingsAsTheyAre) {
  // A reference to the header's own block, so the four codes below damage what a store would
  // write: 50 and 90 lie under the range, 1200 and 2000 over it.
  SunflowerBlock& stored = gCube.Header.Sunflower;
  stored.SunflowerBackColour = 50;
  stored.SunflowerEdgeColour = 1200;
  stored.SunflowerLevel2BinColour = 90;
  stored.SunflowerBoundaryColour = 2000;
  // A copy taken after the damage; the comparison asks for the damaged codes back, not for valid
  // ones.
  const SunflowerBlock before = stored;
  drawMatrix();
  // Without a drawn matrix no colour need have been looked up, and the comparison would prove
  // nothing.
  ASSERT_EQ(gSunflowerMatrixDrawnCount, 3);
  EXPECT_EQ(sunflowerSettings(), before);
}

struct Form082SizeCase {
  const char* name;
  int width, height;
  int16_t headerInside;
};

TEST_F(SunflowerMatrixWindows, W82SnapsToWholeBinsAtLeastTheMinimum) {
  // Two cases ask for less than the minimum size, with and without the header inside the plot,
  // since the header's place changes the room left; the third is far wider than it is high.
  const Form082SizeCase cases[] = {
      {"small, header outside", 4000, 4000, 0},
      {"small, header inside", 4000, 4000, 1},
      {"wide", 12000, 5000, 0},
  };
  for (const Form082SizeCase& c : cases) {
    gCube.Header.HeaderPlaces.SunflowerMatrixHeaderInside = c.headerInside;
    Form082& w = drawMatrix(c.width, c.height);
    // One pixel, 15 twips, is allowed for rounding to whole pixels.
    EXPECT_GE(w.Width(), int(kForm082MinWidth) - 15) << c.name;
    EXPECT_GE(w.Height(), int(kForm082MinHeight) - 15) << c.name;
    EXPECT_FLOAT_EQ(gSunflowerCellPlotHeight, float(gBinRows - 1) * gHexagonHeight) << c.name;
    EXPECT_NEAR(w.Pic1->ScaleWidth(), gPlotWidth, 15) << c.name;
    // Pic2 carries the header when it stands outside the plot, so it is hidden when the header is
    // inside.
    EXPECT_EQ(w.Pic2->Visible(), c.headerInside == 0) << c.name;
  }
}

// Left press on a cell, right press on it: fixed = running puts the blue frame 45 twips inside
// the red one; Switch twice gives base, fixed and both frames back.
TEST_F(SunflowerMatrixWindows, ClicksAndSwitchMoveTheFrames) {
  Form082& w = drawMatrix();
  // W86 is opened after the matrix is drawn, because its Switch button and its status bar are used
  // below.
  m020InitForm086();
  // A point 100 twips inside the cell at row 3, column 2. A left press there makes 2 the base and
  // 3 the fixed measure; a right press sets the running measure from the row.
  const float x = gSunflowerCellPlotLefts(3, 2) + 100, y = gSunflowerCellPlotTops(3, 2) + 100;
  w.Pic1_MouseDown(1, 0, x, y);
  EXPECT_EQ(measureChoices().BaseMeasure, 2);
  EXPECT_EQ(measureChoices().FixedMeasure, 3);
  // The choice has to be in the cube's header as well as in the choices in use.
  EXPECT_EQ(gCube.Header.Choices.FixedMeasure, 3);
  w.Pic1_MouseDown(2, 0, x, y);
  EXPECT_EQ(measureChoices().RunningMeasure, 3);
  EXPECT_EQ(w.BlueBox->Left(), w.RedBox->Left() + 45);
  // 45 twips less on either side makes the blue frame 90 narrower.
  EXPECT_EQ(w.BlueBox->Width(), w.RedBox->Width() - 90);
  const int redLeft = w.RedBox->Left(), redTop = w.RedBox->Top(), blueLeft = w.BlueBox->Left();
  Form086& d = form<Form086>();
  d.SwitchButton_Click();
  EXPECT_EQ(measureChoices().BaseVertical, 1);
  // With the base vertical the roles of row and column change over: base 2 gives the row and fixed
  // 3 the column, so the frame moves from (3, 2) to (2, 3).
  EXPECT_EQ(gRedBoxRow, 2);
  EXPECT_EQ(gRedBoxColumn, 3);
  d.SwitchButton_Click();
  EXPECT_EQ(measureChoices().BaseVertical, 0);
  EXPECT_EQ(measureChoices().BaseMeasure, 2);
  EXPECT_EQ(measureChoices().FixedMeasure, 3);
  EXPECT_EQ(w.RedBox->Left(), redLeft);
  EXPECT_EQ(w.RedBox->Top(), redTop);
  EXPECT_EQ(w.BlueBox->Left(), blueLeft);
  // The name "M3" comes from widenCellCube.
  EXPECT_EQ(d.StatusBar2->Caption(), " Fixed Meas \"M3\"");
}

TEST_F(SunflowerMatrixWindows, ExportThenClick) {
  Form082& w = drawMatrix();
  // The export works out the matrix at one and a half times the width in the same globals that the
  // window uses. What the screen needs is noted here and has to be back afterwards.
  const int width = w.Width(), height = w.Height();
  const float left = gSunflowerMatrixLeft, top = gSunflowerMatrixTop, cellLeft = gSunflowerCellPlotLefts(2, 2);
  const float plotWidth = gPlotWidth, hexW = gHexagonWidth;
  const std::vector<char> placed = exportSunflowerToClipboard(82, w.Pic1->ScaleWidth(), w.Pic1->ScaleHeight());
  EXPECT_EQ(gMetafileExportFailure, "");
  EXPECT_GT(placed.size(), 1000u);
  EXPECT_EQ(w.Width(), width);
  EXPECT_EQ(w.Height(), height);
  EXPECT_FLOAT_EQ(gSunflowerMatrixLeft, left);
  EXPECT_FLOAT_EQ(gSunflowerMatrixTop, top);
  EXPECT_FLOAT_EQ(gSunflowerCellPlotLefts(2, 2), cellLeft);
  EXPECT_FLOAT_EQ(gPlotWidth, plotWidth);
  EXPECT_FLOAT_EQ(gHexagonWidth, hexW);
  EXPECT_EQ(gSunflowerMatrixToMetafile, 0);
  // The press uses the cell's left edge noted before the export. It finds cell (2, 2) only if hit
  // testing works with the screen's geometry again; a diagonal cell makes base and fixed the same
  // measure.
  w.Pic1_MouseDown(1, 0, cellLeft + 10, gSunflowerCellPlotTops(2, 2) + 10);
  EXPECT_EQ(measureChoices().BaseMeasure, 2);
  EXPECT_EQ(measureChoices().FixedMeasure, 2);
}

// With Edge Bins the bins at the edges of a cell are drawn whole, but only as far as the cell's
// margin: no hexagon or petal reaches over a scale label beside the matrix, a measure name in a
// diagonal cell, or into the next cell (seen as "1.00" read as "00").
TEST_F(SunflowerMatrixWindows, EdgeBinsStayOffTheTextsBesideTheirCell) {
  gEdgeBins = 1;
  Form082& w = drawMatrix();
  const std::vector<char> placed = exportSunflowerToClipboard(82, w.Pic1->ScaleWidth(), w.Pic1->ScaleHeight());
  // Put back before the first ASSERT, which leaves the test on failure and would otherwise pass
  // the switch on to later tests.
  gEdgeBins = 0;
  ASSERT_EQ(gMetafileExportFailure, "");
  const std::vector<EmfRecord> records = emfRecords(placed);
  const std::vector<EmfRecord> texts = ofType(records, U_EMR_EXTTEXTOUTW);
  // Filled shapes are polygons and open strokes are polylines, so both kinds are gathered to be
  // held against the texts.
  std::vector<EmfRecord> shapes = ofType(records, U_EMR_POLYGON);
  for (const EmfRecord& r : ofType(records, U_EMR_POLYLINE)) shapes.push_back(r);
  // If either list were empty, the loops below would find no overlap and the test would pass
  // without checking a thing.
  ASSERT_FALSE(texts.empty());
  ASSERT_FALSE(shapes.empty());
  // Bounds in pixels; a pixel's touch is the rounding of two edges that meet.
  auto overlap = [](const EmfRecord& a, const EmfRecord& b) {
    return std::min(a.i(16), b.i(16)) - std::max(a.i(8), b.i(8)) > 1 &&
           std::min(a.i(20), b.i(20)) - std::max(a.i(12), b.i(12)) > 1;
  };
  int covered = 0;
  for (const EmfRecord& text : texts)
    for (const EmfRecord& shape : shapes)
      if (overlap(text, shape)) {
        // Only the first three overlaps are described, to keep the output readable, but the count
        // goes on for the final check.
        if (++covered <= 3)
          ADD_FAILURE() << "\"" << utf8TextOf(text) << "\" at " << text.i(8) << "," << text.i(12) << "-" << text.i(16)
                        << "," << text.i(20) << " under a shape at " << shape.i(8) << "," << shape.i(12) << "-"
                        << shape.i(16) << "," << shape.i(20);
      }
  EXPECT_EQ(covered, 0);
}

TEST_F(SunflowerMatrixWindows, EmptySubsetSaysSo) {
  // The full matrix is drawn first, so the empty subset has to clear a count and frames that are
  // really there.
  drawMatrix();
  // The region 9000 to 9500 lies above the measure's maximum of 5000, so no record falls into it.
  gCube.Subsets(2).RegionXLow = 9000;
  gCube.Subsets(2).RegionXHigh = 9500;
  gCube.Header.ActiveSubset = 2;
  m020InitForm082();
  EXPECT_EQ(gSunflowerMatrixDrawnCount, 0);
  EXPECT_EQ(m020Form082ExportRefusal(), " This subset has NO records");
  EXPECT_FALSE(form<Form082>().RedBox->Visible());
}

TEST_F(SunflowerMatrixWindows, AReversedMeasureEndsAtItsMinimum) {
  // Reversing is set before the drawing, which works out the labels. The scale of measure 1 then
  // starts at 5000 and ends at 1000.
  gCube.MeasureReversed(1) = 1;
  drawMatrix();
  std::string minimum, maximum;
  // The expected texts come from the program's own number formatting, so the test checks which end
  // is which and not how a number is written.
  m001FormatNumber(1000, minimum);
  m001FormatNumber(5000, maximum);
  EXPECT_EQ(gSunflowerScaleEndLabels(1), minimum);
  EXPECT_EQ(gSunflowerScaleStartLabels(1), maximum);
}

struct DiagramSizeCase {
  int16_t measures;
  float cell;
};

TEST_F(SunflowerMatrixWindows, W86SizesItsCellsToTheMeasureCount) {
  // The counts stand on either side of the steps at 10 and 20, where the cell size goes up again.
  // The picture is cell times count: 9 * 360 = 3240 and 10 * 480 = 4800.
  const DiagramSizeCase cases[] = {{9, 360}, {10, 480}, {19, 240}, {20, 300}};
  for (const DiagramSizeCase& c : cases) {
    // Just the count in the header changes; the cube's arrays keep their eight measures, and the
    // count is set back after the loop.
    gCube.Header.MeasureCount = c.measures;
    m020InitForm086();
    EXPECT_EQ(gMatrixDiagramCellSize, c.cell) << c.measures;
    EXPECT_EQ(form<Form086>().Pic1->ScaleWidth(), int(c.cell) * c.measures) << c.measures;
  }
  gCube.Header.MeasureCount = 8;
}

TEST_F(SunflowerMatrixWindows, W86DiagramShowsTheMatrixPairsAndTheRedAndBlueCells) {
  gCube.Header.MeasureCount = 4;
  // The cell size is a global that the drawing reads, so it is set first. A cell of 900 is filled
  // for 870 twips, and its grid line runs at 885, in the middle of the gap.
  m008SetMatrixDiagramSize(4);  // cells of 900
  gCube.Header.Sunflower.SunflowerMatrixMeasureCount = 2;
  gCube.Header.Sunflower.SunflowerMatrixMeasures.items = {1, 3, 0, 0, 0, 0};
  gCube.Header.Choices.BaseMeasure = 3;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 2;
  // Notes the drawing calls as text, so their order is checked too. It matters, because later
  // boxes cover earlier ones.
  RecordingPicture pic;
  m020DrawMatrixDiagram(pic, 1);
  // The yellow band is the row of base measure 3, from 2 * 900 = 1800 down. The blue cell for
  // fixed and running measure 2 is in column 2 of that row, at 900 across, and the red one sits 30
  // twips inside it.
  const std::vector<std::string> expected = {
      "Cls", "FillColor 65535", "Box 0 1800 3600 2670 c65535", "FillColor 12632256",
      // Matrix pairs (1,1), (1,3) grey; (3,1), (3,3) on the base row olive.
      "FillColor 12632256", "Box 0 0 870 870 c12632256", "FillColor 12632256", "Box 1800 0 2670 870 c12632256",
      "FillColor 49344", "Box 0 1800 870 2670 c49344", "FillColor 49344", "Box 1800 1800 2670 2670 c49344",
      // Fixed = running: blue with red inside, on a pair outside the matrix.
      "FillColor 16711680", "Box 900 1800 1770 2670 c16711680", "FillColor 255", "Box 930 1830 1740 2640 c255",
      "Line 0 885 3600 885 c0", "Line 0 1785 3600 1785 c0", "Line 0 2685 3600 2685 c0",
      "Line 885 0 885 3600 c0", "Line 1785 0 1785 3600 c0", "Line 2685 0 2685 3600 c0"};
  EXPECT_EQ(pic.calls, expected);
}

TEST_F(SunflowerMatrixWindows, W81KeepsSixAndTurnsOneIntoTwo) {
  m020InitForm081();
  Form081& w = form<Form081>();
  EXPECT_EQ(w.MessageBar->Caption(), " 3 Measures Selected");
  EXPECT_FALSE(w.PlotButton->Enabled());
  {
    // Holds back the list's handler, which would otherwise answer each selection and cut the
    // choice before the seventh row was in. It ends with the block, so List1_Click below does its
    // full work.
    SuppressEvents quiet;  // seven rows chosen at once, then one click sees them
    for (int row = 0; row < 7; ++row) w.List1->setSelected(row, true);
  }
  w.List1_Click();
  EXPECT_EQ(w.MessageBar->Caption(), kForm081SixMeasuresText);
  // Rows count from 0: the seventh, row 6, is let go, and row 5 with measure 6 stays.
  EXPECT_FALSE(w.List1->Selected(6));
  EXPECT_TRUE(w.List1->Selected(5));
  w.PlotButton_Click();
  EXPECT_EQ(gCube.Header.Sunflower.SunflowerMatrixMeasureCount, 6);
  EXPECT_EQ(gCube.Header.Sunflower.SunflowerMatrixMeasures(6), 6);
  EXPECT_EQ(w.MessageBar->Caption(), " 6 Measures Selected");
  // Leaves row 4, measure 5, as the single choice. A matrix needs at least two places, so Plot
  // stores measure 5 twice, and the list's caption counts 2.
  for (int row = 0; row < 8; ++row) w.List1->setSelected(row, row == 4);
  w.List1_Click();
  w.PlotButton_Click();
  EXPECT_EQ(gCube.Header.Sunflower.SunflowerMatrixMeasureCount, 2);
  EXPECT_EQ(gCube.Header.Sunflower.SunflowerMatrixMeasures(1), 5);
  EXPECT_EQ(gCube.Header.Sunflower.SunflowerMatrixMeasures(2), 5);
  EXPECT_EQ(w.MessageBar->Caption(), " 2 Measures Selected");
  EXPECT_EQ(gSunflowerMatrixDrawnCount, 2);
  EXPECT_TRUE(w.client()->grab().save(QDir::temp().filePath("morvane_w81.png")));
}

TEST_F(SunflowerMatrixWindows, W81ClicksChooseMeasuresOneByOneAndTheCountFollows) {
  m020InitForm081();
  Form081& w = form<Form081>();
  ASSERT_EQ(selectedListRows(*w.List1), (std::vector<int>{0, 1, 2}));
  // Each entry gives a label, the row clicked, the rows expected to be selected afterwards and the
  // caption. The second click is on a row already chosen and lets it go without touching the
  // others.
  playListClicks(*w.List1, *w.MessageBar,
                 {{"a fourth measure", 3, {0, 1, 2, 3}, " 4 Measures Selected"},
                  {"one let go", 1, {0, 2, 3}, " 3 Measures Selected"}});
}

TEST_F(SunflowerMatrixWindows, W95StoresTheHeaderPlace) {
  // The matrix is on the screen before W95 opens, so the option's click has a window to redraw.
  drawMatrix();
  m017InitForm095();
  Form095& m = form<Form095>();
  EXPECT_TRUE(m.OutsideOption->Value());
  // SetUp stored 0, outside. The click has to store 1, hide the separate header picture and draw
  // the three-measure matrix again.
  m.InsideOption_Click();
  EXPECT_EQ(gCube.Header.HeaderPlaces.SunflowerMatrixHeaderInside, 1);
  EXPECT_FALSE(form<Form082>().Pic2->Visible());
  EXPECT_EQ(gSunflowerMatrixDrawnCount, 3);
  EXPECT_TRUE(m.client()->grab().save(QDir::temp().filePath("morvane_w95.png")));
}

}  // namespace
