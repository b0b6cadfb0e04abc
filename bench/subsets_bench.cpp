// Record lists and plot data arrays of 10,000,000 records: an atomic dimension predicate, an
// atomic measure predicate (IN lists of 3 and of 300 values, BETWEEN), a boolean of the two, and
// the plot data arrays for two measures. Times are reported, not checked; the measure IN of 300
// values is held against two dimension INs on the same records: 3 values of a dimension of 50, and
// the same 300 texts as values of a dimension of 100,000. Boolean subsets 20, 40 and 60 deep, as a
// chain and as a web of subsets that share their operands.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_cube.h"
#include "cube/cube_building.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "import/import_arrays.h"
#include "platform/runtime/large_blocks.h"
#include "platform/runtime/number_text.h"
#include "shell/sampling.h"
#include "subsets/evaluation_memory.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_definitions.h"

namespace {

constexpr int32_t kSubsetRecords = 10000000;
constexpr int32_t kSubsetValues = 50;
constexpr int32_t kSubsetMeasureInValues = 300;
constexpr int32_t kMeasureTextValues = 100000;

int16_t appendSubset(SubsetRecord s, const std::vector<std::string>& values) {
  CubeHeaderRecord& h = gCube.Header;
  const int16_t k = int16_t(h.SubsetCount + 1);
  s.Id = k;
  gSubsetValueCount = int32_t(values.size());
  std::string packed;
  if (gSubsetValueCount > 0) {
    gSubsetValues.ReDim(1, gSubsetValueCount);
    int32_t i = 0;
    for (const std::string& v : values) gSubsetValues(++i) = v;
    m012PackSubsetValueString();
    packed = gPackedValueString;
  }
  s.AtomicValueCount = gSubsetValueCount;
  gCube.Subsets.ReDimPreserve(1, k);
  gCube.SubsetNames.ReDimPreserve(1, k);
  gCube.SubsetValueStrings.ReDimPreserve(1, k);
  gCube.Subsets(k) = s;
  gCube.SubsetValueStrings(k) = packed;
  h.SubsetCount = k;
  return k;
}

// The text of value number v (from 1) of dimension 3: measure 1's values in their own text, so
// that a dimension IN and a measure IN of the same texts choose the same records.
std::string measureTextLabel(int32_t v) { return singleToText(float(v - 1) / 100.0f); }

// A cube of two dimensions of 50 values, a third that holds measure 1 as text (100,000 values) and
// two measures, built small and grown to 10^7 records.
struct BigCube {
  int16_t dimensionIn = 0, dimensionLess = 0, dimensionIn300 = 0, measureIn = 0, measureIn300 = 0,
          measureBetween = 0, both = 0;

