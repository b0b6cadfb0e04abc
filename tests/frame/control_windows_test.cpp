// A control that changes what the cube holds or how it is drawn, beside the choosing lists: the
// partition editors and their diagram windows, the free scatter plots of the Scatter Plot Array,
// the Separation, Brushing and Magnification managers' buttons, the display and palette
// windows. After each, every window then shown looks as it does when the SV is started afresh
// on what the control left stored; a window that goes on showing the state from before fails
// the row that names the SV and the control.

#include <QCoreApplication>
#include <string>

#include "fresh_start_check.h"
#include "../support/text_cube.h"
#include "brushing/brush_box.h"
#include "brushing/separation_show.h"
#include "brushing/ui/form031_brush_symbol.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form076_sv_manager.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form124_brushing_svm.h"
#include "brushing/ui/form147_values.h"
#include "brushing/ui/palette_library_window.h"
#include "frame/startup.h"
#include "partitions/ui/form109_current_partition.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form201_partition_measures_svm.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/form203_partition_display.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "partitions/ui/form206_diagram_1.h"
#include "partitions/ui/form213_size_region.h"
#include "partitions/ui/partition_windows.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "plots/magnify/ui/form100_magnification_svm.h"
#include "plots/matrix/ui/form073_select_2_measures.h"
#include "plots/matrix/ui/form138_sv_manager.h"
#include "plots/matrix/ui/form172_free_scatter_plots.h"
#include "plots/quantile/ui/form018_univariate_plot_display.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "shell/error_state.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "workspaces/current_sv.h"

