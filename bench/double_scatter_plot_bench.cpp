// The Double Scatter Plot's drawing operation on 10,000,000 records with eight separated values
// and a brush subset: one record list, two plots' arrays and hit lists, header and legend, on a
// picture of the plot window's usual size; a click's search through the right plot's hit list
// (a miss, so the whole list); and the same plot on 2,000,000 records exported to an ".emf" file
// through the file export's own steps.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../tests/drawing/cell_fixture.h"
#include "cube/measure_choices.h"
#include "drawing/metafile_export.h"
#include "bench_support.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/double_scatter_plot.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"

namespace {

const int32_t kDoublePlotRecords = benchPointCount(10000000);
const int32_t kDoubleExportRecords = std::min<int32_t>(kDoublePlotRecords, 2000000);
constexpr int16_t kDoubleGroups = 10;
constexpr int16_t kDoubleSeparated = 8;
constexpr float kDoublePictureWidth = 11400;  // twips: W25's picture as the SV lays it out
constexpr float kDoublePictureHeight = 6720;

// The cell fixture's cube with a dimension of ten values, eight of them separated, and its
// region subset as the brush.
void makeDoubleScatterCube(int32_t records) {
  makeCellCube(records, kDoubleSeparated);
  addCellGroupValues(records, kDoubleGroups, kDoubleSeparated);
  gCube.Header.HeaderPlaces.DoubleScatterHeaderInside = 1;
  gCube.Header.BrushSubset = 2;
  gCube.Header.BrushSubset = 2;
  setCurrentSV(SV::DoubleScatterPlot);
  gCube.Header.Choices.FreeMode = 0;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 1;
  gCube.Header.Choices.BaseVertical = 0;
  gPlotWidth = kDoublePictureWidth;
  gPlotHeight = kDoublePictureHeight;
}

struct DoubleScatterSetUp : BenchPicture {
  int32_t records = 0;
  DoubleScatterSetUp() : BenchPicture(kDoublePictureWidth, kDoublePictureHeight) { gTwipsPerPixel = 15.0f; }
  // The cube of `n` records, drawn once: the fonts load and the arrays reach their size.
  void use(int32_t n) {
    if (records == n) return;
    makeDoubleScatterCube(n);
    records = n;
    m010LockedInitForm025(picture);
  }
};

DoubleScatterSetUp& doubleSetUp() {
  static DoubleScatterSetUp s;
  return s;
}

void BM_DoubleScatterPlotOperation(benchmark::State& state) {
  DoubleScatterSetUp& s = doubleSetUp();
  s.use(kDoublePlotRecords);
  for (auto _ : state) {
    m010LockedInitForm025(s.picture);
    if (gRightPlotHits.Count == 0) {
      state.SkipWithError("no plot was drawn");
      break;
    }
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["points"] = double(gLeftPlotHits.Count + gRightPlotHits.Count);
}
BENCHMARK(BM_DoubleScatterPlotOperation)->Unit(benchmark::kMillisecond);

void BM_DoubleScatterClickSearch(benchmark::State& state) {
  DoubleScatterSetUp& s = doubleSetUp();
  s.use(kDoublePlotRecords);
  for (auto _ : state) benchmark::DoNotOptimize(m010FindHitIndex(gRightPlotHits, gRightPlotOffset + 1, 1));
  state.counters["points"] = double(gRightPlotHits.Count);
}
BENCHMARK(BM_DoubleScatterClickSearch)->Unit(benchmark::kMillisecond);

void BM_DoubleScatterPlotToEmfFile(benchmark::State& state) {
  DoubleScatterSetUp& s = doubleSetUp();
  s.use(kDoubleExportRecords);
  gMetafileDrawWindowNumber = 25;
  gMetafileWidth = kDoublePictureWidth;
  gMetafileHeight = kDoublePictureHeight;
  timeMetafileExport(state, 25, [](DrawingTarget& t) { m010LockedInitForm025(t); },
                     &gPlotWidth, &gPlotHeight, "morvane_bench_double_scatter.emf");
}
BENCHMARK(BM_DoubleScatterPlotToEmfFile)->Unit(benchmark::kMillisecond);

}  // namespace
