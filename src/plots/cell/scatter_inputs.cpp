#include "plots/cell/scatter_inputs.h"

#include "brushing/brush_symbol_settings.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "plots/cell/scatter_display_settings.h"
#include "subsets/plot_view_inputs.h"

ScatterInputs scatterInputsFor(int16_t xMeasure, int16_t yMeasure) {
  ScatterInputs in;
  in.xMeasure = xMeasure;
  in.yMeasure = yMeasure;
  in.scaleMode = scaleModeInUse();
  in.display = scatterDisplaySettings();
  const SeparationShowBlock shown = separationShowOfView();
  in.showSoloOption = shown.ShowSoloOption;
  in.showOthersOption = shown.ShowOthersOption;
  in.brush = brushSymbolSettings();
  return in;
}

ScatterInputs arrayCellInputsFor(int16_t xMeasure, int16_t yMeasure) {
  ScatterInputs in = scatterInputsFor(xMeasure, yMeasure);
  in.answersPointClicks = false;
  return in;
}

PlotDataInputs plotDataInputsOf(const ScatterInputs& in) {
  return {{in.xMeasure, in.yMeasure}, in.showSoloOption, in.showOthersOption};
}
