/*
 * Shows which measures the brush plot uses and what range the box covers on each, translating plot
 * axes into base and fixed measures. It also carries the displayed bounds over when the windows
 * are rebuilt.
 */
#include "brushing/ui/form150_defined_brush.h"

#include <array>
#include <string>

#include "brushing/brush_box.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"

Form150::Form150() : DefinedRangeWindow(150, kForm150Caption, 0, 0) {}

Form150::~Form150() = default;

void m018InitForm150() {
  gCurrentProcName = "m018InitForm150";
  // The window is only looked up, so a refresh while W150 does not exist does nothing.
  Form150* w = FormRegistry::findType<Form150>();
  if (!w) return;
  w->showDirections(measureChoices().BaseVertical == 1);
  w->showMeasureNames(measureChoices().BaseMeasure, measureChoices().FixedMeasure);
  if (!brushBoxShown()) {
    w->clearBounds();
    return;
  }
  m018ComputeBrushBox();
  // The box is held by plot axis. With the base vertical, a box of X 2 to 5 and Y 10 to 30 gives
  // base 10 to 30 and fixed 2 to 5; otherwise the two pairs swap.
  const bool baseVertical = measureChoices().BaseVertical != 0;
  const float baseLow = baseVertical ? gBrushYLow : gBrushXLow;
  const float baseHigh = baseVertical ? gBrushYHigh : gBrushXHigh;
  const float fixedLow = baseVertical ? gBrushXLow : gBrushYLow;
  const float fixedHigh = baseVertical ? gBrushXHigh : gBrushYHigh;
  w->showBounds(measureChoices().BaseMeasure, baseLow, baseHigh, measureChoices().FixedMeasure, fixedLow, fixedHigh);
}

std::function<void()> keepForm150Open(Form& shown) {
  auto* was = dynamic_cast<Form150*>(&shown);
  if (!was) return [] {};
  // The captions are copied as strings and captured by value, so the returned function does not
  // depend on the old window still existing.
  const std::array<std::string, 4> bounds = {was->BaseMinBar->Caption(), was->BaseMaxBar->Caption(),
                                             was->FixedMinBar->Caption(), was->FixedMaxBar->Caption()};
  return [bounds] {
    Form150& defined = form<Form150>();
    // This clears the bounds when the box is hidden, so the kept captions must be put back after
    // it.
    m018InitForm150();
    if (!brushBoxShown()) {
      defined.BaseMinBar->setCaption(bounds[0]);
      defined.BaseMaxBar->setCaption(bounds[1]);
      defined.FixedMinBar->setCaption(bounds[2]);
      defined.FixedMaxBar->setCaption(bounds[3]);
    }
    defined.Show();
  };
}
