#pragma once
// Storing and placing the windows of an SV: its close procedure stores each window's rectangle in
// the window's slot of gControl and closes the window; its apply-layout procedure places the
// windows at those rectangles, creating (hidden) the ones that are not open. Both run the SV's
// layout table (workspaces/sv_tables.h); a window not built yet is skipped.

#include "workspaces/sv_tables.h"

// Places the windows of one SV from the control record. Shows nothing, writes nothing.
void applySVLayout(const SVLayoutTable& layout);
// The close steps of one SV: the refusal branches (only the notice closes), then every window
// stored and closed. Writes the control record only through a window's own close procedure.
void closeSVWindows(const SVLayoutTable& layout);

void m003ApplyLayoutCreateCubeSV();
void m003ApplyLayoutSelectCubeSV();
void m003ApplyLayoutFunctionsSV();
void m003ApplyLayoutSubsetsSV();
void m003ApplyLayoutSubsetArraySV();
void m003ApplyLayoutSingleScatterPlotSV();
void m003ApplyLayoutDoubleScatterPlotSV();
void m003ApplyLayoutScatterPlotArraySV();
void m003ApplyLayoutScatterPlotMatrixSV();
void m003ApplyLayoutSeparationSV();
void m003ApplyLayoutPartitionDimensionsSV();
void m003ApplyLayoutPartitionMeasuresSV();
void m003ApplyLayoutBrushingSV();
void m003ApplyLayoutMagnificationSV();
void m003ApplyLayoutDimensionArraySV();
void m003ApplyLayoutSeparationArraySV();
void m003ApplyLayoutZSpaceExplorationSV();
void m003ApplyLayoutZSpaceSliceArraySV();
void m003ApplyLayoutSingleSunflowerPlotSV();
void m003ApplyLayoutDoubleSunflowerPlotSV();
void m003ApplyLayoutSunflowerPlotMatrixSV();
void m003ApplyLayoutSingleQuantilePlotSV();
void m003ApplyLayoutQuantileSeparationArraySV();
void m003ApplyLayoutQuantileMeasureArraySV();
void m003ApplyLayoutQuantileScatterPlotSV();
void m003ApplyLayoutScatterScatterPlotSV();

void m003CloseCreateCubeSV();
void m003CloseSelectCubeSV();
void m003CloseFunctionsSV();
void m003CloseSubsetsSV();
void m003CloseSubsetArraySV();
void m003CloseSingleScatterPlotSV();
void m003CloseDoubleScatterPlotSV();
void m003CloseScatterPlotArraySV();
void m003CloseScatterPlotMatrixSV();
void m003CloseSeparationSV();
void m003ClosePartitionDimensionsSV();
void m003ClosePartitionMeasuresSV();
void m003CloseBrushingSV();
void m003CloseMagnificationSV();
void m003CloseDimensionArraySV();
void m003CloseSeparationArraySV();
void m003CloseZSpaceExplorationSV();
void m003CloseZSpaceSliceArraySV();
void m003CloseSingleSunflowerPlotSV();
void m003CloseDoubleSunflowerPlotSV();
void m003CloseSunflowerPlotMatrixSV();
void m003CloseSingleQuantilePlotSV();
void m003CloseQuantileSeparationArraySV();
void m003CloseQuantileMeasureArraySV();
void m003CloseQuantileScatterPlotSV();
void m003CloseScatterScatterPlotSV();
