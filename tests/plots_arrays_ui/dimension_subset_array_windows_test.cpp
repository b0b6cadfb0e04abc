// The Dimension Array and Subset Array SVs' windows on a cube built from a text file the test
// writes: the SV starts, W170's cap of nine and W189's of sixteen, a W171 cell and legend click,
// a W190 cell click, the strip and a missing subset in a metafile, the record list after an
// export, and the empty active subset.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/text_cube.h"
#include "../drawing/emf_records.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/brushing_windows.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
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
#include "plots/arrays/array_settings.h"
#include "plots/arrays/dimension_array.h"
#include "plots/arrays/subset_array.h"
#include "plots/arrays/ui/arrays_windows.h"
#include "plots/arrays/ui/form167_dimension_array_sv.h"
#include "plots/arrays/ui/form170_dimensions.h"
#include "plots/arrays/ui/form171_dimension_array.h"
#include "plots/arrays/ui/form187_subset_array_sv.h"
#include "plots/arrays/ui/form189_select_subsets.h"
#include "plots/arrays/ui/form190_subset_array.h"
#include "plots/scatter/separation_legend.h"
#include "records/record_file.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_layouts.h"
#include "workspaces/ui/sv_starts.h"
#include "../support/list_clicks.h"

namespace {

// 240 records: eleven dimensions, Region (R1..R4) first, then D02..D11 of 2 to 11 values; measures
// X, Y and Z.
std::string dimSubsetCsv() {
  // The names are padded to two digits, so D02 is dimension 2 and the number in a name is also its
  // position.
  std::string text = "Region";
  for (int d = 2; d <= 11; ++d) text += ",D" + std::string(d < 10 ? "0" : "") + std::to_string(d);
  text += ",X,Y,Z\n";
  // Region repeats every four records, which gives each of its values 240 / 4 = 60 records. The
  // counts of 60 in the tests below rest on this.
  for (int r = 0; r < 240; ++r) {
    text += "R" + std::to_string(r % 4 + 1);
    // Column d cycles through d values. The first record has V1 throughout, and the second (r = 1)
    // has V2 throughout, since 1 % d + 1 is 2 for d of 2 or more.
    for (int d = 2; d <= 11; ++d) text += ",V" + std::to_string(r % d + 1);
    text += "," + std::to_string(r) + "," + std::to_string((r * 37) % 101) + "," + std::to_string(r % 13) + "\n";
  }
  return text;
}

// Appends a subset of the records whose dimension has one of the values, as the add windows do.
int16_t addValueSubset(int16_t dimension, const std::string& value) {
  CubeHeaderRecord& h = gCube.Header;
  // k is the new subset's position and LastSubsetId supplies its ID. The two are separate numbers:
  // array cells store IDs, while the active subset is given as a position.
  const int16_t k = int16_t(h.SubsetCount + 1);
  h.LastSubsetId = int16_t(h.LastSubsetId + 1);
  SubsetRecord s;
  s.Kind = 1;
  s.AtomicClass = 1;
  s.AtomicDimension = dimension;
  s.Id = h.LastSubsetId;
  s.AtomicValueCount = 1;
  gSubsetValueCount = 1;
  gSubsetValues.ReDim(1, 1);
  // The value is not looked up in the dimension, so a text that no record has makes a subset
  // without records.
  gSubsetValues(1) = value;
  // Packs the values just placed in gSubsetValues and leaves the result in gPackedValueString, so
  // it has to run after the fill and before the string is stored below.
  m012PackSubsetValueString();
  // The parallel arrays grow together and keep their earlier entries. Growing one alone would
  // leave position k out of range in the others.
  gCube.Subsets.ReDimPreserve(1, k);
  gCube.SubsetNames.ReDimPreserve(1, k);
  gCube.SubsetValueStrings.ReDimPreserve(1, k);
  gCube.Subsets(k) = s;
  gCube.SubsetValueStrings(k) = gPackedValueString;
  // The count is raised once the entry is complete. The returned position is what callers use as
  // the active subset.
  h.SubsetCount = k;
  return k;
}

std::vector<std::string> dimSubsetMetafileTexts(const std::string& path, int16_t window) {
  // The export takes no arguments: it reads the target path and the window number from these
  // globals, so both must be set before it runs.
  gOutputFilePath = path;
  gMetafileDrawWindowNumber = window;
  const ProcessingProcedure* run = processingProcedure(opSaveMetafile);
  // An EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. The
  // test below it then skips the call on a null pointer.
  EXPECT_NE(run, nullptr);
  if (run) (*run)();
  EXPECT_EQ(gMetafileExportFailure, "");
  // The file is opened after the export has run, and in binary, since a metafile is a sequence of
  // binary records.
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> out;
  // Keeps the Unicode text records in drawing order. Lines and boxes in the metafile are ignored.
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW)) out.push_back(textOf(r));
  return out;
}

