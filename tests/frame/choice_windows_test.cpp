// A choice made in an SV's choosing window (a measure or dimension list, Next and Prev, a value
// choice with Plot, a mode or layout option, a bar width), as the user makes it: every window
// then shown looks as it does when the SV is started afresh on the stored settings the choice
// left. A window that goes on showing the measure, dimension, values or mode from before fails
// the row that names the SV and the control.

#include <QCoreApplication>
#include <string>
#include <vector>

#include "fresh_start_check.h"
#include "../support/text_cube.h"
#include "brushing/ui/form032_dimensions.h"
#include "brushing/ui/form147_values.h"
#include "cube/ui/measure_role_window.h"
#include "frame/startup.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/arrays/ui/form042_dimensions.h"
#include "plots/arrays/ui/form049_values.h"
#include "plots/arrays/ui/form170_dimensions.h"
#include "plots/arrays/ui/form189_select_subsets.h"
#include "plots/matrix/ui/form036_measures.h"
#include "plots/matrix/ui/form131_base_measure.h"
#include "plots/matrix/ui/form134_array_measures.h"
#include "plots/matrix/ui/form138_sv_manager.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-arrays/ui/form113_select_measures.h"
#include "plots/quantile-arrays/ui/form148_values.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"
#include "platform/picture/picture_box.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile-scatter/ui/form183_sv_manager.h"
#include "plots/scatter/ui/form070_sv_manager.h"
#include "plots/scatter/ui/form071_sv_manager.h"
#include "plots/matrix/ui/form072_sv_manager.h"
#include "plots/arrays/ui/form015_separation_array_sv.h"
#include "plots/arrays/ui/form167_dimension_array_sv.h"
#include "plots/arrays/ui/form187_subset_array_sv.h"
#include "plots/sunflower/ui/form085_sv_manager.h"
#include "plots/sunflower/ui/form094_sv_manager.h"
#include "plots/sunflower/ui/form095_sv_manager.h"
#include "plots/zspace/ui/form087_zspace_exploration_sv.h"
#include "plots/zspace/ui/form168_zspace_slice_array_sv.h"
#include "plots/scatter/ui/pair_measures_window.h"
#include "plots/sunflower/ui/form081_measures.h"
#include "plots/zspace/ui/form118_select_slice.h"
#include "plots/zspace/ui/form175_intervals.h"
#include "plots/zspace/ui/form176_select_interval.h"
#include "plots/zspace/ui/form177_z_measure.h"
#include "shell/error_state.h"
#include "workspaces/current_sv.h"

