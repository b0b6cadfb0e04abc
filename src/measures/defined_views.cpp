/*
 * Draws quantile plots of the selected measure or of the pending defined one. Both paths draw the
 * frame, set the symbol size, collect values into the shared gUnivariate variables and end in
 * viewsDrawCollected, which computes and draws from them. Collecting must therefore come before
 * that last step.
 */
#include "measures/defined_views.h"

#include "brushing/colour_codes.h"
#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "measures/defined_measure.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list.h"

namespace {

void viewsSetSymbolDiameter() {
  // Settings 0 to 2 give 3 to 5 pixels in twips, so setting 1 at 15 twips per pixel gives 60;
  // another setting leaves the diameter as it was.
  if (quantileSettings().UnivariateSymbolSize >= 0 && quantileSettings().UnivariateSymbolSize <= 2)
    gUnivariateSymbolDiameter = gTwipsPerPixel * float(3 + quantileSettings().UnivariateSymbolSize);
}

bool viewsDrawCollected(DrawingTarget& t) {
  m014ComputeQuantileData();
  if (gUnivariateValueCount < 2 || gUnivariateRange == 0) return false;
  m014ComputeOctiles();
  m014DrawQuantilePlot(t, quantileSettings());
  return true;
}

}  // namespace

void m023BuildQuantileData() {
  gCurrentProcName = "m023BuildQuantileData";
  const int32_t n = recordCount();
  gUnivariateValues.ReDimForOverwrite(1, n < 1 ? 1 : n);
  gUnivariateValueCount = 0;
  float* out = gUnivariateValues.data();
  // n bounds the list written, the upper bound the values read.
  for (int32_t r = 1; r <= n && r <= gGeneratedValues.UBound(); ++r) {
    const float v = gGeneratedValues(r);
    if (isDataValue(v)) out[gUnivariateValueCount++] = v;
  }
  if (gUnivariateValueCount >= 2) sortUnivariateValues(out, gUnivariateValueCount);
  // The ends of the sorted list are the extremes. With no value they keep older figures, so
  // viewsDrawCollected tests the count first.
  if (gUnivariateValueCount >= 1) {
    gUnivariateMin = out[0];
    gUnivariateMax = out[gUnivariateValueCount - 1];
    gUnivariateRange = gUnivariateMax - gUnivariateMin;
  }
}

void m023DrawForm107Frame(DrawingTarget& t) {
  gCurrentProcName = "m023DrawForm107Frame";
  const UnivariateFrameColours colours = univariateFrameColours(quantileSettings());
  setUnivariatePlotFont(t);
  m009SetFillStyle(t, 0);
  gUnivariatePicWidth = 4980;
  gUnivariatePicHeight = 4680;
  drawQuantilePlotBoxes(t, gUnivariatePicWidth, gUnivariatePicHeight, colours);
}

bool m023DrawSelectedMeasurePlot(DrawingTarget& t) {
  gCurrentProcName = "m023LockedInitForm107";
  m023DrawForm107Frame(t);
  int16_t universal = 1;
  m013BuildRecordNoArrayDirect(universal);
  viewsSetSymbolDiameter();
  int16_t measure = gFunctionsSelectedMeasure;
  // A number outside the cube's measures leaves just the frame.
  if (measure < 1 || measure > measureCount()) return false;
  m014BuildQuantileData(measure);
  return viewsDrawCollected(t);
}

bool m023DrawDefinedMeasurePlot(DrawingTarget& t) {
  gCurrentProcName = "m023LockedInitForm108";
  m023DrawForm107Frame(t);
  viewsSetSymbolDiameter();
  m023BuildQuantileData();
  return viewsDrawCollected(t);
}
