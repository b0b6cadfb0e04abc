/*
 * Carries out the brushing steps that touch several windows at once: creating or updating a brush
 * subset from the drawn box, picking one from the W60 list, and filling the measure windows. Each
 * step changes the cube's subsets or measure choices first, then refills the lists, and redraws
 * the W90 plot towards the end. The box bounds, the list row and the mode are passed in globals,
 * so the order of calls within a step matters.
 */
#include "brushing/ui/brush_subset_steps.h"

#include <algorithm>

#include "brushing/brush_box.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form098_base_measure.h"
#include "brushing/ui/form124_brushing_svm.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/cell/plot_drawing_steps.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/window_parts.h"
#include "subsets/brush_subsets.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "workspaces/sv_procedures.h"

namespace {
void refillSubsetWindowsAfterPick() {
  // Windows that are not loaded are passed over.
  if (FormRegistry::isLoaded(159)) runSVProcedure(SVProc::m031InitForm159);
  if (FormRegistry::isLoaded(158)) runSVProcedure(SVProc::m031InitForm158);
}

// W60's row of a subset as its list was last built, or -1 where the list has none: the row is
// taken from the list, never counted apart from it, and from the W60 loaded now (a window the
// handler held may have been made again meanwhile).
int form060RowOf(int16_t subset) {
  // The smaller of the two counts is used because the subset count and the list's rows can differ
  // until the list is refilled. Rows are counted from 1 here and from 0 in the list, hence r - 1.
  const int rows = std::min<int>(gRegionSubsetCount, form<Form060>().List1->ListCount());
  for (int r = 1; r <= rows && gBrushListSubsets.inRange(r); ++r)
    if (gBrushListSubsets(r) == subset) return r - 1;
  return -1;
}

void afterBrushApply() {
  m018InitForm090();
  setForm090Status("");
  m018DisableForm090Apply();
}
}  // namespace

bool measureHasLogScale(int16_t measure) {
  return gCube.MeasureScaleSpecs.inRange(measure) && gCube.MeasureScaleSpecs(measure) != "0";
}

void m018SetBrushSubsetMode() {
  // The mode depends on gRegionSubsetCount, so the subsets are counted afresh first.
  m018CountRegionSubsets();
  gBrushBoxMode = gRegionSubsetCount == 0 ? 1 : 0;
  gBrushDragArmed = 0;
}

void m018CreateBrushSubset() {
  m018DisableForm090Apply();
  Form060& w60 = form<Form060>();
  // The refusal is asked for before anything is computed or stored, so a refused creation adds no
  // subset and leaves the box shown.
  const std::string refusal = brushSubsetCreationRefusal();
  if (!refusal.empty()) {
    showWarning(*w60.MessageBar, refusal);
    return;
  }
  // The bounds handed to m018StoreNewBrushSubset are read from globals, so the box has to be
  // computed before that call.
  m018ComputeBrushBox();
  // The box is drawn over W90's plot, whose measures the choice names.
  const PlotMeasures plotted = chooseBaseFixedPlotMeasures();
  const int16_t n = m018StoreNewBrushSubset(plotted.x, gBrushXLow, gBrushXHigh, plotted.y,
                                            gBrushYLow, gBrushYHigh);
  m018HideBrushBox();
  if (FormRegistry::isLoaded(159)) runSVProcedure(SVProc::m031InitForm159);
  // The new subset changes the count, and with it the mode; both are brought up to date before W60
  // is filled again.
  m018CountRegionSubsets();
  gBrushBoxMode = gRegionSubsetCount == 0 ? 1 : 0;
  m018InitForm060();
  Form060& shown = form<Form060>();
  {
    // Selecting the row from code must not be taken for a user's click on the list.
    SuppressEvents quiet;
    shown.List1->setListIndex(form060RowOf(n));
  }
  showNotice(*shown.MessageBar, " Brush Subset " + brushSubsetLabel(n) + " has been created");
  afterBrushApply();
}