namespace {

enum class Step { List, Next, Prev };

// The SVs' measure lists that have Prev and Next beside the list.
struct MeasureListRow {
  SV sv;
  int window;
};

constexpr MeasureListRow kMeasureLists[] = {
    {SV::SingleQuantilePlot, 65},
    {SV::QuantileSeparationArray, 65},
    {SV::QuantileScatterPlot, 21},
    {SV::QuantileScatterPlot, 22},
    {SV::ScatterScatterPlot, 21},
    {SV::ScatterScatterPlot, 22},
    {SV::ScatterScatterPlot, 192},
    {SV::SingleScatterPlot, 21},
    {SV::SingleScatterPlot, 22},
    {SV::DoubleScatterPlot, 26},
    {SV::DoubleScatterPlot, 27},
    {SV::DoubleScatterPlot, 28},
    {SV::SubsetArray, 125},
    {SV::SubsetArray, 127},
    {SV::ScatterPlotArray, 131},
    {SV::Brushing, 98},
    {SV::Brushing, 99},
    {SV::Magnification, 92},
    {SV::Magnification, 93},
    {SV::Separation, 125},
    {SV::Separation, 127},
    {SV::DimensionArray, 125},
    {SV::DimensionArray, 127},
    {SV::SeparationArray, 125},
    {SV::SeparationArray, 127},
    {SV::SingleSunflowerPlot, 122},
    {SV::SingleSunflowerPlot, 123},
    {SV::DoubleSunflowerPlot, 26},
    {SV::DoubleSunflowerPlot, 27},
    {SV::DoubleSunflowerPlot, 28},
};

// A click two rows below the list's current row (wrapping), Next or Prev.
template <class W>
void stepList(W& w, Step step) {
  switch (step) {
    case Step::List: w.List1->setListIndex((w.List1->ListIndex() + 2) % w.List1->ListCount()); break;
    case Step::Next: w.NextButton->click(); break;
    case Step::Prev: w.PrevButton->click(); break;
  }
}

void stepMeasureList(int window, Step step) {
  Form* shown = FormRegistry::find(window);
  ASSERT_TRUE(shown && shown->Visible()) << "W" << window << " is not shown";
  if (auto* list = dynamic_cast<MeasureRoleWindow*>(shown))
    stepList(*list, step);
  else if (auto* base = dynamic_cast<Form131*>(shown))
    stepList(*base, step);
  else
    FAIL() << "W" << window << " is no measure list with Prev and Next";
}

// A row of a multiple-choice list selected or deselected, as a click does, then Plot.
template <class W>
void toggleAndPlot(W& w, int row) {
  w.List1->setSelected(row, !w.List1->Selected(row));
  w.PlotButton->click();
}

// The last row of a list selected or deselected.
template <class W>
void toggleLastAndPlot(W& w) {
  toggleAndPlot(w, w.List1->ListCount() - 1);
}

// The next dimension of a single-choice dimension list.
template <class W>
void nextDimension(W& w) {
  w.List1->setListIndex((w.List1->ListIndex() + 1) % w.List1->ListCount());
}

template <class W>
void nextZSpaceMeasure(W& w) {
  w.List1->setListIndex((w.List1->ListIndex() + 1) % w.List1->ListCount());
}

// The other choices, each named for its SV and control, in the order the user meets them. A row
// may first bring its SV into the mode it needs (`prepare`, a choice of its own, made before).
struct ChoiceRow {
  const char* name;
  SV sv;
  bool boxPlots;  // the quantile arrays' box plots shown
  void (*prepare)();
  void (*choose)();
};

void none() {}

// Row 2 or, when it is the current one, row 3: neither the first nor the last of four or more.
void clickMiddleRow(ListGrid& list) {
  ASSERT_GE(list.ListCount(), 4);
  list.setListIndex(list.ListIndex() == 1 ? 2 : 1);
}

// The option of a pair that is not chosen now, clicked.
void otherOption(std::array<std::unique_ptr<OptionButton>, 2>& pair) { pair[pair[0]->Value() ? 1 : 0]->userClicked(); }

template <class W>
void headerInside() {
  form<W>().InsideOption->userClicked();
}

void nextBaseMeasure() { stepMeasureList(65, Step::Next); }

void wipeBoxPlots() { form<Form205>().Pic2->Cls(); }

const ChoiceRow kChoices[] = {
    {"QuantileSeparationArray_W69_Dimension", SV::QuantileSeparationArray, true, none,
     [] { nextDimension(form<Form069>()); }},
    {"QuantileSeparationArray_W148_ValuesPlot", SV::QuantileSeparationArray, true, none,
     [] { toggleLastAndPlot(form<Form148>()); }},
    // Local after Next in W65 moved the base measure away from the local one.
    {"QuantileSeparationArray_W17_Local", SV::QuantileSeparationArray, true, nextBaseMeasure,
     [] { form<Form017>().LocalButton->click(); }},
    {"QuantileSeparationArray_W17_Based", SV::QuantileSeparationArray, true, none,
     [] { form<Form017>().BasedButton->click(); }},
    {"QuantileSeparationArray_W17_QNormal", SV::QuantileSeparationArray, true, none,
     [] { form<Form017>().QNormalButton->click(); }},
    {"QuantileSeparationArray_W17_Quantile", SV::QuantileSeparationArray, true, none,
     [] { form<Form017>().QuantileButton->click(); }},
    {"QuantileSeparationArray_W17_Layout", SV::QuantileSeparationArray, true, none,
     [] { nextDimension(form<Form017>()); }},
    {"QuantileSeparationArray_W17_HeaderInside", SV::QuantileSeparationArray, true, none,
     [] { form<Form017>().InsideOption->userClicked(); }},
    {"QuantileSeparationArray_W17_LocalWithoutBoxPlots", SV::QuantileSeparationArray, false, none,
     [] { form<Form017>().LocalButton->click(); }},
    {"QuantileSeparationArray_W17_BasedWithoutBoxPlots", SV::QuantileSeparationArray, false, none,
     [] { form<Form017>().BasedButton->click(); }},
    // Refresh draws the box plots again too: here their picture was wiped before.
    {"QuantileSeparationArray_W174_Refresh", SV::QuantileSeparationArray, true, wipeBoxPlots,
     [] { form<Form174>().RefreshButton->click(); }},
    {"QuantileSeparationArray_W17_BarWidth", SV::QuantileSeparationArray, false,
     [] { form<Form017>().HistogramButton->click(); }, [] { form<Form017>().BarWidthX[4]->click(); }},
    // Back from histograms to quantile plots, with the box plots that come back beside them.
    {"QuantileSeparationArray_W17_QuantileAfterHistograms", SV::QuantileSeparationArray, true, none,
     [] { form<Form017>().QuantileButton->click(); }},
    {"QuantileMeasureArray_W113_MeasuresPlot", SV::QuantileMeasureArray, true, none,
     [] { toggleLastAndPlot(form<Form113>()); }},
    {"QuantileMeasureArray_W169_Local", SV::QuantileMeasureArray, true, none,
     [] { form<Form169>().LocalButton->click(); }},
    {"QuantileMeasureArray_W181_Refresh", SV::QuantileMeasureArray, true, wipeBoxPlots,
     [] { form<Form181>().RefreshButton->click(); }},
    {"QuantileMeasureArray_W169_Layout", SV::QuantileMeasureArray, true, none,
     [] { nextDimension(form<Form169>()); }},
    {"QuantileMeasureArray_W169_Based", SV::QuantileMeasureArray, true, none,
     [] { form<Form169>().BasedButton->click(); }},
    {"SingleQuantilePlot_W63_BarWidth", SV::SingleQuantilePlot, false, none,
     [] { form<Form063>().BarWidthX[5]->click(); }},
    {"SingleQuantilePlot_W63_Local", SV::SingleQuantilePlot, false, none,
     [] { form<Form063>().LocalButton->click(); }},
    {"SingleQuantilePlot_W63_Based", SV::SingleQuantilePlot, false, none,
     [] { form<Form063>().BasedButton->click(); }},
    {"QuantileScatterPlot_W183_Histogram", SV::QuantileScatterPlot, false, none,
     [] { form<Form183>().HistogramButton->click(); }},
    {"QuantileScatterPlot_W183_BarWidth", SV::QuantileScatterPlot, false, none, [] { form<Form183>().BarWidthX[1]->click(); }},
    {"QuantileScatterPlot_W183_Quantile", SV::QuantileScatterPlot, false, none,
     [] { form<Form183>().QuantileButton->click(); }},
    {"ScatterPlotMatrix_W36_MeasuresPlot", SV::ScatterPlotMatrix, false, none,
     [] { toggleLastAndPlot(form<Form036>()); }},
    {"SunflowerPlotMatrix_W81_MeasuresPlot", SV::SunflowerPlotMatrix, false, none,
     [] { toggleLastAndPlot(form<Form081>()); }},
    {"ScatterPlotArray_W134_MeasuresPlot", SV::ScatterPlotArray, false, none,
     [] { toggleLastAndPlot(form<Form134>()); }},
    {"SubsetArray_W189_SubsetsPlot", SV::SubsetArray, false, none, [] { toggleAndPlot(form<Form189>(), 1); }},
    {"Separation_W32_Dimension", SV::Separation, false, none, [] { nextDimension(form<Form032>()); }},
    {"Separation_W147_ValuesPlot", SV::Separation, false, none, [] { toggleAndPlot(form<Form147>(), 0); }},
    {"SeparationArray_W42_Dimension", SV::SeparationArray, false, none, [] { nextDimension(form<Form042>()); }},
    {"SeparationArray_W49_ValuesPlot", SV::SeparationArray, false, none, [] { toggleLastAndPlot(form<Form049>()); }},
    {"DimensionArray_W170_DimensionsPlot", SV::DimensionArray, false, none,
     [] { toggleLastAndPlot(form<Form170>()); }},
    {"ZSpaceExploration_W177_Measure", SV::ZSpaceExploration, false, none, [] { nextZSpaceMeasure(form<Form177>()); }},
    {"ZSpaceExploration_W178_Measure", SV::ZSpaceExploration, false, none, [] { nextZSpaceMeasure(form<Form178>()); }},
    {"ZSpaceExploration_W179_Measure", SV::ZSpaceExploration, false, none, [] { nextZSpaceMeasure(form<Form179>()); }},
    {"DoubleScatterPlot_W71_Free", SV::DoubleScatterPlot, false, none, [] { form<Form071>().FreeButton->click(); }},
    {"DoubleScatterPlot_W30_List", SV::DoubleScatterPlot, false, none,
     [] { nextZSpaceMeasure(*dynamic_cast<PairMeasuresWindow*>(FormRegistry::find(30))); }},
    {"DoubleScatterPlot_W34_List", SV::DoubleScatterPlot, false, none,
     [] { nextZSpaceMeasure(*dynamic_cast<PairMeasuresWindow*>(FormRegistry::find(34))); }},
    {"DoubleScatterPlot_W71_Based", SV::DoubleScatterPlot, false, none, [] { form<Form071>().BasedButton->click(); }},
    {"ScatterPlotArray_W138_Free", SV::ScatterPlotArray, false, none, [] { form<Form138>().FreeButton->click(); }},
    {"ScatterPlotArray_W138_Based", SV::ScatterPlotArray, false, none, [] { form<Form138>().BasedButton->click(); }},
    {"DoubleSunflowerPlot_W94_Free", SV::DoubleSunflowerPlot, false, none, [] { form<Form094>().FreeButton->click(); }},
    {"DoubleSunflowerPlot_W30_List", SV::DoubleSunflowerPlot, false, none,
     [] { nextZSpaceMeasure(*dynamic_cast<PairMeasuresWindow*>(FormRegistry::find(30))); }},
    {"DoubleSunflowerPlot_W34_List", SV::DoubleSunflowerPlot, false, none,
     [] { nextZSpaceMeasure(*dynamic_cast<PairMeasuresWindow*>(FormRegistry::find(34))); }},
    {"DoubleSunflowerPlot_W94_Based", SV::DoubleSunflowerPlot, false, none, [] { form<Form094>().BasedButton->click(); }},
    {"SingleSunflowerPlot_W85_BinSize", SV::SingleSunflowerPlot, false, none, [] { form<Form085>().BX[4]->click(); }},
    {"DoubleSunflowerPlot_W94_BinSize", SV::DoubleSunflowerPlot, false, none, [] { form<Form094>().BX[2]->click(); }},
    {"SunflowerPlotMatrix_W95_BinSize", SV::SunflowerPlotMatrix, false, none, [] { form<Form095>().BX[3]->click(); }},
    {"ZSpaceExploration_W87_Local", SV::ZSpaceExploration, false, none, [] { form<Form087>().LocalButton->click(); }},
    {"ZSpaceExploration_W87_Based", SV::ZSpaceExploration, false, none, [] { form<Form087>().BasedButton->click(); }},
    // The slice or interval of Z shown, and how the slices are cut. A click on the first or the
    // last row greys Prev or Next until the list is filled again, though both go round: the
    // clicks choose a middle row.
    {"ZSpaceExploration_W118_List", SV::ZSpaceExploration, false, none, [] { clickMiddleRow(*form<Form118>().List1); }},
    {"ZSpaceExploration_W118_Next", SV::ZSpaceExploration, false, none, [] { stepList(form<Form118>(), Step::Next); }},
    {"ZSpaceExploration_W118_Prev", SV::ZSpaceExploration, false, none, [] { stepList(form<Form118>(), Step::Prev); }},
    {"ZSpaceExploration_W118_SliceMode", SV::ZSpaceExploration, false, none, [] { otherOption(form<Form118>().SX); }},
    {"ZSpaceSliceArray_W176_List", SV::ZSpaceSliceArray, false, none, [] { clickMiddleRow(*form<Form176>().List1); }},
    {"ZSpaceSliceArray_W176_Next", SV::ZSpaceSliceArray, false, none, [] { stepList(form<Form176>(), Step::Next); }},
    {"ZSpaceSliceArray_W176_Prev", SV::ZSpaceSliceArray, false, none, [] { stepList(form<Form176>(), Step::Prev); }},
    {"ZSpaceSliceArray_W175_SliceModePlot", SV::ZSpaceSliceArray, false, none,
     [] {
       otherOption(form<Form175>().SX);
       form<Form175>().PlotButton->click();
     }},
    // The header inside the plot, chosen in each SV manager that offers it.
    {"SingleScatterPlot_W70_HeaderInside", SV::SingleScatterPlot, false, none, &headerInside<Form070>},
    {"DoubleScatterPlot_W71_HeaderInside", SV::DoubleScatterPlot, false, none, &headerInside<Form071>},
    {"ScatterPlotMatrix_W72_HeaderInside", SV::ScatterPlotMatrix, false, none, &headerInside<Form072>},
    {"ScatterPlotArray_W138_HeaderInside", SV::ScatterPlotArray, false, none, &headerInside<Form138>},
    {"SeparationArray_W15_HeaderInside", SV::SeparationArray, false, none, &headerInside<Form015>},
    {"DimensionArray_W167_HeaderInside", SV::DimensionArray, false, none, &headerInside<Form167>},
    {"SubsetArray_W187_HeaderInside", SV::SubsetArray, false, none, &headerInside<Form187>},
    {"QuantileMeasureArray_W169_HeaderInside", SV::QuantileMeasureArray, true, none, &headerInside<Form169>},
    {"SingleSunflowerPlot_W85_HeaderInside", SV::SingleSunflowerPlot, false, none, &headerInside<Form085>},
    {"DoubleSunflowerPlot_W94_HeaderInside", SV::DoubleSunflowerPlot, false, none, &headerInside<Form094>},
    {"SunflowerPlotMatrix_W95_HeaderInside", SV::SunflowerPlotMatrix, false, none, &headerInside<Form095>},
    {"ZSpaceExploration_W87_HeaderInside", SV::ZSpaceExploration, false, none, &headerInside<Form087>},
    {"ZSpaceSliceArray_W168_HeaderInside", SV::ZSpaceSliceArray, false, none, &headerInside<Form168>},
};

class ChoiceWindows : public FreshStartFixture {
protected:
  void SetUp() override {
    FreshStartFixture::SetUp();
    std::string path;
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
    // A second subset for the Subset Array to show; the Universal Subset stays active.
    ASSERT_EQ(addKindOneSubset(), 2);
  }
  void TearDown() override {
    gShowBoxPlots = 0;
    gUnivariatePlotKind = 0;
    m001Shutdown();
    FreshStartFixture::TearDown();
  }
  // The SV started afresh (with the box plots shown or not), the choice made, and every shown
  // window compared with a fresh start.
  void chooseAndCompare(const std::string& name, SV sv, bool boxPlots, void (*prepare)(), auto choose) {
    SCOPED_TRACE(name);
    gShowBoxPlots = boxPlots ? 1 : 0;
    startAfresh(sv);
    ASSERT_EQ(gCurrentSV, sv);
    prepare();
    QCoreApplication::processEvents();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    if (boxPlots && gUnivariatePlotKind != 1) {
      ASSERT_TRUE(FormRegistry::isVisible(205));
    }
    const std::map<int, QImage> before = shownWindows();
    choose();
    QCoreApplication::processEvents();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    // A choice that changes nothing on the screen would prove nothing here.
    const std::map<int, QImage> now = shownWindows();
    EXPECT_TRUE(now != before) << "the choice changed no window";
    expectSameAsFreshStart(name, sv, now);
  }
};

TEST_F(ChoiceWindows, EveryShownWindowFollowsAMeasureListChoice) {
  constexpr std::pair<Step, const char*> kSteps[] = {{Step::List, "List"}, {Step::Next, "Next"}, {Step::Prev, "Prev"}};
  for (const MeasureListRow& list : kMeasureLists)
    for (const auto& stepRow : kSteps) {
      // A lambda may not capture a structured binding before clang 16: the step is a plain copy.
      const Step step = stepRow.first;
      const std::string name =
          std::string(svKeyText(list.sv)) + "_W" + std::to_string(list.window) + "_" + stepRow.second;
      // The quantile arrays with their box plots, which follow the measure too.
      const bool boxPlots = list.sv == SV::QuantileSeparationArray;
      chooseAndCompare(name, list.sv, boxPlots, none, [&] { stepMeasureList(list.window, step); });
    }
}

TEST_F(ChoiceWindows, EveryShownWindowFollowsAChoiceOfDimensionValuesOrMode) {
  for (const ChoiceRow& row : kChoices) chooseAndCompare(row.name, row.sv, row.boxPlots, row.prepare, row.choose);
}

// The lists whose Plot applies a choice of several rows: once applied, Plot is greyed until the
// list changes again, so that a lit Plot always means a choice not yet drawn.
struct PlotListRow {
  const char* name;
  SV sv;
  bool (*chooseAndPlot)();  // answers whether Plot is still enabled
  void (*choose)();         // the same click, Plot left unpressed
};

// A click on the first row of the SV's list.
template <class W>
void clickFirstRow() {
  W& w = form<W>();
  w.List1->setSelected(0, !w.List1->Selected(0));
}

template <class W>
bool plotStaysEnabled() {
  W& w = form<W>();
  clickFirstRow<W>();
  EXPECT_TRUE(w.PlotButton->Enabled()) << "a click enables Plot";
  w.PlotButton->click();
  return w.PlotButton->Enabled();
}

constexpr PlotListRow kPlotLists[] = {
    {"ScatterPlotMatrix_W36", SV::ScatterPlotMatrix, &plotStaysEnabled<Form036>, &clickFirstRow<Form036>},
    {"SunflowerPlotMatrix_W81", SV::SunflowerPlotMatrix, &plotStaysEnabled<Form081>, &clickFirstRow<Form081>},
    {"QuantileMeasureArray_W113", SV::QuantileMeasureArray, &plotStaysEnabled<Form113>, &clickFirstRow<Form113>},
    {"ScatterPlotArray_W134", SV::ScatterPlotArray, &plotStaysEnabled<Form134>, &clickFirstRow<Form134>},
    {"QuantileSeparationArray_W148", SV::QuantileSeparationArray, &plotStaysEnabled<Form148>, &clickFirstRow<Form148>},
    {"Separation_W147", SV::Separation, &plotStaysEnabled<Form147>, &clickFirstRow<Form147>},
    {"SeparationArray_W49", SV::SeparationArray, &plotStaysEnabled<Form049>, &clickFirstRow<Form049>},
    {"DimensionArray_W170", SV::DimensionArray, &plotStaysEnabled<Form170>, &clickFirstRow<Form170>},
};

TEST_F(ChoiceWindows, PlotIsGreyedOnceTheChoiceIsApplied) {
  for (const PlotListRow& row : kPlotLists) {
    SCOPED_TRACE(row.name);
    startAfresh(row.sv);
    ASSERT_EQ(gCurrentSV, row.sv);
    EXPECT_FALSE(row.chooseAndPlot());
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
  }
}

// A user who chose in one of these lists moves on, to a plot SV of another kind and back, with
// the choice applied or left pending. The SV's windows then show and offer what a new start of
// the program on the same cube shows: the applied choice, no row left chosen from before the
// trip, Plot greyed.
TEST_F(ChoiceWindows, AChoiceSeenAfterATripToAnotherSVIsWhatANewStartShows) {
  const std::string cube = gOpenCubeFilePath;
  // The account's first start lays the windows out anew, a later one where they were left: the
  // starts compared are all later ones.
  m001Shutdown();
  ASSERT_TRUE(m001Main(cube));
  for (const PlotListRow& row : kPlotLists)
    for (const bool applied : {true, false}) {
      const std::string name = std::string(row.name) + (applied ? "_Applied" : "_Pending");
      SCOPED_TRACE(name);
      startAfresh(row.sv);
      ASSERT_EQ(gCurrentSV, row.sv);
      if (applied) row.chooseAndPlot();
      else row.choose();
      ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
      startSV(row.sv == SV::SingleSunflowerPlot ? SV::SingleScatterPlot : SV::SingleSunflowerPlot);
      startSV(row.sv);
      const std::map<int, QImage> back = shownWindows();
      m001Shutdown();
      ASSERT_TRUE(m001Main(cube));
      startSV(SV::SelectCube);
      startSV(row.sv);
      expectSameWindows(name, back, shownWindows());
    }
}

}  // namespace
