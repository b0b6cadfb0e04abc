// The Separation Array SV's windows on a cube built from a text file the test writes: the stored
// record after W49's Plot and W15's layouts, W49's cap of 36, Separate and Un-Sep from a cell
// click, the order change, the header strip, the measure lists, a picture of a 2 x 2 array and
// its metafile read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../cube/cube_on_disk.h"
#include "../support/hex_bytes.h"
#include "../support/empty_subset.h"
#include "../support/text_cube.h"
#include "../drawing/emf_records.h"
#include "../support/image_compare.h"
#include "brushing/separation_defaults.h"
#include "brushing/separation_show.h"
#include "brushing/ui/brushing_windows.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "cube/record_visitors.h"
#include "drawing/metafile_export.h"
#include "import/default_import.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/separation_array.h"
#include "plots/arrays/ui/arrays_windows.h"
#include "plots/arrays/ui/form015_separation_array_sv.h"
#include "plots/arrays/ui/form042_dimensions.h"
#include "plots/arrays/ui/form049_values.h"
#include "plots/arrays/ui/form125_base_measure.h"
#include "plots/arrays/ui/form162_separation_array.h"
#include "plots/cell/scatter_inputs.h"
#include "records/record_writer.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_layouts.h"
#include "workspaces/ui/sv_starts.h"

namespace {

// 450 records: dimension Group of 45 values G01..G45 (value n is "G" n in order of appearance),
// dimension Kind of 3 values, measures X, Y and Z.
std::string sepArrayCsv() {
  std::string text = "Group,Kind,X,Y,Z\n";
  for (int r = 0; r < 450; ++r) {
    char line[80];
    std::snprintf(line, sizeof line, "G%02d,K%d,%d,%d,%d\n", r % 45 + 1, r % 3 + 1, r, (r * 37) % 101, r % 13);
    text += line;
  }
  return text;
}

std::string sepArrayRecordHex(const SepArrayRecord& s) {
  RecordWriter w;
  writeSepArray(w, s);
  return hexBytes(w.bytes());
}

class SeparationArrayWindows : public testing::Test {
protected:
  void SetUp() override {
    folder = makeTestFolder("morvane-separray-");
    cube = folder + "/Groups.CUBE";
    ASSERT_NO_FATAL_FAILURE(openCubeFromText(folder, "groups.csv", sepArrayCsv(), "Groups.CUBE"));
    installBrushingWindows();
    installArraysWindows();
    setCurrentSV(SV::SeparationArray);
  }
  void TearDown() override {
    closeWindowsAndCube({15, 41, 42, 49, 125, 127, 162});
    gSepArraySelectedCell = 0;
    gSepArrayOrder = 0;
    std::filesystem::remove_all(folder);
  }
  void openCube() { ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube)); }
  // The SV's windows as its start sets them up, W162 shown at a given size and drawn.
  Form162& startSV(int width = 9195, int height = 11025) {
    m033InitForm015();
    m033InitForm127();
    m033InitForm125();
    m033InitForm049();
    m033InitForm042();
    Form162& w = form<Form162>();
    w.Move(5700, 120, width, height);
    w.Show();
    m033LayoutForm162();
    m033InitForm162();
    return w;
  }
  // Chooses W49's rows (0-based) as a user would, and plots them.
  void plotRows(const std::vector<int>& rows) {
    Form049& w = form<Form049>();
    {
      SuppressEvents quiet;
      for (int r = 0; r < w.List1->ListCount(); ++r) w.List1->setSelected(r, false);
      for (int r : rows) w.List1->setSelected(r, true);
    }
    m033ClickValuesList();
    w.PlotButton->click();
  }
  // A click in the middle of a drawn cell's title band.
  void clickCell(Form162& w, int16_t cell) {
    const ArrayGridGeometry& g = gSepArrayGeometry;
    w.Pic1_MouseDown(1, 0, gSepArrayCellLefts(cell) + g.CellWidth / 2, gSepArrayCellTops(cell) + 10);
  }
  std::string folder, cube;
};

