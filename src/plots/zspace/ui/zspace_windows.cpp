/*
 * Prepares the data behind the Z-space windows and connects those windows to the rest of the
 * program. The preparation runs from the record list through the slice settings to the Z intervals
 * and the slice texts, with gZIntervalsStale deciding whether the intervals are cut again.
 * installZSpaceWindows() registers the window loaders, the fill procedures, the redraws and the
 * steps for a new active subset, so that code elsewhere reaches these windows by SV or procedure
 * id. Two helpers fill the W126 dialog and the slice lists.
 */
#include "plots/zspace/ui/zspace_windows.h"

#include <algorithm>
#include <array>

#include "cube/cube_state.h"
#include "cube/ui/form035_selected_record.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/shape_controls.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "plots/zspace/ui/form087_zspace_exploration_sv.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form114_xy_plane.h"
#include "plots/zspace/ui/form117_z_space.h"
#include "plots/zspace/ui/form118_select_slice.h"
#include "plots/zspace/ui/form168_zspace_slice_array_sv.h"
#include "plots/zspace/ui/form173_z_space.h"
#include "plots/zspace/ui/form175_intervals.h"
#include "plots/zspace/ui/form176_select_interval.h"
#include "plots/zspace/ui/form177_z_measure.h"
#include "plots/zspace/ui/form184_three_d_display.h"
#include "plots/zspace/ui/zspace_manager_panel.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/start_values.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/form051_processing.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/subset_choices.h"
#include "subsets/ui/form126_confirm_create.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

void m024BuildSameCountZIntervals() {
  gCurrentProcName = "m024BuildSameCountZIntervals";
  // The cutting itself is done by m024LockedBuildSameCountZIntervals(), which
  // installZSpaceWindows() registers for this operation. The Z range is set afterwards, from the
  // finished cut.
  m001ShowProcessing(opBuildSameCountZIntervals);
  m024SetSameCountZRange();
}

void m024BuildZIntervals() {
  gCurrentProcName = "m024BuildZIntervals";
  // Repeated calls are cheap: the table is rebuilt only after someone has set the flag to 1. Code
  // that changes the slice mode, the slice count, the Z measure or the subset must set it first.
  if (gZIntervalsStale != 1) return;
  gZIntervalsStale = 0;
  // Mode 0 cuts intervals of equal width and mode 1 cuts them to equal counts.
  if (zSliceModeInUse() == 0) m024BuildEqualWidthZIntervals();
  else if (zSliceModeInUse() == 1) m024BuildSameCountZIntervals();
}

void m024PrepareZSpace() {
  gCurrentProcName = "m024PrepareZSpace";
  // The order matters: the records of the active subset come first, then the slice settings, then
  // the intervals cut with both, and last the slice intervals made from them.
  m013BuildRecordNoArray(activeSubset());
  // Forces a new cut even if the table was built before, since the record list has just been
  // replaced.
  gZIntervalsStale = 1;
  m036GetSliceArrayData();
  m024BuildZIntervals();
  m036BuildSliceIntervals();
}

void m024InitForm126() {
  Form126& w = form<Form126>();
  m001StyleButton1(*w.CreateButton);
  m001StyleButton1(*w.NoCreateButton);
  // The bar's text and colours depend on the SV that asks for the subset. Under an SV other than
  // these two the bar keeps what it had.
  if (gCurrentSV == SV::ZSpaceSliceArray) {
    w.StatusBar->setCaption(" Create Z-Slice Subset . . .");
    w.StatusBar->setForeColor(0);
    w.StatusBar->setBackColor(gZSliceColour);
  } else if (gCurrentSV == SV::SingleQuantilePlot) {
    w.StatusBar->setCaption(" Create Range Subset . . .");
    w.StatusBar->setForeColor(0xFFFFFF);
    w.StatusBar->setBackColor(0);
  }
}

// Fills the list and sizes its columns in one pass over the rows. An empty `rows` leaves an empty
// list whose columns still fit their headers.
void fillZSliceList(ListGrid& list, const std::vector<ZSliceListRow>& rows, const std::string& widestNumber) {
  list.setColumns(3);
  list.setEnabled(true);
  // The widths start from the bold header text and only grow. With a header of 700 the column
  // starts at 820; a row text of 900 raises it to 1020, and a shorter one changes nothing.
  int w1 = list.TextWidth("Z Interval", true) + 120;
  int w2 = list.TextWidth("Count", true) + 120;
  // The number column is sized from `widestNumber` alone, so the caller has to pass a text at
  // least as wide as the widest number in the rows.
  const int w0 = list.TextWidth(widestNumber) + 60;
  list.Clear();
  for (const ZSliceListRow& r : rows) {
    w1 = std::max(w1, list.TextWidth(r.interval) + 120);
    w2 = std::max(w2, list.TextWidth(r.count) + 120);
    // Tabs separate the three columns, so the texts themselves must not contain one.
    list.AddItem(r.number + "\t" + r.interval + "\t" + r.count);
  }
  list.setColumnHeaders(true);
  list.setColWidth(0, w0);
  list.setColHeaderText(0, "");
  list.setColWidth(1, w1);
  list.setColHeaderText(1, "Z Interval");
  list.setColWidth(2, w2);
  list.setColHeaderText(2, "Count");
}

