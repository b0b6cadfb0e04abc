#include "plots/scatter/ui/form022_fixed_measure.h"

#include "cube/cube_state.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form022::Form022() : MeasureRoleWindow(22, kForm022Caption, 540, 2115) {}

int16_t& Form022::roleMeasure() { return gFixedMeasure; }
int16_t& Form022::roleHeaderField() { return gCube.Header.FixedMeasure; }

void m008InitForm022() {
  gCurrentProcName = "m008InitForm022";
  form<Form022>().fill();
}
