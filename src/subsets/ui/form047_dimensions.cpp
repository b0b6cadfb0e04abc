/*
 * Sets up the dimensions variant of RecordColumnsWindow, chosen by false, and fills it.
 */
#include "subsets/ui/form047_dimensions.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form047::Form047() : RecordColumnsWindow(47, kForm047Caption, false) {}

void m031InitForm047() {
  gCurrentProcName = "m031InitForm047";
  form<Form047>().fill();
}
