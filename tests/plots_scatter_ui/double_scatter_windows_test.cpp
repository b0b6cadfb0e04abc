// The Double Scatter Plot SV's windows on cubes built from small text files and opened as a user
// opens them: W25 drawn through the Processing window, its clicks (the boundary between the
// plots, the legend), W71's Based/Free switch and header placement, W30 and W34 editing the pair
// of the current SV, and W25 on the bundled weather cube against stored pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/image_compare.h"
#include "../support/text_cube.h"
#include "brushing/separation_defaults.h"
#include "brushing/separation_show.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/cell_geometry.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "import/default_import.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/scatter/double_scatter_plot.h"
#include "plots/scatter/separation_legend.h"
#include "plots/scatter/ui/form025_double_scatter_plot.h"
#include "plots/scatter/ui/form026_base_measure.h"
#include "plots/scatter/ui/form027_fixed_measure.h"
#include "plots/scatter/ui/form028_running_measure.h"
#include "plots/scatter/ui/form030_left_measures.h"
#include "plots/scatter/ui/form034_right_measures.h"
#include "plots/scatter/ui/form071_sv_manager.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "records/record_reader.h"
#include "scatter_window_setup.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"

namespace {

// Drives the double scatter windows end to end through global state: a test builds a cube in the
// fixture's folder, sets choices in gCube.Header, draws W25, then clicks or switches controls and
// compares the globals, the controls and the cube file. Drawing fills the two hit lists, the right
// plot's offset and the legend positions, and the clicks are answered from these, so a test has to
// draw before it clicks. The windows, the header and the selected side outlive a single test, so
// set-up gives them known values and tear-down unloads the windows again. Choices go into the
// header before the draw, because a picture already drawn does not follow them.
class DoubleScatterWindows : public ScatterCubeTest<> {
protected:
  // The base fixture is set up first because the steps after it write to the globals it prepares.
  // With 15 twips to the pixel, the positions and sizes the tests expect do not depend on the
  // screen they run on.
  void SetUp() override {
    ScatterCubeTest::SetUp();
    gTwipsPerPixel = 15.0f;
    m001InitColourTable();
    installScatterWindows();
    gCube.Header.Choices.FreeMode = 0;
    gDoublePlotSelectedSide = 1;
    // Kept because the golden picture test sets the solo option to 1; TearDown writes this value
    // back so that the change does not reach the next test.
    savedSolo = showSoloOption();
  }
  // Runs in the reverse sense of SetUp: the solo option goes back, the windows are unloaded, and
  // the base fixture is torn down last. A test opens just some of the listed windows, and find
  // gives null for the others, which are skipped.
  void TearDown() override {
    gCube.Header.SeparationShow.ShowSoloOption = savedSolo;
    for (int n : {25, 26, 27, 28, 29, 30, 34, 35, 71})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    // The W30 and W34 test installs a lambda that holds a reference to a counter on its own stack.
    // Putting an empty procedure in its place keeps a later redraw from calling into a variable
    // that is gone.
    installSVProcedure(SVProc::m020InitForm089, {});
    gCube.Header.Choices.FreeMode = 0;
    gDoublePlotSelectedSide = 1;
    ScatterCubeTest::TearDown();
  }

