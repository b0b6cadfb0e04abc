/*
 * Binds the shared pair window to number 30 and side 1, the left plot.
 */
#include "plots/scatter/ui/form030_left_measures.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form030::Form030() : PairMeasuresWindow(30, 1) {}

void m010InitForm030() {
  gCurrentProcName = "m010InitForm030";
  form<Form030>().fill();
}
