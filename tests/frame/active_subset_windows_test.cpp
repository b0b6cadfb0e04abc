// A new active subset, chosen in any SV that offers the choice, as the user chooses it: every
// window then shown looks as it does when the SV is started afresh on that subset, and the
// per-value counts of the active subset are the new subset's. A window that goes on naming,
// listing or counting the subset from before fails its row.

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../shell_ui/shell_ui_fixture.h"
#include "fresh_start_check.h"
#include "whole_program_fixture.h"
#include "../support/text_cube.h"
#include "cube/cube_state.h"
#include "frame/mdiform1_main_window.h"
#include "frame/startup.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form120_dependencies.h"
#include "measures/ui/form145_add_measure.h"
#include "platform/controls/text_box.h"
#include "brushing/ui/form147_values.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/system/launch.h"
#include "platform/system/special_folders.h"
#include "shell/processing_codes.h"
#include "plots/arrays/subset_array.h"
#include "plots/arrays/ui/form189_select_subsets.h"
#include "plots/arrays/ui/form049_values.h"
#include "plots/arrays/ui/form190_subset_array.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "subsets/ui/form126_confirm_create.h"
#include "plots/quantile-arrays/ui/form148_values.h"
#include "shell/sv_catalogue.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/form103_cube_slides.h"

namespace {

// How the user makes the subset active in the row's SV.
enum class Choice { W159Active, W153Active, W190Cell };

struct ActiveChoiceRow {
  const char* name;
  SV sv;
  Choice choice;
  bool boxPlots = false;  // the quantile arrays' box plots shown beside them
};

// Every SV that offers a choice of the active subset, with the window it is chosen in there; the
// Subset Array also by a click on a cell that shows a subset.
constexpr ActiveChoiceRow kRows[] = {
    {"Subsets_W153", SV::Subsets, Choice::W153Active},
    {"SubsetArray_W159", SV::SubsetArray, Choice::W159Active},
    {"SubsetArray_W190Cell", SV::SubsetArray, Choice::W190Cell},
    {"SingleQuantilePlot", SV::SingleQuantilePlot, Choice::W159Active},
    {"QuantileSeparationArray", SV::QuantileSeparationArray, Choice::W159Active},
    {"QuantileMeasureArray", SV::QuantileMeasureArray, Choice::W159Active},
    {"QuantileSeparationArray_BoxPlots", SV::QuantileSeparationArray, Choice::W159Active, true},
    {"QuantileMeasureArray_BoxPlots", SV::QuantileMeasureArray, Choice::W159Active, true},
    {"QuantileScatterPlot", SV::QuantileScatterPlot, Choice::W159Active},
    {"ScatterScatterPlot", SV::ScatterScatterPlot, Choice::W159Active},
    {"SingleScatterPlot", SV::SingleScatterPlot, Choice::W159Active},
    {"DoubleScatterPlot", SV::DoubleScatterPlot, Choice::W159Active},
    {"ScatterPlotArray", SV::ScatterPlotArray, Choice::W159Active},
    {"ScatterPlotMatrix", SV::ScatterPlotMatrix, Choice::W159Active},
    {"PartitionDimensions", SV::PartitionDimensions, Choice::W159Active},
    {"PartitionMeasures", SV::PartitionMeasures, Choice::W159Active},
    {"Brushing", SV::Brushing, Choice::W159Active},
    {"Magnification", SV::Magnification, Choice::W159Active},
    {"Separation", SV::Separation, Choice::W159Active},
    {"DimensionArray", SV::DimensionArray, Choice::W159Active},
    {"SeparationArray", SV::SeparationArray, Choice::W159Active},
    {"ZSpaceExploration", SV::ZSpaceExploration, Choice::W159Active},
    {"ZSpaceSliceArray", SV::ZSpaceSliceArray, Choice::W159Active},
    {"SingleSunflowerPlot", SV::SingleSunflowerPlot, Choice::W159Active},
    {"DoubleSunflowerPlot", SV::DoubleSunflowerPlot, Choice::W159Active},
    {"SunflowerPlotMatrix", SV::SunflowerPlotMatrix, Choice::W159Active},
};

class ActiveSubsetWindows : public FreshStartFixture {};

// The counts per value that the value lists of every SV show: K1's 20 records, spread over the
// other dimensions' values as the records of K1 are.
void expectCountsOfKindOne() {
  for (int16_t d = 1; d <= gCube.Header.DimensionCount; ++d)
    for (int32_t v = 1; v <= gCube.DimensionValueCounts(d); ++v) {
      int32_t expected = 0;
      for (int32_t r = 1; r <= gCube.Header.RecordCount; ++r)
        if (gCube.ValueLabels(gCube.RecordValueNumbers(r, 1), 1) == "K1" && gCube.RecordValueNumbers(r, d) == v)
          ++expected;
      EXPECT_EQ(gCube.DimenActiveRecordCounts(v, d), expected) << "dimension " << d << ", value " << v;
    }
}

// Counts that no subset has: a road that does not count its subset's records leaves them.
void poisonActiveCounts() {
  VbArray2<int32_t>& counts = gCube.DimenActiveRecordCounts;
  for (int32_t d = counts.LBound(2); d <= counts.UBound(2); ++d)
    for (int32_t v = counts.LBound(1); v <= counts.UBound(1); ++v) counts(v, d) = -1;
}

// The Subset Array shows the Universal Subset and `subset`; a click on the second cell.
void clickSubsetArrayCell(int16_t subset) {
  Form189& select = form<Form189>();
  select.List1->setSelected(0, true);
  select.List1->setSelected(subset - 1, true);
  select.List1_Click();
  select.PlotButton->click();
  ASSERT_GT(gSubsetArrayCellLefts(2), 0.0f) << "the array shows two cells";
  form<Form190>().Pic1_MouseDown(1, 0, gSubsetArrayCellLefts(2) + 200, gSubsetArrayCellTops(2) + 200);
}

TEST_F(ActiveSubsetWindows, EveryShownWindowFollowsANewActiveSubset) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  const int16_t kindOne = addKindOneSubset();
  ASSERT_EQ(gCube.Subsets(kindOne).RecordCount, 20);
  MDIForm1& main = form<MDIForm1>();
  for (const ActiveChoiceRow& row : kRows) {
    SCOPED_TRACE(row.name);
    setActiveSubsetAndId(1);
    gShowBoxPlots = row.boxPlots ? 1 : 0;
    startAfresh(row.sv);
    ASSERT_EQ(gCurrentSV, row.sv);
    ASSERT_EQ(FormRegistry::isVisible(205), row.boxPlots);
    // The choice must count its subset's records itself.
    poisonActiveCounts();
    switch (row.choice) {
      case Choice::W153Active: {
        Form153& w = form<Form153>();
        w.List1->setListIndex(kindOne - 1);  // the user's click
        w.ActiveButton->click();
        break;
      }
      case Choice::W159Active: {
        if (gSubsetWindowShown == 0) main.SubsetButton->click();
        Form159& w = form<Form159>();
        w.List1->setListIndex(kindOne - 1);
        w.ActiveSubsetButton->click();
        break;
      }
      case Choice::W190Cell:
        ASSERT_NO_FATAL_FAILURE(clickSubsetArrayCell(kindOne));
        break;
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(gErrorOccurred, 0);
    ASSERT_EQ(activeSubset(), kindOne);
    if (row.choice == Choice::W159Active) {
      // The window the user chose in stays in front of the windows that followed the choice.
      auto* chosenIn = qobject_cast<QMdiSubWindow*>(form<Form159>().window());
      ASSERT_NE(chosenIn, nullptr);
      EXPECT_EQ(chosenIn->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), chosenIn);
    }
    expectCountsOfKindOne();
    expectSameAsFreshStart(row.name, row.sv);
  }
  gShowBoxPlots = 0;
  m001Shutdown();
}

