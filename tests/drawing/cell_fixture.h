#pragma once
// A small cube in memory and plot data arrays for it, made by the tests themselves: two measures
// ("Weight" in kg on X, "Height" on Y), separation slots by record, a universal subset and a
// brush subset. No file is open, so settings the code stores stay in memory.
#include <cmath>
#include <cstdint>
#include <string>

#include "brushing/brushed_records.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/scatter_inputs.h"
#include "shell/colour_table.h"
#include "shell/processing_codes.h"
#include "shell/sampling.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_operations.h"
#include "workspaces/current_sv.h"

// What the cell cube's scatter cell draws: measure 1 across, 2 up, the display options the tests
// look for (units and jitter marks on, small solid circles), every group shown.
inline ScatterInputs cellCubeInputs() {
  ScatterInputs in;
  in.xMeasure = 1;
  in.yMeasure = 2;
  in.scaleMode = 0;
  in.display = {.ShowJitterMark = 1, .ShowUnits = 1, .ScatterSymbolType = 0, .ScatterSymbolSize = 0,
                .ScatterDataColour = 101, .ScatterBorderColour = 101, .ScatterBackColour = 107,
                .ScatterMarginColour = 105, .ScatterEdgeColour = 101, .ScatterForeColour = 103};
  in.showSoloOption = 1;
  in.showOthersOption = 0;
  in.brush = {.BrushSymbol = 2, .BrushInsideColour = 708, .BrushDataColour = 101, .BrushBorderColour = 107};
  return in;
}

// A cube of n records whose measure 1 runs 1000..5000 and measure 2 0..200 along a curve; slot of
// record r is r mod (slotCount + 1) (0 = Others).
inline void makeCellCube(int32_t n, int16_t slotCount) {
  m001InitColourTable();
  gCube = CubeRecord{};
  gCube.Header.RecordCount = n;
  gCube.Header.DimensionCount = 1;
  gCube.Header.MeasureCount = 2;
  gCube.Header.DimensionCount = 1;
  auto measures = [](auto& a, auto v1, auto v2) {
    a.ReDim(1, 2);
    a(1) = v1;
    a(2) = v2;
  };
  measures(gCube.MeasureNames, std::string("Weight"), std::string("Height"));
  measures(gCube.MeasureUnits, std::string("kg"), std::string(""));
  measures(gCube.MeasureJitter, int16_t(0), int16_t(0));
  measures(gCube.MeasureDataTypes, int16_t(0), int16_t(0));
  measures(gCube.MeasureScaleSpecs, std::string("0"), std::string("0"));
  measures(gCube.MeasureFirstDates, std::string(""), std::string(""));
  measures(gCube.MeasureMinimums, 1000.0f, 0.0f);
  measures(gCube.MeasureMaximums, 5000.0f, 200.0f);
  measures(gCube.MeasureReversed, int16_t(0), int16_t(0));
  measures(gCube.MeasureRangeReduced, int16_t(0), int16_t(0));
  measures(gCube.MeasureReducedMinimums, 0.0f, 0.0f);
  measures(gCube.MeasureReducedMaximums, 0.0f, 0.0f);
  gCube.DimensionNames.ReDim(1, 1);
  gCube.DimensionNames(1) = "Group";
  gCube.MeasureValues.ReDim(1, n, 1, 2);
  gCube.Subsets.ReDim(1, 2);
  gCube.SubsetNames.ReDim(1, 2);
  gCube.Subsets(1).Id = 1;
  gCube.Subsets(1).RecordCount = n;
  gCube.Subsets(2).Id = 12;
  gCube.Subsets(2).RecordCount = n / 10;
  gCube.SubsetNames(2) = "Adults";
  // The brush subset: a rectangle of both measures.
  SubsetRecord& region = gCube.Subsets(2);
  region.Kind = 3;
  region.RegionType = 2;
  region.RegionXMeasure = 1;
  region.RegionXLow = 2000;
  region.RegionXHigh = 3000;
  region.RegionYMeasure = 2;
  region.RegionYLow = 40;
  region.RegionYHigh = 120;
  gCube.Header.ActiveSubset = 1;
  gCube.Header.SubsetCount = 2;
  gCube.Header.BrushSubset = 0;
  useScaleMode(0);
  gCube.Header.SampleChoice = 0;
  setCurrentSV(SV::SingleScatterPlot);

  gPlotXReversed = gPlotYReversed = 0;
  gPlotJitterX = gPlotJitterY = 0;
  gPlotPointCount = n;
  gPlotRecordNumbers.ReDim(1, n);
  gPlotXValues.ReDim(1, n);
  gPlotYValues.ReDim(1, n);
  gRecordSeparationSlots.ReDim(1, n);
  gActiveRecordNumbers.ReDim(1, n);
  gActiveRecordCount = n;
  gBrushFlags.ReDim(1, n);
  gBrushedPointXs.ReDim(1, n);
  gBrushedPointYs.ReDim(1, n);
  for (int32_t r = 1; r <= n; ++r) {
    // A deterministic cloud: a rising curve with a spread that repeats every 97 records.
    const double t = double(r) / n;
    const double wobble = double((r * 37) % 97) / 97.0 - 0.5;
    const float x = float(1000 + 4000 * t);
    const float y = float(std::clamp(200 * t * t + 60 * wobble, 0.0, 200.0));
    gCube.MeasureValues(r, 1) = x;
    gCube.MeasureValues(r, 2) = y;
    gPlotRecordNumbers(r) = r;
    gPlotXValues(r) = x;
    gPlotYValues(r) = y;
    gRecordSeparationSlots(r) = int16_t(r % (slotCount + 1));
    gActiveRecordNumbers(r) = r;
    gBrushFlags(r) = int16_t(r % 10 == 0 ? 1 : 0);
  }
  gPlotXMin = 1000, gPlotXMax = 5000, gPlotXSpan = 4000;
  gPlotYMin = 0, gPlotYMax = 200, gPlotYSpan = 200;
  gPlottedXMin = gPlotXMin, gPlottedXMax = gPlotXMax, gPlottedYMin = gPlotYMin, gPlottedYMax = gPlotYMax;

  // The plots that build their inputs from the owners' settings draw the same cell.
  gCube.Header.ScatterDisplay = cellCubeInputs().display;
  gCube.Header.SeparationShow = {.ShowOthersOption = 0, .ShowSoloOption = 1};
  useSeparatedValueCount(slotCount);
  useSelectedSeparationSlot(1);
  for (int32_t i = 1; i <= 9; ++i) useSeparationColourCode(i, defaultSeparationColourCode(i));
  gCube.Header.Brush = cellCubeInputs().brush;
  gCancelRequested = 0;
}

