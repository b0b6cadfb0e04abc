/*
 * Connects the shared measure list window to the fixed measure, which it reads and stores through
 * the measure choices; the init call refills the list.
 */
#include "plots/scatter/ui/form022_fixed_measure.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form022::Form022() : MeasureRoleWindow(22, kForm022Caption, 540, 2115) {}

int16_t Form022::roleMeasure() { return measureChoices().FixedMeasure; }
void Form022::storeRoleMeasure(int16_t measure) { setFixedMeasure(measure); }

void m008InitForm022() {
  gCurrentProcName = "m008InitForm022";
  form<Form022>().fill();
}