  // A cube of `records` records of four measures M1..M4 and a dimension "Side" of two values,
  // written and opened.
  void openCube(int records = 40) {
    std::string csv = "Side,M1,M2,M3,M4\n";
    // The columns run differently so that plots of different pairs differ: M1 rises, M4 falls from
    // 99, M2 wraps at 17 and M3 at 23. Record 6 is West,6,1,7,94, since 18 % 17 is 1 and 30 % 23
    // is 7. With 40 records, 20 are East and 20 are West.
    for (int r = 1; r <= records; ++r)
      csv += std::string(r % 2 ? "East" : "West") + "," + std::to_string(r) + "," + std::to_string(r * 3 % 17) +
             "," + std::to_string(r * 5 % 23) + "," + std::to_string(100 - r) + "\n";
    const std::string text = folder + "/double.csv";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and closed before the import opens it. A named stream would still be open at that point.
    std::ofstream(text) << csv;
    openCubeFrom(text, folder + "/Double.CUBE");
  }
  // Imports the text with default settings and loads the result. A failed import returns before
  // the load, with the import's own message in the test output.
  void openCubeFrom(const std::string& text, const std::string& cube) {
    std::string message;
    ASSERT_EQ(makeCubeFileWithDefaults(text, cube, message), 0) << message;
    ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube));
  }
  int16_t savedSolo = 0;
  // Parses the cube file afresh at each call, so a test sees what was really written and not what
  // gCube holds in memory. A change made in memory but not saved shows up as a difference between
  // the two.
  static CubeHeaderRecord headerOnDisk() {
    std::ifstream in(gCubeFilePath, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RecordReader r(bytes, gCubeFilePath);
    return readCubeHeader(r);
  }
  // W25 at the SV's default size, drawn.
  static Form025& showDrawnW25() {
    // The SV is made current before the window is filled. The resize comes before the init because
    // it blanks the picture and empties the hit lists; the other way round the tests would find
    // nothing to click. The fixed size, 11760 by 7470 twips or 784 by 498 pixels, also keeps the
    // golden pictures comparable.
    setCurrentSV(SV::DoubleScatterPlot);
    Form025& w = form<Form025>();
    w.Move(3240, 120, 11760, 7470);
    w.Show();
    m010ResizeForm025();
    m010InitForm025();
    return w;
  }
};

TEST_F(DoubleScatterWindows, W25DrawsBothPlotsThroughTheProcessingWindow) {
  openCube();
  Form025& w = showDrawnW25();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(gDoubleScatterDrawnSubset, 1);
  // Both plots draw all 40 records, one hit for each record.
  EXPECT_EQ(gLeftPlotHits.Count, 40);
  EXPECT_EQ(gRightPlotHits.Count, 40);
  // The expected offset is worked out from the picture's actual width and the same 15 twips per
  // pixel that SetUp stores, so it holds for whatever width the window's layout leaves.
  const DoublePlotHalves halves = m010DoublePlotHalves(w.Pic1->ScaleWidth(), 15);
  EXPECT_EQ(gRightPlotOffset, halves.rightOffset);
  // A new cube has the header outside: on the strip.
  EXPECT_EQ(gCube.Header.HeaderPlaces.DoubleScatterHeaderInside, 0);
  EXPECT_TRUE(w.Pic2->Visible());
  EXPECT_FLOAT_EQ(gCellFrameTop, 90);
  EXPECT_EQ(m019MetafileExportRefusal(25), "");
  // A resize leaves the picture blank: nothing to click, nothing to export.
  w.Move(3240, 120, 12000, 7600);
  m010ResizeForm025();
  // Hits left over from the old size would let a click find a record at a place where nothing is
  // drawn.
  EXPECT_EQ(gLeftPlotHits.Count, 0);
  EXPECT_NE(m019MetafileExportRefusal(25), "");
}

TEST_F(DoubleScatterWindows, AClickAtTheOffsetSearchesTheLeftPlotAndBeyondItTheRight) {
  openCube();
  Form025& w = showDrawnW25();
  const float off = gRightPlotOffset;
  // One point on each side of the boundary, each in its own plot's list.
  gLeftPlotHits.Count = 1;
  // The hit lists count from 1. The two points lie one unit apart at the same height, so the
  // record number in W35's caption, 5 or 6, tells which list was searched: the offset itself
  // belongs to the left plot, offset + 1 to the right.
  gLeftPlotHits.PointX(1) = off;
  gLeftPlotHits.PointY(1) = 2000;
  gLeftPlotHits.RecordNumbers(1) = 5;
  gRightPlotHits.Count = 1;
  gRightPlotHits.PointX(1) = off + 1;
  gRightPlotHits.PointY(1) = 2000;
  gRightPlotHits.RecordNumbers(1) = 6;
  gSymbolRadius = 0;
  w.Pic1_MouseDown(1, 0, off, 2000);
  ASSERT_TRUE(FormRegistry::isVisible(35));
  EXPECT_EQ(form<Form035>().MessageBar->Caption(), " Record Number 5");
  EXPECT_TRUE(w.Marker->Visible());
  w.Pic1_MouseDown(1, 0, off + 1, 2000);
  EXPECT_EQ(form<Form035>().MessageBar->Caption(), " Record Number 6");
  // Empty plot area closes W35 and hides the markers.
  w.Pic1_MouseDown(1, 0, off + 1, 2100);
  EXPECT_FALSE(FormRegistry::isVisible(35));
  EXPECT_FALSE(w.Marker->Visible());
}

