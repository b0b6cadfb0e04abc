// The Single Scatter Plot's windows on a small cube in memory: W24 drawn through the Processing
// window (and written to a PNG to look at), a click on a point and on a legend entry, W35's rows,
// the measure lists, W41's Solo and colour rules, W70's header option and the export refusal.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>

#include "../drawing/cell_fixture.h"
#include "brushing/separation_defaults.h"
#include "brushing/separation_show.h"
#include "subsets/plot_view_inputs.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_loading.h"
#include "cube/measure_choices.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/cell_geometry.h"
#include "drawing/metafile_export.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/form070_sv_manager.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "scatter_window_setup.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"

namespace {

// A cube of 300 records, three measures and one dimension "Group" of four values, three of
// them separated.
void makeCube() {
  makeCellCube(300, 3);
  gCube.Header.MeasureCount = 3;
  auto third = [](auto& a, auto v) {
    auto old = a;
    a.ReDim(1, 3);
    a(1) = old(1);
    a(2) = old(2);
    a(3) = v;
  };
  third(gCube.MeasureNames, std::string("Age"));
  third(gCube.MeasureUnits, std::string(""));
  gCube.MeasureDescriptions.ReDim(1, 2);
  third(gCube.MeasureDescriptions, std::string(""));
  third(gCube.MeasureJitter, int16_t(0));
  third(gCube.MeasureDataTypes, int16_t(0));
  third(gCube.MeasureScaleSpecs, std::string("0"));
  third(gCube.MeasureFirstDates, std::string(""));
  third(gCube.MeasureMinimums, 0.0f);
  third(gCube.MeasureMaximums, 90.0f);
  third(gCube.MeasureReversed, int16_t(0));
  third(gCube.MeasureRangeReduced, int16_t(0));
  third(gCube.MeasureReducedMinimums, 0.0f);
  third(gCube.MeasureReducedMaximums, 0.0f);
  VbArray2<float> values = gCube.MeasureValues;
  gCube.MeasureValues.ReDim(1, 300, 1, 3);
  for (int32_t r = 1; r <= 300; ++r) {
    gCube.MeasureValues(r, 1) = values(r, 1);
    gCube.MeasureValues(r, 2) = values(r, 2);
    gCube.MeasureValues(r, 3) = float(r % 90);
  }
  gCube.DimensionDataTypes.ReDim(1, 1);
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = 4;
  gCube.ValueLabels.ReDim(1, 4, 1, 1);
  const char* labels[] = {"North", "South", "East", "West"};
  for (int i = 0; i < 4; ++i) gCube.ValueLabels(i + 1, 1) = labels[i];
  gCube.RecordValueNumbers.ReDim(1, 300, 1, 1);
  for (int32_t r = 1; r <= 300; ++r) gCube.RecordValueNumbers(r, 1) = r % 4 + 1;
  gCube.Separations.ReDim(1, 1);
  SeparationRecord& s = gCube.Separations(1);
  s.ValueCount = 3;
  s.SelectedSlot = 1;
  for (int32_t i = 1; i <= 3; ++i) s.ValueNumbers(i) = i;
  for (int32_t i = 1; i <= 9; ++i) s.ColourCodes(i) = defaultSeparationColourCode(i);
  useSeparationDimension(1);
  gCube.Header.Choices.SeparationDimension = 1;
  gCube.Header.ActiveSubset = 1;
  gCube.Header.HeaderPlaces.SingleScatterHeaderInside = 1;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.BaseVertical = 0;
  gCube.Header.SeparationShow.ShowSoloOption = 1;
  gCube.Header.SeparationShow.ShowOthersOption = 0;
  gCube.Header.BrushSubset = 0;
  gCubeFilePath = "/nonexistent/InMemory.cub";  // shown as selected; nothing is written
}

class ScatterWindows : public testing::Test {
protected:
  void SetUp() override {
    gTwipsPerPixel = 15.0f;
    makeCube();
    showDrawnW24();
  }
  void TearDown() override {
    unloadScatterWindows();
    gCubeFilePath.clear();
  }
  // A point of the drawn plot, in the picture's twips.
  static std::pair<float, float> pointOf(int32_t i) { return {gPlotPointXs(i), gPlotPointYs(i)}; }
};

TEST_F(ScatterWindows, W24DrawsThePlotAndWritesAPicture) {
  Form024& w = form<Form024>();
  EXPECT_EQ(gSingleScatterDrawnSubset, 1);
  EXPECT_EQ(gPlotPointCount, 300);
  EXPECT_EQ(gLegendEntryCount, 4);  // three values and Others
  EXPECT_FLOAT_EQ(gCellFrameTop, 90 + 450 + 120);
  const QImage image = w.Pic1->image();
  int coloured = 0;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) coloured += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(coloured, 500);
  EXPECT_TRUE(image.save(QDir::temp().filePath("morvane_w24.png")));
  EXPECT_EQ(m019MetafileExportRefusal(24), "");
}

