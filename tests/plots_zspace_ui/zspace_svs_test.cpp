// The two Z-space SVs started on a cube file the test writes: the slice array's first drawing,
// a cell click in down order, W175's cells waiting for Plot, W176's stepping, a new slice count
// restarting the SV with its windows in place, Based and Local, and the Exploration SV's windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <vector>
#include <fstream>
#include <string>

#include "../support/empty_subset.h"
#include "../support/saved_metafile.h"
#include "../support/text_cube.h"
#include "../drawing/emf_records.h"
#include "brushing/ui/brushing_windows.h"
#include "cube/measure_choices.h"
#include "drawing/metafile_export.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "drawing/grid_shapes.h"
#include "import/default_import.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "plots/zspace/ui/form087_zspace_exploration_sv.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form114_xy_plane.h"
#include "plots/zspace/ui/form117_z_space.h"
#include "plots/zspace/ui/form118_select_slice.h"
#include "plots/zspace/ui/form168_zspace_slice_array_sv.h"
#include "plots/zspace/ui/form173_z_space.h"
#include "plots/zspace/ui/form175_intervals.h"
#include "plots/zspace/ui/form176_select_interval.h"
#include "plots/zspace/ui/form177_z_measure.h"
#include "plots/zspace/ui/form184_three_d_display.h"
#include "plots/zspace/ui/slice_count_controls.h"
#include "plots/zspace/ui/zspace_manager_panel.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "plots/zspace/z_space_picture.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "records/record_file.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_definitions.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "subsets/ui/form126_confirm_create.h"
#include "subsets/ui/subset_windows.h"
#include "shell/sampling.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_layouts.h"
#include "workspaces/ui/sv_starts.h"
#include "../support/window_system_input.h"

