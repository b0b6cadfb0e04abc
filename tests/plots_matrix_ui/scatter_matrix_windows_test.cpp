// The Scatter Plot Matrix SV's windows on the bundled weather cube: W38 drawn through the
// Processing window (golden picture with correlations), its clicks and frames, an export that
// leaves the screen's cells in place, the empty subset, W39's diagram and W36's list.
// Run with MORVANE_UPDATE_GOLDEN=1 to store the picture anew after an intended change.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../support/empty_subset.h"
#include "../support/image_compare.h"
#include "cube/measure_choices.h"
#include "metafile_offer.h"
#include "../support/weather_cube.h"
#include "../support/saved_metafile.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "drawing/metafile_export.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/matrix-plot/scatter_matrix_drawing.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/matrix/scatter_matrix.h"
#include "plots/matrix/ui/form036_measures.h"
#include "plots/matrix/ui/form038_scatter_plot_matrix.h"
#include "plots/matrix/ui/form039_virtual_plot_matrix.h"
#include "plots/matrix/ui/form072_sv_manager.h"
#include "plots/matrix/ui/matrix_windows.h"
#include "plots/scatter/separation_legend.h"
#include "shell/colour_table.h"
#include "platform/core/colour.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_starts.h"
#include "../support/list_clicks.h"

namespace {

// Exercises the scatter plot matrix windows through their own controls and reads the results from
// globals, captions and the cube header. matrixList sets the measures in memory, showDrawnW38
// sizes and draws W38, and clickCell then aims at the cell edges that this drawing stored. A cell
// is named by column and row, and both count positions in the measure list. Clicks have to reach
// the working choices, the header and the frames alike, and W39 follows them.
class ScatterMatrixWindows : public WeatherSVTest<ScatterMatrixWindows> {
public:
  static constexpr const char* kWeatherFolderPrefix = "morvane-matrix-";

protected:
  ScatterMatrixWindows() : WeatherSVTest(SV::ScatterPlotMatrix, &installMatrixWindows, {36, 38, 39, 41, 72, 88}) {}
  // Correlation mode and click role are globals shared between tests, and tests here set both to
  // 1, so each test starts from 0.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WeatherSVTest::SetUp());
    gMatrixCorrelationMode = 0;
    gMatrixClickRole = 0;
  }

  // Resizing clears the drawn matrix and the init call draws it, so this order has to stay. The
  // fixed window size keeps the picture the same from run to run, as the golden comparison needs.
  static Form038& showDrawnW38() {
    Form038& w = form<Form038>();
    w.Move(6000, 120, 9720, 10335);
    m011ResizeForm038();
    m011InitForm038();
    return w;
  }
  // Writes the list to the header in memory, counting from 1: {3, 1} puts measure 3 first. The
  // order counts, since it decides which measure each row and column shows.
  static void matrixList(std::initializer_list<int16_t> measures) {
    gCube.Header.ScatterMatrix.MatrixMeasureCount = int16_t(measures.size());
    int16_t k = 0;
    for (int16_t m : measures) gCube.Header.ScatterMatrix.MatrixMeasures(++k) = m;
  }
};

TEST_F(ScatterMatrixWindows, W38WithCorrelationsMatchesTheGoldenPicture) {
  matrixList({1, 2, 3, 4});
  // Mode 1 is set before the window is drawn, so both the option button with index 1 and the
  // picture have to show it.
  gMatrixCorrelationMode = 1;
  Form038& w = showDrawnW38();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_TRUE(w.CorX[1]->Value());
  EXPECT_EQ(gScatterMatrixDrawnSubset, 1);
  EXPECT_EQ(gMatrixCellGap, 120);
  EXPECT_EQ(gMatrixCellInset, 60);
  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_matrix_ui/golden/w38_weather.png"));
}

// Clicks at the centre of a cell's data area.
void clickCell(Form038& w, int16_t column, int16_t row) {
  // The stored edges enclose a cell's data area, so their mean lies well clear of the gaps. They
  // hold the last drawing's values, hence the matrix must be drawn before this is called.
  const float x = (gMatrixCellLefts(column, row) + gMatrixCellRights(column, row)) / 2;
  const float y = (gMatrixCellTops(column, row) + gMatrixCellBottoms(column, row)) / 2;
  w.Pic1_MouseDown(1, 0, x, y);
}