// The windows whose Subset button makes a subset of what their plot shows: the slice array's
// current slice (W64), the quantile plot's range (W104, opened by W63's Range, over a range
// reduced before) and the sunflower plot's chosen bins (W84, through W182). With an active subset
// that holds no record they show nothing, so none of them may offer a subset: it would be made
// of records of the whole cube that nobody saw. The button is greyed, and pressed all the same
// (as a road past the greyed button would) it adds no subset.
struct EmptySubsetButtonRow {
  const char* name;
  SV sv;
  // Reads whether the Subset button is offered, then presses it where that makes a subset at once.
  void (*pressSubset)(bool& offered);
};

void pressW064Subset(bool& offered) {
  Form064& w = form<Form064>();
  offered = w.SubsetButton->Enabled();
  ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
  w.SubsetButton_Click();
}

// W104 does not open over a measure without values.
void pressW104Subset(bool& offered) {
  offered = false;
  const int16_t q = quantileMeasureInUse();
  gCube.MeasureRangeReduced(q) = 1;
  gCube.MeasureReducedMinimums(q) = 10;
  gCube.MeasureReducedMaximums(q) = 50;
  ModalDriver::script<Form104>(104, [&](Form104& w) {
    offered = w.SubsetButton->Enabled();
    ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
    w.SubsetButton_Click();
    w.CloseButton->click();
  });
  form<Form063>().RangeButton_Click();
  gCube.MeasureRangeReduced(q) = 0;
}