namespace {

// 60 records: a dimension and the measures A, B and C; C runs 1..60.
std::string zSvCsv() {
  // Record 1 becomes "K2,37,1,1" and record 3 "K1,10,3,3", since 111 % 101 is 10. As 101 is prime,
  // the 60 values of A are all different, while B repeats within 0..12. C equals the record
  // number, so the records of a Z slice can be worked out by hand.
  std::string text = "Kind,A,B,C\n";
  for (int r = 1; r <= 60; ++r)
    text += "K" + std::to_string(r % 3 + 1) + "," + std::to_string((r * 37) % 101) + "," +
            std::to_string(r % 13) + "," + std::to_string(r) + "\n";
  return text;
}

// The windows TearDown closes, whichever test opened them. A test that opens a further window
// needs its number here, or the window stays for the next test.
constexpr int kZSvWindows[] = {64, 87, 112, 114, 117, 118, 126, 168, 173, 175, 176, 177, 178, 179, 35, 41};

// Gives each test its own folder with a freshly built cube file, open and with the window sets
// installed. The tests share the program's globals, so what one of them changes has to be set back
// here or in the test itself.
class ZSpaceSVs : public testing::Test {
protected:
  void SetUp() override {
    folder = makeTestFolder("morvane-zsv-");
    cube = folder + "/Z.CUBE";
    // A fatal failure inside the helper returns from the helper alone; the macro makes SetUp stop
    // too, so no test body runs without a cube.
    ASSERT_NO_FATAL_FAILURE(openCubeFromText(folder, "z.csv", zSvCsv(), "Z.CUBE"));
    gNoCubeOpen = 0;
    installBrushingWindows();
    installSubsetWindows();  // the SV starts build the active subset's record list
    installZSpaceWindows();
    // 0 is the across order. The order and the selected cell are globals, and a test that switched
    // to down order would otherwise pass it on.
    gSliceCellOrder = 0;
    gSelectedSliceCell = 0;
  }
  void TearDown() override {
    // Windows and cube are closed before the folder that holds the cube file is removed.
    closeWindowsAndCube(std::vector<int>(std::begin(kZSvWindows), std::end(kZSvWindows)));
    gSliceCellOrder = 0;
    std::filesystem::remove_all(folder);
  }
  // cube is the full path of the cube file, for tests that read the file from disk or open it
  // again.
  std::string folder, cube;
};

TEST_F(ZSpaceSVs, SliceArrayStartsWithFourCellsAndACellClickMakesItsSliceCurrent) {
  m003StartZSpaceSliceArraySV();
  EXPECT_EQ(gCurrentSV, SV::ZSpaceSliceArray);
  for (int n : {64, 168, 173, 175, 176}) EXPECT_TRUE(FormRegistry::isVisible(n)) << n;
  EXPECT_EQ(sliceArrayInUse().CellCount, 4);
  EXPECT_EQ(sliceArrayInUse().Rows, 2);
  EXPECT_EQ(sliceArrayInUse().Columns, 2);
  // Not 0 once the array has been drawn. The checks below read the grid that this drawing filled
  // in, so the test stops here without it.
  ASSERT_NE(gSliceArrayDrawnSubset, 0);
  // Across: slices 1 and 2 in the top row.
  EXPECT_EQ(gSliceCellNumbers[1][1], 1);
  // gSliceCellNumbers is indexed by row, then column, and holds cell numbers. Across order fills
  // the 2 by 2 grid as 1 2 / 3 4.
  EXPECT_EQ(gSliceCellNumbers[1][2], 2);
  EXPECT_EQ(gSliceCellNumbers[2][1], 3);
  Form064& w = form<Form064>();
  EXPECT_TRUE(w.RedFrameBox->Visible());
  EXPECT_EQ(w.StatusBar->Caption(), " The order is across successive rows of cells");

  w.DirX[1]->setValue(true);
  w.DirX_Click(1);
  // Down order fills the left column first, giving 1 3 / 2 4, so the top right cell goes from 2 to
  // 3.
  EXPECT_EQ(gSliceCellNumbers[1][2], 3) << "down order: cell 3 top right";
  // A copy, so the width used further down is that of the grid as it stood before the click.
  const ArrayGridGeometry g = gSliceArrayGeometry;
  // The position arrays take the column first and then the row, the other way round from
  // gSliceCellNumbers: (2, 1) is the top right cell. The 100 puts the click inside the cell's
  // corner.
  const float x = gSliceCellLefts(2, 1) + 100, y = gSliceCellTops(2, 1) + 100;
  // A QImage shares its pixels until one side writes, so this copy keeps the old picture whatever
  // the click draws.
  const QImage before = w.Pic1->image();
  w.Pic1_MouseDown(1, 0, x, y);
  EXPECT_EQ(currentZSliceInUse(), 3);
  EXPECT_EQ(gCube.Header.ZSpace.CurrentZSlice, 3);
  EXPECT_EQ(gSelectedSliceCell, 3);
  // List rows count from 0 and cells from 1, so cell 3 is row 2.
  EXPECT_EQ(form<Form176>().List1->ListIndex(), 2);
  // The red box stands 45 outside the cell on each side, which makes it 90 wider than the cell.
  EXPECT_EQ(w.RedFrameBox->Left(), int(gSliceCellLefts(2, 1) - 45));
  EXPECT_EQ(w.RedFrameBox->Width(), int(g.CellWidth + 90));
  // The cells stay as drawn: only the header band changes.
  const QImage after = w.Pic1->image();
  // The header band is 765 twips high, 51 pixel rows at 15 twips per pixel. The comparison starts
  // two rows below it and samples every seventh pixel both ways.
  const int headerRows = int((90 + 675) / gTwipsPerPixel);
  for (int py = headerRows + 2; py < after.height(); py += 7)
    for (int px = 0; px < after.width(); px += 7) ASSERT_EQ(before.pixel(px, py), after.pixel(px, py)) << px << "," << py;
  // A click in the gap between cells selects nothing.
  w.Pic1_MouseDown(1, 0, gSliceCellLefts(1, 1) + g.CellWidth + 45, y);
  // The click was 45 beyond the right edge of the top left cell, and slice 3 stays current.
  EXPECT_EQ(currentZSliceInUse(), 3);
}

TEST_F(ZSpaceSVs, HeaderInsideIsRedrawnAloneForAClickedCell) {
  // Set before the SV starts, so that the start lays W64 out with the header in the picture: the
  // strip Pic2 is hidden and the array begins below the header, at 885.
  gCube.Header.HeaderPlaces.ZSliceArrayHeaderInside = 1;
  m003StartZSpaceSliceArraySV();
  Form064& w = form<Form064>();
  EXPECT_EQ(w.BasePanel->Top(), 855);
  EXPECT_FALSE(w.Pic2->Visible());
  EXPECT_FLOAT_EQ(gSliceArrayGeometry.ArrayTop, 885);
  const QImage before = w.Pic1->image();
  // Column 2, row 2 is cell 4 in across order, and a new array shows slice 4 there.
  w.Pic1_MouseDown(1, 0, gSliceCellLefts(2, 2) + 100, gSliceCellTops(2, 2) + 100);
  ASSERT_EQ(currentZSliceInUse(), 4);
  const QImage after = w.Pic1->image();
  bool headerChanged = false;
  const int band = int((90 + 675) / gTwipsPerPixel);
  // One differing pixel is enough, so the outer loop ends as soon as the inner one has found it.
  for (int py = 0; py < band && !headerChanged; ++py)
    for (int px = 0; px < after.width(); ++px)
      if (before.pixel(px, py) != after.pixel(px, py)) {
        headerChanged = true;
        break;
      }
  EXPECT_TRUE(headerChanged) << "the header names the new slice";
  // Below the band nothing may differ. A redraw of the whole array with other contents would show
  // up at one of these sampled points.
  for (int py = band + 2; py < after.height(); py += 5)
    for (int px = 0; px < after.width(); px += 5) ASSERT_EQ(before.pixel(px, py), after.pixel(px, py)) << px << "," << py;
}

// W176 makes a cell's slice current as a click on the cell does, so W64's header must name the
// same slice either way, inside the picture or on the strip above it.
TEST_F(ZSpaceSVs, ChoosingACellInW176RenamesW64sHeaderAsAClickOnTheCellDoes) {
  for (const int16_t inside : {int16_t(1), int16_t(0)}) {
    SCOPED_TRACE(inside ? "header inside" : "header outside");
    gCube.Header.HeaderPlaces.ZSliceArrayHeaderInside = inside;
    // The first pass ends on the slice of cell 4. Without going back to slice 1, the second pass
    // would start with the header it expects to see appear.
    setCurrentZSlice(1);
    m003StartZSpaceSliceArraySV();
    Form064& w = form<Form064>();
    Form176& list = form<Form176>();
    // The header is drawn at the top of Pic1 when it is inside and on Pic2 when it is outside.
    PictureBox& header = inside ? *w.Pic1 : *w.Pic2;
    // Inside, the comparison is cut to the header's 51 or so rows, as the cells follow below it;
    // outside, the whole strip is the header.
    const int band = inside ? int((90 + 675) / gTwipsPerPixel) : header.image().height();
    const QImage firstSlice = header.image().copy(0, 0, header.image().width(), band);

    // Row 3 is cell 4, the cell that the click further down hits as well.
    list.List1->setListIndex(3);
    list.List1_Click();
    ASSERT_EQ(currentZSliceInUse(), sliceArrayInUse().CellSlices(4));
    const QImage chosenInW176 = header.image().copy(0, 0, header.image().width(), band);
    EXPECT_NE(chosenInW176, firstSlice) << "the header still names the slice chosen before";

    // Back to cell 1 first, so that the click on cell 4 is a real change. With cell 4 still
    // chosen, the last comparison would hold even if a click drew no header.
    list.List1->setListIndex(0);
    list.List1_Click();
    w.Pic1_MouseDown(1, 0, gSliceCellLefts(2, 2) + 100, gSliceCellTops(2, 2) + 100);
    ASSERT_EQ(currentZSliceInUse(), sliceArrayInUse().CellSlices(4));
    // Pixel for pixel the same header, whichever way the slice was chosen.
    EXPECT_EQ(chosenInW176, header.image().copy(0, 0, header.image().width(), band));
  }
}

TEST_F(ZSpaceSVs, ArrayExportsToAnEmfFileWithoutTouchingTheScreensGrid) {
  m003StartZSpaceSliceArraySV();
  Form064& w = form<Form064>();
  // An empty text means that the export is allowed; otherwise the text is the reason for the
  // refusal.
  ASSERT_EQ(m019MetafileExportRefusal(64), "");
  // The grid position and the length of the record list are noted before the export and compared
  // after it. Clicks on W64 are placed by this grid, so an export that left its own values there
  // would make them hit the wrong cells.
  const float left = gSliceCellLefts(2, 2);
  const int32_t listed = gActiveRecordCount;
  const float width = float(w.Pic1->ScaleWidth()), height = float(w.Pic1->ScaleHeight());
  // The picture's own size is passed for both pairs of measurements, so the export is as large as
  // the screen's picture.
  const std::vector<char> bytes = saveMetafileBytes(64, width, height, width, height);
  ASSERT_EQ(gMetafileExportFailure, "");
  const std::vector<EmfRecord> records = emfRecords(bytes);
  ASSERT_FALSE(records.empty());
  std::vector<std::string> texts;
  // Collects the strings of the text records. The titles are then looked for in any order, with
  // other texts allowed between them.
  for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
  for (int16_t s = 1; s <= 4; ++s)
    EXPECT_NE(std::find(texts.begin(), texts.end(), gSliceTexts(s)), texts.end()) << "title of slice " << s;
  EXPECT_FLOAT_EQ(gSliceCellLefts(2, 2), left);
  EXPECT_EQ(gActiveRecordCount, listed);
}

TEST_F(ZSpaceSVs, SmallCellsGrowTheWindowAndThePicture) {
  m003StartZSpaceSliceArraySV();
  form<Form175>().Text1->setText("36");
  // 13 is the key code of Enter. It sits in a variable that is set again before each press, so a
  // handler that changes the code it is given cannot spoil the next one.
  int enter = 13;
  form<Form175>().Text1->KeyDown(enter, 0);
  // The new slice count also sets the number of cells: 36 slices give 36 cells.
  ASSERT_EQ(sliceArrayInUse().CellCount, 36);
  Form064& w = form<Form064>();
  // Too small on purpose: 36 cells of 1200 by 1200 cover 51,840,000 square twips, and a window of
  // 7200 by 6000 has 43,200,000. No arrangement of the cells fits, so the Refresh below has to
  // enlarge the window.
  w.Move(w.Left(), w.Top(), 7200, 6000);
  w.RefreshButton->click();
  EXPECT_GE(gSliceArrayGeometry.CellWidth, 1200);
  EXPECT_GE(gSliceArrayGeometry.CellHeight, 1200);
  EXPECT_GT(w.Height(), 6000);
  // The picture box must have followed the height the geometry asks for; the tolerance of 1 leaves
  // room for rounding.
  EXPECT_NEAR(float(w.Pic1->ScaleHeight()), gSliceArrayGeometry.PictureHeight, 1);
  // Column 1 of the last row: its top plus the cell height is the lowest edge of the array.
  const float bottom = gSliceCellTops(1, sliceArrayInUse().Rows) + gSliceArrayGeometry.CellHeight;
  EXPECT_LE(bottom, float(w.Pic1->ScaleHeight())) << "the last row of cells fits in the picture";
}

TEST_F(ZSpaceSVs, ChosenCellsWaitForPlotAndARefreshDrawsTheOldOnes) {
  m003StartZSpaceSliceArraySV();
  Form175& l = form<Form175>();
  ASSERT_EQ(l.List1->ListCount(), 4);
  {
    // Holds the list's events back until the block ends, so that four changes of selection do not
    // run the click handler one by one. The single List1_Click after the block then sees the
    // finished selection.
    SuppressEvents quiet;
    // Leaves just the second row selected, which is slice 2.
    for (int r = 0; r < 4; ++r) l.List1->setSelected(r, r == 1);
  }
  l.List1_Click();
  EXPECT_TRUE(l.PlotButton->Enabled());
  EXPECT_EQ(sliceArrayInUse().CellCount, 4) << "nothing changes before Plot";
  // A Refresh with a selection pending must still draw the four cells in force, cell 4 at the
  // bottom right.
  form<Form064>().RefreshButton->click();
  EXPECT_EQ(sliceArrayInUse().Rows * sliceArrayInUse().Columns, 4);
  EXPECT_EQ(gSliceCellNumbers[2][2], 4);
  l.PlotButton->click();
  EXPECT_EQ(sliceArrayInUse().CellCount, 1);
  // The one cell left is cell 1, and it shows slice 2. Cell numbers and slice numbers part here,
  // which is why gSliceCellNumbers holds 1 below.
  EXPECT_EQ(sliceArrayInUse().CellSlices(1), 2);
  // Plot also stores the cells in the cube's slice array record for the Z measure.
  EXPECT_EQ(gCube.SliceArrays(zSpaceSettings().ZMeasure).CellCount, 1);
  EXPECT_EQ(form<Form176>().List1->ListCount(), 1);
  EXPECT_EQ(gSliceCellNumbers[1][1], 1);
}

TEST_F(ZSpaceSVs, SelectIntervalWrapsAndStartsFromCellOneWithoutASelection) {
  m003StartZSpaceSliceArraySV();
  Form176& w = form<Form176>();
  useCurrentZSlice(4);
  // Refills W176 from the current slice and selects the cell that shows it, here cell 4.
  m036InitForm176();
  EXPECT_EQ(gSelectedSliceCell, 4);
  // Next from the last cell wraps to cell 1, and Prev from cell 1 wraps back to cell 4.
  w.NextButton->click();
  EXPECT_EQ(gSelectedSliceCell, 1);
  EXPECT_EQ(currentZSliceInUse(), 1);
  EXPECT_EQ(w.List1->ListIndex(), 0);
  w.PrevButton->click();
  EXPECT_EQ(gSelectedSliceCell, 4);

  // Cells showing slices 1 and 2 only; slice 3 current: no row, and Next goes to cell 1.
  useSliceArrayCells(2, sliceArrayInUse().CellSlices);
  useCurrentZSlice(3);
  m036InitForm176();
  // 0 stands for no selected cell and -1 for no selected row. Next counts on from 0 and so arrives
  // at cell 1.
  EXPECT_EQ(gSelectedSliceCell, 0);
  EXPECT_EQ(w.List1->ListIndex(), -1);
  w.NextButton->click();
  EXPECT_EQ(gSelectedSliceCell, 1);
  EXPECT_EQ(currentZSliceInUse(), 1);
}

TEST_F(ZSpaceSVs, ANewSliceCountRestartsTheSVWithItsWindowsInPlace) {
  m003StartZSpaceSliceArraySV();
  Form064& w = form<Form064>();
  w.Move(600, 700, 8000, 8100);
  // Read back from the window instead of repeating the numbers given to Move, so the test holds
  // even if the window adjusts them.
  const int left = w.Left(), top = w.Top(), width = w.Width(), height = w.Height();
  // The highest of the four slices, so that a count of 2 leaves it out of range and it has to come
  // down to 2.
  useCurrentZSlice(4);
  Form175& l = form<Form175>();
  // Not a whole number: the count taken is 2, and the box shows "2" afterwards. Until Enter the
  // edited text stands on the pending colour.
  l.Text1->setText("2.5");
  EXPECT_EQ(l.Text1->BackColor(), gPendingEditColour);
  int enter = 13;
  l.Text1->KeyDown(enter, 0);
  EXPECT_EQ(zSliceCountInUse(), 2);
  EXPECT_EQ(currentZSliceInUse(), 2);
  EXPECT_EQ(sliceArrayInUse().CellCount, 2);
  // The new count is kept in the cube's record for this Z measure as well as in the values in use.
  EXPECT_EQ(gCube.SliceArrays(zSpaceSettings().ZMeasure).SliceCount, 2);
  // Fetched again after the restart, since the restart may have put a new form in place of the one
  // w refers to.
  Form064& again = form<Form064>();
  EXPECT_EQ(again.Left(), left);
  EXPECT_EQ(again.Top(), top);
  EXPECT_EQ(again.Width(), width);
  EXPECT_EQ(again.Height(), height);
  EXPECT_EQ(form<Form175>().Text1->Text(), "2");
  EXPECT_EQ(form<Form175>().Text1->BackColor(), 0xFFFFFF);

  // A text that is no number changes nothing: the count stays 2, and the box gets its old text and
  // its white background back.
  form<Form175>().Text1->setText("abc");
  enter = 13;
  form<Form175>().Text1->KeyDown(enter, 0);
  EXPECT_EQ(zSliceCountInUse(), 2);
  EXPECT_EQ(form<Form175>().Text1->Text(), "2");
  EXPECT_EQ(form<Form175>().Text1->BackColor(), 0xFFFFFF);
}

TEST_F(ZSpaceSVs, BasedInterchangeSwapsTheCubesBaseAndFixedMeasures) {
  m003StartZSpaceSliceArraySV();
  // Noted before the click, as the swap is checked against the old pair. Mode 0 is Based, where
  // the SV's X measure follows the cube's base measure.
  const int16_t base = measureChoices().BaseMeasure, fixed = measureChoices().FixedMeasure;
  ASSERT_EQ(zSpaceSettings().ZSpaceMeasureMode, 0);
  form<Form168>().XYButton->click();
  EXPECT_EQ(measureChoices().BaseMeasure, fixed);
  EXPECT_EQ(measureChoices().FixedMeasure, base);
  EXPECT_EQ(gCube.Header.Choices.BaseMeasure, fixed);
  EXPECT_EQ(zSpaceSettings().ZSpaceXMeasure, fixed);

  form<Form168>().LocalButton->click();
  EXPECT_EQ(zSpaceSettings().ZSpaceMeasureMode, 1);
  // Read after the switch to Local, because the next press of the same button must swap this pair
  // and leave the cube's base and fixed measures as the first press set them.
  const int16_t localX = zSpaceSettings().ZSpaceLocalXMeasure, localY = zSpaceSettings().ZSpaceLocalYMeasure;
  form<Form168>().XYButton->click();
  EXPECT_EQ(zSpaceSettings().ZSpaceLocalXMeasure, localY);
  EXPECT_EQ(zSpaceSettings().ZSpaceLocalYMeasure, localX);
  EXPECT_EQ(measureChoices().BaseMeasure, fixed) << "Local leaves the cube's measures alone";
}

TEST_F(ZSpaceSVs, SubsetOfTheCurrentSliceCountsEveryRecordUnderSampling) {
  m003StartZSpaceSliceArraySV();
  useCurrentZSlice(2);  // C from 15.75 to 30.5 in 4 equal slices of 1..60: records 16..30
  // A known last Id makes the outcome predictable: a declined creation leaves 11, and the created
  // subset gets 12 and the name "XYZ-12".
  gCube.Header.LastSubsetId = 11;
  const int16_t subsets = gCube.Header.SubsetCount;
  Form064& w = form<Form064>();
  // Every answer but Create Subset creates nothing, the window's frame among them; each after a
  // question that was answered yes, whose answer must not carry over.
  struct Declining {
    const char* name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*answer)(Form126&);
  };
  const Declining kDeclining[] = {
      {"Do Not Create", [](Form126& f) { f.NoCreateButton->click(); }},
      {"the close box", [](Form126& f) { pressCloseBoxOf(f.window()); }},
      {"Alt+F4", [](Form126& f) { pressAltF4(f.window()); }},
  };
  for (const Declining& row : kDeclining) {
    SCOPED_TRACE(row.name);
    // Left as if an earlier question had been answered yes. A way of closing W126 that set no
    // answer of its own would then create a subset and fail the checks below.
    gConfirmResult = 1;
    // The script has to be in place before the click, since W126 is modal and the click does not
    // return until it is answered. Capturing row by reference is fine, as the script runs within
    // this pass of the loop.
    ModalDriver::script<Form126>(126, [&row](Form126& f) {
      EXPECT_EQ(f.StatusBar->Caption(), " Create Z-Slice Subset . . .");
      row.answer(f);
    });
    w.SubsetButton->click();
    EXPECT_FALSE(FormRegistry::isLoaded(126));
    EXPECT_EQ(gCube.Header.SubsetCount, subsets);
    EXPECT_EQ(gCube.Header.LastSubsetId, 11);
    EXPECT_EQ(w.StatusBar->Caption().find("added"), std::string::npos) << w.StatusBar->Caption();
  }