// The part may stand anywhere within one text. Text split over two records is not joined.
bool dimSubsetMentions(const std::vector<std::string>& all, const std::string& part) {
  for (const std::string& t : all)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// Each test gets its own folder and a cube freshly built from the text, so subsets, settings and
// files changed by one test do not reach the next. The helpers act through the windows or working
// copies, as a user's actions would.
class DimensionSubsetArrayWindows : public testing::Test {
protected:
  void SetUp() override {
    folder = makeTestFolder("morvane-dimsubarray-");
    cube = folder + "/Regions.CUBE";
    // A failed assertion inside the helper returns from the helper alone. This wrapper also stops
    // SetUp, because the steps below need the open cube.
    ASSERT_NO_FATAL_FAILURE(openCubeFromText(folder, "regions.csv", dimSubsetCsv(), "Regions.CUBE"));
    installBrushingWindows();
    installArraysWindows();
    gNoCubeOpen = 0;
    // Subset 1 is the Universal Subset, so the record list starts out with the whole cube.
    int16_t whole = 1;
    m013BuildRecordNoArrayDirect(whole);
  }
  void TearDown() override {
    // Windows and cube are closed before the folder is deleted, so the files are no longer in use.
    // The numbers cover the windows that the tests here open.
    closeWindowsAndCube({41, 125, 127, 167, 170, 171, 187, 189, 190});
    // The two order settings are globals and would otherwise carry over into the next test.
    gDimensionArrayOrder = 0;
    gSubsetArrayOrder = 0;
    std::filesystem::remove_all(folder);
  }
  // The wrapper reports a failed load, but a fatal failure here returns only to the calling test,
  // which goes on.
  void openCube() { ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube)); }
  // Chooses W170's rows (0-based) as a user would, and plots them.
  void plotDimensions(const std::vector<int>& rows) {
    Form170& w = form<Form170>();
    {
      // Holds back the list's events while rows change one by one. The block must end before
      // List1_Click, so that the handler runs once on the finished selection.
      SuppressEvents quiet;
      for (int r = 0; r < w.List1->ListCount(); ++r) w.List1->setSelected(r, false);
      for (int r : rows) w.List1->setSelected(r, true);
    }
    w.List1_Click();
    w.PlotButton->click();
  }
  // Separates the first two values of a dimension, as the Separation windows would store them.
  void separateTwo(int16_t dimension) {
    // Loads the dimension's separation into the working copy, changes it there and writes it back.
    // Without the final put, the cube would keep its old separation when another dimension is
    // loaded.
    m018GetSeparationData(dimension);
    useSeparatedValueCount(2);
    useSeparationValue(1, 1);
    useSeparationValue(2, 2);
    useSelectedSeparationSlot(1);
    m018PutSeparationData(dimension);
  }
  std::string folder, cube;
};

TEST_F(DimensionSubsetArrayWindows, DimensionArrayStartsWithItsWindowsAndTheSeparatingCell) {
  // The new cube separates by dimension 1 and its array holds that same dimension, so the one cell
  // is also the selected one.
  m003StartDimensionArraySV();
  EXPECT_EQ(gCurrentSV, SV::DimensionArray);
  for (int n : {125, 127, 167, 170, 171}) EXPECT_TRUE(FormRegistry::isVisible(n)) << n;
  EXPECT_NE(gDimensionArrayDrawnSubset, 0) << "W171 drawn";
  EXPECT_EQ(dimensionArraySettings().DimensionArraySelectedCell, 1) << "dimension 1 separates and cell 1 shows it";
  // Checked in the working copy and in the cube header, since the two are held separately and must
  // agree.
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArraySelectedCell, 1);
  EXPECT_TRUE(form<Form171>().RedCellBox->Visible());
  EXPECT_EQ(form<Form167>().StatusBar->Caption(), " Array choices for 1 cells . . .");
  EXPECT_TRUE(form<Form170>().List1->Selected(0));
  // The listed choice is already drawn, so there is nothing to plot until the selection changes.
  EXPECT_FALSE(form<Form170>().PlotButton->Enabled());
  m003CloseDimensionArraySV();
}

