/*
 * Maps an SV to its PlotView through a fixed table, and holds the current view, which the plot
 * data build reads to choose its path.
 */
#include "subsets/plot_view.h"

#include <array>
#include <utility>

PlotView gPlotView = PlotView::Other;

namespace {
// Raise the count with each new row: too small does not compile, too large leaves zeroed pairs
// that could match the SV of value 0.
constexpr std::array<std::pair<SV, PlotView>, 14> kPlotViewOfSV{{
    {SV::SingleScatterPlot, PlotView::SingleScatterPlot},
    {SV::ScatterPlotMatrix, PlotView::ScatterPlotMatrix},
    {SV::SunflowerPlotMatrix, PlotView::SunflowerPlotMatrix},
    {SV::SeparationArray, PlotView::SeparationArray},
    {SV::SubsetArray, PlotView::SubsetArray},
    {SV::DimensionArray, PlotView::DimensionArray},
    {SV::ZSpaceExploration, PlotView::ZSpaceExploration},
    {SV::ZSpaceSliceArray, PlotView::ZSpaceSliceArray},
    {SV::PartitionMeasures, PlotView::PartitionMeasures},
    {SV::QuantileMeasureArray, PlotView::QuantileMeasureArray},
    {SV::QuantileSeparationArray, PlotView::QuantileSeparationArray},
    {SV::Magnification, PlotView::Magnification},
    {SV::SingleQuantilePlot, PlotView::SingleQuantilePlot},
    {SV::Functions, PlotView::Functions},
}};
}  // namespace

PlotView plotViewOfSV(SV sv) {
  for (const auto& [of, view] : kPlotViewOfSV)
    if (of == sv) return view;
  // An SV without a row is no error: it gives Other, gPlotView's starting value.
  return PlotView::Other;
}
