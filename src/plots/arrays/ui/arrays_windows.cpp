/*
 * Joins the windows of the Separation, Dimension and Subset Array SVs to the program by filling
 * its registries with loaders and callbacks. arraysWindowRows() pairs window numbers with loaders;
 * installArraysWindows() adds those rows and then registers, SV by SV, the fill procedures, the
 * redraw, the marker hider and, where the SV has one, the active subset step. The registered
 * lambdas do their work later, when they are called. Fill procedures may load their window, while
 * the clearing and hiding callbacks look it up and do nothing when it is absent.
 */
#include "plots/arrays/ui/arrays_windows.h"

#include <array>

#include "cube/ui/form035_selected_record.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/shape_controls.h"
#include "plots/arrays/separation_array.h"
#include "plots/arrays/ui/form015_separation_array_sv.h"
#include "plots/arrays/ui/form042_dimensions.h"
#include "plots/arrays/ui/form049_values.h"
#include "plots/arrays/ui/form125_base_measure.h"
#include "plots/arrays/ui/form162_separation_array.h"
#include "plots/arrays/ui/form167_dimension_array_sv.h"
#include "plots/arrays/ui/form170_dimensions.h"
#include "plots/arrays/ui/form171_dimension_array.h"
#include "plots/arrays/ui/form187_subset_array_sv.h"
#include "plots/arrays/ui/form189_select_subsets.h"
#include "plots/arrays/ui/form190_subset_array.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

// The table has static storage, so the returned span stays valid after the function returns.
std::span<const WindowCatalogueRow> arraysWindowRows() {
  static constexpr std::array kRows = {
      WindowCatalogueRow{15, &loadWindowForm<Form015>},
      WindowCatalogueRow{42, &loadWindowForm<Form042>},
      WindowCatalogueRow{49, &loadWindowForm<Form049>},
      WindowCatalogueRow{125, &loadWindowForm<Form125>},
      WindowCatalogueRow{127, &loadWindowForm<Form127>},
      WindowCatalogueRow{162, &loadWindowForm<Form162>},
      WindowCatalogueRow{167, &loadWindowForm<Form167>},
      WindowCatalogueRow{170, &loadWindowForm<Form170>},
      WindowCatalogueRow{171, &loadWindowForm<Form171>},
      WindowCatalogueRow{187, &loadWindowForm<Form187>},
      WindowCatalogueRow{189, &loadWindowForm<Form189>},
      WindowCatalogueRow{190, &loadWindowForm<Form190>},
  };
  return kRows;
}

void installArraysWindows() {
  addWindows(arraysWindowRows());
  // m033InitForm162 draws by running opInitForm162, so the procedure for that code has to be
  // registered before the first fill or redraw of W162.
  installForm162();
  installSVProcedure(SVProc::m033InitForm015, [] { m033InitForm015(); });
  installSVProcedure(SVProc::m033InitForm042, [] { m033InitForm042(); });
  installSVProcedure(SVProc::m033InitForm049, [] { m033InitForm049(); });
  installSVProcedure(SVProc::m033InitForm125, [] { m033InitForm125(); });
  installSVProcedure(SVProc::m033InitForm127, [] { m033InitForm127(); });
  installSVProcedure(SVProc::m033InitForm162, [] { m033InitForm162(); });
  // Closing the SV: no cell stays selected, and W49's list goes with the window.
  installSVProcedure(SVProc::m033ClearSelectedCell, [] {
    // Cell 0 means no selection: m033InitForm162 then leaves Separate disabled and draws no frame.
    gSepArraySelectedCell = 0;
    // findType gives null when W49 is not loaded; form<Form049>() would load the window merely to
    // empty its list.
    if (Form049* w = FormRegistry::findType<Form049>()) w->List1->Clear();
  });
  // The value counts of the active subset that the value lists show (operation 21).
  installSVProcedure(SVProc::m018CountDimensionValues, [] { m001ShowProcessing(opBuildDimenActiveRecordCountArray); });
  // A redraw of the SV is a refill of its plot window, so the same function serves as SV procedure
  // and as redraw.
  registerSVRedraw(SV::SeparationArray, [] { m033InitForm162(); });
  // W49 lists the values with their counts in the active subset.
  registerActiveSubsetStep(SV::SeparationArray, [] { m033InitForm049(); });
  registerMarkerHider(SV::SeparationArray, [] {
    // The frame is hidden without touching the selected cell number, so a later
    // m033ShowSelectedCellBox can bring it back.
    if (Form162* w = FormRegistry::findType<Form162>()) w->RedCellBox->setVisible(false);
  });

  // The Dimension Array follows the same pattern but registers no active subset step here.
  installDimensionArrayWindows();
  installSVProcedure(SVProc::m034InitForm167, [] { m034InitForm167(); });
  installSVProcedure(SVProc::m034InitForm170, [] { m034InitForm170(); });
  installSVProcedure(SVProc::m034InitForm171, [] { m034InitForm171(); });
  installSVProcedure(SVProc::m034SelectDimensionArrayCell, [] { m034SelectDimensionArrayCell(); });
  registerSVRedraw(SV::DimensionArray, [] { m034InitForm171(); });
  registerMarkerHider(SV::DimensionArray, [] {
    if (Form171* w = FormRegistry::findType<Form171>()) w->RedCellBox->setVisible(false);
  });

  installSubsetArrayWindows();
  installSVProcedure(SVProc::m040InitForm187, [] { m040InitForm187(); });
  installSVProcedure(SVProc::m040InitForm189, [] { m040InitForm189(); });
  installSVProcedure(SVProc::m040InitForm190, [] { m040InitForm190(); });
  registerSVRedraw(SV::SubsetArray, [] { m040InitForm190(); });
  // W189 marks the active subset; W190 frames the cell that shows it.
  registerActiveSubsetStep(SV::SubsetArray, [] {
    // Both windows are refilled because the active subset shows in each of them.
    m040InitForm189();
    m040InitForm190();
  });
  registerMarkerHider(SV::SubsetArray, [] {
    if (Form190* w = FormRegistry::findType<Form190>()) w->RedCellBox->setVisible(false);
  });
}
