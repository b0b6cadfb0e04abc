#pragma once
// The cell fixture's cube as the Single Sunflower Plot draws it, for the window tests and the
// benchmark.

#include "../drawing/cell_fixture.h"
#include "cube/measure_choices.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "workspaces/current_sv.h"

// `records` records of the cell cube with the sunflower defaults, the header inside the plot, base
// measure 1 across and fixed measure 2 up, the whole cube the active subset, no separation and no
// brush; the Single Sunflower Plot SV is the current one.
inline void makeSunflowerCellCube(int32_t records) {
  makeCellCube(records, 3);
  setSunflowerHeaderDefaults(gCube.Header);
  gCube.Separations.ReDim(1, 1);
  useSeparationDimension(1);
  gCube.Header.ActiveSubset = 1;
  gCube.Header.HeaderPlaces.SingleSunflowerHeaderInside = 1;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.BaseVertical = 0;
  gCube.Header.BrushSubset = 0;
  setCurrentSV(SV::SingleSunflowerPlot);
}
