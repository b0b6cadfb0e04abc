// The Quantile-Scatter Plot's drawing operation (operation 57) on 10,000,000 records on W194's
// design picture: one record list, the scatter with its brush and a legend of eight values, and the two marginal
// quantile plots, each collecting and sorting the values of its measure. The points of the
// marginal plots that fall on the pixel just drawn are skipped.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>

#include "../tests/drawing/cell_fixture.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"

namespace {

constexpr float kQSBenchPictureWidth = 7320;  // twips: W194's design picture
constexpr float kQSBenchPictureHeight = 6720;

void runQuantileScatterBench(benchmark::State& state, int16_t plotKind) {
  const int32_t n = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS") ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                                                      : 10000000;
  QWidget host;
  PictureBox picture{&host};
  gdi::installQtGdiServices();
  gTwipsPerPixel = 15.0f;
  picture.setBorderStyle(0);
  picture.Move(0, 0, int(kQSBenchPictureWidth), int(kQSBenchPictureHeight));
  makeCellCube(n, 8);
  addCellGroupDimension(n, 10, 8);
  gCube.Header.BrushSubset = 2;
  gBrushSubset = 2;
  setCurrentSV("QuantileScatterPlot");
  gBaseMeasure = 1;
  gFixedMeasure = 2;
  gRunningMeasure = 1;
  gCube.Header.BaseVertical = 0;
  gUnivariatePlotKind = plotKind;
  gBarWidthPixels = 8;
  gQSLayout.PicWidth = kQSBenchPictureWidth;
  gQSLayout.PicHeight = kQSBenchPictureHeight;
  m038LockedInitForm194(picture);  // fonts loaded, the arrays at their size
  for (auto _ : state) {
    if (!m038LockedInitForm194(picture)) {
      state.SkipWithError("no plot was drawn");
      break;
    }
    benchmark::DoNotOptimize(picture.image().constBits());
  }
}

void BM_QuantileScatterPlotOn10M(benchmark::State& state) { runQuantileScatterBench(state, 0); }
BENCHMARK(BM_QuantileScatterPlotOn10M)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_QuantileScatterHistogramsOn10M(benchmark::State& state) { runQuantileScatterBench(state, 1); }
BENCHMARK(BM_QuantileScatterHistogramsOn10M)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
