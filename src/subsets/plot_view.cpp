#include "subsets/plot_view.h"

#include <array>
#include <utility>

PlotView gPlotView = PlotView::Other;

namespace {
constexpr std::array<std::pair<std::string_view, PlotView>, 14> kPlotViewOfSVKey{{
    {"SingleScatterPlot", PlotView::SingleScatterPlot},
    {"ScatterPlotMatrix", PlotView::ScatterPlotMatrix},
    {"SunflowerPlotMatrix", PlotView::SunflowerPlotMatrix},
    {"SeparationArray", PlotView::SeparationArray},
    {"SubsetArray", PlotView::SubsetArray},
    {"DimensionArray", PlotView::DimensionArray},
    {"ZSpaceExploration", PlotView::ZSpaceExploration},
    {"ZSpaceSliceArray", PlotView::ZSpaceSliceArray},
    {"PartitionMeasures", PlotView::PartitionMeasures},
    {"QuantileMeasureArray", PlotView::QuantileMeasureArray},
    {"QuantileSeparationArray", PlotView::QuantileSeparationArray},
    {"Magnification", PlotView::Magnification},
    {"SingleQuantilePlot", PlotView::SingleQuantilePlot},
    {"Functions", PlotView::Functions},
}};
}  // namespace

PlotView plotViewOfSV(std::string_view svKey) {
  for (const auto& [key, view] : kPlotViewOfSVKey)
    if (key == svKey) return view;
  return PlotView::Other;
}