  // A drawn sample of three positions: the subset still counts all of its records.
  gActiveRecordNumbers.ReDim(1, 3);
  // Three positions that all name record 20. A count taken from this list could not reach the 15
  // records, 16 to 30, that slice 2 holds.
  for (int32_t i = 1; i <= 3; ++i) gActiveRecordNumbers(i) = 20;
  gActiveRecordCount = 3;
  ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
  w.SubsetButton->click();
  ASSERT_EQ(gCube.Header.SubsetCount, subsets + 1);
  // Subsets are numbered from 1 and a new one goes to the end, so the count is also its index.
  const SubsetRecord& r = gCube.Subsets(gCube.Header.SubsetCount);
  EXPECT_EQ(r.Id, 12);
  EXPECT_FLOAT_EQ(r.RegionZLow, gZSliceLowerBounds(2));
  EXPECT_FLOAT_EQ(r.RegionZHigh, gZSliceUpperBounds(2));
  EXPECT_EQ(r.RecordCount, gZSliceRecordCounts(2));
  // The records were counted without replacing the drawn sample.
  EXPECT_EQ(gActiveRecordCount, 3);
  EXPECT_EQ(w.StatusBar->Caption(), " Subset \"XYZ-12\" added to Cube.");
}

// A cell chosen over the whole cube, then an active subset without records: W64 clears its cells
// and says so, frames nothing and keeps its order checked; its Subset is greyed and adds no
// subset of the records the cube holds beyond it; W173, W175 and W176 show no slice. The
// Exploration SV's W117 and W118 the same.
TEST_F(ZSpaceSVs, AnEmptyActiveSubsetShowsNoSliceAndMakesNoSubset) {
  m003StartZSpaceSliceArraySV();
  Form064& w = form<Form064>();
  // Column 2, row 1 is cell 2. The red box and the Subset button must be on first, or their going
  // off below would prove nothing.
  w.Pic1_MouseDown(1, 0, gSliceCellLefts(2, 1) + 100, gSliceCellTops(2, 1) + 100);
  ASSERT_TRUE(w.RedFrameBox->Visible());
  ASSERT_TRUE(w.SubsetButton->Enabled());

  makeActiveSubsetEmpty();
  // Restarts the SV with its windows where they are, now over the empty subset.
  zSpaceRestartInPlace(true);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  ASSERT_EQ(gActiveRecordCount, 0);
  EXPECT_FALSE(w.RedFrameBox->Visible()) << "the box of the cell chosen before";
  EXPECT_FALSE(w.SubsetButton->Enabled());
  EXPECT_TRUE(w.DirX[0]->Value()) << "the order in force is checked";
  EXPECT_EQ(gSliceArrayDrawnSubset, 0);
  // The notice at the top left, in black; the cells gone from the rest of the picture.
  const QImage picture = w.Pic1->image();
  // Counts dark pixels in a rectangle at the top left, as the test cannot read drawn text. More
  // than 20 of them are taken as the notice.
  int dark = 0;
  for (int py = 6; py < 24; ++py)
    for (int px = 6; px < 150; ++px) dark += qGray(picture.pixel(px, py)) < 96 ? 1 : 0;
  EXPECT_GT(dark, 20) << "no notice";
  // Starts below the notice. The mask drops the alpha byte, so only the colour has to be white.
  for (int py = 40; py < picture.height(); py += 5)
    for (int px = 0; px < picture.width(); px += 5)
      ASSERT_EQ(picture.pixel(px, py) & 0xFFFFFF, 0xFFFFFFu) << "a cell left at " << px << "," << py;

  const int16_t subsets = gCube.Header.SubsetCount;
  // Should W126 open after all, this script answers Create: the test then fails on the subset
  // count and does not hang on an open question.
  ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
  w.SubsetButton_Click();  // as a road that passed by the greyed button would
  EXPECT_EQ(gCube.Header.SubsetCount, subsets) << "a subset of records never shown";
  EXPECT_EQ(w.StatusBar->Caption(), " This subset has NO records");
  // Drops the script that was never used, so that it cannot answer a later W126.
  ModalDriver::clear();

  for (int16_t s = 1; s <= zSliceCountInUse(); ++s) EXPECT_EQ(gSliceTexts(s), "") << "slice " << s;
  EXPECT_EQ(form<Form175>().List1->ListCount(), 0);
  Form176& select = form<Form176>();
  EXPECT_EQ(select.List1->ListCount(), 0);
  EXPECT_FALSE(select.NextButton->Enabled());
  EXPECT_FALSE(select.PrevButton->Enabled());
  EXPECT_EQ(select.StatusBar->Caption(), " This subset has NO records");
  EXPECT_EQ(form<Form173>().StatusBar->Caption(), " This subset has NO records");
  EXPECT_FALSE(zSpaceSlab().Drawn) << "W173's current slice";

  // The empty subset is still the active one, so the second SV starts over no records as well.
  m003StartZSpaceExplorationSV();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  Form118& slices = form<Form118>();
  EXPECT_EQ(slices.List1->ListCount(), 0);
  EXPECT_FALSE(slices.NextButton->Enabled());
  EXPECT_EQ(slices.StatusBar->Caption(), " This subset has NO records");
  EXPECT_EQ(form<Form117>().StatusBar->Caption(), " This subset has NO records");
  // The X-Y plane and the 3D plot name no slice over nothing, in either scope.
  Form114& plane = form<Form114>();
  EXPECT_EQ(plane.StatusBar->Caption(), " This subset has NO records") << "slice scope";
  // Scope 1 is the entire Z space and 0 the current slice. Both must give the notice, and the
  // scope is put back afterwards.
  plane.FX_Click(1);
  EXPECT_EQ(plane.StatusBar->Caption(), " This subset has NO records") << "entire Z space";
  plane.FX_Click(0);
  m024ShowForm112();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(form<Form112>().MessageBar->Caption(), " This subset has NO records");
}

