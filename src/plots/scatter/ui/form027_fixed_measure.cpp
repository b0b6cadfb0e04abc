#include "plots/scatter/ui/form027_fixed_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
MeasureListLook lookForm027() {
  MeasureListLook look;
  look.role = MeasureRole::Fixed;
  look.jitter = false;
  look.reverse = false;
  look.key = MeasureKey::Clickable;
  look.keyColour = 0x0000FF;  // red, the base-fixed cell of W29
  return look;
}
}  // namespace

Form027::Form027() : MeasureRoleWindow(27, kForm027Caption, lookForm027()) {}

void m010InitForm027() {
  gCurrentProcName = "m010InitForm027";
  form<Form027>().fill();
}