TEST_F(ScatterWindows, ClickOnAPointShowsItsRecord) {
  Form024& w = form<Form024>();
  const auto [x, y] = pointOf(17);
  w.Pic1_MouseDown(1, 0, x, y);
  ASSERT_TRUE(FormRegistry::isVisible(35));
  Form035& r = form<Form035>();
  const int32_t record = gPlotRecordNumbers(17);
  // The lowest-index point within reach wins; it may be another one at the same place.
  EXPECT_EQ(r.MessageBar->Caption().rfind(" Record Number ", 0), 0u);
  EXPECT_EQ(r.List1->ListCount(), 1 + 3);
  EXPECT_EQ(r.List1->CellText(0, 1), "Group");
  EXPECT_EQ(r.List1->CellForeColor(0, 2), 0x0000C0);
  EXPECT_EQ(r.List1->CellText(1, 1), "Weight");
  EXPECT_TRUE(w.Marker->Visible());
  (void)record;
  // 31 twips outside the data area: nothing happens.
  w.Pic1_MouseDown(1, 0, gDataAreaLeft - 31, gDataAreaTop + 100);
  EXPECT_TRUE(FormRegistry::isVisible(35));
  // The right button does nothing either.
  w.Pic1_MouseDown(2, 0, gDataAreaLeft + 5, gDataAreaTop + 5);
  EXPECT_TRUE(FormRegistry::isVisible(35));
  // Empty plot area (the top-left corner of the data area holds no point) closes W35.
  w.Pic1_MouseDown(1, 0, gDataAreaLeft + 2, gDataAreaTop + 2);
  EXPECT_FALSE(FormRegistry::isVisible(35));
  EXPECT_FALSE(w.Marker->Visible());
}

TEST_F(ScatterWindows, LegendClickSelectsTheValueAndRedraws) {
  Form024& w = form<Form024>();
  const float top = gCellFrameBottom + gPlotMargin;
  w.Pic1_MouseDown(1, 0, gLegendEntryLefts(4) + 10, top + 10);
  EXPECT_EQ(separationInUse().SelectedSlot, 4);  // Others
  EXPECT_EQ(gCube.Separations(1).SelectedSlot, 4);
  EXPECT_EQ(gSingleScatterDrawnSubset, 1);
}

TEST_F(ScatterWindows, ResizeBlanksThePlotAndRefusesExport) {
  Form024& w = form<Form024>();
  w.Move(60, 348, 8000, 8000);
  m008ResizeForm024();
  EXPECT_EQ(gPlotPointCount, 0);
  EXPECT_NE(m019MetafileExportRefusal(24), "");
  w.RefreshButton->click();
  EXPECT_EQ(m019MetafileExportRefusal(24), "");
}