// Entering the SV keeps the separation dimension another SV chose: the selected cell follows it,
// never the other way round, whatever cell the array had selected when it was left.
TEST_F(DimensionSubsetArrayWindows, EnteringTheSVKeepsTheSeparationDimension) {
  m003StartDimensionArraySV();
  // List rows count from 0, so this plots dimensions 1 and 2 in cells 1 and 2. Dimension 3 is left
  // without a cell for the second case.
  plotDimensions({0, 1});
  ASSERT_EQ(gCube.Header.DimensionArray.DimensionArraySelectedCell, 1);
  m003CloseDimensionArraySV();
  struct Case {
    const char* name;
    int16_t separation;
    int16_t cell;  // the cell showing it, 0 = none
  } const cases[] = {{"shown in the second cell", 2, 2}, {"shown in no cell", 3, 0}, {"shown in the first cell", 1, 1}};
  // The cases share one cube, so each entry finds the selected cell that the previous one left
  // behind: cell 2, for example, is still stored when dimension 3 comes next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the value in use and the stored one are set, as if another SV had chosen the dimension.
    // Setting one alone would leave the two in disagreement on entry.
    useSeparationDimension(c.separation);
    gCube.Header.Choices.SeparationDimension = c.separation;
    m003StartDimensionArraySV();
    EXPECT_EQ(separationDimensionInUse(), c.separation);
    EXPECT_EQ(gCube.Header.Choices.SeparationDimension, c.separation);
    EXPECT_EQ(dimensionArraySettings().DimensionArraySelectedCell, c.cell);
    EXPECT_EQ(gCube.Header.DimensionArray.DimensionArraySelectedCell, c.cell);
    // With no cell to frame, the marker has to disappear instead of staying on the previous cell.
    EXPECT_EQ(form<Form171>().RedCellBox->Visible(), c.cell != 0);
    m003CloseDimensionArraySV();
  }
}

TEST_F(DimensionSubsetArrayWindows, W170KeepsNineDimensionsAndNeverNone) {
  m003StartDimensionArraySV();
  Form170& w = form<Form170>();
  ASSERT_EQ(w.List1->ListCount(), 11);
  {
    // With events held back, eleven rows can be selected together, and the click handler then
    // meets a selection two over the limit.
    SuppressEvents quiet;
    for (int r = 0; r < 11; ++r) w.List1->setSelected(r, true);
  }
  w.List1_Click();
  // The handler keeps the first nine rows from the top and clears the others in the list itself,
  // so the list and the stored selection agree.
  EXPECT_EQ(gDimensionArraySelectionCount, 9);
  EXPECT_EQ(w.List1->SelCount(), 9);
  EXPECT_FALSE(w.List1->Selected(9)) << "the tenth";
  EXPECT_FALSE(w.List1->Selected(10)) << "and every row below it";
  EXPECT_TRUE(w.PlotButton->Enabled());
  w.PlotButton->click();
  EXPECT_FALSE(w.PlotButton->Enabled());
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArrayCount, 9);
  // Nine dimensions from the top of the list are dimensions 1 to 9, so the ninth cell shows
  // dimension 9.
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArrayDimensions(9), 9);
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArraySelectedCell, 1) << "dimension 1 keeps its cell";
  // The product is tested instead of a fixed shape: a layout may have spare positions, but too few
  // would leave a dimension without a cell.
  EXPECT_GE(gCube.Header.DimensionArray.DimensionArrayRows * gCube.Header.DimensionArray.DimensionArrayColumns, 9);
  EXPECT_EQ(form<Form167>().StatusBar->Caption(), " Array choices for 9 cells . . .");
  EXPECT_NE(gDimensionArrayDrawnSubset, 0);

  {
    SuppressEvents quiet;
    for (int r = 0; r < 11; ++r) w.List1->setSelected(r, false);
  }
  w.List1_Click();
  // An empty selection is replaced at once with row 0, so the plot does not have to deal with an
  // array of no cells.
  EXPECT_EQ(gDimensionArraySelectionCount, 1);
  EXPECT_TRUE(w.List1->Selected(0)) << "none chosen gives dimension 1";
  EXPECT_EQ(gDimensionArraySelectionFlags(1), 1);

  // Plot without the selected dimension leaves no cell selected.
  plotDimensions({2, 3});
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArrayCount, 2);
  // List rows 2 and 3 are dimensions 3 and 4. Dimension 1 still separates but has no cell, hence
  // the selected cell of 0.
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArrayDimensions(1), 3);
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArraySelectedCell, 0);
  EXPECT_FALSE(form<Form171>().RedCellBox->Visible());
}

