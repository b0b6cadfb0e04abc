/*
 * Supplies two measure windows that share their behaviour through ArrayMeasureWindow and differ in
 * number, caption and the measure they act on. The base class reaches that measure through
 * roleMeasure() and storeRoleMeasure(), which read and set the base measure for W125 and the fixed
 * measure for W127.
 */
#include "plots/arrays/ui/form125_base_measure.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"

Form125::Form125() : ArrayMeasureWindow(125, kForm125Caption) {}
int16_t Form125::roleMeasure() { return measureChoices().BaseMeasure; }
void Form125::storeRoleMeasure(int16_t measure) { setBaseMeasure(measure); }

Form127::Form127() : ArrayMeasureWindow(127, kForm127Caption) {}
int16_t Form127::roleMeasure() { return measureChoices().FixedMeasure; }
void Form127::storeRoleMeasure(int16_t measure) { setFixedMeasure(measure); }

void m033InitForm125() {
  gCurrentProcName = "m033InitForm125";
  form<Form125>().fill();
}

void m033InitForm127() {
  gCurrentProcName = "m033InitForm127";
  form<Form127>().fill();
}
