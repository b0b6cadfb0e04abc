#include "cube/open_cube.h"
#include "subsets/ui/subset_windows.h"

#include <algorithm>
#include <array>

#include "cube/cube_events.h"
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
#include "subsets/dimension_removal.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form043_define_boolean_subset.h"
#include "subsets/ui/form044_confirm_delete_subset.h"
#include "subsets/ui/form045_change_subset_warning.h"
#include "subsets/ui/form046_measures.h"
#include "subsets/ui/form047_dimensions.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form059_extract_text_file.h"
#include "subsets/ui/form126_confirm_create.h"
#include "subsets/ui/form149_dependencies.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "subsets/ui/form157_define_measure_predicate.h"
#include "subsets/ui/form158_subset_definition.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "subsets/ui/form163_change_measure_predicate.h"
#include "subsets/ui/form164_change_dimension_predicate.h"
#include "subsets/ui/form165_change_boolean_subset.h"
#include "subsets/ui/form182_create_index_set.h"
#include "subsets/ui/form185_confirm_delete_slides.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/window_catalogue.h"

void (*gInitForm048Procedure)() = nullptr;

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
  // A long name gives way to the record count beside it.
  list.setYieldingColumns({2}, 3);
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

void m031CountActiveSubsetValues() {
  m013BuildRecordNoArray(activeSubset());
  m001ShowProcessing(opBuildDimenActiveRecordCountArray, true);
}

void registerSubsetsSVProcedures() {
  installSVProcedure(SVProc::m031EnableSubsetButtons, &m031EnableSubsetButtons);
  // A slide shown in another active subset counts it before its SV's lists fill.
  installSVProcedure(SVProc::m031CountActiveSubsetValues, &m031CountActiveSubsetValues);
  // W159 and W158 go with the SV: hidden when an SV starts, back after its start when the user
  // had them shown. The brushing windows refill them after a brush pick, and free W159's list.
  installSVProcedure(SVProc::m031HideSubsetWindows, &m031HideSubsetWindows);
  installSVProcedure(SVProc::m031ShowSubsetWindowsAfterSVStart, &m031ShowSubsetWindowsAfterSVStart);
  installSVProcedure(SVProc::m031InitForm158, &m031InitForm158);
  installSVProcedure(SVProc::m031InitForm159, &m031InitForm159);
  installSVProcedure(SVProc::m031UnlockForm159List, &m031UnlockForm159List);
  installSVProcedure(SVProc::m031InitForm153, [] {
    // The list opens on the active subset until the user picks another.
    if (selectedSubset() < 1) setSelectedSubset(activeSubset() < 1 ? int16_t(1) : activeSubset());
    m031InitForm153();
  });
  registerRecordDataSVProcedures();
}

std::span<const WindowCatalogueRow> subsetWindowRows() {
  static constexpr std::array kRows = {
      WindowCatalogueRow{43, &loadWindowForm<Form043>},
      WindowCatalogueRow{44, &loadWindowForm<Form044>},
      WindowCatalogueRow{45, &loadWindowForm<Form045>},
      WindowCatalogueRow{46, &loadWindowForm<Form046>},
      WindowCatalogueRow{47, &loadWindowForm<Form047>},
      WindowCatalogueRow{48, &loadWindowForm<Form048>},
      WindowCatalogueRow{59, &loadWindowForm<Form059>},
      WindowCatalogueRow{126, &loadWindowForm<Form126>},
      WindowCatalogueRow{149, &loadWindowForm<Form149>},
      WindowCatalogueRow{152, &loadWindowForm<Form152>},
      WindowCatalogueRow{153, &loadWindowForm<Form153>},
      WindowCatalogueRow{154, &loadWindowForm<Form154>},
      WindowCatalogueRow{155, &loadWindowForm<Form155>},
      WindowCatalogueRow{156, &loadWindowForm<Form156>},
      WindowCatalogueRow{157, &loadWindowForm<Form157>},
      WindowCatalogueRow{158, &loadWindowForm<Form158>},
      WindowCatalogueRow{159, &loadWindowForm<Form159>},
      WindowCatalogueRow{163, &loadWindowForm<Form163>},
      WindowCatalogueRow{164, &loadWindowForm<Form164>},
      WindowCatalogueRow{165, &loadWindowForm<Form165>},
      WindowCatalogueRow{182, &loadWindowForm<Form182>},
      WindowCatalogueRow{185, &loadWindowForm<Form185>},
  };
  return kRows;
}

