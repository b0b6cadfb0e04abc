/*
 * Fills the fields of a cube header in memory and touches nothing outside it. setNewCubeDefaults
 * reads the measure and dimension counts already in the header, calls the group routines and sets
 * the remaining fields itself. The group routines store fixed values, except the two pair
 * routines, which copy from fields of the same header. Those two make the order matter: measure
 * choices first, then the scatter pairs, then the sunflower pairs.
 */
#include "cube/new_cube_defaults.h"

#include <algorithm>

#include "cube/cube_file.h"
#include "shell/sv_catalogue.h"

void setCubeIdentity(CubeHeaderRecord& h) {
  h.Magic = kCubeMagic;
  h.Version = kCubeVersion;
  h.Release = kCubeRelease;
  h.Build = kCubeBuild;
}

void setStartingViewDefaults(CubeHeaderRecord& h) {
  h.LastSVName = svKeyText(SV::SingleScatterPlot);
  h.Choices.SeparationDimension = 1;
  h.Choices.BaseVertical = 0;
}

// Copies the current choices, so BaseMeasure, FixedMeasure and RunningMeasure must be set before
// the call; a later change to them does not reach the pairs.
void setDoubleScatterPairsFromChoices(CubeHeaderRecord& h) {
  DoublePlotMeasureBlock& p = h.DoublePlotMeasures;
  p.DoubleScatterLeftXMeasure = h.Choices.BaseMeasure;
  p.DoubleScatterLeftYMeasure = h.Choices.FixedMeasure;
  p.DoubleScatterRightXMeasure = h.Choices.BaseMeasure;
  p.DoubleScatterRightYMeasure = h.Choices.RunningMeasure;
}

// Needs the Double Scatter pairs filled first, since it copies whatever they hold at that moment.
void setDoubleSunflowerPairsFromScatter(CubeHeaderRecord& h) {
  DoublePlotMeasureBlock& p = h.DoublePlotMeasures;
  p.DoubleSunflowerLeftXMeasure = p.DoubleScatterLeftXMeasure;
  p.DoubleSunflowerLeftYMeasure = p.DoubleScatterLeftYMeasure;
  p.DoubleSunflowerRightXMeasure = p.DoubleScatterRightXMeasure;
  p.DoubleSunflowerRightYMeasure = p.DoubleScatterRightYMeasure;
}

void setSeparationShowDefaults(CubeHeaderRecord& h) {
  h.SeparationShow.ShowOthersOption = 0;
  h.SeparationShow.ShowSoloOption = 1;
}

void setSubsetListDefaults(CubeHeaderRecord& h) {
  h.LastSubsetId = 1;
  h.ActiveSubset = 1;
}

void setSelectedSubsetDefault(CubeHeaderRecord& h) { h.SelectedSubset = 1; }

void setNoSlides(CubeHeaderRecord& h) { h.SlideCount = 0; }

void setEmptyListDefaults(CubeHeaderRecord& h) {
  h.IndexSetCount = 0;
  h.IndexSetEntryCount = 0;
  h.LastSlideId = 0;
  setNoSlides(h);
  h.Quantile.QuantileLocalMeasure = 0;
  h.Setting422 = 0;
}

void setBrushSymbolDefaults(CubeHeaderRecord& h) {
  h.Brush.BrushSymbol = 2;
  h.Brush.BrushInsideColour = 708;
  h.Brush.BrushDataColour = 101;
  h.Brush.BrushBorderColour = 107;
}

void setQuantileChoiceDefaults(CubeHeaderRecord& h) {
  h.Quantile.QuantileMeasure = 1;
  h.QuantileArrays.UniArrayDimension = 1;
}

void setUnivariateColourDefaults(CubeHeaderRecord& h) {
  QuantileBlock& q = h.Quantile;
  q.UnivariateOddBarColour = 103;
  q.UnivariateEvenBarColour = 104;
  q.UnivariateBorderColour = 101;
  q.UnivariateBackColour = 107;
  q.UnivariateForeColour = 103;
  q.UnivariateEdgeColour = 101;
  q.UnivariateMarginColour = 107;
  q.UnivariateMedianColour = 601;
}

void setUnivariateSymbolDefaults(CubeHeaderRecord& h) {
  h.Quantile.UnivariateSymbolType = 0;
  h.Quantile.UnivariateSymbolSize = 2;
  h.Quantile.UnivariateDataColour = 107;
}

void setScaleSampleAndTitleDefaults(CubeHeaderRecord& h) {
  h.Choices.ScaleMode = 0;
  h.SampleChoice = 0;
  h.ScatterDisplay.ShowJitterMark = 0;
  h.ScatterDisplay.ShowUnits = 0;
}

void setBoxPlotDefaults(CubeHeaderRecord& h) {
  h.Quantile.ShowAdjacentValues = 0;
  h.Quantile.ShowOutsideData = 0;
}

void setNewCubeDefaults(CubeHeaderRecord& h) {
  const int16_t M = h.MeasureCount;
  const int16_t D = h.DimensionCount;
  setCubeIdentity(h);
  h.OriginalDimensionCount = D;
  h.OriginalMeasureCount = M;
  h.SubsetCount = 1;
  setSubsetListDefaults(h);
  setEmptyListDefaults(h);
  h.ActiveSubsetId = 1;
  h.BrushSubset = 0;
  h.BrushSubsetId = 0;
  setSelectedSubsetDefault(h);

  setStartingViewDefaults(h);
  setScaleSampleAndTitleDefaults(h);
  h.Choices.FreeMode = 0;
  setSeparationShowDefaults(h);
  h.Choices.BaseMeasure = 1;
  // Falls back to a lower measure in a small cube: M = 1 gives base, fixed and running 1, 1, 1; M
  // = 2 gives 1, 2, 2; M = 5 gives 1, 2, 3.
  h.Choices.FixedMeasure = M == 1 ? 1 : 2;
  h.Choices.RunningMeasure = M == 1 ? 1 : M == 2 ? 2 : 3;
  // Must follow the three choices above, and the sunflower call must follow this one, as each
  // copies from the step before.
  setDoubleScatterPairsFromChoices(h);
  setDoubleSunflowerPairsFromScatter(h);
  // The matrix starts with the first three measures (fewer in a smaller cube).
  h.ScatterMatrix = ScatterMatrixBlock{};
  // std::min<int> names its type because 3 is an int and M an int16_t, which would not deduce to
  // one type. M = 2 gives 2, M = 7 gives 3.
  h.ScatterMatrix.MatrixMeasureCount = int16_t(std::min<int>(3, M));
  // The list counts from 1, so slot i simply holds measure i; slots past the count stay as the
  // reset above left them.
  for (int16_t i = 1; i <= h.ScatterMatrix.MatrixMeasureCount; ++i) h.ScatterMatrix.MatrixMeasures(i) = i;

  h.ScatterDisplay.ScatterSymbolType = 0;
  h.ScatterDisplay.ScatterSymbolSize = 1;
  setBrushSymbolDefaults(h);
  setBoxPlotDefaults(h);
  setUnivariateSymbolDefaults(h);
  setUnivariateColourDefaults(h);
  h.Quantile.BarWidthOption = 5;
  setQuantileChoiceDefaults(h);

  h.HeaderPlaces = HeaderPlaceBlock{};  // every plot's header outside
  h.Reserved1310.fill(0);
}
