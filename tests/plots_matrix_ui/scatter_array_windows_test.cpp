// The Scatter Plot Array SV's W137 on the bundled weather cube: operation 39 through the
// Processing window (golden picture), the growth of small cells, the fixed, running and
// free-array clicks, Free mode's violet frame, an export of another size that leaves the screen's
// cells, the empty subset, and the array fields through the cube file.
// Run with MORVANE_UPDATE_GOLDEN=1 to store the picture anew after an intended change.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/empty_subset.h"
#include "../support/image_compare.h"
#include "cube/measure_choices.h"
#include "metafile_offer.h"
#include "../support/weather_cube.h"
#include "../support/saved_metafile.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "drawing/metafile_export.h"
#include "import/default_import.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/matrix-plot/scatter_array_drawing.h"
#include "plots/matrix/free_plots.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/ui/form131_base_measure.h"
#include "plots/matrix/ui/form134_array_measures.h"
#include "plots/matrix/ui/form137_scatter_plot_array.h"
#include "plots/matrix/ui/form138_sv_manager.h"
#include "plots/matrix/ui/form186_acknowledge.h"
#include "plots/matrix/ui/matrix_windows.h"
#include "plots/scatter/separation_legend.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "drawing/grid_shapes.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_starts.h"
#include "../support/list_clicks.h"