TEST_F(DoubleScatterWindows, AClickOnADrawnPointShowsItsRecordInEitherPlot) {
  openCube();
  Form025& w = showDrawnW25();
  for (const PlotHitList* hits : {&gLeftPlotHits, &gRightPlotHits}) {
    const float x = hits->PointX(7), y = hits->PointY(7);
    int32_t expected = 0;
    // The expected record comes from the search itself and not from RecordNumbers(7), so the test
    // does not depend on which of several overlapping points the search prefers. It starts at 0,
    // which no record has, so a search without a result is caught before the click.
    m010FindDataPoint(w, hits == &gRightPlotHits ? gRightPlotOffset : 0.0f, x, y, expected);
    ASSERT_NE(expected, 0);
    w.Pic1_MouseDown(1, 0, x, y);
    ASSERT_TRUE(FormRegistry::isVisible(35));
    EXPECT_EQ(form<Form035>().MessageBar->Caption(), " Record Number " + std::to_string(expected));
  }
}

TEST_F(DoubleScatterWindows, ALegendClickSelectsTheValueAndRedraws) {
  openCube();
  // Both values of Side are separated, which gives the legend a second entry to click. The
  // dimension is put in use and chosen before the draw, since the legend is laid out while
  // drawing.
  gCube.Separations(1).ValueCount = 2;
  gCube.Separations(1).ValueNumbers(1) = 1;
  gCube.Separations(1).ValueNumbers(2) = 2;
  useSeparationDimension(1);
  gCube.Header.Choices.SeparationDimension = 1;
  Form025& w = showDrawnW25();
  ASSERT_GT(gLegendEntryCount, 1);
  // Legend entry tops count from the legend's own top, one plot margin below the cell frame, while
  // the lefts are used as picture positions directly. The 10 units added to both land the click
  // inside entry 2 and not on its edge.
  const float top = gCellFrameBottom + gPlotMargin;
  w.Pic1_MouseDown(1, 0, gLegendEntryLefts(2) + 10, top + gLegendEntryTops(2) + 10);
  EXPECT_EQ(separationInUse().SelectedSlot, 2);
  EXPECT_EQ(gCube.Separations(1).SelectedSlot, 2);
  EXPECT_EQ(gDoubleScatterDrawnSubset, 1);
}

TEST_F(DoubleScatterWindows, AClickAfterAnExportFindsTheRecordItFoundBefore) {
  openCube();
  for (int16_t inside : {0, 1}) {
    gCube.Header.HeaderPlaces.DoubleScatterHeaderInside = inside;
    Form025& w = showDrawnW25();
    // The point is taken before the export. The metafile has a different size from the screen, so
    // if its layout stayed behind in the shared drawing state, the same click would find another
    // record or none.
    const float x = gRightPlotHits.PointX(9), y = gRightPlotHits.PointY(9);
    int32_t before = 0;
    m010FindDataPoint(w, gRightPlotOffset, x, y, before);
    ASSERT_NE(before, 0);
    ASSERT_EQ(m019MetafileExportRefusal(25), "");
    const std::string path = folder + "/double.emf";
    // The save takes no arguments: window number, size and path reach it through these globals, so
    // they must be set first. It reports failure as text in gMetafileExportFailure, where empty
    // means success.
    gMetafileDrawWindowNumber = 25;
    gMetafileWidth = 14400;
    gMetafileHeight = 9000;
    gOutputFilePath = path;
    m009SaveMetafile();
    ASSERT_EQ(gMetafileExportFailure, "") << inside;
    EXPECT_GT(std::filesystem::file_size(path), 1000u) << inside;
    w.Pic1_MouseDown(1, 0, x, y);
    ASSERT_TRUE(FormRegistry::isVisible(35)) << inside;
    EXPECT_EQ(form<Form035>().MessageBar->Caption(), " Record Number " + std::to_string(before)) << inside;
  }
}

