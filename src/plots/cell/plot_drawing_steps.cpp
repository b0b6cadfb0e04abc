/*
 * Holds the small steps shared by several plot drawings: the start of a drawing, the choice of
 * axis measures, the reversal lookup and the notice for an empty subset.
 */
#include "plots/cell/plot_drawing_steps.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "subsets/plot_data_arrays.h"

void startPlotDrawing(const std::string& title) {
  gCancelRequested = 0;
  m001SetProcessingTitle(title);
  m001SetProcessingPanel(1, "");
  m001SetProcessingPanel(2, "");
  m001ProcessingDoEvents();
}

PlotMeasures chooseBaseFixedPlotMeasures() {
  // The pair is {horizontal, vertical}: base 2 and fixed 5 give {2, 5}, or {5, 2} when
  // BaseVertical is not 0.
  const PlotMeasures m = measureChoices().BaseVertical != 0 ? PlotMeasures{measureChoices().FixedMeasure, measureChoices().BaseMeasure}
                                            : PlotMeasures{measureChoices().BaseMeasure, measureChoices().FixedMeasure};
  return m;
}

int16_t plotMeasureReversed(int16_t measure) {
  return gCube.MeasureReversed.inRange(measure) ? gCube.MeasureReversed(measure) : int16_t(0);
}

void drawNoRecordsNotice(DrawingTarget& target, float left, float top) {
  setPlotFont(target, 9);
  m009SetForeColor(target, 0);
  m009DrawText(target, left, top, " This subset has NO records", 0);
}
