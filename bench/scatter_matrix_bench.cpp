// The Scatter Plot Matrix's drawing operation (operation 9) on a picture of W38's usual size:
// 12 measures (132 cells) on 2,000,000 records, and 4 measures on 10,000,000 records. The record
// list is built once per drawing; every cell collects its points and draws them in their layers.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>
#include <string>

#include "../tests/drawing/cell_fixture.h"
#include "bench_cube.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix-plot/scatter_matrix_drawing.h"
#include "plots/matrix/scatter_matrix.h"
#include "shell/screen_metrics.h"

namespace {

constexpr float kMatrixPictureWidth = 9480;  // twips: W38's picture as the SV lays it out
constexpr float kMatrixPictureHeight = 8520;

// The cell fixture's cube grown to `measures` measures: measure k runs over its own range along a
// curve of the record number with a spread, so that every pair is a cloud.
void makeMatrixCube(int32_t n, int16_t measures) {
  makeCurveMeasureCube(n, measures);
  gCube.Header.ScatterMatrix.MatrixMeasureCount = std::min<int16_t>(measures, 12);
  for (int16_t k = 1; k <= gCube.Header.ScatterMatrix.MatrixMeasureCount; ++k) gCube.Header.ScatterMatrix.MatrixMeasures(k) = k;
  gCube.Header.HeaderPlaces.ScatterMatrixHeaderInside = 1;
  separateNoValue();
  setCurrentSV(SV::ScatterPlotMatrix);
  gPlotWidth = kMatrixPictureWidth;
  gPlotHeight = kMatrixPictureHeight;
}

void runMatrixOperation(benchmark::State& state, int32_t records, int16_t measures) {
  QWidget host;
  PictureBox picture{&host};
  gdi::installQtGdiServices();
  gTwipsPerPixel = 15.0f;
  makeMatrixCube(records, measures);
  picture.setBorderStyle(0);
  picture.Move(0, 0, int(kMatrixPictureWidth), int(kMatrixPictureHeight));
  m011LockedInitForm038(picture);  // fonts loaded, fresh memory touched once
  for (auto _ : state) {
    if (!m011LockedInitForm038(picture)) {
      state.SkipWithError("no matrix was drawn");
      break;
    }
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.counters["cells"] = double(measures) * double(measures - 1);
}

void BM_ScatterMatrix12MeasuresOn2M(benchmark::State& state) {
  const int32_t n = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS") ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                                                      : 2000000;
  runMatrixOperation(state, n, 12);
}
BENCHMARK(BM_ScatterMatrix12MeasuresOn2M)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ScatterMatrix4MeasuresOn10M(benchmark::State& state) {
  const int32_t n = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                        ? 5 * qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                        : 10000000;
  runMatrixOperation(state, n, 4);
}
BENCHMARK(BM_ScatterMatrix4MeasuresOn10M)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