TEST_F(DoubleScatterWindows, W71HeaderOutsideMovesThePlotDownAndShowsTheStrip) {
  openCube();
  Form025& plot = showDrawnW25();
  m017InitForm071();
  Form071& w = form<Form071>();
  gCube.Header.HeaderPlaces.DoubleScatterHeaderInside = 1;
  w.InsideOption->setValue(true);
  EXPECT_EQ(plot.BasePanel->Top(), 555);
  EXPECT_FALSE(plot.Pic2->Visible());
  EXPECT_FLOAT_EQ(gCellFrameTop, 660);
  // The strip takes 570 twips: the panel's top goes from 555 to 1125 and its height shrinks by the
  // same 570, so its bottom edge stays put. The cell frame's top inside the picture goes the other
  // way, from 660 to 90.
  const int insideHeight = plot.BasePanel->Height();
  w.OutsideOption->setValue(true);
  EXPECT_EQ(headerOnDisk().HeaderPlaces.DoubleScatterHeaderInside, 0);
  EXPECT_EQ(plot.BasePanel->Top(), 1125);
  EXPECT_EQ(plot.BasePanel->Height(), insideHeight - 570);
  EXPECT_TRUE(plot.Pic2->Visible());
  EXPECT_FLOAT_EQ(gCellFrameTop, 90);
  w.InsideOption->setValue(true);
  EXPECT_EQ(headerOnDisk().HeaderPlaces.DoubleScatterHeaderInside, 1);
  EXPECT_EQ(plot.BasePanel->Top(), 555);
}

TEST_F(DoubleScatterWindows, W71SwitchesBetweenBasedAndFree) {
  openCube();
  setCurrentSV(SV::DoubleScatterPlot);
  for (int n : {26, 27, 28, 30, 34}) {
    // The left position carries the window's number, 2600 for W26 and 3400 for W34, so a window
    // that takes another one's slot is noticed.
    gControl.WindowLeft(n) = float(100 * n);
    gControl.WindowTop(n) = 300;
    gControl.WindowWidth(n) = n < 30 ? 2880 : 4260;
    gControl.WindowHeight(n) = 2835;
  }
  showDrawnW25();
  // Based mode as the SV starts it: W26 to W28 shown.
  for (auto [n, fill] : {std::pair{26, &m010InitForm026}, {27, &m010InitForm027}, {28, &m010InitForm028}}) {
    fill();
    FormRegistry::find(n)->Show();
  }
  m017InitForm071();
  Form071& w = form<Form071>();
  EXPECT_TRUE(w.FreeButton->Enabled());
  EXPECT_FALSE(w.BasedButton->Enabled());

  struct Step {
    const char* name;
    PushButton* button;
    int16_t freeMode;
    std::vector<int> shown, gone;
  };
  // The third step repeats the first, so windows that were unloaded once have to come back and be
  // unloaded again.
  const Step steps[] = {
      {"Free", w.FreeButton.get(), 1, {30, 34}, {26, 27, 28}},
      {"Based", w.BasedButton.get(), 0, {26, 27, 28}, {30, 34}},
      {"Free again", w.FreeButton.get(), 1, {30, 34}, {26, 27, 28}},
  };
  for (const Step& s : steps) {
    // The windows that go are moved first: their new place must reach their slots.
    for (int n : s.gone)
      if (Form* f = FormRegistry::find(n)) f->Move(100 * n + 15, 450, f->Width(), f->Height());
    s.button->click();
    EXPECT_EQ(freeMode(), s.freeMode) << s.name;
    EXPECT_EQ(headerOnDisk().Choices.FreeMode, s.freeMode) << s.name;
    EXPECT_EQ(w.FreeButton->Enabled(), s.freeMode == 0) << s.name;
    EXPECT_EQ(w.BasedButton->Enabled(), s.freeMode == 1) << s.name;
    for (int n : s.shown) {
      EXPECT_TRUE(FormRegistry::isVisible(n)) << s.name << " W" << n;
      // Compared with the slot and not with 100 * n, because the slots change on the way: W26
      // starts at 2600, is moved to 2615 before the first switch, and has to return at 2615 in the
      // second.
      EXPECT_EQ(FormRegistry::find(n)->Left(), int(gControl.WindowLeft(n))) << s.name << " W" << n;
    }
    for (int n : s.gone) {
      // The windows must be unloaded, not just hidden, and their last position saved on the way
      // out.
      EXPECT_FALSE(FormRegistry::isLoaded(n)) << s.name << " W" << n;
      EXPECT_EQ(gControl.WindowLeft(n), float(100 * n + 15)) << s.name << " W" << n;
    }
    EXPECT_EQ(gDoubleScatterDrawnSubset, 1) << s.name;  // W25 redrawn
  }
}

