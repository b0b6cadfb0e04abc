#include "plots/scatter/ui/form192_running_measure.h"

#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

namespace {
MeasureListLook lookForm192() {
  MeasureListLook look;
  look.role = MeasureRole::Running;
  look.jitterTop = 540;
  look.jitterWidth = 2115;
  look.reverse = false;
  return look;
}
}  // namespace

Form192::Form192() : MeasureRoleWindow(192, kForm192Caption, lookForm192()) {}

void m041InitForm192() {
  gCurrentProcName = "m041InitForm192";
  form<Form192>().fill();
}
