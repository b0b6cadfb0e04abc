#include "plots/scatter/ui/form123_fixed_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
MeasureListLook lookForm123() {
  MeasureListLook look;
  look.role = MeasureRole::Fixed;
  look.jitter = false;
  look.reverse = false;
  look.key = MeasureKey::Plain;
  look.keyColour = 0x0000FF;  // red, the base-fixed cell of W23
  return look;
}
}  // namespace

Form123::Form123() : MeasureRoleWindow(123, kForm123Caption, lookForm123()) {}

void m008InitForm123() {
  gCurrentProcName = "m008InitForm123";
  form<Form123>().fill();
}
