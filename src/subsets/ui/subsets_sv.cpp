/*
 * Opens and closes the windows of the Subsets SV. The start shows the manager panel first, then
 * the SV's own windows, then the record windows through procedure pointers that other code sets; a
 * null pointer is skipped. The close stores the manager's placement and takes the windows down in
 * the same order.
 */
#include "subsets/ui/subsets_sv.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/current_sv.h"

void (*gStartForm047Procedure)() = nullptr;
void (*gStartForm046Procedure)() = nullptr;
void (*gStartForm035Procedure)() = nullptr;
void (*gCloseSubsetsRecordWindowsProcedure)() = nullptr;

void m003StartSubsetsSV() {
  gCurrentProcName = "m003StartSubsetsSV";
  gCurrentSVName = "Subsets";
  Form152& manager = form<Form152>();
  placeFromSlot(manager, 152, false);
  manager.Show();
  m031EnableSubsetButtons();
  m031StartSubsetsSVWindows();
  if (gInitForm048Procedure) gInitForm048Procedure();
  if (gStartForm047Procedure) gStartForm047Procedure();
  if (gStartForm046Procedure) gStartForm046Procedure();
  if (gStartForm035Procedure) gStartForm035Procedure();
}

void m003CloseSubsetsSV() {
  gCurrentProcName = "m003CloseSubsetsSV";
  // Looks the manager up without creating it, and stores its slot while the window still exists.
  if (auto* manager = FormRegistry::findType<Form152>()) {
    storeWindowSlot(*manager, 152, false);
    manager->Unload();
  }
  m031CloseSubsetsSVWindows();
  if (gCloseSubsetsRecordWindowsProcedure) gCloseSubsetsRecordWindowsProcedure();
}