  BigCube() {
    sizeBenchImport(kSubsetValues, 3, 2, kMeasureTextValues);
    for (int16_t d = 1; d <= 2; ++d) {
      gImportDimensionNames(d) = "D" + std::to_string(d);
      gImportValueCounts(d) = kSubsetValues;
      for (int32_t v = 1; v <= kSubsetValues; ++v) {
        gImportValueLabels(v, d) = "value " + std::to_string(v);
        gImportRecordValueNumbers(v, d) = v;
      }
    }
    gImportDimensionNames(3) = "M1 as text";
    gImportValueCounts(3) = kMeasureTextValues;
    for (int32_t v = 1; v <= kMeasureTextValues; ++v) gImportValueLabels(v, 3) = measureTextLabel(v);
    for (int32_t r = 1; r <= kSubsetValues; ++r) gImportRecordValueNumbers(r, 3) = r;
    for (int16_t m = 1; m <= 2; ++m) {
      gImportMeasureNames(m) = "M" + std::to_string(m);
      gImportMeasureMinimums(m) = 0;
      gImportMeasureMaximums(m) = 1000;
      for (int32_t r = 1; r <= kSubsetValues; ++r) gImportMeasureValues(r, m) = float(r);
    }
    m007BuildCCC(takeImportedTable());
    // Whatever order the builder gave the labels, value number v is the text of (v - 1) / 100.
    for (int32_t v = 1; v <= kMeasureTextValues; ++v) gCube.ValueLabels(v, 3) = measureTextLabel(v);
    gCube.Header.RecordCount = kSubsetRecords;
    gCube.RecordValueNumbers.ReDim(1, kSubsetRecords, 1, 3);
    gCube.MeasureValues.ReDim(1, kSubsetRecords, 1, 2);
    uint32_t x = 12345;
    for (int32_t r = 1; r <= kSubsetRecords; ++r) {
      x = x * 1664525u + 1013904223u;
      const bool missing = r % 101 == 0;
      const int32_t hundredths = int32_t((x >> 10) % 100000);
      gCube.RecordValueNumbers(r, 1) = int32_t(x >> 8) % (kSubsetValues + 1) - (r % 97 == 0 ? 1 : 0);
      gCube.RecordValueNumbers(r, 2) = int32_t(x >> 12) % kSubsetValues + 1;
      gCube.RecordValueNumbers(r, 3) = missing ? 0 : hundredths + 1;
      gCube.MeasureValues(r, 1) = missing ? kMissingValue : float(hundredths) / 100.0f;
      gCube.MeasureValues(r, 2) = float((x >> 4) % 1000);
    }
    gSamplingDisabled = 1;
    gCube.Header.SampleChoice = 0;
    SubsetRecord s;
    s.Kind = 1;
    s.AtomicClass = 1;
    s.AtomicDimension = 1;
    s.AtomicOperator = 0;
    dimensionIn = appendSubset(s, {"value 3", "value 17", "value 40"});
    s.AtomicOperator = 2;
    dimensionLess = appendSubset(s, {"value 25"});
    s.AtomicClass = 2;
    s.AtomicDimension = 0;
    s.AtomicMeasure = 1;
    s.AtomicOperator = 0;
    measureIn = appendSubset(s, {"12.5", "300", "999.99"});
    // 300 of the column's values spread over its whole range, in their own text.
    std::vector<std::string> many;
    for (int32_t i = 0; i < kSubsetMeasureInValues; ++i)
      many.push_back(singleToText(float((uint32_t(i) * 7919u + 13u) % 100000u) / 100.0f));
    measureIn300 = appendSubset(s, many);
    s.AtomicClass = 1;
    s.AtomicDimension = 3;
    s.AtomicMeasure = 0;
    dimensionIn300 = appendSubset(s, many);
    s.AtomicClass = 2;
    s.AtomicDimension = 0;
    s.AtomicMeasure = 1;
    s.AtomicOperator = 1;
    measureBetween = appendSubset(s, {"700", "100"});
    SubsetRecord b;
    b.Kind = 2;
    b.BooleanLeft = dimensionLess;
    b.BooleanRight = measureBetween;
    b.BooleanOperator = 1;
    both = appendSubset(b, {});
  }
};

BigCube& bigCube() {
  static BigCube cube;
  return cube;
}

void evaluateSubset(benchmark::State& state, int16_t BigCube::*which) {
  BigCube& cube = bigCube();
  for (auto _ : state) {
    int16_t subset = cube.*which;
    m013LockedBuildRecordNoArray(subset);
    benchmark::DoNotOptimize(gActiveRecordCount);
  }
  state.counters["records"] = double(gActiveRecordCount);
}

double subsetMilliseconds(int16_t subset) {
  const auto start = std::chrono::steady_clock::now();
  m013LockedBuildRecordNoArray(subset);
  benchmark::DoNotOptimize(gActiveRecordCount);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMilliseconds(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t h = v.size() / 2;
  return v.size() % 2 == 1 ? v[h] : (v[h - 1] + v[h]) / 2;
}

// The measure IN of 300 values against a dimension IN, evaluated in turns in the same run so that
// both see the same machine: x_dimension_in is the ratio of the medians. `same_records` is 1 when
// both kept as many records (the like-sized yardstick keeps the very same ones).
void compareMeasureIn300With(benchmark::State& state, int16_t BigCube::*yardstick) {
  BigCube& cube = bigCube();
  std::vector<double> dimension;
  std::vector<double> measure;
  int32_t dimensionRecords = 0;
  for (auto _ : state) {
    dimension.push_back(subsetMilliseconds(cube.*yardstick));
    dimensionRecords = gActiveRecordCount;
    const double ms = subsetMilliseconds(cube.measureIn300);
    measure.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  const double d = medianMilliseconds(dimension);
  const double m = medianMilliseconds(measure);
  state.counters["dimension_in_ms"] = d;
  state.counters["measure_in_ms"] = m;
  state.counters["x_dimension_in"] = d > 0 ? m / d : 0;
  state.counters["same_records"] = dimensionRecords == gActiveRecordCount ? 1 : 0;
}

// The yardstick the goal names: 3 values of a dimension of 50.
void SubsetMeasureIn300AgainstDimensionIn(benchmark::State& state) {
  compareMeasureIn300With(state, &BigCube::dimensionIn);
}

// A like-sized yardstick: the same 300 texts as values of a dimension of 100,000.
void SubsetMeasureIn300AgainstDimensionIn300(benchmark::State& state) {
  compareMeasureIn300With(state, &BigCube::dimensionIn300);
}

void SubsetDimensionIn(benchmark::State& state) { evaluateSubset(state, &BigCube::dimensionIn); }
void SubsetDimensionIn300(benchmark::State& state) { evaluateSubset(state, &BigCube::dimensionIn300); }
void SubsetDimensionLessThan(benchmark::State& state) { evaluateSubset(state, &BigCube::dimensionLess); }
void SubsetMeasureIn(benchmark::State& state) { evaluateSubset(state, &BigCube::measureIn); }
void SubsetMeasureIn300(benchmark::State& state) { evaluateSubset(state, &BigCube::measureIn300); }
void SubsetMeasureBetween(benchmark::State& state) { evaluateSubset(state, &BigCube::measureBetween); }
void SubsetBooleanOfTwo(benchmark::State& state) { evaluateSubset(state, &BigCube::both); }

// Boolean subsets DEPTH deep over the 10^7 records, on the two dimension predicates: a chain,
// S(k) = S(k-1) OR S(k-2 or a predicate), where each subset is named once, and a web,
// S(k) = S(k-1) AND S(k-2), where the lower subsets are named as often as the Fibonacci numbers
// grow. Judged once per operand, the web costs about what the chain of the same depth costs.
int16_t booleanNest(int depth, bool web) {
  BigCube& cube = bigCube();
  std::vector<int16_t> level = {cube.dimensionIn, cube.dimensionLess};
  for (int k = 2; k < depth + 2; ++k) {
    SubsetRecord b;
    b.Kind = 2;
    b.BooleanLeft = level[size_t(k - 1)];
    b.BooleanRight = web ? level[size_t(k - 2)] : (k % 2 == 0 ? cube.dimensionIn : cube.dimensionLess);
    b.BooleanOperator = web ? int16_t(k % 2) : int16_t(1);
    level.push_back(appendSubset(b, {}));
  }
  return level.back();
}

void SubsetBooleanNest(benchmark::State& state, bool web) {
  const int16_t top = booleanNest(int(state.range(0)), web);
  clearOperandBufferPeak();
  for (auto _ : state) {
    int16_t subset = top;
    m013LockedBuildRecordNoArray(subset);
    benchmark::DoNotOptimize(gActiveRecordCount);
  }
  state.counters["records"] = double(gActiveRecordCount);
  // The operands' flags held at once: a few blocks, however deep the nesting.
  state.counters["operand_buffers"] = double(operandBuffers().peak);
}

void SubsetBooleanChain(benchmark::State& state) { SubsetBooleanNest(state, false); }
void SubsetBooleanWeb(benchmark::State& state) { SubsetBooleanNest(state, true); }

void PlotDataArraysTwoMeasures(benchmark::State& state) {
  bigCube();
  int16_t all = 1;
  m013LockedBuildRecordNoArray(all);
  const PlotMeasures measures{1, 2};
  useScaleMode(1);
  // The first build touches the plot arrays' fresh memory; a redraw reuses them, and that is the
  // case measured.
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  const uint64_t before = largeBlockCounts().fromSystem;
  for (auto _ : state) {
    m013BuildDataArrays(0, plotDataInputsOfView(measures));
    benchmark::DoNotOptimize(gPlotPointCount);
  }
  state.counters["points"] = double(gPlotPointCount);
  state.counters["new_blocks"] = double(largeBlockCounts().fromSystem - before);
}

BENCHMARK(SubsetDimensionIn)->Unit(benchmark::kMillisecond);
BENCHMARK(SubsetDimensionIn300)->Unit(benchmark::kMillisecond);
BENCHMARK(SubsetDimensionLessThan)->Unit(benchmark::kMillisecond);
BENCHMARK(SubsetMeasureIn)->Unit(benchmark::kMillisecond);
BENCHMARK(SubsetMeasureIn300)->Unit(benchmark::kMillisecond);
BENCHMARK(SubsetMeasureIn300AgainstDimensionIn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(SubsetMeasureIn300AgainstDimensionIn300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(SubsetMeasureBetween)->Unit(benchmark::kMillisecond);
BENCHMARK(SubsetBooleanOfTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(SubsetBooleanChain)->Arg(20)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(SubsetBooleanWeb)->Arg(20)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(PlotDataArraysTwoMeasures)->Unit(benchmark::kMillisecond);

}  // namespace