namespace {

// Drives W137, W138, W134 and the SV's start through their controls and checks globals, captions
// and cube bytes. A test fills the in-memory header with basedCells, and showDrawnW137 then sizes,
// resizes and draws the window. Mouse clicks aim at the cell positions which that drawing stored,
// so a drawing has to come before a click. The array lives in three places: the cube header, a
// working copy reached through the plotArray functions, and the cube file. Tests compare the first
// two directly and use reloadCube or fileBytes for the third.
class ScatterArrayWindows : public WeatherSVTest<ScatterArrayWindows> {
public:
  static constexpr const char* kWeatherFolderPrefix = "morvane-array-";

protected:
  ScatterArrayWindows()
      : WeatherSVTest(SV::ScatterPlotArray, &installMatrixWindows, {51, 73, 88, 130, 131, 134, 137, 138, 172, 186}) {}
  // This static function hides the base's function of the same name, so it has to call that one
  // itself. The call comes first because the wide cube is written into the suite's folder
  // afterwards.
  static void SetUpTestSuite() {
    ASSERT_NO_FATAL_FAILURE(WeatherSVTest::SetUpTestSuite());
    // Sixty measures, for the list that keeps at most fifty chosen.
    std::string wide = "Name";
    for (int m = 1; m <= 60; ++m) wide += ",M" + std::to_string(m);
    wide += "\n";
    // Six records share the two names R0 and R1 in turn. The values stay within 0 to 10 through
    // the remainder: record 2, measure 3 gives (14 + 3) % 11 = 6.
    for (int r = 0; r < 6; ++r) {
      wide += "R" + std::to_string(r % 2);
      for (int m = 1; m <= 60; ++m) wide += "," + std::to_string((r * 7 + m) % 11);
      wide += "\n";
    }
    wideCube = folder + "/Wide.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/wide.csv", wide, wideCube));
  }

  // The header choices are set after the base's set-up, so that they hold whatever it leaves
  // there. The order, click role and free-plot switch are globals shared between tests: the golden
  // picture test switches the order to Down and the free-array test sets gSelectFreeModePlots to
  // 1, and neither sets it back itself.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WeatherSVTest::SetUp());
    gCube.Header.Choices.FreeMode = 0;
    gCube.Header.Choices.BaseVertical = 0;
    gPlotArrayOrderDown = 0;
    gPlotArrayClickRole = 0;
    gSelectFreeModePlots = 0;
    useSeparationDimension(0);
  }

  // W137 sized so that its picture is 7320 x 6720 twips (header outside), then drawn.
  static Form137& showDrawnW137() {
    // The 120 twips added to 7320 and 6720 are the room around the picture, and 570 more go to the
    // header strip outside it. Resizing clears the array and leaves a cell count of 0, so the
    // drawing call has to come last. Callers set header fields before this call, since the drawing
    // reads them.
    Form137& w = form<Form137>();
    w.Move(60, 348, int(7440 + gPlotArrayFormExtraWidth), int(6840 + gPlotArrayFormExtraHeight + 570));
    m028ResizeForm137();
    m028InitForm137();
    return w;
  }
  // Fills the based array in memory only; the file is untouched. The measure list counts from 1,
  // hence the increment before use: {2, 3, 4} puts measure 3 in cell 2. Rows times columns should
  // hold the whole list. The selected cell starts at 1 whatever the fixed measure is, so tests
  // that expect another cell show that the code moved it.
  static void basedCells(std::initializer_list<int16_t> measures, int16_t rows, int16_t columns) {
    CubeHeaderRecord& h = gCube.Header;
    h.PlotArray.PlotArrayMeasureCount = int16_t(measures.size());
    int16_t k = 0;
    for (int16_t m : measures) h.PlotArray.PlotArrayMeasures(++k) = m;
    h.PlotArray.PlotArrayRows = rows;
    h.PlotArray.PlotArrayColumns = columns;
    h.PlotArray.PlotArrayLayout = 1;
    h.PlotArray.PlotArraySelectedCell = 1;
  }
  // Presses the left button 100 twips inside the cell's top left corner, well within even the
  // smallest cells of 1200. The positions come from the last drawing, so the array must be drawn
  // first.
  static void clickCell(Form137& w, int16_t k) {
    w.Pic1_MouseDown(1, 0, gPlotArrayCellLefts(k) + 100, gPlotArrayCellTops(k) + 100);
  }
  static void reloadCube(const std::string& path = cube) {
    // Order matters here: W51 goes and its leftovers are collected before the cube is closed, and
    // the read routine is set before loading starts. Whatever the caller then finds in gCube has
    // come from the file and not from memory.
    if (Form* f = FormRegistry::find(51)) f->forceUnload();
    FormRegistry::collectGarbage();
    m007CloseCube();
    // The read runs in place, not under a Processing window of the test's.
    gStartReadCube = &m007LockedReadCube;
    ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, path));
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  }
  // Reads the suite's ordinary cube in binary mode, so that two calls can be compared byte for
  // byte to tell whether a step wrote to the file. It does not look at the wide cube.
  static std::vector<char> fileBytes() {
    std::ifstream in(cube, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Path of the sixty-measure cube, set once for the suite and handed to reloadCube by the test
  // that needs it.
  static inline std::string wideCube;
};

TEST_F(ScatterArrayWindows, ThreeBasedCellsMatchTheGoldenPicture) {
  // Cell k holds measure k here, so fixed measure 2 belongs in cell 2 and running measure 3 in
  // cell 3. Across, cell 3 is the first of the second row. The red frame is expected on cell 2
  // although the stored selected cell is 1: it follows the fixed measure.
  basedCells({1, 2, 3}, 2, 2);
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 3;
  Form137& w = showDrawnW137();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_FLOAT_EQ(gArrayPictureWidth, 7320);
  EXPECT_FLOAT_EQ(gArrayPictureHeight, 6720);
  EXPECT_EQ(gPlotArrayCellCount, 3);
  // Two columns leave three gaps of 90 and an edge of 15: (7320 - 15 - 270) / 2 = 3517.5. The
  // height follows the same way: (6720 - 15 - 270) / 2 = 3217.5.
  EXPECT_FLOAT_EQ(gPlotArrayGeometry.CellWidth, 3517.5f);
  EXPECT_FLOAT_EQ(gPlotArrayGeometry.CellHeight, 3217.5f);
  EXPECT_EQ(w.StatusBar->Caption(), " The order is across successive rows of cells");
  EXPECT_TRUE(w.DirX[0]->Value());
  EXPECT_TRUE(w.Pic2->Visible());
  EXPECT_TRUE(w.RedFrameBox->Visible());
  // The frame is drawn 15 twips outside the cell, and the tolerance of 15 allows for rounding to
  // whole pixels.
  EXPECT_NEAR(w.RedFrameBox->Left(), gPlotArrayCellLefts(2) - 15, 15);
  EXPECT_TRUE(w.BlueBox->Visible());
  EXPECT_NEAR(w.BlueBox->Top(), gPlotArrayCellTops(3) - 15, 15);
  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_matrix_ui/golden/w137_weather.png"));

  // Setting the option runs its handler, which draws the array again without a further call. Down,
  // cell 3 moves to the top of the second column: its left is 90 + 3517.5 + 90 = 3697.5 and its
  // top is the first gap of 90. This follows the picture comparison, which needs the Across order.
  w.DirX[1]->setValue(true);
  EXPECT_EQ(gPlotArrayOrderDown, 1);
  EXPECT_EQ(w.StatusBar->Caption(), " The order is down successive columns of cells");
  EXPECT_FLOAT_EQ(gPlotArrayCellLefts(3), 3697.5f);
  EXPECT_FLOAT_EQ(gPlotArrayCellTops(3), 90);
}

TEST_F(ScatterArrayWindows, ThirtySixCellsGrowTheWindow) {
  CubeHeaderRecord& h = gCube.Header;
  h.PlotArray.PlotArrayMeasureCount = 36;
  // The remainder keeps the measure numbers within 1..M when the cube has fewer than 36 measures;
  // the list then repeats itself from measure 1.
  for (int16_t k = 1; k <= 36; ++k) h.PlotArray.PlotArrayMeasures(k) = int16_t((k - 1) % measureCount() + 1);
  h.PlotArray.PlotArrayRows = 6;
  h.PlotArray.PlotArrayColumns = 6;
  h.PlotArray.PlotArrayLayout = 1;
  Form137& w = showDrawnW137();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  // Six columns in the asked width of 7320 would get (7320 - 15 - 7 * 90) / 6 = 1112.5 twips each,
  // so the cells are held at 1200 and the picture grows instead: 6 * 1200 + 7 * 90 + 15 = 7845.
  // The height gets there in the same way from 1012.5.
  EXPECT_FLOAT_EQ(gPlotArrayGeometry.CellWidth, 1200);
  EXPECT_FLOAT_EQ(gPlotArrayGeometry.CellHeight, 1200);
  EXPECT_FLOAT_EQ(gArrayPictureWidth, 7845);
  EXPECT_FLOAT_EQ(gArrayPictureHeight, 7845);
  // The window has to grow along with its picture, by the same 120 twips of surround that
  // showDrawnW137 allows. One pixel of 15 twips is given away for rounding.
  EXPECT_GE(w.Width(), int(7845 + 120 + gPlotArrayFormExtraWidth) - 15);
  EXPECT_EQ(gPlotArrayCellCount, 36);
}

// A Running Plot click stores its cell as the selected one, while the fixed plot's cell (which
// W130 marks red) keeps its place until the array is next loaded.
TEST_F(ScatterArrayWindows, ARunningClickStoresItsCellAndTheFixedCellWaitsForTheNextLoad) {
  // Fixed and running plot both start on measure 1 in cell 1. The first click, still in the fixed
  // role, takes the working cell to 2; the second, in the running role, stores 3 in the header and
  // leaves the working cell at 2. The two values differ until the state is loaded again.
  basedCells({1, 2, 3}, 2, 2);
  gCube.Header.Choices.FixedMeasure = 1;
  gCube.Header.Choices.RunningMeasure = 1;
  Form137& w = showDrawnW137();
  clickCell(w, 2);
  ASSERT_EQ(plotArrayWorkingSelectedCell(), 2);
  w.OptionR->setValue(true);
  clickCell(w, 3);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArraySelectedCell, 3);
  EXPECT_EQ(plotArrayWorkingSelectedCell(), 2) << "the fixed plot's cell";
  EXPECT_EQ(plotArrayWorkingCopy().PlotArraySelectedCell, 2);
  // Loading copies the stored block over the working one, which is when the running click's cell
  // takes the place of the fixed plot's.
  m028LoadArrayState();
  EXPECT_EQ(plotArrayWorkingSelectedCell(), 3) << "loaded from the stored block";
  reloadCube();
  EXPECT_EQ(gCube.Header.PlotArray.PlotArraySelectedCell, 3) << "in the file";
}

