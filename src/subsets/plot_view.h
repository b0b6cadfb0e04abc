#pragma once
// The kind of view the plots are drawn for. A few SVs draw their plots differently (the plot data
// of a separation array, the header of a quantile array, the brush layer of a matrix), and the
// plot code below the workspaces tests this value rather than the SV: the workspaces set it,
// through setCurrentSV, whenever the current SV changes.

#include <cstdint>

#include "shell/sv_catalogue.h"

enum class PlotView : uint8_t {
  Other,  // every SV whose plots draw the common way
  SingleScatterPlot,
  ScatterPlotMatrix,
  SunflowerPlotMatrix,
  SeparationArray,
  SubsetArray,
  DimensionArray,
  ZSpaceExploration,
  ZSpaceSliceArray,
  PartitionMeasures,
  QuantileMeasureArray,
  QuantileSeparationArray,
  Magnification,
  SingleQuantilePlot,
  Functions,  // the univariate builds there ignore a magnified range
};

extern PlotView gPlotView;  // the view of the current SV; Other until an SV is set

// The view of an SV; Other for an SV whose plots draw the common way, and for SV::None.
PlotView plotViewOfSV(SV sv);
