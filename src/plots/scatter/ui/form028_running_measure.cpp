#include "plots/scatter/ui/form028_running_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
MeasureListLook lookForm028() {
  MeasureListLook look;
  look.role = MeasureRole::Running;
  look.jitter = false;
  look.reverse = false;
  look.key = MeasureKey::Clickable;
  look.keyColour = 0xFF0000;  // blue, the base-running cell of W29
  look.helpRightInset = 345;
  return look;
}
}  // namespace

Form028::Form028() : MeasureRoleWindow(28, kForm028Caption, lookForm028()) {}

void m010InitForm028() {
  gCurrentProcName = "m010InitForm028";
  form<Form028>().fill();
}
