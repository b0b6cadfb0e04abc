// The Z-space windows on a small cube in memory: W114 drawn through the Processing window and its
// header-only slice redraw, W112's message bar, its close box and 3D button, and W184's colour
// grid.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>
#include <QImage>
#include <algorithm>
#include <string>

#include "../support/saved_metafile.h"
#include "../drawing/emf_records.h"
#include "../drawing/recording_picture.h"
#include "../plots_zspace/zspace_fixture.h"
#include "../subsets/subset_fixture.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "drawing/metafile_export.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/three_d_plot.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form087_zspace_exploration_sv.h"
#include "plots/zspace/ui/form114_xy_plane.h"
#include "plots/zspace/ui/form168_zspace_slice_array_sv.h"
#include "plots/zspace/ui/form117_z_space.h"
#include "plots/zspace/ui/form118_select_slice.h"
#include "plots/zspace/ui/form173_z_space.h"
#include "plots/zspace/ui/form184_three_d_display.h"
#include "platform/listgrid/list_grid.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/subset_operations.h"
#include "shell/sv_catalogue.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_window_list.h"

namespace {

class ZSpaceWindows : public testing::Test {
protected:
  void SetUp() override {
    gTwipsPerPixel = 15.0f;
    m001InitColourTable();
    installZCube({2, 3, 3, 7, 9}, 3, 0, 0);
    gCube.Header.ActiveSubset = 1;
    gCube.Header.HeaderPlaces.ZSpaceHeaderInside = 1;
    useSeparationDimension(0);
    useSeparatedValueCount(0);
    gCube.Header.SeparationShow.ShowSoloOption = 1;
    gCube.Header.BrushSubset = 0;
    useScaleMode(0);
    gXYPlaneScope = 0;
    ZSpaceBlock& z = gCube.Header.ZSpace;
    z.ThreeDBoxSize = 1;
    z.ThreeDSymbolSize = 1;
    z.ThreeDDataColour = 608;
    z.ThreeDBorderColour = 101;
    z.ThreeDShadowColour = 104;
    z.ThreeDShadowsXZ = z.ThreeDShadowsYZ = z.ThreeDShadowsXY = 1;
    z.ThreeDCurrentSliceOnly = 0;
    gThreeDColourRole.clear();
    gThreeDPlotStale = 1;
    gControl.WindowHidden(112) = 0;
    m024BuildEqualWidthZIntervals();
    m036BuildSliceIntervals();
    installZSpaceWindows();
  }
  void TearDown() override {
    for (int n : {35, 112, 114, 117, 118, 173, 184})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    FormRegistry::collectGarbage();
    gControl.WindowHidden(112) = 0;
  }
  static Form114& showW114() {
    setCurrentSV(SV::ZSpaceExploration);
    Form114& w = form<Form114>();
    w.Show();
    w.Move(60, 348, 6960, 7788);
    m024ResizeForm114();
    m024InitForm114();
    return w;
  }
};

TEST_F(ZSpaceWindows, W114DrawsTheCurrentSliceAndWritesAPicture) {
  useCurrentZSlice(3);
  Form114& w = showW114();
  EXPECT_EQ(w.StatusBar->Caption(), " Slice 3     ( 6.67 , 9.00 )");
  EXPECT_EQ(gPlotPointCount, 2);
  EXPECT_TRUE(w.FX[0]->Value());
  EXPECT_TRUE(w.Pic1->image().save(QDir::temp().filePath("morvane_w114.png")));
}

TEST_F(ZSpaceWindows, SliceListAndZSpaceTextsOfTheEqualWidthCut) {
  useCurrentZSlice(3);
  m024InitForm118();
  m024InitForm117();
  m036InitForm173();
  EXPECT_EQ(form<Form118>().List1->List(2), "3\t7.00 ==> 9.00\t2");
  EXPECT_EQ(gSliceTexts(3), "( 6.67 , 9.00 )");
  EXPECT_EQ(form<Form117>().StatusBar->Caption(), " Z Range 2.00 ==> 9.00");
  EXPECT_EQ(form<Form173>().StatusBar->Caption(), " Z Range is ( 2.00 , 9.00 )");
  EXPECT_EQ(form<Form118>().List1->ListIndex(), 2);
}

TEST_F(ZSpaceWindows, ClickShowsTheRecordAndResizeBlanksThePlot) {
  useCurrentZSlice(3);
  Form114& w = showW114();
  ASSERT_EQ(gPlotPointCount, 2);
  w.Pic1_MouseDown(1, 0, gPlotPointXs(1), gPlotPointYs(1));
  EXPECT_TRUE(FormRegistry::isVisible(35));
  EXPECT_TRUE(w.Marker->Visible());
  // Empty data area closes W35 and hides the markers.
  w.Pic1_MouseDown(1, 0, gDataAreaLeft + 2, gDataAreaTop + 2);
  EXPECT_FALSE(FormRegistry::isVisible(35));
  EXPECT_FALSE(w.Marker->Visible());

  EXPECT_EQ(m019MetafileExportRefusal(114), "");
  w.Move(60, 348, 8000, 8800);
  m024ResizeForm114();
  EXPECT_EQ(gPlotPointCount, 0);
  EXPECT_NE(m019MetafileExportRefusal(114), "");
  w.RefreshButton->click();
  EXPECT_EQ(gPlotPointCount, 2);
  EXPECT_EQ(m019MetafileExportRefusal(114), "");
}

TEST_F(ZSpaceWindows, HeaderOutsideGoesOnTheStripAboveThePlot) {
  gCube.Header.HeaderPlaces.ZSpaceHeaderInside = 0;
  Form114& w = showW114();
  EXPECT_EQ(w.BasePanel->Top(), 1650);
  EXPECT_TRUE(w.Pic2->Visible());
  EXPECT_FLOAT_EQ(gCellFrameTop, 90);  // nothing reserved for a header in the plot
  // The frame's strip procedure is given back as it was (none here) after W114 drew.
  EXPECT_FALSE(gOutsideHeaderProcedure);
}

TEST_F(ZSpaceWindows, SliceChangeUnderEntireZSpaceRedrawsOnlyTheHeader) {
  useCurrentZSlice(1);
  gXYPlaneScope = 1;
  Form114& w = showW114();
  ASSERT_EQ(gPlotPointCount, 5);
  const QImage before = w.Pic1->image();
  gActiveRecordCount = 4;  // a list the redraw would replace if it built one
  useCurrentZSlice(3);
  // Whether the Processing window is put on the screen for the redraw.
  const ProcessingProcedure draw = *processingProcedure(opInitForm114);
  bool seen = true;
  registerProcessingProcedure(opInitForm114, [&] {
    if (Form051* p = FormRegistry::findType<Form051>()) seen = p->seen();
    draw();
  });
  m024RedrawForm114ForSlice();
  registerProcessingProcedure(opInitForm114, draw);
  EXPECT_FALSE(seen);
  EXPECT_EQ(gHeaderOnlyRedraw, 0);
  EXPECT_EQ(gActiveRecordCount, 4);
  EXPECT_EQ(gPlotPointCount, 5);
  EXPECT_EQ(w.StatusBar->Caption(), " Entire Z Space");
  // The points below the header stay as they were; the header changed.
  const QImage after = w.Pic1->image();
  const int headerRows = int((90 + 675) / 15.0f);
  EXPECT_EQ(before.copy(0, headerRows + 10, before.width(), before.height() - headerRows - 10),
            after.copy(0, headerRows + 10, after.width(), after.height() - headerRows - 10));
  EXPECT_NE(before.copy(0, 0, before.width(), headerRows), after.copy(0, 0, after.width(), headerRows));
}

TEST_F(ZSpaceWindows, W112NamesTheCurrentSliceAndTheScaleLetter) {
  setCurrentSV(SV::ZSpaceSliceArray);
  useCurrentZSlice(2);
  gCube.Header.ZSpace.ThreeDCurrentSliceOnly = 1;
  gThreeDPlotStale = 1;
  m024ShowForm112();
  Form112& w = form<Form112>();
  EXPECT_EQ(gThreeDPlotStale, 0);
  EXPECT_EQ(w.MessageBar->Caption(), " Slice 2     (( 4.33 , 6.67 ))");
  EXPECT_EQ(w.ScaleModePanel->Caption(), "C");
  EXPECT_TRUE(w.OptionX[1]->Value());
  struct ModeCase {
    int16_t mode;
    const char* letter;
  };
  for (const ModeCase& c : {ModeCase{1, "S"}, ModeCase{2, "C"}, ModeCase{0, "C"}}) {
    useScaleMode(c.mode);
    gThreeDPlotStale = 1;
    m024InitForm112();
    EXPECT_EQ(w.ScaleModePanel->Caption(), c.letter) << "scale mode " << c.mode;
  }
  EXPECT_EQ(gThreeDPointCount, 0);  // no record lies in slice 2
  EXPECT_TRUE(w.Pic1->image().save(QDir::temp().filePath("morvane_w112.png")));
}

TEST_F(ZSpaceWindows, ClosingW112HidesItAndTheNext3DButtonDrawsIt) {
  m024ShowForm112();
  Form112& w = form<Form112>();
  EXPECT_EQ(gThreeDPointCount, 5);
  QCloseEvent closeBox;
  QCoreApplication::sendEvent(w.window(), &closeBox);
  EXPECT_TRUE(FormRegistry::find(112) != nullptr);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(gControl.WindowHidden(112), 1);
  gThreeDPlotStale = 1;
  gThreeDPointCount = -1;
  m024InitForm112();
  EXPECT_EQ(gThreeDPlotStale, 1);
  EXPECT_EQ(gThreeDPointCount, -1);
  EXPECT_NE(m019MetafileExportRefusal(112), "");  // a stale plot is not exported
  m024ShowForm112();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(gControl.WindowHidden(112), 0);
  EXPECT_EQ(gThreeDPlotStale, 0);
  EXPECT_EQ(gThreeDPointCount, 5);
  EXPECT_EQ(m019MetafileExportRefusal(112), "");
}

// W112 brought back from the SV window list switches off the 3D buttons of both SV managers, as a
// press of one of them would: a button left on would offer to show a window already shown.
TEST_F(ZSpaceWindows, W112ChosenInTheSVWindowListDisablesTheThreeDButtons) {
  m024ShowForm112();
  Form087& exploration = form<Form087>();
  Form168& sliceArray = form<Form168>();
  QCloseEvent closeBox;
  QCoreApplication::sendEvent(form<Form112>().window(), &closeBox);
  ASSERT_TRUE(exploration.ThreeDButton->Enabled());
  ASSERT_TRUE(sliceArray.ThreeDButton->Enabled());
  gSVWindowCount = 1;
  gSVWindowNumbers(1) = 112;
  int16_t row = 1;
  m001BringWindowToFront(row);
  EXPECT_TRUE(form<Form112>().Visible());
  EXPECT_FALSE(exploration.ThreeDButton->Enabled());
  EXPECT_FALSE(sliceArray.ThreeDButton->Enabled());
  gSVWindowCount = 0;
  for (int n : {87, 168}) FormRegistry::find(n)->forceUnload();
}

TEST_F(ZSpaceWindows, W112ExportsItsPlotToAnEmfFile) {
  m024ShowForm112();
  Form112& w = form<Form112>();
  const float width = float(w.Pic1->ScaleWidth()), height = float(w.Pic1->ScaleHeight());
  const std::vector<char> bytes = saveMetafileBytes(112, width, height, width, height);
  ASSERT_EQ(gMetafileExportFailure, "");
  const std::vector<EmfRecord> records = emfRecords(bytes);
  ASSERT_FALSE(records.empty());
  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
  EXPECT_EQ(texts, (std::vector<std::string>{" Z Meas \"Z\" ", " Y Meas \"Y\" ", " X Meas \"X\" "}));
  EXPECT_TRUE(ofType(records, U_EMR_POLYGON).empty());
  EXPECT_TRUE(ofType(records, U_EMR_POLYGON16).empty());
  // Five points with a circle each, and their shadows on three faces.
  EXPECT_EQ(ofType(records, U_EMR_ELLIPSE).size(), 5u * 4u);
}

TEST_F(ZSpaceWindows, StaleTableIsCutOnceUnderTheProcessingWindow) {
  installZCube({5, 1, 4, 1, 3}, 2, 1, 1);
  gZIntervalsStale = 1;
  m024BuildZIntervals();
  EXPECT_EQ(gZIntervalsStale, 0);
  EXPECT_EQ(gZSliceRecordCounts(1), 3);
  EXPECT_EQ(gZSliceRecordCounts(2), 2);
  EXPECT_EQ(gZRangeStart, 5);
  EXPECT_EQ(gZRangeEnd, 1);
  // Not stale: nothing is cut again.
  gZSliceRecordCounts(1) = 77;
  m024BuildZIntervals();
  EXPECT_EQ(gZSliceRecordCounts(1), 77);
}

TEST_F(ZSpaceWindows, W184ColourCellRoundTrip) {
  m024InitForm184();
  Form184& w = form<Form184>();
  EXPECT_FALSE(w.MX[2]->Enabled());
  // Before any role: the header is written and the marker moves, no colour changes.
  w.Pic2_MouseDown(1, 0, 1000, 2000);
  EXPECT_EQ(zSpaceSettings().ThreeDDataColour, 608);
  EXPECT_EQ(zSpaceSettings().ThreeDBorderColour, 101);
  EXPECT_EQ(zSpaceSettings().ThreeDShadowColour, 104);
  EXPECT_EQ(w.SBox->Left(), 840);
  EXPECT_EQ(w.SBox->Top(), 1680);

  w.DataButton->click();
  EXPECT_EQ(gThreeDColourRole, "Data");
  EXPECT_FALSE(w.DataButton->Enabled());
  w.Pic2_MouseDown(1, 0, 1000, 2000);
  EXPECT_EQ(zSpaceSettings().ThreeDDataColour, 503);
  EXPECT_EQ(gCube.Header.ZSpace.ThreeDDataColour, 503);
  EXPECT_EQ(w.SBox->Left(), 840);
  EXPECT_EQ(w.SBox->Top(), 1680);
  w.forceUnload();
  FormRegistry::collectGarbage();
  m024InitForm184();
  Form184& again = form<Form184>();
  EXPECT_EQ(again.SBox->Left(), 840);
  EXPECT_EQ(again.SBox->Top(), 1680);
}

TEST_F(ZSpaceWindows, W184ChangesGoToTheHeaderAndRedrawW112) {
  m024ShowForm112();
  m024InitForm184();
  Form184& w = form<Form184>();
  w.CheckYZ->setValue(0);
  EXPECT_EQ(zSpaceSettings().ThreeDShadowsYZ, 0);
  EXPECT_EQ(gCube.Header.ZSpace.ThreeDShadowsYZ, 0);
  EXPECT_EQ(gThreeDPlotStale, 0);  // W112 drew again
  w.SX[3]->setValue(true);
  EXPECT_EQ(zSpaceSettings().ThreeDSymbolSize, 3);
  EXPECT_EQ(gCube.Header.ZSpace.ThreeDSymbolSize, 3);
  w.MX[1]->setValue(true);
  EXPECT_EQ(scaleModeInUse(), 1);
  EXPECT_EQ(form<Form112>().ScaleModePanel->Caption(), "S");
}

// W112 and W114 offer the same two scopes, "Entire Z Space" above "Current Slice"; each window
// keeps its own option numbers.
TEST_F(ZSpaceWindows, W112AndW114OfferTheEntireZSpaceAboveTheCurrentSlice) {
  struct Row {
    const char* name;
    OptionButton& entire;
    OptionButton& current;
  };
  const Row rows[] = {
      {"W112", *form<Form112>().OptionX[0], *form<Form112>().OptionX[1]},
      {"W114", *form<Form114>().FX[1], *form<Form114>().FX[0]},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.entire.Caption(), "Entire Z Space") << row.name;
    EXPECT_EQ(row.current.Caption(), "Current Slice") << row.name;
    EXPECT_EQ(row.entire.Left(), row.current.Left()) << row.name;
    EXPECT_LT(row.entire.Top(), row.current.Top()) << row.name;
  }
}

