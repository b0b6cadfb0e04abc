// Defined measures on 10,000,000 records: operation 29 evaluating M1+M2XM3/(M4-M5) with 1%
// invalid records, W62's grouping of 1,000,000 invalid values, and the z-score (operation 34).
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/expression.h"

namespace {

const int32_t kDefinedRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                                    ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                    : 10000000;

// Five measures; M4 equals M5 in every hundredth record, so that record divides by zero.
void makeDefinedCube(int32_t n) {
  // Assigning an empty record drops whatever an earlier benchmark left, so the cube holds just
  // what is set below.
  gCube = CubeRecord{};
  gCube.Header.RecordCount = n;
  gCube.Header.MeasureCount = 5;
  gCube.MeasureValues.ReDimForOverwrite(1, n, 1, 5);
  uint32_t seed = 777;
  for (int16_t m = 1; m <= 5; ++m) {
    for (int32_t r = 1; r <= n; ++r) {
      // Unsigned arithmetic wraps modulo 2^32, and the fixed start gives the same values in each
      // run.
      seed = seed * 1664525u + 1013904223u;
      // Sixteen bits of the seed divided by 16 give 0 to 4095.9375 in exact steps of 1/16; bits of
      // 800 in measure 3 give 50 + 3 = 53. M4 and M5 can therefore also be equal by chance.
      gCube.MeasureValues(r, m) = float(seed >> 12 & 0xFFFF) / 16.0f + float(m);
    }
  }
  // Runs after the fill, which would otherwise overwrite the equal values. Ten million records
  // give 100,000 such pairs; fewer than 100 give none.
  for (int32_t r = 100; r <= n; r += 100) gCube.MeasureValues(r, 4) = gCube.MeasureValues(r, 5);
}

void BM_GenerateDefinedMeasure(benchmark::State& state) {
  makeDefinedCube(kDefinedRecords);
  int16_t status = 0;
  std::string message;
  // The generating call takes no arguments, so the definition must be checked first, once and
  // untimed.
  m023CheckDefinition("M1+M2XM3/(M4-M5)", status, message);
  for (auto _ : state) m023LockedGenerateData();
  state.counters["invalid"] = double(gInvalidValueCount);
}
BENCHMARK(BM_GenerateDefinedMeasure)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CountInvalidReasons(benchmark::State& state) {
  const int32_t n = 1000000;
  gInvalidReasons.ReDimForOverwrite(1, n);
  for (int32_t i = 1; i <= n; ++i) {
    InvalidReason r;
    // The cycles of 8, 5 and 3 share no factor, so the combinations repeat after 120 entries.
    // Entry 7 gets kind 7, measure 3 and exponent 0.5.
    r.kind = InvalidReasonKind(i % 8);
    r.measure = int16_t(i % 5 + 1);
    r.exponent = float(i % 3) / 2.0f;
    gInvalidReasons(i) = r;
  }
  // Set by hand to match the array's upper bound, since no measure is generated here.
  gInvalidValueCount = n;
  size_t rows = 0;
  for (auto _ : state) rows = m023CountInvalidReasons().size();
  state.counters["rows"] = double(rows);
}
BENCHMARK(BM_CountInvalidReasons)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZScoreOperation(benchmark::State& state) {
  makeDefinedCube(kDefinedRecords);
  for (auto _ : state) m023LockedGenerateZScoreData(1);
}
BENCHMARK(BM_ZScoreOperation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
