/*
 * Shows the base role in a measure list window with a plain key and no jitter or Reverse control.
 * Red is the low byte of a colour, so 0x00FFFF, red plus green, is yellow.
 */
#include "plots/scatter/ui/form122_base_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
// The key: yellow, the base band of W23.
constexpr MeasureListLook kForm122Look{.role = MeasureRole::Base, .jitter = false, .reverse = false,
                                       .key = MeasureKey::Plain, .keyColour = 0x00FFFF,
                                       .keyTop = 120};
}  // namespace

Form122::Form122() : MeasureRoleWindow(122, kForm122Caption, kForm122Look) {}

void m008InitForm122() {
  gCurrentProcName = "m008InitForm122";
  form<Form122>().fill();
}