TEST_F(DimensionSubsetArrayWindows, W171CellClickSeparatesByItsDimensionAndLegendClickSelectsASlot) {
  // D02 has two values and both are separated here, before the SV starts, so that its cell has a
  // legend when it is drawn.
  separateTwo(2);
  m003StartDimensionArraySV();
  plotDimensions({0, 1});
  Form171& w = form<Form171>();
  ASSERT_EQ(dimensionArraySettings().DimensionArrayCount, 2);
  // The positions are kept from before the click. Cell 1's is compared afterwards to show that the
  // layout was left alone.
  const float left1 = gDimensionArrayCellLefts(1), left2 = gDimensionArrayCellLefts(2);
  // Cell 2 shows dimension D02: a click on its title band makes D02 the separation dimension.
  w.Pic1_MouseDown(1, 0, left2 + 300, gDimensionArrayCellTops(2) + 10);
  EXPECT_EQ(dimensionArraySettings().DimensionArraySelectedCell, 2);
  EXPECT_EQ(separationDimensionInUse(), 2);
  // The click changes the separation in use, the stored choice and the selected cell. If one
  // lagged behind, the marker and the colours would describe different dimensions.
  EXPECT_EQ(gCube.Header.Choices.SeparationDimension, 2);
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArraySelectedCell, 2);
  EXPECT_TRUE(w.RedCellBox->Visible());
  EXPECT_EQ(gDimensionArrayCellLefts(1), left1) << "the cells were not redrawn";
  // What is in the file, not only in memory.
  m007CloseCube();
  // Loading the file again replaces what is in memory, so the values below must have been written
  // by the click itself.
  openCube();
  EXPECT_EQ(gCube.Header.Choices.SeparationDimension, 2);
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArraySelectedCell, 2);
  // Draws the array from the reloaded cube, which fills the point and legend data read below.
  m034InitForm171();

  // Cell 2 took cell 1's points and only worked their slots out again, from D02's values.
  EXPECT_EQ(gPlotPointCount, 240);
  EXPECT_EQ(gRecordSeparationSlots(1), 1) << "record 1 has V1";
  EXPECT_EQ(gRecordSeparationSlots(2), 2) << "record 2 has V2";

  // D02's legend lists V1, V2 (and no Others: D02 has no more values); a click on V2 selects slot 2.
  ASSERT_EQ(gDimensionArrayLegendCounts(2), 2);
  EXPECT_EQ(gDimensionArrayLegendCounts(1), 0) << "Region separates nothing: no legend";
  // The offsets of 30 and 20 twips move the point from the entry's corner into the entry.
  const float x = gDimensionArrayLegendLefts(2, 2) + 30, y = gDimensionArrayLegendTops(2, 2) + 20;
  EXPECT_EQ(dimArrayLegendEntryAt(2, x, y), 2);
  // The same point tested against cell 1 finds nothing, since the lookup goes by the given cell's
  // own entries.
  EXPECT_EQ(dimArrayLegendEntryAt(1, x, y), 0);
  // The point lies in the cell that is already selected, so what changes is the slot and not the
  // separation dimension.
  w.Pic1_MouseDown(1, 0, x, y);
  EXPECT_EQ(gCube.Separations(2).SelectedSlot, 2);
  m007CloseCube();
  openCube();
  EXPECT_EQ(gCube.Separations(2).SelectedSlot, 2) << "written whole";
}

TEST_F(DimensionSubsetArrayWindows, W171WithAnEmptyActiveSubsetClearsAndSaysSo) {
  m003StartDimensionArraySV();
  // No record has this Region value, so the subset exists but its record list is empty.
  const int16_t empty = addValueSubset(1, "nowhere");
  gCube.Header.ActiveSubset = empty;
  // Redrawing is needed for the window to notice the new active subset. It then resets the
  // drawn-subset number to 0, and the export refuses with the reason.
  m034InitForm171();
  EXPECT_EQ(gDimensionArrayDrawnSubset, 0);
  EXPECT_EQ(m034Form171ExportRefusal(), " This subset has NO records");
  EXPECT_FALSE(form<Form171>().RedCellBox->Visible());
}