TEST_F(ScatterArrayWindows, FixedAndRunningClicksMoveTheMarkersAndReachTheCube) {
  // With measures 1, 2, 3 in cells 1, 2, 3, the cell clicked and the measure chosen have the same
  // number. Both plots begin in cell 1, where the little blue square stands in for the blue frame.
  basedCells({1, 2, 3}, 2, 2);
  gCube.Header.Choices.FixedMeasure = 1;
  gCube.Header.Choices.RunningMeasure = 1;
  Form137& w = showDrawnW137();
  EXPECT_TRUE(w.LittleBlueSquare->Visible()) << "fixed and running plot in cell 1";
  // The default role is the fixed plot. The click must reach the working choices as well as the
  // header, and the red frame must move; once the two plots part, the square gives way to the blue
  // frame.
  clickCell(w, 3);
  EXPECT_EQ(measureChoices().FixedMeasure, 3);
  EXPECT_EQ(plotArrayWorkingSelectedCell(), 3);
  EXPECT_EQ(gCube.Header.Choices.FixedMeasure, 3);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArraySelectedCell, 3);
  EXPECT_NEAR(w.RedFrameBox->Top(), gPlotArrayCellTops(3) - 15, 15);
  EXPECT_FALSE(w.LittleBlueSquare->Visible());
  EXPECT_TRUE(w.BlueBox->Visible());

  // The option's handler sets the click role, so the same cell now receives the running plot as
  // well. Both plots share cell 3 afterwards and the square returns.
  w.OptionR->setValue(true);
  EXPECT_EQ(gPlotArrayClickRole, 1);
  clickCell(w, 3);
  EXPECT_EQ(measureChoices().RunningMeasure, 3);
  EXPECT_EQ(gCube.Header.Choices.RunningMeasure, 3);
  EXPECT_TRUE(w.LittleBlueSquare->Visible());
  EXPECT_FALSE(w.BlueBox->Visible());

  // A right-button click and a click in a gap change nothing.
  w.Pic1_MouseDown(2, 0, gPlotArrayCellLefts(1) + 100, gPlotArrayCellTops(1) + 100);
  // 45 twips left of cell 2 is the middle of the 90 twip gap between the columns. Had either click
  // counted, the running measure would have become 1 or 2 instead of staying 3.
  w.Pic1_MouseDown(1, 0, gPlotArrayCellLefts(2) - 45, gPlotArrayCellTops(2) + 100);
  EXPECT_EQ(measureChoices().RunningMeasure, 3);
}

