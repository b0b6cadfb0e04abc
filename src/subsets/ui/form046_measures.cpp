/*
 * Sets up the measures variant of RecordColumnsWindow, chosen by true, and fills it.
 */
#include "subsets/ui/form046_measures.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form046::Form046() : RecordColumnsWindow(46, kForm046Caption, true) {}

void m031InitForm046() {
  gCurrentProcName = "m031InitForm046";
  form<Form046>().fill();
}
