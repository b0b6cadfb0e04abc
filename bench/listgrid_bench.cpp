// Filling a ListGrid the way the cube lists do: one TAB-separated text per row.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/listgrid/list_grid.h"

namespace {
// Rows follow from i alone: i = 200 gives "201", "Value label 400" (1400 % 1000) and "2600",
// joined by two TABs for the three columns the callers set.
std::vector<std::string> makeRows(int count) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    rows.push_back(std::to_string(i + 1) + "\tValue label " + std::to_string(i * 7 % 1000) + "\t" +
                   std::to_string(i * 13 % 100000));
  return rows;
}

void BM_ListGridFill(benchmark::State& state) {
  const std::vector<std::string> rows = makeRows(static_cast<int>(state.range(0)));
  ListGrid list;
  list.setColumns(3);
  list.Move(0, 0, 6000, 4000);
  for (auto _ : state) {
    // Clear is timed too: the first pass empties a new list, later ones drop the previous pass's
    // rows.
    list.Clear();
    for (const std::string& r : rows) list.AddItem(r);
    benchmark::DoNotOptimize(list.ListCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListGridFill)->Arg(250000)->Unit(benchmark::kMillisecond);

// Repeats the fill of BM_ListGridFill and adds the column fit, so the difference between the two
// times is roughly the cost of FitColumns on 250,000 rows.
void BM_ListGridFillAndFit(benchmark::State& state) {
  const std::vector<std::string> rows = makeRows(static_cast<int>(state.range(0)));
  ListGrid list;
  list.setColumns(3);
  list.Move(0, 0, 6000, 4000);
  for (auto _ : state) {
    list.Clear();
    for (const std::string& r : rows) list.AddItem(r);
    list.FitColumns(0);
    benchmark::DoNotOptimize(list.ColWidth(1));
  }
}
BENCHMARK(BM_ListGridFillAndFit)->Arg(250000)->Unit(benchmark::kMillisecond);
}  // namespace