// The panel fills what the window leaves below its buttons; a header outside the picture takes
// a strip of its own above the panel.
TEST_F(ScatterWindows, ResizeFitsThePanelBelowTheHeaderStrip) {
  Form024& w = form<Form024>();
  const int16_t savedInside = gCube.Header.HeaderPlaces.SingleScatterHeaderInside;
  struct Case {
    const char* name;
    int16_t inside;
    int panelTop;
  };
  for (const Case& c : {Case{"header inside", 1, 555}, Case{"header outside", 0, 1125}}) {
    SCOPED_TRACE(c.name);
    gCube.Header.HeaderPlaces.SingleScatterHeaderInside = c.inside;
    w.Move(60, 348, 8000, 8000);
    m008ResizeForm024();
    const int panelWidth = w.Width() - gForm024Margins.Width;
    EXPECT_EQ(w.BasePanel->Top(), c.panelTop);
    EXPECT_EQ(w.BasePanel->Width(), panelWidth);
    EXPECT_EQ(w.BasePanel->Height(), w.Height() - gForm024Margins.Height - (c.panelTop - 555));
    EXPECT_EQ(w.Pic1->Width(), panelWidth - 120);
    EXPECT_FLOAT_EQ(gPlotWidth, float(panelWidth - 120));
    EXPECT_EQ(w.Pic2->Top(), 555);
    EXPECT_EQ(w.Pic2->Width(), panelWidth);
    EXPECT_EQ(w.HelpButton->Left(), panelWidth + 60 - 375);
  }
  gCube.Header.HeaderPlaces.SingleScatterHeaderInside = savedInside;
}

TEST_F(ScatterWindows, MeasureListsStepAndChoose) {
  m008InitForm021();
  m008InitForm022();
  Form021& base = form<Form021>();
  EXPECT_EQ(base.List1->ListIndex(), 0);
  EXPECT_TRUE(base.NextButton->Enabled());
  base.PrevButton->click();  // measure 1 steps back to the last
  EXPECT_EQ(measureChoices().BaseMeasure, 3);
  EXPECT_EQ(gCube.Header.Choices.BaseMeasure, 3);
  base.NextButton->click();
  EXPECT_EQ(measureChoices().BaseMeasure, 1);
  // Jitter of the base measure shows in W22 too when both hold it.
  Form022& fixed = form<Form022>();
  fixed.List1->setListIndex(0);
  EXPECT_EQ(measureChoices().FixedMeasure, 1);
  base.JitterCheck->setValue(1);
  EXPECT_EQ(gCube.MeasureJitter(1), 1);
  EXPECT_EQ(form<Form022>().JitterCheck->Value(), 1);
  // Reverse twice restores the direction.
  form<Form021>().ReverseButton->click();
  EXPECT_EQ(gCube.MeasureReversed(1), 1);
  form<Form021>().ReverseButton->click();
  EXPECT_EQ(gCube.MeasureReversed(1), 0);
}

// A base measure chosen in W21 is followed as a value to W24's pixels: the redraw builds the points
// of that measure across, and the positions it draws them at run with its values.
TEST_F(ScatterWindows, ABaseMeasureChosenInW21ReachesW24sPoints) {
  m008InitForm021();
  form<Form021>().PrevButton->click();  // measure 1 steps back to measure 3
  ASSERT_EQ(measureChoices().BaseMeasure, 3);
  ASSERT_EQ(gPlotPointCount, 300);
  int32_t lowest = 1, highest = 1;
  for (int32_t i = 1; i <= gPlotPointCount; ++i) {
    const int32_t r = gPlotRecordNumbers(i);
    ASSERT_EQ(gPlotXValues(i), gCube.MeasureValues(r, 3)) << "point " << i;
    ASSERT_EQ(gPlotYValues(i), gCube.MeasureValues(r, 2)) << "point " << i;
    if (gPlotXValues(i) < gPlotXValues(lowest)) lowest = i;
    if (gPlotXValues(i) > gPlotXValues(highest)) highest = i;
  }
  EXPECT_EQ(gPlotXValues(lowest), 0.0f);
  EXPECT_EQ(gPlotXValues(highest), 89.0f);
  EXPECT_LT(pointOf(lowest).first + 1000, pointOf(highest).first);
}