TEST_F(DimensionSubsetArrayWindows, W189KeepsSixteenSubsetsAndNeverNone) {
  // Eleven subsets on D11 and ten on D10 join the Universal Subset, which makes 22 in total, well
  // above the limit of sixteen.
  for (int v = 1; v <= 11; ++v) addValueSubset(11, "V" + std::to_string(v));
  for (int v = 1; v <= 10; ++v) addValueSubset(10, "V" + std::to_string(v));
  ASSERT_EQ(gCube.Header.SubsetCount, 22);
  m003StartSubsetArraySV();
  for (int n : {125, 127, 187, 189, 190}) EXPECT_TRUE(FormRegistry::isVisible(n)) << n;
  EXPECT_TRUE(gSubsetArrayDrawn);
  // The one cell shows the Universal Subset, which is also the active one, so the marker belongs
  // on cell 1.
  EXPECT_EQ(gSubsetArraySelectedCell, 1) << "the Universal Subset is active";
  Form189& w = form<Form189>();
  EXPECT_EQ(w.MessageBar->Caption(), " 1 Subsets Selected");
  {
    SuppressEvents quiet;
    // Rows 0 to 19 are four too many. The click handler keeps rows 0 to 15 and clears 16 to 19.
    for (int r = 0; r < 20; ++r) w.List1->setSelected(r, true);
  }
  w.List1_Click();
  EXPECT_EQ(gSubsetArrayChosenCount, 16);
  EXPECT_EQ(w.List1->SelCount(), 16);
  EXPECT_FALSE(w.List1->Selected(16));
  EXPECT_FALSE(w.List1->Selected(19));
  EXPECT_EQ(w.MessageBar->Caption(), " 16 Subsets Selected");
  w.PlotButton->click();
  EXPECT_EQ(gCube.Header.SubsetArray.SubsetArrayCount, 16);
  // The header stores the subset's ID and not its list position, so the entry is compared with the
  // ID found at position 16.
  EXPECT_EQ(gCube.Header.SubsetArray.SubsetArraySubsets(16), gCube.Subsets(16).Id);
  EXPECT_EQ(form<Form187>().StatusBar->Caption(), " Array choices for 16 cells . . .");
  EXPECT_FALSE(w.PlotButton->Enabled());

  {
    SuppressEvents quiet;
    // Clears the full list of 22 rows. The handler answers with the Universal Subset, and the
    // caption therefore says 1 and not 0.
    for (int r = 0; r < 22; ++r) w.List1->setSelected(r, false);
  }
  w.List1_Click();
  EXPECT_EQ(w.MessageBar->Caption(), " 1 Subsets Selected");
  w.PlotButton->click();
  EXPECT_EQ(gCube.Header.SubsetArray.SubsetArrayCount, 1);
  EXPECT_EQ(gCube.Header.SubsetArray.SubsetArraySubsets(1), 1) << "the Universal Subset";
}

TEST_F(DimensionSubsetArrayWindows, W189ClicksChooseSubsetsOneByOneAndTheCountFollows) {
  // The new subsets take positions 2 to 4, which are list rows 1 to 3. Row 0 is the Universal
  // Subset.
  for (int v = 1; v <= 3; ++v) addValueSubset(3, "V" + std::to_string(v));
  m003StartSubsetArraySV();
  Form189& w = form<Form189>();
  ASSERT_EQ(selectedListRows(*w.List1), std::vector<int>{0});
  // Each step names a click, its row, the rows expected to be selected afterwards and the caption.
  // The steps build on one another, so their order matters: row 2 is selected in the first step
  // and let go in the fourth.
  playListClicks(*w.List1, *w.MessageBar,
                 {{"a second subset", 2, {0, 2}, " 2 Subsets Selected"},
                  {"a third", 3, {0, 2, 3}, " 3 Subsets Selected"},
                  {"the Universal Subset let go", 0, {2, 3}, " 2 Subsets Selected"},
                  {"one more let go", 2, {3}, " 1 Subsets Selected"},
                  {"the last let go: the Universal Subset stands in", 3, {0}, " 1 Subsets Selected"}});
}