TEST_F(ScatterArrayWindows, ABasedCellClickAddsItsPlotToTheFreeArray) {
  // The cells hold measures 2, 3, 4 against base measure 1, so cell 3 stands for the plot of
  // measure 4 over measure 1. Cell and measure numbers differ on purpose of the check: a cell
  // number stored as the measure would give 3.
  basedCells({2, 3, 4}, 2, 2);
  gCube.Header.Choices.BaseMeasure = 1;
  Form137& w = showDrawnW137();
  gSelectFreeModePlots = 1;
  // The count is taken beforehand because the bundled cube may bring free plots of its own; the
  // new one is expected at the end of the list.
  const int16_t before = gCube.Header.PlotArray.FreePlotCount;
  std::string ack, name1, name2;
  // The script has to be in place before the click, because W186 opens modally within it. Its
  // captions are copied out while the window is still open, and the button then closes it so that
  // the click can return.
  ModalDriver::script<Form186>(186, [&](Form186& d) {
    ack = d.Ack->Caption();
    name1 = d.MeasNo1->Caption();
    name2 = d.MeasNo2->Caption();
    d.CloseButton->click();
  });
  const int16_t fixedBefore = measureChoices().FixedMeasure;
  clickCell(w, 3);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, before + 1);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotXMeasures(gCube.Header.PlotArray.FreePlotCount), 1);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotYMeasures(gCube.Header.PlotArray.FreePlotCount), 4);
  EXPECT_EQ(ack, plotArrayAddedText(true));
  EXPECT_EQ(name1, " " + gCube.MeasureNames(1));
  EXPECT_EQ(name2, " " + gCube.MeasureNames(4));
  EXPECT_EQ(measureChoices().FixedMeasure, fixedBefore) << "the fixed plot stays";

  // Written to the file: a new read finds the new cell.
  reloadCube();
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, before + 1);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotYMeasures(gCube.Header.PlotArray.FreePlotCount), 4);
}