// Dimension 1 of the cell cube as a separation dimension: `groups` values ("Group 1" ..), record r
// of value r mod groups + 1, the first `separated` values separated and the first on top. The
// cube's records only: the working separation data are left as they are.
inline void addCellGroupValues(int32_t n, int16_t groups, int16_t separated) {
  gCube.DimensionDataTypes.ReDim(1, 1);
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = groups;
  gCube.ValueLabels.ReDim(1, groups, 1, 1);
  for (int16_t v = 1; v <= groups; ++v) gCube.ValueLabels(v, 1) = "Group " + std::to_string(v);
  gCube.RecordValueNumbers.ReDim(1, n, 1, 1);
  for (int32_t r = 1; r <= n; ++r) gCube.RecordValueNumbers(r, 1) = r % groups + 1;
  gCube.Separations.ReDim(1, 1);
  SeparationRecord& s = gCube.Separations(1);
  s.ValueCount = separated;
  s.SelectedSlot = 1;
  for (int16_t i = 1; i <= separated; ++i) s.ValueNumbers(i) = i;
  for (int16_t i = 1; i <= 9; ++i) s.ColourCodes(i) = defaultSeparationColourCode(i);
  useSeparationDimension(1);
  gCube.Header.Choices.SeparationDimension = 1;
}

// The same with the separation data taken into the working copies.
inline void addCellGroupDimension(int32_t n, int16_t groups, int16_t separated) {
  addCellGroupValues(n, groups, separated);
  m018GetSeparationData(1);
}
