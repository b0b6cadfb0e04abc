/*
 * Opens the shared measure list window for the base role through a constant look instead of
 * overriding its methods; the init call refills the list.
 */
#include "plots/scatter/ui/form026_base_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
// The key: yellow, the base band of W29.
constexpr MeasureListLook kForm026Look{.role = MeasureRole::Base, .jitter = false, .reverse = false,
                                       .key = MeasureKey::Crossed, .keyColour = 0x00FFFF};
}  // namespace

Form026::Form026() : MeasureRoleWindow(26, kForm026Caption, kForm026Look) {}

void m010InitForm026() {
  gCurrentProcName = "m010InitForm026";
  form<Form026>().fill();
}
