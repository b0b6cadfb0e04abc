#include "plots/scatter/ui/form122_base_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
MeasureListLook lookForm122() {
  MeasureListLook look;
  look.role = MeasureRole::Base;
  look.jitter = false;
  look.reverse = false;
  look.key = MeasureKey::Plain;
  look.keyColour = 0x00FFFF;  // yellow, the base band of W23
  look.keyTop = 120;
  return look;
}
}  // namespace

Form122::Form122() : MeasureRoleWindow(122, kForm122Caption, lookForm122()) {}

void m008InitForm122() {
  gCurrentProcName = "m008InitForm122";
  form<Form122>().fill();
}