TEST_F(SeparationArrayWindows, PlotOfThreeValuesIsStoredWithItsLayouts) {
  EXPECT_EQ(sepArrayRecordHex(gCube.SepArrays(1)), "01 00 01 00 01 00 01 00 01 00 00 00" + hexZeroBytes(140));
  Form162& w = startSV(8000, 8000 + 930 + 570 - 120);
  EXPECT_NEAR(gSepArrayGeometry.PictureWidth, gSepArrayGeometry.PictureHeight, 30) << "a square picture";
  plotRows({2, 4, 6});
  EXPECT_FALSE(form<Form049>().PlotButton->Enabled());
  EXPECT_EQ(sepArrayInUse().CellCount, 3);
  // What is in the file, not only in memory.
  m007CloseCube();
  openCube();
  EXPECT_EQ(sepArrayRecordHex(gCube.SepArrays(1)),
            "02 00 02 00 02 00 03 00 03 00 00 00 05 00 00 00 07 00 00 00" + hexZeroBytes(132));
  m033InitForm015();
  Form015& manager = form<Form015>();
  EXPECT_EQ(manager.StatusBar->Caption(), " Array choices for 3 cells . . .");
  ASSERT_EQ(manager.List1->ListCount(), 3);
  EXPECT_EQ(manager.List1->List(0), "1 Rows      3 Cols");
  EXPECT_EQ(manager.List1->List(1), "2 Rows      2 Cols");
  EXPECT_EQ(manager.List1->List(2), "3 Rows      1 Cols");
  EXPECT_EQ(manager.List1->ListIndex(), 1);
  // Another layout is stored and drawn; the cell values stay.
  manager.List1->setListIndex(2);
  EXPECT_EQ(gCube.SepArrays(1).Rows, 3);
  EXPECT_EQ(gCube.SepArrays(1).Columns, 1);
  EXPECT_EQ(gCube.SepArrays(1).CellValues(3), 7);
  EXPECT_EQ(gSepArrayCellTops(3), gSepArrayGeometry.ArrayTop + 2 * (gSepArrayGeometry.CellHeight + 90));
  (void)w;
}

// The SV's own start: the value counts, every window set up and shown, the array drawn; its
// close forgets the selected cell and unloads the windows.
TEST_F(SeparationArrayWindows, StartAndCloseOfTheSV) {
  gNoCubeOpen = 0;
  int16_t whole = 1;
  m013BuildRecordNoArrayDirect(whole);  // the list a cube opened with, which operation 21 counts
  m003StartSeparationArraySV();
  EXPECT_EQ(gCurrentSV, SV::SeparationArray);
  for (int n : {15, 42, 49, 125, 127, 162}) EXPECT_TRUE(FormRegistry::isVisible(n)) << n;
  EXPECT_EQ(gCube.DimenActiveRecordCounts(1, 1), 10) << "operation 21 counted G01's records";
  EXPECT_NE(gSepArrayDrawnSubset, 0) << "W162 drawn";
  EXPECT_EQ(sepArrayInUse().CellCount, 1);
  EXPECT_EQ(form<Form049>().List1->SelCount(), 1);
  EXPECT_TRUE(form<Form049>().List1->Selected(0));
  Form162& w = form<Form162>();
  clickCell(w, 1);
  EXPECT_EQ(gSepArraySelectedCell, 1);
  m003CloseSeparationArraySV();
  EXPECT_EQ(gSepArraySelectedCell, 0);
  for (int n : {15, 42, 49, 125, 127, 162}) EXPECT_FALSE(FormRegistry::isLoaded(n)) << n;
}

