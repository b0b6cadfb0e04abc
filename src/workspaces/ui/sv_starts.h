#pragma once
// The start procedures of the 26 SVs. Each refuses with a notice when the SV cannot work (W61: no
// cube open; W12: a cube without dimensions in the dimension SVs), places the SV's windows at
// their stored rectangles unless gKeepSVLayout is 1, makes the SV current, and runs the init
// procedures of its windows and shows them, the plot window last.

#include <span>
#include <string>
#include <string_view>

#include "workspaces/sv_tables.h"

// Runs one SV's start from its table. Errors rise to the caller.
void runSVStart(const SVStartTable& start);
// Runs start or dock steps: calls, shows and fronts; a window not built is skipped.
void runSVSteps(std::span<const SVStep> steps);

void m003StartCreateCubeSV();
void m003StartSelectCubeSV();
void m003StartFunctionsSV();
void m003StartSubsetsSV();
void m003StartSubsetArraySV();
void m003StartSingleScatterPlotSV();
void m003StartDoubleScatterPlotSV();
void m003StartScatterPlotArraySV();
void m003StartScatterPlotMatrixSV();
void m003StartSeparationSV();
void m003StartPartitionDimensionsSV();
void m003StartPartitionMeasuresSV();
void m003StartBrushingSV();
void m003StartMagnificationSV();
void m003StartDimensionArraySV();
void m003StartSeparationArraySV();
void m003StartZSpaceExplorationSV();
void m003StartZSpaceSliceArraySV();
void m003StartSingleSunflowerPlotSV();
void m003StartDoubleSunflowerPlotSV();
void m003StartSunflowerPlotMatrixSV();
void m003StartSingleQuantilePlotSV();
void m003StartQuantileSeparationArraySV();
void m003StartQuantileMeasureArraySV();
void m003StartQuantileScatterPlotSV();
void m003StartScatterScatterPlotSV();