// Cells 1 and 3 show the active subset: the marker frames cell 3. A missing ID titles its cell
// " Subset with ID = n Not Found"; the strip names the dimension and the scale mode; the export
// leaves the active subset's record list in place.
TEST_F(DimensionSubsetArrayWindows, W190MarksTheLastCellOfTheActiveSubsetAndNamesAMissingOne) {
  const int16_t r1 = addValueSubset(1, "R1");
  const int16_t r2 = addValueSubset(1, "R2");
  CubeHeaderRecord& h = gCube.Header;
  // Places the strip inside the cell picture, so that its texts are part of the metafile read
  // further down.
  h.HeaderPlaces.SubsetArrayHeaderInside = 1;
  h.SubsetArray.SubsetArrayCount = 4;
  h.SubsetArray.SubsetArrayLayout = 2;
  h.SubsetArray.SubsetArrayRows = 2;
  h.SubsetArray.SubsetArrayColumns = 2;
  // Cells 1 and 3 deliberately hold the same ID. The array may repeat a subset, and the marker
  // goes to the last match.
  h.SubsetArray.SubsetArraySubsets(1) = gCube.Subsets(r1).Id;
  h.SubsetArray.SubsetArraySubsets(2) = gCube.Subsets(r2).Id;
  h.SubsetArray.SubsetArraySubsets(3) = gCube.Subsets(r1).Id;
  h.SubsetArray.SubsetArraySubsets(4) = 7;
  gCube.Header.ActiveSubset = r1;
  h.ActiveSubset = r1;
  m003StartSubsetArraySV();
  Form190& w = form<Form190>();
  EXPECT_EQ(gSubsetArraySelectedCell, 3);
  EXPECT_TRUE(w.RedCellBox->Visible());
  // The marker starts 45 twips outside the cell, half of the 90-twip gap, so it frames the cell
  // without covering it.
  EXPECT_EQ(w.RedCellBox->Left(), int(gSubsetArrayCellLefts(3) - 45));
  EXPECT_EQ(gSubsetArrayCellCounts(4), 0) << "ID 7 names no subset";
  EXPECT_EQ(gSubsetArrayCellCounts(2), 60);
  // Drawing builds a record list per cell in the same shared state. The last cell has no subset
  // and counts 0, so 60 here means that the active subset's list was put back.
  EXPECT_EQ(gActiveRecordCount, 60) << "R1's list after the drawing";

  const std::vector<std::string> texts = dimSubsetMetafileTexts(folder + "/array.emf", 190);
  EXPECT_TRUE(dimSubsetMentions(texts, " Subset with ID = 7 Not Found"));
  EXPECT_TRUE(dimSubsetMentions(texts, " Dimension \"Region\""));
  EXPECT_TRUE(dimSubsetMentions(texts, "C")) << "scale mode 0";
  EXPECT_EQ(gActiveRecordCount, 60) << "the export leaves R1's list, not the last cell's";

  // Zeroing the count first makes sure that the rebuilt list, and not an old number, supplies the
  // 60 that the clipboard operation has to preserve.
  gActiveRecordCount = 0;
  int16_t active = r1;
  m013BuildRecordNoArrayDirect(active);
  gMetafileWindowNumber = 190;
  if (const ProcessingProcedure* run = processingProcedure(opForm190MetafileToClipboard)) (*run)();
  EXPECT_EQ(gActiveRecordCount, 60) << "after operation 54 too";

  // A click on cell 2 makes R2 the active subset; the cells are not redrawn.
  const float top3 = gSubsetArrayCellTops(3);
  w.Pic1_MouseDown(1, 0, gSubsetArrayCellLefts(2) + 100, gSubsetArrayCellTops(2) + 10);
  EXPECT_EQ(activeSubset(), r2);
  EXPECT_EQ(gCube.Header.ActiveSubset, r2);
  // R2 also has 60 records, so the count alone does not tell the lists apart. The active subset
  // above and the marker below show the change.
  EXPECT_EQ(gActiveRecordCount, 60);
  EXPECT_EQ(w.RedCellBox->Left(), int(gSubsetArrayCellLefts(2) - 45));
  EXPECT_EQ(gSubsetArrayCellTops(3), top3);
  // A click on the missing subset's cell moves the marker only.
  w.Pic1_MouseDown(1, 0, gSubsetArrayCellLefts(4) + 100, gSubsetArrayCellTops(4) + 10);
  // A cell without a subset has nothing to make active, so R2 stays the choice.
  EXPECT_EQ(activeSubset(), r2);
}

TEST_F(DimensionSubsetArrayWindows, TheStripOnTheHeaderPictureWhenOutside) {
  m003StartSubsetArraySV();
  Form190& w = form<Form190>();
  EXPECT_EQ(gCube.Header.HeaderPlaces.SubsetArrayHeaderInside, 0);
  // With the strip outside, the cell picture's panel starts at 1200 to leave room for the header
  // picture. Moving the strip inside raises the panel by 345 twips to 855.
  EXPECT_EQ(w.BasePanel->Top(), 1200);
  EXPECT_TRUE(w.Pic2->Visible());
  const std::vector<std::string> outside = dimSubsetMetafileTexts(folder + "/outside.emf", 190);
  // The metafile holds the cell picture, while the strip is drawn on the separate header picture.
  EXPECT_FALSE(dimSubsetMentions(outside, " Dimension ")) << "no strip in the metafile";
  // Changing the option's value sets off its handler, which stores the choice, moves the panel and
  // works out the grid again.
  form<Form187>().InsideOption->setValue(true);
  EXPECT_EQ(gCube.Header.HeaderPlaces.SubsetArrayHeaderInside, 1);
  EXPECT_EQ(w.BasePanel->Top(), 855);
  EXPECT_FLOAT_EQ(gSubsetArrayGeometry.ArrayTop, 435);
}