TEST_F(SeparationArrayWindows, ValuesListKeepsTheFirst36AndNeverNone) {
  startSV();
  Form049& w = form<Form049>();
  ASSERT_EQ(w.List1->ListCount(), 45);
  {
    SuppressEvents quiet;
    for (int r = 0; r < 40; ++r) w.List1->setSelected(r, true);
  }
  m033ClickValuesList();
  EXPECT_EQ(w.List1->SelCount(), 36);
  for (int r = 36; r < 40; ++r) EXPECT_FALSE(w.List1->Selected(r)) << r;
  int flagged = 0;
  for (int r = 1; r <= 45; ++r) flagged += gSepArrayValueFlags(r);
  EXPECT_EQ(flagged, 36);
  EXPECT_TRUE(w.PlotButton->Enabled());
  w.PlotButton->click();
  EXPECT_EQ(sepArrayInUse().CellCount, 36);
  EXPECT_EQ(sepArrayInUse().CellValues(36), 36);

  {
    SuppressEvents quiet;
    for (int r = 0; r < 45; ++r) w.List1->setSelected(r, false);
  }
  m033ClickValuesList();
  EXPECT_TRUE(w.List1->Selected(0));
  EXPECT_EQ(w.List1->SelCount(), 1);
  EXPECT_EQ(gSepArrayValueFlags(1), 1);
}

TEST_F(SeparationArrayWindows, SeparateAndUnSepFollowTheClickedCell) {
  Form162& w = startSV();
  plotRows({1, 3, 5});  // values 2, 4, 6
  clickCell(w, 2);
  ASSERT_EQ(gSepArraySelectedCell, 2);
  EXPECT_TRUE(w.RedCellBox->Visible());
  EXPECT_EQ(w.SeparateButton->Caption(), kSeparateCaption);
  ASSERT_TRUE(w.SeparateButton->Enabled());
  w.SeparateButton->click();
  EXPECT_EQ(separationInUse().ValueCount, 1);
  EXPECT_EQ(separationInUse().ValueNumbers(1), 4);
  EXPECT_EQ(w.SeparateButton->Caption(), kUnSepCaption);
  EXPECT_TRUE(w.ClearButton->Enabled());
  EXPECT_EQ(gCube.Separations(1).ValueCount, 1) << "stored";

  // Order change: the recorded position would name another cell, so nothing stays selected.
  w.DirX[1]->setValue(true);
  EXPECT_EQ(gSepArrayOrder, 1);
  EXPECT_EQ(gSepArraySelectedCell, 0);
  EXPECT_FALSE(w.SeparateButton->Enabled());
  EXPECT_FALSE(w.RedCellBox->Visible());
  EXPECT_EQ(w.StatusBar->Caption(), " The order is down successive columns of cells");

  clickCell(w, 2);
  EXPECT_EQ(w.SeparateButton->Caption(), kUnSepCaption);
  w.SeparateButton->click();
  EXPECT_EQ(separationInUse().ValueCount, 0);
  EXPECT_FALSE(w.ClearButton->Enabled());

  // With 8 separated an Others cell offers nothing.
  useSeparatedValueCount(8);
  for (int16_t i = 1; i <= 8; ++i) useSeparationValue(i, 10 + i);
  m018PutSeparationData(separationDimensionInUse());
  m033InitForm162();
  clickCell(w, 1);
  EXPECT_EQ(gSepArraySelectedCell, 1);
  EXPECT_FALSE(w.SeparateButton->Enabled());
  w.ClearButton->click();
  EXPECT_EQ(separationInUse().ValueCount, 0);
}

// Each cell is built from its own records, yet with the subset's range its axes are the whole
// subset's: Y runs 0..100 over all records, less within one value's.
TEST_F(SeparationArrayWindows, EveryCellSharesTheSubsetRange) {
  startSV();
  const int16_t scaleMode = scaleModeInUse();
  useScaleMode(2);
  plotRows({0, 1, 2});
  const float ownLow = gPlotYMin, ownHigh = gPlotYMax;
  EXPECT_TRUE(ownLow > 0 || ownHigh < 100) << "the last cell's own range is narrower";
  useScaleMode(1);
  m033InitForm162();
  EXPECT_FLOAT_EQ(gPlotYMin, 0);
  EXPECT_FLOAT_EQ(gPlotYMax, 100);
  EXPECT_EQ(gPlotPointCount, 10) << "the cell's ten records, not the range's";
  EXPECT_EQ(gActiveRecordCount, 450) << "the whole list is back after the drawing";
  useScaleMode(scaleMode);
}

