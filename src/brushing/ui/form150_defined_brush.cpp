#include "brushing/ui/form150_defined_brush.h"

#include "brushing/brush_box.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form150::Form150() : DefinedRangeWindow(150, kForm150Caption, 0, 0) {}

Form150::~Form150() = default;

void m018InitForm150() {
  gCurrentProcName = "m018InitForm150";
  Form150* w = FormRegistry::findType<Form150>();
  if (!w) return;
  w->showDirections(measureChoices().BaseVertical == 1);
  w->showMeasureNames(measureChoices().BaseMeasure, measureChoices().FixedMeasure);
  if (!brushBoxShown()) {
    w->clearBounds();
    return;
  }
  m018ComputeBrushBox();
  const bool baseVertical = measureChoices().BaseVertical != 0;
  const float baseLow = baseVertical ? gBrushYLow : gBrushXLow;
  const float baseHigh = baseVertical ? gBrushYHigh : gBrushXHigh;
  const float fixedLow = baseVertical ? gBrushXLow : gBrushYLow;
  const float fixedHigh = baseVertical ? gBrushXHigh : gBrushYHigh;
  w->showBounds(baseLow, baseHigh, fixedLow, fixedHigh);
}
