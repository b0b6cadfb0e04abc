// The Single Scatter Plot's drawing operation on 2,000,000 records: the record list of the active
// subset, the plot arrays and the whole plot (header, cell, legend of eight separated values and
// Others) on a picture of the plot window's usual size; then the export of the same plot to an
// ".emf" file through the file export's own steps.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/drawing/cell_fixture.h"
#include "cube/measure_choices.h"
#include "drawing/metafile_export.h"
#include "bench_support.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/large_blocks.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"

namespace {

const int32_t kPlotRecords = benchPointCount(2000000);
constexpr int16_t kGroups = 10;
constexpr int16_t kSeparated = 8;
constexpr float kPictureWidth = 6960;  // twips: the plot window's picture as the SV lays it out
constexpr float kPictureHeight = 6960;

// The cell fixture's cube with a dimension of ten values, eight of them separated.
void makeScatterCube() {
  makeCellCube(kPlotRecords, kSeparated);
  addCellGroupValues(kPlotRecords, kGroups, kSeparated);
  gCube.Header.SingleScatterHeaderInside = 1;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.BaseVertical = 0;
  gPlotWidth = kPictureWidth;
  gPlotHeight = kPictureHeight;
}

struct ScatterSetUp : BenchPicture {
  ScatterSetUp() : BenchPicture(kPictureWidth, kPictureHeight) {
    gTwipsPerPixel = 15.0f;
    makeScatterCube();
    // The first drawing loads the fonts and touches the arrays' fresh memory once.
    m008LockedInitForm024(picture);
  }
};

ScatterSetUp& setUp() {
  static ScatterSetUp s;
  return s;
}

void BM_ScatterPlotOperation(benchmark::State& state) {
  ScatterSetUp& s = setUp();
  const uint64_t before = largeBlockCounts().fromSystem;
  timePictureDrawing(state, s.picture, &m008LockedInitForm024);
  state.counters["points"] = double(gPlotPointCount);
  // Large blocks asked of the system by the redraws after the first: none is the goal.
  state.counters["new_blocks"] = double(largeBlockCounts().fromSystem - before);
}
BENCHMARK(BM_ScatterPlotOperation)->Unit(benchmark::kMillisecond);

void BM_ScatterPlotToEmfFile(benchmark::State& state) {
  ScatterSetUp& s = setUp();
  m008LockedInitForm024(s.picture);
  gMetafileDrawWindowNumber = 24;
  gMetafileWidth = kPictureWidth;
  gMetafileHeight = kPictureHeight;
  timeMetafileExport(state, 24, [](DrawingTarget& t) { m008LockedInitForm024(t); },
                     &gPlotWidth, &gPlotHeight, "morvane_bench_scatter.emf");
}
BENCHMARK(BM_ScatterPlotToEmfFile)->Unit(benchmark::kMillisecond);

}  // namespace