TEST_F(ScatterMatrixWindows, FixedAndRunningClicksMoveTheFramesAndReachTheCube) {
  // List position and measure number are the same here. With the base horizontal, the column gives
  // the base and the row the other measure, so a click on column 2, row 4 gives base 2 and fixed
  // 4.
  matrixList({1, 2, 3, 4});
  gCube.Header.Choices.BaseVertical = 0;
  Form038& w = showDrawnW38();
  clickCell(w, 2, 4);
  EXPECT_EQ(measureChoices().BaseMeasure, 2);
  EXPECT_EQ(measureChoices().FixedMeasure, 4);
  EXPECT_EQ(gCube.Header.Choices.BaseMeasure, 2);
  EXPECT_EQ(gCube.Header.Choices.FixedMeasure, 4);
  EXPECT_TRUE(w.RedBox->Visible());
  // The frame stands outside the data area by the cell inset, which is therefore taken off the
  // cell's left edge.
  EXPECT_NEAR(w.RedBox->Left(), gMatrixCellLefts(2, 4) - gMatrixCellInset, 1);

  // Running Plot on the red cell: the blue frame stands 45 twips inside the red one.
  w.OptionR->setValue(true);
  EXPECT_EQ(gMatrixClickRole, 1);
  // Both plots now share one cell. The blue frame is moved in by 45 twips on each side, so its
  // width is 2 * 45 = 90 less and both frames remain visible.
  clickCell(w, 2, 4);
  EXPECT_EQ(measureChoices().RunningMeasure, 4);
  EXPECT_TRUE(w.BlueBox->Visible());
  EXPECT_EQ(w.BlueBox->Left(), w.RedBox->Left() + 45);
  EXPECT_EQ(w.BlueBox->Width(), w.RedBox->Width() - 90);
  // Across the base: the base turns vertical and both frames stay on the base's row.
  clickCell(w, 3, 4);
  // The click on column 3, row 4 leaves base column 2 but shares row 4 with the red cell. Measure
  // 4 therefore becomes the vertical base, the old base 2 becomes the fixed measure and 3 the
  // running one. The red frame stays at column 2, row 4, because that cell still shows the same
  // two measures.
  EXPECT_EQ(measureChoices().RunningMeasure, 3);
  EXPECT_EQ(measureChoices().BaseVertical, 1);
  EXPECT_EQ(measureChoices().BaseMeasure, 4);
  EXPECT_EQ(measureChoices().FixedMeasure, 2);
  EXPECT_EQ(gCube.Header.Choices.BaseVertical, 1);
  EXPECT_EQ(gMatrixRedRow, 4);
  EXPECT_EQ(gMatrixRedColumn, 2);
  EXPECT_EQ(gMatrixBlueRow, 4);
  EXPECT_EQ(gMatrixBlueColumn, 3);
  // W39 followed.
  Form039& v = form<Form039>();
  // The test does not draw W39 itself, so the caption shows that the click in W38 updated it.
  EXPECT_EQ(v.StatusBar3->Caption(), " Running Meas \"" + gCube.MeasureNames(3) + "\"");
}

TEST_F(ScatterMatrixWindows, AnExportWithTheHeaderOutsideKeepsTheScreenCells) {
  matrixList({1, 2, 3});
  gCube.Header.HeaderPlaces.ScatterMatrixHeaderInside = 0;
  Form038& w = showDrawnW38();
  // The positions are kept before the export, which draws the same matrix at twice the size and
  // would leave doubled values if they were not put back.
  const float screenLeft = gMatrixCellLefts(2, 3);
  const float screenTop = gMatrixCellTops(2, 3);
  EXPECT_TRUE(w.Pic2->Visible());

  const std::vector<char> bytes = saveMetafileBytes(38, w.Pic1->ScaleWidth(), w.Pic1->ScaleHeight(), 2 * float(w.Pic1->ScaleWidth()), 2 * float(w.Pic1->ScaleHeight()));
  ASSERT_EQ(gMetafileExportFailure, "");
  const std::vector<EmfRecord> records = emfRecords(bytes);
  ASSERT_FALSE(records.empty());
  // The header line stands in Pic2, outside the picture, so its text must not turn up among the
  // file's text records.
  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
  for (const std::string& t : texts) EXPECT_EQ(t.find(" Subset "), std::string::npos) << t;
  // The three names on the diagonal.
  for (int16_t m = 1; m <= 3; ++m)
    EXPECT_NE(std::find(texts.begin(), texts.end(), gCube.MeasureNames(m)), texts.end()) << gCube.MeasureNames(m);

  // Equality is exact here: the screen's values have to be restored as they were, not worked out
  // anew. The click that follows depends on them to find column 2, row 3.
  EXPECT_EQ(gMatrixCellLefts(2, 3), screenLeft);
  EXPECT_EQ(gMatrixCellTops(2, 3), screenTop);
  gCube.Header.Choices.BaseVertical = 0;
  clickCell(w, 2, 3);
  EXPECT_EQ(measureChoices().BaseMeasure, 2);
  EXPECT_EQ(measureChoices().FixedMeasure, 3);
}