void m018UpdateBrushSubset() {
  m018DisableForm090Apply();
  Form060& w60 = form<Form060>();
  const int16_t n = brushSubset();
  // The chosen number may lie outside the table or belong to a subset of another kind, whose
  // bounds must not be overwritten.
  if (!gCube.Subsets.inRange(n) || !isBrushSubsetRecord(gCube.Subsets(n))) {
    showWarning(*w60.MessageBar, " Select a Brush Subset . . .");
    return;
  }
  m018ComputeBrushBox();
  const PlotMeasures plotted = chooseBaseFixedPlotMeasures();
  m018StoreBrushSubsetBounds(n, plotted.x, gBrushXLow, gBrushXHigh, plotted.y, gBrushYLow,
                             gBrushYHigh);
  m018HideBrushBox();
  m018InitForm060();
  Form060& shown = form<Form060>();
  shown.CreateButton->setEnabled(true);
  shown.UpdateButton->setEnabled(false);
  showNotice(*shown.MessageBar,
             " Brush Subset B-" + vbFormat(gCube.Subsets(n).Id, "###0") + " has been updated");
  afterBrushApply();
}

void m018ClickForm060List() {
  gCurrentProcName = "m018ClickForm060List";
  const int16_t n = gBrushListSubsets.at(gBrushListRow);
  // This is a copy, so the box shown at the end does not depend on what the steps in between do to
  // the subset table.
  const SubsetRecord subset = gCube.Subsets.at(n);
  MeasureChoiceBlock choices = measureChoices();
  // The base measure lies along X when BaseVertical is 0 and along Y otherwise. With BaseVertical
  // 1, a region with X measure 3 and Y measure 5 gives fixed measure 3 and base measure 5.
  if (choices.BaseVertical == 0) {
    choices.BaseMeasure = subset.RegionXMeasure;
    choices.FixedMeasure = subset.RegionYMeasure;
  } else {
    choices.FixedMeasure = subset.RegionXMeasure;
    choices.BaseMeasure = subset.RegionYMeasure;
  }
  // The choices have to be in place before W98, W99 and W90 are filled below.
  changeMeasureChoices(choices);
  storeMeasureChoices();
  setSelectedSubset(n);
  // Clicking the current brush subset again skips the list refill, but still restores its measures
  // and its box.
  if (n != brushSubset()) {
    setBrushSubset(n);
    refillSubsetWindowsAfterPick();
    m018InitForm060();
    SuppressEvents quiet;
    form<Form060>().List1->setListIndex(form060RowOf(n));
  }
  m018InitForm098();
  m018InitForm099();
  m018InitForm090();
  // The box comes last, over the plot that m018InitForm090 has just redrawn.
  m018ShowBrushBox(subset);
}

void m018InitForm124() {
  gCurrentProcName = "m018InitForm124";
  Form124& w = form<Form124>();
  m001StyleButton6(*w.HelpButton);
  m001StyleButton5(*w.BrushButton);
  m001StyleButton5(*w.DisplayButton);
  // Notice and flag are cleared first, so a change from a logarithmic to a linear measure removes
  // both.
  w.LogLabel->setVisible(false);
  gBrushLogScale = 0;
  if (measureHasLogScale(measureChoices().BaseMeasure) || measureHasLogScale(measureChoices().FixedMeasure)) {
    gBrushLogScale = 1;
    w.LogLabel->setVisible(true);
    // A box dragged before the change would be mapped linearly: Apply stays off.
    m018DisableForm090Apply();
  }
}

void m018InitForm098() {
  gCurrentProcName = "m018InitForm098";
  form<Form098>().fill();
}

void m018InitForm099() {
  gCurrentProcName = "m018InitForm099";
  form<Form099>().fill();
}

void unlockBrushingMeasureLists() {
  for (MeasureRoleWindow* w : {static_cast<MeasureRoleWindow*>(FormRegistry::findType<Form098>()),
                               static_cast<MeasureRoleWindow*>(FormRegistry::findType<Form099>())})
    if (w) w->List1->setEnabled(measureCount() != 1);
}

void m018UnlockBrushingLists() {
  unlockBrushingMeasureLists();
  runSVProcedure(SVProc::m031UnlockForm159List);
}
