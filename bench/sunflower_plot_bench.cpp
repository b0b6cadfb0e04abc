// The Single Sunflower Plot on 10,000,000 records (MORVANE_BENCH_POINTS for another count):
// operation 15 whole (record list of the active subset, plot arrays, binning, drawing and
// legend) on a picture of W84's usual size at the default 24-pixel bins; the binning alone; and
// the plot at 10-pixel bins exported to an ".emf" file through the file export's own steps.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>
#include <filesystem>

#include "../tests/drawing/cell_fixture.h"
#include "drawing/metafile_export.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/large_blocks.h"
#include "plots/sunflower/single_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"

namespace {

const int32_t kSunflowerBenchRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                                           ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                           : 10000000;
constexpr float kSunflowerBenchPicture = 7882.5f;  // twips: W84's plot at the SV's default size

struct SunflowerBenchSetUp {
  QWidget host;
  PictureBox picture{&host};
  SunflowerBenchSetUp() {
    gdi::installQtGdiServices();
    picture.setBorderStyle(0);
    picture.Move(0, 0, int(kSunflowerBenchPicture), int(kSunflowerBenchPicture));
  }
  // The cube again when another benchmark has put its own in its place.
  void cube(int16_t binSizeOption) {
    gTwipsPerPixel = 15.0f;
    if (gRecordCount != kSunflowerBenchRecords || gCurrentSVName != "SingleSunflowerPlot") {
      makeCellCube(kSunflowerBenchRecords, 3);
      setCurrentSV("SingleSunflowerPlot");
      setSunflowerHeaderDefaults(gCube.Header);
      m016SetSunflowerDefaults();
      gCube.Separations.ReDim(1, 1);
      gSeparationDimension = 1;
      gCube.Header.ActiveSubset = 1;
      gCube.Header.SingleSunflowerHeaderInside = 1;
      gBaseMeasure = 1;
      gFixedMeasure = 2;
      gBaseVertical = 0;
      gBrushSubset = 0;
      gEdgeBins = 0;
      gForm084LayoutProcedure = nullptr;
      gForm084OutsideHeaderProcedure = nullptr;
    }
    gSunflowerBinSizeOption = binSizeOption;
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
    m016FillHexagonBins();
    benchmark::DoNotOptimize(gBinEntryCount);
  }
  state.counters["points"] = double(gBinEntryCount);
  state.counters["new_blocks"] = double(largeBlockCounts().fromSystem - before);
}
BENCHMARK(BM_SunflowerBinning)->Unit(benchmark::kMillisecond);

void BM_SunflowerPlotToEmfFile(benchmark::State& state) {
  SunflowerBenchSetUp& s = sunflowerBench();
  s.cube(0);  // 10-pixel bins: the most hexagons a plot of this size draws
  MetafilePlot row;
  row.WindowNumber = 84;
  row.Draw = [](DrawingTarget& t) { m016LockedInitForm084(t); };
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  registerMetafilePlot(row);
  const auto path = std::filesystem::temp_directory_path() / "morvane_bench_sunflower.emf";
  m019SetMetafileSource(84, gPlotWidth, gPlotHeight);
  gMetafileWidth = gPlotWidth;
  gMetafileHeight = gPlotHeight;
  gOutputFilePath = path.string();
  for (auto _ : state) {
    m009SaveMetafile();
    if (!gMetafileExportFailure.empty()) {
      state.SkipWithError(gMetafileExportFailure.c_str());
      break;
    }
  }
  state.counters["sunflowers"] = double(gSunflowerCount);
  std::error_code ignored;
  state.counters["bytes"] = double(std::filesystem::file_size(path, ignored));
  std::filesystem::remove(path, ignored);
  unregisterMetafilePlot(84);
}
BENCHMARK(BM_SunflowerPlotToEmfFile)->Unit(benchmark::kMillisecond);

}  // namespace
