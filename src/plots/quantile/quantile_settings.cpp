/*
 * Keeps the stored quantile settings of the open cube in step with the working values the plots
 * draw from. Reads go through a range-checked copy of the header block, while the setters write
 * the value as given into gCube.Header.Quantile and then save the header. The setters for the
 * measure and the bar width also refresh the matching working value, and the hook added by
 * installQuantilePlots derives both again from a header handed to it. Nothing here redraws a plot.
 */
#include "plots/quantile/quantile_settings.h"

#include "brushing/colour_codes.h"
#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/measure_renumbering.h"
#include "shell/start_values.h"

namespace {
int16_t quantileMeasureNow = 1;  // see quantileMeasureInUse()
}  // namespace

int16_t quantileMeasureInUse() { return quantileMeasureNow; }
void useQuantileMeasure(int16_t measure) { quantileMeasureNow = measure; }

float gBarWidthPixels = 24;
float gBarWidthTwips = 360;
int16_t gShowIntervals = 0;
int16_t gSelectedBar = 1;
int16_t gQuantilePlotNeedsRedraw = 0;
std::string gUnivariateColourRole = "First";

int32_t univariateColour(int16_t code) { return m018GetPaletteColour(code); }

float m014BarWidthPixels(int16_t option) {
  // Outside the table's range the width comes from the rule: option 0 gives 4 pixels and option 5
  // gives 24.
  return gBarWidths.inRange(option) ? float(gBarWidths(option)) : 4.0f * float(option + 1);
}

int16_t clampedQuantileMeasure(int16_t stored) {
  if (stored < 1) return 1;
  // With no measures counted the upper limit is skipped, so a stored 3 stays 3 instead of becoming
  // 0.
  if (measureCount() >= 1 && stored > measureCount()) return measureCount();
  return stored;
}

QuantileBlock quantileSettings() {
  QuantileBlock q = gCube.Header.Quantile;
  q.QuantileLocalMeasure = q.QuantileLocalMeasure == 1 ? int16_t(1) : int16_t(0);
  if (q.BarWidthOption < 0 || q.BarWidthOption > 5) q.BarWidthOption = 5;
  q.UnivariateSymbolType = q.UnivariateSymbolType == 1 ? int16_t(1) : int16_t(0);
  if (q.UnivariateSymbolSize < 0 || q.UnivariateSymbolSize > 2) q.UnivariateSymbolSize = 2;
  return q;
}

void m014SetQuantileMeasure() {
  const QuantileBlock& q = gCube.Header.Quantile;
  useQuantileMeasure(
      clampedQuantileMeasure(q.QuantileLocalMeasure == 1 ? q.QuantileMeasure : measureChoices().BaseMeasure));
}

// The header is written first because m014SetQuantileMeasure reads the kind back from it.
void setQuantileLocalMeasure(int16_t local) {
  gCube.Header.Quantile.QuantileLocalMeasure = local;
  m014SetQuantileMeasure();
  saveCubeHeader();
}

// The number is stored and used without clamping, so the caller must pass a usable one.
void setQuantileMeasure(int16_t measure) {
  gCube.Header.Quantile.QuantileMeasure = measure;
  useQuantileMeasure(measure);
  saveCubeHeader();
}

void setBarWidthOption(int16_t option) {
  gCube.Header.Quantile.BarWidthOption = option;
  // Read back through quantileSettings(), so an option outside 0..5 is stored as given but draws
  // with the width of option 5.
  gBarWidthPixels = m014BarWidthPixels(quantileSettings().BarWidthOption);
  saveCubeHeader();
}

void setUnivariateSymbolType(int16_t type) {
  gCube.Header.Quantile.UnivariateSymbolType = type;
  saveCubeHeader();
}

void setUnivariateSymbolSize(int16_t size) {
  gCube.Header.Quantile.UnivariateSymbolSize = size;
  saveCubeHeader();
}

void setUnivariateColour(int16_t QuantileBlock::*role, int16_t code) {
  gCube.Header.Quantile.*role = code;
  saveCubeHeader();
}

void setUnivariateColours(const QuantileBlock& colours) {
  QuantileBlock& q = gCube.Header.Quantile;
  // Copies only the colour fields, so the measure, symbol and bar width already in the header
  // survive, and one save covers them all.
  for (int16_t QuantileBlock::*role :
       {&QuantileBlock::UnivariateOddBarColour, &QuantileBlock::UnivariateEvenBarColour,
        &QuantileBlock::UnivariateDataColour, &QuantileBlock::UnivariateBorderColour,
        &QuantileBlock::UnivariateBackColour, &QuantileBlock::UnivariateForeColour,
        &QuantileBlock::UnivariateEdgeColour, &QuantileBlock::UnivariateMarginColour,
        &QuantileBlock::UnivariateMedianColour})
    q.*role = colours.*role;
  saveCubeHeader();
}

void setShowAdjacentValues(bool on) {
  gCube.Header.Quantile.ShowAdjacentValues = on ? int16_t(1) : int16_t(0);
  saveCubeHeader();
}

void setShowOutsideData(bool on) {
  gCube.Header.Quantile.ShowOutsideData = on ? int16_t(1) : int16_t(0);
  saveCubeHeader();
}

// Works from the header passed in rather than gCube's, and so repeats the 0..5 check on the bar
// width that quantileSettings() makes for the open cube.
void m014CopyQuantileSettings(const CubeHeaderRecord& h) {
  const QuantileBlock& q = h.Quantile;
  useQuantileMeasure(
      clampedQuantileMeasure(q.QuantileLocalMeasure == 1 ? q.QuantileMeasure : measureChoices().BaseMeasure));
  gBarWidthPixels = m014BarWidthPixels(q.BarWidthOption >= 0 && q.BarWidthOption <= 5 ? q.BarWidthOption : int16_t(5));
}

void installQuantilePlots() {
  CubeEventHooks row;
  row.copySettings = &m014CopyQuantileSettings;
  addCubeEventHooks(row);
}

void renumberQuantileMeasure(QuantileBlock& settings, const MeasureRenumbering& r) {
  r.follow(settings.QuantileMeasure);
}