namespace {

void noPreparation() {}

// A count or a name typed into an entry and confirmed with Enter.
template <class W>
void typeAndEnter(TextBox& box, const std::string& text, void (W::*keyDown)(int&, int), W& w) {
  box.setText(text);
  int key = KeyCode::Return;
  (w.*keyDown)(key, 0);
}

// ---- the Partition Measures SV ----

// The third region of the first diagram made wider in W213, then Close.
void sizeThirdRegion() {
  ModalDriver::script<Form213>(213, [](Form213& w) {
    w.List1->setListIndex(std::min(2, w.List1->ListCount() - 1));
    w.List1_Click();
    typeAndEnter(*w.Text3, "300", &Form213::Text3_KeyDown, w);
    w.CloseButton->click();
  });
  form<Form206>().SizeButton->click();
}

void fiveDividers() { typeAndEnter(*form<Form206>().Text1, "5", &Form206::Text1_KeyDown, form<Form206>()); }

// W202: a new name typed, confirmed and added, then Close.
void nameAndAddInW202(const char* name) {
  ModalDriver::script<Form202>(202, [name](Form202& d) {
    typeAndEnter(*d.Text1, name, &Form202::Text1_KeyDown, d);
    d.AddButton->click();
    d.CloseButton->click();
  });
}

// W201's Add, through W116's Add to W202, where a new name is typed, confirmed and added.
void addDimensionFromParts() {
  ModalDriver::script<Form116>(116, [](Form116& w) {
    nameAndAddInW202("Regions");
    w.AddButton->click();
  });
  form<Form201>().AddButton->click();
}

// The symbol size option that is not chosen now, in W203 opened by `open`.
void otherSymbolSize(void (*open)()) {
  ModalDriver::script<Form203>(203, [](Form203& w) {
    w.SX[w.SX[0]->Value() ? 2 : 0]->userClicked();
    w.CloseButton->click();
  });
  open();
}

// ---- the Partition Dimensions SV ----

void addPart(const std::string& name) {
  Form199& w = form<Form199>();
  typeAndEnter(*w.Text1, name, &Form199::Text1_KeyDown, w);
}

// The first value of the partition's dimension chosen in W197.
void chooseFirstValue() {
  Form197& w = form<Form197>();
  w.List1->setSelected(0, true);
  w.List1_Click();
}

void partWithFirstValue() {
  addPart("Warm");
  chooseFirstValue();
  form<Form197>().AssignButton->click();
}

// ---- display and palette windows ----

// W41 opened by `open`: the symbol size that is not chosen now.
void otherScatterSymbolSize(void (*open)()) {
  ModalDriver::script<Form041>(41, [](Form041& w) {
    w.SX[w.SX[1]->Value() ? 2 : 1]->userClicked();
    w.CloseButton->click();
  });
  open();
}

// A press on a colour grid of 8 columns and 10 rows: row 3, column 6.
void pressColourGrid(PictureBox& grid, const std::function<void(float, float)>& press) {
  press(grid.ScaleWidth() * 5.5f / 8, grid.ScaleHeight() * 2.5f / 10);
}

void colourW76Button() {
  Form076& w = form<Form076>();
  pressColourGrid(*w.Pic2, [&](float x, float y) { w.Pic2_MouseDown(1, 0, x, y); });
}

// The default palette, row 0 of a library window.
void pickDefaultPalette(PaletteLibraryWindow& w) {
  w.Pic2_MouseDown(1, 0, 60, 30);
  w.CloseButton->click();
}

void openW18(void (*act)(Form018&)) {
  ModalDriver::script<Form018>(18, [act](Form018& w) {
    act(w);
    w.CloseButton->click();
  });
  form<Form063>().DisplayButton->click();
}

void colourW18Role(Form018& w) {
  pressColourGrid(*w.Pic2, [&](float x, float y) { w.Pic2_MouseDown(1, 0, x, y); });
}

// ---- the Brushing SV ----

// W60's Create, W90's box dragged by its middle and applied: a brush subset.
void createBrushSubset() {
  form<Form060>().CreateButton->click();
  Form090& w = form<Form090>();
  const float x = gBrushBox.Left + gBrushBox.Width / 2;
  const float y = gBrushBox.Top + gBrushBox.Height / 2;
  w.Pic1_MouseDown(1, 0, x, y);
  w.Pic1_MouseMove(1, 0, x + 300, y + 300);
  w.Pic1_MouseUp(1, 0, x + 300, y + 300);
  w.ApplyButton->click();
}

// ---- the Subsets SV ----

// W153's list set to subset `n` as the user clicks it: W48 lists that subset.
void listSubset(int16_t n) {
  Form153& w = form<Form153>();
  w.List1->setListIndex(n - 1);
  w.List1_Click();
}

// A subset without records in the cube, the Universal Subset listed in W48 and its first record
// shown in W35.
void emptySubsetBesideARecord() {
  addEmptySubset();
  announceStoredSubset("Atomic", true);
  form<Form153>().Timer1_Timer();
  listSubset(1);
  Form048& w = form<Form048>();
  w.List1->setListIndex(0);
  w.List1_Click();
}

struct ControlRow {
  const char* name;
  SV sv;
  void (*prepare)();
  void (*act)();
  int reportingWindow = 0;  // whose message bar reports what the control did; 0 none
};

const ControlRow kControls[] = {
    // The partition editors of the Partition Dimensions SV.
    {"PartitionDimensions_W199_AddPart", SV::PartitionDimensions, noPreparation, [] { addPart("Warm"); }, 199},
    {"PartitionDimensions_W199_List", SV::PartitionDimensions,
     [] {
       addPart("Warm");
       addPart("Cold");
     },
     [] {
       form<Form199>().List1->setListIndex(0);
       form<Form199>().List1_Click();
     }, 199},
    {"PartitionDimensions_W199_Remove", SV::PartitionDimensions, partWithFirstValue,
     [] { form<Form199>().RemoveButton->click(); }, 199},
    {"PartitionDimensions_W197_Assign", SV::PartitionDimensions,
     [] {
       addPart("Warm");
       chooseFirstValue();
     },
     [] { form<Form197>().AssignButton->click(); }, 199},
    {"PartitionDimensions_W197_Fill", SV::PartitionDimensions,
     [] {
       addPart("Warm");
       chooseFirstValue();
     },
     [] { form<Form197>().FillButton->click(); }, 199},
    {"PartitionDimensions_W198_Remove", SV::PartitionDimensions, partWithFirstValue,
     [] {
       Form198& w = form<Form198>();
       w.List1->setSelected(0, true);
       w.List1_Click();
       w.RemoveButton->click();
     }, 199},
    {"PartitionDimensions_W196_List", SV::PartitionDimensions, noPreparation,
     [] {
       Form196& w = form<Form196>();
       w.List1->setListIndex((w.List1->ListIndex() + 1) % w.List1->ListCount());
     }},
    {"PartitionDimensions_W195_AddDimension", SV::PartitionDimensions, partWithFirstValue,
     [] {
       nameAndAddInW202("Warmth");
       form<Form195>().AddButton->click();
     }, 199},
    {"PartitionDimensions_W195_Display", SV::PartitionDimensions, noPreparation,
     [] { otherSymbolSize([] { form<Form195>().DisplayButton->click(); }); }},
    // The Partition Measures SV: its diagram windows, its lists and its manager.
    {"PartitionMeasures_W201_Display", SV::PartitionMeasures, noPreparation,
     [] { otherSymbolSize([] { form<Form201>().DisplayButton->click(); }); }},
    {"PartitionMeasures_W206_Count", SV::PartitionMeasures, noPreparation, fiveDividers},
    {"PartitionMeasures_W206_SizeSelectedRegion", SV::PartitionMeasures, noPreparation, sizeThirdRegion},
    {"PartitionMeasures_W206_Equal", SV::PartitionMeasures, sizeThirdRegion,
     [] { form<Form206>().EqualButton->click(); }},
    {"PartitionMeasures_W206_Default", SV::PartitionMeasures, fiveDividers,
     [] { form<Form206>().DefaultButton->click(); }},
    {"PartitionMeasures_W204_PartsList", SV::PartitionMeasures, noPreparation,
     [] {
       Form204& w = form<Form204>();
       w.List1->setListIndex(1);
     }},
    // The free scatter plots of the Scatter Plot Array.
    {"ScatterPlotArray_W73_Add", SV::ScatterPlotArray, [] { form<Form138>().FreeButton->click(); },
     [] {
       Form073& w = form<Form073>();
       w.List1->setListIndex(2);
       w.List2->setListIndex(3);
       w.AddButton->click();
     }},
    {"ScatterPlotArray_W73_Update", SV::ScatterPlotArray, [] { form<Form138>().FreeButton->click(); },
     [] {
       Form073& w = form<Form073>();
       w.List1->setListIndex(3);
       w.List2->setListIndex(1);
       w.UpdateButton->click();
     }},
    {"ScatterPlotArray_W172_List", SV::ScatterPlotArray,
     [] {
       form<Form138>().FreeButton->click();
       Form073& w = form<Form073>();
       w.List1->setListIndex(2);
       w.List2->setListIndex(3);
       w.AddButton->click();
     },
     [] { form<Form172>().List1->setListIndex(0); }},
    {"ScatterPlotArray_W172_Delete", SV::ScatterPlotArray,
     [] {
       form<Form138>().FreeButton->click();
       Form073& w = form<Form073>();
       w.List1->setListIndex(2);
       w.List2->setListIndex(3);
       w.AddButton->click();
     },
     [] { form<Form172>().DeleteButton->click(); }},
    {"ScatterPlotArray_W172_Clear", SV::ScatterPlotArray,
     [] {
       form<Form138>().FreeButton->click();
       Form073& w = form<Form073>();
       w.List1->setListIndex(2);
       w.List2->setListIndex(3);
       w.AddButton->click();
     },
     [] { form<Form172>().ClearButton->click(); }},
    // The Separation SV's manager.
    {"Separation_W76_Display", SV::Separation, noPreparation,
     [] { otherScatterSymbolSize([] { form<Form076>().DisplayButton->click(); }); }},
    {"Separation_W76_Palettes", SV::Separation, colourW76Button,
     [] {
       ModalDriver::script<Form097>(97, [](Form097& w) { pickDefaultPalette(w); });
       form<Form076>().PalettesButton->click();
     }},
    // The Brushing SV's manager and W60. Restart is made where a brush subset exists: on a cube
    // without one the SV starts in Create mode.
    {"Brushing_W124_Display", SV::Brushing, noPreparation,
     [] { otherScatterSymbolSize([] { form<Form124>().DisplayButton->click(); }); }},
    {"Brushing_W60_UpdateRestart", SV::Brushing, createBrushSubset,
     [] {
       form<Form060>().UpdateButton->click();
       form<Form060>().RestartButton->click();
     }},
    {"Brushing_W60_Restart", SV::Brushing, [] { form<Form060>().CreateButton->click(); },
     [] { form<Form060>().RestartButton->click(); }},
    {"Brushing_W124_Brush", SV::Brushing, noPreparation,
     [] {
       ModalDriver::script<Form031>(31, [](Form031& w) {
         w.SX_MouseDown(5);
         w.CloseButton->click();
       });
       form<Form124>().BrushButton->click();
     }},
    // The Magnification SV's manager.
    {"Magnification_W100_Display", SV::Magnification, noPreparation,
     [] { otherScatterSymbolSize([] { form<Form100>().DisplayButton->click(); }); }},
    {"Magnification_W100_Cancel", SV::Magnification, [] { form<Form100>().RangeButton->click(); },
     [] { form<Form100>().CancelButton->click(); }},
    {"Magnification_W100_Clear", SV::Magnification,
     [] {
       form<Form100>().RangeButton->click();
       form<Form100>().MagnifyButton->click();
     },
     [] { form<Form100>().ClearButton->click(); }},
    // W153 lists a subset that holds no record in W48.
    {"Subsets_W153_EmptySubset", SV::Subsets, emptySubsetBesideARecord,
     [] { listSubset(gCube.Header.SubsetCount); }},
    // W18, the univariate display, and its palettes.
    {"SingleQuantilePlot_W18_SymbolType", SV::SingleQuantilePlot, noPreparation,
     [] { openW18([](Form018& w) { w.TX[w.TX[0]->Value() ? 1 : 0]->userClicked(); }); }},
    {"SingleQuantilePlot_W18_SymbolSize", SV::SingleQuantilePlot, noPreparation,
     [] { openW18([](Form018& w) { w.SX[w.SX[0]->Value() ? 2 : 0]->userClicked(); }); }},
    {"SingleQuantilePlot_W18_ColourGrid", SV::SingleQuantilePlot, noPreparation, [] { openW18(colourW18Role); }},
    {"SingleQuantilePlot_W18_Palettes", SV::SingleQuantilePlot, [] { openW18(colourW18Role); },
     [] {
       openW18([](Form018& w) {
         ModalDriver::script<Form078>(78, [](Form078& p) { pickDefaultPalette(p); });
         w.PalettesButton->click();
       });
     }},
};

// The message bar of a window whose controls report what they did, in pixels of its client area.
QRect messageBarArea(int window) {
  Form* shown = FormRegistry::find(window);
  Panel3D* bar = window == 199 ? form<Form199>().MessageBar.get() : nullptr;
  if (!shown || !shown->client() || !bar) {
    ADD_FAILURE() << "W" << window << " has no message bar known here";
    return {};
  }
  return {bar->inner()->mapTo(shown->client(), QPoint(0, 0)), bar->inner()->size()};
}

class ControlWindows : public FreshStartFixture {
protected:
  void SetUp() override {
    FreshStartFixture::SetUp();
    std::string path;
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  }
  void TearDown() override {
    m001Shutdown();
    FreshStartFixture::TearDown();
  }
  void actAndCompare(const std::string& name, SV sv, void (*prepare)(), void (*act)(), int reportingWindow = 0) {
    SCOPED_TRACE(name);
    startAfresh(sv);
    ASSERT_EQ(gCurrentSV, sv);
    prepare();
    QCoreApplication::processEvents();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    const std::map<int, QImage> before = shownWindows();
    act();
    QCoreApplication::processEvents();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    // A control that changes nothing on the screen would prove nothing here.
    EXPECT_TRUE(shownWindows() != before) << "the control changed no window";
    // A report of the control's own stays until the next one, where a fresh start has none.
    std::map<int, QRect> reports;
    if (reportingWindow != 0) reports[reportingWindow] = messageBarArea(reportingWindow);
    expectSameAsFreshStart(name, sv, reports);
  }
};

TEST_F(ControlWindows, EveryShownWindowFollowsAControl) {
  for (const ControlRow& row : kControls) actAndCompare(row.name, row.sv, row.prepare, row.act, row.reportingWindow);
}

// The parts become a new dimension, and that dimension the separation dimension: it separates
// nothing, so the records that Show Solo hid before are drawn again, and the parts are counted
// over them.
TEST_F(ControlWindows, W109ShowsTheRecordsOfTheNewSeparationDimension) {
  actAndCompare("PartitionMeasures_W201_AddDimension", SV::PartitionMeasures,
                [] {
                  startSV(SV::Separation);
                  Form147& w = form<Form147>();
                  for (int row = 0; row < w.List1->ListCount(); ++row) w.List1->setSelected(row, row == 0);
                  w.PlotButton->click();
                  setShowSoloOption(0);
                  startSV(SV::PartitionMeasures);
                },
                addDimensionFromParts);
}

}  // namespace
