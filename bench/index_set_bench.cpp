// Index sets and dimension removal on large cubes, the cube write excluded:
// - DimensionRemoval: the first of 8 dimensions removed from 10,000,000 records (goal 0.3 s);
//   the other seven columns move down as blocks.
// - IndexSetCreate: Create and Subset of W182 for 2,000,000 records in 300 bins whose chains
//   are walked point by point, as the sunflower plot links them (goal 50 ms).
// - IndexSetMark: a set of 1,000,000 entries marked over a record list of 10,000,000 (goal 0.2 s).
// Run one at a time on a loaded machine: --benchmark_filter=DimensionRemoval

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_cube.h"
#include "cube/cube_building.h"
#include "cube/cube_contents.h"
#include "cube/cube_state.h"
#include "import/import_arrays.h"
#include "subsets/dimension_removal.h"
#include "subsets/index_set_creation.h"
#include "subsets/index_sets.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"

namespace {

constexpr int32_t kIndexBenchRecords = 10000000;
constexpr int16_t kIndexBenchDimensions = 8;
constexpr int32_t kIndexBenchValues = 20;
constexpr int32_t kIndexBenchSetRecords = 2000000;
constexpr int32_t kIndexBenchBins = 300;
constexpr int32_t kIndexBenchMarked = 1000000;

// A cube of 8 dimensions of 20 values and one measure, built small and grown to 10^7 records.
void buildIndexBenchCube() {
  const int16_t D = kIndexBenchDimensions;
  const int32_t V = kIndexBenchValues;
  sizeBenchImport(V, D, 1, V);
  for (int16_t d = 1; d <= D; ++d) {
    gImportDimensionNames(d) = "D" + std::to_string(d);
    gImportValueCounts(d) = V;
    for (int32_t v = 1; v <= V; ++v) {
      gImportValueLabels(v, d) = "value " + std::to_string(v);
      gImportRecordValueNumbers(v, d) = v;
    }
  }
  gImportMeasureNames(1) = "M1";
  gImportMeasureMaximums(1) = float(V);
  for (int32_t r = 1; r <= V; ++r) gImportMeasureValues(r, 1) = float(r);
  m007BuildCCC(takeImportedTable());
  gCube.Header.RecordCount = kIndexBenchRecords;
  gCube.RecordValueNumbers.ReDimForOverwrite(1, kIndexBenchRecords, 1, D);
  for (int16_t d = 1; d <= D; ++d) {
    int32_t* column = gCube.RecordValueNumbers.column(d);
    for (int32_t r = 0; r < kIndexBenchRecords; ++r) column[r] = (r * 7 + d) % V + 1;
  }
}

// Gives the cube its eighth dimension back after a removal (outside the timing): the arrays grow
// at their end and the new column is filled.
void restoreEighthDimension() {
  const int16_t D = kIndexBenchDimensions;
  const int32_t V = kIndexBenchValues;
  CubeRecord& c = gCube;
  c.RecordValueNumbers.ReDimPreserve(1, kIndexBenchRecords, 1, D);
  int32_t* column = c.RecordValueNumbers.column(D);
  for (int32_t r = 0; r < kIndexBenchRecords; ++r) column[r] = r % V + 1;
  c.ValueLabels.ReDimPreserve(1, V, 1, D);
  c.DimenRecordCounts.ReDimPreserve(1, V, 1, D);
  c.DimenActiveRecordCounts.ReDimPreserve(1, V, 1, D);
  c.DimensionNames.ReDimPreserve(1, D);
  c.DimensionDescriptions.ReDimPreserve(1, D);
  c.DimensionDataTypes.ReDimPreserve(1, D);
  c.DimensionValueCounts.ReDimPreserve(1, D);
  c.DimensionValueCounts(D) = V;
  c.DimensionReserved.ReDimPreserve(1, D);
  c.Separations.ReDimPreserve(1, D);
  c.SepArrays.ReDimPreserve(1, D);
  c.UniArrays.ReDimPreserve(1, D);
  c.Header.DimensionCount = D;
}

void DimensionRemoval(benchmark::State& state) {
  buildIndexBenchCube();
  for (auto _ : state) {
    gSelectedDimension = 1;
    removeDimensionInMemory(1);
    benchmark::DoNotOptimize(gCube.RecordValueNumbers.data());
    state.PauseTiming();
    restoreEighthDimension();
    state.ResumeTiming();
  }
  state.counters["records"] = double(kIndexBenchRecords);
}

// The sunflower plot's bins as linked chains: each bin's first point, each point's next point
// (0 ends the chain) and record; points are spread over the bins in turn, as binning scatters
// them.
struct BenchBinChains {
  std::vector<int32_t> firstPoint;  // by bin, 1-based points
  std::vector<int32_t> nextPoint;   // by point
  std::vector<int32_t> record;      // by point
};
BenchBinChains gBenchChains;

void buildBenchChains() {
  const int32_t points = kIndexBenchSetRecords;
  gBenchChains.firstPoint.assign(size_t(kIndexBenchBins) + 1, 0);
  gBenchChains.nextPoint.assign(size_t(points) + 1, 0);
  gBenchChains.record.assign(size_t(points) + 1, 0);
  std::vector<int32_t> last(size_t(kIndexBenchBins) + 1, 0);
  for (int32_t p = 1; p <= points; ++p) {
    const int32_t bin = (p * 37) % kIndexBenchBins + 1;
    gBenchChains.record[size_t(p)] = int32_t((int64_t(p) * 4099) % kIndexBenchRecords) + 1;
    if (last[size_t(bin)] == 0)
      gBenchChains.firstPoint[size_t(bin)] = p;
    else
      gBenchChains.nextPoint[size_t(last[size_t(bin)])] = p;
    last[size_t(bin)] = p;
  }
  gSunflowerBinSelection.selectedBins = [] {
    std::vector<int32_t> bins;
    for (int32_t b = kIndexBenchBins; b >= 1; --b) bins.push_back(b);
    return bins;
  };
  gSunflowerBinSelection.appendBinRecords = [](int32_t bin, std::vector<int32_t>& records) {
    for (int32_t p = gBenchChains.firstPoint[size_t(bin)]; p != 0; p = gBenchChains.nextPoint[size_t(p)])
      records.push_back(gBenchChains.record[size_t(p)]);
  };
}

// Takes the subset and the set just made out again (outside the timing).
void dropNewestIndexSet() {
  CubeHeaderRecord& h = gCube.Header;
  h.SubsetCount = 1;
  h.LastSubsetId = 1;
  h.IndexSetCount = 0;
  h.IndexSetEntryCount = 0;
  h.BrushSubset = 0;
  gCube.Subsets.ReDimPreserve(1, 1);
  gCube.SubsetNames.ReDimPreserve(1, 1);
  gCube.SubsetValueStrings.ReDimPreserve(1, 1);
}

void IndexSetCreate(benchmark::State& state) {
  buildIndexBenchCube();
  buildBenchChains();
  gPlotPointCount = kIndexBenchSetRecords;
  for (auto _ : state) {
    m037BuildIndexSetRecords();
    m037AddIndexSetSubset();
    benchmark::DoNotOptimize(gCube.IndexSetRecordNumbers.data());
    state.PauseTiming();
    dropNewestIndexSet();
    state.ResumeTiming();
  }
  state.counters["records"] = double(gNewIndexSetCount);
  gSunflowerBinSelection = {};
}

void IndexSetMark(benchmark::State& state) {
  buildIndexBenchCube();
  gActiveRecordNumbers.ReDimForOverwrite(1, kIndexBenchRecords);
  for (int32_t j = 1; j <= kIndexBenchRecords; ++j) gActiveRecordNumbers(j) = j;
  gActiveRecordCount = kIndexBenchRecords;
  CubeHeaderRecord& h = gCube.Header;
  SubsetRecord s;
  s.Id = 2;
  s.Kind = 4;
  s.RecordCount = kIndexBenchMarked;
  gCube.Subsets.ReDimPreserve(1, 2);
  gCube.SubsetNames.ReDimPreserve(1, 2);
  gCube.SubsetValueStrings.ReDimPreserve(1, 2);
  gCube.Subsets(2) = s;
  h.SubsetCount = 2;
  h.IndexSetCount = 1;
  h.IndexSetEntryCount = kIndexBenchMarked;
  gCube.IndexSets.ReDim(1, 1);
  gCube.IndexSets(1) = IndexSetRecord{"INDEX-2     ", 1, kIndexBenchMarked};
  gCube.IndexSetRecordNumbers.ReDimForOverwrite(1, kIndexBenchMarked);
  for (int32_t k = 1; k <= kIndexBenchMarked; ++k)
    gCube.IndexSetRecordNumbers(k) = int32_t((int64_t(k) * 7919) % kIndexBenchRecords) + 1;
  VbArray<int16_t> flags(1, kIndexBenchRecords);
  int32_t count = 0;
  for (auto _ : state) {
    count = 0;
    m037MarkIndexSetRecords(2, flags, count);
    benchmark::DoNotOptimize(flags.data());
  }
  state.counters["marked"] = double(count);
}

BENCHMARK(DimensionRemoval)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(IndexSetCreate)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(IndexSetMark)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
