// The Quantile-Scatter Plot's drawing operation (operation 57) on 10,000,000 records on W194's
// design picture: one record list, the scatter with its brush and a legend of eight values, and the two marginal
// quantile plots, each collecting and sorting the values of its measure. The points of the
// marginal plots that fall on the pixel just drawn are skipped.
#include <benchmark/benchmark.h>


#include "bench_support.h"
#include "../tests/drawing/cell_fixture.h"
#include "cube/measure_choices.h"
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
  const int32_t n = benchPointCount(10000000);
  BenchPicture bench(kQSBenchPictureWidth, kQSBenchPictureHeight);
  PictureBox& picture = bench.picture;
  gTwipsPerPixel = 15.0f;
  makeCellCube(n, 8);
  addCellGroupDimension(n, 10, 8);
  gCube.Header.BrushSubset = 2;
  gCube.Header.BrushSubset = 2;
  setCurrentSV(SV::QuantileScatterPlot);
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 1;
  gCube.Header.Choices.BaseVertical = 0;
  gUnivariatePlotKind = plotKind;
  gBarWidthPixels = 8;
  gQSLayout.PicWidth = kQSBenchPictureWidth;
  gQSLayout.PicHeight = kQSBenchPictureHeight;
  m038LockedInitForm194(picture);  // fonts loaded, the arrays at their size
  timePictureDrawing(state, picture, &m038LockedInitForm194);
}

void BM_QuantileScatterPlotOn10M(benchmark::State& state) { runQuantileScatterBench(state, 0); }
BENCHMARK(BM_QuantileScatterPlotOn10M)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_QuantileScatterHistogramsOn10M(benchmark::State& state) { runQuantileScatterBench(state, 1); }
BENCHMARK(BM_QuantileScatterHistogramsOn10M)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
