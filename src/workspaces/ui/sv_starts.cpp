/*
 * Starts an SV from its start table: checks for a cube and dimensions, places the windows, makes
 * the SV current and then runs the table's steps, which show windows and call registered
 * procedures. A failed check shows a notice in place of the SV and ends the start. Dock uses the
 * same step runner for its own tables. The steps share gControl's hidden flags and
 * gArrayWindowStarting with the windows they bring up.
 */
#include "workspaces/ui/sv_starts.h"

#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/forms/form_registry.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/ui/frame_calls.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/sv_layouts.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/sv_window_list.h"
#include "workspaces/ui/window_catalogue.h"

namespace {

// Notices appear at a fixed position, not at a stored one.
void showNotice(int windowNumber) {
  Form* notice = loadWindow(windowNumber);
  if (!notice) return;
  notice->setLeft(kNoticeLeft);
  notice->setTop(kNoticeTop);
  notice->Show();
}

// Key and display text are set together so that they name the same SV.
void setCurrentSVOfStart(const SVStartTable& start) {
  setCurrentSV(start.sv);
  gCurrentSVText = std::string(start.svText);
}

}  // namespace

// Runs steps strictly in table order. Free mode is read again for each step, so a Call that
// changes it affects which of the later steps are chosen.
void runSVSteps(std::span<const SVStep> steps) {
  for (const SVStep& step : steps) {
    if (!freeModeVariantChosen(step.variant, freeMode())) continue;
    switch (step.kind) {
      case SVStepKind::Call:
        runSVProcedure(step.procedure);
        break;
      case SVStepKind::Show:
        if (Form* w = loadWindow(step.window)) w->Show();
        break;
      case SVStepKind::ShowUnlessHidden:
        // The flag is looked up by window number, and a window marked hidden is not even loaded.
        if (gControl.WindowHidden(step.window) == 0)
          if (Form* w = loadWindow(step.window)) w->Show();
        break;
      case SVStepKind::Front:
        // Uses find and not loadWindow, so a window that is not open is not created just to be
        // raised.
        if (Form* w = FormRegistry::find(step.window)) w->ZOrder(0);
        break;
      case SVStepKind::ArrayStarting:
        // Stays 1 over the following steps until an ArrayStarted step, so a table needs the two as
        // a pair around the array window's Show.
        gArrayWindowStarting = 1;
        break;
      case SVStepKind::ArrayStarted:
        gArrayWindowStarting = 0;
        break;
    }
  }
}

void runSVStart(const SVStartTable& start) {
  gCurrentProcName = std::string(start.procedureName);
  if (start.checks != SVChecks::None && gNoCubeOpen != 0) return showNotice(61);
  // With a cube open but 0 dimensions, this returns before any window is placed; CubeDimsAfter
  // makes the same test once the layout is applied.
  if (start.checks == SVChecks::CubeDimsBefore && dimensionCount() <= 0) return showNotice(12);

  // Set early, key and text hold even if the dimension check below refuses the SV.
  if (start.keyBeforeLayout) setCurrentSVOfStart(start);
  // gKeepSVLayout is good for one start: it skips the placing here and is then cleared, so the
  // start after it places windows again.
  if (gKeepSVLayout == 0) applySVLayout(*findSVLayoutTable(start.sv));
  gKeepSVLayout = 0;
  if (start.checks == SVChecks::CubeDimsAfter && dimensionCount() <= 0) return showNotice(12);

  runSVProcedure(start.beforeKey);
  // Also repeats the setting for a key set early, so the key stands whatever beforeKey did.
  setCurrentSVOfStart(start);
  // Takes no SV as argument, so it must follow the setting of the key.
  if (start.writesLastSV) storeCurrentSVAsLastOfCube();
  runSVSteps(start.steps);
}

namespace {
// Each SV passed here must have a start table, as the result is used unchecked.
void startOf(SV sv) { runSVStart(*findSVStartTable(sv)); }
}  // namespace

// The dispatch table forms these names from the SV key, so they must match the enumerators.
void m003StartCreateCubeSV() { startOf(SV::CreateCube); }
void m003StartSelectCubeSV() { startOf(SV::SelectCube); }
void m003StartFunctionsSV() { startOf(SV::Functions); }
void m003StartSubsetsSV() { startOf(SV::Subsets); }
void m003StartSubsetArraySV() { startOf(SV::SubsetArray); }
void m003StartSingleScatterPlotSV() { startOf(SV::SingleScatterPlot); }
void m003StartDoubleScatterPlotSV() { startOf(SV::DoubleScatterPlot); }
void m003StartScatterPlotArraySV() { startOf(SV::ScatterPlotArray); }
void m003StartScatterPlotMatrixSV() { startOf(SV::ScatterPlotMatrix); }
void m003StartSeparationSV() { startOf(SV::Separation); }
void m003StartPartitionDimensionsSV() { startOf(SV::PartitionDimensions); }
void m003StartPartitionMeasuresSV() { startOf(SV::PartitionMeasures); }
void m003StartBrushingSV() { startOf(SV::Brushing); }
void m003StartMagnificationSV() { startOf(SV::Magnification); }
void m003StartDimensionArraySV() { startOf(SV::DimensionArray); }
void m003StartSeparationArraySV() { startOf(SV::SeparationArray); }
void m003StartZSpaceExplorationSV() { startOf(SV::ZSpaceExploration); }
void m003StartZSpaceSliceArraySV() { startOf(SV::ZSpaceSliceArray); }
void m003StartSingleSunflowerPlotSV() { startOf(SV::SingleSunflowerPlot); }
void m003StartDoubleSunflowerPlotSV() { startOf(SV::DoubleSunflowerPlot); }
void m003StartSunflowerPlotMatrixSV() { startOf(SV::SunflowerPlotMatrix); }
void m003StartSingleQuantilePlotSV() { startOf(SV::SingleQuantilePlot); }
void m003StartQuantileSeparationArraySV() { startOf(SV::QuantileSeparationArray); }
void m003StartQuantileMeasureArraySV() { startOf(SV::QuantileMeasureArray); }
void m003StartQuantileScatterPlotSV() { startOf(SV::QuantileScatterPlot); }
void m003StartScatterScatterPlotSV() { startOf(SV::ScatterScatterPlot); }