TEST_F(DoubleScatterWindows, W30AndW34EditThePairOfTheCurrentSV) {
  openCube();
  int sunflowerRedraws = 0;
  // Stands in for the redraw of the double sunflower plot, so the test can count the calls without
  // opening that window.
  installSVProcedure(SVProc::m020InitForm089, [&] { ++sunflowerRedraws; });
  using D = DoublePlotMeasureBlock;
  // Member pointers let one loop check different fields of the measure block. The row counts from
  // 0 and measures from 1, so row 2 stores measure 3. List1 holds the Y measures and List2 the X
  // measures.
  struct Case {
    SV sv;
    int window;
    bool yList;
    int row;
    int16_t D::*edited;
    int16_t D::*untouched;  // the same place of the other double plot
  };
  const Case cases[] = {
      {SV::DoubleScatterPlot, 30, false, 2, &D::DoubleScatterLeftXMeasure, &D::DoubleSunflowerLeftXMeasure},
      {SV::DoubleScatterPlot, 34, true, 3, &D::DoubleScatterRightYMeasure, &D::DoubleSunflowerRightYMeasure},
      {SV::DoubleSunflowerPlot, 30, true, 3, &D::DoubleSunflowerLeftYMeasure, &D::DoubleScatterLeftYMeasure},
  };
  for (const Case& c : cases) {
    setCurrentSV(c.sv);
    gCube.Header.Choices.FreeMode = 1;
    const int16_t before = doublePlotMeasures().*c.untouched;
    // Form030 and Form034 are unrelated to the conditional operator, which needs one common type,
    // so both are cast to their shared base.
    PairMeasuresWindow& w = c.window == 30 ? static_cast<PairMeasuresWindow&>(form<Form030>())
                                           : static_cast<PairMeasuresWindow&>(form<Form034>());
    c.window == 30 ? m010InitForm030() : m010InitForm034();
    ListGrid& list = c.yList ? *w.List1 : *w.List2;
    EXPECT_EQ(w.List2->ListCount(), 4) << svKeyText(c.sv);
    // Taken after the window is filled, so that just the redraws caused by the click are counted.
    const int redrawsBefore = sunflowerRedraws;
    list.setListIndex(c.row);
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
    EXPECT_EQ(doublePlotMeasures().*c.edited, c.row + 1) << svKeyText(c.sv) << " W" << c.window;
    EXPECT_EQ(headerOnDisk().DoublePlotMeasures.*c.edited, c.row + 1) << svKeyText(c.sv) << " W" << c.window;
    EXPECT_EQ(doublePlotMeasures().*c.untouched, before) << svKeyText(c.sv) << " W" << c.window;
    EXPECT_EQ(list.ListIndex(), c.row) << svKeyText(c.sv);  // the refill selects the new measure
    EXPECT_EQ(sunflowerRedraws - redrawsBefore, c.sv == SV::DoubleSunflowerPlot ? 1 : 0) << svKeyText(c.sv);
    // Clicking the measure already chosen writes and redraws nothing.
    list.setListIndex(c.row);
    EXPECT_EQ(sunflowerRedraws - redrawsBefore, c.sv == SV::DoubleSunflowerPlot ? 1 : 0) << svKeyText(c.sv);
  }
}