// Cells under 3000 twips grow W171 on the screen; a metafile of the same array grows nothing.
TEST_F(DimensionSubsetArrayWindows, W171GrowsToCellsOf3000TwipsAndTheMetafileDoesNot) {
  // Set before the SV starts, so the first drawing already counts the header's height.
  gCube.Header.HeaderPlaces.DimensionArrayHeaderInside = 1;
  m003StartDimensionArraySV();
  plotDimensions({0, 1, 2, 3});
  // The height arithmetic below assumes two rows, so the test stops if four dimensions are laid
  // out otherwise.
  ASSERT_EQ(dimensionArraySettings().DimensionArrayRows, 2);
  ASSERT_EQ(dimensionArraySettings().DimensionArrayColumns, 2);
  Form171& w = form<Form171>();
  w.Move(w.Left(), w.Top(), 7875, 7000);
  m034ResizeForm171();
  // Confirms the starting condition before growth is tested. With two rows, a picture of 6855
  // twips gives (6855 - 765 + 90) / 2 - 90 = 3000, so this one must be lower.
  ASSERT_LT((gDimensionArrayGeometry.PictureHeight - 450 - 180 - 120 - 15 + 90) / 2 - 90, 3000);
  // The resize alone left the window small. It is the drawing that raises the cells to 3000 and
  // enlarges the window around them.
  m034InitForm171();
  EXPECT_FLOAT_EQ(gDimensionArrayGeometry.CellHeight, 3000);
  EXPECT_GT(w.Height(), 7000);
  // One unit of tolerance covers the rounding between the picture's own scale and the calculated
  // height.
  EXPECT_GE(float(w.Pic1->ScaleHeight()) + 1, gDimensionArrayGeometry.PictureHeight) << "the picture holds the cells";
  const int grownHeight = w.Height();
  const std::vector<std::string> texts = dimSubsetMetafileTexts(folder + "/dimensions.emf", 171);
  EXPECT_TRUE(dimSubsetMentions(texts, "D04 "));
  EXPECT_TRUE(dimSubsetMentions(texts, "Universal Subset")) << "the header is inside";
  EXPECT_EQ(w.Height(), grownHeight);
  // The export works out a grid of its own size, so the screen's shared geometry must be back in
  // place afterwards.
  EXPECT_FLOAT_EQ(gDimensionArrayGeometry.CellHeight, 3000);
}

// Esc during a cell's record-list build ends the build with an empty list: the cell is finished
// at once instead of after its whole subset was judged.
TEST_F(DimensionSubsetArrayWindows, EscEndsACellsRecordListBuild) {
  const int16_t r1 = addValueSubset(1, "R1");
  int16_t subset = r1;
  // The uncancelled build comes first and gives 60, which shows that the empty list further down
  // is due to the cancel request and not to the subset.
  m013BuildRecordNoArrayWatched(subset);
  EXPECT_EQ(gActiveRecordCount, 60);
  // Set before the call, so the build finds the request already waiting. The 60 records from the
  // previous build must not survive.
  gCancelRequested = 1;
  m013BuildRecordNoArrayWatched(subset);
  EXPECT_EQ(gActiveRecordCount, 0);
  // The request is a global flag. Left set, it would cancel the builds of later tests as well.
  gCancelRequested = 0;
}

