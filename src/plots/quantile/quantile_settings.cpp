#include "plots/quantile/quantile_settings.h"

#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "shell/start_values.h"

int16_t gQuantileMeasure = 1;
int16_t gQuantileLocalMeasure = 0;
int16_t gBarWidthOption = 5;
float gBarWidthPixels = 24;
float gBarWidthTwips = 360;
int16_t gShowIntervals = 0;
int16_t gSelectedBar = 1;
int16_t gQuantilePlotNeedsRedraw = 0;

int16_t gUnivariateSymbolType = 0;
int16_t gUnivariateSymbolSize = 2;
int16_t gUnivariateDataColour = 107, gUnivariateBorderColour = 101, gUnivariateBackColour = 107;
int16_t gUnivariateMarginColour = 107, gUnivariateForeColour = 103, gUnivariateEdgeColour = 101;
int16_t gUnivariateOddBarColour = 103, gUnivariateEvenBarColour = 104, gUnivariateMedianColour = 601;
std::string gUnivariateColourRole = "First";

float m014BarWidthPixels(int16_t option) {
  return gBarWidths.inRange(option) ? float(gBarWidths(option)) : 4.0f * float(option + 1);
}

int16_t clampedQuantileMeasure(int16_t stored) {
  if (stored < 1) return 1;
  if (gMeasureCount >= 1 && stored > gMeasureCount) return gMeasureCount;
  return stored;
}

void m014LoadUnivariateDisplay(const CubeHeaderRecord& h) {
  gUnivariateSymbolType = h.UnivariateSymbolType == 1 ? int16_t(1) : int16_t(0);
  gUnivariateSymbolSize = h.UnivariateSymbolSize >= 0 && h.UnivariateSymbolSize <= 2 ? h.UnivariateSymbolSize : int16_t(2);
  gUnivariateDataColour = h.UnivariateDataColour;
  gUnivariateBorderColour = h.UnivariateBorderColour;
  gUnivariateBackColour = h.UnivariateBackColour;
  gUnivariateMarginColour = h.UnivariateMarginColour;
  gUnivariateForeColour = h.UnivariateForeColour;
  gUnivariateEdgeColour = h.UnivariateEdgeColour;
  gUnivariateOddBarColour = h.UnivariateOddBarColour;
  gUnivariateEvenBarColour = h.UnivariateEvenBarColour;
  gUnivariateMedianColour = h.UnivariateMedianColour;
}

void m014SetQuantileMeasure() {
  gQuantileMeasure = clampedQuantileMeasure(gQuantileLocalMeasure == 0 ? gBaseMeasure : gCube.Header.QuantileMeasure);
}

void m014CopyQuantileSettings(const CubeHeaderRecord& h) {
  gQuantileLocalMeasure = h.QuantileLocalMeasure == 1 ? int16_t(1) : int16_t(0);
  gQuantileMeasure = clampedQuantileMeasure(gQuantileLocalMeasure == 0 ? gBaseMeasure : h.QuantileMeasure);
  gBarWidthOption = h.BarWidthOption >= 0 && h.BarWidthOption <= 5 ? h.BarWidthOption : int16_t(5);
  gBarWidthPixels = m014BarWidthPixels(gBarWidthOption);
  m014LoadUnivariateDisplay(h);
}

void installQuantilePlots() {
  CubeEventHooks row;
  row.copySettings = &m014CopyQuantileSettings;
  addCubeEventHooks(row);
}
