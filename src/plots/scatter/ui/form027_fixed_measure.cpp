/*
 * Opens the shared measure list window for the fixed role through a constant look, which also
 * makes its key clickable; the init call refills the list.
 */
#include "plots/scatter/ui/form027_fixed_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
// The key: red, the base-fixed cell of W29.
constexpr MeasureListLook kForm027Look{.role = MeasureRole::Fixed, .jitter = false,
                                       .reverse = false, .key = MeasureKey::Clickable,
                                       .keyColour = 0x0000FF};
}  // namespace

Form027::Form027() : MeasureRoleWindow(27, kForm027Caption, kForm027Look) {}

void m010InitForm027() {
  gCurrentProcName = "m010InitForm027";
  form<Form027>().fill();
}
