/*
 * Connects the shared measure list window to the base measure, which it reads and stores through
 * the measure choices; the init call refills the list.
 */
#include "plots/scatter/ui/form021_base_measure.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form021::Form021() : MeasureRoleWindow(21, kForm021Caption, 510, 2070) {}

int16_t Form021::roleMeasure() { return measureChoices().BaseMeasure; }
void Form021::storeRoleMeasure(int16_t measure) { setBaseMeasure(measure); }

void m008InitForm021() {
  gCurrentProcName = "m008InitForm021";
  form<Form021>().fill();
}
