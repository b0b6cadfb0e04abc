/*
 * Connects the scatter windows to the rest of the program by filling its registries: the window
 * catalogue, the SV procedures called by name, the redraw routines and the marker hiders. Other
 * modules can then reach these windows through a number, an SVProc or an SV value. The registered
 * lambdas do their work only when called, so the state they read, such as the selected record or a
 * loaded window, is that of the call and not of the installation.
 */
#include "plots/scatter/ui/scatter_windows.h"

#include <array>

#include "cube/cube_state.h"
#include "cube/ui/form035_selected_record.h"
#include "cube/ui/measure_role_window.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/scatter_jitter.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form023_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/form025_double_scatter_plot.h"
#include "plots/scatter/ui/form026_base_measure.h"
#include "plots/scatter/ui/form027_fixed_measure.h"
#include "plots/scatter/ui/form028_running_measure.h"
#include "plots/scatter/ui/form029_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/form030_left_measures.h"
#include "plots/scatter/ui/form034_right_measures.h"
#include "plots/scatter/ui/form070_sv_manager.h"
#include "plots/scatter/ui/form071_sv_manager.h"
#include "plots/scatter/ui/form122_base_measure.h"
#include "plots/scatter/ui/form123_fixed_measure.h"
#include "plots/scatter/ui/form192_running_measure.h"
#include "plots/scatter/ui/measure_list_redraws.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

std::span<const WindowCatalogueRow> scatterWindowRows() {
  // The array is static because the returned span only points into it and has to stay valid after
  // the return.
  static constexpr std::array kRows = {
      WindowCatalogueRow{21, &loadWindowForm<Form021>},
      WindowCatalogueRow{22, &loadWindowForm<Form022>},
      WindowCatalogueRow{23, &loadWindowForm<Form023>},
      WindowCatalogueRow{24, &loadWindowForm<Form024>},
      WindowCatalogueRow{25, &loadWindowForm<Form025>},
      WindowCatalogueRow{26, &loadWindowForm<Form026>},
      WindowCatalogueRow{27, &loadWindowForm<Form027>},
      WindowCatalogueRow{28, &loadWindowForm<Form028>},
      WindowCatalogueRow{29, &loadWindowForm<Form029>},
      WindowCatalogueRow{30, &loadWindowForm<Form030>},
      WindowCatalogueRow{34, &loadWindowForm<Form034>},
      WindowCatalogueRow{70, &loadWindowForm<Form070>},
      WindowCatalogueRow{71, &loadWindowForm<Form071>},
      WindowCatalogueRow{122, &loadWindowForm<Form122>},
      WindowCatalogueRow{123, &loadWindowForm<Form123>},
      WindowCatalogueRow{192, &loadWindowForm<Form192>},
  };
  return kRows;
}

void installScatterWindows() {
  // Each row pairs a window number with the function that loads the form; a new window of this
  // folder needs its row in that array to be added here.
  addWindows(scatterWindowRows());
  // The plot arrays reach the jitter routine through this pointer, so they need not depend on this
  // folder.
  gPlotJitterProcedure = &m008JitterData;
  installForm024();
  registerMarkerHider(SV::SingleScatterPlot, [] {
    // The window is looked up at each call and may not be loaded, in which case there are no
    // markers to hide.
    if (Form024* w = FormRegistry::findType<Form024>()) {
      w->Marker->setVisible(false);
      w->InnerMarker->setVisible(false);
    }
  });
  installSVProcedure(SVProc::m008InitForm021, [] { m008InitForm021(); });
  installSVProcedure(SVProc::m008InitForm022, [] { m008InitForm022(); });
  installSVProcedure(SVProc::m008InitForm024, [] { m008InitForm024(); });
  // The three follow-ups are passed by position: the redraw after a measure choice, the refill of
  // the flag lists and the redraw after a flag change.
  installMeasureListFollowUps(
      {&redrawAfterScatterMeasureChoice, &refillScatterFlagLists, &redrawScatterPlotAfterFlagChange});
  // The measure lists and the virtual scatter plot matrices of the two-measure SVs.
  installSVProcedure(SVProc::m008InitForm023, [] { m008InitForm023(); });
  installSVProcedure(SVProc::m010InitForm029, [] { m010InitForm029(); });
  installSVProcedure(SVProc::m008InitForm122, [] { m008InitForm122(); });
  installSVProcedure(SVProc::m008InitForm123, [] { m008InitForm123(); });
  installSVProcedure(SVProc::m010InitForm026, [] { m010InitForm026(); });
  installSVProcedure(SVProc::m010InitForm027, [] { m010InitForm027(); });
  installSVProcedure(SVProc::m010InitForm028, [] { m010InitForm028(); });
  installSVProcedure(SVProc::m041InitForm192, [] { m041InitForm192(); });
  installSVProcedure(SVProc::m017InitForm070, [] { m017InitForm070(); });
  installSVProcedure(SVProc::m008HideForm035, [] { m008HideForm035(); });
  // The Subsets SV opens W35 on the record last chosen (record 1 of a cube just made current).
  installSVProcedure(SVProc::m008InitForm035, [] {
    // A number beyond the current cube is not passed on: with record 500 chosen and only 200
    // records now, W35 is opened with 0.
    m008InitForm035(gSelectedRecordNo <= recordCount() ? gSelectedRecordNo : 0);
  });
  // The redraw of this SV is the same filler that is installed under its SVProc name above, so
  // both routes give the same picture.
  registerSVRedraw(SV::SingleScatterPlot, [] { m008InitForm024(); });
  // The Double Scatter Plot SV.
  installForm025();
  registerMarkerHider(SV::DoubleScatterPlot, [] {
    if (Form025* w = FormRegistry::findType<Form025>()) {
      w->Marker->setVisible(false);
      w->InnerMarker->setVisible(false);
    }
  });
  installSVProcedure(SVProc::m010InitForm025, [] { m010InitForm025(); });
  // A separate entry from m008HideForm035 above, with its own routine behind it; callers of either
  // name need both installed.
  installSVProcedure(SVProc::m010HideForm035, [] { m010HideForm035(); });
  installSVProcedure(SVProc::m010InitForm030, [] { m010InitForm030(); });
  installSVProcedure(SVProc::m010InitForm034, [] { m010InitForm034(); });
  installSVProcedure(SVProc::m017InitForm071, [] { m017InitForm071(); });
  registerSVRedraw(SV::DoubleScatterPlot, [] { m010InitForm025(); });
}
