/*
 * Shows the running role in a measure list window, filled through the inherited fill.
 */
#include "plots/scatter/ui/form192_running_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
// Jitter is not switched off here, only placed, and no colour key is set.
constexpr MeasureListLook kForm192Look{.role = MeasureRole::Running, .jitterTop = 540,
                                       .jitterWidth = 2115, .reverse = false};
}  // namespace

Form192::Form192() : MeasureRoleWindow(192, kForm192Caption, kForm192Look) {}

void m041InitForm192() {
  gCurrentProcName = "m041InitForm192";
  form<Form192>().fill();
}
