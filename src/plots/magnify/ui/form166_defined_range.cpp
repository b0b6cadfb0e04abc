/*
 * Fills W166 with the two measures and the bounds of the range now in force, taken from the box
 * while one is shown.
 */
#include "plots/magnify/ui/form166_defined_range.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/forms/form_registry.h"
#include "plots/magnify/magnify_box.h"
#include "plots/magnify/ui/form101_scatter_plot.h"
#include "shell/error_state.h"

Form166::Form166() : DefinedRangeWindow(166, kForm166Caption, 10920, 120) {}

Form166::~Form166() = default;

void m019InitForm166() {
  gCurrentProcName = "m019InitForm166";
  Form166& w = form<Form166>();
  const bool baseVertical = measureChoices().BaseVertical == 1;
  w.showDirections(baseVertical);
  m019ComputeDefinedRange(magnifyBoxShown());
  w.showMeasureNames(measureChoices().BaseMeasure, measureChoices().FixedMeasure);
  // With the base vertical its bounds are the Y pair and the fixed measure takes the X pair;
  // otherwise the two change places.
  w.showBounds(measureChoices().BaseMeasure, baseVertical ? gDefinedRangeYMin : gDefinedRangeXMin,
               baseVertical ? gDefinedRangeYMax : gDefinedRangeXMax, measureChoices().FixedMeasure,
               baseVertical ? gDefinedRangeXMin : gDefinedRangeYMin,
               baseVertical ? gDefinedRangeXMax : gDefinedRangeYMax);
}