TEST_F(ZSpaceSVs, ZXLoadsTheNewZMeasuresSlicesAndClampsTheCurrentSlice) {
  m003StartZSpaceSliceArraySV();
  // The swap is checked by number, so the start has to be Z = 3, which is C, and X = 1, which is
  // A.
  ASSERT_EQ(zSpaceSettings().ZMeasure, 3);
  ASSERT_EQ(zSpaceSettings().ZSpaceXMeasure, 1);
  // Gives measure A a slice array of its own with 2 slices. Once A becomes Z, this record must
  // replace the 4 slices of C.
  SliceArrayRecord& a = gCube.SliceArrays(1);
  a.SliceCount = 2;
  a.CellCount = 2;
  a.LayoutChoice = 1;
  useCurrentZSlice(4);
  form<Form168>().ZXButton->click();
  EXPECT_EQ(zSpaceSettings().ZMeasure, 1);
  EXPECT_EQ(zSpaceSettings().ZSpaceXMeasure, 3);
  EXPECT_EQ(measureChoices().RunningMeasure, 1);
  EXPECT_EQ(measureChoices().BaseMeasure, 3);
  EXPECT_EQ(zSliceCountInUse(), 2);
  // Slice 4 was current and A has two slices, so the current slice comes down to 2.
  EXPECT_EQ(currentZSliceInUse(), 2);
  EXPECT_EQ(form<Form175>().List1->ListCount(), 2);
  EXPECT_EQ(form<Form168>().StatusBar1->Caption(), " Z = A");
}