// A resize empties W190's pictures, hides the marker and previews the new cell size in grey; a
// layout chosen in W187 is stored and drawn, the one already chosen does nothing.
TEST_F(DimensionSubsetArrayWindows, W190ResizePreviewsTheCellAndW187StoresALayout) {
  for (int v = 1; v <= 3; ++v) addValueSubset(1, "R" + std::to_string(v));
  // One row of four cells is stored before the SV starts, so the list opens on the first layout
  // and the second is a real change.
  gCube.Header.SubsetArray.SubsetArrayCount = 4;
  for (int16_t i = 1; i <= 4; ++i) gCube.Header.SubsetArray.SubsetArraySubsets(i) = i;
  gCube.Header.SubsetArray.SubsetArrayLayout = 1;
  gCube.Header.SubsetArray.SubsetArrayRows = 1;
  gCube.Header.SubsetArray.SubsetArrayColumns = 4;
  m003StartSubsetArraySV();
  Form190& w = form<Form190>();
  ASSERT_TRUE(w.RedCellBox->Visible());
  EXPECT_FALSE(w.GrayCellBox->Visible());
  // Changing the window's width runs its resize handling. The old drawing no longer fits, so it is
  // marked as not drawn and the export refuses it.
  w.Move(w.Left(), w.Top(), w.Width() + 600, w.Height());
  EXPECT_FALSE(gSubsetArrayDrawn);
  EXPECT_FALSE(w.RedCellBox->Visible());
  EXPECT_TRUE(w.GrayCellBox->Visible());
  // The preview frames the first cell, which starts at 90, from 45 twips outside it.
  EXPECT_EQ(w.GrayCellBox->Left(), 45);
  // Four columns share the width left after the two outer margins, with one gap added back because
  // the last cell has none after it. A width of 6720 would give 6630 / 4 - 90 = 1567.5.
  const float cellWidth = (gSubsetArrayGeometry.PictureWidth - 180 + 90) / 4 - 90;
  EXPECT_NEAR(w.GrayCellBox->Width(), cellWidth + 90, 1);
  EXPECT_EQ(m040Form190ExportRefusal(), " The plot is out of date: press Refresh first");

  Form187& manager = form<Form187>();
  // List rows count from 0 and layouts from 1, so row 0 is the stored layout 1.
  ASSERT_EQ(manager.List1->ListIndex(), 0);
  // Selecting another row sets off the handler that stores the shape and draws the array, which
  // also removes the preview.
  manager.List1->setListIndex(1);  // 2 Rows 2 Cols
  EXPECT_EQ(gCube.Header.SubsetArray.SubsetArrayLayout, 2);
  EXPECT_EQ(gCube.Header.SubsetArray.SubsetArrayRows, 2);
  EXPECT_EQ(gCube.Header.SubsetArray.SubsetArrayColumns, 2);
  EXPECT_TRUE(gSubsetArrayDrawn);
  EXPECT_FALSE(w.GrayCellBox->Visible());
  EXPECT_FLOAT_EQ(gSubsetArrayCellTops(2), gSubsetArrayCellTops(1)) << "across: cell 2 beside cell 1";
}

// Every change of the two array blocks is in the cube file at once, so that a reopened cube and
// the windows show the same array.
TEST_F(DimensionSubsetArrayWindows, TheArraySettersStoreTheCubeAtOnce) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing: they work on the
    // global cube and its settings.
    void (*change)();
  };
  // The changes run one after another on the same cube, so each starts from what the previous one
  // stored.
  const Case cases[] = {
      {"Dimension Array layout", [] { setDimensionArrayLayout(2, 2, 1); }},
      {"Dimension Array selected cell", [] { setDimensionArraySelectedCell(0); }},
      {"Dimension Array cells",
       [] {
         // The setter takes a whole block. Starting from a copy of the current settings keeps the
         // fields that the case does not mention.
         DimensionArrayBlock a = dimensionArraySettings();
         a.DimensionArrayCount = 2;
         a.DimensionArrayDimensions(2) = 3;
         setDimensionArray(a);
       }},
      {"Subset Array layout", [] { setSubsetArrayLayout(2, 1, 2); }},
      {"Subset Array cells",
       [] {
         SubsetArrayBlock a = subsetArraySettings();
         a.SubsetArrayCount = 2;
         // The second cell repeats the Universal Subset, so the block changes without a new subset
         // being needed.
         a.SubsetArraySubsets(2) = 1;
         setSubsetArray(a);
       }},
  };
  for (const Case& c : cases) {
    const DimensionArrayBlock dimensionsBefore = dimensionArraySettings();
    const SubsetArrayBlock subsetsBefore = subsetArraySettings();
    c.change();
    // Guards the comparison with the file: if the setter changed nothing, file and memory would
    // match without proving that anything was stored.
    EXPECT_TRUE(dimensionArraySettings() != dimensionsBefore || subsetArraySettings() != subsetsBefore) << c.name;
    CubeRecord stored;
    // Reads the file into a separate record while the cube stays open. The global cube is not
    // touched, so a match shows that the setter itself wrote the change.
    readCubeFile(RecordFile::open(cube, RecordFile::Access::ReadOnly), stored);
    EXPECT_EQ(stored.Header.DimensionArray, dimensionArraySettings()) << c.name;
    EXPECT_EQ(stored.Header.SubsetArray, subsetArraySettings()) << c.name;
  }
}

}  // namespace
