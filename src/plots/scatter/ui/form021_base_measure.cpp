#include "plots/scatter/ui/form021_base_measure.h"

#include "cube/cube_state.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form021::Form021() : MeasureRoleWindow(21, kForm021Caption, 510, 2070) {}

int16_t& Form021::roleMeasure() { return gBaseMeasure; }
int16_t& Form021::roleHeaderField() { return gCube.Header.BaseMeasure; }

void m008InitForm021() {
  gCurrentProcName = "m008InitForm021";
  form<Form021>().fill();
}