TEST_F(ZSpaceSVs, DamagedStoredCellsAndLayoutStillDraw) {
  // The record of measure 3, C, which is the Z measure when the SV starts. It is spoilt before the
  // start, as a damaged cube file would deliver it.
  SliceArrayRecord& c = gCube.SliceArrays(3);
  c.CellSlices(2) = 99;  // above the 4 slices
  c.LayoutChoice = 6;    // not offered for 4 cells
  m003StartZSpaceSliceArraySV();
  EXPECT_EQ(gErrorOccurred, 0);
  EXPECT_NE(gSliceArrayDrawnSubset, 0);
  // The slice number 99 is brought down to the last slice, 4.
  EXPECT_EQ(sliceArrayInUse().CellSlices(2), 4);
  int16_t rows = 0, columns = 0;
  // Layout 6 falls back to choice 1. The expected rows and columns are asked from the same
  // function the program offers, so the test does not repeat its table.
  ASSERT_TRUE(arrayChoiceShape(4, 1, rows, columns));
  EXPECT_EQ(sliceArrayInUse().Rows, rows);
  EXPECT_EQ(sliceArrayInUse().Columns, columns);
}

TEST_F(ZSpaceSVs, FortySelectedSlicesKeepTheFirst36) {
  m003StartZSpaceSliceArraySV();
  form<Form175>().Text1->setText("40");
  int enter = 13;
  form<Form175>().Text1->KeyDown(enter, 0);
  // Fetched after the new count has restarted the SV, so that it is the form now in use.
  Form175& l = form<Form175>();
  ASSERT_EQ(l.List1->ListCount(), 40);
  {
    SuppressEvents quiet;
    for (int r = 0; r < 40; ++r) l.List1->setSelected(r, true);
  }
  // The click handler cuts the selection down to 36 and keeps the top rows: rows 36 to 39, which
  // are slices 37 to 40, lose theirs.
  l.List1_Click();
  EXPECT_EQ(l.List1->SelCount(), 36);
  for (int r = 36; r < 40; ++r) EXPECT_FALSE(l.List1->Selected(r)) << r;
  l.PlotButton->click();
  EXPECT_EQ(sliceArrayInUse().CellCount, 36);
  EXPECT_EQ(sliceArrayInUse().CellSlices(36), 36);
  EXPECT_EQ(form<Form176>().List1->ListCount(), 36);
}