TEST_F(ScatterArrayWindows, FreeModeMarksAndSelectsAFreeCell) {
  CubeHeaderRecord& h = gCube.Header;
  // Three free plots, each an X and Y pair: (1, 2), (3, 4) and (2, 5). They fill a 2 x 2 array
  // across, so current plot 3 lies at the start of the second row, where the violet frame is
  // expected.
  h.PlotArray.FreePlotCount = 3;
  h.PlotArray.FreePlotXMeasures(1) = 1;
  h.PlotArray.FreePlotYMeasures(1) = 2;
  h.PlotArray.FreePlotXMeasures(2) = 3;
  h.PlotArray.FreePlotYMeasures(2) = 4;
  h.PlotArray.FreePlotXMeasures(3) = 2;
  h.PlotArray.FreePlotYMeasures(3) = 5;
  h.PlotArray.FreeArrayRows = 2;
  h.PlotArray.FreeArrayColumns = 2;
  h.PlotArray.FreeArrayLayout = 2;
  h.PlotArray.CurrentFreePlot = 3;
  gCube.Header.Choices.FreeMode = 1;
  Form137& w = showDrawnW137();
  EXPECT_FALSE(w.OptionF->Visible());
  EXPECT_TRUE(w.VioletBox->Visible());
  EXPECT_NEAR(w.VioletBox->Top(), gPlotArrayCellTops(3) - 15, 15);
  // A free cell carries both of its measures, so selecting cell 2 sets the base to its X measure 3
  // and the fixed measure to its Y measure 4. In a based array a fixed click changes the fixed
  // measure alone.
  clickCell(w, 2);
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 2);
  EXPECT_EQ(measureChoices().BaseMeasure, 3);
  EXPECT_EQ(measureChoices().FixedMeasure, 4);
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 2);
  EXPECT_NEAR(w.VioletBox->Left(), gPlotArrayCellLefts(2) - 15, 15);
}

TEST_F(ScatterArrayWindows, AnExportOfAnotherSizeKeepsTheScreenCells) {
  // Seven cells in 3 x 3 across put cell 7 at the start of the third row, where a change of cell
  // height would show most in its top.
  basedCells({1, 2, 3, 4, 5, 6, 7}, 3, 3);
  Form137& w = showDrawnW137();
  const float left7 = gPlotArrayCellLefts(7), top7 = gPlotArrayCellTops(7), cellWidth = gPlotArrayGeometry.CellWidth;
  // The export draws the same array for 3000 x 2800, which needs smaller cells. The globals that
  // clicks are tested against must hold the screen's values again afterwards; otherwise a click on
  // the picture would find the wrong cell.
  saveMetafileBytes(137, float(w.Pic1->ScaleWidth()), float(w.Pic1->ScaleHeight()), 3000, 2800);
  ASSERT_EQ(gMetafileExportFailure, "");
  EXPECT_FLOAT_EQ(gPlotArrayCellLefts(7), left7);
  EXPECT_FLOAT_EQ(gPlotArrayCellTops(7), top7);
  EXPECT_FLOAT_EQ(gPlotArrayGeometry.CellWidth, cellWidth);
  EXPECT_FLOAT_EQ(gArrayPictureWidth, float(w.Pic1->ScaleWidth()));
  EXPECT_EQ(gPlotArrayCellCount, 7);
  // The fixed measure is set to 1 first, so that 7 can only come from the click, and the click
  // finds cell 7 only with the screen's positions in force.
  gCube.Header.Choices.FixedMeasure = 1;
  clickCell(w, 7);
  EXPECT_EQ(measureChoices().FixedMeasure, 7);
}

TEST_F(ScatterArrayWindows, AnEmptySubsetClearsTheArrayAndSaysSo) {
  basedCells({1, 2, 3}, 2, 2);
  Form137& w = showDrawnW137();
  ASSERT_EQ(gPlotArrayCellCount, 3);
  // The array is drawn with three cells before the subset is emptied, so the zeros below show that
  // the second drawing cleared an earlier state.
  appendEmptySubsetAsActive();
  m028InitForm137();
  EXPECT_EQ(gActiveRecordCount, 0);
  EXPECT_EQ(w.StatusBar->Caption(), " Subset is EMPTY: it contains no records.");
  EXPECT_EQ(gPlotArrayCellCount, 0);
  EXPECT_FALSE(w.RedFrameBox->Visible());
  // The point (500, 500) lay inside cell 1, which starts at 90 and is over 3000 wide. A result of
  // 0 shows that the old cell positions no longer count.
  EXPECT_EQ(plotArrayHitCell(500, 500), 0);
}

