/*
 * Moves window rectangles between the windows of an SV and the control record, driven by the rows
 * of the SV's layout table. Placing reads gControl and loads the windows that are not open;
 * closing copies the rectangle into gControl and then unloads or hides the window, as the row's
 * close rule says. A close also runs the table's procedures before, between and after the windows,
 * so the order of the rows matters. Writing the control record is left to the caller, except for
 * the selected-record window.
 */
#include "workspaces/ui/sv_layouts.h"

#include <cmath>

#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/forms/form_registry.h"
#include "shell/control_file.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/sv_window_list.h"
#include "workspaces/ui/window_catalogue.h"

namespace {

// A slot value as a window coordinate. The values go to the window as stored; only what no
// window can take (not a number, or beyond any screen, as a damaged control file can hold) is
// brought into a range that the windowing layer handles.
int slotTwips(float value) {
  // A value of 1234.6 gives 1235 and 50000000 gives 1000000, while an infinity gives 0 and not the
  // limit, as it fails the finite test first. Clamping before lround keeps the result inside the
  // range of int.
  constexpr float kLimit = 1000000;  // twips, far beyond any screen
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::lround(std::fmax(-kLimit, std::fmin(kLimit, value))));
}

// Position is stored for each entry, size for SlotFields::All alone; otherwise the slot's old
// width and height stay as they were.
void storeRectangle(const Form& w, int16_t slot, SlotFields fields) {
  gControl.WindowLeft(slot) = static_cast<float>(w.Left());
  gControl.WindowTop(slot) = static_cast<float>(w.Top());
  if (fields == SlotFields::All) {
    gControl.WindowWidth(slot) = static_cast<float>(w.Width());
    gControl.WindowHeight(slot) = static_cast<float>(w.Height());
  }
}

// Used for the notice windows 61 and 12, whose rectangles are not stored.
void unloadIfLoaded(int windowNumber) {
  if (Form* w = FormRegistry::find(windowNumber)) w->Unload();
}

// gUnloadAllowed is 1 only for the one close, whatever way the close ends.
void closeMatrixWindow(Form& w) {
  // The reset sits in a destructor so that an exception thrown by Unload cannot leave the flag at
  // 1.
  struct Reset {
    ~Reset() { gUnloadAllowed = 0; }
  } reset;
  gUnloadAllowed = 1;
  w.Unload();
}

// W35 in the plot SVs: its own close procedure (selected record) stores slot 35, writes the
// control record and closes it; until that procedure is built the same is done here.
void closeSelectedRecord(const SVWindowSlot& entry) {
  // A hidden window is left loaded here, and its slot keeps the earlier rectangle.
  if (!FormRegistry::isVisible(entry.window)) return;
  // True means that the registered procedure ran and has done the storing and closing itself.
  if (runSVProcedure(entry.procedure)) return;
  // The visibility test above is what allows the result of find to be used without a null check.
  Form& w = *FormRegistry::find(entry.window);
  storeRectangle(w, entry.slot, entry.fields);
  writeControlRecord();
  w.Unload();
}

// Applies the close rule of one row. The rectangle is always read before Unload or Hide, while the
// window still has it.
void closeWindowStep(const SVWindowSlot& entry) {
  if (entry.close == CloseRule::SelectedRecord) return closeSelectedRecord(entry);
  Form* w = FormRegistry::find(entry.window);
  if (!w) return;  // not open: its slot keeps the last placement
  const bool visible = w->Visible();
  switch (entry.close) {
    case CloseRule::Store:
      // This rule stores the rectangle of a hidden window too, unlike StoreIfVisible.
      storeRectangle(*w, entry.slot, entry.fields);
      w->Unload();
      break;
    case CloseRule::StoreIfVisible:
      // A window that was loaded but is not showing is unloaded without overwriting the slot, so
      // the last rectangle the user saw is kept.
      if (visible) storeRectangle(*w, entry.slot, entry.fields);
      w->Unload();
      break;
    case CloseRule::MatrixWindow:
      if (visible) storeRectangle(*w, entry.slot, entry.fields);
      // Goes through the helper because this window is to be unloaded with gUnloadAllowed set to
      // 1.
      closeMatrixWindow(*w);
      break;
    case CloseRule::HideIfVisible:
      // The window stays loaded after this rule; if it is hidden already, nothing happens and its
      // slot is unchanged.
      if (visible) {
        storeRectangle(*w, entry.slot, entry.fields);
        w->Hide();
      }
      break;
    case CloseRule::NotStored:
      w->Unload();
      break;
    // Handled by the early return at the top; the case is listed so that the switch names each
    // rule.
    case CloseRule::SelectedRecord:
      break;
  }
}