// Its click opens W182, which makes an index set of the chosen bins: with none, only the button
// is looked at.
void pressW084Subset(bool& offered) { offered = form<Form084>().SubsetButton->Enabled(); }

constexpr EmptySubsetButtonRow kEmptySubsetButtonRows[] = {
    {"ZSpaceSliceArray_W64", SV::ZSpaceSliceArray, pressW064Subset},
    {"SingleQuantilePlot_W104", SV::SingleQuantilePlot, pressW104Subset},
    {"SingleSunflowerPlot_W84", SV::SingleSunflowerPlot, pressW084Subset},
};

TEST_F(ActiveSubsetWindows, NoSubsetButtonMakesASubsetOfAnEmptyActiveSubset) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  const int16_t empty = addEmptySubset();
  for (const EmptySubsetButtonRow& row : kEmptySubsetButtonRows) {
    SCOPED_TRACE(row.name);
    setActiveSubsetAndId(empty);
    startAfresh(row.sv);
    ASSERT_EQ(gCurrentSV, row.sv);
    ASSERT_EQ(gActiveRecordCount, 0);
    const int16_t subsets = gCube.Header.SubsetCount;
    bool offered = true;
    row.pressSubset(offered);
    ModalDriver::clear();
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
    EXPECT_FALSE(offered) << "the Subset button is not greyed";
    EXPECT_EQ(gCube.Header.SubsetCount, subsets) << "a subset of records nobody saw";
  }
  m001Shutdown();
}

// The same windows as the user moves on from an empty active subset: the Universal Subset chosen
// in W159 while the SV stays, or in the Subsets SV (W153) and the SV started again. Each window
// must then offer its Subset button (W64 always; W84 once bins are chosen), and look, as it does
// when started afresh over the Universal Subset: nothing greyed or cleared is left from the empty
// subset.
bool subsetOfferedIn(SV sv) {
  return sv == SV::ZSpaceSliceArray ? form<Form064>().SubsetButton->Enabled() : form<Form084>().SubsetButton->Enabled();
}

