#include "plots/arrays/ui/form125_base_measure.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"

namespace {
constexpr int kArrayMeasureListTop = 540;
}

ArrayMeasureWindow::ArrayMeasureWindow(int windowNumber, const char* caption)
    : MeasureRoleWindow(windowNumber, caption, 510, 2070) {
  Move(0, 0, 2880, 2835);
  // These lists choose a measure only: the measure's jitter and direction belong to W21 and W22.
  ReverseButton->setVisible(false);
  JitterCheck->setVisible(false);
  HelpButton->setLeft(2385);
  List1->Move(60, kArrayMeasureListTop, 2700, 2175);
}

void ArrayMeasureWindow::Form_Load() {
  m_arrayMargins = sizeMargins(*this, 120, 615);
  setSizeLimits(2880, 2835);
}

void ArrayMeasureWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_arrayMargins, w, h)) return;
  List1->Move(List1->Left(), kArrayMeasureListTop, w, h);
  HelpButton->setLeft(w + 60 - 375);
}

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