TEST_F(ScatterArrayWindows, W138ListsTheShapesAndSwitchesMode) {
  basedCells({1, 2, 3, 4}, 2, 2);
  // Layouts count from 1 and list rows from 0, so layout 2 is shown as row 1.
  gCube.Header.PlotArray.PlotArrayLayout = 2;
  m028InitForm138();
  Form138& w = form<Form138>();
  EXPECT_EQ(w.StatusBar->Caption(), " Array choices for 4 cells . . .");
  EXPECT_EQ(w.List1->ListCount(), gArrayChoiceCount);
  EXPECT_EQ(w.List1->ListIndex(), 1);
  EXPECT_FALSE(w.BasedButton->Enabled());
  EXPECT_TRUE(w.SelectCheck->Visible());

  // A shape click stores the based layout; the row already chosen writes nothing.
  const std::vector<char> before = fileBytes();
  w.List1->setListIndex(1);
  EXPECT_EQ(fileBytes(), before);
  // Row 0 is layout 1, whose shape is entry 1 of the choice tables. The rows and columns are
  // stored along with the layout number.
  w.List1->setListIndex(0);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayLayout, 1);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayRows, gArrayChoiceRows(1));
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayColumns, gArrayChoiceCols(1));

  // Ticking the box turns clicks in W137 into additions to the free array, and W137's fixed-plot
  // option is disabled meanwhile.
  w.SelectCheck->setValue(1);
  EXPECT_EQ(gSelectFreeModePlots, 1);
  EXPECT_FALSE(form<Form137>().OptionF->Enabled());

  // Both windows are created first, so that finding neither after the switch shows that Free mode
  // unloaded them.
  form<Form131>();
  form<Form134>();
  w.FreeButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(freeMode(), 1);
  EXPECT_EQ(gCube.Header.Choices.FreeMode, 1);
  EXPECT_EQ(FormRegistry::find(131), nullptr);
  EXPECT_EQ(FormRegistry::find(134), nullptr);
  EXPECT_TRUE(FormRegistry::isVisible(172));
  EXPECT_TRUE(FormRegistry::isVisible(73));
  EXPECT_FALSE(w.SelectCheck->Visible());
  EXPECT_FALSE(w.FreeButton->Enabled());
  EXPECT_EQ(w.StatusBar->Caption(), " Array choices for " + std::to_string(gCube.Header.PlotArray.FreePlotCount) + " cells . . .");

  // Going back brings W131 and W134 up again and removes W172. The based layout is still the 1
  // chosen earlier, and the tick in the box has outlived the time it was hidden.
  w.BasedButton->click();
  EXPECT_EQ(freeMode(), 0);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayLayout, 1) << "each mode keeps its own layout";
  EXPECT_TRUE(FormRegistry::isVisible(131));
  EXPECT_TRUE(FormRegistry::isVisible(134));
  EXPECT_EQ(FormRegistry::find(172), nullptr);
  EXPECT_EQ(w.SelectCheck->Value(), 1) << "the choice lasts";

  // One measure leaves a single possible shape, so the list shrinks to one row.
  basedCells({5}, 1, 1);
  m028InitForm138();
  ASSERT_EQ(w.List1->ListCount(), 1);
  EXPECT_EQ(w.List1->List(0), "1 Rows      1 Cols");
}

