#include "subsets/ui/subset_windows.h"

#include <algorithm>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "subsets/dimension_removal.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form149_dependencies.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "workspaces/sv_procedures.h"

void (*gInitForm048Procedure)() = nullptr;
void (*gActiveSubsetStepProcedure)() = nullptr;
void (*gBrushChangedProcedure)() = nullptr;

void m031BuildSubsetList(ListGrid& list) {
  gCurrentProcName = "m031BuildSubsetList";
  list.setRedraw(false);
  list.Clear();
  list.setColumns(5);
  int widths[5] = {list.TextWidth("Subset ID", true) + 120, list.TextWidth("ACTIVE", true) + 45,
                   list.TextWidth("Name", true) + 120, list.TextWidth("#Records", true) + 120,
                   list.TextWidth("Description", true) + 120};
  for (int16_t i = 1; i <= gCube.Header.SubsetCount; ++i) {
    const SubsetListRow row = subsetListRow(i);
    widths[0] = std::max(widths[0], list.TextWidth(row.IdText) + 120);
    widths[1] = std::max(widths[1], list.TextWidth(row.Mark) + 120);
    widths[2] = std::max(widths[2], list.TextWidth(row.Name) + 120);
    widths[4] = std::max(widths[4], list.TextWidth(row.Description) + 120);
    list.AddItem(row.IdText + "\t" + row.Mark + "\t" + row.Name + "\t" + row.RecordCount + "\t" +
                 row.Description);
  }
  static const char* const kHeaders[] = {"Subset ID", "", "Name", "#Records", "Description"};
  for (int c = 0; c < 5; ++c) {
    list.setColWidth(c, widths[c]);
    list.setColHeaderText(c, kHeaders[c]);
  }
  list.setColumnHeaders(true);
  list.setColForeColor(1, 0x0000C0);
  list.setRedraw(true);
}

void markSubsetRow(ListGrid& list, int16_t subset) {
  SuppressEvents quiet;
  const int row = subset - 1;
  if (row < 0 || row >= list.ListCount()) return;
  list.setListIndex(row);
  list.setSelected(row, true);
}

void m013BuildRecordNoArray(int16_t subset) {
  gRecordListSubset = subset == 0 ? int16_t(1) : subset;
  gCancelRequested = 0;
  gErrorOccurred = 0;
  m001ShowProcessing(opBuildRecordNoArray, false);
  if (gErrorOccurred == 1) throw OperationAbandoned{};
  if (gCancelRequested == 1) {
    gCancelRequested = 0;
    throw OperationAbandoned{};
  }
}

void registerSubsetsSVProcedures() {
  installSVProcedure(SVProc::m031EnableSubsetButtons, &m031EnableSubsetButtons);
  installSVProcedure(SVProc::m031InitForm153, [] {
    // The list opens on the active subset until the user picks another.
    if (selectedSubset() < 1) setSelectedSubset(activeSubset() < 1 ? int16_t(1) : activeSubset());
    m031InitForm153();
  });
  registerRecordDataSVProcedures();
}

void installSubsetWindows() {
  gEvaluateSubsetProcedure = &m013BuildRecordNoArray;
  gEnableSubsetButtonsProcedure = &m031EnableSubsetButtons;
  gSubsetDeletedProcedure = &m031AfterSubsetDeleted;
  gShowDimensionDependencies = &m025ShowForm149;
  registerSubsetsSVProcedures();
}

void m031AfterSubsetDeleted() {
  if (FormRegistry::findType<Form153>()) m031InitForm153();
  saveWholeCube();
  m031EnableSubsetButtons();
  if (gInitForm048Procedure) gInitForm048Procedure();
}

