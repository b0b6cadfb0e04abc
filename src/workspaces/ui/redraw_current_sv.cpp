#include "workspaces/ui/redraw_current_sv.h"

#include <array>
#include <map>

#include "workspaces/current_sv.h"

namespace {
constexpr std::array kRows = {
    RedrawRow{"SubsetArray", "m040InitForm190"},
    RedrawRow{"SingleScatterPlot", "m008InitForm024"},
    RedrawRow{"DoubleScatterPlot", "m010InitForm025"},
    RedrawRow{"ScatterPlotMatrix", "m011InitForm038"},
    RedrawRow{"Separation", "m018InitForm066"},
    RedrawRow{"SeparationArray", "m033InitForm162"},
    RedrawRow{"DimensionArray", "m034InitForm171"},
    RedrawRow{"PartitionMeasures", "m043InitForm109"},
    RedrawRow{"Brushing", "m018InitForm090"},
    RedrawRow{"SingleQuantilePlot", "m014InitForm067, m014InitForm068, bar markers when gShowIntervals is -1"},
    RedrawRow{"QuantileSeparationArray", "m015InitForm174"},
    RedrawRow{"SingleSunflowerPlot", "m016InitForm084"},
    RedrawRow{"DoubleSunflowerPlot", "m020InitForm089"},
    RedrawRow{"SunflowerPlotMatrix", "m020InitForm082"},
    RedrawRow{"Magnification", "m019InitForm101"},
    RedrawRow{"Functions", "m023InitForm107"},
    RedrawRow{"ScatterPlotArray", "m028InitForm137"},
    RedrawRow{"ZSpaceExploration", "m024InitForm087, m024InitForm114, gThreeDPlotStale = 1, m024InitForm112"},
    RedrawRow{"ZSpaceSliceArray", "m036InitForm064, gThreeDPlotStale = 1, m024InitForm112"},
    RedrawRow{"PartitionDimensions", "m044InitForm200"},
    RedrawRow{"QuantileMeasureArray", "m015InitForm181"},
    RedrawRow{"QuantileScatterPlot", "m038InitForm194"},
    RedrawRow{"ScatterScatterPlot", "m041InitForm193"},
};

std::map<std::string, std::function<void()>, std::less<>>& procedures() {
  static std::map<std::string, std::function<void()>, std::less<>> registered;
  return registered;
}

const RedrawRow* rowOf(std::string_view key) {
  for (const RedrawRow& row : kRows)
    if (key == row.SVKey) return &row;
  return nullptr;
}
}  // namespace

std::span<const RedrawRow> redrawTable() { return kRows; }

bool registerSVRedraw(std::string_view svKey, std::function<void()> procedure) {
  const RedrawRow* row = rowOf(svKey);
  if (!row) return false;
  procedures()[row->SVKey] = std::move(procedure);
  return true;
}

void unregisterSVRedraw(std::string_view svKey) {
  auto& p = procedures();
  if (auto it = p.find(svKey); it != p.end()) p.erase(it);
}

bool svRedrawRegistered(std::string_view svKey) {
  auto& p = procedures();
  const auto it = p.find(svKey);
  return it != p.end() && it->second;
}

void m018RedrawCurrentSV() {
  const RedrawRow* row = rowOf(currentSVKey());
  if (!row) return;
  auto& p = procedures();
  auto it = p.find(row->SVKey);
  if (it == p.end() || !it->second) return;
  // A copy: the procedure may register or unregister rows while it runs.
  const std::function<void()> procedure = it->second;
  procedure();
}
