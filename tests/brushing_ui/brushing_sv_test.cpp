// The Brushing SV on a small cube built from a text file: W60's modes at the start, creating a
// brush subset from a dragged box, picking it and updating it (each read back from the cube
// file), the refused pick of the active subset, the log-scale guard on Apply, W31's grid and
// background rules and the W98/W99 measure clicks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "../cube/cube_on_disk.h"
#include "../support/text_cube.h"
#include "brushing/brush_box.h"
#include "brushing/brush_symbol_settings.h"
#include "brushing/brushed_records.h"
#include "brushing/ui/brush_subset_steps.h"
#include "brushing/ui/brushing_windows.h"
#include "brushing/ui/form031_brush_symbol.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form098_base_measure.h"
#include "brushing/ui/form124_brushing_svm.h"
#include "brushing/ui/form150_defined_brush.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "display_option_clicks.h"
#include "drawing/cell_geometry.h"
#include "import/default_import.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/forms/screenshot.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "records/record_file.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/sampling.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/form014_error_notification.h"
#include "subsets/brush_subsets.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace fs = std::filesystem;

namespace {

// 60 records: X 0..295 in steps of 5, Y 10..30 in a saw-tooth, Z 1..60.
std::string brushingCsv() {
  // Record i carries X = 5i, Y = 10 + i mod 21 and Z = i + 1, so i = 21 gives the line
  // "r21,105,10,22": X goes on rising while Y falls back to 10. Records count from 1 in the cube,
  // so r0 is record 1.
  std::string text = "Name,X,Y,Z\n";
  for (int i = 0; i < 60; ++i)
    text += "r" + std::to_string(i) + "," + std::to_string(5 * i) + "," + std::to_string(10 + i % 21) +
            "," + std::to_string(i + 1) + "\n";
  return text;
}

// Adds a subset to the cube in memory alone; the cube file does not learn of it here. The three
// arrays grow together so that index n exists in all of them before the count is raised to n. The
// box X 50..150, Y 12..20 holds nine records of the test text: i = 10 (50, 20) and i = 23 to 30
// (115..150, 12..19). RecordCount keeps its default, so a test that needs the count must have it
// worked out.
void appendSubset(int16_t kind, int16_t regionType, int16_t id) {
  CubeHeaderRecord& h = gCube.Header;
  const int16_t n = int16_t(h.SubsetCount + 1);
  gCube.Subsets.ReDimPreserve(1, n);
  gCube.SubsetNames.ReDimPreserve(1, n);
  gCube.SubsetValueStrings.ReDimPreserve(1, n);
  SubsetRecord s;
  s.Id = id;
  s.Kind = kind;
  s.RegionType = regionType;
  s.RegionXMeasure = 1;
  s.RegionYMeasure = 2;
  s.RegionXLow = 50;
  s.RegionXHigh = 150;
  s.RegionYLow = 12;
  s.RegionYHigh = 20;
  gCube.Subsets(n) = s;
  h.SubsetCount = n;
  // The last id goes up but not down: a caller may pass an id below it, and the next new subset
  // still gets an id that has not been used.
  if (id > h.LastSubsetId) h.LastSubsetId = id;
}

class BrushingSV : public testing::Test {
protected:
  // ASSERT_NO_FATAL_FAILURE is needed because a fatal assertion inside the helper leaves just the
  // helper; without it the set-up would go on with no cube open. Base measure 1 (X) and fixed
  // measure 2 (Y) are what the tests later expect as the region's X and Y measures. The box mode
  // is a global, so a mode left by the test before must be cleared here.
  void SetUp() override {
    m_folder = makeTestFolder("morvane-brushing-");
    ASSERT_NO_FATAL_FAILURE(openCubeFromText(m_folder, "brush.csv", brushingCsv(), "Brush.CUBE"));
    setCurrentSV(SV::Brushing);
    installBrushingSVWindows();
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.BaseVertical = 0;
    gBrushBoxMode = 0;
  }
  // The windows and the cube are closed before the folder is removed, since the cube file lies in
  // it. Scripts that were not used are dropped so that they cannot answer a window of the next
  // test.
  void TearDown() override {
    closeWindowsAndCube({31, 35, 60, 90, 98, 99, 102, 124, 150});
    ModalDriver::clear();
    fs::remove_all(m_folder);
  }