TEST_F(ScatterArrayWindows, W134KeepsFiftyAndPlotsThirtySix) {
  reloadCube(wideCube);
  ASSERT_EQ(measureCount(), 60);
  m028InitForm134();
  Form134& w = form<Form134>();
  {
    // Events are held back while all sixty rows are selected; otherwise the click handler could
    // trim the choice halfway. The handler is then called once by hand, when the block has ended
    // and events run again.
    SuppressEvents quiet;
    for (int row = 0; row < w.List1->ListCount(); ++row) w.List1->setSelected(row, true);
  }
  w.List1_Click();
  int selected = 0;
  for (int row = 0; row < w.List1->ListCount(); ++row) selected += w.List1->Selected(row) ? 1 : 0;
  EXPECT_EQ(selected, 50);
  // Row 50 is the fifty-first measure, the first one over the limit: the earliest fifty rows are
  // kept.
  EXPECT_FALSE(w.List1->Selected(50));
  EXPECT_TRUE(w.PlotButton->Enabled());
  // Cell 3 is planted in the header and in the working copy as a cell that Plot has to replace.
  // Plot takes the first 36 of the fifty chosen and lays them out 6 x 6.
  gCube.Header.PlotArray.PlotArraySelectedCell = 3;
  holdPlotArray(gCube.Header.PlotArray);
  w.PlotButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayMeasureCount, 36);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayMeasures(36), 36);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayRows, 6);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayColumns, 6);
  // The cell of measure k is cell k: the fixed measure's cell is marked, as the start marks it.
  const int16_t fixedCell = measureChoices().FixedMeasure;
  // Were the fixed measure 3, the planted cell would already be right and the next check would
  // prove nothing.
  ASSERT_NE(fixedCell, 3);
  EXPECT_EQ(plotArrayWorkingSelectedCell(), fixedCell);
  EXPECT_EQ(w.MessageBar->Caption(), " 36 Measures Selected");
  // Written: a new read finds the 36 cells.
  reloadCube(wideCube);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayMeasureCount, 36);
  EXPECT_EQ(plotArrayWorkingSelectedCell(), fixedCell);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayColumns, 6);
}

TEST_F(ScatterArrayWindows, W134ClicksChooseMeasuresOneByOneAndTheCountFollows) {
  gCube.Header.PlotArray.PlotArrayMeasureCount = 2;
  gCube.Header.PlotArray.PlotArrayMeasures(1) = 2;
  gCube.Header.PlotArray.PlotArrayMeasures(2) = 3;
  m028InitForm134();
  Form134& w = form<Form134>();
  // Rows count from 0 and measures from 1, so measures 2 and 3 are rows 1 and 2.
  ASSERT_EQ(selectedListRows(*w.List1), (std::vector<int>{1, 2}));
  // Each step gives the row clicked, the rows then selected and the caption. From rows 1 and 2, a
  // click on row 0 adds it, clicks on 1 and 0 take those out, and the click on 2 would leave none,
  // so row 0 is selected in its place.
  playListClicks(*w.List1, *w.MessageBar,
                 {{"a third measure", 0, {0, 1, 2}, " 3 Measures Selected"},
                  {"one let go", 1, {0, 2}, " 2 Measures Selected"},
                  {"another let go", 0, {2}, " 1 Measures Selected"},
                  {"the last let go: measure 1 stands in", 2, {0}, " 1 Measures Selected"}});
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayMeasureCount, 2) << "the array changes at Plot only";
}

TEST_F(ScatterArrayWindows, TheSVStartsOnTheFixedMeasuresCell) {
  // Fixed measure 4 is the third in the list, so the start has to mark cell 3. basedCells stored
  // cell 1, which shows that the start looks the cell up by its measure.
  basedCells({2, 3, 4}, 2, 2);
  gCube.Header.Choices.FixedMeasure = 4;
  gNoCubeOpen = 0;
  m003StartScatterPlotArraySV();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  for (int n : {131, 134, 137, 138}) EXPECT_TRUE(FormRegistry::isVisible(n)) << "W" << n;
  EXPECT_EQ(plotArrayWorkingSelectedCell(), 3);
  EXPECT_EQ(gPlotArrayCellCount, 3);
  EXPECT_EQ(form<Form134>().MessageBar->Caption(), " 3 Measures Selected");
  EXPECT_TRUE(form<Form137>().RedFrameBox->Visible());
  EXPECT_NEAR(form<Form137>().RedFrameBox->Left(), gPlotArrayCellLefts(3) - 15, 15);
}