// Every place that puts records into Z slices puts each record into the slice that the slice
// list counts it in: W118's counts, W114's points, the slice array's cells, W112's current slice
// and the brushed points of a slice. A Z measure of one value has a Z range of width zero, which
// puts every cut on that value.
struct SliceMembersCase {
  const char* name;
  std::vector<float> zs;
  int16_t slices, sameCount, reversed;
  std::vector<int32_t> counts;  // per slice, as the slice list shows them
};

class ZSliceMembers : public ZSpaceWindows, public testing::WithParamInterface<SliceMembersCase> {
protected:
  static std::vector<int32_t> plotted() {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= gPlotPointCount; ++i) v.push_back(gPlotRecordNumbers(i));
    std::sort(v.begin(), v.end());
    return v;
  }
  static std::string listCount(int16_t slice) {
    const std::string row = form<Form118>().List1->List(slice - 1);
    return row.substr(row.rfind('\t') + 1);
  }
};

std::vector<float> constantZ() {
  std::vector<float> zs(40, 7.5f);
  zs.push_back(kMissingValue);  // in no slice
  return zs;
}

TEST_P(ZSliceMembers, CountsPointsCellsAndBrushAgree) {
  const SliceMembersCase& c = GetParam();
  installZCube(c.zs, c.slices, c.sameCount, c.reversed);
  const int16_t brushAll = addSubset(xRegion(1, 0, 1000));
  gZIntervalsStale = 1;
  m024BuildZIntervals();
  m036BuildSliceIntervals();
  useCurrentZSlice(1);
  m024InitForm118();
  HeaderArray<int16_t, 36> cells;
  for (int16_t s = 1; s <= c.slices; ++s) cells(s) = s;
  useSliceArrayCells(c.slices, cells);
  gSliceArrayXMeasure = 1;
  gSliceArrayYMeasure = 2;

  std::vector<int32_t> seen;  // every record W114 drew, over all slices
  for (int16_t s = 1; s <= c.slices; ++s) {
    SCOPED_TRACE("slice " + std::to_string(s));
    const int32_t want = c.counts[size_t(s - 1)];
    EXPECT_EQ(listCount(s), std::to_string(want)) << "W118's count";

    useCurrentZSlice(s);
    showW114();
    const std::vector<int32_t> records = plotted();
    EXPECT_EQ(int32_t(records.size()), want) << "W114's points";
    seen.insert(seen.end(), records.begin(), records.end());

    setCurrentSV(SV::ZSpaceSliceArray);
    RecordingPicture array;
    gSliceArrayGeometry.PictureWidth = gSliceArrayGeometry.PictureHeight = 6720;
    ASSERT_TRUE(m036LockedInitForm064(array));
    m036DrawSliceCell(array, s, 0, 0);
    EXPECT_EQ(gPlotPointCount, want) << "the slice array's cell";
    EXPECT_EQ(plotted(), records) << "the slice array's cell";

    ThreeDInputs in = threeDInputs();
    in.settings.ThreeDCurrentSliceOnly = 1;
    in.currentSlice = s;
    RecordingPicture threeD;
    m024LockedDrawThreeDScatterPlot(threeD, in);
    EXPECT_EQ(gThreeDPointCount, want) << "W112's current slice";

    useCurrentZSlice(s);
    gCube.Header.BrushSubset = brushAll;
    BrushFlagInputs brush = brushFlagInputsWithoutSolo(1, 2);
    brush.currentZSliceOnly = true;
    m012BuildBrushFlagArray(0, brush);
    std::vector<int32_t> brushed;
    for (int32_t i = 1; i <= gActiveRecordCount; ++i)
      if (gBrushFlags(i) == 1) brushed.push_back(gActiveRecordNumbers(i));
    EXPECT_EQ(int32_t(brushed.size()), want) << "the brushed points";
    EXPECT_EQ(brushed, records) << "the brushed points";
    gCube.Header.BrushSubset = 0;
    setCurrentSV(SV::ZSpaceExploration);

    // The XYZ subset of an equal-width slice: a Z box that holds the slice's records. (A box
    // cannot part the equal values that a same-count cut shares between slices.)
    if (c.sameCount == 0) {
      useCurrentZSlice(s);
      m036AddSliceSubset();
      EXPECT_EQ(gCube.Subsets(gCube.Header.SubsetCount).RecordCount, want) << "the slice's subset";
      gCube.Header.ActiveSubset = 1;
    }
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a record in two slices";
}

const std::vector<float> kOneToTenShuffled = {3, 1, 4, 10, 5, 9, 2, 6, 8, 7};

INSTANTIATE_TEST_SUITE_P(
    Cuts, ZSliceMembers,
    testing::Values(
        SliceMembersCase{"ConstantZEqualWidth", constantZ(), 4, 0, 0, {40, 0, 0, 0}},
        SliceMembersCase{"ConstantZEqualWidthDownward", constantZ(), 4, 0, 1, {40, 0, 0, 0}},
        SliceMembersCase{"ConstantZSameCount", constantZ(), 4, 1, 0, {10, 10, 10, 10}},
        SliceMembersCase{"ConstantZSameCountDownward", constantZ(), 3, 1, 1, {14, 13, 13}},
        SliceMembersCase{"OrdinaryZEqualWidth", {2, 3, 3, 7, 9}, 3, 0, 0, {3, 0, 2}},
        SliceMembersCase{"OrdinaryZEqualWidthDownward", {9, 0, 10, 1, 8}, 3, 0, 1, {3, 0, 2}},
        SliceMembersCase{"OrdinaryZSameCount", kOneToTenShuffled, 3, 1, 0, {4, 3, 3}},
        // 5 lies on the cut between slices 2 and 3 and is counted in slice 2 only.
        SliceMembersCase{"ValueOnTheCutBeforeAnEmptySlice", {0, 5, 10}, 4, 0, 0, {1, 1, 0, 1}}),
    [](const testing::TestParamInfo<SliceMembersCase>& i) { return std::string(i.param.name); });

}  // namespace