TEST_F(ScatterWindows, DisplaySoloForcesOthersOffAndColoursGoToTheirRole) {
  useSeparatedValueCount(3);
  m018InitForm041();
  Form041& w = form<Form041>();
  EXPECT_TRUE(w.SoloX[0]->Enabled());
  w.SoloX[0]->setValue(true);
  EXPECT_EQ(showSoloOption(), 0);
  EXPECT_EQ(showOthersOption(), 1);
  EXPECT_FALSE(w.OthersX[0]->Enabled());
  w.SoloX[1]->setValue(true);
  EXPECT_TRUE(w.OthersX[0]->Enabled());
  EXPECT_EQ(showOthersOption(), 0);  // the Others the user never hid come back
  EXPECT_TRUE(w.OthersX[0]->Value());
  // The Edge role: a click in row 3, column 2 changes only the edge colour.
  const int16_t data = scatterDisplaySettings().ScatterDataColour;
  w.RoleButtons[5]->click();
  EXPECT_EQ(gScatterDisplayColourRole, "Edge");
  w.Pic2_MouseDown(1, 0, 420 + 10, 840 + 10);
  EXPECT_EQ(scatterDisplaySettings().ScatterEdgeColour, 302);
  EXPECT_EQ(scatterDisplaySettings().ScatterDataColour, data);
  // The grid's bottom-right edge is row 10, column 8.
  w.Pic2_MouseDown(1, 0, 3375, 4215);
  EXPECT_EQ(scatterDisplaySettings().ScatterEdgeColour, 1008);
  gScatterDisplayColourRole = "Data";
}

// Without separation W41 shows Solo and Others at "No" and the plots draw so, but the options the
// user chose stay stored for when values are separated again.
TEST_F(ScatterWindows, DisplayWithoutSeparationOffersNoSolo) {
  gCube.Separations(1).ValueCount = 0;
  useSeparatedValueCount(0);
  gCube.Header.SeparationShow.ShowSoloOption = 0;
  m018InitForm041();
  Form041& w = form<Form041>();
  EXPECT_EQ(showSoloOption(), 0);
  EXPECT_EQ(separationShowOfView().ShowSoloOption, 1);
  EXPECT_TRUE(w.SoloX[1]->Value());
  EXPECT_FALSE(w.SoloX[0]->Enabled());
  EXPECT_FALSE(w.OthersX[0]->Enabled());
  gCube.Header.SeparationShow.ShowSoloOption = 1;
}

TEST_F(ScatterWindows, HeaderOutsideMovesThePlotDown) {
  m017InitForm070();
  Form070& w = form<Form070>();
  EXPECT_TRUE(w.InsideOption->Value());
  const int insideTop = form<Form024>().BasePanel->Top();
  w.OutsideOption->setValue(true);
  EXPECT_EQ(gCube.Header.HeaderPlaces.SingleScatterHeaderInside, 0);
  EXPECT_EQ(form<Form024>().BasePanel->Top(), insideTop + 570);
  EXPECT_TRUE(form<Form024>().Pic2->Visible());
  EXPECT_FLOAT_EQ(gCellFrameTop, 90);
  w.InsideOption->setValue(true);
  EXPECT_EQ(form<Form024>().BasePanel->Top(), insideTop);
}


// The Subsets SV opens W35 on the record last chosen; a cube made current starts at record 1.
TEST_F(ScatterWindows, W35OfAWorkspaceShowsTheChosenRecord) {
  gSelectedRecordNo = 7;
  ASSERT_TRUE(runSVProcedure(SVProc::m008InitForm035));
  EXPECT_EQ(form<Form035>().MessageBar->Caption(), " Record Number 7");
  gSelectedRecordNo = 301;  // beyond the cube: nothing to show
  ASSERT_TRUE(runSVProcedure(SVProc::m008InitForm035));
  EXPECT_EQ(form<Form035>().MessageBar->Caption(), " This subset has NO records");
  m007CopyCubeSettings();
  EXPECT_EQ(gSelectedRecordNo, 1);
}

}  // namespace
