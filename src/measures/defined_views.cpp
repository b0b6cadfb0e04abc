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
  if (gUnivariateSymbolSize >= 0 && gUnivariateSymbolSize <= 2)
    gUnivariateSymbolDiameter = gTwipsPerPixel * float(3 + gUnivariateSymbolSize);
}

bool viewsDrawCollected(DrawingTarget& t) {
  m014ComputeQuantileData();
  if (gUnivariateValueCount < 2 || gUnivariateRange == 0) return false;
  m014ComputeOctiles();
  m014DrawQuantilePlot(t);
  return true;
}

}  // namespace

void m023BuildQuantileData() {
  gCurrentProcName = "m023BuildQuantileData";
  const int32_t n = gRecordCount;
  gUnivariateValues.ReDimForOverwrite(1, n < 1 ? 1 : n);
  gUnivariateValueCount = 0;
  float* out = gUnivariateValues.data();
  for (int32_t r = 1; r <= n && r <= gGeneratedValues.UBound(); ++r) {
    const float v = gGeneratedValues(r);
    if (isDataValue(v)) out[gUnivariateValueCount++] = v;
  }
  if (gUnivariateValueCount >= 2) sortUnivariateValues(out, gUnivariateValueCount);
  if (gUnivariateValueCount >= 1) {
    gUnivariateMin = out[0];
    gUnivariateMax = out[gUnivariateValueCount - 1];
    gUnivariateRange = gUnivariateMax - gUnivariateMin;
  }
}

void m023DrawForm107Frame(DrawingTarget& t) {
  gCurrentProcName = "m023DrawForm107Frame";
  int16_t backCode = gUnivariateBackColour, foreCode = gUnivariateForeColour;
  int16_t marginCode = gUnivariateMarginColour, edgeCode = gUnivariateEdgeColour;
  const int32_t back = m018GetPaletteColour(backCode);
  const int32_t fore = m018GetPaletteColour(foreCode);
  const int32_t margin = m018GetPaletteColour(marginCode);
  const int32_t edge = m018GetPaletteColour(edgeCode);
  m009SetFontName(t, "Arial");
  m009SetFontSize(t, 8);
  m009SetFontBold(t, false);
  m009SetFillStyle(t, 0);
  gUnivariateGap = 90;
  gUnivariateBorderWidth = 195;
  gUnivariateSignatureWidth = 240;
  gUnivariatePicWidth = 4980;
  gUnivariatePicHeight = 4680;
  const float gap = gUnivariateGap, border = gUnivariateBorderWidth;
  const float w = gUnivariatePicWidth, h = gUnivariatePicHeight;
  m009SetFillColor(t, 0xE0E0E0);
  m009DrawSolidBox(t, gap, gap, w - gap, h - gap, 0xE0E0E0);
  gUnivariateFrameLeft = gap + border;
  gUnivariateFrameRight = w - gap - border;
  gUnivariateFrameTop = gap + border;
  gUnivariateFrameBottom = h - gap - border;
  gUnivariateFrameWidth = gUnivariateFrameRight - gUnivariateFrameLeft;
  gUnivariateFrameHeight = gUnivariateFrameBottom - gUnivariateFrameTop;
  m009SetFillColor(t, 0xFFFFFF);
  m009DrawSolidBox(t, gUnivariateFrameLeft, gUnivariateFrameTop, gUnivariateFrameRight, gUnivariateFrameBottom, 0xFFFFFF);
  const float marginLeft = gUnivariateFrameLeft + gap, marginTop = gUnivariateFrameTop + gap;
  const float marginRight = gUnivariateFrameRight - 2 * gap - gUnivariateSignatureWidth;
  const float marginBottom = gUnivariateFrameBottom - gap;
  m009SetFillColor(t, margin);
  m009DrawSolidBox(t, marginLeft, marginTop, marginRight, marginBottom, edge);
  gUnivariateDataLeft = marginLeft + gap;
  gUnivariateDataTop = marginTop + gap;
  gUnivariateDataRight = marginRight - gap;
  gUnivariateDataBottom = marginBottom - gap;
  gUnivariateDataWidth = gUnivariateDataRight - gUnivariateDataLeft;
  gUnivariateDataHeight = gUnivariateDataBottom - gUnivariateDataTop;
  m009SetFillColor(t, back);
  m009DrawSolidBox(t, gUnivariateDataLeft, gUnivariateDataTop, gUnivariateDataRight, gUnivariateDataBottom, fore);
}

bool m023DrawSelectedMeasurePlot(DrawingTarget& t) {
  gCurrentProcName = "m023LockedInitForm107";
  m023DrawForm107Frame(t);
  int16_t universal = 1;
  m013BuildRecordNoArrayDirect(universal);
  viewsSetSymbolDiameter();
  int16_t measure = gFunctionsSelectedMeasure;
  if (measure < 1 || measure > gMeasureCount) return false;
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