TEST_F(ScatterMatrixWindows, AnEmptySubsetClearsTheMatrix) {
  matrixList({1, 2});
  Form038& w = showDrawnW38();
  ASSERT_EQ(gScatterMatrixDrawnSubset, 1);
  // The matrix has been drawn once by now, so the cleared subset number, the hidden frame and the
  // failed hit test show that the second drawing removed the earlier state. The export has to give
  // a reason for refusing, as there is no picture to save.
  appendEmptySubsetAsActive();
  m011InitForm038();
  EXPECT_EQ(gActiveRecordCount, 0);
  EXPECT_EQ(gScatterMatrixDrawnSubset, 0);
  EXPECT_FALSE(w.RedBox->Visible());
  int16_t row = 0, column = 0;
  EXPECT_FALSE(matrixCellAt(3000, 3000, row, column));
  EXPECT_NE(m011Form038ExportRefusal(), "");
}

TEST_F(ScatterMatrixWindows, W39SizesItsDiagramAndNamesTheMeasures) {
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 3;
  m011InitForm039();
  Form039& v = form<Form039>();
  const float cell = matrixCellSizeFor(measureCount());
  EXPECT_EQ(gMatrixDiagramCellSize, cell);
  // The cell size is cut to a whole number before it is multiplied, so that the picture is an
  // exact multiple of it. Multiplying first could give a few twips more.
  EXPECT_EQ(v.Pic1->Width(), int(cell) * measureCount());
  EXPECT_EQ(v.StatusBar1->Width(), v.Pic1->Width());
  EXPECT_EQ(v.StatusBar1->Caption(), " Base Meas \"" + gCube.MeasureNames(1) + "\"");
  EXPECT_EQ(v.StatusBar2->Caption(), " Fixed Meas \"" + gCube.MeasureNames(2) + "\"");
}

TEST_F(ScatterMatrixWindows, W36SelectsTheMatrixRowsAndScrollsToTheFirst) {
  matrixList({3, 1});
  Form036& w = form<Form036>();
  w.List1->Move(60, 870, 2640, 700);  // a few rows, so that the list has to scroll
  m011InitForm036();
  std::vector<int> selected;
  for (int r = 0; r < w.List1->ListCount(); ++r)
    if (w.List1->Selected(r)) selected.push_back(r);
  // Measures 3 and 1 are rows 2 and 0. The rows are gathered from the top down, so they come out
  // as 0, 2 whatever the order of the matrix list.
  EXPECT_EQ(selected, (std::vector<int>{0, 2}));
  // The first measure of the matrix is 3, so the list scrolls to row 2 and not to the topmost
  // selected row.
  EXPECT_EQ(w.List1->TopIndex(), 2);
  EXPECT_EQ(w.MessageBar->Caption(), " 2 Measures Selected");
  // Nothing has been changed since the list was filled, so there is nothing to plot yet; the next
  // test sees the button enabled after its clicks.
  EXPECT_FALSE(w.PlotButton->Enabled());
}

// A plain click takes one measure in or out and keeps the others; the count follows each click,
// and a choice of none falls back to measure 1, which the list then shows.
TEST_F(ScatterMatrixWindows, W36ClicksChooseMeasuresOneByOneAndTheCountFollows) {
  matrixList({2, 3});
  m011InitForm036();
  Form036& w = form<Form036>();
  // Each step gives the row clicked, the rows then selected and the caption. Measures 2 and 3
  // start as rows 1 and 2; the last click takes out row 2, the only one left, so row 0 appears
  // instead.
  playListClicks(*w.List1, *w.MessageBar,
                 {{"a third measure", 0, {0, 1, 2}, " 3 Measures Selected"},
                  {"one let go", 1, {0, 2}, " 2 Measures Selected"},
                  {"another let go", 0, {2}, " 1 Measures Selected"},
                  {"the last let go", 2, {0}, " 1 Measures Selected"}});
  EXPECT_TRUE(w.PlotButton->Enabled());
  EXPECT_EQ(gCube.Header.ScatterMatrix.MatrixMeasureCount, 2) << "the matrix changes at Plot only";
}

