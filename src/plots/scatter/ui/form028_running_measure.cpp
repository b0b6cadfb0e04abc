/*
 * Shows the running role in a measure list window whose look is fixed at compile time, and
 * m010InitForm028 fills it through the inherited fill. Colours hold red in the low byte, so
 * 0xFF0000 is blue.
 */
#include "plots/scatter/ui/form028_running_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
// The key: blue, the base-running cell of W29.
constexpr MeasureListLook kForm028Look{.role = MeasureRole::Running, .jitter = false,
                                       .reverse = false, .key = MeasureKey::Clickable,
                                       .keyColour = 0xFF0000, .helpRightInset = 345};
}  // namespace

Form028::Form028() : MeasureRoleWindow(28, kForm028Caption, kForm028Look) {}

void m010InitForm028() {
  gCurrentProcName = "m010InitForm028";
  form<Form028>().fill();
}