  // The SV's start steps, in their order.
  static void startSV() {
    m018SetBrushSubsetMode();
    m018InitForm124();
    form<Form124>().Show();
    form<Form060>().Show();
    m018InitForm060();
    m018InitForm099();
    form<Form099>().Show();
    m018InitForm098();
    form<Form098>().Show();
    Form090& w = form<Form090>();
    w.Show();
    // The window gets its fixed position and size before its plot is set up, so box positions and
    // drags in twips meet the same plot area from test to test.
    w.Move(60, 348, 7080, 8175);
    m018InitForm090();
    m018DisableForm090Apply();
  }

  // Reads the file afresh into a record of its own. Comparing it with gCube therefore shows what
  // was really written, not what merely changed in memory.
  CubeRecord fileCube() const { return readCubeOnDisk(m_folder + "/Brush.CUBE"); }

  // Records of the whole cube inside a subset's bounds.
  static int32_t recordsInside(const SubsetRecord& s) {
    // Counts straight from the measure values, without the subset code under test, and takes both
    // ends of each range as inside. Every record of the cube is looked at, whatever sample the
    // plot shows.
    int32_t n = 0;
    for (int32_t r = 1; r <= recordCount(); ++r) {
      const float x = gCube.MeasureValues(r, s.RegionXMeasure);
      const float y = gCube.MeasureValues(r, s.RegionYMeasure);
      n += x >= s.RegionXLow && x <= s.RegionXHigh && y >= s.RegionYLow && y <= s.RegionYHigh;
    }
    return n;
  }

  // A drag of the whole box by (dx, dy) twips from its middle.
  static void dragBoxBy(float dx, float dy) {
    // Press, move and release call the handlers that the mouse would reach: the press lands in the
    // middle of the box, the move goes half the way and the release gives the full distance. Mode
    // 9 is the one expected for moving the whole box, and 0 means that no drag is under way. The
    // ASSERT returns from this helper alone, so the calling test runs on after a failure here.
    Form090& w = form<Form090>();
    const float x = gBrushBox.Left + gBrushBox.Width / 2;
    const float y = gBrushBox.Top + gBrushBox.Height / 2;
    w.Pic1_MouseDown(1, 0, x, y);
    ASSERT_EQ(gBoxDragMode, 9);
    w.Pic1_MouseMove(1, 0, x + dx / 2, y + dy / 2);
    w.Pic1_MouseUp(1, 0, x + dx, y + dy);
    EXPECT_EQ(gBoxDragMode, 0);
  }

