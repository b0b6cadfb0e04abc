// The Scatter-Scatter Plot's drawing operation (operation 55) on 10,000,000 records with eight
// separated values and a brush subset, on W193's picture: one record list for the drawing, then
// three panels that reuse the point and jitter arrays of that size, and the status block with
// its legend.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "../tests/drawing/cell_fixture.h"
#include "cube/measure_choices.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter-scatter/scatter_scatter_plot.h"
#include "shell/screen_metrics.h"

namespace {

constexpr int16_t kSSGroups = 10;
constexpr int16_t kSSSeparated = 8;
constexpr float kSSBenchPictureWidth = 7320;  // twips: W193's design picture
constexpr float kSSBenchPictureHeight = 6720;

// The cell fixture's cube with a third measure, a dimension of ten values (eight separated) and
// its region subset as the brush.
void makeScatterScatterCube(int32_t n) {
  makeCellCube(n, kSSSeparated);
  gCube.Header.MeasureCount = 3;
  auto third = [](auto& a, auto value) {
    a.ReDimPreserve(1, 3);
    a(3) = value;
  };
  third(gCube.MeasureNames, std::string("Age"));
  third(gCube.MeasureUnits, std::string("years"));
  third(gCube.MeasureJitter, int16_t(1));
  third(gCube.MeasureDataTypes, int16_t(0));
  third(gCube.MeasureScaleSpecs, std::string("0"));
  third(gCube.MeasureFirstDates, std::string(""));
  third(gCube.MeasureMinimums, 0.0f);
  third(gCube.MeasureMaximums, 100.0f);
  third(gCube.MeasureReversed, int16_t(0));
  third(gCube.MeasureRangeReduced, int16_t(0));
  third(gCube.MeasureReducedMinimums, 0.0f);
  third(gCube.MeasureReducedMaximums, 0.0f);
  gCube.MeasureValues.ReDimPreserve(1, n, 1, 3);
  for (int32_t r = 1; r <= n; ++r) gCube.MeasureValues(r, 3) = float(r % 100);
  addCellGroupDimension(n, kSSGroups, kSSSeparated);
  gCube.Header.BrushSubset = 2;
  gCube.Header.BrushSubset = 2;
  setCurrentSV(SV::ScatterScatterPlot);
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 3;
  gCube.Header.Choices.BaseVertical = 0;
  gSSPictureWidth = kSSBenchPictureWidth;
  gSSPictureHeight = kSSBenchPictureHeight;
}

void BM_ScatterScatterPlotOn10M(benchmark::State& state) {
  const int32_t n = benchPointCount(10000000);
  BenchPicture bench(kSSBenchPictureWidth, kSSBenchPictureHeight);
  PictureBox& picture = bench.picture;
  gTwipsPerPixel = 15.0f;
  makeScatterScatterCube(n);
  m041LockedInitForm193(picture);  // fonts loaded, the arrays at their size
  timePictureDrawing(state, picture, &m041LockedInitForm193);
}
BENCHMARK(BM_ScatterScatterPlotOn10M)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