TEST_F(DoubleScatterWindows, TheSquareOfW34TakesTheCrossFromW30) {
  openCube();
  setCurrentSV(SV::DoubleScatterPlot);
  gCube.Header.Choices.FreeMode = 1;
  m010InitForm030();
  m010InitForm034();
  Form030& left = form<Form030>();
  Form034& right = form<Form034>();
  // The cross runs through the square's centre.
  EXPECT_EQ(left.PicX->Point(127, 127), 0xFFFFFF);
  // The cross is white on the square's own colour, magenta in W34 and green in W30. SetUp selects
  // side 1, so W30 has the cross at first and W34's centre shows the bare square.
  EXPECT_EQ(right.PicX->Point(127, 127), 0xFF00FF);
  right.PicX_MouseDown(1, 0, 100, 100);
  EXPECT_EQ(gDoublePlotSelectedSide, 2);
  EXPECT_EQ(right.PicX->Point(127, 127), 0xFFFFFF);
  EXPECT_EQ(left.PicX->Point(127, 127), 0x00FF00);
}

TEST_F(DoubleScatterWindows, OpeningACubeLoadsTheModeAndReadsAZeroPairMeasureAsOne) {
  openCube();
  gCube.Header.Choices.FreeMode = 1;
  gCube.Header.DoublePlotMeasures.DoubleScatterLeftXMeasure = 0;
  gCube.Header.DoublePlotMeasures.DoubleSunflowerRightYMeasure = 0;
  gCube.Header.DoublePlotMeasures.DoubleScatterRightYMeasure = 4;
  saveCubeHeader();
  // The values in memory are made to differ from the saved ones, so a mode of 1 and a right Y
  // measure of 4 after the load can come from the file alone.
  gCube.Header.Choices.FreeMode = 0;
  gCube.Header.DoublePlotMeasures.DoubleScatterRightYMeasure = 0;
  int16_t status = -1;
  std::string message;
  m007LoadCube(status, message);
  ASSERT_EQ(status, 0) << message;
  EXPECT_EQ(freeMode(), 1);
  // Measures count from 1, so a stored 0 names none and is read as 1. A valid number such as the 4
  // below passes unchanged.
  EXPECT_EQ(freePair(DoublePlot::Scatter, 1).first, 1);
  EXPECT_EQ(freePair(DoublePlot::Sunflower, 2).second, 1);
  EXPECT_EQ(freePair(DoublePlot::Scatter, 2).second, 4);
  // The header agrees, so the next header write stores measure 1.
  EXPECT_EQ(gCube.Header.DoublePlotMeasures.DoubleScatterLeftXMeasure, 1);
  // In Free mode the plots take the pairs.
  Form025& w = showDrawnW25();
  (void)w;
  // The argument true asks for the right plot, whose pair is side 2.
  EXPECT_EQ(m010SetDoublePlotMeasures(true).x, freePair(DoublePlot::Scatter, 2).first);
  EXPECT_EQ(m010SetDoublePlotMeasures(true).y, 4);
}

// ---- W25 on the bundled weather cube, against stored pictures.

