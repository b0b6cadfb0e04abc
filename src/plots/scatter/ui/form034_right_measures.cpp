/*
 * Binds the shared pair window to number 34 and side 2, the right plot.
 */
#include "plots/scatter/ui/form034_right_measures.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form034::Form034() : PairMeasuresWindow(34, 2) {}

void m010InitForm034() {
  gCurrentProcName = "m010InitForm034";
  form<Form034>().fill();
}
