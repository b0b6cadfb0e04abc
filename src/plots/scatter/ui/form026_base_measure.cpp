#include "plots/scatter/ui/form026_base_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
MeasureListLook lookForm026() {
  MeasureListLook look;
  look.role = MeasureRole::Base;
  look.jitter = false;
  look.reverse = false;
  look.key = MeasureKey::Crossed;
  look.keyColour = 0x00FFFF;  // yellow, the base band of W29
  return look;
}
}  // namespace

Form026::Form026() : MeasureRoleWindow(26, kForm026Caption, lookForm026()) {}

void m010InitForm026() {
  gCurrentProcName = "m010InitForm026";
  form<Form026>().fill();
}