TEST_F(ZSpaceSVs, ExplorationStartsWithItsSevenWindows) {
  m003StartZSpaceExplorationSV();
  EXPECT_EQ(gCurrentSV, SV::ZSpaceExploration);
  for (int n : {87, 114, 117, 118, 177, 178, 179}) EXPECT_TRUE(FormRegistry::isVisible(n)) << n;
  EXPECT_EQ(form<Form177>().Caption(), " W177  Z = Running Measure");
  EXPECT_EQ(form<Form118>().List1->ListCount(), zSliceCountInUse());
  // Compares the nine leading characters, so the check does not depend on the range printed after
  // them.
  EXPECT_EQ(form<Form117>().StatusBar->Caption().substr(0, 9), " Z Range ");
  form<Form118>().NextButton->click();
  EXPECT_EQ(gCube.Header.ZSpace.CurrentZSlice, currentZSliceInUse());
}

// Each change a Z-space window makes to the cube's Z-space settings is in the cube file as soon as
// the handler returns: the owner stores what it sets.
struct ZSpaceStoredChangeRow {
  // One change made through a window. sliceArraySV picks the SV to start, change does what the
  // user would do, and stored looks at the Z-space block read back from the file.
  const char* name;
  bool sliceArraySV;
  void (*change)();
  bool (*stored)(const ZSpaceBlock& onDisk);
};
const ZSpaceStoredChangeRow kZSpaceStoredChanges[] = {
    {"W118 Next slice", false, [] { form<Form118>().NextButton->click(); },
     [](const ZSpaceBlock& z) { return z.CurrentZSlice == currentZSliceInUse() && currentZSliceInUse() == 4; }},
    {"W177 Z measure", false,
     [] {
       Form177& w = form<Form177>();
       {
         // Moves the selection without running the handler, so the change is handled once, by the
         // List1_Click below.
         SuppressEvents quiet;
         w.List1->setListIndex(0);
       }
       w.List1_Click();
     },
     [](const ZSpaceBlock& z) { return z.ZMeasure == 1; }},
    {"W112 current slice only", false,
     [] {
       m024ShowForm112();
       form<Form112>().OptionX[1]->setValue(true);
     },
     [](const ZSpaceBlock& z) { return z.ThreeDCurrentSliceOnly == 1; }},
    {"W184 pixel symbols", false,
     [] {
       m024InitForm184();
       form<Form184>().SX[3]->setValue(true);
     },
     [](const ZSpaceBlock& z) { return z.ThreeDSymbolSize == 3; }},
    {"W184 no XZ shadows", false,
     [] {
       // W184 has to be set up before its controls are used. The check asks for the YZ shadows
       // too, to show that switching off one face leaves another alone.
       m024InitForm184();
       form<Form184>().CheckXZ->setValue(0);
     },
     [](const ZSpaceBlock& z) { return z.ThreeDShadowsXZ == 0 && z.ThreeDShadowsYZ == 1; }},
    {"W184 shadow colour", false,
     [] {
       // ShadowButton picks which colour the grid sets, and the click on the grid then sets it.
       // The data colour must stay 608, as it is not the one picked.
       m024InitForm184();
       Form184& w = form<Form184>();
       w.ShadowButton->click();
       w.Pic2_MouseDown(1, 0, 1000, 2000);
     },
     [](const ZSpaceBlock& z) { return z.ThreeDShadowColour == 503 && z.ThreeDDataColour == 608; }},
    {"W64 cell click", true,
     [] {
       Form064& w = form<Form064>();
       w.Pic1_MouseDown(1, 0, gSliceCellLefts(2, 2) + 100, gSliceCellTops(2, 2) + 100);
     },
     [](const ZSpaceBlock& z) { return z.CurrentZSlice == 4 && currentZSliceInUse() == 4; }},
};