TEST_F(ScatterArrayWindows, ALegendClickIsTestedWhereTheLegendWasDrawn) {
  // Seven cells Down in 3 x 3: the last cell drawn sits in row 1, far above the legend.
  basedCells({1, 2, 3, 4, 5, 6, 7}, 3, 3);
  gPlotArrayOrderDown = 1;
  // The fixture's set-up put dimension 0 in use, so a dimension of at least 1 is chosen here: the
  // cube's own if it has one, else 1. The header is given the same number so that both agree when
  // the array is drawn.
  useSeparationDimension(gCube.Header.Choices.SeparationDimension >= 1 ? gCube.Header.Choices.SeparationDimension : int16_t(1));
  gCube.Header.Choices.SeparationDimension = separationDimensionInUse();
  SeparationRecord& sep = gCube.Separations(separationDimensionInUse());
  // Two separated values make three legend entries. Slot 1 is selected at first, so that the click
  // on entry 2 has something to change.
  sep.ValueCount = 2;
  sep.ValueNumbers(1) = 1;
  sep.ValueNumbers(2) = 2;
  sep.SelectedSlot = 1;
  showDrawnW137();
  // A legend without height would leave nothing to click, so the test stops here if none was
  // drawn.
  ASSERT_GT(gLegendHeight, 0);
  ASSERT_EQ(gLegendEntryCount, 3);
  const float top = plotArrayLegendTop();
  // The legend is placed from the bottom of the picture, 90 twips above its edge, and does not
  // depend on where the last cell was drawn.
  EXPECT_FLOAT_EQ(top, gArrayPictureHeight - 90 - gLegendHeight);
  Form137& w = form<Form137>();
  // Entry positions are relative to the legend's top, so that is added to reach picture
  // coordinates; 5 twips more put the point inside the entry. The new slot must reach both the
  // record in use and the cube.
  w.Pic1_MouseDown(1, 0, gLegendEntryLefts(2) + 5, top + gLegendEntryTops(2) + 5);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(separationInUse().SelectedSlot, 2);
  EXPECT_EQ(gCube.Separations(separationDimensionInUse()).SelectedSlot, 2);
  EXPECT_EQ(gPlotArrayCellCount, 7) << "drawn again";
}

TEST_F(ScatterArrayWindows, ArrayFieldsThroughTheCubeFile) {
  // Memory only: the file keeps its bytes.
  const std::vector<char> before = fileBytes();
  PlotArrayBlock fewer = plotArraySettings();
  fewer.PlotArrayMeasureCount = 2;
  holdPlotArray(fewer);
  EXPECT_EQ(fileBytes(), before);

  // Damaged fields written to the file come back checked (a measure outside 1..M the reader
  // refuses itself).
  PlotArrayBlock damaged = plotArraySettings();
  damaged.PlotArraySelectedCell = 0;
  damaged.CurrentFreePlot = 0;
  damaged.PlotArrayMeasureCount = 7;
  damaged.PlotArrayRows = 2;
  damaged.PlotArrayColumns = 2;
  // This call writes to the file, unlike holdPlotArray above. On reading, a selected cell or
  // current free plot of 0 becomes 1, and since 2 x 2 has room for 4 of the 7 measures, the shape
  // becomes 3 x 3. The measure count itself is kept.
  setPlotArray(damaged);
  EXPECT_NE(fileBytes(), before);
  reloadCube();
  EXPECT_EQ(plotArrayWorkingSelectedCell(), 1);
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 1);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayMeasureCount, 7);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayRows, 3);
  EXPECT_EQ(gCube.Header.PlotArray.PlotArrayColumns, 3);
}

// Refresh draws the array a resize cleared; Metafile offers W137's own picture for export.
TEST_F(ScatterArrayWindows, RefreshRedrawsAndMetafileOffersW137) {
  basedCells({1, 2, 3}, 2, 2);
  Form137& w = showDrawnW137();
  // A resize alone drops the cells to 0, so the 3 after the Refresh click must come from a new
  // drawing.
  m028ResizeForm137();
  ASSERT_EQ(gPlotArrayCellCount, 0);
  w.RefreshButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(gPlotArrayCellCount, 3);

  EXPECT_EQ(metafileWindowOffered(*w.MetafileButton), 137);
  // The on-screen size handed to the export is that of W137's own picture, and W88 must be gone
  // again once its script has run.
  EXPECT_FLOAT_EQ(gOnScreenPlotWidth, float(w.Pic1->ScaleWidth()));
  EXPECT_FALSE(FormRegistry::isLoaded(88));
}

}  // namespace