// An active subset without records must not leave the last array standing under it.
TEST_F(SeparationArrayWindows, AnEmptySubsetClearsTheArrayAndSaysSo) {
  Form162& w = startSV();
  const QPoint band(int(gSepArrayCellLefts(1) / 15) + 40, int(gSepArrayCellTops(1) / 15) + 3);
  ASSERT_EQ(w.Pic1->image().pixel(band) & 0xFFFFFF, 0x404040u) << "the title band is drawn";
  makeActiveSubsetEmpty();
  gCube.Header.ActiveSubset = 2;
  m033InitForm162();
  EXPECT_EQ(gActiveRecordCount, 0);
  EXPECT_EQ(gSepArrayDrawnSubset, 0);
  EXPECT_EQ(w.Pic1->image().pixel(band) & 0xFFFFFF, 0xFFFFFFu) << "the old array is gone";
  EXPECT_EQ(m033Form162ExportRefusal(), " This subset has NO records");
  w.Pic1_MouseDown(1, 0, gSepArrayCellLefts(1) + 100, gSepArrayCellTops(1) + 100);
  EXPECT_EQ(gSepArraySelectedCell, 0) << "nothing to click";
  gCube.Header.ActiveSubset = 1;
}

// A stored record may name a value the dimension no longer has: that cell is drawn untitled and
// empty, and the other cells as ever.
TEST_F(SeparationArrayWindows, ACellOfNoValueIsEmptyAndUntitled) {
  Form162& w = startSV();
  SepArrayRecord cells = sepArrayInUse();
  cells.CellCount = 2;
  cells.CellValues(1) = 999;
  cells.CellValues(2) = 2;
  cells.Rows = 1;
  cells.Columns = 2;
  useSepArray(cells);
  gErrorOccurred = 0;
  m033InitForm162();
  EXPECT_EQ(gErrorOccurred, 0);
  EXPECT_NE(gSepArrayDrawnSubset, 0);
  EXPECT_EQ(gPlotPointCount, 10) << "value 2's records in the last cell";
  clickCell(w, 1);
  EXPECT_EQ(gArrayCellValues(1, 1), 999);
  EXPECT_FALSE(w.SeparateButton->Enabled()) << "no such value to separate";
  clickCell(w, 2);
  EXPECT_TRUE(w.SeparateButton->Enabled());
}

// Cells under 1200 twips high grow the window until they fit; the width stays.
TEST_F(SeparationArrayWindows, ASmallPictureGrowsTheWindow) {
  gCube.Header.HeaderPlaces.SeparationArrayHeaderInside = 1;
  Form162& w = startSV(7080, 3105 + 120 + 930);  // 207 pixels of picture
  ASSERT_FLOAT_EQ(gSepArrayGeometry.PictureHeight, 3105);
  const int width = w.Width(), height = w.Height();
  SepArrayRecord cells = sepArrayInUse();
  cells.CellCount = 4;
  for (int16_t c = 1; c <= 4; ++c) cells.CellValues(c) = c;
  cells.Rows = 2;
  cells.Columns = 2;
  useSepArray(cells);
  m033InitForm162();
  EXPECT_FLOAT_EQ(gSepArrayGeometry.CellHeight, 1200);
  EXPECT_EQ(w.Pic1->ScaleHeight(), 3255);
  EXPECT_EQ(w.Height(), height + 150);
  EXPECT_EQ(w.Width(), width);
  EXPECT_FLOAT_EQ(gSepArrayCellTops(3), 660 + 1200 + 90) << "across: cell 3 opens row 2";
  EXPECT_NE(gSepArrayDrawnSubset, 0);
}