TEST_F(ZSpaceSVs, EveryWindowChangeOfTheZSpaceSettingsIsInTheCubeFileAtOnce) {
  for (const ZSpaceStoredChangeRow& row : kZSpaceStoredChanges) {
    SCOPED_TRACE(row.name);
    // The rows share one cube, so the changes of earlier rows are still in force when a later one
    // starts its SV.
    if (row.sliceArraySV) m003StartZSpaceSliceArraySV();
    else m003StartZSpaceExplorationSV();
    // The colour role is a global; cleared, each row begins with no colour picked for change.
    gThreeDColourRole.clear();
    row.change();
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
    CubeRecord onDisk;
    // Reads the file into a record of its own while the cube stays open, so the check sees what
    // was written and not what is in memory.
    readCubeFile(RecordFile::open(cube, RecordFile::Access::ReadOnly), onDisk);
    // The whole block must match the settings in use; the row's own check then makes sure that the
    // change happened at all.
    EXPECT_EQ(onDisk.Header.ZSpace, zSpaceSettings());
    EXPECT_TRUE(row.stored(onDisk.Header.ZSpace));
    for (int n : {112, 184}) {
      // W112 and W184 go away between rows, so a later row sets them up afresh. find gives null
      // for a window that is not loaded.
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    }
    FormRegistry::collectGarbage();
  }
}