TEST_F(ActiveSubsetWindows, ASubsetButtonGreyedOverAnEmptySubsetIsOfferedAgainAsTheUserMovesOn) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  const int16_t empty = addEmptySubset();
  MDIForm1& main = form<MDIForm1>();
  for (const SV sv : {SV::ZSpaceSliceArray, SV::SingleSunflowerPlot}) {
    SCOPED_TRACE(svKeyText(sv));
    setActiveSubsetAndId(1);
    startAfresh(sv);
    const bool offeredAfresh = subsetOfferedIn(sv);

    // Empty, then the Universal Subset chosen in W159 in the same SV.
    setActiveSubsetAndId(empty);
    startAfresh(sv);
    ASSERT_EQ(gActiveRecordCount, 0);
    EXPECT_FALSE(subsetOfferedIn(sv));
    if (gSubsetWindowShown == 0) main.SubsetButton->click();
    Form159& w159 = form<Form159>();
    w159.List1->setListIndex(0);
    w159.ActiveSubsetButton->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    ASSERT_EQ(activeSubset(), 1);
    EXPECT_EQ(subsetOfferedIn(sv), offeredAfresh) << "chosen in W159";
    expectSameAsFreshStart(std::string(svKeyText(sv)) + "_W159", sv);

    // Empty, then away to the Subsets SV, the Universal Subset chosen there, and back.
    setActiveSubsetAndId(empty);
    startAfresh(sv);
    EXPECT_FALSE(subsetOfferedIn(sv));
    startSV(SV::Subsets);
    Form153& w153 = form<Form153>();
    w153.List1->setListIndex(0);
    w153.ActiveButton->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(activeSubset(), 1);
    startSV(sv);
    EXPECT_EQ(subsetOfferedIn(sv), offeredAfresh) << "chosen in the Subsets SV";
    expectSameAsFreshStart(std::string(svKeyText(sv)) + "_W153", sv);
  }
  m001Shutdown();
}

// A slide made in the active subset K1, shown while the Universal Subset is active, in the slide's
// SV; then the SV whose value list (the separating, Q separation or separation array dimension,
// Kind in each) is looked at, which may be the slide's own.
struct SlideRow {
  const char* name;
  SV slideSV;
  SV listSV;
  int listWindow;
};

constexpr SlideRow kSlideRows[] = {
    {"QuantileSeparationArray_W148", SV::QuantileSeparationArray, SV::QuantileSeparationArray, 148},
    {"SingleScatterPlot_then_W148", SV::SingleScatterPlot, SV::QuantileSeparationArray, 148},
    {"ZSpaceExploration_then_W147", SV::ZSpaceExploration, SV::Separation, 147},
    {"SubsetArray_then_W49", SV::SubsetArray, SV::SeparationArray, 49},
};