TEST_F(SeparationArrayWindows, AClickBetweenCellsSelectsNothing) {
  Form162& w = startSV();
  plotRows({0, 1});
  const ArrayGridGeometry& g = gSepArrayGeometry;
  ASSERT_EQ(sepArrayInUse().Columns * sepArrayInUse().Rows >= 2, true);
  w.Pic1_MouseDown(1, 0, g.ArrayLeft + g.CellWidth + 45, g.ArrayTop + 100);
  w.Pic1_MouseDown(2, 0, g.ArrayLeft + 10, g.ArrayTop + 10);  // the right button counts for nothing
  EXPECT_EQ(gSepArraySelectedCell, 0);
}

TEST_F(SeparationArrayWindows, HeaderOutsideMovesThePanelDownAndLeavesTheMetafileWithoutIt) {
  Form162& w = startSV();
  const int insideTop = w.BasePanel->Top();
  const int insideHeight = w.BasePanel->Height();
  EXPECT_EQ(gCube.Header.HeaderPlaces.SeparationArrayHeaderInside, 0) << "a new cube draws the header outside";
  EXPECT_EQ(insideTop, 1425);
  Form015& manager = form<Form015>();
  manager.InsideOption->setValue(true);
  EXPECT_EQ(gCube.Header.HeaderPlaces.SeparationArrayHeaderInside, 1);
  EXPECT_EQ(w.BasePanel->Top(), 855);
  EXPECT_EQ(w.BasePanel->Height(), insideHeight + 570);
  EXPECT_FLOAT_EQ(gSepArrayGeometry.ArrayTop, 660);

  // A metafile of each placement: the header's texts only when it is inside.
  auto texts = [&](const std::string& name) {
    gOutputFilePath = folder + "/" + name;
    gMetafileDrawWindowNumber = 162;
    const ProcessingProcedure* run = processingProcedure(opSaveMetafile);
    EXPECT_NE(run, nullptr);
    if (run) (*run)();
    EXPECT_EQ(gMetafileExportFailure, "");
    std::ifstream in(gOutputFilePath, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> out;
    for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW)) out.push_back(textOf(r));
    return out;
  };
  auto mentions = [](const std::vector<std::string>& all, const std::string& part) {
    for (const std::string& t : all)
      if (t.find(part) != std::string::npos) return true;
    return false;
  };
  const std::vector<std::string> inside = texts("inside.emf");
  EXPECT_TRUE(mentions(inside, "G01")) << "the cell title";
  EXPECT_TRUE(mentions(inside, "Data Points"));
  EXPECT_TRUE(mentions(inside, "Universal Subset")) << "the header";
  manager.OutsideOption->setValue(true);
  EXPECT_EQ(w.BasePanel->Top(), 1425);
  m033InitForm162();
  EXPECT_TRUE(w.Pic2->Visible());
  const std::vector<std::string> outside = texts("outside.emf");
  EXPECT_TRUE(mentions(outside, "G01"));
  EXPECT_FALSE(mentions(outside, "Universal Subset"));
}

TEST_F(SeparationArrayWindows, ExportRefusesAPictureThatShowsNoArray) {
  Form162& w = startSV();
  EXPECT_EQ(m033Form162ExportRefusal(), "");
  w.Move(w.Left(), w.Top(), w.Width() + 300, w.Height());
  EXPECT_EQ(m033Form162ExportRefusal(), " The plot is out of date: press Refresh first");
  m033InitForm162();
  EXPECT_EQ(m033Form162ExportRefusal(), "");
}

