/*
 * Shows the fixed role in a measure list window with a plain key and no jitter or Reverse control.
 * Red is the low byte, so 0x0000FF is pure red.
 */
#include "plots/scatter/ui/form123_fixed_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
// The key: red, the base-fixed cell of W23.
constexpr MeasureListLook kForm123Look{.role = MeasureRole::Fixed, .jitter = false,
                                       .reverse = false, .key = MeasureKey::Plain,
                                       .keyColour = 0x0000FF};
}  // namespace

Form123::Form123() : MeasureRoleWindow(123, kForm123Caption, kForm123Look) {}

void m008InitForm123() {
  gCurrentProcName = "m008InitForm123";
  form<Form123>().fill();
}
