/*
 * Lets the user pick the measure that the quantile plots work on, where one setting decides
 * whether a choice changes the shared base measure or the plots' own. Reading and storing the
 * measure both test QuantileLocalMeasure, and the two tests must agree, or the list would show one
 * measure and change the other. After a choice the quantile measure is set again first, and then
 * the current SV decides which windows are redrawn.
 */
#include "plots/quantile/ui/form065_quantile_measure.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "shell/error_state.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/sv_procedures.h"

namespace {
MeasureListLook quantileMeasureLook() {
  MeasureListLook look;
  look.jitter = false;
  look.reverse = false;
  return look;
}
}  // namespace

Form065::Form065() : MeasureRoleWindow(65, " W65  Q = Base Measure", quantileMeasureLook()) {
  PrevButton->Move(60, 60, 975, 375);
  NextButton->Move(1140, 60, 975, 375);
}

int16_t Form065::roleMeasure() {
  return quantileSettings().QuantileLocalMeasure == 0 ? measureChoices().BaseMeasure : quantileMeasureInUse();
}
void Form065::storeRoleMeasure(int16_t measure) {
  if (quantileSettings().QuantileLocalMeasure == 0) {
    setBaseMeasure(measure);
    return;
  }
  setQuantileMeasure(measure);
}

// The argument is left unnamed because the redraw is the same for either value.
void Form065::redrawAfterChoice(bool) { m014RedrawAfterQuantileMeasure(); }

void m014InitForm065() {
  gCurrentProcName = "m014InitForm065";
  Form065& w = form<Form065>();
  w.setCaption(quantileSettings().QuantileLocalMeasure == 0 ? " W65  Q = Base Measure" : " W65  Q = Local Measure");
  m014SetQuantileMeasure();
  w.fill();
}

void m014RedrawAfterQuantileMeasure() {
  m014SetQuantileMeasure();
  // Any other current SV falls through both branches: the measure has been set, but no window is
  // redrawn.
  if (gCurrentSV == SV::SingleQuantilePlot) {
    // The manager follows the measure (its magnification state) on every choice.
    m017InitForm063();
    m014RedrawQuantileSV();
  } else if (gCurrentSV == SV::QuantileSeparationArray) {
    // The array and, when they show, its box plots: both name and summarise the measure.
    m018RedrawCurrentSV();
  }
}