TEST_F(SeparationArrayWindows, MeasureListsStepWithoutJitterOrReverse) {
  startSV();
  Form125& base = form<Form125>();
  EXPECT_FALSE(base.ReverseButton->Visible());
  EXPECT_FALSE(base.JitterCheck->Visible());
  EXPECT_TRUE(base.NextButton->Enabled());
  gCube.Header.Choices.BaseMeasure = 3;
  m033InitForm125();
  base.NextButton->click();
  EXPECT_EQ(measureChoices().BaseMeasure, 1);
  EXPECT_EQ(gCube.Header.Choices.BaseMeasure, 1);
  base.PrevButton->click();
  EXPECT_EQ(measureChoices().BaseMeasure, 3);
  // The current row again: nothing is written.
  const auto stamp = std::filesystem::last_write_time(cube);
  gCube.Header.Choices.BaseMeasure = 99;  // would reach the file with any write of the header
  base.List1->setListIndex(2);
  EXPECT_EQ(gCube.Header.Choices.BaseMeasure, 99);
  EXPECT_EQ(std::filesystem::last_write_time(cube), stamp);
  gCube.Header.Choices.BaseMeasure = 3;
  form<Form127>().List1->setListIndex(0);
  EXPECT_EQ(measureChoices().FixedMeasure, 1);

  gCube.Header.MeasureCount = 2;
  gCube.Header.Choices.BaseMeasure = 1;  // a cube of two measures has no measure 3
  m033InitForm125();
  EXPECT_FALSE(base.NextButton->Enabled());
  EXPECT_FALSE(base.PrevButton->Enabled());
  EXPECT_TRUE(base.List1->Enabled());
  gCube.Header.MeasureCount = 1;
  m033InitForm125();
  EXPECT_FALSE(base.List1->Enabled());
  gCube.Header.MeasureCount = 3;
}

TEST_F(SeparationArrayWindows, TwoByTwoArrayWithTwoSeparatedValuesMatchesTheGoldenPicture) {
  Form162& w = startSV(6000, 6600);
  plotRows({0, 1, 2, 3});
  ASSERT_EQ(sepArrayInUse().Rows, 2);
  ASSERT_EQ(sepArrayInUse().Columns, 2);
  useSeparatedValueCount(0);
  m033SeparateValue(2);
  m033SeparateValue(3);
  m018PutSeparationData(separationDimensionInUse());
  m033InitForm162();
  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_arrays_ui/golden/w162_two_separated.png"));
}

// W41 opened where Show Solo and Show Others are forced (the Separation Array, whose cells each
// show one value) shows both at "No" and the SV draws so, but nothing is stored: the Separation SV
// still shows the Others the user never hid. Only a click on W41 stores.
struct ForcedShowRow {
  const char* name;
  SV sv;
  bool forced;
};

TEST_F(SeparationArrayWindows, W41ShowsForcedOptionsWithoutStoringThemAndAClickStores) {
  Form162& w = startSV();
  plotRows({1, 3});
  clickCell(w, 1);
  w.SeparateButton->click();
  ASSERT_EQ(separationInUse().ValueCount, 1);
  const SeparationShowBlock stored = readCubeOnDisk(cube).Header.SeparationShow;
  ASSERT_EQ(stored.ShowOthersOption, 0) << "a new cube shows the Others";
  ASSERT_EQ(stored.ShowSoloOption, 1);
  const ForcedShowRow rows[] = {
      {"Separation Array SV", SV::SeparationArray, true},
      {"Separation SV after it", SV::Separation, false},
  };
  for (const ForcedShowRow& row : rows) {
    SCOPED_TRACE(row.name);
    setCurrentSV(row.sv);
    m018InitForm041();
    Form041& d = form<Form041>();
    EXPECT_EQ(readCubeOnDisk(cube).Header.SeparationShow, stored);
    EXPECT_EQ(gCube.Header.SeparationShow, stored);
    EXPECT_TRUE(d.OthersX[row.forced ? 1 : 0]->Value());
    EXPECT_EQ(d.ShowOthersFrame->Enabled(), !row.forced);
    EXPECT_EQ(d.ShowSoloFrame->Enabled(), !row.forced);
    EXPECT_EQ(separationShowOfView().ShowOthersOption, row.forced ? 1 : 0) << "what the plots draw with";
    EXPECT_EQ(arrayCellInputsFor(1, 2).showOthersOption, row.forced ? 1 : 0);
  }
  form<Form041>().OthersX[1]->setValue(true);
  EXPECT_EQ(readCubeOnDisk(cube).Header.SeparationShow.ShowOthersOption, 1) << "the user's own click";
}

}  // namespace
