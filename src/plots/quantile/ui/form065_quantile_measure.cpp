#include "plots/quantile/ui/form065_quantile_measure.h"

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"

Form065::Form065() : MeasureRoleWindow(65, " W65  Q = Base Measure", 510, 2070) {
  Move(120, 6000, 2880, 4800);
  PrevButton->Move(60, 60, 975, 375);
  NextButton->Move(1140, 60, 975, 375);
  HelpButton->Move(2325, 60, 375, 375);
  // The quantile measure has no jitter or reversal of its own.
  JitterCheck->setVisible(false);
  ReverseButton->setVisible(false);
  List1->Move(60, 540, 2640, 2295);
}

void Form065::Form_Load() {
  m_w65Margins = sizeMargins(*this, 120, 615);
  setSizeLimits(2880, 2835);
}

void Form065::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_w65Margins, w, h)) return;
  List1->Move(60, 540, w, h);
  HelpButton->setLeft(w + 60 - 375);
}

int16_t& Form065::roleMeasure() { return gQuantileLocalMeasure == 0 ? gBaseMeasure : gQuantileMeasure; }
int16_t& Form065::roleHeaderField() {
  return gQuantileLocalMeasure == 0 ? gCube.Header.BaseMeasure : gCube.Header.QuantileMeasure;
}

void m014InitForm065() {
  gCurrentProcName = "m014InitForm065";
  Form065& w = form<Form065>();
  w.setCaption(gQuantileLocalMeasure == 0 ? " W65  Q = Base Measure" : " W65  Q = Local Measure");
  m014SetQuantileMeasure();
  w.fill();
}

void m014RedrawAfterQuantileMeasure() {
  m014SetQuantileMeasure();
  if (gCurrentSVName == "SingleQuantilePlot") {
    // The manager follows the measure (its magnification state) on every choice.
    m017InitForm063();
    m014RedrawQuantileSV();
  } else if (gCurrentSVName == "QuantileSeparationArray") {
    callSVProcedure("m015InitForm174");
  }
}
