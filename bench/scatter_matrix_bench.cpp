// The Scatter Plot Matrix's drawing operation (operation 9) on a picture of W38's usual size:
// 12 measures (132 cells) on 2,000,000 records, and 4 measures on 10,000,000 records. The record
// list is built once per drawing; every cell collects its points and draws them in their layers.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>
#include <string>

#include "../tests/drawing/cell_fixture.h"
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
  makeCellCube(n, 0);
  gMeasureCount = measures;
  gCube.Header.MeasureCount = measures;
  auto grow = [measures](auto& a, auto value) {
    a.ReDim(1, measures);
    for (int16_t k = 1; k <= measures; ++k) a(k) = value;
  };
  grow(gCube.MeasureUnits, std::string(""));
  grow(gCube.MeasureJitter, int16_t(0));
  grow(gCube.MeasureDataTypes, int16_t(0));
  grow(gCube.MeasureScaleSpecs, std::string("0"));
  grow(gCube.MeasureFirstDates, std::string(""));
  grow(gCube.MeasureMinimums, 0.0f);
  grow(gCube.MeasureMaximums, 1000.0f);
  grow(gCube.MeasureReversed, int16_t(0));
  grow(gCube.MeasureRangeReduced, int16_t(0));
  grow(gCube.MeasureReducedMinimums, 0.0f);
  grow(gCube.MeasureReducedMaximums, 0.0f);
  gCube.MeasureNames.ReDim(1, measures);
  for (int16_t k = 1; k <= measures; ++k) gCube.MeasureNames(k) = "Measure " + std::to_string(k);
  gCube.MeasureValues.ReDim(1, n, 1, measures);
  for (int32_t r = 1; r <= n; ++r) {
    const float t = float(r) / float(n);
    for (int16_t k = 1; k <= measures; ++k) {
      const float spread = float((r * (31 + 2 * k)) % 101) / 101.0f;
      gCube.MeasureValues(r, k) = 1000.0f * (0.7f * (k % 2 == 0 ? t : t * t) + 0.3f * spread);
    }
  }
  gMatrixMeasureCount = std::min<int16_t>(measures, 12);
  for (int16_t k = 1; k <= gMatrixMeasureCount; ++k) gMatrixMeasures(k) = k;
  gCube.Header.ScatterMatrixHeaderInside = 1;
  // The dimension separates no value: one layer a cell.
  gCube.Separations.ReDim(1, 1);
  gCube.Separations(1).ValueCount = 0;
  gCube.Separations(1).SelectedSlot = 1;
  for (int16_t i = 1; i <= 9; ++i) gCube.Separations(1).ColourCodes(i) = defaultSeparationColourCode(i);
  gSeparationDimension = 1;
  gCube.Header.SeparationDimension = 1;
  setCurrentSV("ScatterPlotMatrix");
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