  // Holds the text file and Brush.CUBE; made in SetUp and removed with its contents in TearDown.
  std::string m_folder;
};

// One starting state and what W60 must show for it. The three flags are the enabled states of
// Create, Update and Restart, and rows is the length of the list of brush subsets.
struct ModeCase {
  const char* name;
  int16_t kind, regionType;  // a subset added first; kind 0 none
  int16_t mode;
  const char* message;
  bool create, update, restart;
  int rows;
};

// Just a subset of kind 3 with region type 2 counts as a brush subset: it alone gives a row in the
// list and turns Update on. Mode 1, with its message, is entered unasked when there is no region
// subset at all; an X or XYZ region is enough to leave the mode at 0.
TEST_F(BrushingSV, StartModesFollowTheRegionSubsets) {
  const ModeCase cases[] = {
      {"no region subsets", 0, 0, 1, " Create a Brush Subset", true, false, true, 0},
      {"an X region only", 3, 1, 0, "", true, false, false, 0},
      {"an XYZ region only", 3, 3, 0, "", true, false, false, 0},
      {"an XY region", 3, 2, 0, "", true, true, false, 1},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int16_t subsets = gCube.Header.SubsetCount;
    // The id follows the last one used. LastSubsetId is not put back after a case, so the added
    // subsets get different ids.
    if (c.kind != 0) appendSubset(c.kind, c.regionType, int16_t(gCube.Header.LastSubsetId + 1));
    startSV();
    Form060& w = form<Form060>();
    EXPECT_EQ(gBrushBoxMode, c.mode);
    EXPECT_EQ(w.MessageBar->Caption(), c.message);
    EXPECT_EQ(w.CreateButton->Enabled(), c.create);
    EXPECT_EQ(w.UpdateButton->Enabled(), c.update);
    if (!c.update) {
      EXPECT_EQ(w.UpdateButton->DisabledBackColor(), 0x808080);  // the grey look
    }
    EXPECT_EQ(w.RestartButton->Enabled(), c.restart);
    EXPECT_EQ(w.List1->ListCount(), c.rows);
    EXPECT_FALSE(form<Form124>().LogLabel->Visible());
    EXPECT_FALSE(form<Form090>().ApplyButton->Enabled());
    // Takes the added subset away again. Otherwise the XYZ case would also hold the X region of
    // the case before it, and its result would no longer speak for one region type.
    gCube.Header.SubsetCount = subsets;
    gCube.Subsets.ReDimPreserve(1, subsets);
  }
}

// The Brushing SV's measure lists stretch their list alone: Help is hidden and stays put.
// Every option of W41 draws W90 again with the new setting.
TEST_F(BrushingSV, DisplayOptionsRedrawThePlot) {
  gCube.Separations(separationDimensionInUse()).ValueCount = 2;
  gCube.Separations(separationDimensionInUse()).ValueNumbers(1) = 1;
  gCube.Separations(separationDimensionInUse()).ValueNumbers(2) = 2;
  startSV();
  // The helper clears this picture before every click, so a drawing left from the start cannot
  // pass for a redraw.
  expectEveryDisplayOptionRedraws(*form<Form090>().Pic1);
}

TEST_F(BrushingSV, MeasureListsStretchTheListAlone) {
  startSV();
  Form098& w = form<Form098>();
  EXPECT_EQ(w.MinWidth(), 2880);
  EXPECT_EQ(w.MinHeight(), 2535);
  // Taken before the window grows, so the later comparison shows that Help did not follow the new
  // right edge.
  const int helpLeft = w.HelpButton->Left();
  w.Move(w.Left(), w.Top(), w.Width() + 900, w.Height() + 600);
  EXPECT_GT(w.List1->Width(), 2640);
  EXPECT_GT(w.List1->Height(), 1995);
  // With the top left corner still at 60, 75, the growth of the window can have gone into nothing
  // but the list's width and height.
  EXPECT_EQ(w.List1->Left(), 60);
  EXPECT_EQ(w.List1->Top(), 75);
  EXPECT_EQ(w.HelpButton->Left(), helpLeft);
  EXPECT_FALSE(w.HelpButton->Visible());
}

TEST_F(BrushingSV, CreateFromADraggedBoxThenPickAndUpdate) {
  // The last id used is set to 7, so the new subset must get id 8, which shows in the record, the
  // header and the texts "XY-8" and "B-8".
  gCube.Header.LastSubsetId = 7;
  startSV();
  Form060& w60 = form<Form060>();
  Form090& w90 = form<Form090>();
  ASSERT_GT(gPlotPointCount, 0);
  w60.CreateButton_Click();
  EXPECT_EQ(gBrushBoxMode, 1);
  ASSERT_TRUE(w90.Brush->Visible());
  // The default box starts 600 twips to the right of the data area's left edge. It is placed from
  // the area just drawn, which is why the test first insists that the plot has points.
  EXPECT_FLOAT_EQ(gBrushBox.Left, gDataAreaLeft + 600);
  EXPECT_EQ(w90.ApplyButton->Caption(), "&Create");
  ASSERT_TRUE(FormRegistry::isVisible(150));
  EXPECT_EQ(form<Form150>().BaseMeasBar->Caption(), " \"X\"");
  // rfind with position 0 can match at the very start alone, so this checks the prefix and leaves
  // the number after it open.
  EXPECT_EQ(form<Form150>().BaseMinBar->Caption().rfind(" MIN = ", 0), 0u);
  EXPECT_TRUE(saveScreenshot(form<Form150>(), QDir::temp().filePath("morvane_w150.png").toStdString()));

  dragBoxBy(900, 60);
  EXPECT_TRUE(w90.ApplyButton->Enabled());
  // The shape on the picture takes whole twips while the box is kept in floats, so the fraction is
  // cut off before the two are compared.
  EXPECT_EQ(w90.Brush->Left(), int(gBrushBox.Left));
  w90.ApplyButton_Click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;

  // Read after Apply, so n is the index of the subset just added at the end of the list.
  const int16_t n = gCube.Header.SubsetCount;
  const CubeRecord stored = fileCube();
  ASSERT_EQ(stored.Header.SubsetCount, n);
  // s refers into stored, which stays unchanged to the end of the test; the update further down is
  // compared with it.
  const SubsetRecord& s = stored.Subsets(n);
  EXPECT_EQ(s.Id, 8);
  EXPECT_EQ(s.Kind, 3);
  EXPECT_EQ(s.RegionType, 2);
  EXPECT_EQ(s.RegionXMeasure, 1);
  EXPECT_EQ(s.RegionYMeasure, 2);
  EXPECT_FLOAT_EQ(s.RegionXLow, gBrushXLow);
  EXPECT_FLOAT_EQ(s.RegionYHigh, gBrushYHigh);
  // The box must hold records, or the comparison of counts below would pass with 0 on both sides.
  // On failure the bounds, the data area and the plot's ranges are printed, which shows whether
  // the box or the scale was off.
  EXPECT_GT(s.RecordCount, 0) << s.RegionXLow << ".." << s.RegionXHigh << " " << s.RegionYLow << ".." << s.RegionYHigh << " area " << gDataAreaLeft << "," << gDataAreaTop << "," << gDataAreaRight << "," << gDataAreaBottom << " x " << gPlotXMin << ".." << gPlotXMax << " y " << gPlotYMin << ".." << gPlotYMax;
  EXPECT_EQ(s.RecordCount, recordsInside(s));
  EXPECT_EQ(stored.Header.LastSubsetId, 8);
  // The header keeps the brush twice: BrushSubset is the index n in the subset list and
  // BrushSubsetId is the id 8. Both must reach the file.
  EXPECT_EQ(stored.Header.BrushSubset, n);
  EXPECT_EQ(stored.Header.BrushSubsetId, 8);
  EXPECT_EQ(brushSubset(), n);
  EXPECT_EQ(selectedSubset(), n);
  // A successful Apply ends the create mode: the box is hidden and Apply goes off, so a second
  // press cannot store the same box again.
  EXPECT_EQ(gBrushBoxMode, 0);
  EXPECT_FALSE(w90.Brush->Visible());
  EXPECT_FALSE(w90.ApplyButton->Enabled());
  EXPECT_EQ(w60.MessageBar->Caption(), " Brush Subset XY-8 has been created");
  ASSERT_EQ(w60.List1->ListCount(), 1);
  EXPECT_EQ(w60.List1->ListIndex(), 0);
  EXPECT_EQ(w60.List1->CellText(0, 0), "XY-8");
  EXPECT_EQ(w60.List1->CellText(0, 1), "BRUSH");
  EXPECT_TRUE(QImage(w90.Pic1->image()).save(QDir::temp().filePath("morvane_w90.png")));

  // Update: pick the row, move its box, Apply.
  w60.UpdateButton_Click();
  // Mode 2 is the update mode. No box belongs to it until a row is picked, which is why the status
  // bar asks for one first.
  EXPECT_EQ(gBrushBoxMode, 2);
  EXPECT_EQ(w60.StatusBar->Caption(), " Select a Brush Subset . . .");
  w60.List1->setListIndex(0);
  ASSERT_TRUE(w90.Brush->Visible());
  EXPECT_EQ(w60.MessageBar->Caption(), " Can update Brush Subset B-8");
  // The box shows the stored bounds over the plot now drawn.
  BoxBounds shown;
  // Turns the box on screen back into measure values with the area and ranges of the plot as it is
  // now. The check thus holds even if the plot was drawn on another scale after Apply; comparing
  // twips with those of the first drag would not.
  selectionBoxToBounds(gBrushBox, {gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom, gDataAreaWidth, gDataAreaHeight},
                       {gPlotXMin, gPlotXMax, gPlotYMin, gPlotYMax, 0, 0}, shown);
  EXPECT_NEAR(shown.XLow, s.RegionXLow, 0.01);
  EXPECT_NEAR(shown.YHigh, s.RegionYHigh, 0.01);
  dragBoxBy(-600, -300);
  w90.ApplyButton_Click();
  const CubeRecord updated = fileCube();
  const SubsetRecord& u = updated.Subsets(n);
  // The drag went 600 twips to the left and X runs across, so the lower X bound must have fallen.
  EXPECT_LT(u.RegionXLow, s.RegionXLow);
  EXPECT_EQ(u.RecordCount, recordsInside(u));
  // An update rewrites the record at the same index: the count stays at n, and the record count is
  // worked out again for the moved box.
  EXPECT_EQ(updated.Header.SubsetCount, n);
  EXPECT_EQ(w60.MessageBar->Caption(), " Brush Subset B-8 has been updated");
  // Unlike Create, Update keeps its mode after Apply, so another row can be picked at once. Its
  // own button is off because the mode is already on, and Create offers the way out.
  EXPECT_EQ(gBrushBoxMode, 2);
  EXPECT_TRUE(w60.CreateButton->Enabled());
  EXPECT_FALSE(w60.UpdateButton->Enabled());
}

// W153 leaves the record of the subset it last took in the buffer that a new subset is made in:
// an atomic subset on a measure this cube lacks (one of a cube open before). The brush subset
// holds its box alone, the file stays readable, and W60 selects the new subset's row.
TEST_F(BrushingSV, ACreatedSubsetTakesNothingOfTheSubsetAChangeWindowLeft) {
  // The buffer is filled before the SV starts and is not touched again by the test, so whatever
  // the create path fails to clear ends up in the stored record.
  gNewRegionSubset = SubsetRecord{};
  gNewRegionSubset.Kind = 1;
  gNewRegionSubset.AtomicClass = 2;
  gNewRegionSubset.AtomicMeasure = int16_t(gCube.Header.MeasureCount + 1);
  gNewRegionSubset.AtomicOperator = 2;
  gNewRegionSubset.AtomicValueCount = 1;
  gNewRegionSubset.BooleanLeft = 1;
  startSV();
  form<Form060>().CreateButton_Click();
  dragBoxBy(900, 60);
  form<Form090>().ApplyButton_Click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  const int16_t n = gCube.Header.SubsetCount;
  const CubeRecord stored = fileCube();
  ASSERT_EQ(stored.Header.SubsetCount, n);
  SubsetRecord box = stored.Subsets(n);
  EXPECT_EQ(box.Kind, 3);
  // The fields that a brush subset sets itself are put back to their defaults, and the rest is
  // compared with an empty record as a whole. A leftover in any other compared field fails the
  // test without having to be named here. A field newly set by the create path must be added to
  // this list.
  box.Id = 0;
  box.Kind = 0;
  box.RegionType = 0;
  box.RecordCount = 0;
  box.RegionXMeasure = box.RegionYMeasure = 0;
  box.RegionXLow = box.RegionXHigh = box.RegionYLow = box.RegionYHigh = 0;
  EXPECT_TRUE(box == SubsetRecord{}) << "the brush subset kept fields of the record left before";
  const Form060& w60 = form<Form060>();
  ASSERT_GE(w60.List1->ListIndex(), 0);
  // List rows count from 0 and gBrushListSubsets from 1, hence the + 1: row 0 belongs to element
  // 1.
  EXPECT_EQ(gBrushListSubsets(int16_t(w60.List1->ListIndex() + 1)), n);
}

// The plot shows a sample of one record; the stored count is that of the whole cube, and the
// sample drawn stays the one in force.
TEST_F(BrushingSV, ACreatedSubsetCountsAllRecordsUnderASample) {
  // The three settings are made before the start so that the first plot is already drawn from the
  // sample; the assertion on one active record proves that they took effect.
  gSamplingDisabled = 0;
  gCube.Header.SampleChoice = 1;
  gSampleSize = 1;
  startSV();
  ASSERT_EQ(gActiveRecordCount, 1);
  // Kept from before Apply. Counting over the whole cube must not leave another sample in force
  // than the one on the screen.
  const int16_t drawnSample = gRecordNoArraySample;
  form<Form060>().CreateButton_Click();
  dragBoxBy(900, 60);
  form<Form090>().ApplyButton_Click();
  const int16_t n = gCube.Header.SubsetCount;
  // The record gets a name because s refers into it; a reference taken from the temporary result
  // would outlive the record.
  const CubeRecord onDisk = fileCube();
  const SubsetRecord& s = onDisk.Subsets(n);
  EXPECT_GT(s.RecordCount, 1);
  EXPECT_EQ(s.RecordCount, recordsInside(s));
  EXPECT_EQ(gRecordNoArraySample, drawnSample);
  EXPECT_EQ(gSamplingDisabled, 0);
  gCube.Header.SampleChoice = 0;
  // The sample size is a global that SetUp does not set, so it is put back here for the tests that
  // follow.
  gSampleSize = 0;
}

// A resize clears the plot; the box keeps its bounds and lies over the same data after Refresh.
TEST_F(BrushingSV, AResizedPlotPutsTheBoxBackOverTheSameData) {
  startSV();
  form<Form060>().CreateButton_Click();
  dragBoxBy(600, 300);
  // Called before both readings of the bounds, so the values before and after the resize come
  // about in the same way.
  m018ComputeBrushBox();
  const BoxBounds before{gBrushXLow, gBrushXHigh, gBrushYLow, gBrushYHigh};
  // A copy, because Refresh places gBrushBox anew. It serves for the press on the blank picture
  // and for comparing the widths.
  const SelectionBox boxBefore = gBrushBox;
  Form090& w = form<Form090>();
  w.Move(w.Left(), w.Top(), w.Width() + 1500, w.Height() + 900);
  EXPECT_EQ(gPlotPointCount, 0);
  // Nothing to grab on the blank picture.
  w.Pic1_MouseDown(1, 0, boxBefore.Left + 200, boxBefore.Top + 200);
  EXPECT_EQ(gBoxDragMode, 0);
  w.RefreshButton_Click();
  ASSERT_GT(gPlotPointCount, 0);
  // The same span of X covers more twips on the wider plot, so the box must have grown although
  // its bounds have not moved.
  EXPECT_GT(gBrushBox.Width, boxBefore.Width);
  m018ComputeBrushBox();
  // The tolerances follow the size of the data: 0.5 for X, which runs to 295, and 0.1 for Y, which
  // runs from 10 to 30.
  EXPECT_NEAR(gBrushXLow, before.XLow, 0.5);
  EXPECT_NEAR(gBrushXHigh, before.XHigh, 0.5);
  EXPECT_NEAR(gBrushYLow, before.YLow, 0.1);
  EXPECT_NEAR(gBrushYHigh, before.YHigh, 0.1);
  EXPECT_EQ(w.Brush->Left(), int(gBrushBox.Left));
}

TEST_F(BrushingSV, AtTheSubsetLimitCreateSaysSoAndAddsNothing) {
  // 32767 is the largest value of a 16-bit id, so there is no next one. Creating and dragging
  // still work as usual; the refusal comes at Apply, as a message in W60 and not as an error.
  gCube.Header.LastSubsetId = 32767;
  startSV();
  const int16_t subsets = gCube.Header.SubsetCount;
  form<Form060>().CreateButton_Click();
  dragBoxBy(300, 300);
  form<Form090>().ApplyButton_Click();
  EXPECT_EQ(gCube.Header.SubsetCount, subsets);
  EXPECT_EQ(fileCube().Header.SubsetCount, subsets);
  EXPECT_EQ(form<Form060>().MessageBar->Caption(),
            " Subset ID 32,767 has been used: no Brush Subset can be created");
  EXPECT_EQ(gErrorOccurred, 0);
}

// A failure while the subset is evaluated reaches the error reporter with W90's action; the
// cube file keeps what it held and the cube in memory takes the subset back.
TEST_F(BrushingSV, AFailedApplyIsReportedAndStoresNothing) {
  startSV();
  const int16_t subsets = gCube.Header.SubsetCount;
  form<Form060>().CreateButton_Click();
  dragBoxBy(300, 300);
  void (*evaluate)(int16_t) = gEvaluateSubsetProcedure;
  // The evaluation step is replaced by one that throws, which stops Apply halfway. A lambda
  // without captures is needed, since the hook is a plain function pointer.
  gEvaluateSubsetProcedure = [](int16_t) { throw RuntimeError(61, "Disk full", "Brush.CUBE"); };
  std::string action;
  // The answer to W14 is set up before Apply, because the window opens during the click. It notes
  // the action text while the window still exists and then closes it.
  ModalDriver::script<Form014>(14, [&](Form014& w) {
    action = w.StatusBar2->Caption();
    w.CloseButton->click();
  });
  form<Form090>().ApplyButton_Click();
  // Put back before the checks, so that the real procedure is in place again whatever they find.
  gEvaluateSubsetProcedure = evaluate;
  EXPECT_EQ(action, " Window W90  Scatter Plot" + std::string(20, ' ') + "ACTION: Apply Button");
  EXPECT_EQ(gErrorNumber, 61);
  EXPECT_EQ(fileCube().Header.SubsetCount, subsets);
}

// A brush chosen elsewhere (W159) reaches W60 while it is shown.
TEST_F(BrushingSV, ABrushChangeRefillsW60) {
  startSV();
  ASSERT_EQ(form<Form060>().List1->ListCount(), 0);
  // The subset and the brush index are set in memory behind W60's back, so its list can gain the
  // row through the call of the hook alone.
  appendSubset(3, 2, 9);
  gCube.Header.BrushSubset = gCube.Header.SubsetCount;
  ASSERT_NE(gBrushChangedProcedure, nullptr);
  gBrushChangedProcedure();
  ASSERT_EQ(form<Form060>().List1->ListCount(), 1);
  EXPECT_EQ(form<Form060>().List1->CellText(0, 1), "BRUSH");
}

TEST_F(BrushingSV, ThePickOfTheActiveSubsetIsRefused) {
  appendSubset(3, 2, 5);
  const int16_t n = gCube.Header.SubsetCount;
  // The subset is made active before the start. It is still listed in W60, and the refusal comes
  // with the pick: no brush is set, no box appears and the row is deselected again.
  gCube.Header.ActiveSubset = n;
  startSV();
  Form060& w60 = form<Form060>();
  w60.UpdateButton_Click();
  w60.List1->setListIndex(0);
  EXPECT_EQ(gCube.Header.BrushSubset, 0);
  EXPECT_EQ(brushSubset(), 0);
  EXPECT_FALSE(form<Form090>().Brush->Visible());
  EXPECT_EQ(w60.MessageBar->Caption(), " Brush Subset XY-5 is the Active Subset: it cannot be the Brush Subset");
  EXPECT_EQ(w60.List1->ListIndex(), -1);
}

TEST_F(BrushingSV, ALogScaleShowsTheNoticeAndApplyDoesNothing) {
  // Measure 2 is the fixed measure from SetUp, so the logarithmic scale concerns the plot shown at
  // the start.
  gCube.MeasureScaleSpecs(2) = "L";
  startSV();
  EXPECT_TRUE(form<Form124>().LogLabel->Visible());
  EXPECT_TRUE(saveScreenshot(form<Form124>(), QDir::temp().filePath("morvane_w124.png").toStdString()));
  Form060& w60 = form<Form060>();
  EXPECT_FALSE(w60.CreateButton->Enabled());
  EXPECT_FALSE(w60.UpdateButton->Enabled());
  EXPECT_EQ(w60.CreateButton->DisabledBackColor(), 0x808080);
  EXPECT_EQ(w60.CreateButton->DisabledFontColor(), 0xC0C0C0);
  // Even with a box shown and dragged, Apply stays off and stores nothing.
  gBrushBoxMode = 1;
  // Create is disabled here, so the mode and the box are set by hand to get a box that can be
  // dragged.
  m018ShowDefaultBrushBox();
  dragBoxBy(300, 300);
  Form090& w90 = form<Form090>();
  EXPECT_FALSE(w90.ApplyButton->Enabled());
  const int16_t subsets = gCube.Header.SubsetCount;
  // Calling the handler goes past the disabled button and so tests the handler's own guard.
  w90.ApplyButton_Click();
  EXPECT_EQ(gCube.Header.SubsetCount, subsets);
}

TEST_F(BrushingSV, AMeasureWithALogScaleTurnsApplyOffUnderADraggedBox) {
  startSV();
  form<Form060>().CreateButton_Click();
  dragBoxBy(300, 300);
  Form090& w90 = form<Form090>();
  ASSERT_TRUE(w90.ApplyButton->Enabled());
  // Measure 3 is on neither axis yet, so this alone changes nothing on the screen. Picking it in
  // W99 (row 2, counted from 0) is what must turn Apply off, and the assertion above shows that it
  // was on until then.
  gCube.MeasureScaleSpecs(3) = "L";
  form<Form099>().List1->setListIndex(2);  // measure 3, with its logarithmic scale
  EXPECT_EQ(measureChoices().FixedMeasure, 3);
  EXPECT_TRUE(form<Form124>().LogLabel->Visible());
  EXPECT_FALSE(w90.ApplyButton->Enabled());
  const int16_t subsets = gCube.Header.SubsetCount;
  w90.ApplyButton_Click();
  EXPECT_EQ(gCube.Header.SubsetCount, subsets);
}

TEST_F(BrushingSV, MeasureListClicks) {
  startSV();
  Form060& w60 = form<Form060>();
  w60.CreateButton_Click();
  ASSERT_EQ(gBrushDragArmed, 1);
  Form098& w98 = form<Form098>();
  EXPECT_EQ(w98.Caption(), " W98  Base Measure");
  EXPECT_EQ(form<Form099>().Caption(), " W99 Fixed Measure");
  EXPECT_FALSE(w98.PrevButton->Visible());
  EXPECT_EQ(w98.List1->ListIndex(), 0);

  // Another measure: written, the drag disarmed, W150 in the new measures, the box kept.
  w98.List1->setListIndex(1);
  EXPECT_EQ(measureChoices().BaseMeasure, 2);
  EXPECT_EQ(fileCube().Header.Choices.BaseMeasure, 2);
  EXPECT_EQ(gBrushDragArmed, 0);
  EXPECT_EQ(form<Form150>().BaseMeasBar->Caption(), " \"Y\"");
  EXPECT_TRUE(form<Form090>().Brush->Visible());
  EXPECT_EQ(form<Form150>().BaseMinBar->Caption().rfind(" MIN = ", 0), 0u);

  // A click on the current measure's row: no header write (a marker field in memory would reach
  // the file with one), the drag stays armed.
  gBrushDragArmed = 1;
  gCube.Header.Brush.BrushSymbol = 6;
  {
    // Events are held back just within these braces, so deselecting the row is not taken for a
    // pick. The next setListIndex is then a real change of row and does raise the click.
    SuppressEvents quiet;
    w98.List1->setListIndex(-1);
  }
  w98.List1->setListIndex(1);
  // The marker 6 is in memory alone. Had the click written the header, the file would now hold it
  // too.
  EXPECT_NE(fileCube().Header.Brush.BrushSymbol, 6);
  EXPECT_EQ(gBrushDragArmed, 1);
}

TEST_F(BrushingSV, W31GridAndBackgroundRules) {
  startSV();
  // Role, border colour and white sample are set before the window is filled, as the fill reads
  // them: the button of the current role is disabled and BWX[1] is on for the white sample.
  gBrushColourRole = "Data";
  gCube.Header.Brush.BrushBorderColour = 101;
  gSymbolSampleWhite = 1;
  m018InitForm031();
  Form031& w = form<Form031>();
  EXPECT_TRUE(w.BWX[1]->Value());
  EXPECT_FALSE(w.DataButton->Enabled());

  const float width = float(w.Pic2->ScaleWidth());
  const float height = float(w.Pic2->ScaleHeight());
  // The last pixel of the picture lies in the last cell. The grid has 8 columns and 10 rows, and a
  // colour code is 100 x row + column, so row 10, column 8 gives 1008. The selection box moves by
  // 420 for each cell and stands at 7 columns and 9 rows from the corner.
  w.Pic2_MouseDown(1, 0, width - 1, height - 1);
  EXPECT_EQ(brushSymbolSettings().BrushDataColour, 1008);
  EXPECT_EQ(fileCube().Header.Brush.BrushDataColour, 1008);
  EXPECT_EQ(w.SBox->Left(), 420 * 7);
  EXPECT_EQ(w.SBox->Top(), 420 * 9);

  // With the left button this spot would be row 1, column 1, code 101; the stored 1008 must stay.
  w.Pic2_MouseDown(2, 0, 10, 10);  // a right click
  EXPECT_EQ(brushSymbolSettings().BrushDataColour, 1008);

  w.RoleButton_Click("Border");
  EXPECT_FALSE(w.BorderButton->Enabled());
  // x lies 10 past the start of the seventh column and y in the first row, so the code is 100 x 1
  // + 7 = 107. A white border would vanish on a white sample, so the pick also switches the
  // samples to black.
  w.Pic2_MouseDown(1, 0, 6 * width / 8 + 10, 10);  // row 1, column 7: white
  EXPECT_EQ(brushSymbolSettings().BrushBorderColour, 107);
  EXPECT_EQ(gSymbolSampleWhite, 0);
  EXPECT_TRUE(w.BWX[0]->Value());
  EXPECT_EQ(QColor(w.SX[0]->image().pixel(1, 1)), QColor(Qt::black));

  // The number passed is the index of the symbol's picture and is stored as it stands. The marker
  // sits 30 twips to the left of that picture.
  w.SX_MouseDown(5);
  EXPECT_EQ(brushSymbolSettings().BrushSymbol, 5);
  EXPECT_EQ(fileCube().Header.Brush.BrushSymbol, 5);
  EXPECT_EQ(w.Marker->Left(), w.SX[5]->Left() - 30);
  EXPECT_TRUE(saveScreenshot(w, QDir::temp().filePath("morvane_w31.png").toStdString()));
}

}  // namespace
