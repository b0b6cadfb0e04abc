// The Single Sunflower Plot on 10,000,000 records (MORVANE_BENCH_POINTS for another count):
// operation 15 whole (record list of the active subset, plot arrays, binning, drawing and
// legend) on a picture of W84's usual size at the default 24-pixel bins; the binning alone; and
// the plot at 10-pixel bins exported to an ".emf" file through the file export's own steps.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/plots_sunflower_ui/sunflower_cube.h"
#include "drawing/metafile_export.h"
#include "bench_support.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/large_blocks.h"
#include "plots/sunflower/single_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_settings.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"

namespace {

const int32_t kSunflowerBenchRecords = benchPointCount(10000000);
constexpr float kSunflowerBenchPicture = 7882.5f;  // twips: W84's plot at the SV's default size

struct SunflowerBenchSetUp : BenchPicture {
  SunflowerBenchSetUp() : BenchPicture(kSunflowerBenchPicture, kSunflowerBenchPicture) {}
  // The cube again when another benchmark has put its own in its place.
  void cube(int16_t binSizeOption) {
    gTwipsPerPixel = 15.0f;
    if (recordCount() != kSunflowerBenchRecords || gCurrentSV != SV::SingleSunflowerPlot) {
      makeSunflowerCellCube(kSunflowerBenchRecords);
      gEdgeBins = 0;
      gForm084LayoutProcedure = nullptr;
      gForm084OutsideHeaderProcedure = nullptr;
    }
    gCube.Header.Sunflower.SunflowerBinSizeOption = binSizeOption;
    gPlotWidth = kSunflowerBenchPicture;
    gPlotHeight = kSunflowerBenchPicture;
    // The first drawing loads the fonts and touches the arrays' fresh memory once.
    m016LockedInitForm084(picture);
  }
};

SunflowerBenchSetUp& sunflowerBench() {
  static SunflowerBenchSetUp s;
  return s;
}

void BM_SingleSunflowerOperation(benchmark::State& state) {
  SunflowerBenchSetUp& s = sunflowerBench();
  s.cube(5);
  const uint64_t before = largeBlockCounts().fromSystem;
  for (auto _ : state) {
    gPlotWidth = kSunflowerBenchPicture;
    gPlotHeight = kSunflowerBenchPicture;
    if (!m016LockedInitForm084(s.picture)) {
      state.SkipWithError("no plot was drawn");
      break;
    }
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["points"] = double(gPlotPointCount);
  state.counters["sunflowers"] = double(gSunflowerCount);
  // Large blocks asked of the system by the redraws after the first: none is the goal.
  state.counters["new_blocks"] = double(largeBlockCounts().fromSystem - before);
}
BENCHMARK(BM_SingleSunflowerOperation)->Unit(benchmark::kMillisecond);

void BM_SunflowerBinning(benchmark::State& state) {
  SunflowerBenchSetUp& s = sunflowerBench();
  s.cube(5);
  const uint64_t before = largeBlockCounts().fromSystem;
  for (auto _ : state) {
    m016FillHexagonBins(sunflowerSettings());
    benchmark::DoNotOptimize(gBinEntryCount);
  }
  state.counters["points"] = double(gBinEntryCount);
  state.counters["new_blocks"] = double(largeBlockCounts().fromSystem - before);
}
BENCHMARK(BM_SunflowerBinning)->Unit(benchmark::kMillisecond);

void BM_SunflowerPlotToEmfFile(benchmark::State& state) {
  SunflowerBenchSetUp& s = sunflowerBench();
  s.cube(0);  // 10-pixel bins: the most hexagons a plot of this size draws
  m019SetMetafileSource(84, gPlotWidth, gPlotHeight);
  gMetafileWidth = gPlotWidth;
  gMetafileHeight = gPlotHeight;
  timeMetafileExport(state, 84, [](DrawingTarget& t) { m016LockedInitForm084(t); },
                     &gPlotWidth, &gPlotHeight, "morvane_bench_sunflower.emf");
  state.counters["sunflowers"] = double(gSunflowerCount);
}
BENCHMARK(BM_SunflowerPlotToEmfFile)->Unit(benchmark::kMillisecond);

}  // namespace