TEST_F(ScatterMatrixWindows, W72MovesTheHeaderAndStoresTheChoice) {
  matrixList({1, 2});
  gCube.Header.HeaderPlaces.ScatterMatrixHeaderInside = 0;
  Form038& w = showDrawnW38();
  m017InitForm072();
  Form072& m = form<Form072>();
  EXPECT_TRUE(m.OutsideOption->Value());
  // The top is read before the option changes, since setting the option moves the panel at once.
  // The panel rises from 1125 to 555, the 570 twips that the header strip took up.
  const int outsideTop = w.BasePanel->Top();
  m.InsideOption->setValue(true);
  EXPECT_EQ(gCube.Header.HeaderPlaces.ScatterMatrixHeaderInside, 1);
  EXPECT_EQ(w.BasePanel->Top(), 555);
  EXPECT_EQ(outsideTop, 1125);
  EXPECT_FALSE(w.Pic2->Visible());
  EXPECT_EQ(m.OutsideOption->BackColor(), int32_t(SystemColour::ButtonFace));
}

TEST_F(ScatterMatrixWindows, ALegendClickPutsThatValueOnTop) {
  matrixList({1, 2});
  // The test needs a separation dimension in use, because its record number is used right below
  // and without one there is no legend to click.
  ASSERT_GE(separationDimensionInUse(), 1);
  SeparationRecord& sep = gCube.Separations(separationDimensionInUse());
  sep.ValueCount = 2;
  sep.ValueNumbers(1) = 1;
  sep.ValueNumbers(2) = 2;
  // Slot 1 is selected first, so that a click on entry 2 makes a visible change.
  sep.SelectedSlot = 1;
  Form038& w = showDrawnW38();
  ASSERT_EQ(gLegendEntryCount, 3);  // two values and Others
  // The legend starts below the matrix: its top is the matrix bottom plus the height of the scale
  // text and 90 twips. Entry positions are relative to that top, and the extra 10 twips put the
  // click inside the entry.
  const float legendTop = 90 + gMatrixScaleTextHeight + gMatrixBottom;
  w.Pic1_MouseDown(1, 0, gLegendEntryLefts(2) + 10, legendTop + gLegendEntryTops(2) + 10);
  EXPECT_EQ(separationInUse().SelectedSlot, 2);
  EXPECT_EQ(gCube.Separations(separationDimensionInUse()).SelectedSlot, 2);
  EXPECT_EQ(gScatterMatrixDrawnSubset, 1);  // drawn again
}

TEST_F(ScatterMatrixWindows, TheSVStartsWithItsWindowsAndADrawnMatrix) {
  matrixList({1, 2, 3});
  // The start is told that a cube is open, and it then has to show the windows and draw the matrix
  // without any call to showDrawnW38.
  gNoCubeOpen = 0;
  m003StartScatterPlotMatrixSV();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  for (int n : {36, 38, 72}) EXPECT_TRUE(FormRegistry::isVisible(n)) << "W" << n;
  EXPECT_EQ(gScatterMatrixDrawnSubset, 1);
  EXPECT_EQ(form<Form036>().MessageBar->Caption(), " 3 Measures Selected");
  EXPECT_TRUE(form<Form038>().RedBox->Visible());
}

// Refresh draws the matrix a resize cleared; Metafile offers W38's own picture for export.
TEST_F(ScatterMatrixWindows, RefreshRedrawsAndMetafileOffersW38) {
  matrixList({1, 2, 3});
  Form038& w = showDrawnW38();
  // The resize sets the drawn subset back to 0, so the 1 after the Refresh click can only come
  // from a new drawing.
  m011ResizeForm038();
  ASSERT_EQ(gScatterMatrixDrawnSubset, 0);
  w.RefreshButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(gScatterMatrixDrawnSubset, 1);

  EXPECT_EQ(metafileWindowOffered(*w.MetafileButton), 38);
  // The width offered for export is that of W38's picture. W88 was closed by the script inside
  // metafileWindowOffered and must not stay loaded.
  EXPECT_FLOAT_EQ(gOnScreenPlotWidth, float(w.Pic1->ScaleWidth()));
  EXPECT_FALSE(FormRegistry::isLoaded(88));
}

}  // namespace