// A slide of the SV on screen, taken with W103's Add; answers its number.
int takeSlide() {
  ModalDriver::script<Form103>(103, [](Form103& w) {
    w.AddButton->click();
    int enter = 13;
    w.Text1_KeyDown(enter, 0);
    w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton->click();
  EXPECT_EQ(gErrorOccurred, 0);
  return gCube.Header.SlideCount;
}

ListGrid& valueList(int window) {
  switch (window) {
    case 147: return *form<Form147>().List1;
    case 49: return *form<Form049>().List1;
    default: return *form<Form148>().List1;
  }
}

// The rows of a value list as "label count".
std::vector<std::string> listedValues(const ListGrid& list) {
  std::vector<std::string> rows;
  for (int r = 0; r < list.ListCount(); ++r) rows.push_back(list.CellText(r, 1) + " " + list.CellText(r, 2));
  return rows;
}

TEST_F(ActiveSubsetWindows, ShowingASlideOfAnotherActiveSubsetCountsItsValues) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  const int16_t kindOne = addKindOneSubset();
  MDIForm1& main = form<MDIForm1>();
  for (const SlideRow& row : kSlideRows) {
    SCOPED_TRACE(row.name);
    setActiveSubsetAndId(kindOne);
    startAfresh(row.slideSV);
    const int slide = takeSlide();
    ASSERT_EQ(gCube.Slides(slide).Header.ActiveSubset, kindOne);
    // Back to the Universal Subset, then the slide picked in W103 and W103 closed.
    setActiveSubsetAndId(1);
    startAfresh(row.slideSV);
    poisonActiveCounts();
    ModalDriver::script<Form103>(103, [slide](Form103& w) { w.List1->setListIndex(slide - 1); });
    ModalDriver::script<Form103>(103, [](Form103& w) { w.CloseButton->click(); });
    main.SlidesButton->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(gErrorOccurred, 0);
    ASSERT_EQ(gCurrentSV, row.slideSV);
    ASSERT_EQ(activeSubset(), kindOne);
    expectCountsOfKindOne();
    if (row.listSV != row.slideSV) startSV(row.listSV);
    ASSERT_EQ(gCurrentSV, row.listSV);
    // K1's records all hold Kind K1: the list has that one value, with K1's 20 records.
    EXPECT_EQ(listedValues(valueList(row.listWindow)), std::vector<std::string>{"K1 20"});
    expectSameAsFreshStart(row.name, row.listSV);
  }
  m001Shutdown();
}

// Esc while a slide's subset is counted stops the count, not the slide: its SV comes up and W103
// comes back above it.
TEST_F(ActiveSubsetWindows, EscDuringASlidesCountStillShowsTheSlide) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  const int16_t kindOne = addKindOneSubset();
  setActiveSubsetAndId(kindOne);
  startAfresh(SV::SingleScatterPlot);
  const int slide = takeSlide();
  setActiveSubsetAndId(1);
  startAfresh(SV::QuantileSeparationArray);
  // The user's Esc during the first record list built from here on.
  const ProcessingProcedure build = *processingProcedure(opBuildRecordNoArray);
  bool escaped = false;
  registerProcessingProcedure(opBuildRecordNoArray, [&] {
    build();
    if (!escaped) gCancelRequested = 1;
    escaped = true;
  });
  bool cameBack = false;
  ModalDriver::script<Form103>(103, [slide](Form103& w) { w.List1->setListIndex(slide - 1); });
  ModalDriver::script<Form103>(103, [&](Form103& w) {
    cameBack = true;
    w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton->click();
  registerProcessingProcedure(opBuildRecordNoArray, build);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(gErrorOccurred, 0);
  EXPECT_TRUE(cameBack);
  EXPECT_EQ(gCurrentSV, SV::SingleScatterPlot);
  EXPECT_TRUE(FormRegistry::isVisible(24));
  EXPECT_EQ(activeSubset(), kindOne);
  m001Shutdown();
}

// A measure defined in the Functions SV, a subset on it made active, then the measure removed with
// its dependants: the Universal Subset is active again, and the per-value counts are its own.
TEST_F(ActiveSubsetWindows, RemovingTheActiveSubsetsMeasureCountsTheUniversalSubset) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  startSV(SV::Functions);
  Form106& define = form<Form106>();
  define.Text1->setText("M3");
  define.VerifyButton->click();
  ModalDriver::script<Form145>(145, [](Form145& f) {
    f.Text1->setText("Copy");
    f.Text_KeyDown(0, 13);
    f.AddButton->click();
  });
  define.AddButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  const int16_t copy = gCube.Header.MeasureCount;
  ASSERT_EQ(gCube.MeasureNames(copy), "Copy");
  // "Copy < 21": records 1 to 20, whose Kind runs K2, K3, K1 in turn.
  m031AssignSubsetId();
  gPredicateFieldKind = 1;
  gPredicateMeasure = copy;
  gPredicateOperator = 2;
  gPredicateNot = 0;
  gSubsetValueCount = 1;
  gSubsetValues.ReDim(1, 1);
  gSubsetValues(1) = "21";
  m031AddAtomicSubset();
  const int16_t firstTwenty = gCube.Header.SubsetCount;
  ASSERT_EQ(gCube.Subsets(firstTwenty).RecordCount, 20);
  startSV(SV::Subsets);
  form<Form153>().List1->setListIndex(firstTwenty - 1);
  form<Form153>().ActiveButton->click();
  ASSERT_EQ(activeSubset(), firstTwenty);
  startSV(SV::Functions);
  Form105& measures = form<Form105>();
  measures.List1->setListIndex(copy - 1);
  ModalDriver::script<Form120>(120, [](Form120& f) { f.RemoveButton->click(); });
  measures.RemoveButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  ASSERT_EQ(gCube.Header.MeasureCount, copy - 1);
  ASSERT_EQ(activeSubset(), 1);
  for (int16_t d = 1; d <= gCube.Header.DimensionCount; ++d)
    for (int32_t v = 1; v <= gCube.DimensionValueCounts(d); ++v)
      EXPECT_EQ(gCube.DimenActiveRecordCounts(v, d), gCube.DimenRecordCounts(v, d)) << "dimension " << d << ", value " << v;
  m001Shutdown();
}

}  // namespace
