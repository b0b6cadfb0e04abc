// The Scatter Plot Array's drawing operation (operation 39) on a picture of W137's usual size:
// 36 based cells on 2,000,000 records, and 9 cells on 10,000,000 records. The record list is built
// once per drawing; every cell collects its points and draws them in their layers.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>
#include <string>

#include "../tests/drawing/cell_fixture.h"
#include "bench_cube.h"
#include "cube/measure_choices.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix-plot/scatter_array_drawing.h"
#include "plots/matrix/plot_array_state.h"
#include "shell/screen_metrics.h"

namespace {

constexpr int16_t kArrayBenchMeasures = 10;

// The cell fixture's cube with ten measures along curves of the record number with a spread, and
// a based array of `cells` cells (base 1 against measures 2..10 in turn) in its default grid.
void makeScatterArrayBenchCube(int32_t n, int16_t cells) {
  const int16_t measures = kArrayBenchMeasures;
  makeCurveMeasureCube(n, measures);
  CubeHeaderRecord& h = gCube.Header;
  h.Choices.FreeMode = 0;
  gCube.Header.Choices.FreeMode = 0;
  gCube.Header.Choices.BaseMeasure = 1;
  h.PlotArray.PlotArrayMeasureCount = cells;
  for (int16_t k = 1; k <= cells; ++k) h.PlotArray.PlotArrayMeasures(k) = int16_t(k % (measures - 1) + 2);
  m028GridForCellCount(cells, h.PlotArray.PlotArrayLayout, h.PlotArray.PlotArrayRows, h.PlotArray.PlotArrayColumns);
  h.PlotArray.PlotArraySelectedCell = 1;
  h.HeaderPlaces.PlotArrayHeaderInside = 1;
  separateNoValue();
  setCurrentSV(SV::ScatterPlotArray);
}

void runScatterArrayOperation(benchmark::State& state, int32_t records, int16_t cells) {
  QWidget host;
  PictureBox picture{&host};
  gdi::installQtGdiServices();
  gTwipsPerPixel = 15.0f;
  makeScatterArrayBenchCube(records, cells);
  // Large enough that 36 cells keep their 1200 twips without growing a window.
  const float side = cells > 9 ? 7845 : 7320;
  picture.setBorderStyle(0);
  picture.Move(0, 0, int(side), int(side));
  gArrayPictureWidth = side;
  gArrayPictureHeight = side;
  m028LockedInitForm137(picture);  // fonts loaded, fresh memory touched once
  for (auto _ : state) {
    if (!m028LockedInitForm137(picture)) {
      state.SkipWithError("no array was drawn");
      break;
    }
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.counters["cells"] = double(cells);
}

void BM_ScatterArray36CellsOn2M(benchmark::State& state) {
  const int32_t n = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS") ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                                                      : 2000000;
  runScatterArrayOperation(state, n, 36);
}
BENCHMARK(BM_ScatterArray36CellsOn2M)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ScatterArray9CellsOn10M(benchmark::State& state) {
  const int32_t n = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                        ? 5 * qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                        : 10000000;
  runScatterArrayOperation(state, n, 9);
}
BENCHMARK(BM_ScatterArray9CellsOn10M)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