std::span<const WindowCatalogueRow> zspaceWindowRows() {
  // Static storage is required here: the returned span only points at the rows, and a local array
  // would be gone on return.
  static constexpr std::array kRows = {
      WindowCatalogueRow{64, &loadWindowForm<Form064>},
      WindowCatalogueRow{87, &loadWindowForm<Form087>},
      WindowCatalogueRow{112, &loadWindowForm<Form112>},
      WindowCatalogueRow{114, &loadWindowForm<Form114>},
      WindowCatalogueRow{117, &loadWindowForm<Form117>},
      WindowCatalogueRow{118, &loadWindowForm<Form118>},
      WindowCatalogueRow{168, &loadWindowForm<Form168>},
      WindowCatalogueRow{173, &loadWindowForm<Form173>},
      WindowCatalogueRow{175, &loadWindowForm<Form175>},
      WindowCatalogueRow{176, &loadWindowForm<Form176>},
      WindowCatalogueRow{177, &loadWindowForm<Form177>},
      WindowCatalogueRow{178, &loadWindowForm<Form178>},
      WindowCatalogueRow{179, &loadWindowForm<Form179>},
      WindowCatalogueRow{184, &loadWindowForm<Form184>},
  };
  return kRows;
}

void installZSpaceWindows() {
  addWindows(zspaceWindowRows());
  installForm114();
  installForm112();
  installForm064();
  // The procedures are registered under ids, so that the SV code can call them without including
  // these window headers.
  installSVProcedure(SVProc::m024SetZMeasures, [] { m024StoreZMeasures(); });
  installSVProcedure(SVProc::m024InitForm087, [] { m024InitForm087(); });
  installSVProcedure(SVProc::m024InitForm177, [] { m024InitForm177(); });
  installSVProcedure(SVProc::m024InitForm178, [] { m024InitForm178(); });
  installSVProcedure(SVProc::m024InitForm179, [] { m024InitForm179(); });
  installSVProcedure(SVProc::m024InitForm117, [] { m024InitForm117(); });
  installSVProcedure(SVProc::m024InitForm118, [] { m024InitForm118(); });
  installSVProcedure(SVProc::m024InitForm126, [] { m024InitForm126(); });
  installSVProcedure(SVProc::m036InitForm168, [] { m036InitForm168(); });
  installSVProcedure(SVProc::m036InitForm175, [] { m036InitForm175(); });
  installSVProcedure(SVProc::m036InitForm176, [] { m036InitForm176(); });
  installSVProcedure(SVProc::m036InitForm173, [] { m036InitForm173(); });
  installSVProcedure(SVProc::m036InitForm064, [] { m036InitForm064(); });
  registerMarkerHider(SV::ZSpaceSliceArray, [] {
    // The lookup gives null when the window is not loaded, and there is then no marker to hide.
    // The hider for the exploration SV works in the same way.
    if (Form064* w = FormRegistry::findType<Form064>()) w->RedFrameBox->setVisible(false);
  });
  // Supplies the work for the operation that m024BuildSameCountZIntervals() starts.
  registerProcessingProcedure(opBuildSameCountZIntervals, [] { m024LockedBuildSameCountZIntervals(); });
  registerMarkerHider(SV::ZSpaceExploration, [] {
    if (Form114* w = FormRegistry::findType<Form114>()) {
      w->Marker->setVisible(false);
      w->InnerMarker->setVisible(false);
    }
  });
  installSVProcedure(SVProc::m024InitForm114, [] { m024InitForm114(); });
  installSVProcedure(SVProc::m024InitForm112, [] { m024InitForm112(); });
  installSVProcedure(SVProc::m024Disable3DButtons, [] { m024Disable3DButtons(); });
  installSVProcedure(SVProc::m024PrepareZSpace, [] { m024PrepareZSpace(); });
  registerSVRedraw(SV::ZSpaceExploration, [] {
    m024InitForm087();
    m024InitForm114();
    // Set before W112 is filled, so that the fill draws the plot anew and does not reuse the
    // earlier one.
    gThreeDPlotStale = 1;
    m024InitForm112();
  });
  registerSVRedraw(SV::ZSpaceSliceArray, [] {
    m036InitForm064();
    gThreeDPlotStale = 1;
    m024InitForm112();
  });
  // The Z intervals are cut from the active subset's records: a new one starts the SV again in
  // place, as a new Z measure does. The window the user chose it in stays in front.
  registerActiveSubsetStep(SV::ZSpaceExploration, [] {
    zSpaceRestartInPlace(false);
    // Runs after the restart, which shows the SV's own windows; in the other order these could end
    // up in front of the subset windows.
    runSVProcedure(SVProc::m031ShowSubsetWindowsAfterSVStart);
  });
  registerActiveSubsetStep(SV::ZSpaceSliceArray, [] {
    // `true` selects the slice array SV; the exploration step above passes `false`.
    zSpaceRestartInPlace(true);
    runSVProcedure(SVProc::m031ShowSubsetWindowsAfterSVStart);
  });
}