// CubeDimsBefore and CubeDimsAfter count as well, since an SV that needs dimensions needs an open
// cube first.
bool checksCube(SVChecks checks) { return checks != SVChecks::None; }

}  // namespace

// Works through the rows in table order. Windows that are open already are moved where they stand,
// and their visibility is not touched.
void applySVLayout(const SVLayoutTable& layout) {
  for (const SVWindowSlot& entry : layout.windows) {
    // Rows made for the other free mode setting are passed over before loadWindow, so their
    // windows are not created for nothing.
    if (entry.apply == ApplyRule::NotPlaced || !freeModeVariantChosen(entry.variant, freeMode())) continue;
    Form* w = loadWindow(entry.window);
    if (!w) continue;
    // One property at a time, as the window is moved and then resized.
    if (entry.apply == ApplyRule::CreateCubeCorner) {
      // This rule takes its corner from constants and goes on to the next row, so neither the slot
      // nor the size is used.
      w->setLeft(static_cast<int>(kCreateCubeManagerLeft));
      w->setTop(static_cast<int>(kCreateCubeManagerTop));
      continue;
    }
    // Rows that keep position alone leave the window at the size it has.
    w->setLeft(slotTwips(gControl.WindowLeft(entry.slot)));
    w->setTop(slotTwips(gControl.WindowTop(entry.slot)));
    if (entry.fields == SlotFields::All) {
      w->setWidth(slotTwips(gControl.WindowWidth(entry.slot)));
      w->setHeight(slotTwips(gControl.WindowHeight(entry.slot)));
    }
  }
}

// Mirrors the checks of runSVStart: when the start ended at a notice, the SV's windows hold
// nothing to store. Past these returns, the table's procedures and rows run in a fixed order, and
// the rectangles end up in gControl but not yet in the written record.
void closeSVWindows(const SVLayoutTable& layout) {
  // The refusals: the notice stood in place of the SV, so it is all there is to close.
  if (checksCube(layout.checks) && gNoCubeOpen == 1) return unloadIfLoaded(61);
  // SVs with this check are judged by the dimension count as it is now.
  if (layout.checks == SVChecks::CubeDimsAfter && dimensionCount() <= 0) return unloadIfLoaded(12);
  // Here the notice itself is the evidence, not the count: if the dimensions went to 0 after a
  // successful start, window 12 is not showing and the windows are still stored and closed.
  if (layout.checks == SVChecks::CubeDimsBefore && FormRegistry::isVisible(12))
    return unloadIfLoaded(12);

  // Runs while the SV's windows are still as the user left them.
  runSVProcedure(layout.beforeClose);
  for (const SVWindowSlot& entry : layout.windows) {
    closeWindowStep(entry);
    // A row's procedure runs after its window has been dealt with, even when the window was not
    // open. SelectedRecord rows are excluded because closeSelectedRecord runs the procedure
    // itself, and it would otherwise run twice.
    if (entry.close != CloseRule::SelectedRecord && entry.procedure != SVProc::None)
      runSVProcedure(entry.procedure);
  }
  runSVProcedure(layout.afterClose);
  // A notice left from a start refused under other conditions never outlives its SV.
  unloadIfLoaded(61);
  unloadIfLoaded(12);
}

namespace {
// The lookup is used without a null check, so an SV passed here must have a layout table.
void applyLayoutOf(SV sv) { applySVLayout(*findSVLayoutTable(sv)); }
void closeOf(SV sv) { closeSVWindows(*findSVLayoutTable(sv)); }
}  // namespace