namespace {
// W153's list from gCube (the file's cube while a store's question waits), the subset this program
// has selected in `held` marked where gCube holds it too, by its identifier.
void listSubsetsInForm153(const CubeRecord& held) {
  Form153* w = FormRegistry::findType<Form153>();
  if (!w) return;
  // The rows leave the last subset's packed values behind; the selected subset's stay.
  const std::string packed = gPackedValueString;
  m031BuildSubsetList(*w->List1);
  gPackedValueString = packed;
  // The label over the list names the active subset of the cube the list shows.
  if (activeSubset() >= 1 && activeSubset() <= gCube.Header.SubsetCount) m031ShowActiveSubsetStatus();
  const int16_t selected = selectedSubset();
  if (!held.Subsets.inRange(selected)) return;
  SuppressEvents quiet;
  w->List1->setListIndex(-1);
  for (int16_t s = 1; s <= gCube.Header.SubsetCount; ++s)
    if (gCube.Subsets(s).Id == held.Subsets(selected).Id) markSubsetRow(*w->List1, s);
}

// W48's records from gCube (the file's cube while a store's question waits): of the subset this
// program has selected in `held` where gCube holds it too, by its identifier, else of the one
// gCube stores as selected, as a start on it lists them; a subset the file no longer holds is
// not listed. The selection this program works with is its own again afterwards.
void listRecordsInForm048(const CubeRecord& held) {
  if (!FormRegistry::findType<Form048>() || gCubeFilePath.empty()) return;
  const int16_t selected = selectedSubset();
  int16_t listed = 0;
  if (held.Subsets.inRange(selected) && selected <= held.Header.SubsetCount)
    for (int16_t s = 1; s <= gCube.Header.SubsetCount && listed == 0; ++s)
      if (gCube.Subsets.inRange(s) && gCube.Subsets(s).Id == held.Subsets(selected).Id) listed = s;
  if (listed == 0) {
    takeStoredSelectedSubset();
    listed = selectedSubset();
  }
  struct Back {
    int16_t selected;
    ~Back() { setSelectedSubset(selected); }
  };
  const Back back{selected};
  setSelectedSubset(listed);
  SuppressEvents quiet;
  m031LockedInitForm048();
}
}  // namespace

void installSubsetWindows() {
  addWindows(subsetWindowRows());
  for (void (*listed)(const CubeRecord&) : {&listSubsetsInForm153, &listRecordsInForm048}) {
    CubeEventHooks lists;
    lists.elementsListed = listed;
    addCubeEventHooks(lists);
  }
  // The record list that m013BuildRecordNoArray asks for is built under the Processing window.
  registerProcessingProcedure(opBuildRecordNoArray, &m013RunBuildRecordNoArrayOperation);
  // Counting a new subset is a step of the procedure that adds it: once counted, that procedure is
  // the one named again, so that its store's failure names it. A failed count names its own.
  gEvaluateSubsetProcedure = [](int16_t subset) {
    const std::string adding = gCurrentProcName;
    m013BuildRecordNoArray(subset);
    gCurrentProcName = adding;
  };
  gEnableSubsetButtonsProcedure = &m031EnableSubsetButtons;
  gSubsetDeletedProcedure = &m031AfterSubsetDeleted;
  gShowDimensionDependencies = &m025ShowForm149;
  registerSubsetsSVProcedures();
}

void m031AfterSubsetDeleted() {
  // W153 is filled once the store has ended: a store that asks about the other program's change
  // waits for the answer with W153's list behind the question, which shows the subsets as the file
  // holds them until the delete is stored.
  saveWholeCube();
  if (FormRegistry::findType<Form153>()) m031InitForm153();
  m031EnableSubsetButtons();
  if (gInitForm048Procedure) gInitForm048Procedure();
}