// A cube whose Z-space block differs from a new cube's, opened as the program opens it: the
// Exploration SV and its 3D plot draw what the cube stores.
TEST_F(ZSpaceSVs, AnOpenedCubesStoredZSpaceBlockIsWhatTheSVDraws) {
  ZSpaceBlock& stored = gCube.Header.ZSpace;
  stored.ZSpaceMeasureMode = 1;
  stored.ZSpaceLocalZMeasure = 1;
  stored.ZSpaceLocalXMeasure = 3;
  stored.ZSpaceLocalYMeasure = 2;
  stored.CurrentZSlice = 2;
  stored.ThreeDCurrentSliceOnly = 1;
  stored.ThreeDSymbolSize = 3;
  // A copy and not a reference, because stored refers into gCube, which is closed and loaded again
  // below.
  const ZSpaceBlock expected = stored;
  saveCubeHeader();
  // Closing the cube before loading it makes the values below come from the file and not from what
  // was left in memory.
  m007CloseCube();
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube));
  m003StartZSpaceExplorationSV();
  EXPECT_EQ(zSpaceSettings().ZSpaceMeasureMode, 1);
  EXPECT_EQ(zSpaceSettings().ZMeasure, 1);
  EXPECT_EQ(zSpaceSettings().ThreeDSymbolSize, expected.ThreeDSymbolSize);
  // Mode 1 uses the cube's local measures, and W177's caption names a Z-Measure in place of the
  // running measure.
  EXPECT_EQ(form<Form177>().Caption(), " W177  Z-Measure");
  EXPECT_EQ(form<Form087>().StatusBar1->Caption(), " Z = A");
  EXPECT_EQ(form<Form087>().StatusBar2->Caption(), " X = C");
  EXPECT_EQ(currentZSliceInUse(), 2);
  EXPECT_EQ(form<Form114>().StatusBar->Caption().substr(0, 9), " Slice 2 ");
  m024ShowForm112();
  Form112& w = form<Form112>();
  EXPECT_TRUE(w.OptionX[1]->Value());
  EXPECT_EQ(w.MessageBar->Caption().substr(0, 9), " Slice 2 ");
}

// The slice count box and the slice mode options of W118 (Exploration SV) and W175 (Slice Array
// SV) act alike: a count restarts the SV and stays in the box, a text that is no count is put
// back, and a mode click cuts the slices again and shows its option.
struct SliceCutWindowRow {
  const char* name;
  void (*start)();
  // Functions and not references: the table is built before any window exists, and a new count
  // restarts the SV, so the box and the options are looked up anew at each use.
  TextBox& (*countBox)();
  SliceModeOptions& (*modes)();
};

// Takes the cube, the windows and the clean-up from ZSpaceSVs and adds the window under test as
// the parameter.
class ZSpaceSliceCutWindows : public ZSpaceSVs, public testing::WithParamInterface<SliceCutWindowRow> {};

TEST_P(ZSpaceSliceCutWindows, ACountAndAModeTakeEffectAndABadTextIsPutBack) {
  const SliceCutWindowRow& row = GetParam();
  row.start();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  row.countBox().setText("3");
  EXPECT_EQ(row.countBox().BackColor(), gPendingEditColour);
  int enter = 13;
  row.countBox().KeyDown(enter, 0);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(zSliceCountInUse(), 3);
  EXPECT_EQ(gCube.SliceArrays(zSpaceSettings().ZMeasure).SliceCount, 3);
  EXPECT_EQ(row.countBox().Text(), "3");
  EXPECT_EQ(row.countBox().BackColor(), 0xFFFFFF);

  row.countBox().setText("three");
  enter = 13;
  row.countBox().KeyDown(enter, 0);
  EXPECT_EQ(zSliceCountInUse(), 3);
  EXPECT_EQ(row.countBox().Text(), "3");
  EXPECT_EQ(row.countBox().BackColor(), 0xFFFFFF);

  // There are two modes, 0 and 1, and the number is also the option's index. The test moves to the
  // one not in use, whichever the SV started with.
  const int16_t other = zSliceModeInUse() == 1 ? 0 : 1;
  row.modes()[size_t(other)]->setValue(true);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(zSliceModeInUse(), other);
  // 0 means the slices have already been cut again in the new mode and do not wait for a later
  // drawing.
  EXPECT_EQ(gZIntervalsStale, 0);
  EXPECT_TRUE(row.modes()[size_t(other)]->Value());
  EXPECT_FALSE(row.modes()[size_t(1 - other)]->Value());
  EXPECT_EQ(row.countBox().Text(), "3");
}

// Runs the test once for each window, with the row's name in the test's name.
INSTANTIATE_TEST_SUITE_P(
    Windows, ZSpaceSliceCutWindows,
    testing::Values(
        SliceCutWindowRow{"W118", &m003StartZSpaceExplorationSV, [] () -> TextBox& { return *form<Form118>().Text1; },
                          [] () -> SliceModeOptions& { return form<Form118>().SX; }},
        SliceCutWindowRow{"W175", &m003StartZSpaceSliceArraySV, [] () -> TextBox& { return *form<Form175>().Text1; },
                          [] () -> SliceModeOptions& { return form<Form175>().SX; }}),
    [](const testing::TestParamInfo<SliceCutWindowRow>& info) { return std::string(info.param.name); });

}  // namespace