// runSVStart and Dock call applySVLayout with a table of their own finding; these wrappers lead to
// the same code for a fixed SV.
void m003ApplyLayoutCreateCubeSV() { applyLayoutOf(SV::CreateCube); }
void m003ApplyLayoutSelectCubeSV() { applyLayoutOf(SV::SelectCube); }
void m003ApplyLayoutFunctionsSV() { applyLayoutOf(SV::Functions); }
void m003ApplyLayoutSubsetsSV() { applyLayoutOf(SV::Subsets); }
void m003ApplyLayoutSubsetArraySV() { applyLayoutOf(SV::SubsetArray); }
void m003ApplyLayoutSingleScatterPlotSV() { applyLayoutOf(SV::SingleScatterPlot); }
void m003ApplyLayoutDoubleScatterPlotSV() { applyLayoutOf(SV::DoubleScatterPlot); }
void m003ApplyLayoutScatterPlotArraySV() { applyLayoutOf(SV::ScatterPlotArray); }
void m003ApplyLayoutScatterPlotMatrixSV() { applyLayoutOf(SV::ScatterPlotMatrix); }
void m003ApplyLayoutSeparationSV() { applyLayoutOf(SV::Separation); }
void m003ApplyLayoutPartitionDimensionsSV() { applyLayoutOf(SV::PartitionDimensions); }
void m003ApplyLayoutPartitionMeasuresSV() { applyLayoutOf(SV::PartitionMeasures); }
void m003ApplyLayoutBrushingSV() { applyLayoutOf(SV::Brushing); }
void m003ApplyLayoutMagnificationSV() { applyLayoutOf(SV::Magnification); }
void m003ApplyLayoutDimensionArraySV() { applyLayoutOf(SV::DimensionArray); }
void m003ApplyLayoutSeparationArraySV() { applyLayoutOf(SV::SeparationArray); }
void m003ApplyLayoutZSpaceExplorationSV() { applyLayoutOf(SV::ZSpaceExploration); }
void m003ApplyLayoutZSpaceSliceArraySV() { applyLayoutOf(SV::ZSpaceSliceArray); }
void m003ApplyLayoutSingleSunflowerPlotSV() { applyLayoutOf(SV::SingleSunflowerPlot); }
void m003ApplyLayoutDoubleSunflowerPlotSV() { applyLayoutOf(SV::DoubleSunflowerPlot); }
void m003ApplyLayoutSunflowerPlotMatrixSV() { applyLayoutOf(SV::SunflowerPlotMatrix); }
void m003ApplyLayoutSingleQuantilePlotSV() { applyLayoutOf(SV::SingleQuantilePlot); }
void m003ApplyLayoutQuantileSeparationArraySV() { applyLayoutOf(SV::QuantileSeparationArray); }
void m003ApplyLayoutQuantileMeasureArraySV() { applyLayoutOf(SV::QuantileMeasureArray); }
void m003ApplyLayoutQuantileScatterPlotSV() { applyLayoutOf(SV::QuantileScatterPlot); }
void m003ApplyLayoutScatterScatterPlotSV() { applyLayoutOf(SV::ScatterScatterPlot); }

// The dispatch table in sv_lifecycle.cpp builds these names from the SV key, so each must match
// its enumerator letter for letter: SV::Brushing needs m003CloseBrushingSV.
void m003CloseCreateCubeSV() { closeOf(SV::CreateCube); }
void m003CloseSelectCubeSV() { closeOf(SV::SelectCube); }
void m003CloseFunctionsSV() { closeOf(SV::Functions); }
void m003CloseSubsetsSV() { closeOf(SV::Subsets); }
void m003CloseSubsetArraySV() { closeOf(SV::SubsetArray); }
void m003CloseSingleScatterPlotSV() { closeOf(SV::SingleScatterPlot); }
void m003CloseDoubleScatterPlotSV() { closeOf(SV::DoubleScatterPlot); }
void m003CloseScatterPlotArraySV() { closeOf(SV::ScatterPlotArray); }
void m003CloseScatterPlotMatrixSV() { closeOf(SV::ScatterPlotMatrix); }
void m003CloseSeparationSV() { closeOf(SV::Separation); }
void m003ClosePartitionDimensionsSV() { closeOf(SV::PartitionDimensions); }
void m003ClosePartitionMeasuresSV() { closeOf(SV::PartitionMeasures); }
void m003CloseBrushingSV() { closeOf(SV::Brushing); }
void m003CloseMagnificationSV() { closeOf(SV::Magnification); }
void m003CloseDimensionArraySV() { closeOf(SV::DimensionArray); }
void m003CloseSeparationArraySV() { closeOf(SV::SeparationArray); }
void m003CloseZSpaceExplorationSV() { closeOf(SV::ZSpaceExploration); }
void m003CloseZSpaceSliceArraySV() { closeOf(SV::ZSpaceSliceArray); }
void m003CloseSingleSunflowerPlotSV() { closeOf(SV::SingleSunflowerPlot); }
void m003CloseDoubleSunflowerPlotSV() { closeOf(SV::DoubleSunflowerPlot); }
void m003CloseSunflowerPlotMatrixSV() { closeOf(SV::SunflowerPlotMatrix); }
void m003CloseSingleQuantilePlotSV() { closeOf(SV::SingleQuantilePlot); }
void m003CloseQuantileSeparationArraySV() { closeOf(SV::QuantileSeparationArray); }
void m003CloseQuantileMeasureArraySV() { closeOf(SV::QuantileMeasureArray); }
void m003CloseQuantileScatterPlotSV() { closeOf(SV::QuantileScatterPlot); }
void m003CloseScatterScatterPlotSV() { closeOf(SV::ScatterScatterPlot); }