TEST_F(DoubleScatterWindows, OpeningACubeLoadsItsScatterDisplayOptions) {
  openCube();
  gCube.Header.ScatterDisplay.ScatterSymbolSize = 2;
  gCube.Header.ScatterDisplay.ScatterSymbolType = 1;
  gCube.Header.ScatterDisplay.ScatterDataColour = 403;
  gCube.Header.ScatterDisplay.ScatterBackColour = 101;
  saveCubeHeader();
  // Other values replace the saved ones in memory; without this the checks would pass even if the
  // load left the display options alone.
  gCube.Header.ScatterDisplay.ScatterSymbolSize = 1;
  gCube.Header.ScatterDisplay.ScatterSymbolType = 0;
  gCube.Header.ScatterDisplay.ScatterDataColour = 101;
  gCube.Header.ScatterDisplay.ScatterBackColour = 107;
  int16_t status = -1;
  std::string message;
  m007LoadCube(status, message);
  ASSERT_EQ(status, 0) << message;
  EXPECT_EQ(scatterDisplaySettings().ScatterSymbolSize, 2);
  EXPECT_EQ(scatterDisplaySettings().ScatterSymbolType, 1);
  EXPECT_EQ(scatterDisplaySettings().ScatterDataColour, 403);
  EXPECT_EQ(scatterDisplaySettings().ScatterBackColour, 101);
}

// One row for each stored picture. The file name starts with a slash because it is appended
// directly to the test folder's path.
struct GoldenCase {
  const char* name;
  int16_t freeMode;
  int16_t headerInside;
  int16_t separatedStations;  // values of the first dimension drawn in colours, with a legend
  const char* file;
};
// Between them the two rows cover both modes, both header places, and a picture with and without a
// legend.
constexpr GoldenCase kW25Goldens[] = {
    {"Based, header outside, three stations separated", 0, 0, 3, "/golden/w25_weather_based.png"},
    {"Free, header inside", 1, 1, 0, "/golden/w25_weather_free.png"},
};

TEST_F(DoubleScatterWindows, W25OnTheWeatherCubeMatchesTheGoldenPictures) {
  openCubeFrom(MORVANE_SOURCE_DIR "/data/weather.csv", folder + "/Weather Data.CUBE");
  // The comparison is with a stored picture, so options that could alter what is drawn are fixed
  // here and not left to the import's defaults.
  gCube.Header.SeparationShow.ShowOthersOption = 0;
  gCube.Header.BrushSubset = 0;
  for (const GoldenCase& c : kW25Goldens) {
    gCube.Header.Choices.FreeMode = c.freeMode;
    gCube.Header.HeaderPlaces.DoubleScatterHeaderInside = c.headerInside;
    SeparationRecord& stations = gCube.Separations(1);
    stations.ValueCount = c.separatedStations;
    // Separates the first values in order, 1 to 3 in the first case. With a count of 0 the loop
    // does nothing and the plot has no separated values.
    for (int16_t i = 1; i <= c.separatedStations; ++i) stations.ValueNumbers(i) = i;
    useSeparationDimension(1);
    gCube.Header.Choices.SeparationDimension = 1;
    gCube.Header.SeparationShow.ShowSoloOption = 1;  // every station's points, not the selected one's alone
    gCube.Header.Choices.RunningMeasure = measureCount() >= 3 ? 3 : 1;
    gCube.Header.DoublePlotMeasures.DoubleScatterLeftXMeasure = 2;
    gCube.Header.DoublePlotMeasures.DoubleScatterLeftYMeasure = 1;
    // The last measure, whatever the number of columns, so the pair stays within the cube's
    // measures.
    gCube.Header.DoublePlotMeasures.DoubleScatterRightXMeasure = measureCount();
    gCube.Header.DoublePlotMeasures.DoubleScatterRightYMeasure = 1;
    Form025& w = showDrawnW25();
    ASSERT_EQ(gErrorOccurred, 0) << c.name << gErrorDescription << " in " << gCurrentProcName;
    EXPECT_GT(gLeftPlotHits.Count, 2000) << c.name;
    // The legend has one entry more than the separated values: three stations give 4 entries, and
    // none gives no legend at all.
    EXPECT_EQ(gLegendEntryCount, c.separatedStations == 0 ? 0 : c.separatedStations + 1) << c.name;
    EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(),
                                     QString(MORVANE_SOURCE_DIR "/tests/plots_scatter_ui") + c.file)) << c.name;
  }
}

}  // namespace
